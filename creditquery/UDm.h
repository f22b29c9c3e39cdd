#pragma once
// Data module of crivex: the connection, its two transactions and the in-memory copies of the
// rows this program reads (variable tables whole, the others one key at a time).

#include <QObject>

namespace zdb {
class Database;
class DataSource;
class Query;
class Transaction;
} // namespace zdb

class TDm : public QObject {
    Q_OBJECT
public:
    explicit TDm(QObject *parent = nullptr);
    ~TDm() override;

    // Reads the installation settings (the installation dialog first when the file is
    // missing), builds the database name by the location rule and connects. Returns false
    // when the installation dialog was cancelled: the program ends. Errors are thrown.
    bool Conecta();

    // Opens a copy (when closed) and brings all of its rows to the client.
    static void AbreCds(zdb::Query *cds);

    zdb::Database *Db = nullptr;
    zdb::Transaction *TsPadrao = nullptr;
    zdb::Transaction *TsVarSys = nullptr;

    zdb::Query *CdsVarSysGlobal = nullptr;  // select * from VARSISGLOBAL
    zdb::Query *CdsVarSysEmpresa = nullptr; // select * from VARSISEMPRESA, filtered here
    zdb::Query *CdsEmpresa = nullptr;       // EMPRESA of :CODEMPRESA
    zdb::Query *CdsCliente = nullptr;       // CLIENTES of :CODCLIENTE
    zdb::Query *CdsClifisico = nullptr;     // CLIENTEFISICO of the current customer
    zdb::Query *CdsConf = nullptr;          // CONFIGURACOES of the current company
    zdb::DataSource *DsCliente = nullptr;
    zdb::DataSource *dsEmpresa = nullptr;
};

extern TDm *Dm;
