#include "shared/Ufuncoes.h"

#include "platform/db/Win1252.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/SafeFile.h"
#include "platform/forms/FormRegistry.h"
#include "shared/IniFile.h"
#include "shared/UMensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TSistema g_sistema = TSistema::Folha;

// The Windows-1252 form of a text of the settings file; a character it cannot hold is refused.
QByteArray toFile(const QString &texto) {
    if (!zdb::win1252::canEncode(texto)) {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const qsizetype n = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
            const QString caractere = texto.mid(i, n);
            if (!zdb::win1252::canEncode(caractere))
                throw EErroConfiguracao(
                    QStringLiteral(
                        "O caractere \"%1\" não pode ser gravado no arquivo de configuração: "
                        "ele aceita apenas caracteres do conjunto Windows-1252.")
                        .arg(caractere));
            i += n - 1;
        }
    }
    return zdb::win1252::encode(texto);
}

} // namespace

void DefineSistema(TSistema sistema) { g_sistema = sistema; }
TSistema Sistema() { return g_sistema; }

EErroConfiguracao::EErroConfiguracao(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

QString PastaEstacao() {
    const QString home = qEnvironmentVariable("ZELVORA_HOME");
    if (!home.isEmpty())
        return home;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/zelvora");
}

QString ArquivoIni() { return PastaEstacao() + QStringLiteral("/ZELVORA.Ini"); }

namespace {
const QByteArray MarcaUtf8 = "\xEF\xBB\xBF";

QString nomeArquivo(const QString &caminho) { return QDir::toNativeSeparators(caminho); }
} // namespace

TLeituraIni LeArquivoIni(const QString &caminho) {
    TLeituraIni leitura;
    const auto recusa = [&](const QString &motivo) {
        leitura.Estado = TLeituraIni::Recusado;
        leitura.Motivo = QStringLiteral("O arquivo de configuração \"%1\" %2.")
                             .arg(nomeArquivo(caminho), motivo);
        return leitura;
    };
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st = {};
    if (lstat(nome.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return leitura;
        return recusa(QStringLiteral("não pôde ser lido: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISLNK(st.st_mode))
        return recusa(QStringLiteral("é um link simbólico: ele precisa ser um arquivo comum"));
    if (S_ISDIR(st.st_mode))
        return recusa(QStringLiteral("é uma pasta, não é um arquivo comum"));
    if (!S_ISREG(st.st_mode))
        return recusa(QStringLiteral("não é um arquivo comum"));
    const auto grande = [&] {
        return recusa(
            QStringLiteral("é grande demais para um arquivo de configuração (o limite é de "
                           "%1 bytes e %2 linhas)")
                .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(LimiteArquivoIni),
                     QLocale(QLocale::Portuguese, QLocale::Brazil).toString(LimiteLinhasIni)));
    };
    if (st.st_size > LimiteArquivoIni)
        return grande();
    const int fd = open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return recusa(QStringLiteral("não pôde ser lido: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    QByteArray bytes(LimiteArquivoIni + 1, Qt::Uninitialized);
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + lidos, size_t(bytes.size() - lidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lidos += n;
    }
    struct stat aberto = {};
    const bool comum = fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode);
    close(fd);
    if (!comum)
        return recusa(QStringLiteral("não é um arquivo comum"));
    if (lidos > LimiteArquivoIni)
        return grande();
    bytes.truncate(lidos);
    // One line end each: CR LF, LF or a lone CR.
    if (bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n") > LimiteLinhasIni)
        return grande();
    if (bytes.startsWith(MarcaUtf8)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8.decode(QByteArrayView(bytes).sliced(MarcaUtf8.size()));
        if (!utf8.hasError() && zdb::win1252::canEncode(texto)) {
            bytes = zdb::win1252::encode(texto);
            leitura.Utf8 = true;
        } else {
            bytes.remove(0, MarcaUtf8.size());
        }
    }
    leitura.Estado = TLeituraIni::Legivel;
    leitura.Ini = TIniFile(bytes);
    leitura.SomenteLeitura = !(st.st_mode & S_IWUSR) || access(nome.constData(), W_OK) != 0;
    return leitura;
}

void GravaIni(const QString &secao, const QString &chave, const QString &valor) {
    GravaIni(secao, TChavesIni{{chave, valor}});
}

void GravaIni(const QString &secao, const TChavesIni &chaves) {
    const QString caminho = ArquivoIni();
    const auto falha = [&](const QString &motivo) {
        return EErroConfiguracao(
            QStringLiteral(
                "Não foi possível gravar o arquivo de configuração \"%1\": %2. Nada foi gravado.")
                .arg(QDir::toNativeSeparators(caminho), motivo));
    };
    const QByteArray s = toFile(secao);
    QList<QPair<QByteArray, QByteArray>> bytes;
    for (const auto &[chave, valor] : chaves)
        bytes.append({toFile(chave), toFile(valor)});

    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        throw falha(QStringLiteral("a pasta não pôde ser criada"));

    TLeituraIni leitura = LeArquivoIni(caminho);
    if (leitura.Estado == TLeituraIni::Recusado)
        throw EErroConfiguracao(leitura.Motivo + QStringLiteral(" Nada foi gravado."));
    if (leitura.SomenteLeitura)
        throw falha(QStringLiteral("o arquivo é somente leitura"));
    TIniFile &ini = leitura.Ini;
    try {
        for (const auto &[chave, valor] : bytes)
            ini.WriteString(s, chave, valor);
    } catch (const std::invalid_argument &error) {
        throw falha(QString::fromUtf8(error.what()));
    }

    // Replaced whole or not at all, never through a link. It holds passwords: readable by
    // its owner alone, whatever it was before.
    const QByteArray conteudo =
        leitura.Utf8 ? MarcaUtf8 + zdb::win1252::decode(ini.Content()).toUtf8() : ini.Content();
    try {
        zfile::replaceFile(caminho, conteudo, {zfile::Links::Refuse, 0600});
    } catch (const zfile::FileError &erro) {
        throw falha(erro.reason());
    }
}

QString LeIni(const QString &secao, const QString &chave) {
    const TLeituraIni leitura = LeArquivoIni(ArquivoIni());
    if (leitura.Estado != TLeituraIni::Legivel)
        return QString();
    const TIniFile &ini = leitura.Ini;
    // A name Windows-1252 cannot hold cannot be in the file either.
    if (!zdb::win1252::canEncode(secao) || !zdb::win1252::canEncode(chave))
        return QString();
    return zdb::win1252::decode(
        ini.ReadString(zdb::win1252::encode(secao), zdb::win1252::encode(chave)));
}

namespace {
QString shift(const QString &texto, int deslocamento) {
    QByteArray bytes = toFile(texto);
    for (char &c : bytes)
        c = static_cast<char>((static_cast<unsigned char>(c) + deslocamento) & 0xFF);
    return zdb::win1252::decode(bytes);
}
} // namespace

QString CodificaTexto(const QString &texto, int deslocamento) { return shift(texto, deslocamento); }

QString DecodificaTexto(const QString &texto, int deslocamento) {
    return shift(texto, -deslocamento);
}

QString NomeComputador() { return zdesktop::HostName(); }

QString IPComputador() { return zdesktop::IPv4Address(); }

bool FormAberto(const void *form) { return zforms::FormRegistry::contains(form); }

void ExibeMensagem(const QString &texto) {
    if (Sistema() == TSistema::Folha)
        zdesktop::Beep();
    CriaFMensagem()->Exibe(texto);
}
