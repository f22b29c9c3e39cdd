#include "payroll/data/UDm.h"

#include "payroll/data/FormatoCampos.h"
#include "platform/db/Errors.h"
#include <QCursor> // before the hourglass guard, which needs it
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"

#include <initializer_list>

TDm *Dm = nullptr;

namespace {

using FT = zdb::FieldType;

// A column of a table or procedure result, as the datasets declare it.
struct Coluna {
    const char *nome;
    FT tipo;
    int tamanho = 0;
    int escala = 0;
};
using Colunas = std::initializer_list<Coluna>;

const Colunas ColunasFuncionarios = {
    {"CODFUNCIONARIO", FT::Integer},
    {"CODFILIAL", FT::Integer},
    {"CODCIDADE", FT::Integer},
    {"CODCARGOINICIAL", FT::Integer},
    {"CADCARGOATUAL", FT::Integer},
    {"CODDEPARTAMENTO", FT::Integer},
    {"NOME", FT::String, 40},
    {"DATAADMISSAO", FT::Date},
    {"CTPS", FT::String, 30},
    {"RG", FT::String, 15},
    {"CPF", FT::String, 11},
    {"ENDERECO", FT::String, 40},
    {"NR", FT::String, 5},
    {"BAIRRO", FT::String, 30},
    {"COMPLEMENTO", FT::String, 30},
    {"CEP", FT::String, 8},
    {"DESCONTOMAX", FT::Double},
    {"COMISSAO", FT::Double},
    {"SALARIO", FT::Double},
    {"STATUS", FT::FixedChar, 1},
    {"LIXEIRA", FT::FixedChar, 1},
    {"TIPO", FT::String, 2},
    {"NRIDENTIFICACAO", FT::String, 40},
    {"CODTURNO", FT::Integer},
    {"SEXO", FT::FixedChar, 1},
    {"SITUACAOPONTO", FT::String, 10},
    {"CARGAHORARIA", FT::String, 10},
    {"CODEMPRESA", FT::Integer},
    {"TIPOCOMISSAO", FT::FixedChar, 1},
    {"SERIECTPS", FT::String, 15},
    {"DATANASC", FT::Date},
    {"DATADEMISSAO", FT::Date},
    {"PIS", FT::String, 100},
    {"EMAIL", FT::String, 100},
};

// CONVENIO and EMAIL belong to the credit-bureau program.
const Colunas ColunasEmpresa = {
    {"CODEMPRESA", FT::Integer},     {"CODCIDADE", FT::Integer},   {"NOMEFANTASIA", FT::String, 40},
    {"RAZAOSOCIAL", FT::String, 40}, {"CNPJ", FT::String, 20},     {"IE", FT::String, 20},
    {"LOGOTIPO", FT::Blob},          {"ENDERECO", FT::String, 40}, {"NUMERO", FT::String, 5},
    {"COMPLEMENTO", FT::String, 20}, {"BAIRRO", FT::String, 30},   {"CEP", FT::FixedChar, 8},
    {"FONE", FT::String, 15},        {"FAX", FT::String, 10},      {"CONTATO", FT::String, 30},
};

const Colunas ColunasFiliais = {
    {"CODFILIAL", FT::Integer},
    {"CODEMPRESA", FT::Integer},
    {"NOME", FT::String, 40},
    {"VARIACAODEPRECO", FT::Double},
    {"TIPOVARIACAO", FT::FixedChar, 1},
    {"CONTATO", FT::String, 50},
    {"ENDERECO", FT::String, 50},
    {"NR", FT::String, 10},
    {"BAIRRO", FT::String, 30},
    {"CODCIDADE", FT::Integer},
    {"CEP", FT::FixedChar, 8},
    {"CNPJ", FT::String, 14},
    {"FRETE", FT::Double},
    {"TIPOFRETE", FT::FixedChar, 1},
};

// The columns of the general settings that both programs declare.
const Colunas ColunasConfiguracoes = {
    {"CODCONFIGURACOES", FT::Integer},
    {"SEQUENCIAL", FT::String, 20},
    {"PROPRIETARIO", FT::String, 50},
    {"CODMOEDA", FT::Integer},
    {"VALIDARCPF", FT::FixedChar, 1},
    {"VALIDARCNPJ", FT::FixedChar, 1},
    {"ECF", FT::FixedChar, 1},
    {"TIPOECF", FT::String, 40},
    {"TIPOJUROS", FT::FixedChar, 1},
    {"CODENDNOTA", FT::Integer},
    {"CUSTOMEDIOCOMPRA", FT::Integer},
    {"TIPOJUROSCUSTO", FT::FixedChar, 1},
    {"CASASDECIMAISQTD", FT::Integer},
    {"CASASDECIMAISCOMPRA", FT::Integer},
    {"CASASDECIMAISVENDA", FT::Integer},
    {"MENSAGEM1", FT::String, 40},
    {"MENSAGEM2", FT::String, 40},
    {"MENSAGEM3", FT::String, 40},
    {"MENSAGEM4", FT::String, 40},
    {"MENSAGEM5", FT::String, 40},
    {"JUROSPORATRAZO", FT::Double},
    {"TIPPOJUROSPORATRAZO", FT::FixedChar, 1},
    {"CARENCIAJUROSPORATRAZO", FT::Integer},
    {"ATUCOMPRAAUTO", FT::FixedChar, 1},
    {"FILIALPADRAO", FT::Integer},
    {"CONTAVENDARAPIDA", FT::String, 20},
    {"VRATUESTOQUEAUTO", FT::FixedChar, 1},
    {"CODPROD40COL", FT::FixedChar, 1},
    {"COLUNAS40COL", FT::Integer},
    {"ACRESCIMOVENDAPRAZO", FT::Double},
    {"CONTAVENDA", FT::String, 20},
    {"CONTACOMPRA", FT::String, 20},
    {"TI", FT::String, 2},
    {"TEVALOR", FT::Numeric, 18, 2},
    {"TECODTIPODESPESA", FT::Integer},
    {"VPCODTIPODESPESA", FT::Integer},
    {"CFOPECF", FT::Integer},
    {"VRPLANOPGTOAVISTA", FT::Integer},
    {"VRPLANOPGTOAPRAZO", FT::SmallInt},
    {"BLOQCLIPORLIMITE", FT::FixedChar, 1},
};

const Colunas ColunasConfEstacaoZelvora = {
    {"CODCONFESTACAOZELVORA", FT::Integer},
    {"CODFILIAL", FT::Integer},
    {"NOMEPC", FT::String, 30},
    {"IP", FT::String, 40},
    {"ONLINE", FT::FixedChar, 1},
    {"TIPOPRODUCAO", FT::String, 40},
    {"CODUSUARIO", FT::Integer},
    {"DESKTOP", FT::FixedChar, 1},
    {"INICIACOMWIN", FT::FixedChar, 1},
    {"DESLIGAPC", FT::FixedChar, 1},
};

const Colunas ColunasCidades = {
    {"CODCIDADE", FT::Integer},   {"CODUF", FT::Integer},        {"DESCRICAO", FT::String, 30},
    {"STATUS", FT::FixedChar, 1}, {"LIXEIRA", FT::FixedChar, 1},
};

const Colunas ColunasCargos = {{"CODCARGO", FT::Integer}, {"DESCRICAO", FT::String, 40}};

const Colunas ColunasDepartamentos = {{"CODDEPARTAMENTO", FT::Integer},
                                      {"DESCRICAO", FT::String, 40}};

const Colunas ColunasTipoMovFunc = {
    {"CODTIPOMOVFUNC", FT::Integer}, {"DESCRICAO", FT::String, 50}, {"TIPO", FT::FixedChar, 1},
    {"ACRESDESC", FT::FixedChar, 1}, {"FOLHA", FT::FixedChar, 1},
};

const Colunas ColunasMovFuncionarios = {
    {"CODMOVFUNCIONARIO", FT::Integer}, {"CODFUNCIONARIO", FT::Integer},
    {"DESCRICAO", FT::String, 40},      {"VALOR", FT::Numeric, 18, 2},
    {"TIPO", FT::FixedChar, 1},         {"DATA", FT::Date},
    {"CODTIPOMOVFUNC", FT::Integer},    {"TIPOMOV", FT::FixedChar, 1},
    {"PAGO", FT::FixedChar, 1},
};

const Colunas ColunasRelatorios = {
    {"CODRELATORIO", FT::Integer}, {"NOME", FT::String, 70}, {"TIPO", FT::String, 30}};

const Colunas ColunasSpMov = {
    {"CODMOVFUNCIONARIO", FT::Integer},
    {"CODTIPOMOVFUNC", FT::Integer},
    {"DATA", FT::Date},
    {"DESCRICAO", FT::String, 40},
    {"PAGO", FT::FixedChar, 1},
    {"TIPO", FT::FixedChar, 1},
    {"TIPOMOV", FT::FixedChar, 1},
    {"VALOR", FT::Double},
    {"CODFUNCIONARIO", FT::Integer},
    {"FUNCIONARIO", FT::String, 40},
    {"DESCTIPOMOV", FT::String, 50},
    {"FOLHA", FT::FixedChar, 1},
};

const Colunas ColunasComissaoMov = {
    {"CODMOVIMENTO", FT::Integer},      {"DATA", FT::Date},
    {"CODFUNCIONARIO", FT::Integer},    {"NOMEFUNCIONARIO", FT::String, 40},
    {"VALORMOVIMENTO", FT::Double},     {"COMISSAO", FT::Double},
    {"TIPOCOMISSAO", FT::FixedChar, 1}, {"DATAPGTO", FT::Date},
    {"PAGO", FT::FixedChar, 1},         {"VALORCOMISSAO", FT::Double},
};

const Colunas ColunasTotalMovFunc = {
    {"SALARIO", FT::Double},       {"TOTALCOMISSAO", FT::Double}, {"TOTALACRESCIMO", FT::Double},
    {"TOTALDESCONTO", FT::Double}, {"TOTALSALARIO", FT::Double},
};

const Colunas ColunasUsuarioLogado = {
    {"CODFUNCIONARIO", FT::Integer},
    {"CODUSUARIO", FT::Integer},
    {"LOGIN", FT::String, 10},
    {"SENHA", FT::String, 10},
    {"NRIDENTIFICACAO", FT::String, 40},
    {"CODFILIAL", FT::Integer},
    {"PESQMOVRESTRITO", FT::FixedChar, 1},
    {"ACESSOTOTAL", FT::FixedChar, 1},
    {"LIBERAVENDAPORLIMITE", FT::FixedChar, 1},
    {"LIBERAVENDASEMESTOQUE", FT::FixedChar, 1},
    {"NOME", FT::String, 40},
    {"CLIENTERESTRITO", FT::FixedChar, 1},
};

const Colunas ColunasVerificaAcesso = {{"PERMITIDO", FT::FixedChar, 1}};

void DeclaraCampos(zdb::Query &q, Colunas colunas) {
    for (const Coluna &c : colunas)
        q.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho, c.escala);
}

