#pragma once
// TFFuncionario: the employee record screen. It edits the record that the employee list put
// into insert or edit in the data module's QFuncionarios; Enter walks the fields and at the end
// presses "Gravar" (F6), "Cancelar" is F7, and any other close asks about unsaved changes. Money
// shows 1.950,50, CPF 746.824.890-02 and CEP 13208-050 (stored as digits); a typed CPF
// whose check digits are wrong is reported and kept. The small buttons beside the
// department and the initial position open their search lists; one added there is put into
// that lookup on return.

#include "payroll/registries/TelaRegistro.h"

namespace Ui {
class TFFuncionario;
}
namespace zdb {
class Query;
}
namespace zdbctl {
class DBLookupComboBox;
}

class TFFuncionario : public TFTelaRegistro {
    Q_OBJECT
public:
    explicit TFFuncionario(TDm &dm, QWidget *parent = nullptr);
    ~TFFuncionario() override;

    Ui::TFFuncionario *ui;

protected:
    void FormShow() override;

private:
    // Enter moves to the next control in tab order, as the dialog's next-control command does.
    void CampoKeyPress(QChar &Key);
    // Warns about a CPF whose check digits are wrong; the value stays.
    void AvisaCpf();
    void ConfiguraBotoes();
    // Shows the search list Lista of `Registro` modally; a row saved in it becomes the value of
    // `Combo`, whose list it is, and the focus returns to `Combo`.
    template <typename Lista>
    void AbreLista(zdb::Query &Registro, const char *Chave, zdbctl::DBLookupComboBox *Combo);
};
