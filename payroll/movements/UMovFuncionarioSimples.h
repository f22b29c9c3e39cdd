#pragma once
// TFMovFuncionarioSimples: records one addition or discount against one employee. The
// opener has appended a row to the data module's QMovFuncionarios and set its TIPO; creating the
// window closes the shared employee list and runs the employee locator before the window shows. Its
// title (band and window) is the kind of that row: "Acréscimo" or "Desconto". F6 saves, Esc
// cancels, Enter moves to the next control. The window frees itself on close.

#include "payroll/ui/EdicaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/forms/Form.h"

class QLabel;
class TBtnMetal;
class TDm;
namespace zdbctl {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
} // namespace zdbctl

class TFMovFuncionarioSimples : public zforms::Form {
    Q_OBJECT
public:
    explicit TFMovFuncionarioSimples(TDm &dm, QWidget *parent = nullptr);
    ~TFMovFuncionarioSimples() override;

    // The red kind label; the employee list writes "Acréscimo" or "Desconto" into it.
    QLabel *LbTipo;

    // The description suggestions: every distinct description recorded.
    zdb::Query QNomes;

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(zforms::CloseAction &action) override;

private:
    void BtnLocFuncClick();
    void BtnGravarClick();
    void BtnCancelarClick();

    TDm &dm_;
    zdb::Query &movimento_;
    // Saving and cancelling the movement in the main transaction; the close question.
    TEdicaoRegistro edicao_;

    zdbctl::DBEdit *DBEdit1, *DBEdit2, *DBEdit3;
    zdbctl::DBLookupComboBox *DBLookupComboBox1;
    zdbctl::DBComboBox *EdDescricao;
    zdbctl::DBRadioGroup *DBRadioGroup2;
    TBtnMetal *BtnLocFunc, *BtnGravar, *BtnCancelar;
};

// The employee list's "Acréscimos" ("A") and "Descontos" ("D"): a new movement of that kind
// for the list's current employee, the kind written into LbTipo, the window shown modally.
// The type list offers the types of that kind, as from the main window's entries.
void NovoMovimentoDoFuncionario(TDm &dm, const QString &Tipo);
