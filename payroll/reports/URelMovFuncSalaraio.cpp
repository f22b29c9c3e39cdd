/*
 * Builds the salary receipt screen and feeds its report from the month, year and optional employee
 * chosen on it. The outputs go through saida_, which is given PreparaDados to fill the shared
 * report host: first the receipts in QMaster, then the itemised movements in Q1, then the
 * template. tipo_ ties the window to its templates and to its stored printer kind. The host and
 * the catalogue query are shared with other code, so the constructor sets them up and FormClose
 * lets them go.
 */
#include "payroll/reports/URelMovFuncSalaraio.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/FigurasSaida.h"
#include "payroll/reports/MenuModelos.h"
#include "payroll/reports/TelaRelatorio.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/ElementosTela.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Query.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/Hourglass.h"
#include "shared/BtnMetal.h"
#include "shared/NomesIni.h"
#include "shared/Ufuncoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace s = zelvora::schema;
namespace Sal = s::SPMOVSALARIOFUNC;
namespace Mov = s::SPACRESDESCFUNC;

// Cleared by the destructor of the instance it points to, so it does not dangle after that window
// is gone.
TFRelMovFuncSalaraio *FRelMovFuncSalaraio = nullptr;

namespace {
const QString SecaoImpressoras = QString::fromLatin1(zelvora::ini::IMPRESSORAS::Secao);

TOpcoesMenuModelos OpcoesMenu() {
    TOpcoesMenuModelos O;
    O.Designer = TOpcoesMenuModelos::Seguimento::AposAdicao;
    O.Renomear = false;
    O.Favoritos = false;
    O.Atalhos = false;
    return O;
}
} // namespace

