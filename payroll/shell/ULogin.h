#pragma once
// TFLogin: identifies the user against the suite's user list before the main window shows.
// Shown modally at start-up; it closes only on a valid login (modal result mrOk) or when
// the user leaves through "Sair do sistema?" (modal result mrAbort).

#include "platform/forms/Form.h"

class TDm;
namespace Ui {
class TFLogin;
}

class TFLogin : public zforms::Form {
    Q_OBJECT
public:
    // Loads the whole user list of the data module.
    explicit TFLogin(TDm &dm, QWidget *parent = nullptr);
    ~TFLogin() override;

    // The stored form of a password: each character, as an 8-bit code, shifted by the user's
    // code modulo 256.
    static QString SenhaArmazenada(const QString &senha, int codUsuario);

protected:
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(zforms::CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EdLoginEnter();
    void EdSenhaEnter();
    void EdLoginKeyPressEnter();
    void EdSenhaKeyPressEnter();
    void BtnSairClick();
    bool LoginValido();
    void MostraAjuda(const QString &texto);
    void MostraErro(const QString &texto);
    void VoltaAoLogin();

    Ui::TFLogin *ui;
    TDm &dm_;
    bool saindo_ = false;
};

extern TFLogin *FLogin;
