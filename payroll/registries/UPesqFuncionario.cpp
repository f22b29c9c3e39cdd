/*
 * Turns the common search list into the employee list, with a status switch, a popup menu and red
 * inactive rows. TFPesquisa builds and opens the list first; the constructor then adds its button,
 * the menu and the datasets other screens will read. Keys and cell drawing also go to the base
 * class first, and the employee rules are applied to what it leaves. The menu items do no work
 * here but call the functions passed in.
 */
#include "payroll/registries/UPesqFuncionario.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UFuncionario.h"
#include "payroll/ui/EdicaoRegistro.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/forms/Hourglass.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao(TDm &dm) {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Funcionários");
    c.Dataset = &dm.QFuncionarios;
    c.Fonte = &dm.DsFuncionarios;
    c.Tabela = s::FUNCIONARIOS::Table;
    c.Coluna = s::FUNCIONARIOS::NOME;
    c.Colunas = {{s::FUNCIONARIOS::CODFUNCIONARIO, {}, 78}, {s::FUNCIONARIOS::NOME, {}, 274}};
    c.Tamanho = {409, 371};
    c.NenhumEncontrado = QStringLiteral("Nenhum funcionário encontrado");
    // After a search the focus stays in the text box, even when rows were found.
    c.FocoNaGradeAposPesquisa = false;
    // The list frees the record screen when the modal call returns.
    c.AbreCadastro = [&dm] {
        // An automatic object, destroyed at the end of the lambda, so its close action must not be
        // Free, which the simple record screens use.
        TFFuncionario ficha(dm);
        ficha.ShowModal();
    };
    return c;
}
} // namespace

TFPesqFuncionario::TFPesqFuncionario(TDm &dm, TEntradasFuncionario entradas, QWidget *parent)
    : TFPesquisa(dm, Configuracao(dm), parent) {
    setObjectName(QStringLiteral("FPesqFuncionario"));
    connect(AcrescentaBotao(QStringLiteral("ImExcluir"), QStringLiteral("Ativar\\Inativar"),
                            QStringLiteral("F5"), QStyle::SP_DialogApplyButton),
            &TImagemBotao::clicked, this, &TFPesqFuncionario::ImExcluirClick);

    // The shortcuts are shown in the menu and answered by FormKeyDown, so that they work
    // wherever the focus is (the search box would take Ctrl+A for itself).
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *nome, const QString &texto, const QKeySequence &atalho) {
        QAction *a = PopupMenu1->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        // With a wider context Qt would answer the shortcut too, in competition with FormKeyDown.
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    Dessconto1 =
        item("Dessconto1", QStringLiteral("Descontos"), QKeySequence(Qt::CTRL | Qt::Key_D));
    Acrescimo1 =
        item("Acrescimo1", QStringLiteral("Acréscimos"), QKeySequence(Qt::CTRL | Qt::Key_A));
    CopiarMovimentao1 =
        item("CopiarMovimentao1", QStringLiteral("Copiar Movimentação"), QKeySequence());
    ImprimirReciboSalarial1 = item("ImprimirReciboSalarial1", QStringLiteral("Impressão"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P));
    // Each item runs the entry handed in for it; the entries work on this list's dataset
    // ("Copiar Movimentação" on the employees it shows, the receipt window's "Por Funcionário"
    // on its current employee).
    const auto novoMovimento = entradas.NovoMovimento;
    connect(Dessconto1, &QAction::triggered, this,
            [novoMovimento] { novoMovimento(QStringLiteral("D")); });
    connect(Acrescimo1, &QAction::triggered, this,
            [novoMovimento] { novoMovimento(QStringLiteral("A")); });
    connect(CopiarMovimentao1, &QAction::triggered, this, std::move(entradas.CopiaMovimentacao));
    connect(ImprimirReciboSalarial1, &QAction::triggered, this, std::move(entradas.ImprimeRecibo));

    // The record screen's lookups and the movement entry's dataset, complete.
    const zforms::Hourglass ampulheta;
    dm_.AbreQuery(dm_.QDepartamentos, true);
    dm_.AbreQuery(dm_.QCargos, true);
    dm_.AbreQuery(dm_.QMovFuncionarios, true);
    dm_.AbreQuery(dm_.QCidades, true);
}

void TFPesqFuncionario::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
    // The base class sets Key to 0 for F2, F3 and F4, so a key it has handled matches nothing
    // below.
    TFPesquisa::FormKeyDown(Key, Shift);
    if (Key == Qt::Key_F5) {
        Key = 0;
        ImExcluirClick();
        return;
    }
    if (Shift & Qt::ControlModifier) {
        // Takes the shortcuts from the menu itself, so a new Ctrl item needs no code here. Ctrl+D
        // arrives as Key_D with the Control bit, matches Dessconto1 and runs novoMovimento with
        // "D". "Copiar Movimentação" has no shortcut and is skipped before the first key is read.
        for (QAction *a : PopupMenu1->actions())
            if (!a->shortcut().isEmpty() && a->shortcut()[0].key() == Qt::Key(Key) &&
                a->isEnabled()) {
                Key = 0;
                a->trigger();
                return;
            }
    }
}

void TFPesqFuncionario::contextMenuEvent(QContextMenuEvent *event) {
    PopupMenu1->popup(event->globalPos());
}

void TFPesqFuncionario::ImExcluirClick() {
    zdb::Query &q = Dataset();
    // Edit on an empty dataset starts a new record, as ImAlterarClick relies on; without this
    // check F5 would create an employee instead of switching one.
    if (!q.Active() || q.IsEmpty())
        return;
    q.Edit();
    zdb::Field *status = q.FieldByName(s::FUNCIONARIOS::STATUS);
    // Trimmed, so a padded "A " counts as active and becomes "I". Every other value, blank
    // included, becomes "A".
    status->SetAsString(status->AsString().trimmed() == QLatin1String("A") ? QStringLiteral("I")
                                                                           : QStringLiteral("A"));
    TEdicaoRegistro(q, dm_.Ts).Grava();
}

void TFPesqFuncionario::GridDrawColumnCell(const zdbctl::GridRow &Linha, const zdb::Field &Campo,
                                           zdbctl::CellStyle &Estilo) {
    // Must come first: on striped rows the base class sets the text to black, which would
    // overwrite the red.
    TFPesquisa::GridDrawColumnCell(Linha, Campo, Estilo);
    // No grid column shows STATUS, so the list's select has to deliver it for this test.
    if (Linha.value(s::FUNCIONARIOS::STATUS).toString().trimmed() == QLatin1String("I"))
        Estilo.foreground = QColor(255, 0, 0);
}
