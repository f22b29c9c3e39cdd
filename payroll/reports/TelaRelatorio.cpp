/*
 * Builds the common report window and sends its buttons, pictures, keys and template list to one
 * TSaidaRelatorio, which calls back the derived screen's PreparaDados and NadaAImprimir. The
 * constructor lays out the controls, connects them, and last restricts the template list to the
 * report type and makes sure the report host exists. Both the list and the host live outside the
 * window, and FormClose releases them. TFRelatorioPeriodo adds the period and one narrowing choice
 * to this frame.
 */
#include "payroll/reports/TelaRelatorio.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/FigurasSaida.h"
#include "payroll/reports/MenuModelos.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/ElementosTela.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/WindowDrag.h"
#include "shared/BtnMetal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

// Call it once per window, since a widget takes a single layout. The outer layout has no margins,
// so the title band reaches the window's edges, while the body keeps its own. The body returned is
// already inside the outer layout: the caller only adds to it.
TJanelaRelatorio PreparaJanelaRelatorio(zforms::Form *Janela, const QString &Tipo,
                                        const QString &Titulo) {
    Janela->setObjectName(Tipo);
    PreparaJanelaBranca(Janela);
    Janela->SetDefaultCloseAction(zforms::CloseAction::Free);
    auto *Faixa = new TFaixaTitulo(Titulo, {}, Janela);
    zforms::MoveWindowByDragging(Faixa);
    auto *Corpo = new QVBoxLayout;
    Corpo->setContentsMargins(12, 10, 12, 12);
    Corpo->setSpacing(8);
    auto *Tudo = new QVBoxLayout(Janela);
    Tudo->setContentsMargins(0, 0, 0, 0);
    Tudo->setSpacing(0);
    Tudo->addWidget(Faixa);
    Tudo->addLayout(Corpo);
    return {Faixa, Corpo};
}

// The button belongs to the window, but the caller still has to place it in a layout.
TBtnMetal *CriaBotaoSair(zforms::Form *Janela) {
    auto *Sair = new TBtnMetal(Janela);
    Sair->setObjectName(QStringLiteral("SpeedButton3"));
    Sair->setText(QStringLiteral("Sair-Esc"));
    Sair->setFixedSize(80, 24);
    QObject::connect(Sair, &QPushButton::clicked, Janela, [Janela] { Janela->Close(); });
    return Sair;
}

