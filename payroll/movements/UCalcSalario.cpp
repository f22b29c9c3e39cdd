/*
 * Shows one employee's movements, commissions and totals for a period, and lets the user alter,
 * delete or pay those movements. The employee is the current row of the shared QFuncionarios and
 * the period comes from the date fields; both go to the data module, which fills the three shared
 * result queries behind the grids and total fields. Alterations and deletions are written at once
 * in transaction Ts but stay uncommitted, counted in alterados_ and excluidos_, until Gravar,
 * Cancelar or the payment confirmation settles them. Those counters also decide whether closing
 * the window asks to save.
 */
#include "payroll/movements/UCalcSalario.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/reports/URelPamentos.h"
#include "payroll/ui/ElementosTela.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/DateFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace s = zelvora::schema;
// The results the screen shows: movements, commissions and totals of the period.
namespace Mov = s::SPACRESDESCFUNC;
namespace Com = s::SPCOMISSAOMOV;
namespace Tot = s::SPTOTALMOVFUNC;

TFCalcSalario::TFCalcSalario(TDm &dm, QWidget *parent)
    : zforms::Form(parent), dm_(dm), edicao_(dm.Ts) {
    setObjectName(QStringLiteral("FCalcSalario"));
    PreparaJanelaBranca(this);

    auto *faixa = new TFaixaTitulo(QStringLiteral("Calcular Salário"), {}, this);
    const auto rotulo = [this](const QString &t) { return new QLabel(t, this); };
    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new TBtnMetal(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setMinimumHeight(26);
        return b;
    };
    // Makes a display-only field: it is read-only and takes no focus, so Tab passes over it. A
    // null colour keeps the default text colour.
    const auto edicao = [this](const char *nome, zdb::DataSource *fonte, const char *campo,
                               const char *cor) {
        auto *e = new zdbctl::DBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(fonte);
        e->setDataField(campo);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        if (cor)
            e->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
        return e;
    };

    DBEdit6 = edicao("DBEdit6", &dm_.DsFuncionarios, s::FUNCIONARIOS::NOME, nullptr);
    BtnLocFunc = botao("BtnLocFunc", QStringLiteral("F3"));

    periodo_ = new TCamposPeriodo(this, QStringLiteral("EdDataI"), QStringLiteral("EdDataF"));
    CbMes = periodo_->CbMes;
    EdAno = periodo_->EdAno;
    EdDataI = periodo_->EdDataI;
    EdDataF = periodo_->EdDataF;

    Grid = new zdbctl::DBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setReadOnly(true);
    Grid->setDataSource(&dm_.DsSpMov);
    Grid->setColumns({{Mov::DATA, QStringLiteral("Data"), 80},
                      {Mov::DESCRICAO, QStringLiteral("Descrição"), 230},
                      {Mov::VALOR, QStringLiteral("Valor"), 90},
                      {Mov::TIPOMOV, QStringLiteral("Tipo"), 40},
                      {Mov::DESCTIPOMOV, QStringLiteral("Tipo de Mov."), 200}});
    // Discounts red, additions green.
    Grid->setCellHook(
        [](const zdbctl::GridRow &linha, const zdb::Field &, zdbctl::CellStyle &estilo) {
            // The colour follows TIPO, not the TIPOMOV shown in the "Tipo" column. Spaces around
            // the value are trimmed before the comparison, and a value other than "D" or "A" keeps
            // the grid's own colour.
            const QString tipo = linha.value(Mov::TIPO).toString().trimmed();
            if (tipo == QLatin1String("D"))
                estilo.foreground = Qt::red;
            else if (tipo == QLatin1String("A"))
                estilo.foreground = QColor(0, 128, 0);
        });
    Alterar1 = new QAction(QStringLiteral("Alterar"), Grid);
    Alterar1->setObjectName(QStringLiteral("Alterar1"));
    Excluir1 = new QAction(QStringLiteral("Excluir"), Grid);
    Excluir1->setObjectName(QStringLiteral("Excluir1"));
    Grid->addAction(Alterar1);
    Grid->addAction(Excluir1);
    // With this policy the actions added to the grid become its right-click menu, so no menu
    // object is needed.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    DBGrid1 = new zdbctl::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(&dm_.DsComissaoMov);
    DBGrid1->setColumns({{Com::CODMOVIMENTO, QStringLiteral("Cód.Mov"), 70},
                         {Com::DATA, QStringLiteral("Data"), 80},
                         {Com::VALORMOVIMENTO, QStringLiteral("Valor Mov."), 90},
                         {Com::COMISSAO, QStringLiteral("Com."), 60},
                         {Com::TIPOCOMISSAO, QStringLiteral("Tipo"), 40},
                         {Com::VALORCOMISSAO, QStringLiteral("Val.Comiss."), 90}});

    const char *verde = "#008000";
    DBEdit2 = edicao("DBEdit2", &dm_.DsTotalMovFunc, Tot::TOTALACRESCIMO, verde);
    DBEdit3 = edicao("DBEdit3", &dm_.DsTotalMovFunc, Tot::TOTALDESCONTO, "red");
    DBEdit4 = edicao("DBEdit4", &dm_.DsTotalMovFunc, Tot::TOTALCOMISSAO, verde);
    DBEdit1 = edicao("DBEdit1", &dm_.DsTotalMovFunc, Tot::SALARIO, verde);
    DBEdit5 = edicao("DBEdit5", &dm_.DsTotalMovFunc, Tot::TOTALSALARIO, nullptr);

    BtnImprimir = botao("BtnImprimir", QStringLiteral("Imprimir"));
    BtnConfPgto = botao("BtnConfPgto", QStringLiteral("Confirmar Pgto"));
    BtnGravar = botao("BtnGravar", QStringLiteral("Gravar"));
    BtnCancelar = botao("BtnCancelar", QStringLiteral("Cancelar"));
    BtnSair = botao("BtnSair", QStringLiteral("Sair"));
    LbSituacao = new QLabel(this);
    LbSituacao->setObjectName(QStringLiteral("LbSituacao"));

    auto *cabeca = new QGridLayout;
    cabeca->addWidget(rotulo(QStringLiteral("Funcionário")), 0, 0);
    cabeca->addWidget(DBEdit6, 0, 1, 1, 3);
    cabeca->addWidget(BtnLocFunc, 0, 4);
    periodo_->Dispoe(cabeca, 1, 0);

    auto *totais = new QGridLayout;
    const std::pair<const char *, zdbctl::DBEdit *> campos[] = {{"Total de Acréscimo", DBEdit2},
                                                                {"Total de Desconto", DBEdit3},
                                                                {"Total de Comissão", DBEdit4},
                                                                {"Salário", DBEdit1},
                                                                {"Total Salário", DBEdit5}};
    int coluna = 0;
    for (const auto &[texto, edit] : campos) {
        totais->addWidget(rotulo(QString::fromUtf8(texto)), 0, coluna);
        // The column advances only after the edit is placed, which puts each label directly above
        // its field: "Total de Acréscimo" and DBEdit2 both land in column 0, the next pair in
        // column 1.
        totais->addWidget(edit, 1, coluna++);
    }

    auto *botoes = new QHBoxLayout;
    for (TBtnMetal *b : {BtnImprimir, BtnConfPgto, BtnGravar, BtnCancelar})
        botoes->addWidget(b);
    // The status label takes all the spare width, which pushes Sair to the right edge whatever the
    // length of the message.
    botoes->addWidget(LbSituacao, 1);
    botoes->addWidget(BtnSair);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 10, 12, 12);
    corpo->addLayout(cabeca);
    corpo->addWidget(Grid, 3);
    corpo->addWidget(rotulo(QStringLiteral("Comissões")));
    corpo->addWidget(DBGrid1, 2);
    corpo->addLayout(totais);
    corpo->addLayout(botoes);
    auto *tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(0, 0, 0, 0);
    tudo->addWidget(faixa);
    tudo->addLayout(corpo);
    resize(760, 560);

    setTabOrder(CbMes, EdAno);
    setTabOrder(EdAno, EdDataI);
    setTabOrder(EdDataI, EdDataF);
    setTabOrder(EdDataF, Grid);
    setTabOrder(Grid, DBGrid1);
    setTabOrder(DBGrid1, BtnImprimir);

    connect(BtnLocFunc, &QPushButton::clicked, this,
            [this] { Protegido([this] { BtnLocFuncClick(); }); });
    connect(Alterar1, &QAction::triggered, this, [this] { Protegido([this] { AlterarClick(); }); });
    connect(Excluir1, &QAction::triggered, this, [this] { Protegido([this] { ExcluirClick(); }); });
    connect(BtnGravar, &QPushButton::clicked, this,
            [this] { Protegido([this] { BtnGravarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this,
            [this] { Protegido([this] { BtnCancelarClick(); }); });
    connect(BtnConfPgto, &QPushButton::clicked, this,
            [this] { Protegido([this] { BtnConfPgtoClick(); }); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { Close(); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });

    // FormCreate: the employees, then the locator; whatever employee is current afterwards
    // is the one calculated. The shared results still hold the last calculation, of whichever
    // employee: they are taken off until this one is calculated.
    {
        // The block ends the hourglass before the locator opens, so the user does not choose an
        // employee under a wait cursor.
        const zforms::Hourglass ampulheta;
        dm_.AbreQuery(dm_.QFuncionarios, true);
    }
    ExecutaLocalizador();
    FigurasDoFuncionario();
}

TFCalcSalario::~TFCalcSalario() = default;

// Runs a button or key action and shows its error in a message, since an exception must not escape
// from a slot into the Qt event loop. The rest of the failed action is skipped, so each action
// changes its counters only after the step they record has succeeded.
template <typename F> void TFCalcSalario::Protegido(F &&f) {
    try {
        f();
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
    }
}

void TFCalcSalario::FormShow() {
    periodo_->MostraMesAtual();
    CbMes->setFocus();
}

// Nothing pending closes without a question. Yes closes only if the save succeeds, No rolls back
// first, and any other answer keeps the window open.
bool TFCalcSalario::FormCloseQuery() {
    if (AlteracoesPendentes().isEmpty())
        return true;
    switch (zforms::PerguntaSalvar(
        QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"))) {
    case zforms::Yes:
        try {
            BtnGravarClick();
        } catch (const std::exception &erro) {
            // Not saved: the screen stays, with the changes still to be saved or undone.
            zforms::Application::ShowException(erro);
            return false;
        }
        return true;
    case zforms::No:
        BtnCancelarClick();
        return true;
    default:
        return false;
    }
}

void TFCalcSalario::FormClose(zforms::CloseAction &action) { action = zforms::CloseAction::Free; }

// Setting key to 0 marks the key as handled, so it is not processed further. Enter walks through
// the period: month or year fills the dates and moves on, the first date moves on, and the last
// date starts the calculation. Elsewhere Enter is left alone.
void TFCalcSalario::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        Close();
        return;
    }
    if (key == Qt::Key_F3) {
        key = 0;
        Protegido([this] { BtnLocFuncClick(); });
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget *foco = focusWidget();
    if (foco == CbMes || foco == EdAno) {
        key = 0;
        PreencheDatas();
        focusNextChild();
    } else if (foco == EdDataI) {
        key = 0;
        focusNextChild();
    } else if (foco == EdDataF) {
        key = 0;
        Protegido([this] { Calcula(); });
    }
}

void TFCalcSalario::BtnLocFuncClick() {
    ExecutaLocalizador();
    FigurasDoFuncionario();
}

// Used after the locator, when the dates may still be incomplete. Two readable dates recalculate
// at once; otherwise the three results are closed, so the previous employee's figures do not stay
// under the new name.
void TFCalcSalario::FigurasDoFuncionario() {
    const std::optional<QDate> inicio = zfmt::parseDate(EdDataI->maskedText());
    const std::optional<QDate> fim = zfmt::parseDate(EdDataF->maskedText());
    if (inicio && fim) {
        CalculaMovimentos(FuncionarioAtual(), *inicio, *fim);
        return;
    }
    for (zdb::Query *q : {&dm_.QSpMov, &dm_.QComissaoMov, &dm_.QTotalMovFunc})
        q->Close();
}

void TFCalcSalario::PreencheDatas() { periodo_->Preenche(); }

// The hourglass lasts until the function returns, also when the calculation throws.
void TFCalcSalario::CalculaMovimentos(int funcionario, const QDate &inicio, const QDate &fim) {
    const zforms::Hourglass ampulheta;
    dm_.CalculaMovimentos(funcionario, inicio, fim);
}

// Gives 0 when the employee list is closed or empty. The callers do not test for it and pass it on
// as the employee code.
int TFCalcSalario::FuncionarioAtual() const {
    const zdb::Query &f = dm_.QFuncionarios;
    if (!f.Active() || f.IsEmpty())
        return 0;
    return f.FieldByName(s::FUNCIONARIOS::CODFUNCIONARIO)->AsInteger();
}

void TFCalcSalario::Calcula() {
    const QDate inicio = DataDoCampo(EdDataI);
    const QDate fim = DataDoCampo(EdDataF);
    CalculaMovimentos(FuncionarioAtual(), inicio, fim);
}

// The movements, the commissions and the totals again, for the period last calculated: a
// movement changed or deleted shows in the totals as it does in the grid.
void TFCalcSalario::ReabreMovimentos() {
    // The row number is taken before Close, which loses the position. After deleting row 5 of 5,
    // the reopened query has 4 rows and qMin(5, 4) selects the new last one. Row 1 needs no move
    // because Open already starts there.
    const int linha = dm_.QSpMov.RecNo();
    dm_.QSpMov.Close();
    dm_.QSpMov.Open();
    if (linha > 1)
        dm_.QSpMov.SetRecNo(qMin(linha, dm_.QSpMov.RecordCount()));
    // Only results that were open are run again; a closed one has no calculation to refresh.
    for (zdb::Query *q : {&dm_.QComissaoMov, &dm_.QTotalMovFunc})
        if (q->Active()) {
            q->Close();
            q->Open();
        }
}

// The dialog writes the change itself; this method only counts it and refreshes the screen. The
// reopening stands outside the test, so the grid is read again after a cancelled dialog too.
void TFCalcSalario::AlterarClick() {
    if (!dm_.QSpMov.Active() || dm_.QSpMov.IsEmpty())
        return;
    TFAlterarMov &dialogo = FAlterarMov.get(dm_);
    dialogo.AbreMovimento(dm_.QSpMov.FieldByName(Mov::CODMOVFUNCIONARIO)->AsInteger());
    if (dialogo.ShowModal() == zforms::mrOk) {
        // Counted before the message is built, because AlteracoesPendentes reads the counter. It
        // counts confirmed dialogs, so two edits of one movement add 2.
        ++alterados_;
        Situacao(QStringLiteral("Falta gravar: ") + AlteracoesPendentes() + u'.');
    }
    ReabreMovimentos();
}

void TFCalcSalario::ExcluirClick() {
    if (!dm_.QSpMov.Active() || dm_.QSpMov.IsEmpty())
        return;
    // The deletion borrows the dialog's query without showing the dialog, so it goes through the
    // same update object and transaction as an edit.
    TFAlterarMov &dialogo = FAlterarMov.get(dm_);
    zdb::Query &movimento = dialogo.QMovFuncionarios;
    dialogo.AbreMovimento(dm_.QSpMov.FieldByName(Mov::CODMOVFUNCIONARIO)->AsInteger());
    // The grid may list a movement that is gone from the table by now; then there is nothing to
    // delete and no question is asked.
    if (movimento.IsEmpty())
        return;
    if (zforms::Atencao(QStringLiteral("Excluir Movimento"), zforms::MsgIcon::Question,
                        zforms::Yes | zforms::No) != zforms::Yes)
        return;
    movimento.Delete(); // written at once by the dialog's after-delete rule
    dm_.Ts.EnsureActive();
    ++excluidos_;
    Situacao(QStringLiteral("Falta gravar: ") + AlteracoesPendentes() + u'.');
    ReabreMovimentos();
}

void TFCalcSalario::BtnImprimirClick() {
    (new TFRelPamentos(dm_, EdDataI, EdDataF, this))->ShowModal();
}

// Describes the uncommitted changes: 1 altered and 2 deleted give "1 movimento alterado e 2
// movimentos excluídos". With both counters at zero the text is empty, and the callers use that as
// the test for nothing pending.
QString TFCalcSalario::AlteracoesPendentes() const {
    const auto movimentos = [](int n, const char *umFeito, const char *variosFeitos) {
        return n == 1
                   ? QStringLiteral("1 movimento %1").arg(QString::fromUtf8(umFeito))
                   : QStringLiteral("%1 movimentos %2").arg(n).arg(QString::fromUtf8(variosFeitos));
    };
    QStringList partes;
    if (alterados_ > 0)
        partes << movimentos(alterados_, "alterado", "alterados");
    if (excluidos_ > 0)
        partes << movimentos(excluidos_, "excluído", "excluídos");
    return partes.join(QStringLiteral(" e "));
}

void TFCalcSalario::Situacao(const QString &texto) { LbSituacao->setText(texto); }

void TFCalcSalario::BtnGravarClick() {
    // The old message goes first, so a failed save does not leave it standing beside the error.
    Situacao(QString());
    edicao_.Grava();
    // The text must be taken before the counters are cleared, and both wait for Grava. If that
    // throws, the counters keep their values and closing the window still asks.
    const QString feito = AlteracoesPendentes();
    alterados_ = excluidos_ = 0;
    Situacao(feito.isEmpty()
                 ? QStringLiteral("Nada a gravar: nenhum movimento alterado ou excluído.")
                 : QStringLiteral("Gravado: ") + feito + u'.');
}

void TFCalcSalario::BtnCancelarClick() {
    Situacao(QString());
    edicao_.Cancela();
    const QString desfeito = AlteracoesPendentes();
    alterados_ = excluidos_ = 0;
    // After the undo the grid is read again to show the restored rows. The test keeps a result
    // that was never calculated from being opened here.
    if (dm_.QSpMov.Active())
        ReabreMovimentos();
    Situacao(desfeito.isEmpty()
                 ? QStringLiteral("Nada a desfazer: nenhum movimento alterado ou excluído.")
                 : QStringLiteral("Desfeito: ") + desfeito + u'.');
}

void TFCalcSalario::BtnConfPgtoClick() {
    if (zforms::Atencao(QStringLiteral("Confirmar o pagamento dos movimentos do período?"),
                        zforms::MsgIcon::Question, zforms::Yes | zforms::No) != zforms::Yes)
        return;
    const QDate inicio = DataDoCampo(EdDataI);
    const QDate fim = DataDoCampo(EdDataF);
    const int funcionario = FuncionarioAtual();
    namespace M = s::MOVFUNCIONARIO;
    // Marks as paid every movement of the employee in the period. BETWEEN includes both ends, so
    // 01/03 to 31/03 covers movements dated on either day. The table and column names come from
    // the schema constants, while the values are bound to the question marks in the order listed.
    dm_.Ts.Execute(QStringLiteral("UPDATE %1 SET %2 = 'S' WHERE %3 = ? AND %4 BETWEEN ? AND ?")
                       .arg(M::Table, M::PAGO, M::CODFUNCIONARIO, M::DATA),
                   {funcionario, inicio, fim});
    dm_.Ts.CommitRetaining(); // the changes made here are saved with it
    // The commit also saved the earlier alterations and deletions, so nothing is pending and
    // closing must not ask about them.
    alterados_ = excluidos_ = 0;
    Situacao(QStringLiteral("Pagamento confirmado e gravado."));
    // Reads the results again after the commit. An error here is shown as usual, but the payment
    // is already saved by then.
    CalculaMovimentos(funcionario, inicio, fim);
}
