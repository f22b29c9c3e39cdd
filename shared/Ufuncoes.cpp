/*
 * Locates, reads and rewrites the workstation's settings file, and shifts the bytes of the
 * password kept in it. LeArquivoIni is the single reader: LeIni and GravaIni both go through it
 * and so share its limits, its refusals and its choice of encoding. GravaIni edits the content in
 * memory and then replaces the file as a whole. Nothing is cached, so each LeIni sees the file as
 * it is at that moment. A refused file reads as empty in LeIni but makes GravaIni throw
 * EErroConfiguracao.
 */
#include "shared/Ufuncoes.h"

#include "platform/db/Win1252.h"
#include "platform/desktop/Host.h"
#include "platform/files/SafeFile.h"
#include "shared/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The Windows-1252 form of a text of the settings file; a character it cannot hold is refused.
QByteArray toFile(const QString &texto) {
    // The loop only serves the error message: it looks for the first character that cannot be
    // encoded, to name it to the user.
    if (!zdb::win1252::canEncode(texto)) {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // A character beyond the basic plane, such as an emoji, takes two QChars. Both are
            // tested and shown together, and the step at the loop's end skips the second half.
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

// The base class gets the text as UTF-8 for what(); mensagem_ keeps the QString for display.
EErroConfiguracao::EErroConfiguracao(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

// The environment is read at each call, so a changed ZELVORA_HOME counts from the next access on.
// Its value is the folder itself, while "/zelvora" is appended to XDG_CONFIG_HOME. An empty
// variable counts as unset.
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
// LeArquivoIni strips these three bytes before parsing and GravaIni puts them back.
const QByteArray MarcaUtf8 = "\xEF\xBB\xBF";

QString nomeArquivo(const QString &caminho) { return QDir::toNativeSeparators(caminho); }

// UTF-8 when the bytes are valid UTF-8 holding something beyond ASCII (Windows-1252 text with
// accents practically never is), or valid UTF-8 after a byte-order mark.
bool ehUtf8(QByteArrayView bytes, bool marca) {
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    // "é" as C3 A9 is two bytes but one QChar, so the sizes differ and the file is UTF-8. A lone
    // E9 is a decoding error and means Windows-1252, as does pure ASCII without a mark.
    const bool ascii = texto.size() == bytes.size(); // every other character takes more bytes
    return !utf8.hasError() && (marca || !ascii);
}

// A text in the file's encoding; one Windows-1252 cannot hold is refused.
QByteArray paraArquivo(const TLeituraIni &leitura, const QString &texto) {
    return leitura.Utf8 ? texto.toUtf8() : toFile(texto);
}
} // namespace

QString TLeituraIni::Le(const QString &secao, const QString &chave) const {
    if (Estado != Legivel)
        return QString();
    // Ini works on raw bytes, so the names must be in the file's encoding to match, and the value
    // is decoded from it.
    if (Utf8)
        return QString::fromUtf8(Ini.ReadString(secao.toUtf8(), chave.toUtf8()));
    // A name Windows-1252 cannot hold cannot be in the file either.
    if (!zdb::win1252::canEncode(secao) || !zdb::win1252::canEncode(chave))
        return QString();
    return zdb::win1252::decode(
        Ini.ReadString(zdb::win1252::encode(secao), zdb::win1252::encode(chave)));
}

TLeituraIni LeArquivoIni(const QString &caminho) {
    TLeituraIni leitura;
    // Completes the sentence around the reason and adds the full stop, so reasons are passed
    // without one.
    const auto recusa = [&](const QString &motivo) {
        leitura.Estado = TLeituraIni::Recusado;
        leitura.Motivo = QStringLiteral("O arquivo de configuração \"%1\" %2.")
                             .arg(nomeArquivo(caminho), motivo);
        return leitura;
    };
    const auto grande = [&] {
        return recusa(
            QStringLiteral("é grande demais para um arquivo de configuração (o limite é de "
                           "%1 bytes e %2 linhas)")
                .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(LimiteArquivoIni),
                     QLocale(QLocale::Portuguese, QLocale::Brazil).toString(LimiteLinhasIni)));
    };
    using zfile::RegularFile;
    RegularFile arquivo = zfile::readRegularFile(caminho, LimiteArquivoIni, zfile::Links::Refuse);
    switch (arquivo.status) {
    case RegularFile::Read:
        break;
    // Not a refusal: the result stays Ausente with an empty Ini, from which GravaIni starts a new
    // file.
    case RegularFile::Missing:
        return leitura;
    case RegularFile::Link:
        return recusa(QStringLiteral("é um link simbólico: ele precisa ser um arquivo comum"));
    case RegularFile::Folder:
        return recusa(QStringLiteral("é uma pasta, não é um arquivo comum"));
    case RegularFile::NotRegular:
        return recusa(QStringLiteral("não é um arquivo comum"));
    case RegularFile::TooLarge:
        return grande();
    case RegularFile::Failed:
        return recusa(QStringLiteral("não pôde ser lido: %1").arg(zfile::reasonFor(arquivo.error)));
    }
    // A reference, so that removing the mark below also changes what is parsed. In the line count,
    // "a", CR LF, "b", LF gives 2 + 1 - 1 = 2, since the CR LF pair would otherwise count twice.
    QByteArray &bytes = arquivo.bytes;
    // One line end each: CR LF, LF or a lone CR.
    if (bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n") > LimiteLinhasIni)
        return grande();
    leitura.MarcaUtf8 = bytes.startsWith(MarcaUtf8);
    if (leitura.MarcaUtf8)
        bytes.remove(0, MarcaUtf8.size());
    leitura.Utf8 = ehUtf8(bytes, leitura.MarcaUtf8);
    leitura.Estado = TLeituraIni::Legivel;
    leitura.Ini =
        TIniFile(bytes, leitura.Utf8 ? TIniFile::Encoding::Utf8 : TIniFile::Encoding::Win1252);
    // The owner's write bit is tested as well because access() grants root writing even to a file
    // marked read-only.
    leitura.SomenteLeitura =
        !(arquivo.mode & S_IWUSR) || access(QFile::encodeName(caminho).constData(), W_OK) != 0;
    return leitura;
}

void GravaIni(const QString &secao, const QString &chave, const QString &valor) {
    GravaIni(secao, TChavesIni{{chave, valor}});
}

// The steps that can refuse a value, from conversion to WriteString, work in memory and come
// before replaceFile, so an error in the last key still leaves the file as it was.
void GravaIni(const QString &secao, const TChavesIni &chaves) {
    const QString caminho = ArquivoIni();
    // Only builds the exception; the callers throw it.
    const auto falha = [&](const QString &motivo) {
        return EErroConfiguracao(
            QStringLiteral(
                "Não foi possível gravar o arquivo de configuração \"%1\": %2. Nada foi gravado.")
                .arg(QDir::toNativeSeparators(caminho), motivo));
    };
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        throw falha(QStringLiteral("a pasta não pôde ser criada"));

    TLeituraIni leitura = LeArquivoIni(caminho);
    // An absent file passes this test and is created at the end.
    if (leitura.Estado == TLeituraIni::Recusado)
        throw EErroConfiguracao(leitura.Motivo + QStringLiteral(" Nada foi gravado."));
    // In the file's own encoding (a new file: Windows-1252).
    const QByteArray s = paraArquivo(leitura, secao);
    QList<QPair<QByteArray, QByteArray>> bytes;
    for (const auto &[chave, valor] : chaves)
        bytes.append({paraArquivo(leitura, chave), paraArquivo(leitura, valor)});
    if (leitura.SomenteLeitura)
        throw falha(QStringLiteral("o arquivo é somente leitura"));
    TIniFile &ini = leitura.Ini;
    try {
        for (const auto &[chave, valor] : bytes)
            ini.WriteString(s, chave, valor);
    } catch (const std::invalid_argument &error) {
        throw falha(QString::fromUtf8(error.what()));
    }

    // Replaced whole or not at all, never through a link, its byte-order mark kept. It holds
    // passwords: readable by its owner alone, whatever it was before.
    const QByteArray conteudo = (leitura.MarcaUtf8 ? MarcaUtf8 : QByteArray()) + ini.Content();
    try {
        zfile::replaceFile(caminho, conteudo, {zfile::Links::Refuse, 0600});
    } catch (const zfile::FileError &erro) {
        throw falha(erro.reason());
    }
}

QString LeIni(const QString &secao, const QString &chave) {
    return LeArquivoIni(ArquivoIni()).Le(secao, chave);
}

namespace {
// With 129, "A" (65) is stored as 194, and 194 - 129 gives 65 again. The mask wraps both ways: 200
// + 129 = 329 becomes 73, and 73 - 129 = -56 becomes 200.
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
