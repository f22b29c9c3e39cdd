#pragma once
// TFAddMovFunc: carries each employee's last movement into a chosen month. For every row of
// the shared employee list, the employee's last movement (the one with the highest key) is
// copied to the 10th of the month typed when it lies in an earlier month (month and year
// taken together). The copy keeps the movement's type, its "%"/"$" choice and TIPO, and is
// unpaid. The employees go to the server in batches, each batch one statement; one commit
// of the main transaction at the end, then a message with the number of copies. Esc closes
// the window.

#include "platform/forms/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class TBtnMetal;
namespace zdbctl {
class MaskEdit;
}

class TFAddMovFunc : public zforms::Form {
    Q_OBJECT
public:
    explicit TFAddMovFunc(QWidget *parent = nullptr);

    // "Iniciar". A month or year that is not a number, or a date that does not exist, stops
    // the run before anything is written; a refusal of the database stops it at the batch
    // refused (that batch writes nothing).
    void SpeedButton1Click();

    // Employees per statement.
    static constexpr int Lote = 500;

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;

private:
    // Copies for the employees the list shows; returns how many movements were copied.
    int Gera(const QDate &dia);

    QComboBox *EdMes;
    zdbctl::MaskEdit *EdAno;
    TBtnMetal *SpeedButton1;
    QProgressBar *Gauge1;
    QLabel *Label1;
};
