/*
 * Owns the payroll's connection, its three transactions and its queries, and wires them from
 * tables when it is built. SQL, fields and update statements come first, then the event rules, and
 * the connection last. Afterwards, row events fill in defaults and send posted or deleted rows to
 * the server, while other methods rebuild a query's SQL, set its parameters and reopen it. Two
 * maps are kept beside the queries: procedure inputs, valid for one connection, and open counts,
 * which let several users share a query.
 */
#include "payroll/data/UDm.h"

#include "payroll/data/FormatoCampos.h"
#include "payroll/data/RegrasMovimento.h"
#include "platform/db/Errors.h"
#include "platform/db/SelectSql.h"
#include "platform/format/NumberFormat.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"

#include <cmath>
#include <initializer_list>

namespace {

namespace s = zelvora::schema;

// Upper case as the server names expect it: only the letters a to z change.
QString MaiusculasAscii(const QString &texto) {
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

// AbreUsuarioLogado puts a column name straight into its SQL, where a parameter cannot stand for a
// name, so only plain ASCII names pass. NOME_PC is accepted; an empty name, 1NOME and "NOME = 1"
// are not.
bool EhIdentificador(const QString &nome) {
    if (nome.isEmpty() || nome.at(0).isDigit())
        return false;
    // isLetterOrNumber also accepts accented letters, hence the limit of 128.
    for (QChar c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

// "COLUMN = :COLUMN": the column equals the parameter of its name.
QString IgualAoParametro(const char *coluna) { return QStringLiteral("%1 = :%1").arg(coluna); }

// Value of the first row of an open dataset; null when it has no row.
QVariant PrimeiraLinha(const zdb::Query &q, const QString &campo) {
    if (!q.Active() || q.IsEmpty())
        return {};
    // Reads row 0 whatever the current row is, and leaves the cursor where it was.
    return q.RowValue(0, q.FieldByName(campo));
}

} // namespace

TDm::TDm(QObject *parent) : TDm(TCriacao::Completa, parent) {}

// The three transactions live with the connection and commit at close what was written
// through them and not committed yet (the movement edit and a template's rename apply their
// change without a commit of their own).
TDm::TDm(TCriacao criacao, QObject *parent)
    : QObject(parent), Ts(&Db, zdb::Transaction::OnClose::Commit),
      TsSimples(&Db, zdb::Transaction::OnClose::Commit),
      TsCadSimples(&Db, zdb::Transaction::OnClose::Commit) {
    // This order matters: ConfiguraRegras looks up CODTIPOMOVFUNC to hook its change event, so the
    // fields must be declared by then. Both steps work without a connection, so an object made
    // with SemConexao is fully wired and can be given one later.
    ConfiguraComponentes();
    ConfiguraRegras();
    // What a procedure takes is known per connection: another database may differ.
    connect(&Db, &zdb::Database::disconnected, this, [this] { entradasProcedimentos_.clear(); });
    if (criacao == TCriacao::SemConexao)
        return;
    Conecta();
    if (criacao == TCriacao::Completa)
        AbreDadosEmpresa();
}

void TDm::AbreDadosEmpresa() {
    // QEmpresa opens before QFiliais because the branches take their CODEMPRESA parameter from its
    // current row. Queries already open are skipped, so a repeated call does no harm.
    for (zdb::Query *q : {&QConfiguracoes, &QEmpresa, &QFiliais, &QConfEstacaoZelvora})
        if (!q->Active())
            q->Open();
}

TDm::~TDm() {
    // The connection closes after the members below it are gone: nothing of ours may run then.
    QObject::disconnect(&Db, nullptr, this, nullptr);
    // AbreQuery connects each query's destroyed signal to a handler that erases from aberturas_. A
    // query that dies during or after this destructor must not reach that map.
    for (auto q = aberturas_.keyBegin(); q != aberturas_.keyEnd(); ++q)
        QObject::disconnect(*q, nullptr, this, nullptr);
}

void TDm::ConfiguraComponentes() {
    Db.SetDefaultTransaction(&Ts);
    for (zdb::Transaction *t : {&Ts, &TsSimples, &TsCadSimples}) {
        // With nowait a lock conflict fails at once instead of hanging the screen, and rec_version
        // reads the last committed version of a row that someone else is changing.
        t->SetParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                      QStringLiteral("nowait")});
    }

    // One query's wiring. A null ds means that the query has no data source to feed, as with
    // QSpLogaUsuario.
    struct Conjunto {
        zdb::Query &q;
        zdb::DataSource *ds;
        zdb::Transaction &t;
        TLeiaute leiaute;
        QStringList sql;
    };
    // The transaction chosen here decides what is committed together: cities and reports share
    // TsSimples, the small registers share TsCadSimples, and the rest run in Ts. The SQL is only a
    // starting text for queries that CalculaMovimentos, AbreUsuarioLogado and the Filtra methods
    // rewrite.
    const Conjunto conjuntos[] = {
        {QFuncionarios, &DsFuncionarios, Ts, s::FUNCIONARIOS::Layout,
         zdb::SelectFrom(s::FUNCIONARIOS::Layout, {}, s::FUNCIONARIOS::NOME)},
        {QEmpresa, &DsEmpresa, Ts, s::EMPRESA::PayrollLayout,
         zdb::SelectFrom(s::EMPRESA::PayrollLayout)},
        {QFiliais, &DsFiliais, Ts, s::FILIAIS::Layout,
         zdb::SelectFrom(s::FILIAIS::Layout, IgualAoParametro(s::FILIAIS::CODEMPRESA),
                         s::FILIAIS::NOME)},
        {QConfiguracoes, &DsConfiguracoes, Ts, s::CONFIGURACOES::PayrollLayout,
         zdb::SelectFrom(s::CONFIGURACOES::PayrollLayout)},
        {QConfEstacaoZelvora, &DsConfEstacaoZelvora, Ts, s::CONFESTACAOZELVORA::Layout,
         zdb::SelectFrom(s::CONFESTACAOZELVORA::Layout)},
        {QCidades, &DsCidades, TsSimples, s::CIDADES::Layout,
         zdb::SelectFrom(s::CIDADES::Layout, {}, s::CIDADES::DESCRICAO)},
        {QCargos, &DsCargos, TsCadSimples, s::CARGOS::Layout, zdb::SelectFrom(s::CARGOS::Layout)},
        {QDepartamentos, &DsDepartamentos, TsCadSimples, s::DEPARTAMENTOS::Layout,
         zdb::SelectFrom(s::DEPARTAMENTOS::Layout)},
        {QTipoMovFunc, &DsTipoMovFunc, TsCadSimples, s::TIPOMOVFUNC::Layout,
         zdb::SelectFrom(s::TIPOMOVFUNC::Layout, {}, s::TIPOMOVFUNC::DESCRICAO)},
        {QMovFuncionarios, &DsMovFuncionarios, Ts, s::MOVFUNCIONARIO::Layout,
         zdb::SelectFrom(s::MOVFUNCIONARIO::Layout,
                         QStringLiteral("%1 IS NULL").arg(s::MOVFUNCIONARIO::CODMOVFUNCIONARIO))},
        {QRelatorios, &DsRelatorios, TsSimples, s::RELATORIOS::Layout,
         zdb::SelectFrom(s::RELATORIOS::Layout)},
        {QSpMov,
         &DsSpMov,
         Ts,
         s::SPACRESDESCFUNC::ContractLayout,
         {zdb::CallOf(s::SPACRESDESCFUNC::ContractLayout)}},
        {QComissaoMov,
         &DsComissaoMov,
         Ts,
         s::SPCOMISSAOMOV::ContractLayout,
         {zdb::CallOf(s::SPCOMISSAOMOV::ContractLayout)}},
        {QTotalMovFunc,
         &DsTotalMovFunc,
         Ts,
         s::SPTOTALMOVFUNC::Layout,
         {zdb::CallOf(s::SPTOTALMOVFUNC::Layout)}},
        {QUsuarioLogado,
         &DsUsuarioLogado,
         Ts,
         s::SPUSUARIOLOGADO::Layout,
         {zdb::CallOf(s::SPUSUARIOLOGADO::Layout)}},
        {QVerificaAcesso,
         &DsVerificaAcesso,
         Ts,
         s::SPVERIFICAACESSO::Layout,
         {zdb::CallOf(s::SPVERIFICAACESSO::Layout)}},
        {QSpLogaUsuario,
         nullptr,
         Ts,
         s::SPLOGAUSURIO::Layout,
         {zdb::CallOf(s::SPLOGAUSURIO::Layout)}},
    };
    for (const Conjunto &c : conjuntos) {
        c.q.SetDatabase(&Db);
        c.q.SetTransaction(&c.t);
        c.q.SetSQL(c.sql);
        // Fields come from the layout and not from the server, so they can be looked up before any
        // connection exists.
        DeclaraCampos(c.q, c.leiaute);
        if (c.ds)
            c.ds->SetDataSet(&c.q);
    }

    // Branches follow the current company.
    QFiliais.SetDataSource(&DsEmpresa);

    // Every change is written by the table's statements; new keys are drawn from its
    // generator, except a city's.
    struct Gravavel {
        zdb::Query &q;
        zdb::UpdateSql &up;
        const zdb::TableLayout &tabela;
        // When false, the key must be filled in by whoever inserts the row.
        bool geraChave;
    };
    const Gravavel gravaveis[] = {
        {QFuncionarios, UpFuncionarios, s::FUNCIONARIOS::Layout, true},
        {QCidades, UpCidades, s::CIDADES::Layout, false},
        {QCargos, UpCargos, s::CARGOS::Layout, true},
        {QDepartamentos, UpDepartamentos, s::DEPARTAMENTOS::Layout, true},
        {QTipoMovFunc, UpTipoMovFunc, s::TIPOMOVFUNC::Layout, true},
        {QMovFuncionarios, UpMovFuncionarios, s::MOVFUNCIONARIO::Layout, true},
        {QRelatorios, UpRelatorios, s::RELATORIOS::Layout, true},
    };
    for (const Gravavel &g : gravaveis) {
        g.up.SetFromLayout(g.tabela);
        // Post and Delete now only change the row in memory; ApplyUpdates writes it through the
        // update object set below.
        g.q.SetCachedUpdates(true);
        g.q.SetUpdateObject(&g.up);
        if (g.geraChave)
            g.q.SetGenerator(QString::fromLatin1(g.tabela.key.front()),
                             QString::fromLatin1(g.tabela.generator), 1);
    }
}

void TDm::ConfiguraRegras() {
    // QCidades is not in this list, so its changes stay cached until its user calls ApplyUpdates.
    for (zdb::Query *q : {&QFuncionarios, &QCargos, &QDepartamentos, &QTipoMovFunc,
                          &QMovFuncionarios, &QRelatorios}) {
        // Sends the row as soon as it is posted, inside the query's own transaction and without
        // committing it.
        q->AfterPost = [this](zdb::Query &d) { AplicaAtualizacoes(d); };
        q->AfterDelete = [this](zdb::Query &d) { AplicaAtualizacoes(d); };
    }
    QFuncionarios.AfterInsert = [this](zdb::Query &d) { QFuncionariosAfterInsert(d); };
    QTipoMovFunc.AfterInsert = [this](zdb::Query &d) { QTipoMovFuncAfterInsert(d); };
    QMovFuncionarios.AfterInsert = [this](zdb::Query &d) { QMovFuncionariosAfterInsert(d); };
    // Runs before the row is posted, so a refused value never reaches the AfterPost step that
    // writes to the server.
    QMovFuncionarios.BeforePost = ConfereValorMovimento;
    QMovFuncionarios.FieldByName(s::MOVFUNCIONARIO::CODTIPOMOVFUNC)->OnChange =
        [this](zdb::Field &f) { QMovFuncionariosCODTIPOMOVFUNCChange(f); };
}

void TDm::Conecta() { ConectaBanco(Db); }

// The alternative to Conecta: uses the connection of a database that is already open instead of
// making a new one.
void TDm::ConectaCom(zdb::Database &Aberta) { Db.TakeConnection(Aberta); }

void TDm::AplicaAtualizacoes(zdb::Query &dataset) { dataset.ApplyUpdates(); }

// Fills a new employee from the company, station and general settings. QEmpresa must be open,
// since its fields are read without a check; the other queries may be closed or empty and then
// count as giving no value.
void TDm::QFuncionariosAfterInsert(zdb::Query &q) {
    q.FieldByName(s::FUNCIONARIOS::STATUS)->SetAsString(s::values::Ativo);
    q.FieldByName(s::FUNCIONARIOS::LIXEIRA)->SetAsString(s::values::Nao);
    q.FieldByName(s::FUNCIONARIOS::CODEMPRESA)
        ->SetValue(QEmpresa.FieldByName(s::EMPRESA::CODEMPRESA)->Value());

    const QVariant cidadeEmpresa = QEmpresa.FieldByName(s::EMPRESA::CODCIDADE)->Value();
    const QVariant filialEstacao =
        PrimeiraLinha(QConfEstacaoZelvora, s::CONFESTACAOZELVORA::CODFILIAL);
    QVariant cidade, filial;
    // The station's branch wins over FILIALPADRAO. If the station has branch 3, the employee gets
    // branch 3 and that branch's city; if it has none, FILIALPADRAO and the company's city are
    // used, and either may still be null.
    if (filialEstacao.isNull()) {
        cidade = cidadeEmpresa;
        filial = PrimeiraLinha(QConfiguracoes, s::CONFIGURACOES::FILIALPADRAO);
    } else {
        // A configured branch that is not among the company's branches keeps its code and
        // takes the company's city.
        filial = filialEstacao;
        // Locate moves QFiliais to the branch it finds, so CODCIDADE must be read after it.
        // Screens tied to QFiliais see that move.
        cidade = QFiliais.Active() && QFiliais.Locate(s::FILIAIS::CODFILIAL, filialEstacao)
                     ? QFiliais.FieldByName(s::FILIAIS::CODCIDADE)->Value()
                     : cidadeEmpresa;
    }
    q.FieldByName(s::FUNCIONARIOS::CODCIDADE)->SetValue(cidade);
    q.FieldByName(s::FUNCIONARIOS::CODFILIAL)->SetValue(filial);
}

void TDm::QTipoMovFuncAfterInsert(zdb::Query &q) {
    q.FieldByName(s::TIPOMOVFUNC::TIPO)->SetAsString(s::values::Percentual);
    q.FieldByName(s::TIPOMOVFUNC::ACRESDESC)->SetAsString(s::values::Desconto);
    q.FieldByName(s::TIPOMOVFUNC::FOLHA)->SetAsString(s::values::Nao);
}

// TIPOMOV is not set here: it arrives through the change event once a movement type is chosen.
void TDm::QMovFuncionariosAfterInsert(zdb::Query &q) {
    q.FieldByName(s::MOVFUNCIONARIO::DATA)->SetAsDate(QDate::currentDate());
    q.FieldByName(s::MOVFUNCIONARIO::PAGO)->SetAsString(s::values::Nao);
}

// Copies the type's TIPO into the movement, which keeps its own value if the type is edited later.
// ConfereValorMovimento reads this copy to decide whether the percentage limit applies.
void TDm::QMovFuncionariosCODTIPOMOVFUNCChange(zdb::Field &field) {
    if (!QTipoMovFunc.Active() || field.IsNull())
        return;
    // A type that is not among the loaded rows, for instance because FiltraTipoMov left it out,
    // leaves TIPOMOV as it was. The target is found through the field's own dataset, not through
    // QMovFuncionarios.
    if (QTipoMovFunc.Locate(s::TIPOMOVFUNC::CODTIPOMOVFUNC, field.Value()))
        field.DataSet()
            ->FieldByName(s::MOVFUNCIONARIO::TIPOMOV)
            ->SetValue(QTipoMovFunc.FieldByName(s::TIPOMOVFUNC::TIPO)->Value());
}

void TDm::RegistraLogin(int CodUsuario, const QString &Logado) {
    QSpLogaUsuario.Close();
    QSpLogaUsuario.ParamByName(s::SPLOGAUSURIO::CODUSUARIO).SetAsInteger(CodUsuario);
    QSpLogaUsuario.ParamByName(s::SPLOGAUSURIO::NOMEPC).SetAsString(NomeComputador());
    QSpLogaUsuario.ParamByName(s::SPLOGAUSURIO::IP).SetAsString(IPComputador());
    QSpLogaUsuario.ParamByName(s::SPLOGAUSURIO::LOGADO).SetAsString(Logado);
    QSpLogaUsuario.ExecSQL(); // runs in Ts, started when inactive
    // Commits everything pending in Ts, not just the login, and keeps the transaction going so
    // that queries open in it stay open.
    Ts.CommitRetaining();
}

// Answers true unless the server explicitly says no. Without an open QUsuarioLogado holding a row
// there is no user to ask about, and the action is allowed.
bool TDm::VerificaAcesso(const QString &Tabela, const QString &Acao) {
    if (!QUsuarioLogado.Active() || QUsuarioLogado.IsEmpty())
        return true;
    QVerificaAcesso.Close();
    QVerificaAcesso.ParamByName(s::SPVERIFICAACESSO::USUARIO)
        .SetValue(QUsuarioLogado.FieldByName(s::SPUSUARIOLOGADO::CODUSUARIO)->Value());
    QVerificaAcesso.ParamByName(s::SPVERIFICAACESSO::TABELA).SetAsString(MaiusculasAscii(Tabela));
    QVerificaAcesso.ParamByName(s::SPVERIFICAACESSO::ACAO).SetAsString(MaiusculasAscii(Acao));
    QVerificaAcesso.Open();
    // No row, or any answer other than Nao, counts as permission.
    if (QVerificaAcesso.IsEmpty() ||
        QVerificaAcesso.FieldByName(s::SPVERIFICAACESSO::PERMITIDO)->AsString() !=
            QLatin1String(s::values::Nao))
        return true;
    return false;
}

QString TDm::AcessoNegado(const QString &Tabela, const QString &Acao) {
    return QStringLiteral("Usuário não autorizado a  (%1)  (%2)").arg(Acao, Tabela);
}

// Reopens the user list, restricted only when both the value and the column are given; with either
// one empty the whole list is loaded.
void TDm::AbreUsuarioLogado(const QString &Valor, const QString &Coluna) {
    QUsuarioLogado.Close();
    QStringList sql{zdb::CallOf(s::SPUSUARIOLOGADO::Layout)};
    const bool restrito = !Valor.isEmpty() && !Coluna.isEmpty();
    if (restrito) {
        // The query is already closed at this point, so a refused column leaves no list open.
        if (!EhIdentificador(Coluna))
            throw zdb::DataError(
                QStringLiteral("Coluna inválida para a lista de usuários: %1").arg(Coluna));
        sql << QStringLiteral("WHERE %1 = :VALOR").arg(Coluna);
    }
    // Set again on every call, because an earlier restricted call would have left its WHERE
    // behind.
    QUsuarioLogado.SetSQL(sql);
    if (restrito)
        QUsuarioLogado.ParamByName(QStringLiteral("VALOR")).SetAsString(Valor);
    QUsuarioLogado.Open();
}

// Loads an employee's movements, commissions and totals for a period. The three queries use the
// same parameter names, so one lambda can fill them all. If the totals are refused, the two detail
// queries stay open and can show which movement is to blame.
void TDm::CalculaMovimentos(int CodFuncionario, const QDate &DataI, const QDate &DataF) {
    const auto reabre = [&](zdb::Query &q, const QStringList &sql) {
        q.Close();
        q.SetSQL(sql);
        q.ParamByName(s::SPTOTALMOVFUNC::DATAI).SetAsDate(DataI);
        q.ParamByName(s::SPTOTALMOVFUNC::DATAF).SetAsDate(DataF);
        q.ParamByName(s::SPTOTALMOVFUNC::CODFUNCIONARIO).SetAsInteger(CodFuncionario);
        q.Open();
    };
    // The WHERE is added even when the procedure already takes the employee. It narrows the rows
    // of a procedure that takes only dates, and it guarantees that the CODFUNCIONARIO parameter
    // set by reabre exists in both forms.
    const auto movimentosDoFuncionario = [this](const char *procedimento) -> QStringList {
        return {SelecionaMovimentosDoPeriodo(QString::fromLatin1(procedimento)),
                QStringLiteral("WHERE ") + IgualAoParametro(s::SPACRESDESCFUNC::CODFUNCIONARIO)};
    };
    reabre(QSpMov, movimentosDoFuncionario(s::SPACRESDESCFUNC::Name));
    reabre(QComissaoMov, movimentosDoFuncionario(s::SPCOMISSAOMOV::Name));
    try {
        reabre(QTotalMovFunc, {zdb::CallOf(s::SPTOTALMOVFUNC::Layout)});
    } catch (const zdb::ServerError &e) {
        // The server's own overflow while summing.
        if (!e.numericOverflow())
            throw;
        QTotalMovFunc.Close();
        // Gives the same message as the range check below and adds the server's own text. Other
        // server errors pass through unchanged.
        throw zdb::DataError(::TotaisForaDaFaixa() + QStringLiteral("\n\n") + e.serverText());
    }
    // Catches totals that the server did compute but that lie beyond the exact range.
    ConfereFaixaDosTotais();
}

// Wraps the free function of the same name, which needs the :: because the member hides it. The
// exception goes on to the caller after the query is closed.
void TDm::ConfereFaixaDosTotais() {
    try {
        ::ConfereFaixaDosTotais(QTotalMovFunc);
    } catch (const zdb::DataError &) {
        QTotalMovFunc.Close(); // no wrong figure stays on the screen
        throw;
    }
}

// Builds the call that suits the connected database, whose procedure may or may not take the
// employee. The name goes into the SQL as given, so pass only a known procedure name.
QString TDm::SelecionaMovimentosDoPeriodo(const QString &Procedimento) {
    // SPACRESDESCFUNC and SPCOMISSAOMOV name their employee input alike.
    const bool porFuncionario =
        ProcedimentoTemEntrada(Procedimento, QString::fromLatin1(s::SPACRESDESCFUNC::CODFUNC));
    return QStringLiteral("SELECT * FROM ") + Procedimento +
           (porFuncionario ? QStringLiteral("(:DATAI, :DATAF, :CODFUNCIONARIO)")
                           : QStringLiteral("(:DATAI, :DATAF)"));
}

// Asks the server's catalogue once per procedure and answers from entradasProcedimentos_ until the
// connection closes.
bool TDm::ProcedimentoTemEntrada(const QString &Procedimento, const QString &Entrada) {
    const QString procedimento = MaiusculasAscii(Procedimento);
    auto conhecido = entradasProcedimentos_.constFind(procedimento);
    if (conhecido == entradasProcedimentos_.constEnd()) {
        // A separate read-only transaction keeps this lookup from starting, committing or
        // otherwise disturbing Ts.
        zdb::Transaction leitura(&Db);
        leitura.SetParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                           QStringLiteral("nowait"), QStringLiteral("read")});
        zdb::Query q;
        q.SetDatabase(&Db);
        q.SetTransaction(&leitura);
        // Type 0 selects inputs, since outputs are listed in the same table. TRIM removes the
        // padding of catalogue names, which would spoil the comparison, and the package test
        // leaves out packaged procedures of the same name.
        q.SetSQL(
            {QStringLiteral(
                 "SELECT TRIM(RDB$PARAMETER_NAME) AS ENTRADA FROM RDB$PROCEDURE_PARAMETERS"),
             QStringLiteral("WHERE RDB$PROCEDURE_NAME = :PROCEDIMENTO AND RDB$PARAMETER_TYPE = 0"),
             QStringLiteral("AND RDB$PACKAGE_NAME IS NULL")});
        q.ParamByName(QStringLiteral("PROCEDIMENTO")).SetAsString(procedimento);
        q.Open();
        // RecordCount covers only the rows fetched so far, so all of them must be in before the
        // loop.
        q.FetchAll();
        QSet<QString> entradas;
        const zdb::Field *nome = q.FieldByName(QStringLiteral("ENTRADA"));
        for (int i = 0; i < q.RecordCount(); ++i)
            entradas.insert(q.RowValue(i, nome).toString());
        q.Close();
        leitura.Commit();
        // A procedure the server does not know is stored with an empty set, so it answers false
        // without being asked again.
        conhecido = entradasProcedimentos_.insert(procedimento, entradas);
    }
    return conhecido->contains(MaiusculasAscii(Entrada));
}

