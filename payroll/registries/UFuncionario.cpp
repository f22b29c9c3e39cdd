#include "payroll/registries/UFuncionario.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/FormatoCampos.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UPesqCargos.h"
#include "payroll/registries/UPesqDepartamentos.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/forms/MessageBox.h"
#include "ui_UFuncionario.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace s = zelvora::schema;

TFFuncionario::TFFuncionario(TDm &dm, QWidget *parent)
    : TFTelaRegistro(dm, dm.QFuncionarios, dm.Ts, parent), ui(new Ui::TFFuncionario) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("FFuncionario"));
    PreparaJanelaBranca(this);
    setFixedSize(446, 450);
    // Each caption's tag fits its text.
    for (QLabel *l : findChildren<QLabel *>())
        if (l->property("etiqueta").toBool())
            l->adjustSize();
    auto *faixa = new TFaixaTitulo(QStringLiteral("Funcionários"), {}, this);
    faixa->setGeometry(0, 0, width(), 30);

    namespace F = s::FUNCIONARIOS;
    const std::pair<zdbctl::DBEdit *, const char *> edicoes[] = {
        {ui->EdNome, F::NOME},          {ui->DBEdit2, F::ENDERECO},
        {ui->DBEdit3, F::NR},           {ui->DBEdit4, F::BAIRRO},
        {ui->DBEdit5, F::COMPLEMENTO},  {ui->DBEdit6, F::CEP},
        {ui->DBEdit7, F::DATAADMISSAO}, {ui->DBEdit8, F::CTPS},
        {ui->DBEdit9, F::CPF},          {ui->DBEdit10, F::RG},
        {ui->DBEdit11, F::SALARIO},     {ui->DBEdit12, F::DESCONTOMAX},
        {ui->DBEdit13, F::COMISSAO}};
    // Enter in any of them moves on (CampoKeyPress).
    const auto enterAvanca = [this](QWidget *c) {
        AoDigitar(c, [this](QChar &k) { CampoKeyPress(k); });
    };
    for (const auto &[e, campo] : edicoes) {
        e->setDataField(campo);
        e->setDataSource(&dm_.DsFuncionarios);
        enterAvanca(e);
    }
    ui->DBComboBox1->setDataField(F::TIPOCOMISSAO);
    ui->DBComboBox1->setDataSource(&dm_.DsFuncionarios);
    enterAvanca(ui->DBComboBox1);
    // Each lookup: the employee's column, the list, the list's key and the column it shows.
    struct Lista {
        zdbctl::DBLookupComboBox *combo;
        const char *campo;
        zdb::DataSource *lista;
        const char *chave, *mostrada;
    };
    const Lista listas[] = {{ui->DBLookupComboBox1, F::CODCIDADE, &dm_.DsCidades,
                             s::CIDADES::CODCIDADE, s::CIDADES::DESCRICAO},
                            {ui->DBLookupComboBox2, F::CODDEPARTAMENTO, &dm_.DsDepartamentos,
                             s::DEPARTAMENTOS::CODDEPARTAMENTO, s::DEPARTAMENTOS::DESCRICAO},
                            {ui->DBLookupComboBox3, F::CODCARGOINICIAL, &dm_.DsCargos,
                             s::CARGOS::CODCARGO, s::CARGOS::DESCRICAO},
                            {ui->DBLookupComboBox4, F::CADCARGOATUAL, &dm_.DsCargos,
                             s::CARGOS::CODCARGO, s::CARGOS::DESCRICAO},
                            {ui->DBLookupComboBox5, F::CODFILIAL, &dm_.DsFiliais,
                             s::FILIAIS::CODFILIAL, s::FILIAIS::NOME}};
    for (const Lista &l : listas) {
        l.combo->setDataField(l.campo);
        l.combo->setKeyField(l.chave);
        l.combo->setListField(l.mostrada);
        l.combo->setDataSource(&dm_.DsFuncionarios);
        l.combo->setListSource(l.lista);
        enterAvanca(l.combo);
    }

    // A CPF whose check digits are wrong is reported once typed in full, and kept as typed
    // (existing records may hold such numbers). After the keystroke, not inside it.
    connect(&dm_.DsFuncionarios, &zdb::DataSource::dataChanged, this, [this](zdb::Field *campo) {
        if (campo && campo->FieldName() == QLatin1String(s::FUNCIONARIOS::CPF))
            QTimer::singleShot(0, this, [this] { AvisaCpf(); });
    });

    // The buttons beside the department and the initial position open their search lists,
    // where a missing one can be added without leaving the record.
    connect(ui->SpeedButton2, &QToolButton::clicked, this, [this] {
        AbreLista<TFPesqDepartamentos>(dm_.QDepartamentos, s::DEPARTAMENTOS::CODDEPARTAMENTO,
                                       ui->DBLookupComboBox2);
    });
    connect(ui->SpeedButton3, &QToolButton::clicked, this, [this] {
        AbreLista<TFPesqCargos>(dm_.QCargos, s::CARGOS::CODCARGO, ui->DBLookupComboBox3);
    });

    ConfiguraBotoes();
    connect(ui->BtnGravar, &QPushButton::clicked, this, &TFFuncionario::Salva);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &TFFuncionario::Cancela);
}

TFFuncionario::~TFFuncionario() { delete ui; }

void TFFuncionario::ConfiguraBotoes() {
    const std::pair<TBtnMetal *, QStyle::StandardPixmap> botoes[] = {
        {ui->BtnGravar, QStyle::SP_DialogSaveButton},
        {ui->BtnCancelar, QStyle::SP_DialogCancelButton}};
    for (const auto &[b, figura] : botoes) {
        AplicaVisualCadastro(b);
        b->setGlyph(style()->standardIcon(figura).pixmap(16, 16));
    }
}

template <typename Lista>
void TFFuncionario::AbreLista(zdb::Query &Registro, const char *Chave,
                              zdbctl::DBLookupComboBox *Combo) {
    // The key of a row saved in the list: drawn when the row was started, read as it posts.
    QVariant Nova;
    const QMetaObject::Connection Gravacao =
        connect(&Registro, &zdb::Query::aboutToPost, this, [&Registro, Chave, &Nova] {
            if (Registro.State() == zdb::DatasetState::Insert)
                Nova = Registro.FieldByName(QString::fromLatin1(Chave))->Value();
        });
    (new Lista(dm_))->ShowModal();
    disconnect(Gravacao);
    // Closing, the list reopened its dataset on every row: the lookup offers the new one, and
    // takes it when it was saved.
    if (!Nova.isNull() && Registro.Locate(QString::fromLatin1(Chave), Nova))
        dm_.QFuncionarios.FieldByName(Combo->dataField())->SetValue(Nova);
    Combo->setFocus();
}

void TFFuncionario::FormShow() { ui->EdNome->setFocus(); }

void TFFuncionario::AvisaCpf() {
    const QString aviso = AvisoCpf(dm_.QFuncionarios.FieldByName(s::FUNCIONARIOS::CPF)->AsString());
    if (!aviso.isEmpty())
        zforms::Atencao(aviso);
}

void TFFuncionario::CampoKeyPress(QChar &Key) {
    if (Key != QLatin1Char('\r'))
        return;
    Key = QChar();
    focusNextChild();
}
