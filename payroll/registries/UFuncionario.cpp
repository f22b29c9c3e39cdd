#include "payroll/registries/UFuncionario.h"

#include "payroll/data/FormatoCampos.h"
#include "payroll/data/UDm.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/forms/MessageBox.h"
#include "ui_UFuncionario.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

TFFuncionario::TFFuncionario(QWidget *parent)
    : TFTelaRegistro(Dm->QFuncionarios, Dm->Ts, parent), ui(new Ui::TFFuncionario) {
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

    const QList<QWidget *> campos{ui->EdNome,
                                  ui->DBEdit2,
                                  ui->DBEdit3,
                                  ui->DBEdit4,
                                  ui->DBEdit5,
                                  ui->DBLookupComboBox1,
                                  ui->DBEdit6,
                                  ui->DBEdit7,
                                  ui->DBEdit8,
                                  ui->DBEdit9,
                                  ui->DBEdit10,
                                  ui->DBEdit11,
                                  ui->DBEdit12,
                                  ui->DBEdit13,
                                  ui->DBComboBox1,
                                  ui->DBLookupComboBox2,
                                  ui->DBLookupComboBox3,
                                  ui->DBLookupComboBox4,
                                  ui->DBLookupComboBox5};
    for (zdbctl::DBEdit *e :
         {ui->EdNome, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7,
          ui->DBEdit8, ui->DBEdit9, ui->DBEdit10, ui->DBEdit11, ui->DBEdit12, ui->DBEdit13})
        e->setDataSource(&Dm->DsFuncionarios);
    ui->DBComboBox1->setDataSource(&Dm->DsFuncionarios);
    const std::pair<zdbctl::DBLookupComboBox *, zdb::DataSource *> listas[] = {
        {ui->DBLookupComboBox1, &Dm->DsCidades},
        {ui->DBLookupComboBox2, &Dm->DsDepartamentos},
        {ui->DBLookupComboBox3, &Dm->DsCargos},
        {ui->DBLookupComboBox4, &Dm->DsCargos},
        {ui->DBLookupComboBox5, &Dm->DsFiliais}};
    for (const auto &[combo, lista] : listas) {
        combo->setDataSource(&Dm->DsFuncionarios);
        combo->setListSource(lista);
    }
    for (QWidget *c : campos)
        AoDigitar(c, [this](QChar &k) { CampoKeyPress(k); });

    // A CPF whose check digits are wrong is reported once typed in full, and kept as typed
    // (existing records may hold such numbers). After the keystroke, not inside it.
    connect(&Dm->DsFuncionarios, &zdb::DataSource::dataChanged, this, [this](zdb::Field *campo) {
        if (campo && campo->FieldName() == QLatin1String("CPF"))
            QTimer::singleShot(0, this, [this] { AvisaCpf(); });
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

void TFFuncionario::FormShow() { ui->EdNome->setFocus(); }

void TFFuncionario::AvisaCpf() {
    const QString aviso =
        AvisoCpf(Dm->QFuncionarios.FieldByName(QStringLiteral("CPF"))->AsString());
    if (!aviso.isEmpty())
        zforms::Atencao(aviso);
}

void TFFuncionario::CampoKeyPress(QChar &Key) {
    if (Key != QLatin1Char('\r'))
        return;
    Key = QChar();
    focusNextChild();
}
