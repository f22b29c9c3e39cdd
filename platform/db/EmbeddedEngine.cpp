#include "platform/db/EmbeddedEngine.h"

#include "platform/db/Errors.h"
#include "platform/db/PrivateFolder.h"
#include "platform/files/SafeFile.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zdb::fb {

namespace {

const char *const OwnSettings =
    "# Written by Zelvora (platform/db) for the Firebird engine inside its programs: several\n"
    "# programs of the suite open one local database at the same time, which the default\n"
    "# mode (Super: one process per database file) does not allow. The first value of a\n"
    "# setting counts, so this one stands before the installation's settings.\n"
    "ServerMode = SuperClassic\n";

// What `make` creates under a name of this process takes the place of `path` in one rename:
// other processes see the old entry or the new one, never none.
void replaceAtOnce(const QString &path, const std::function<bool(const QString &)> &make) {
    const QString fresh = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile::remove(fresh);
    if (make(fresh) &&
        std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(fresh);
}

// `link` points at `target`, replaced at once when it pointed elsewhere.
void linkTo(const QString &link, const QString &target) {
    const QFileInfo info(link);
    if (info.isSymLink() && info.symLinkTarget() == QFileInfo(target).absoluteFilePath())
        return;
    replaceAtOnce(link, [&](const QString &fresh) { return QFile::link(target, fresh); });
}

#ifdef Q_OS_UNIX
// In the user's runtime folder, else in the temporary folder; empty when neither will do. A
// folder of this user alone, so that nobody else can put settings of theirs before our engine.
QString ownFolder() {
    QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    QByteArray path = base + "/zelvora-firebird";
    if (base.isEmpty()) {
        base = qgetenv("TMPDIR");
        path = (base.isEmpty() ? QByteArray("/tmp") : base) + "/zelvora-firebird-" +
               QByteArray::number(geteuid());
    }
    return MakePrivateFolder(path) ? QFile::decodeName(path) : QString();
}
#endif

// A copy of `source` at `copy` (the engine does not load its character sets through a link).
void copyIfDifferent(const QString &copy, const QString &source) {
    const QFileInfo have(copy), want(source);
    if (have.isFile() && !have.isSymLink() && have.size() == want.size() &&
        have.lastModified() >= want.lastModified())
        return;
    replaceAtOnce(copy, [&](const QString &fresh) { return QFile::copy(source, fresh); });
}

// Our folder holds what the installation's holds: links, but the character set modules
// are copied into a folder of their own.
void mirror(const QString &folder, const QDir &installation) {
    const QStringList entries =
        installation.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry == QLatin1String("firebird.conf"))
            continue;
        const QString from = installation.filePath(entry), to = folder + u'/' + entry;
        if (entry != QLatin1String("intl") || !QFileInfo(from).isDir()) {
            linkTo(to, from);
            continue;
        }
        if (QFileInfo(to).isSymLink())
            QFile::remove(to);
        QDir().mkpath(to);
        const QDir intl(from);
        for (const QString &file : intl.entryList(QDir::Files))
            if (file.endsWith(QLatin1String(".so")) || file.contains(QLatin1String(".so.")))
                copyIfDifferent(to + u'/' + file, intl.filePath(file));
            else
                linkTo(to + u'/' + file, intl.filePath(file));
    }
}

} // namespace

void writeEngineSettings(const QString &path, const QByteArray &content) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return;
    try {
        zfile::replaceFile(path, content); // whole or not at all: other processes may read it
    } catch (const zfile::FileError &e) {
        throw Error(QStringLiteral("Não foi possível gravar as configurações do banco de dados "
                                   "local \"%1\": %2. O banco de dados não foi aberto.")
                        .arg(path, e.reason()));
    }
}

Firebird::IMaster *startClientLibrary() {
    QString folder;
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) {
        folder = ownFolder();
        if (!folder.isEmpty())
            qputenv("FIREBIRD", QFile::encodeName(folder));
    }
#endif
    Firebird::IMaster *master = Firebird::fb_get_master_interface();
    if (folder.isEmpty())
        return master;
    // The installation's folder does not depend on FIREBIRD, and asking for it reads no
    // settings yet: they are read at the first attachment, once everything below is there.
    const QString installation =
        QFile::decodeName(master->getConfigManager()->getInstallDirectory());
    const QDir dir(installation);
    QByteArray settings = OwnSettings;
    if (dir.exists(QStringLiteral("firebird.conf")))
        settings +=
            "include " + QFile::encodeName(dir.filePath(QStringLiteral("firebird.conf"))) + '\n';
    try {
        writeEngineSettings(folder + QStringLiteral("/firebird.conf"), settings);
    } catch (const Error &) {
        qunsetenv("FIREBIRD"); // the next use tries again, from the start
        throw;
    }
    mirror(folder, dir);
    return master;
}

} // namespace zdb::fb
