#pragma once
// TFCalcSalario: an employee's pay for a period, as the server procedures compute it: the
// period's additions and discounts, the commissions and the five totals. The employee is
// the current row of the data module's QFuncionarios (the locator picks it: on opening, with F3 or
// its button; the grids and totals then show that employee's figures or none). Enter in the month
// or the year fills the period from the fixed month table; Enter in the final date calculates.
// "Alterar"/"Excluir" on the movement grid edit or delete one movement in the main transaction, and
// the grid, the commissions and the totals are read again for the same period; "Gravar" commits
// that transaction, "Cancelar" rolls it back, each saying in the status line what it saved or
// undid; "Confirmar Pgto" marks the period's movements as paid. Esc closes, like "Sair"; closing
// with changes not yet saved asks whether to save them (Sim: as "Gravar", Não: as "Cancelar",
// Cancelar: the screen stays), so that no change outlives the screen uncommitted. The window frees
// itself on close.

#include "payroll/ui/EdicaoRegistro.h"
#include "platform/forms/Form.h"

#include <QDate>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class TBtnMetal;
class TCamposPeriodo;
class TDm;
namespace zdbctl {
class DBEdit;
class DBGrid;
class MaskEdit;
} // namespace zdbctl

class TFCalcSalario : public zforms::Form {
    Q_OBJECT
public:
    explicit TFCalcSalario(TDm &dm, QWidget *parent = nullptr);
    ~TFCalcSalario() override;

    // The period's fields, which the payment report reads.
    zdbctl::MaskEdit *EdDataI, *EdDataF;

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;
    bool FormCloseQuery() override;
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
    // The employee's movements, commissions and totals of the period, under the hourglass.
    void CalculaMovimentos(int funcionario, const QDate &inicio, const QDate &fim);
    int FuncionarioAtual() const;
    // The changes made here since the last "Gravar" or "Cancelar" ("1 movimento alterado e 2
    // excluídos"); empty when there are none.
    QString AlteracoesPendentes() const;
    void Situacao(const QString &texto);
    // Runs a handler; an error goes to the standard error box and the screen stays as it is.
    template <typename F> void Protegido(F &&f);

    TDm &dm_;
    // "Gravar" and "Cancelar": the main transaction's work, the movement edits and deletions.
    TEdicaoRegistro edicao_;
    int alterados_ = 0;
    int excluidos_ = 0;

    TCamposPeriodo *periodo_;
    QComboBox *CbMes;
    QLabel *LbSituacao; // what "Gravar" or "Cancelar" did, what is still to be saved
    QLineEdit *EdAno;
    zdbctl::DBEdit *DBEdit6, *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
    zdbctl::DBGrid *Grid, *DBGrid1;
    QAction *Alterar1, *Excluir1;
    TBtnMetal *BtnLocFunc, *BtnImprimir, *BtnConfPgto, *BtnGravar, *BtnCancelar, *BtnSair;
};
