/*
 * Lets the user choose the paper, the orientation and a name for a new report template, and turns
 * the choice into the file name of a base template. FormShow sets the defaults, the buttons and
 * keys end in one of two modal results, and the choices stay in the public controls. Whoever opens
 * the dialog reads ArquivoBase and EdNome from it afterwards; nothing is copied or saved here.
 */
#include "payroll/reports/UModeloNovoRel.h"

#include "payroll/ui/ElementosTela.h"
#include "shared/BtnMetal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TFModeloNovoRel::TFModeloNovoRel(QWidget *parent) : zforms::Form(parent) {
    setObjectName(QStringLiteral("FModeloNovoRel"));
    setWindowTitle(QStringLiteral("Novo Relatório"));
    PreparaJanelaBranca(this);
    setFixedSize(284, 229);

    auto *Titulo = new TFaixaTitulo(QStringLiteral("Novo Relatório"), {}, this);

    // Radio buttons exclude each other among the children of one parent, so a group box for each
    // set keeps paper and orientation as two independent choices.
    auto *Tamanho = new QGroupBox(QStringLiteral("Tamanho"), this);
    RbA4 = new QRadioButton(QStringLiteral("A4"), Tamanho);
    RbContinuo = new QRadioButton(QStringLiteral("Formulário Contínuo"), Tamanho);
    RbRazo = new QRadioButton(QStringLiteral("Razão"), Tamanho);
    auto *LTamanho = new QVBoxLayout(Tamanho);
    for (QRadioButton *Rb : {RbA4, RbContinuo, RbRazo})
        LTamanho->addWidget(Rb);
    auto *Orientacao = new QGroupBox(QStringLiteral("Orientação"), this);
    RbRetrato = new QRadioButton(QStringLiteral("Retrato"), Orientacao);
    RbPaisagem = new QRadioButton(QStringLiteral("Paisagem"), Orientacao);
    auto *LOrientacao = new QVBoxLayout(Orientacao);
    for (QVBoxLayout *L : {LTamanho, LOrientacao})
        L->setContentsMargins(6, 6, 6, 6);
    LOrientacao->addWidget(RbRetrato);
    LOrientacao->addWidget(RbPaisagem);
    LOrientacao->addStretch();
    RbA4->setObjectName(QStringLiteral("RbA4"));
    RbContinuo->setObjectName(QStringLiteral("RbContinuo"));
    RbRazo->setObjectName(QStringLiteral("RbRazo"));
    RbRetrato->setObjectName(QStringLiteral("RbRetrato"));
    RbPaisagem->setObjectName(QStringLiteral("RbPaisagem"));

    auto *LbNome = new QLabel(QStringLiteral("Nome de Relatório"), this);
    EdNome = new QLineEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    BtnGravar = new TBtnMetal(QStringLiteral("Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnGravar->setToolTip(QStringLiteral("F6"));
    BtnCancelar = new TBtnMetal(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setToolTip(QStringLiteral("Esc"));

    // "Orientação" as narrow as its choices, so that "Formulário Contínuo" is not cut
    auto *Grupos = new QHBoxLayout;
    Grupos->addWidget(Tamanho, 1);
    Grupos->addWidget(Orientacao, 0);
    auto *Botoes = new QHBoxLayout;
    Botoes->addStretch();
    Botoes->addWidget(BtnGravar);
    Botoes->addWidget(BtnCancelar);
    auto *Corpo = new QVBoxLayout;
    Corpo->setContentsMargins(6, 4, 6, 8);
    Corpo->addLayout(Grupos);
    Corpo->addWidget(LbNome);
    Corpo->addWidget(EdNome);
    Corpo->addLayout(Botoes);
    // The outer layout has no margins so that the title strip can reach the window's edges; the
    // inset around the controls comes from Corpo.
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Titulo);
    Layout->addLayout(Corpo);

    connect(BtnGravar, &QPushButton::clicked, this, &TFModeloNovoRel::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFModeloNovoRel::BtnCancelarClick);
    connect(EdNome, &QLineEdit::returnPressed, this, &TFModeloNovoRel::BtnGravarClick);
}

// Razão is tested first and ignores the orientation, having a single base file. The other papers
// need an orientation as well: Contínuo with Paisagem gives "RELPADRAO CONTINUO PAISAGEM.rtm", A4
// with Retrato gives "RELPADRAO A4.rtm". The result is a bare file name without a folder.
QString TFModeloNovoRel::ArquivoBase() const {
    if (RbRazo->isChecked())
        return QStringLiteral("RELPADRAO CONTINUO RAZAO.rtm");
    const bool Paisagem = RbPaisagem->isChecked();
    const bool Retrato = RbRetrato->isChecked();
    if (RbA4->isChecked() && (Retrato || Paisagem))
        return Paisagem ? QStringLiteral("RELPADRAO A4 PAISAGEM.rtm")
                        : QStringLiteral("RELPADRAO A4.rtm");
    if (RbContinuo->isChecked() && (Retrato || Paisagem))
        return Paisagem ? QStringLiteral("RELPADRAO CONTINUO PAISAGEM.rtm")
                        : QStringLiteral("RELPADRAO CONTINUO.rtm");
    // Reached when no paper is checked, or when A4 or Contínuo has no orientation, as before
    // FormShow has set the defaults.
    return QStringLiteral("RELPADRAO.rtm");
}

// Checking one button clears its neighbours in the same group, so a Razão left from an earlier use
// is dropped and an untouched dialog answers "RELPADRAO A4.rtm".
void TFModeloNovoRel::FormShow() {
    EdNome->clear();
    RbA4->setChecked(true);
    RbRetrato->setChecked(true);
    EdNome->setFocus();
}

void TFModeloNovoRel::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F6) {
        key = 0;
        BtnGravarClick();
    } else if (key == Qt::Key_Escape) {
        key = 0;
        BtnCancelarClick();
    }
}

// Reached from the button, F6 and Enter in EdNome; the name is not examined here.
void TFModeloNovoRel::BtnGravarClick() { SetModalResult(zforms::mrOk); }

void TFModeloNovoRel::BtnCancelarClick() { SetModalResult(zforms::mrCancel); }
