#include "shared/EnderecoBaseScpc.h"

#include <QHostAddress>
#include <QUrl>

namespace {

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