// The two lambdas given to saida_ are only stored here. They must not run during this constructor,
// because the derived screen that implements PreparaDados and NadaAImprimir does not exist yet.
TFTelaRelatorio::TFTelaRelatorio(TDm &dm, const QString &Tipo, QWidget *parent)
    : zforms::Form(parent), dm_(dm), tipo_(Tipo), saida_(
                                                      dm, Tipo, [this] { PreparaDados(); }, this) {
    saida_.SemDados([this] { return NadaAImprimir(); });
    const TJanelaRelatorio Janela = PreparaJanelaRelatorio(this, Tipo, QStringLiteral("Imprimir"));
    LbTitulo = Janela.Faixa;

    Campos = new QGridLayout;
    Campos->setHorizontalSpacing(10);
    Campos->setVerticalSpacing(3);

    DBGrid1 = CriaGradeModelos(dm, this);

    // Makes one picture and button pair and returns the column that holds them. The last two
    // parameters are references to the members, so each call below also fills in its pointers,
    // which the connections further down rely on.
    const auto Saida = [this](const char *NomeImagem, const QString &Legenda, const QString &Dica,
                              const QPixmap &Figura, const char *NomeBotao, const QString &Tecla,
                              TImagemBotao *&Imagem, TBtnMetal *&Botao) {
        Imagem = new TImagemBotao(Legenda, QString(), Figura, this);
        Imagem->setObjectName(QString::fromLatin1(NomeImagem));
        Imagem->setToolTip(Dica);
        Botao = new TBtnMetal(this);
        Botao->setObjectName(QString::fromLatin1(NomeBotao));
        Botao->setText(Tecla);
        Botao->setToolTip(Dica);
        Botao->setFixedSize(64, 24);
        auto *Coluna = new QVBoxLayout;
        Coluna->setSpacing(4);
        Coluna->addWidget(Imagem, 0, Qt::AlignHCenter);
        Coluna->addWidget(Botao, 0, Qt::AlignHCenter);
        return Coluna;
    };
    auto *Saidas = new QHBoxLayout;
    Saidas->setSpacing(18);
    Saidas->addLayout(Saida("ImVideo", QStringLiteral("Visualizar"),
                            QStringLiteral("Gerar Relatório em Vídeo"), FiguraVideo(40), "BtnVideo",
                            QStringLiteral("F6"), ImVideo, BtnVideo));
    Saidas->addLayout(Saida("ImImpressora", QStringLiteral("Imprimir"),
                            QStringLiteral("Gerar Relatório direto para impressora"),
                            FiguraImpressora(40), "BtnImpressora", QStringLiteral("F7"),
                            ImImpressora, BtnImpressora));
    Saidas->addLayout(Saida("ImConfig", QStringLiteral("Configurar"),
                            QStringLiteral("Configurar Relatório"), FiguraConfigurar(40),
                            "BtnConfigurar", QStringLiteral("F8"), ImConfig, BtnConfigurar));
    // The stretch takes the spare width and pushes the exit button to the right edge.
    Saidas->addStretch(1);
    SpeedButton3 = CriaBotaoSair(this);
    Saidas->addWidget(SpeedButton3, 0, Qt::AlignBottom);

    Janela.Corpo->addLayout(Campos);
    // The template list has the only stretch factor in the body, so it gets the extra height when
    // the window grows.
    Janela.Corpo->addWidget(DBGrid1, 1);
    Janela.Corpo->addLayout(Saidas);
    resize(480, 430);

    // The menu receives the designer as a callback to BtnConfigurarClick, so opening it from there
    // runs the same preparation as F8.
    menu_ = new TMenuModelos(
        dm, Tipo, {}, [this] { BtnConfigurarClick(); }, this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in this window's coordinates, while exec expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Posicao) { menu_->Menu()->exec(mapToGlobal(Posicao)); });

    // The picture and the button of an output share one method; the bool it returns is dropped
    // when a signal makes the call.
    connect(ImVideo, &TImagemBotao::clicked, this, &TFTelaRelatorio::BtnVideoClick);
    connect(BtnVideo, &QPushButton::clicked, this, &TFTelaRelatorio::BtnVideoClick);
    connect(ImImpressora, &TImagemBotao::clicked, this, &TFTelaRelatorio::BtnImpressoraClick);
    connect(BtnImpressora, &QPushButton::clicked, this, &TFTelaRelatorio::BtnImpressoraClick);
    connect(ImConfig, &TImagemBotao::clicked, this, &TFTelaRelatorio::BtnConfigurarClick);
    connect(BtnConfigurar, &QPushButton::clicked, this, &TFTelaRelatorio::BtnConfigurarClick);
    // The list goes through VisualizarDaLista instead of BtnVideoClick, so Enter on an empty list
    // does nothing.
    connect(DBGrid1, &zdbctl::DBGrid::returnPressed, this, [this] { saida_.VisualizarDaLista(); });
    connect(DBGrid1, &zdbctl::DBGrid::dblClick, this, [this] { saida_.VisualizarDaLista(); });

    const zforms::Hourglass ampulheta;
    dm.FiltraRelatorios(Tipo);
    // TSaidaRelatorio uses FBuilder directly, so the host has to be there before the first output.
    GaranteBuilder(dm);
}

TFTelaRelatorio::~TFTelaRelatorio() = default;

// Asks GaranteBuilder on each call instead of keeping a reference, so a host destroyed in the
// meantime is replaced by a new one.
TFBuilder &TFTelaRelatorio::Host() const { return *GaranteBuilder(dm_); }

bool TFTelaRelatorio::BtnVideoClick() { return saida_.Visualizar(); }
bool TFTelaRelatorio::BtnImpressoraClick() { return saida_.Imprimir(); }
bool TFTelaRelatorio::BtnConfigurarClick() { return saida_.Configurar(); }

void TFTelaRelatorio::CarregaModeloAtual() {
    ::CarregaModeloAtual(dm_, Host());
    Host().Report.setDocumentName(QStringLiteral("Zelvora - ") + LbTitulo->Titulo());
}

// A non-null periodo_ is what switches on the period handling in FormShow and FormKeyDown; a
// screen that never calls this method goes without it.
TCamposPeriodo *TFTelaRelatorio::CriaPeriodo() {
    periodo_ = new TCamposPeriodo(this, QStringLiteral("EdDatai"), QStringLiteral("EdDataf"));
    periodo_->Dispoe(Campos, 0, 0);
    periodo_->DatasAcompanhamMesEAno();
    return periodo_;
}

void TFTelaRelatorio::FormShow() {
    if (periodo_) {
        periodo_->MostraMesAtual();
        periodo_->CbMes->setFocus();
    }
    // Runs last, so the stored output wins over the month. The month keeps the focus only when the
    // stored value is neither empty, "V" nor "I".
    saida_.AplicaFoco(BtnVideo, BtnImpressora);
}

// Key is passed by reference, and setting it to 0 marks the key as handled. Enter in the month or
// the year is looked at first, then the menu's shortcuts, then the plain function keys; Enter in
// any other control falls through to the later steps.
void TFTelaRelatorio::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
    if (periodo_ && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        QWidget *Foco = focusWidget();
        if (Foco == periodo_->CbMes) {
            Key = 0;
            periodo_->EdAno->setFocus();
            return;
        }
        if (Foco == periodo_->EdAno) {
            Key = 0;
            periodo_->Preenche();
            focusNextChild();
            return;
        }
    }
    // The menu has to come before the modifier test below, because shortcuts such as Ctrl+C would
    // be turned away there.
    if (menu_->TrataTecla(Key, Shift)) {
        Key = 0;
        return;
    }
    // The keypad flag alone does not count as a modifier: F6 carrying it still previews, while
    // Ctrl+F6 leaves here with Key unchanged.
    if (Shift & ~Qt::KeypadModifier)
        return;
    switch (Key) {
    case Qt::Key_F3:
        Key = 0;
        DBGrid1->setFocus();
        break;
    case Qt::Key_F6:
        Key = 0;
        BtnVideoClick();
        break;
    case Qt::Key_F7:
        Key = 0;
        BtnImpressoraClick();
        break;
    case Qt::Key_F8:
        Key = 0;
        BtnConfigurarClick();
        break;
    case Qt::Key_Escape:
        Key = 0;
        Close();
        break;
    default:
        break;
    }
}

