#pragma once
// TFAddMovFunc: carries each employee's last movement into a chosen month. For every active
// employee (STATUS "A") of the shared employee list, the employee's last movement (the one
// with the highest key) is copied to the 10th of the month typed when it lies in an earlier
// month (month and year taken together); inactive employees get nothing. The copy keeps the
// movement's type, its "%"/"$" choice and TIPO, and is unpaid. The employees go to the server in
// batches of neighbouring codes, each batch one statement; one commit of the main transaction at
// the end, then a message with the number of copies and of the inactive employees left out. Esc
// closes the window.

#include "platform/forms/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class TBtnMetal;
class TDm;
namespace zdbctl {
class MaskEdit;
}

class TFAddMovFunc : public zforms::Form {
    Q_OBJECT
public:
    explicit TFAddMovFunc(TDm &dm, QWidget *parent = nullptr);

    // "Iniciar". A month or year that is not a number, or a date that does not exist, stops
    // the run before anything is written; a refusal of the database stops it at the batch
    // refused (that batch writes nothing).
    void SpeedButton1Click();

    // Employees per statement.
    static constexpr int Lote = 500;

    // What a run did: movements copied, employees left out for not being active.
    struct Resultado {
        int copias = 0;
        int inativos = 0;
    };

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;

private:
    // Copies for the active employees the list shows.
    Resultado Gera(const QDate &dia);

    TDm &dm_;

    QComboBox *EdMes;
    zdbctl::MaskEdit *EdAno;
    TBtnMetal *SpeedButton1;
    QProgressBar *Gauge1;
    QLabel *Label1;
};
