#pragma once
// TDm: the data module of remivo. Holds the connection, the three transactions, the shared
// datasets over the payroll tables (one data source each), the queries over the server
// procedures, the operations the screens call, and the rules that fill new rows and write
// every post and delete to the server at once.

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class TDm : public QObject {
    Q_OBJECT
public:
    // What creating the module opens: the connection and the company, branch and
    // configuration datasets, or the connection alone (start-up opens the datasets with
    // AbreDadosEmpresa once its first window is painted), or nothing (Conecta or ConectaCom
    // follows).
    enum class TCriacao { Completa, SoConexao, SemConexao };

    // Reads the installation settings, connects, and (TCriacao::Completa) opens the company,
    // branch and configuration datasets. Throws when the connection cannot be made, and
    // EInstalacaoPendente, before any attempt, when the settings file holds no database
    // settings (the caller shows the installation, shared/Instalacao.h).
    explicit TDm(QObject *parent = nullptr);
    explicit TDm(TCriacao criacao, QObject *parent = nullptr);
    ~TDm() override;

    // Opens QConfiguracoes, QEmpresa, QFiliais and QConfEstacaoZelvora (when not open yet).
    void AbreDadosEmpresa();
    // The connection of TCriacao::SemConexao: by the installation settings (EInstalacaoPendente
    // when they are missing) and the location rule, or taken over from a connection made
    // elsewhere (start-up's, made on a thread of its own while the first window is built).
    void Conecta();
    void ConectaCom(zdb::Database &Aberta);

    // Connection and transactions (declared first: the datasets go before them).
    zdb::Database Db;
    zdb::Transaction Ts;
    zdb::Transaction TsSimples;
    zdb::Transaction TsCadSimples;

    // Update objects of the writable datasets.
    zdb::UpdateSql UpFuncionarios, UpCidades, UpCargos, UpDepartamentos, UpTipoMovFunc,
        UpMovFuncionarios, UpRelatorios;

    // Shared datasets.
    zdb::Query QFuncionarios, QEmpresa, QFiliais, QConfiguracoes, QConfEstacaoZelvora, QCidades,
        QCargos, QDepartamentos, QTipoMovFunc, QMovFuncionarios, QRelatorios, QSpMov, QComissaoMov,
        QTotalMovFunc, QUsuarioLogado, QVerificaAcesso, QSpLogaUsuario;

    // One data source per dataset that screens show.
    zdb::DataSource DsFuncionarios, DsEmpresa, DsFiliais, DsConfiguracoes, DsConfEstacaoZelvora,
        DsCidades, DsCargos, DsDepartamentos, DsTipoMovFunc, DsMovFuncionarios, DsRelatorios,
        DsSpMov, DsComissaoMov, DsTotalMovFunc, DsUsuarioLogado, DsVerificaAcesso;

    // Records on the server that the user logged in at this workstation, then commits Ts
    // with retaining.
    void RegistraLogin(int CodUsuario, const QString &Logado);
    // Asks the server whether the logged-in user may do the action on the table. Allowed
    // when nobody is logged in or the server's answer is anything but "N". A screen that was
    // refused tells the user with AcessoNegado.
    bool VerificaAcesso(const QString &Tabela, const QString &Acao);
    static QString AcessoNegado(const QString &Tabela, const QString &Acao);
    // Reopens the user list; restricted to Coluna = Valor when both are given (the value
    // goes to the server as a parameter).
    void AbreUsuarioLogado(const QString &Valor, const QString &Coluna);
    // The employee's movements, commissions and totals for the period.
    void CalculaMovimentos(int CodFuncionario, const QDate &DataI, const QDate &DataF);
    // Refuses totals beyond zelvora::schema::MaxComputedAmount with a message, closing
    // QTotalMovFunc, instead of showing a figure the procedures could not compute.
    void ConfereFaixaDosTotais();
    // Whether the stored procedure of this database takes the input parameter (names as the
    // server keeps them; letter case aside). Asked once per procedure and connection.
    bool ProcedimentoTemEntrada(const QString &Procedimento, const QString &Entrada);
    // "SELECT * FROM" a movement procedure of the period (:DATAI, :DATAF), also passing
    // :CODFUNCIONARIO where this database's procedure takes the employee (CODFUNC), so that it
    // reads only that employee's rows. The caller adds its own WHERE on CODFUNCIONARIO.
    QString SelecionaMovimentosDoPeriodo(const QString &Procedimento);
    // Reopens the movement types of one kind ("A" additions, "D" discounts).
    void FiltraTipoMov(const QString &Tipo);
    // Reopens the report models of one report screen (its form name).
    void FiltraRelatorios(const QString &Tipo);
    // Counted open of a shared query (opened only when closed), optionally fetching all rows.
    void AbreQuery(zdb::Query &Query, bool TrazerTodos);
    // Counted close: the query closes when the last open is matched.
    void FechaQuery(zdb::Query &Query);
    // The opens of the query not matched by a close yet.
    int Aberturas(const zdb::Query &Query) const { return aberturas_.value(&Query); }

private:
    void ConfiguraComponentes();
    void ConfiguraRegras();

    void AplicaAtualizacoes(zdb::Query &dataset);
    void QFuncionariosAfterInsert(zdb::Query &dataset);
    void QTipoMovFuncAfterInsert(zdb::Query &dataset);
    void QMovFuncionariosAfterInsert(zdb::Query &dataset);
    void QMovFuncionariosCODTIPOMOVFUNCChange(zdb::Field &field);

    // Input parameters of the procedures asked about on this connection.
    QHash<QString, QSet<QString>> entradasProcedimentos_;
    // AbreQuery's count per query, forgotten when the query is destroyed.
    QHash<const zdb::Query *, int> aberturas_;
};
