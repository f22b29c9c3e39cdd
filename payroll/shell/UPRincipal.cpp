#include "payroll/shell/UPRincipal.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/movements/UCalcSalario.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/UPesqCargos.h"
#include "payroll/registries/UPesqDepartamentos.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "payroll/registries/UPesqTipoMov.h"
#include "payroll/reports/URelFolha.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/reports/URelVales.h"
#include "payroll/shell/LigacaoTelas.h"
#include "payroll/shell/Recursos.h"
#include "platform/forms/Hourglass.h"
#include "shared/URegistra.h"
#include "ui_UPRincipal.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>

namespace s = zelvora::schema;

TFPRincipal *FPRincipal = nullptr;

TFPRincipal::TFPRincipal(TDm &dm, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFPRincipal), dm_(dm) {
    RegistraRecursosShell();
    ui->setupUi(this);
    ui->StatusBar->setSizeGripEnabled(false);
    LigaTelas();
    // F10 reaches the menu bar, opening its first menu; the menus' mnemonics (Alt+C, Alt+M,
    // Alt+I, Alt+S) are in their titles.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { ui->MenuPrincipal->setActiveAction(ui->MnCadastros->menuAction()); });
}

TFPRincipal::~TFPRincipal() {
    delete ui;
    if (FPRincipal == this)
        FPRincipal = nullptr;
}

void TFPRincipal::LigaTelas() {
    connect(ui->MnFuncionarios, &QAction::triggered, this, [this] {
        (new TFPesqFuncionario(dm_, EntradasDaListaDeFuncionarios(dm_)))->ShowModal();
    });
    connect(ui->MnCargos, &QAction::triggered, this,
            [this] { (new TFPesqCargos(dm_))->ShowModal(); });
    connect(ui->MnDepartamentos, &QAction::triggered, this,
            [this] { (new TFPesqDepartamentos(dm_))->ShowModal(); });
    connect(ui->MnTipos, &QAction::triggered, this,
            [this] { (new TFPesqTipoMov(dm_))->ShowModal(); });
    connect(ui->MnAcrescimos, &QAction::triggered, this,
            [this] { NovoMovimento(QStringLiteral("A")); });
    connect(ui->MnDescontos, &QAction::triggered, this,
            [this] { NovoMovimento(QStringLiteral("D")); });
    connect(ui->MnCalcularPagamento, &QAction::triggered, this,
            [this] { (new TFCalcSalario(dm_))->ShowModal(); });
    connect(ui->MnFolhaPagamento, &QAction::triggered, this,
            [this] { (new TFRelFolha(dm_))->ShowModal(); });
    connect(ui->MnVales, &QAction::triggered, this, [this] { (new TFRelVales(dm_))->ShowModal(); });
    connect(ui->MnReciboPagamento, &QAction::triggered, this, [this] {
        (new TFRelMovFuncSalaraio(dm_, TFRelMovFuncSalaraio::Abertura::Menu))->ShowModal();
    });
    // The installation settings of this workstation; what is saved is read at the next start.
    connect(ui->MnConfiguracoes, &QAction::triggered, this,
            [] { TFRegistra(TSistema::Folha, TFRegistra::Uso::Alteracao).ShowModal(); });

    LigaAtalho(ui->ImFuncionarios, ui->LbFuncionarios, ui->MnFuncionarios);
    LigaAtalho(ui->ImAcrescimos, ui->LbAcrescimos, ui->MnAcrescimos);
    LigaAtalho(ui->ImDescontos, ui->LbDescontos, ui->MnDescontos);
}

void TFPRincipal::LigaAtalho(QLabel *imagem, QLabel *rotulo, QAction *entrada) {
    for (QLabel *l : {imagem, rotulo}) {
        l->setProperty("entrada", QVariant::fromValue(static_cast<QObject *>(entrada)));
        l->installEventFilter(this);
    }
}

bool TFPRincipal::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto *label = static_cast<QWidget *>(watched);
        if (label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            if (auto *entrada =
                    qobject_cast<QAction *>(watched->property("entrada").value<QObject *>()))
                entrada->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFPRincipal::paintEvent(QPaintEvent *event) {
    QPainter(this).fillRect(event->rect(), Qt::white);
    QMainWindow::paintEvent(event);
}

void TFPRincipal::NovoMovimento(const QString &Tipo) {
    {
        const zforms::Hourglass ampulheta;
        dm_.FiltraTipoMov(Tipo);
        dm_.AbreQuery(dm_.QMovFuncionarios, false);
    }
    dm_.QMovFuncionarios.Append();
    dm_.QMovFuncionarios.FieldByName(s::MOVFUNCIONARIO::TIPO)->SetAsString(Tipo);
    (new TFMovFuncionarioSimples(dm_))->ShowModal();
}
