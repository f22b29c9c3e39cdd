#pragma once
// TFLocFunc: the employee locator. Created when first used and shown modally by the screens
// that need an employee: it lists the active employees whose name begins with the typed
// text and hands the choice back as the current row of the data module's QFuncionarios (modal
// result OK; Esc gives Cancel); its grid is read-only. It never restores the select it put in the
// shared dataset.

#include "platform/forms/Form.h"
#include "platform/forms/LazyInstance.h"

class QLineEdit;
class TDm;
namespace zdbctl {
class DBGrid;
}

class TFLocFunc : public zforms::Form {
    Q_OBJECT
public:
    explicit TFLocFunc(TDm &dm, QWidget *parent = nullptr);
    ~TFLocFunc() override;

    void EdPesquisaKeyPress(QChar &Key);
    void GRidKeyPress();
    void GRidDblClick();

    QLineEdit *EdPesquisa;
    zdbctl::DBGrid *GRid;

protected:
    void FormShow() override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar &Key) override;

private:
    TDm &dm_;
};

// The program's one locator.
extern zforms::LazyInstance<TFLocFunc> FLocFunc;