// The four statements of a table's update object, all keyed by its key column. The modify
// statement lists every column; platform/db writes only those that changed, each checked
// against the value read (a save never undoes another workstation's).
void MontaAtualizacao(zdb::UpdateSql &up, const QString &tabela, const QString &chave,
                      Colunas colunas) {
    QStringList nomes;
    for (const Coluna &c : colunas)
        nomes << QString::fromLatin1(c.nome);
    QStringList atribuicoes, valores;
    for (const QString &n : nomes) {
        atribuicoes << QStringLiteral("  %1 = :%1").arg(n);
        valores << QLatin1Char(':') + n;
    }
    up.SetRefreshSQL({QStringLiteral("SELECT * FROM %1").arg(tabela),
                      QStringLiteral("WHERE %1 = :%1").arg(chave)});
    up.SetModifySQL(QStringList{QStringLiteral("UPDATE %1 SET").arg(tabela)}
                    << atribuicoes.join(QStringLiteral(",\n"))
                    << QStringLiteral("WHERE %1 = :OLD_%1").arg(chave));
    up.SetInsertSQL({QStringLiteral("INSERT INTO %1").arg(tabela),
                     QStringLiteral("  (%1)").arg(nomes.join(QStringLiteral(", "))),
                     QStringLiteral("VALUES"),
                     QStringLiteral("  (%1)").arg(valores.join(QStringLiteral(", ")))});
    up.SetDeleteSQL({QStringLiteral("DELETE FROM %1").arg(tabela),
                     QStringLiteral("WHERE %1 = :OLD_%1").arg(chave)});
}

