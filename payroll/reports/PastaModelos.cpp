/*
 * Decides which folder holds the report templates. A folder beside the executable wins; otherwise
 * the station's own folder is used, created and topped up from the installed templates.
 */
#include "payroll/reports/PastaModelos.h"

#include "shared/Ufuncoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString NomePasta = QStringLiteral("Relatorios");

// Copies the shipped templates that the folder does not hold yet; never overwrites.
void CompletaComInstalados(const QString &Pasta, const QString &Instalados) {
    const QDir Origem(Instalados);
    for (const QFileInfo &Modelo :
         Origem.entryInfoList({QStringLiteral("*.rtm")}, QDir::Files | QDir::Readable)) {
        const QString Destino = QDir(Pasta).filePath(Modelo.fileName());
        // exists() follows links and is false for a broken one, so links are tested separately and
        // left alone.
        if (QFileInfo::exists(Destino) || QFileInfo(Destino).isSymLink())
            continue;
        // The copy inherits the permissions of the installed file, which may be read-only, so the
        // owner is given write access. A failed copy is skipped and tried again on the next call.
        if (QFile::copy(Modelo.absoluteFilePath(), Destino))
            QFile::setPermissions(Destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther);
    }
}

} // namespace

QString PastaModelosInstalados() {
    const QString Instalados = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("../share/zelvora/") + NomePasta);
    return QFileInfo(Instalados).isDir() ? QDir::cleanPath(Instalados) : QString();
}

QString PastaModelosPadrao() {
    const QString AoLado = QDir(QCoreApplication::applicationDirPath()).filePath(NomePasta);
    const QString Instalados = PastaModelosInstalados();
    // With no installed templates this path is returned even if the folder does not exist.
    if (QFileInfo(AoLado).isDir() || Instalados.isEmpty())
        return AoLado;
    const QString DaEstacao = QDir(PastaEstacao()).filePath(NomePasta);
    QDir().mkpath(DaEstacao);
    CompletaComInstalados(DaEstacao, Instalados);
    return DaEstacao;
}
