#include "payroll/movements/UMovFuncionarioSimples.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/DBRadioGroup.h"
#include "platform/forms/Hourglass.h"
#include "shared/BtnMetal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace s = zelvora::schema;
namespace M = s::MOVFUNCIONARIO;

TFMovFuncionarioSimples::TFMovFuncionarioSimples(TDm &dm, QWidget *parent)
    : zforms::Form(parent), dm_(dm), movimento_(dm.QMovFuncionarios), edicao_(movimento_, dm.Ts) {
    setObjectName(QStringLiteral("FMovFuncionarioSimples"));
    PreparaJanelaBranca(this);

    QNomes.setObjectName(QStringLiteral("QNomes"));
    QNomes.SetDatabase(&dm_.Db);
    QNomes.SetTransaction(&dm_.Ts);
    QNomes.SetSQL({QStringLiteral("select DISTINCT(%1) from %2").arg(M::DESCRICAO, M::Table),
                   QStringLiteral("ORDER BY %1").arg(M::DESCRICAO)});
    QNomes.AddField(M::DESCRICAO, zdb::FieldType::String, 40);

    // The title names the kind the opener chose.
    const QString tipo = movimento_.FieldByName(M::TIPO)->AsString();
    const QString titulo = tipo == QLatin1String("A")   ? QStringLiteral("Acréscimo")
                           : tipo == QLatin1String("D") ? QStringLiteral("Desconto")
                                                        : QStringLiteral("Acrescimo\\Desconto");
    setWindowTitle(titulo);
    auto *faixa = new TFaixaTitulo(titulo, {}, this);
    faixa->setObjectName(QStringLiteral("LbTitulo"));

    DBEdit1 = new zdbctl::DBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(&dm_.DsFuncionarios);
    DBEdit1->setDataField(s::FUNCIONARIOS::NOME);
    DBEdit1->setReadOnly(true);
    DBEdit1->setFocusPolicy(Qt::NoFocus);
    BtnLocFunc = new TBtnMetal(this);
    BtnLocFunc->setObjectName(QStringLiteral("BtnLocFunc"));
    BtnLocFunc->setText(QStringLiteral("F3"));

    DBLookupComboBox1 = new zdbctl::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setDataSource(&dm_.DsMovFuncionarios);
    DBLookupComboBox1->setDataField(M::CODTIPOMOVFUNC);
    DBLookupComboBox1->setListSource(&dm_.DsTipoMovFunc);
    DBLookupComboBox1->setKeyField(s::TIPOMOVFUNC::CODTIPOMOVFUNC);
    DBLookupComboBox1->setListField(s::TIPOMOVFUNC::DESCRICAO);

    EdDescricao = new zdbctl::DBComboBox(this);
    EdDescricao->setObjectName(QStringLiteral("EdDescricao"));
    EdDescricao->setDataSource(&dm_.DsMovFuncionarios);
    EdDescricao->setDataField(M::DESCRICAO);
    EdDescricao->setEditable(true);

    const auto edita = [this](const char *nome, const char *campo) {
        auto *e = new zdbctl::DBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(&dm_.DsMovFuncionarios);
        e->setDataField(campo);
        return e;
    };
    DBEdit2 = edita("DBEdit2", M::DATA);
    DBEdit3 = edita("DBEdit3", M::VALOR);

    DBRadioGroup2 = new zdbctl::DBRadioGroup(this);
    DBRadioGroup2->setObjectName(QStringLiteral("DBRadioGroup2"));
    DBRadioGroup2->setTitle(QStringLiteral("Calcular em"));
    DBRadioGroup2->setColumns(2);
    DBRadioGroup2->setItems({QStringLiteral("%"), QStringLiteral("$")});
    DBRadioGroup2->setValues({QStringLiteral("%"), QStringLiteral("$")});
    DBRadioGroup2->setDataSource(&dm_.DsMovFuncionarios);
    DBRadioGroup2->setDataField(M::TIPOMOV);

    LbTipo = new QLabel(QStringLiteral("Tipo"), this);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    LbTipo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    BtnGravar = new TBtnMetal(this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnGravar->setText(QStringLiteral("Gravar F6"));
    BtnCancelar = new TBtnMetal(this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setText(QStringLiteral("Cancelar F7"));
    for (TBtnMetal *b : {BtnLocFunc, BtnGravar, BtnCancelar})
        b->setMinimumHeight(26);

    auto *grade = new QGridLayout;
    const auto rotulo = [this](const QString &t) { return new QLabel(t, this); };
    grade->addWidget(rotulo(QStringLiteral("Funcionário")), 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    grade->addWidget(BtnLocFunc, 0, 2);
    grade->addWidget(rotulo(QStringLiteral("Tipo")), 1, 0);
    grade->addWidget(DBLookupComboBox1, 1, 1, 1, 2);
    grade->addWidget(rotulo(QStringLiteral("Observações")), 2, 0);
    grade->addWidget(EdDescricao, 2, 1, 1, 2);
    grade->addWidget(rotulo(QStringLiteral("Data")), 3, 0);
    grade->addWidget(DBEdit2, 3, 1);
    grade->addWidget(rotulo(QStringLiteral("Valor")), 4, 0);
    grade->addWidget(DBEdit3, 4, 1);
    grade->addWidget(DBRadioGroup2, 5, 1);
    grade->addWidget(LbTipo, 5, 2, Qt::AlignCenter);
    grade->setColumnMinimumWidth(1, 300);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 10, 12, 12);
    corpo->addLayout(grade);
    corpo->addLayout(botoes);
    auto *tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(0, 0, 0, 0);
    tudo->addWidget(faixa);
    tudo->addLayout(corpo);

    // The type list comes first.
    setTabOrder(DBLookupComboBox1, EdDescricao);
    setTabOrder(EdDescricao, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBRadioGroup2);
    setTabOrder(DBRadioGroup2, BtnGravar);
    setTabOrder(BtnGravar, BtnCancelar);
    setTabOrder(BtnCancelar, BtnLocFunc);
    DBLookupComboBox1->setFocus();

    connect(BtnLocFunc, &QPushButton::clicked, this, &TFMovFuncionarioSimples::BtnLocFuncClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFMovFuncionarioSimples::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFMovFuncionarioSimples::BtnCancelarClick);

    // FormCreate: the locator is shown before the window itself.
    dm_.QFuncionarios.Close();
    BtnLocFuncClick();
}

TFMovFuncionarioSimples::~TFMovFuncionarioSimples() = default;

void TFMovFuncionarioSimples::BtnLocFuncClick() {
    if (ExecutaLocalizador() != zforms::mrOk)
        return;
    const QVariant codigo = dm_.QFuncionarios.FieldByName(s::FUNCIONARIOS::CODFUNCIONARIO)->Value();
    movimento_.FieldByName(M::CODFUNCIONARIO)->SetValue(codigo);
}

void TFMovFuncionarioSimples::FormShow() {
    QNomes.Close();
    QNomes.Open();
    QNomes.FetchAll();
    EdDescricao->blockSignals(true);
    EdDescricao->clear();
    zdb::Field *descricao = QNomes.FieldByName(M::DESCRICAO);
    for (int i = 0; i < QNomes.RecordCount(); ++i)
        EdDescricao->addItem(QNomes.RowValue(i, descricao).toString());
    EdDescricao->setCurrentIndex(-1);
    EdDescricao->setEditText(movimento_.FieldByName(M::DESCRICAO)->AsString());
    EdDescricao->blockSignals(false);
    QNomes.Close();
    DBLookupComboBox1->setFocus();
}

void TFMovFuncionarioSimples::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_F6:
        key = 0;
        BtnGravarClick();
        break;
    case Qt::Key_Escape:
        key = 0;
        BtnCancelarClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 0;
        focusNextChild();
        break;
    default:
        break;
    }
}

