#include "creditquery/EnderecoScpc.h"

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

} // namespace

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
