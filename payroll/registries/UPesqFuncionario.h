#pragma once
// TFPesqFuncionario: the employee search list. Besides the common list it switches an
// employee between active and inactive (F5), shows inactive employees in red, opens the
// record screen's lookup lists and the movement dataset, and has the popup menu into
// movement entry, movement copying and salary receipt printing.

#include "payroll/registries/UPesquisa.h"

class QAction;
class QMenu;

class TFPesqFuncionario : public TFPesquisa {
    Q_OBJECT
public:
    explicit TFPesqFuncionario(QWidget *parent = nullptr);

    void ImExcluirClick();

    QMenu *PopupMenu1;
    QAction *Dessconto1, *Acrescimo1, *CopiarMovimentao1, *ImprimirReciboSalarial1;

protected:
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void GridDrawColumnCell(const zdbctl::GridRow &Linha, const zdb::Field &Campo,
                            zdbctl::CellStyle &Estilo) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
