#include "creditquery/Atualizador.h"

#include "platform/desktop/Desktop.h"

#include <QDir>
#include <QFileInfo>

QString DigitosCompilacao(const QString &compilacao) {
    QString digitos;
    for (const QChar c : compilacao)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos.append(c);
    return digitos;
}

QString CaminhoAtualizador(const QString &pastaPrograma) {
    return QDir(pastaPrograma).absoluteFilePath(QStringLiteral("atuexe"));
}

QString ArgumentoAtualizador(const QString &compilacao) {
    return DigitosCompilacao(compilacao) + QStringLiteral(";crivex");
}

bool IniciaAtualizador(const QString &pastaPrograma, const QString &compilacao) {
    const QString caminho = CaminhoAtualizador(pastaPrograma);
    if (!QFileInfo(caminho).isFile())
        return false;
    // Its start is not checked: the program ends after handing over, whatever happened.
    zdesktop::StartDetached(caminho, {ArgumentoAtualizador(compilacao)});
    return true;
}