// Reloads the types with the given ACRESDESC. Each call counts as one opening in AbreQuery.
void TDm::FiltraTipoMov(const QString &Tipo) {
    QTipoMovFunc.Close();
    QTipoMovFunc.SetSQL(zdb::SelectFrom(s::TIPOMOVFUNC::Layout,
                                        IgualAoParametro(s::TIPOMOVFUNC::ACRESDESC),
                                        s::TIPOMOVFUNC::DESCRICAO));
    QTipoMovFunc.ParamByName(s::TIPOMOVFUNC::ACRESDESC).SetAsString(Tipo);
    AbreQuery(QTipoMovFunc, true);
}

// Works like FiltraTipoMov, but sets no order for the rows.
void TDm::FiltraRelatorios(const QString &Tipo) {
    QRelatorios.Close();
    QRelatorios.SetSQL(
        zdb::SelectFrom(s::RELATORIOS::Layout, IgualAoParametro(s::RELATORIOS::TIPO)));
    QRelatorios.ParamByName(s::RELATORIOS::TIPO).SetAsString(Tipo);
    AbreQuery(QRelatorios, true);
}

// Opens a query for one more user and counts it. With two screens on the same query the count is
// 2: the first FechaQuery leaves it open for the other, and the second closes it.
void TDm::AbreQuery(zdb::Query &Query, bool TrazerTodos) {
    if (!Query.Active()) {
        if (!Query.Prepared())
            Query.Prepare();
        Query.Open();
    }
    if (TrazerTodos) {
        // Fetching everything may move the cursor, so the current row is remembered and restored;
        // with no current row there is nothing to restore.
        const int atual = Query.RecNo();
        Query.FetchAll();
        if (atual > 0)
            Query.SetRecNo(atual);
    }
    auto aberturas = aberturas_.find(&Query);
    if (aberturas == aberturas_.end()) {
        aberturas = aberturas_.insert(&Query, 0);
        // Connected only when the query first enters the map. It removes the entry when the query
        // dies, so that a new query at the same address does not inherit its count.
        connect(&Query, &QObject::destroyed, this, [this, q = &Query] { aberturas_.remove(q); });
    }
    // Reached only if opening succeeded, so a failed open adds nothing to the count.
    ++*aberturas;
}

void TDm::FechaQuery(zdb::Query &Query) {
    // An unmatched close does not leave a debt for the next open.
    const auto aberturas = aberturas_.find(&Query);
    // A count of 2 drops to 1 and the query stays open; 1 drops to 0 and it closes. A query never
    // opened through AbreQuery has no entry and closes at once.
    if (aberturas != aberturas_.end() && --*aberturas > 0)
        return;
    // An extra close takes the count to -1, which is put back to 0. The entry is kept rather than
    // erased, so AbreQuery does not connect the destroyed signal a second time.
    if (aberturas != aberturas_.end())
        *aberturas = 0;
    Query.Close();
    // Releases the prepared statement; AbreQuery prepares it again at the next opening.
    if (Query.Prepared())
        Query.Unprepare();
}
