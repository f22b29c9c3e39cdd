#pragma once
// TFFuncionario: the employee record screen. It edits the record that the employee list put
// into insert or edit in Dm->QFuncionarios; Enter walks the fields and at the end presses
// "Gravar" (F6), "Cancelar" is F7, and any other close asks about unsaved changes.

#include "payroll/registries/TelaRegistro.h"

namespace Ui {
class TFFuncionario;
}

class TFFuncionario : public TFTelaRegistro {
  Q_OBJECT
public:
  explicit TFFuncionario(QWidget *parent = nullptr);
  ~TFFuncionario() override;

  Ui::TFFuncionario *ui;

protected:
  void FormShow() override;

private:
  // Enter moves to the next control in tab order, as the dialog's next-control command does.
  void CampoKeyPress(QChar &Key);
  void ConfiguraBotoes();
};
