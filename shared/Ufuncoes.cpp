#include "shared/Ufuncoes.h"

#include "platform/db/Win1252.h"
#include "platform/desktop/Desktop.h"
#include "platform/forms/FormRegistry.h"
#include "shared/IniFile.h"
#include "shared/UMensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
            QStringLiteral("O caractere \"%1\" não pode ser gravado no arquivo de configuração: "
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

void GravaIni(const QString &secao, const QString &chave, const QString &valor) {
  GravaIni(secao, TChavesIni{{chave, valor}});
}

void GravaIni(const QString &secao, const TChavesIni &chaves) {
  const QString caminho = ArquivoIni();
  const auto falha = [&](const QString &motivo) {
    return EErroConfiguracao(
        QStringLiteral("Não foi possível gravar o arquivo de configuração \"%1\": %2.")
            .arg(QDir::toNativeSeparators(caminho), motivo));
  };
  const QByteArray s = toFile(secao);
  QList<QPair<QByteArray, QByteArray>> bytes;
  for (const auto &[chave, valor] : chaves)
    bytes.append({toFile(chave), toFile(valor)});

  if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
    throw falha(QStringLiteral("a pasta não pôde ser criada"));

  TIniFile ini;
  const bool existia = QFileInfo::exists(caminho);
  if (existia) {
    QFile atual(caminho);
    if (!atual.open(QIODevice::ReadOnly))
      throw falha(atual.errorString());
    ini = TIniFile(atual.readAll());
  }
  try {
    for (const auto &[chave, valor] : bytes)
      ini.WriteString(s, chave, valor);
  } catch (const std::invalid_argument &error) {
    throw falha(QString::fromUtf8(error.what()));
  }

  // Written beside and renamed over: a failure never leaves half a file.
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly))
    throw falha(arquivo.errorString());
  arquivo.write(ini.Content());
  if (!existia)
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!arquivo.commit())
    throw falha(arquivo.errorString());
}

QString LeIni(const QString &secao, const QString &chave) {
  QFile arquivo(ArquivoIni());
  if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
    return QString();
  const TIniFile ini(arquivo.readAll());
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
