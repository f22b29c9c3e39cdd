/*
 * Builds the template grid and the popup menu, and runs the menu's actions. A click and a shortcut
 * both end in the same QAction, whose slot calls the builder obtained from GaranteBuilder inside
 * Protegido. The operations that can add a template pass through Adiciona, which then decides
 * whether the designer opens; deleting and renaming stop after the operation.
 */
#include "payroll/reports/MenuModelos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/SaidaRelatorio.h"
#include "payroll/reports/UBuilder.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/forms/Application.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>

namespace s = zelvora::schema;

zdbctl::DBGrid *CriaGradeModelos(TDm &dm, QWidget *Pai) {
    auto *Grade = new zdbctl::DBGrid(Pai);
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setReadOnly(true);
    Grade->setDataSource(&dm.DsRelatorios);
    Grade->setColumns({{s::RELATORIOS::NOME, QStringLiteral("Modelo de Relatório"), -1}});
    // The grid has a single column, which this stretches over the whole width.
    Grade->horizontalHeader()->setStretchLastSection(true);
    return Grade;
}

namespace {

// Qt does not support exceptions leaving a slot, so they are caught and shown here. Only those
// derived from std::exception are handled.
template <typename F> void Protegido(F &&f) {
    try {
        f();
    } catch (const std::exception &Erro) {
        zforms::Application::ShowException(Erro);
    }
}

} // namespace

// Janela is the parent of both this object and the menu, so it deletes them. opcoes_ must be set
// before the items are created, because Item reads it to decide whether to show shortcuts.
TMenuModelos::TMenuModelos(TDm &dm, QString Tipo, TOpcoesMenuModelos Opcoes,
                           std::function<void()> AbreDesigner, QWidget *Janela)
    : QObject(Janela), dm_(dm), tipo_(std::move(Tipo)), opcoes_(Opcoes),
      abreDesigner_(std::move(AbreDesigner)), menu_(new QMenu(Janela)) {
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = Item("Novo1", QStringLiteral("Novo"), QStringLiteral("F2"));
    Copiar1 = Item("Copiar1", QStringLiteral("Copiar"), QStringLiteral("Ctrl+C"));
    Excluir1 = Item("Excluir1", QStringLiteral("Excluir"), QStringLiteral("Ctrl+Del"));
    Importar1 = Item("Importar1", QStringLiteral("Importar"), QStringLiteral("Ins"));
    // Stays null when the option is off; the connection below and TrataTecla both allow for that.
    Renomear1 = opcoes_.Renomear
                    ? Item("Renomear1", QStringLiteral("Renomear"), QStringLiteral("F4"))
                    : nullptr;
    Favoritos1 =
        opcoes_.Favoritos
            ? Item("Favoritos1", QStringLiteral("Adicionar a Relatórois Favoritos"), QString())
            : nullptr;
    connect(Novo1, &QAction::triggered, this, &TMenuModelos::Novo);
    connect(Copiar1, &QAction::triggered, this, &TMenuModelos::Copiar);
    connect(Excluir1, &QAction::triggered, this, &TMenuModelos::Excluir);
    connect(Importar1, &QAction::triggered, this, &TMenuModelos::Importar);
    if (Renomear1)
        connect(Renomear1, &QAction::triggered, this, &TMenuModelos::Renomear);
}

QAction *TMenuModelos::Item(const char *Nome, const QString &Texto, const QString &Atalho) {
    // The shortcut is shown after a tab and run by the window's key preview (TrataTecla), so
    // that it works from any control of the window, edits included.
    const bool ComAtalho = opcoes_.Atalhos && !Atalho.isEmpty();
    QAction *A = menu_->addAction(ComAtalho ? Texto + u'\t' + Atalho : Texto);
    A->setObjectName(QString::fromLatin1(Nome));
    return A;
}

bool TMenuModelos::TrataTecla(int Key, Qt::KeyboardModifiers Shift) {
    if (!opcoes_.Atalhos)
        return false;
    const bool Ctrl = Shift & Qt::ControlModifier;
    // The keypad flag is ignored so that Ins and Del on the numeric keypad work as well. Other
    // modifiers rule the key out: Ctrl+Shift+C is not "Copiar".
    const Qt::KeyboardModifiers Outros = Shift & ~(Qt::ControlModifier | Qt::KeypadModifier);
    if (Outros)
        return false;
    QAction *A = nullptr;
    if (!Ctrl && Key == Qt::Key_F2)
        A = Novo1;
    else if (Ctrl && Key == Qt::Key_C)
        A = Copiar1;
    else if (Ctrl && Key == Qt::Key_Delete)
        A = Excluir1;
    else if (!Ctrl && Key == Qt::Key_Insert)
        A = Importar1;
    else if (!Ctrl && Key == Qt::Key_F4)
        A = Renomear1;
    // Null for a key that is no shortcut, and also for F4 when "Renomear" is switched off; the key
    // is then left to the window.
    if (!A)
        return false;
    A->trigger();
    return true;
}

void TMenuModelos::Adiciona(const std::function<bool()> &Operacao, bool MesmoSemAdicao) {
    bool Adicionou = false;
    // Starts true and is cleared only after Operacao returns. An exception swallowed by Protegido
    // skips that line, which tells an error apart from a plain false, such as a cancel.
    bool Falhou = true;
    Protegido([&] {
        Adicionou = Operacao();
        Falhou = false;
    });
    if (Falhou)
        return;
    // After a cancelled "Novo", AposAdicao stays on the screen, while HavendoModelo still opens
    // the designer if the list holds a template. A cancelled "Copiar" under HavendoModelo opens it
    // without looking at the list.
    const bool Segue = opcoes_.Designer == TOpcoesMenuModelos::Seguimento::AposAdicao
                           ? Adicionou
                           : MesmoSemAdicao || HaModeloNaLista(dm_);
    if (Segue)
        abreDesigner_();
}

void TMenuModelos::Novo() {
    Adiciona([this] { return GaranteBuilder(dm_)->CriaModelo(tipo_); }, false);
}

void TMenuModelos::Copiar() {
    Adiciona([this] { return GaranteBuilder(dm_)->CopiaModelo(tipo_); }, true);
}

void TMenuModelos::Importar() {
    Adiciona([this] { return GaranteBuilder(dm_)->ImportaModelo(tipo_); }, true);
}

// The result is ignored, since nothing follows a deletion, whether it was confirmed or not.
void TMenuModelos::Excluir() {
    Protegido([this] { GaranteBuilder(dm_)->ExcluiModelo(); });
}

void TMenuModelos::Renomear() {
    Protegido([this] { GaranteBuilder(dm_)->RenomeiaModelo(); });
}
