/*
 * Gives crivex tests a workstation of their own: ZELVORA_HOME points to the fixture's folder while
 * it lives, so settings and database stay inside it. Prepara must succeed before Entrega or
 * Executa, which open the database it creates.
 */
#include "tests/creditquery/CrivexFixture.h"

#include "creditquery/ConfigScpc.h"
#include "creditquery/UVarSis.h"
#include "database/ZelvoraDatabase.h"
#include "platform/db/Database.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QDir>

CrivexFixture::CrivexFixture() : homeAnterior_(qgetenv("ZELVORA_HOME")) {
    qputenv("ZELVORA_HOME", home_.path().toLocal8Bit());
}

// If the variable was unset before, it is now left empty, which PastaEstacao treats the same way.
CrivexFixture::~CrivexFixture() { qputenv("ZELVORA_HOME", homeAnterior_); }

QString CrivexFixture::ArquivoBanco() const {
    return home_.filePath(QStringLiteral("banco/zelvora/dados/zelvora.gdb"));
}

// The folder must exist before the database is created in it; the settings are written last, after
// the database is closed.
bool CrivexFixture::Prepara() {
    if (!home_.isValid() || !QDir().mkpath(QFileInfo(ArquivoBanco()).path()))
        return false;
    zdatabase::Location local{ArquivoBanco()};
    auto db = zdatabase::createDatabase(local);
    zdatabase::loadDemoData(*db);
    db->Close();
    GravaInstalacaoLinux(home_.filePath(QStringLiteral("banco")),
                         QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    return true;
}

void CrivexFixture::Entrega(int cliente) { Entrega(cliente, LeEnderecoMac()); }

void CrivexFixture::Entrega(int cliente, const QString &enderecoMac) {
    auto db = zdatabase::openDatabase(zdatabase::Location{ArquivoBanco()});
    zdatabase::writeHandover(*db, cliente, enderecoMac);
    db->Close();
}

// Opens and closes its own connection, so none stays open between calls.
void CrivexFixture::Executa(const QString &sql) {
    auto db = zdatabase::openDatabase(zdatabase::Location{ArquivoBanco()});
    db->Execute(sql);
    db->Close();
}

void CrivexFixture::GravaCredenciais(const QString &codigo, const QString &senha) {
    GravaCredenciaisScpc({codigo, senha});
}

// Goes through GravaIni and therefore lands in the fixture's settings file.
void CrivexFixture::GravaEnderecoScpc(const QString &base) {
    GravaIni(QStringLiteral("SCPC"), QStringLiteral("URL"), base);
}

QString CrivexFixture::Executavel() {
    return QString::fromUtf8(zelvora::build::BinaryDir) + QStringLiteral("/bin/crivex");
}

QString CrivexFixture::PastaArtefatos() { return QString::fromUtf8(zelvora::build::BinaryDir); }

QString CrivexFixture::Token() { return QString::fromUtf8(zelvora::build::LaunchToken); }