// Upper case as the server names expect it: only the letters a to z change.
QString MaiusculasAscii(const QString &texto) {
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

bool EhIdentificador(const QString &nome) {
    if (nome.isEmpty() || nome.at(0).isDigit())
        return false;
    for (QChar c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

// Value of the first row of an open dataset; null when it has no row.
QVariant PrimeiraLinha(const zdb::Query &q, const QString &campo) {
    if (!q.Active() || q.IsEmpty())
        return {};
    return q.RowValue(0, q.FieldByName(campo));
}

void Rotula(zdb::Query &q, const char *campo, const QString &rotulo, bool obrigatorio = false) {
    zdb::Field *f = q.FieldByName(QString::fromLatin1(campo));
    if (!rotulo.isEmpty())
        f->SetDisplayLabel(rotulo);
    if (obrigatorio)
        f->SetRequired(true);
}

void Formata(zdb::Query &q, const char *campo, const QString &formato) {
    q.FieldByName(QString::fromLatin1(campo))->SetDisplayFormat(formato);
}

void Obrigatorio(zdb::Query &q, const char *campo) {
    q.FieldByName(QString::fromLatin1(campo))->SetRequired(true);
}

const QString FormatoValor = QStringLiteral("###,##0.00");

} // namespace

TDm::TDm(QObject *parent) : TDm(TCriacao::Completa, parent) {}

// The three transactions live with the connection and commit at close what was written
// through them and not committed yet (the movement edit and a template's rename apply their
// change without a commit of their own).
TDm::TDm(TCriacao criacao, QObject *parent)
    : QObject(parent), Ts(&Db, zdb::Transaction::OnClose::Commit),
      TsSimples(&Db, zdb::Transaction::OnClose::Commit),
      TsCadSimples(&Db, zdb::Transaction::OnClose::Commit) {
    ConfiguraComponentes();
    ConfiguraApresentacao();
    ConfiguraRegras();
    Conecta();
    if (criacao == TCriacao::Completa)
        AbreDadosEmpresa();
}

void TDm::AbreDadosEmpresa() {
    for (zdb::Query *q : {&QConfiguracoes, &QEmpresa, &QFiliais, &QConfEstacaoZelvora})
        if (!q->Active())
            q->Open();
}

TDm::~TDm() {
    // The connection closes after the members below it are gone: nothing of ours may run then.
    QObject::disconnect(&Db, nullptr, this, nullptr);
    if (Dm == this)
        Dm = nullptr;
}

void TDm::ConfiguraComponentes() {
    Db.SetDefaultTransaction(&Ts);
    for (zdb::Transaction *t : {&Ts, &TsSimples, &TsCadSimples}) {
        t->SetParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                      QStringLiteral("nowait")});
    }

    struct Conjunto {
        zdb::Query &q;
        zdb::DataSource *ds;
        zdb::Transaction &t;
        Colunas colunas;
        QStringList sql;
    };
    const Conjunto conjuntos[] = {
        {QFuncionarios,
         &DsFuncionarios,
         Ts,
         ColunasFuncionarios,
         {QStringLiteral("select * from FUNCIONARIOS"), QStringLiteral("ORDER BY NOME")}},
        {QEmpresa, &DsEmpresa, Ts, ColunasEmpresa, {QStringLiteral("select * from EMPRESA")}},
        {QFiliais,
         &DsFiliais,
         Ts,
         ColunasFiliais,
         {QStringLiteral("select * from FILIAIS"), QStringLiteral("WHERE CODEMPRESA=:CODEMPRESA"),
          QStringLiteral("ORDER BY NOME")}},
        {QConfiguracoes,
         &DsConfiguracoes,
         Ts,
         ColunasConfiguracoes,
         {QStringLiteral("select * from CONFIGURACOES")}},
        {QConfEstacaoZelvora,
         &DsConfEstacaoZelvora,
         Ts,
         ColunasConfEstacaoZelvora,
         {QStringLiteral("select * from CONFESTACAOZELVORA")}},
        {QCidades,
         &DsCidades,
         TsSimples,
         ColunasCidades,
         {QStringLiteral("select * from CIDADES"), QStringLiteral("ORDER BY DESCRICAO")}},
        {QCargos, &DsCargos, TsCadSimples, ColunasCargos, {QStringLiteral("select * from CARGOS")}},
        {QDepartamentos,
         &DsDepartamentos,
         TsCadSimples,
         ColunasDepartamentos,
         {QStringLiteral("select * from DEPARTAMENTOS")}},
        {QTipoMovFunc,
         &DsTipoMovFunc,
         TsCadSimples,
         ColunasTipoMovFunc,
         {QStringLiteral("select * from TIPOMOVFUNC"), QStringLiteral("ORDER BY DESCRICAO")}},
        {QMovFuncionarios,
         &DsMovFuncionarios,
         Ts,
         ColunasMovFuncionarios,
         {QStringLiteral("select * from MOVFUNCIONARIO"),
          QStringLiteral("WHERE CODMOVFUNCIONARIO IS NULL")}},
        {QRelatorios,
         &DsRelatorios,
         TsSimples,
         ColunasRelatorios,
         {QStringLiteral("select * from RELATORIOS")}},
        {QSpMov,
         &DsSpMov,
         Ts,
         ColunasSpMov,
         {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF);")}},
        {QComissaoMov,
         &DsComissaoMov,
         Ts,
         ColunasComissaoMov,
         {QStringLiteral("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF);")}},
        {QTotalMovFunc,
         &DsTotalMovFunc,
         Ts,
         ColunasTotalMovFunc,
         {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO);")}},
        {QUsuarioLogado,
         &DsUsuarioLogado,
         Ts,
         ColunasUsuarioLogado,
         {QStringLiteral("SELECT * FROM SPUSUARIOLOGADO")}},
        {QVerificaAcesso,
         &DsVerificaAcesso,
         Ts,
         ColunasVerificaAcesso,
         {QStringLiteral("SELECT * FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)")}},
        {QSpLogaUsuario,
         nullptr,
         Ts,
         {},
         {QStringLiteral("EXECUTE PROCEDURE SPLOGAUSURIO(:CODUSUARIO, :LOGADO, :NOMEPC, :IP);")}},
    };
    for (const Conjunto &c : conjuntos) {
        c.q.SetDatabase(&Db);
        c.q.SetTransaction(&c.t);
        c.q.SetSQL(c.sql);
        DeclaraCampos(c.q, c.colunas);
        if (c.ds)
            c.ds->SetDataSet(&c.q);
    }

    // Branches follow the current company.
    QFiliais.SetDataSource(&DsEmpresa);

    struct Gravavel {
        zdb::Query &q;
        zdb::UpdateSql &up;
        const char *tabela;
        const char *chave;
        Colunas colunas;
        const char *gerador; // nullptr: keys are not drawn by the program
    };
    const Gravavel gravaveis[] = {
        {QFuncionarios, UpFuncionarios, "FUNCIONARIOS", "CODFUNCIONARIO", ColunasFuncionarios,
         "GEN_FUNCIONARIOS"},
        {QCidades, UpCidades, "CIDADES", "CODCIDADE", ColunasCidades, nullptr},
        {QCargos, UpCargos, "CARGOS", "CODCARGO", ColunasCargos, "GEN_CARGOS"},
        {QDepartamentos, UpDepartamentos, "DEPARTAMENTOS", "CODDEPARTAMENTO", ColunasDepartamentos,
         "GEN_DEPARTAMENTOS"},
        {QTipoMovFunc, UpTipoMovFunc, "TIPOMOVFUNC", "CODTIPOMOVFUNC", ColunasTipoMovFunc,
         "GEN_TIPOMOVFUNC"},
        {QMovFuncionarios, UpMovFuncionarios, "MOVFUNCIONARIO", "CODMOVFUNCIONARIO",
         ColunasMovFuncionarios, "GEN_MOVFUNCIONARIO"},
        {QRelatorios, UpRelatorios, "RELATORIOS", "CODRELATORIO", ColunasRelatorios,
         "GEN_RELATORIOS"},
    };
    for (const Gravavel &g : gravaveis) {
        MontaAtualizacao(g.up, QString::fromLatin1(g.tabela), QString::fromLatin1(g.chave),
                         g.colunas);
        g.q.SetCachedUpdates(true);
        g.q.SetUpdateObject(&g.up);
        if (g.gerador)
            g.q.SetGenerator(QString::fromLatin1(g.chave), QString::fromLatin1(g.gerador), 1);
    }
}

void TDm::ConfiguraApresentacao() {
    const QString codigo = QStringLiteral("Código");
    const QString descricao = QStringLiteral("Descrição");

    Rotula(QFuncionarios, "CODFUNCIONARIO", codigo, true);
    Rotula(QFuncionarios, "NOME", QStringLiteral("Nome"));
    // The record screen's captions, which the input messages name.
    Rotula(QFuncionarios, "SALARIO", QStringLiteral("Salário"));
    Rotula(QFuncionarios, "DESCONTOMAX", QStringLiteral("Des. Max."));
    Rotula(QFuncionarios, "COMISSAO", QStringLiteral("Comissão"));
    Rotula(QFuncionarios, "CPF", QStringLiteral("CPF"));
    Rotula(QFuncionarios, "CEP", QStringLiteral("CEP"));
    for (const char *campo : {"SALARIO", "DESCONTOMAX", "COMISSAO"})
        FormataDinheiro(*QFuncionarios.FieldByName(QString::fromLatin1(campo)));
    FormataCpf(*QFuncionarios.FieldByName(QStringLiteral("CPF")));
    FormataCep(*QFuncionarios.FieldByName(QStringLiteral("CEP")));

    Rotula(QCargos, "CODCARGO", codigo, true);
    Rotula(QDepartamentos, "CODDEPARTAMENTO", codigo, true);
    Rotula(QTipoMovFunc, "CODTIPOMOVFUNC", codigo, true);
    Rotula(QCargos, "DESCRICAO", descricao);
    Rotula(QDepartamentos, "DESCRICAO", descricao);
    Rotula(QTipoMovFunc, "DESCRICAO", descricao);
    Rotula(QTipoMovFunc, "TIPO", QStringLiteral("Tipo"));

    FormataDinheiro(*QMovFuncionarios.FieldByName(QStringLiteral("VALOR")), true);
    Rotula(QMovFuncionarios, "VALOR", QStringLiteral("Valor"));
    QMovFuncionarios.FieldByName(QStringLiteral("DATA"))
        ->SetEditMask(QStringLiteral("!99/99/00;1;_"));
    // A movement belongs to an employee: one without is refused, naming the field.
    Rotula(QMovFuncionarios, "CODFUNCIONARIO", QStringLiteral("Funcionário"), true);
    Rotula(QMovFuncionarios, "CODTIPOMOVFUNC", QStringLiteral("Tipo"), true);
    Obrigatorio(QMovFuncionarios, "CODMOVFUNCIONARIO");

    Rotula(QRelatorios, "NOME", QStringLiteral("Nome"));
    Obrigatorio(QRelatorios, "CODRELATORIO");

    Rotula(QSpMov, "DATA", QStringLiteral("Data"));
    Rotula(QSpMov, "DESCRICAO", descricao);
    Rotula(QSpMov, "TIPO", QStringLiteral("Tipo"));
    Rotula(QSpMov, "TIPOMOV", QStringLiteral("Tipo"));
    Rotula(QSpMov, "VALOR", QStringLiteral("Valor"));
    Rotula(QSpMov, "FUNCIONARIO", QStringLiteral("Funcionário"));
    Rotula(QSpMov, "DESCTIPOMOV", QStringLiteral("Tipo de Mov."));
    Formata(QSpMov, "VALOR", FormatoValor);

    Rotula(QComissaoMov, "CODMOVIMENTO", QStringLiteral("Cód.Mov"));
    Rotula(QComissaoMov, "DATA", QStringLiteral("Data"));
    Rotula(QComissaoMov, "VALORMOVIMENTO", QStringLiteral("Valor Mov."));
    Rotula(QComissaoMov, "COMISSAO", QStringLiteral("Com."));
    Rotula(QComissaoMov, "TIPOCOMISSAO", QStringLiteral("Tipo"));
    Rotula(QComissaoMov, "DATAPGTO", QStringLiteral("Dt.Pgto"));
    Rotula(QComissaoMov, "VALORCOMISSAO", QStringLiteral("Val.Comiss."));
    for (const char *campo : {"VALORMOVIMENTO", "COMISSAO", "VALORCOMISSAO"})
        Formata(QComissaoMov, campo, FormatoValor);

    for (const char *campo :
         {"SALARIO", "TOTALCOMISSAO", "TOTALACRESCIMO", "TOTALDESCONTO", "TOTALSALARIO"})
        Formata(QTotalMovFunc, campo, FormatoValor);

    Obrigatorio(QUsuarioLogado, "CODUSUARIO");

    Obrigatorio(QEmpresa, "CODEMPRESA");
    Obrigatorio(QEmpresa, "CODCIDADE");
    Obrigatorio(QFiliais, "CODFILIAL");
    Obrigatorio(QConfiguracoes, "CODCONFIGURACOES");
    Obrigatorio(QConfEstacaoZelvora, "CODCONFESTACAOZELVORA");
    Obrigatorio(QCidades, "CODCIDADE");
}

void TDm::ConfiguraRegras() {
    for (zdb::Query *q : {&QFuncionarios, &QCargos, &QDepartamentos, &QTipoMovFunc,
                          &QMovFuncionarios, &QRelatorios}) {
        q->AfterPost = [this](zdb::Query &d) { AplicaAtualizacoes(d); };
        q->AfterDelete = [this](zdb::Query &d) { AplicaAtualizacoes(d); };
    }
    QFuncionarios.AfterInsert = [this](zdb::Query &d) { QFuncionariosAfterInsert(d); };
    QTipoMovFunc.AfterInsert = [this](zdb::Query &d) { QTipoMovFuncAfterInsert(d); };
    QMovFuncionarios.AfterInsert = [this](zdb::Query &d) { QMovFuncionariosAfterInsert(d); };
    QMovFuncionarios.FieldByName(QStringLiteral("CODTIPOMOVFUNC"))->OnChange =
        [this](zdb::Field &f) { QMovFuncionariosCODTIPOMOVFUNCChange(f); };
}

void TDm::Conecta() {
    // What a procedure takes is known per connection: another database may differ.
    connect(&Db, &zdb::Database::disconnected, this, [this] { EntradasProcedimentos.clear(); });
    ConectaBanco(Db);
}

void TDm::LeConfiguracao(QString &Modo, QString &IP, QString &Dir, QString &TipoServidor,
                         QString &Senha, QString &Unidade) {
    const TConfiguracao c = ::LeConfiguracao();
    Modo = c.Modo;
    IP = c.IP;
    Dir = c.Dir;
    TipoServidor = c.TipoServidor;
    Senha = c.Senha;
    Unidade = c.Unidade;
}

void TDm::AplicaAtualizacoes(zdb::Query &dataset) { dataset.ApplyUpdates(); }

void TDm::QFuncionariosAfterInsert(zdb::Query &q) {
    q.FieldByName(QStringLiteral("STATUS"))->SetAsString(QStringLiteral("A"));
    q.FieldByName(QStringLiteral("LIXEIRA"))->SetAsString(QStringLiteral("N"));
    q.FieldByName(QStringLiteral("CODEMPRESA"))
        ->SetValue(QEmpresa.FieldByName(QStringLiteral("CODEMPRESA"))->Value());

    const QVariant cidadeEmpresa = QEmpresa.FieldByName(QStringLiteral("CODCIDADE"))->Value();
    const QVariant filialEstacao = PrimeiraLinha(QConfEstacaoZelvora, QStringLiteral("CODFILIAL"));
    QVariant cidade, filial;
    if (filialEstacao.isNull()) {
        cidade = cidadeEmpresa;
        filial = PrimeiraLinha(QConfiguracoes, QStringLiteral("FILIALPADRAO"));
    } else {
        // A configured branch that is not among the company's branches keeps its code and
        // takes the company's city.
        filial = filialEstacao;
        cidade = QFiliais.Active() && QFiliais.Locate(QStringLiteral("CODFILIAL"), filialEstacao)
                     ? QFiliais.FieldByName(QStringLiteral("CODCIDADE"))->Value()
                     : cidadeEmpresa;
    }
    q.FieldByName(QStringLiteral("CODCIDADE"))->SetValue(cidade);
    q.FieldByName(QStringLiteral("CODFILIAL"))->SetValue(filial);
}

void TDm::QTipoMovFuncAfterInsert(zdb::Query &q) {
    q.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("%"));
    q.FieldByName(QStringLiteral("ACRESDESC"))->SetAsString(QStringLiteral("D"));
    q.FieldByName(QStringLiteral("FOLHA"))->SetAsString(QStringLiteral("N"));
}

void TDm::QMovFuncionariosAfterInsert(zdb::Query &q) {
    q.FieldByName(QStringLiteral("DATA"))->SetAsDate(QDate::currentDate());
    q.FieldByName(QStringLiteral("PAGO"))->SetAsString(QStringLiteral("N"));
}

void TDm::QMovFuncionariosCODTIPOMOVFUNCChange(zdb::Field &field) {
    if (!QTipoMovFunc.Active() || field.IsNull())
        return;
    if (QTipoMovFunc.Locate(QStringLiteral("CODTIPOMOVFUNC"), field.Value()))
        field.DataSet()
            ->FieldByName(QStringLiteral("TIPOMOV"))
            ->SetValue(QTipoMovFunc.FieldByName(QStringLiteral("TIPO"))->Value());
}

void TDm::RegistraLogin(int CodUsuario, const QString &Logado) {
    QSpLogaUsuario.Close();
    QSpLogaUsuario.ParamByName(QStringLiteral("CODUSUARIO")).SetAsInteger(CodUsuario);
    QSpLogaUsuario.ParamByName(QStringLiteral("NOMEPC")).SetAsString(NomeComputador());
    QSpLogaUsuario.ParamByName(QStringLiteral("IP")).SetAsString(IPComputador());
    QSpLogaUsuario.ParamByName(QStringLiteral("LOGADO")).SetAsString(Logado);
    QSpLogaUsuario.ExecSQL();
    Ts.EnsureActive();
    Ts.CommitRetaining();
}

bool TDm::VerificaAcesso(const QString &Tabela, const QString &Acao, bool Mostra) {
    if (!QUsuarioLogado.Active() || QUsuarioLogado.IsEmpty())
        return true;
    QVerificaAcesso.Close();
    QVerificaAcesso.ParamByName(QStringLiteral("USUARIO"))
        .SetValue(QUsuarioLogado.FieldByName(QStringLiteral("CODUSUARIO"))->Value());
    QVerificaAcesso.ParamByName(QStringLiteral("TABELA")).SetAsString(MaiusculasAscii(Tabela));
    QVerificaAcesso.ParamByName(QStringLiteral("ACAO")).SetAsString(MaiusculasAscii(Acao));
    QVerificaAcesso.Open();
    if (QVerificaAcesso.IsEmpty() ||
        QVerificaAcesso.FieldByName(QStringLiteral("PERMITIDO"))->AsString() != QLatin1String("N"))
        return true;
    if (Mostra)
        zforms::Atencao(QStringLiteral("Usuário não autorizado a  (%1)  (%2)").arg(Acao, Tabela),
                        zforms::MsgIcon::Information, zforms::Ok);
    return false;
}

void TDm::AbreUsuarioLogado(const QString &Valor, const QString &Coluna) {
    QUsuarioLogado.Close();
    QStringList sql{QStringLiteral("SELECT * FROM SPUSUARIOLOGADO")};
    const bool restrito = !Valor.isEmpty() && !Coluna.isEmpty();
    if (restrito) {
        if (!EhIdentificador(Coluna))
            throw zdb::DataError(
                QStringLiteral("Coluna inválida para a lista de usuários: %1").arg(Coluna));
        sql << QStringLiteral("WHERE %1 = :VALOR").arg(Coluna);
    }
    QUsuarioLogado.SetSQL(sql);
    if (restrito)
        QUsuarioLogado.ParamByName(QStringLiteral("VALOR")).SetAsString(Valor);
    QUsuarioLogado.Open();
}

void TDm::CalculaMovimentos(int CodFuncionario, const QDate &DataI, const QDate &DataF) {
    zforms::Hourglass ampulheta;
    const auto reabre = [&](zdb::Query &q, const QStringList &sql) {
        q.Close();
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("DATAI")).SetAsDate(DataI);
        q.ParamByName(QStringLiteral("DATAF")).SetAsDate(DataF);
        q.ParamByName(QStringLiteral("CODFUNCIONARIO")).SetAsInteger(CodFuncionario);
        q.Open();
    };
    // Where the procedure also takes the employee (CODFUNC), it reads only that employee's
    // rows; the restriction line stays either way.
    const auto movimentosDoFuncionario = [this](const QString &procedimento) -> QStringList {
        const QString entradas = ProcedimentoTemEntrada(procedimento, QStringLiteral("CODFUNC"))
                                     ? QStringLiteral("(:DATAI, :DATAF, :CODFUNCIONARIO)")
                                     : QStringLiteral("(:DATAI, :DATAF)");
        return {QStringLiteral("SELECT * FROM ") + procedimento + entradas,
                QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO")};
    };
    reabre(QSpMov, movimentosDoFuncionario(QStringLiteral("SPACRESDESCFUNC")));
    reabre(QComissaoMov, movimentosDoFuncionario(QStringLiteral("SPCOMISSAOMOV")));
    reabre(QTotalMovFunc,
           {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)")});
}

bool TDm::ProcedimentoTemEntrada(const QString &Procedimento, const QString &Entrada) {
    const QString procedimento = MaiusculasAscii(Procedimento);
    auto conhecido = EntradasProcedimentos.constFind(procedimento);
    if (conhecido == EntradasProcedimentos.constEnd()) {
        zdb::Transaction leitura(&Db);
        leitura.SetParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                           QStringLiteral("nowait"), QStringLiteral("read")});
        zdb::Query q;
        q.SetDatabase(&Db);
        q.SetTransaction(&leitura);
        q.SetSQL(
            {QStringLiteral(
                 "SELECT TRIM(RDB$PARAMETER_NAME) AS ENTRADA FROM RDB$PROCEDURE_PARAMETERS"),
             QStringLiteral("WHERE RDB$PROCEDURE_NAME = :PROCEDIMENTO AND RDB$PARAMETER_TYPE = 0"),
             QStringLiteral("AND RDB$PACKAGE_NAME IS NULL")});
        q.ParamByName(QStringLiteral("PROCEDIMENTO")).SetAsString(procedimento);
        q.Open();
        q.FetchAll();
        QSet<QString> entradas;
        const zdb::Field *nome = q.FieldByName(QStringLiteral("ENTRADA"));
        for (int i = 0; i < q.RecordCount(); ++i)
            entradas.insert(q.RowValue(i, nome).toString());
        q.Close();
        leitura.Commit();
        conhecido = EntradasProcedimentos.insert(procedimento, entradas);
    }
    return conhecido->contains(MaiusculasAscii(Entrada));
}

