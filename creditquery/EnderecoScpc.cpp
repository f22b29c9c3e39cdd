#include "creditquery/EnderecoScpc.h"

#include <QHostAddress>
#include <QStringEncoder>
#include <QUrl>

namespace {

constexpr const char *CaminhoConsulta =
    "/cgi-bin/spcnweb?HTML_PROGRAMA=md020010.int&HTML_ACESSO=CPUXCPU"
    "&HTML_PROGRAMA=md020010.int&HTML_PROCESSA=CON";

bool NaoReservado(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool EnderecoLocal(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress endereco(host);
    return !endereco.isNull() && endereco.isLoopback();
}

} // namespace

QString ValidaEnderecoBaseScpc(const QString &base) {
    QString texto = base.trimmed();
    while (texto.endsWith(QLatin1Char('/')))
        texto.chop(1);
    const QUrl url(texto, QUrl::StrictMode);
    const QString aviso = QStringLiteral("Endereço do SCPC inválido no arquivo de configuração: ");
    if (!url.isValid() || url.host().isEmpty())
        throw ErroEnderecoScpc(
            (aviso + QStringLiteral("informe protocolo e servidor.")).toStdString());
    if (!url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        throw ErroEnderecoScpc(
            (aviso + QStringLiteral("informe só protocolo, servidor e porta.")).toStdString());
    const QString esquema = url.scheme().toLower();
    // The password goes in the address: only an encrypted connection may carry it off this
    // computer.
    if (esquema != QLatin1String("https") &&
        !(esquema == QLatin1String("http") && EnderecoLocal(url.host())))
        throw ErroEnderecoScpc((aviso + QStringLiteral("use https.")).toStdString());
    return texto;
}

QByteArray CodificaValorUrl(const QString &valor) {
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador.encode(valor);
    if (codificador.hasError())
        throw ErroEnderecoScpc("caracteres fora do Windows-1252");
    static const char Hex[] = "0123456789ABCDEF";
    QByteArray saida;
    saida.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (NaoReservado(c)) {
            saida.append(ch);
        } else {
            saida.append('%');
            saida.append(Hex[c >> 4]);
            saida.append(Hex[c & 0x0F]);
        }
    }
    return saida;
}

QByteArray MontaEnderecoConsulta(const QString &base, const CamposConsulta &campos) {
    struct Par {
        const char *chave;
        const QString &valor;
        const char *rotulo;
    };
    const Par pares[] = {
        {"&HTML_CODIGO=", campos.Codigo, "Código"},
        {"&HTML_SENHA=", campos.Senha, "Senha"},
        {"&HTML_CONVERSA=", campos.Consulta, "Consulta"},
        {"&HTML_NOME=", campos.Nome, "Nome"},
        {"&HTML_NASC=", campos.Nascimento, "Nascimento"},
        {"&HTML_CPF=", campos.CPF, "CPF"},
        {"&HTML_UF=", campos.UF, "UF"},
        {"&HTML_BANCO=", campos.Banco, "Banco"},
        {"&HTML_AGENCIA_NRO=", campos.Agencia, "Agência"},
        {"&HTML_CONTA_NRO=", campos.Conta, "Conta"},
        {"&HTML_CHEQUEI_NRO=", campos.Cheque, "Cheque"},
        {"&HTML_QTDE=", campos.Qtde, "Qtde"},
    };
    QByteArray endereco = QUrl(ValidaEnderecoBaseScpc(base)).toEncoded();
    endereco.append(CaminhoConsulta);
    for (const Par &par : pares) {
        endereco.append(par.chave);
        try {
            endereco.append(CodificaValorUrl(par.valor));
        } catch (const ErroEnderecoScpc &) {
            // The message names the field only: the value may be the password.
            throw ErroEnderecoScpc(QStringLiteral("O campo %1 tem caracteres que não podem ser "
                                                  "enviados ao SCPC.")
                                       .arg(QString::fromUtf8(par.rotulo))
                                       .toStdString());
        }
    }
    return endereco;
}
