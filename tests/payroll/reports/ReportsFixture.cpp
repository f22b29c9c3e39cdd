/*
 * Prepares a throwaway payroll installation for report tests and gives them small helpers to
 * inspect it. The fixture's constructor writes the settings, copies a demo database to the path
 * they name and only then creates the global Dm. The SQL helpers go through Dm, so they need it
 * alive when called. Templates are copied into a temporary folder, so tests can alter them without
 * touching the source tree.
 */
#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "tests/support/TestDatabase.h"
#include "zelvora_build_config.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

QString ShippedTemplates() {
    return QDir(QString::fromUtf8(zelvora::build::SourceDir))
        .filePath(QStringLiteral("payroll/reports/Relatorios"));
}

QString ConteudoDe(const QString &Arquivo) {
    QFile F(Arquivo);
    // The marker lets a test tell a file that cannot be opened from an empty one, which gives an
    // empty string.
    if (!F.open(QIODevice::ReadOnly))
        return QStringLiteral("<sem arquivo>");
    return QString::fromUtf8(F.readAll());
}

void Executa(const QString &Sql, const QVariantList &Params) {
    zdb::Transaction T(&Dm->Db);
    T.Execute(Sql, Params);
    T.Commit();
}

QStringList Coluna(const QString &Sql) {
    zdb::Transaction T(&Dm->Db);
    zdb::Query Q;
    Q.SetDatabase(&Dm->Db);
    Q.SetTransaction(&T);
    Q.SetSQL({Sql});
    Q.Open();
    QStringList R;
    // A select without rows gives an empty list.
    for (Q.First(); !Q.Eof(); Q.Next())
        R << Q.Fields().first()->AsString().trimmed();
    Q.Close();
    T.Commit();
    return R;
}

QString TextoDoPdf(const QString &Pdf) {
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    P.waitForFinished(30000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

FechaDialogo::FechaDialogo() : Antes(QApplication::activeModalWidget()) {
    Relogio.setInterval(5);
    QObject::connect(&Relogio, &QTimer::timeout, [this] {
        auto *D = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A dialog already modal at construction is left alone. The timer keeps running, so later
        // dialogs are also recorded and rejected while this object lives.
        if (!D || D == Antes || !D->isVisible())
            return;
        Abertos << QString::fromLatin1(D->metaObject()->className());
        D->reject();
    });
    Relogio.start();
}

ReportsFixture::ReportsFixture(zdatabase::Procedures Procedimentos) {
    const QString Home = qEnvironmentVariable("ZELVORA_HOME");
    if (Home.isEmpty())
        throw std::runtime_error("ZELVORA_HOME is not set");
    FBanco = std::make_unique<ztest::TempDatabase>(ztest::Content::Demo, Procedimentos);
    // a single-workstation installation: settings naming a local database in the home folder
    const QString Alvo =
        GravaInstalacaoLinux(Home, QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    QDir().mkpath(QFileInfo(Alvo).absolutePath());
    // QFile::copy never overwrites, so a database left at this path would make the copy fail and
    // the constructor throw.
    QFile::remove(Alvo);
    if (!QFile::copy(FBanco->filePath(), Alvo))
        throw std::runtime_error("cannot copy the demo database");
    Dm = new TDm;
}

ReportsFixture::~ReportsFixture() {
    // The report host goes first, while Dm still exists.
    LiberaBuilder();
    delete Dm;
    Dm = nullptr;
}

QString ReportsFixture::NovaPasta() {
    // Replacing the previous QTemporaryDir deletes its folder, so a path returned by an earlier
    // call stops being valid.
    FPasta = std::make_unique<QTemporaryDir>();
    const QDir Origem(ShippedTemplates());
    for (const QString &Nome : Origem.entryList({QStringLiteral("*.rtm")}, QDir::Files))
        QFile::copy(Origem.filePath(Nome), QDir(FPasta->path()).filePath(Nome));
    return FPasta->path();
}

int ReportsFixture::LinhasCommitadas(const QString &Nome, const QString &Tipo) {
    zdb::Query Q;
    Q.SetDatabase(&Dm->Db);
    Q.SetTransaction(&Dm->TsCadSimples);
    Q.SetSQL({QStringLiteral(
        "select count(*) as N from RELATORIOS where NOME = :NOME and TIPO = :TIPO")});
    Q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    Q.ParamByName(QStringLiteral("TIPO")).SetAsString(Tipo);
    Q.Open();
    const int N = Q.FieldByName(QStringLiteral("N"))->Value().toInt();
    Q.Close();
    // Ending the transaction makes the next count start a new one; anything else pending on
    // TsCadSimples is committed too.
    if (Dm->TsCadSimples.Active())
        Dm->TsCadSimples.Commit();
    return N;
}