void TDm::FiltraTipoMov(const QString &Tipo) {
    QTipoMovFunc.Close();
    QTipoMovFunc.SetSQL({QStringLiteral("SELECT * FROM TIPOMOVFUNC"),
                         QStringLiteral("WHERE ACRESDESC=:ACRESDESC"),
                         QStringLiteral("ORDER BY DESCRICAO")});
    QTipoMovFunc.ParamByName(QStringLiteral("ACRESDESC")).SetAsString(Tipo);
    AbreQuery(QTipoMovFunc, true);
}

void TDm::FiltraRelatorios(const QString &Tipo) {
    QRelatorios.Close();
    QRelatorios.SetSQL(
        {QStringLiteral("SELECT * FROM RELATORIOS"), QStringLiteral("WHERE TIPO = :TIPO")});
    QRelatorios.ParamByName(QStringLiteral("TIPO")).SetAsString(Tipo);
    AbreQuery(QRelatorios, true);
}

void TDm::AbreQuery(zdb::Query &Query, bool TrazerTodos) {
    zforms::Hourglass ampulheta;
    if (!Query.Active()) {
        if (!Query.Prepared())
            Query.Prepare();
        Query.Open();
    }
    if (TrazerTodos) {
        const int atual = Query.RecNo();
        Query.FetchAll();
        if (atual > 0)
            Query.SetRecNo(atual);
    }
    Query.SetTag(Query.Tag() + 1);
}

void TDm::FechaQuery(zdb::Query &Query) {
    // An unmatched close does not leave a debt for the next open.
    Query.SetTag(qMax(0, Query.Tag() - 1));
    if (Query.Tag() > 0)
        return;
    Query.Close();
    if (Query.Prepared())
        Query.Unprepare();
}
