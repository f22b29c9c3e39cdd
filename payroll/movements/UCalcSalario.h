#pragma once
// TFCalcSalario: an employee's pay for a period, as the server procedures compute it: the
// period's additions and discounts, the commissions and the five totals. The employee is
// the current row of Dm->QFuncionarios (the locator picks it: on opening, with F3 or its
// button; the grids and totals then show that employee's figures or none). Enter in the
// month or the year fills the period from the fixed month table;
// Enter in the final date calculates. "Alterar"/"Excluir" on the movement grid edit or
// delete one movement in the main transaction, and the grid, the commissions and the totals
// are read again for the same period; "Gravar" commits that transaction,
// "Cancelar" rolls it back, "Confirmar Pgto" marks the period's movements as paid.
// The window frees itself on close.

#include "payroll/ui/EdicaoRegistro.h"
#include "platform/forms/Form.h"

#include <QDate>

class QAction;
class QComboBox;
class QLineEdit;
class TBtnMetal;
class TCamposPeriodo;
namespace zdbctl {
class DBEdit;
class DBGrid;
class MaskEdit;
} // namespace zdbctl

class TFCalcSalario : public zforms::Form {
    Q_OBJECT
public:
    explicit TFCalcSalario(QWidget *parent = nullptr);
    ~TFCalcSalario() override;

    // The period's fields, which the payment report reads.
    zdbctl::MaskEdit *EdDataI, *EdDataF;

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;
    void FormClose(zforms::CloseAction &action) override;

private:
    void BtnLocFuncClick();
    void PreencheDatas();
    void Calcula();
    void AlterarClick();
    void ExcluirClick();
    void BtnImprimirClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnConfPgtoClick();
    void ReabreMovimentos();
    // The figures shown follow the employee shown: after the locator, the period in the date
    // fields is calculated for the current employee; without a valid period the grids and
    // totals are emptied.
    void FigurasDoFuncionario();
    int FuncionarioAtual() const;
    // Runs a handler; an error goes to the standard error box and the screen stays as it is.
    template <typename F> void Protegido(F &&f);

    // "Gravar" and "Cancelar": the main transaction's work, the movement edits and deletions.
    TEdicaoRegistro edicao_;

    TCamposPeriodo *periodo_;
    QComboBox *CbMes;
    QLineEdit *EdAno;
    zdbctl::DBEdit *DBEdit6, *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
    zdbctl::DBGrid *Grid, *DBGrid1;
    QAction *Alterar1, *Excluir1;
    TBtnMetal *BtnLocFunc, *BtnImprimir, *BtnConfPgto, *BtnGravar, *BtnCancelar, *BtnSair;
};
