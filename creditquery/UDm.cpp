#include "creditquery/UDm.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DeclareFields.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/Instalacao.h"

TDm *Dm = nullptr;

namespace {

namespace s = zelvora::schema;

// A copy of the table's rows that the statement selects, with every column of its layout.
zdb::Query *Copia(QObject *dono, const QString &nome, zdb::Database *db, zdb::Transaction *ts,
                  const zdb::TableLayout &tabela, const QStringList &sql) {
    auto *cds = new zdb::Query(dono);
    cds->setObjectName(nome);
    cds->SetDatabase(db);
    cds->SetTransaction(ts);
    cds->SetSQL(sql);
    zdb::DeclareFields(*cds, tabela);
    return cds;
}

} // namespace

TDm::TDm(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("Dm"));
    Db = new zdb::Database(this);
    Db->setObjectName(QStringLiteral("Db"));
    TsPadrao = new zdb::Transaction(Db, this);
    TsPadrao->setObjectName(QStringLiteral("TsPadrao"));
    TsVarSys = new zdb::Transaction(Db, this);
    TsVarSys->setObjectName(QStringLiteral("TsVarSys"));
    Db->SetDefaultTransaction(TsPadrao);

    CdsVarSysGlobal =
        Copia(this, QStringLiteral("CdsVarSysGlobal"), Db, TsPadrao, s::VARSISGLOBAL::Layout,
              {QStringLiteral("select * from VARSISGLOBAL")});
    CdsVarSysEmpresa =
        Copia(this, QStringLiteral("CdsVarSysEmpresa"), Db, TsVarSys, s::VARSISEMPRESA::Layout,
              {QStringLiteral("select * from VARSISEMPRESA")});
    CdsEmpresa = Copia(
        this, QStringLiteral("CdsEmpresa"), Db, TsPadrao, s::EMPRESA::Layout,
        {QStringLiteral("select * from EMPRESA"), QStringLiteral("WHERE CODEMPRESA=:CODEMPRESA")});
    CdsCliente = Copia(
        this, QStringLiteral("CdsCliente"), Db, TsPadrao, s::CLIENTES::Layout,
        {QStringLiteral("SELECT * FROM CLIENTES"), QStringLiteral("WHERE CODCLIENTE=:CODCLIENTE")});
    DsCliente = new zdb::DataSource(CdsCliente, this);
    DsCliente->setObjectName(QStringLiteral("DsCliente"));
    CdsClifisico =
        Copia(this, QStringLiteral("CdsClifisico"), Db, TsPadrao, s::CLIENTEFISICO::Layout,
              {QStringLiteral("SELECT * FROM CLIENTEFISICO"),
               QStringLiteral("WHERE CODCLIENTE=:CODCLIENTE")});
    CdsClifisico->SetDataSource(DsCliente);
    dsEmpresa = new zdb::DataSource(CdsEmpresa, this);
    dsEmpresa->setObjectName(QStringLiteral("dsEmpresa"));
    CdsConf = Copia(this, QStringLiteral("CdsConf"), Db, TsPadrao, s::CONFIGURACOES::Layout,
                    {QStringLiteral("select * from CONFIGURACOES"),
                     QStringLiteral("where CODEMPRESA=:CODEMPRESA")});
    CdsConf->SetDataSource(dsEmpresa);
}

TDm::~TDm() {
    if (Dm == this)
        Dm = nullptr;
}

void TDm::AbreCds(zdb::Query *cds) {
    if (!cds->Active())
        cds->Open();
    cds->FetchAll();
}

bool TDm::Conecta() {
    try {
        ComInstalacao([this] { ConectaBanco(*Db); });
    } catch (const EInstalacaoCancelada &) {
        return false;
    }
    return true;
}
