#pragma once
// TFRegistra: the installation dialog ("Instalação do Sistema"), shown on a workstation
// without settings file. "Confirmar" writes section "DADOS"; "Cancelar" ends the program.

#include "platform/forms/Form.h"
#include "shared/Ufuncoes.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TBtnMetal;
class QLabel;

class TFRegistra : public zforms::Form {
    Q_OBJECT
public:
    explicit TFRegistra(TSistema sistema = Sistema(), QWidget *parent = nullptr);

    QComboBox *EdModo = nullptr;
    QComboBox *EdUnidade = nullptr;
    QLineEdit *EdSenha = nullptr;
    QLineEdit *EdIP = nullptr;
    QRadioButton *CbWindows = nullptr;
    QRadioButton *CbLinux = nullptr;
    QLineEdit *EdDir = nullptr;
    TBtnMetal *BtnGravar = nullptr;
    TBtnMetal *BtnCancelar = nullptr;

protected:
    void FormShow() override;
    void FormKeyPress(QChar &key) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BtnGravarClick();
    void BtnCancelarClick();
    void CbWindowsClick();
    void CbLinuxClick();
    QLabel *rotulo(const QString &texto, int x, int y, int largura);

    TSistema sistema_;
};