TFRelMovFuncSalaraio::TFRelMovFuncSalaraio(TDm &dm, Abertura abertura, QWidget *parent)
    : zforms::Form(parent), dm_(dm),
      tipo_(zforms::FormRegistry::freeName(QStringLiteral("FRelMovFuncSalaraio"), this)),
      saida_(
          dm, tipo_, [this] { PreparaDados(); }, this) {
    // Reads the global host directly, so it is meaningful only once PreparaDados has made sure of
    // the host and prepared QMaster. An empty text means there are receipts to print.
    saida_.SemDados([] {
        return FBuilder->QMaster.IsEmpty() ? QStringLiteral("Nenhum recibo no período.")
                                           : QString();
    });
    const TJanelaRelatorio Janela =
        PreparaJanelaRelatorio(this, tipo_, QStringLiteral("Funcionários"));
    LbTitulo = Janela.Faixa;

    DBGrid1 = CriaGradeModelos(dm, this);

    CbFunc = new QCheckBox(QStringLiteral("Por Funcionário"), this);
    CbFunc->setObjectName(QStringLiteral("CbFunc"));
    // When hidden, the box keeps its initial unchecked state, so PreparaDados adds no employee
    // condition.
    CbFunc->setVisible(abertura == Abertura::ListaDeFuncionarios);
    EdMes = new QComboBox(this);
    EdMes->setObjectName(QStringLiteral("EdMes"));
    EdMes->setEditable(true);
    EdMes->setInsertPolicy(QComboBox::NoInsert);
    // Two digits padded with zero, so month 3 is listed as "03", the same form FormShow writes.
    // The field stays editable, and NoInsert keeps typed text out of the list.
    for (int Mes = 1; Mes <= 12; ++Mes)
        EdMes->addItem(QStringLiteral("%1").arg(Mes, 2, 10, QChar(u'0')));
    EdMes->lineEdit()->setMaxLength(2);
    EdAno = new zdbctl::MaskEdit(this);
    EdAno->setObjectName(QStringLiteral("EdAno"));
    EdAno->setEditMask(QStringLiteral("9999"));
    EdAno->setMaxLength(4);
    auto *LbMes = new QLabel(QStringLiteral("Mês"), this);
    LbMes->setBuddy(EdMes);
    auto *LbAno = new QLabel(QStringLiteral("Ano"), this);
    LbAno->setBuddy(EdAno);

    const auto Imagem = [this](const char *Nome, const QString &Tecla, const QString &Dica,
                               const QPixmap &Figura) {
        auto *I = new TImagemBotao(QString(), Tecla, Figura, this);
        I->setObjectName(QString::fromLatin1(Nome));
        I->setToolTip(Dica);
        return I;
    };
    ImVideo = Imagem("ImVideo", QStringLiteral("F6"), QStringLiteral("Gerar Relatório em Vídeo"),
                     FiguraVideo(40));
    ImImpressora =
        Imagem("ImImpressora", QStringLiteral("F7"),
               QStringLiteral("Gerar Relatório direto para impressora"), FiguraImpressora(40));
    ImConfig = Imagem("ImConfig", QStringLiteral("F8"), QStringLiteral("Configurar Relatório"),
                      FiguraConfigurar(40));

    // The printer kind: never shown, its value only travels from show to close.
    auto *Impressora = new QGroupBox(QStringLiteral("Impressora"), this);
    Panel2 = Impressora;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RbMatricial = new QRadioButton(QStringLiteral("&Matricial"), Panel2);
    RbMatricial->setObjectName(QStringLiteral("RbMatricial"));
    RbOutros = new QRadioButton(QStringLiteral("&Outros"), Panel2);
    RbOutros->setObjectName(QStringLiteral("RbOutros"));
    auto *LinhaImpressora = new QHBoxLayout(Panel2);
    LinhaImpressora->addWidget(RbMatricial);
    LinhaImpressora->addWidget(RbOutros);
    Panel2->setVisible(false);
    // One connection is enough for two exclusive buttons: any change of choice toggles
    // RbMatricial, either on or off.
    connect(RbMatricial, &QRadioButton::toggled, this, &TFRelMovFuncSalaraio::PintaImpressora);

    SpeedButton3 = CriaBotaoSair(this);

    auto *Periodo = new QGridLayout;
    Periodo->setHorizontalSpacing(10);
    Periodo->addWidget(CbFunc, 1, 0);
    Periodo->addWidget(LbMes, 0, 1);
    Periodo->addWidget(EdMes, 1, 1);
    Periodo->addWidget(LbAno, 0, 2);
    Periodo->addWidget(EdAno, 1, 2);
    Periodo->setColumnStretch(0, 1);
    auto *Saidas = new QHBoxLayout;
    Saidas->setSpacing(18);
    for (TImagemBotao *I : {ImVideo, ImImpressora, ImConfig})
        Saidas->addWidget(I);
    Saidas->addStretch(1);
    Saidas->addWidget(SpeedButton3, 0, Qt::AlignBottom);
    Janela.Corpo->addWidget(DBGrid1, 1);
    Janela.Corpo->addLayout(Periodo);
    Janela.Corpo->addWidget(Panel2);
    Janela.Corpo->addLayout(Saidas);
    resize(400, 400);
    setTabOrder(DBGrid1, CbFunc);
    setTabOrder(CbFunc, EdMes);
    setTabOrder(EdMes, EdAno);
    setTabOrder(EdAno, SpeedButton3);

    // The menu reaches the designer through ImConfigClick, the same path as F8 and the image
    // button.
    menu_ = new TMenuModelos(
        dm, tipo_, OpcoesMenu(), [this] { ImConfigClick(); }, this);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Posicao) { menu_->Menu()->exec(DBGrid1->mapToGlobal(Posicao)); });

    connect(ImVideo, &TImagemBotao::clicked, this, &TFRelMovFuncSalaraio::ImVideoClick);
    connect(ImImpressora, &TImagemBotao::clicked, this, &TFRelMovFuncSalaraio::ImImpressoraClick);
    connect(ImConfig, &TImagemBotao::clicked, this, &TFRelMovFuncSalaraio::ImConfigClick);
    connect(DBGrid1, &zdbctl::DBGrid::dblClick, this, [this] { saida_.VisualizarDaLista(); });

    const zforms::Hourglass ampulheta;
    dm.FiltraRelatorios(tipo_);
    GaranteBuilder(dm);
}

TFRelMovFuncSalaraio::~TFRelMovFuncSalaraio() {
    // Several instances can exist, and closing a window opened from the employee list must not
    // clear the pointer to another one.
    if (FRelMovFuncSalaraio == this)
        FRelMovFuncSalaraio = nullptr;
}

bool TFRelMovFuncSalaraio::ImVideoClick() { return saida_.Visualizar(); }
bool TFRelMovFuncSalaraio::ImImpressoraClick() { return saida_.Imprimir(); }
bool TFRelMovFuncSalaraio::ImConfigClick() { return saida_.Configurar(); }

