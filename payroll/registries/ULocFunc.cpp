/*
 * Searches employees by name from a text box and closes with a modal result. Enter in the box puts
 * a new select into the shared query and moves the focus to the grid if rows came back. Enter or a
 * double click there accepts the current row. Grid and caller use the same dataset, so moving in
 * the grid already changes the record the caller will read.
 */
#include "payroll/registries/ULocFunc.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/Pesquisa.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/dbcontrols/DBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace s = zelvora::schema;

zforms::LazyInstance<TFLocFunc> FLocFunc;

TFLocFunc::TFLocFunc(TDm &dm, QWidget *parent) : zforms::Form(parent), dm_(dm) {
    setObjectName(QStringLiteral("FLocFunc"));
    SetBorderless(true);
    SetCentred(true);
    // Hidden, not freed, so that the instance in FLocFunc can be shown again.
    SetDefaultCloseAction(zforms::CloseAction::Hide);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFixedSize(407, 207);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 6, 8, 8);
    coluna->setSpacing(3);
    coluna->addWidget(new QLabel(QStringLiteral("Digite o Nome do Funcionário"), this));
    auto *linha = new QHBoxLayout;
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    EdPesquisa->setMaxLength(TamanhoMaximoPesquisa);
    linha->addWidget(EdPesquisa, 1);
    linha->addWidget(new QLabel(QStringLiteral("F3"), this));
    coluna->addLayout(linha);
    GRid = new zdbctl::DBGrid(this);
    GRid->setObjectName(QStringLiteral("GRid"));
    GRid->setDataSource(&dm_.DsFuncionarios);
    GRid->setReadOnly(true); // the locator only picks an employee
    GRid->setColumns({{s::FUNCIONARIOS::CODFUNCIONARIO, {}, 59}, {s::FUNCIONARIOS::NOME, {}, 293}});
    coluna->addWidget(GRid, 1);

    AoDigitar(EdPesquisa, [this](QChar &k) { EdPesquisaKeyPress(k); });
    connect(GRid, &zdbctl::DBGrid::returnPressed, this, &TFLocFunc::GRidKeyPress);
    connect(GRid, &zdbctl::DBGrid::dblClick, this, &TFLocFunc::GRidDblClick);
}

// Clears the global only when it holds this object; destroying another instance leaves it alone.
TFLocFunc::~TFLocFunc() {
    if (FLocFunc == this)
        FLocFunc = nullptr;
}

// The window survives between uses, so the text of the last search has to be removed here.
void TFLocFunc::FormShow() {
    EdPesquisa->clear();
    EdPesquisa->setFocus();
}

void TFLocFunc::EdPesquisaKeyPress(QChar &Key) {
    if (Key != QLatin1Char('\r'))
        return;
    Key = QChar();
    zdb::Query &q = dm_.QFuncionarios;
    // STATUS || '' keeps the server from first gathering every active employee through the
    // status index (at 1,000,000 employees 280 ms before the first row, against 1 ms when the
    // name index alone gives the rows in order and the status is checked on each).
    PesquisaPorInicio(q, s::FUNCIONARIOS::Table, s::FUNCIONARIOS::NOME, EdPesquisa->text(),
                      QStringLiteral("%1 || '' = 'A'").arg(s::FUNCIONARIOS::STATUS));
    // Nothing found: the text is selected, so the next keystroke replaces it.
    if (q.IsEmpty()) {
        EdPesquisa->setFocus();
        EdPesquisa->selectAll();
    } else {
        q.First();
        GRid->setFocus();
    }
}

void TFLocFunc::GRidKeyPress() { GRidDblClick(); }

// OK is given only with a row to hand back; on a closed or empty dataset the window stays open.
void TFLocFunc::GRidDblClick() {
    if (dm_.QFuncionarios.Active() && !dm_.QFuncionarios.IsEmpty())
        SetModalResult(zforms::mrOk);
}

void TFLocFunc::FormKeyDown(int &Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) {
        EdPesquisa->setFocus();
        EdPesquisa->selectAll();
    }
}

void TFLocFunc::FormKeyPress(QChar &Key) {
    if (Key == QChar(0x1b)) {
        Key = QChar();
        SetModalResult(zforms::mrCancel);
    }
}
