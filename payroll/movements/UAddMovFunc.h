#pragma once
// TFAddMovFunc: carries each employee's last movement into a chosen month. For every row of
// the shared employee list, the employee's last movement (in the order the server returns
// them) is copied to the 10th of the month typed, when its month number is below the one
// typed and the year typed is not below its year. The copy keeps the movement's type, its
// "%"/"$" choice and TIPO, and is unpaid. One commit of the main transaction at the end;
// Esc closes the window.

#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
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
  ~TFAddMovFunc() override;

  // The employee's movements; its parameter follows the current row of Dm->QFuncionarios.
  zdb::UpdateSql UpMovFuncionarios;
  zdb::Query QMovFuncionarios;

  // "Iniciar". Errors (a month or year that is not a number, a date that does not exist,
  // the database's refusal) stop the run before the failing employee's copy is written.
  void SpeedButton1Click();

protected:
  void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
  void FormShow() override;

private:
  void Gera();

  QComboBox *EdMes;
  zdbctl::MaskEdit *EdAno;
  TBtnMetal *SpeedButton1;
  QProgressBar *Gauge1;
  QLabel *Label1;
};

// The instance created at start-up.
extern TFAddMovFunc *FAddMovFunc;
