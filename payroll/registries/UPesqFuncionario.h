#pragma once
// TFPesqFuncionario: the employee search list. Besides the common list it switches an
// employee between active and inactive (F5), shows inactive employees in red, opens the
// record screen's lookup lists and the movement dataset, and has the popup menu into
// movement entry, movement copying and salary receipt printing.

#include "payroll/registries/UPesquisa.h"

#include <functional>

class QAction;
class QMenu;

// What the popup menu opens: screens of the movements and the reports, which the registries
// do not know; whoever creates the list hands them in (the shell, LigacaoTelas.h).
struct TEntradasFuncionario {
    // "Descontos" ("D") and "Acréscimos" ("A"): a new movement of that kind for the list's
    // current employee.
    std::function<void(const QString &Tipo)> NovoMovimento;
    // "Copiar Movimentação": the monthly generation.
    std::function<void()> CopiaMovimentacao;
    // "Impressão": a new salary receipt window.
    std::function<void()> ImprimeRecibo;
};

class TFPesqFuncionario : public TFPesquisa {
    Q_OBJECT
public:
    TFPesqFuncionario(TDm &dm, TEntradasFuncionario entradas, QWidget *parent = nullptr);

    void ImExcluirClick();

    QMenu *PopupMenu1;
    QAction *Dessconto1, *Acrescimo1, *CopiarMovimentao1, *ImprimirReciboSalarial1;

protected:
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void GridDrawColumnCell(const zdbctl::GridRow &Linha, const zdb::Field &Campo,
                            zdbctl::CellStyle &Estilo) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