// Destroying the host with the window means the next report screen starts with a new one, without
// statements or links left over from this one.
void TFTelaRelatorio::FormClose(zforms::CloseAction &Action) {
    dm_.FechaQuery(dm_.QRelatorios);
    LiberaBuilder();
    Action = zforms::CloseAction::Free;
}

// CriaPeriodo must come first, since it fills rows 0 and 1 of Campos and the choice goes on row 2.
// The period controls are copied into members of this class because periodo_ is private to the
// base; they are the same widgets, not new ones.
TFRelatorioPeriodo::TFRelatorioPeriodo(TDm &dm, const QString &Tipo,
                                       const TEscolhaRelatorio &Escolha, QWidget *parent)
    : TFTelaRelatorio(dm, Tipo, parent) {
    const TCamposPeriodo *Periodo = CriaPeriodo();
    CbMes = Periodo->CbMes;
    EdAno = Periodo->EdAno;
    EdDatai = Periodo->EdDataI;
    EdDataf = Periodo->EdDataF;
    CbEscolha = new QCheckBox(Escolha.Rotulo, this);
    CbEscolha->setObjectName(Escolha.Nome);
    DBLookupComboBox1 = new zdbctl::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(Escolha.Lista);
    DBLookupComboBox1->setKeyField(Escolha.Chave);
    DBLookupComboBox1->setListField(Escolha.Campo);
    Campos->addWidget(CbEscolha, 2, 0);
    Campos->addWidget(DBLookupComboBox1, 2, 1, 1, 3);

    // The dates first; Enter in the year moves on to them.
    setTabOrder(EdDatai, EdDataf);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from start to end; changing their order changes the tab sequence.
    setTabOrder(EdDataf, CbEscolha);
    setTabOrder(CbEscolha, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, DBGrid1);
    setTabOrder(DBGrid1, BtnVideo);
    setTabOrder(BtnVideo, BtnImpressora);
    setTabOrder(BtnImpressora, BtnConfigurar);
    setTabOrder(BtnConfigurar, SpeedButton3);
    setTabOrder(SpeedButton3, CbMes);
    setTabOrder(CbMes, EdAno);
}