// Month and year as typed go to the procedure as texts; the employee's code is an integer
// read from the employee list's current row.
void TFRelMovFuncSalaraio::PreparaDados() {
    QStringList Sql{
        QStringLiteral("SELECT * FROM %1(:%2, :%3)").arg(Sal::Name, Sal::MES, Sal::ANO)};
    // Without this condition the procedure's rows for all employees remain, ordered by name.
    if (CbFunc->isChecked()) {
        const int Funcionario =
            CodigoAtual(dm_.QFuncionarios, s::FUNCIONARIOS::CODFUNCIONARIO,
                        QStringLiteral("Nenhum funcionário escolhido na lista de funcionários: "
                                       "escolha um ou desmarque \"Por Funcionário\"."));
        Sql << QStringLiteral("WHERE %1=%2").arg(Sal::CODFUNCIONARIO, QString::number(Funcionario));
    }
    Sql << QStringLiteral("ORDER BY %1").arg(Sal::NOME);
    // Asked for again although the constructor did so: another report screen's closing may have
    // destroyed the host in the meantime. A pointer kept from the constructor could then be stale.
    TFBuilder &B = *GaranteBuilder(dm_);
    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("Funcionarios"), Sql,
                    [this](zdb::Query &Q) {
                        Q.ParamByName(Sal::MES).SetAsString(EdMes->currentText());
                        Q.ParamByName(Sal::ANO).SetAsString(EdAno->maskedText());
                    });
    // Each employee's movements of the month, itemised on the receipt (the month and year are
    // those the procedure just accepted).
    const int Mes = EdMes->currentText().trimmed().toInt();
    const int Ano = EdAno->maskedText().trimmed().toInt();
    const QDate DataI(Ano, Mes, 1), DataF(Ano, Mes, UltimoDiaDoMes(Mes));
    PreparaMovimentosDoPeriodo(
        dm_, B.Q1, B.Pipe1, QStringLiteral("MOVIMENTACAO"), Mov::Name,
        {QStringLiteral("ORDER BY %1").arg(Mov::TIPO)},
        [&](zdb::Query &Q) {
            Q.ParamByName(QStringLiteral("DATAI")).SetAsDate(DataI);
            Q.ParamByName(QStringLiteral("DATAF")).SetAsDate(DataF);
        },
        B.PipeMaster);
    // Loaded last, once both pipelines have their names and queries.
    CarregaModeloAtual(dm_, B);
}

// Sets both buttons from their current state, bold red for the checked one and plain black for the
// other, so it can be called at any time and leaves no mark on the button that lost the choice.
void TFRelMovFuncSalaraio::PintaImpressora() {
    for (QRadioButton *Rb : {RbMatricial, RbOutros}) {
        QFont Fonte = Rb->font();
        Fonte.setBold(Rb->isChecked());
        Rb->setFont(Fonte);
        QPalette Cores = Rb->palette();
        Cores.setColor(QPalette::WindowText, Rb->isChecked() ? QColor(Qt::red) : QColor(Qt::black));
        Rb->setPalette(Cores);
    }
}

// Returns the period to the current month and year at each call, so a period typed earlier is not
// kept when it runs again.
void TFRelMovFuncSalaraio::FormShow() {
    const QDate Hoje = QDate::currentDate();
    EdMes->setCurrentText(QStringLiteral("%1").arg(Hoje.month(), 2, 10, QChar(u'0')));
    EdAno->setMaskedText(QString::number(Hoje.year()));
    // Any stored value other than "M", a missing one included, selects RbOutros.
    const bool Matricial = LeIni(SecaoImpressoras, tipo_) == QLatin1String("M");
    (Matricial ? RbMatricial : RbOutros)->setChecked(true);
    // Called explicitly because RbMatricial does not emit toggled when it was already unchecked
    // and RbOutros is chosen.
    PintaImpressora();
    DBGrid1->setFocus();
}

void TFRelMovFuncSalaraio::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
    // Combinations such as Ctrl+F6 are left alone. The keypad flag is ignored because Qt sets it
    // for the Enter of the numeric keypad, which must work like Return.
    if (Shift & ~Qt::KeypadModifier)
        return;
    switch (Key) {
    case Qt::Key_F6:
        Key = 0;
        ImVideoClick();
        break;
    case Qt::Key_F7:
        Key = 0;
        ImImpressoraClick();
        break;
    case Qt::Key_F8:
        Key = 0;
        ImConfigClick();
        break;
    case Qt::Key_Escape:
        Key = 0;
        Close();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        Key = 0;
        QWidget *Foco = focusWidget();
        // Focus may sit on a child widget inside the grid instead of the grid itself, so
        // descendants count as the list too.
        if (Foco && (Foco == DBGrid1 || DBGrid1->isAncestorOf(Foco)))
            saida_.VisualizarDaLista();
        else
            focusNextChild();
        break;
    }
    default:
        break;
    }
}

void TFRelMovFuncSalaraio::FormClose(zforms::CloseAction &Action) {
    // The query belongs to the data module and outlives this window, so it is closed by hand.
    dm_.QRelatorios.Close();
    // A failed write of the setting is shown to the user but does not stop the closing: the host
    // must still be released and the window freed.
    try {
        GravaIni(SecaoImpressoras, tipo_,
                 RbMatricial->isChecked() ? QStringLiteral("M") : QStringLiteral("O"));
    } catch (const std::exception &Erro) {
        zforms::Application::ShowException(Erro);
    }
    // Comes after the last use of the host by this screen; a report screen still open gets a new
    // one from its next GaranteBuilder call.
    LiberaBuilder();
    Action = zforms::CloseAction::Free;
}