// A save refused (the required employee or type, a refused text, the server's refusal) shows
// its error and the entry stays as typed.
void TFMovFuncionarioSimples::BtnGravarClick() {
    if (edicao_.TentaGravar())
        Close();
}

void TFMovFuncionarioSimples::BtnCancelarClick() {
    edicao_.Cancela();
    Close();
}

bool TFMovFuncionarioSimples::FormCloseQuery() { return edicao_.PodeFechar(); }

void TFMovFuncionarioSimples::FormClose(zforms::CloseAction &action) {
    action = zforms::CloseAction::Free;
}

void NovoMovimentoDoFuncionario(TDm &dm, const QString &Tipo) {
    {
        const zforms::Hourglass ampulheta;
        dm.FiltraTipoMov(Tipo);
    }
    zdb::Query &movimento = dm.QMovFuncionarios;
    const QVariant funcionario =
        dm.QFuncionarios.Active() && !dm.QFuncionarios.IsEmpty()
            ? dm.QFuncionarios.FieldByName(s::FUNCIONARIOS::CODFUNCIONARIO)->Value()
            : QVariant();
    movimento.Append();
    movimento.FieldByName(M::CODFUNCIONARIO)->SetValue(funcionario);
    movimento.FieldByName(M::TIPO)->SetAsString(Tipo);
    auto *janela = new TFMovFuncionarioSimples(dm);
    janela->LbTipo->setText(Tipo == QLatin1String("A") ? QStringLiteral("Acréscimo")
                                                       : QStringLiteral("Desconto"));
    janela->ShowModal();
}
