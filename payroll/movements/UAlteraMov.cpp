/*
 * Edits a single movement through a query of the dialog's own, selected by key. The caller opens
 * the row with AbreMovimento, and the edits bound to the data source then change it in place. A
 * post passes the value rule first and is then applied to the server inside the data module's
 * transaction Ts. The modal result tells the caller whether there is a change left to commit.
 */
#include "payroll/movements/UAlteraMov.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/FormatoCampos.h"
#include "payroll/data/RegrasMovimento.h"
#include "payroll/data/UDm.h"
#include "platform/dbcontrols/DBEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace s = zelvora::schema;
namespace M = s::MOVFUNCIONARIO;

zforms::LazyInstance<TFAlterarMov> FAlterarMov;

TFAlterarMov::TFAlterarMov(TDm &dm, QWidget *parent) : zforms::Form(parent) {
    setObjectName(QStringLiteral("FAlterarMov"));
    setWindowTitle(QStringLiteral("Alterar"));
    setWindowFlag(Qt::Dialog);
    SetCentred(true);
    // Closing only hides the window, because the same instance is fetched again through
    // FAlterarMov for the next movement.
    SetDefaultCloseAction(zforms::CloseAction::Hide);

    QMovFuncionarios.setObjectName(QStringLiteral("QMovFuncionarios"));
    QMovFuncionarios.SetDatabase(&dm.Db);
    QMovFuncionarios.SetTransaction(&dm.Ts);
    QMovFuncionarios.SetSQL({QStringLiteral("select * from %1").arg(M::Table),
                             QStringLiteral("WHERE %1=:%1").arg(M::CODMOVFUNCIONARIO)});
    DeclaraCampos(QMovFuncionarios, M::Layout);
    UpMovFuncionarios.SetFromLayout(M::Layout);
    // With cached updates a post or delete stays in the query until ApplyUpdates. The two After
    // rules below call it at once, so without them the change would never reach the server from
    // here.
    QMovFuncionarios.SetCachedUpdates(true);
    QMovFuncionarios.SetUpdateObject(&UpMovFuncionarios);
    QMovFuncionarios.BeforePost = ConfereValorMovimento;
    QMovFuncionarios.AfterPost = [](zdb::Query &q) { q.ApplyUpdates(); };
    QMovFuncionarios.AfterDelete = [](zdb::Query &q) { q.ApplyUpdates(); };
    DsMovFuncionarios.SetDataSet(&QMovFuncionarios);

    const auto edita = [this](const char *nome, const char *campo) {
        auto *e = new zdbctl::DBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(&DsMovFuncionarios);
        e->setDataField(campo);
        return e;
    };
    DBEdit1 = edita("DBEdit1", M::DESCRICAO);
    DBEdit3 = edita("DBEdit3", M::DATA);
    DBEdit2 = edita("DBEdit2", M::VALOR);
    BitBtn1 = new QPushButton(QStringLiteral("Gravar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("DESCRICAO"), DBEdit1);
    campos->addRow(QStringLiteral("DATA"), DBEdit3);
    campos->addRow(QStringLiteral("VALOR"), DBEdit2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    auto *tudo = new QVBoxLayout(this);
    tudo->addLayout(campos);
    tudo->addLayout(botoes);
    DBEdit1->setMinimumWidth(280);

    // Tab goes from description to value and then to date, although the form shows the date
    // second.
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TFAlterarMov::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFAlterarMov::BitBtn2Click);
}

// Clears the shared pointer when this is the instance it holds, so that later use does not reach a
// destroyed dialog.
TFAlterarMov::~TFAlterarMov() {
    if (FAlterarMov == this)
        FAlterarMov = nullptr;
}

// The parameter takes effect when the query opens, hence the close first. A key with no row leaves
// the query open and empty, which the delete of the calculation screen tests for.
void TFAlterarMov::AbreMovimento(int CodMovFuncionario) {
    QMovFuncionarios.Close();
    QMovFuncionarios.ParamByName(M::CODMOVFUNCIONARIO).SetAsInteger(CodMovFuncionario);
    QMovFuncionarios.Open();
}

// A refused value shows its error and the dialog stays open with what was typed.
void TFAlterarMov::BitBtn1Click() {
    if (edicao_.TentaGravar())
        SetModalResult(zforms::mrOk);
}

void TFAlterarMov::BitBtn2Click() {
    edicao_.Cancela();
    SetModalResult(zforms::mrCancel);
}
