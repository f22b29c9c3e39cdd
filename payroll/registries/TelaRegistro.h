#pragma once
// TFTelaRegistro: what every record screen does with the record its list prepared in a shared
// dataset: "Salvar"/"Gravar" (F6) saves it and closes, "Cancelar" (F7) drops it and closes,
// and any other close asks about unsaved changes. It keeps the data module it was given.

#include "payroll/ui/EdicaoRegistro.h"
#include "platform/forms/Form.h"

class TDm;

class TFTelaRegistro : public zforms::Form {
    Q_OBJECT
public:
    TFTelaRegistro(TDm &dm, zdb::Query &dataset, zdb::Transaction &transacao, QWidget *parent);

    // Saves the record and closes; a refused save shows nothing here and leaves the window open
    // with the record in edit (the error goes on to the caller).
    void Salva();
    // Drops the record's changes and closes.
    void Cancela();

protected:
    // F6 and F7 are consumed: the window may be gone from the screen by the time the key would
    // reach a control.
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    bool FormCloseQuery() override;

    TDm &dm_;

private:
    TEdicaoRegistro edicao_;
};
