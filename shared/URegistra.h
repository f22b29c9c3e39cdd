#pragma once
// TFRegistra: the installation dialog ("Instalação do Sistema"), shown on a workstation
// without settings file. "Confirmar" writes section "DADOS"; "Cancelar" ends the program.
// remivo's "Sistema › Configurações" opens it to change the settings of an installed
// workstation (Uso::Alteracao): the fields show what the file holds, a line says that what is
// saved takes effect at the next start, and "Cancelar" only closes the dialog.

#include "platform/forms/Form.h"
#include "shared/Sistema.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TBtnMetal;
class QLabel;

class TFRegistra : public zforms::Form {
    Q_OBJECT
public:
    enum class Uso { Instalacao, Alteracao };
    explicit TFRegistra(TSistema sistema = Sistema(), Uso uso = Uso::Instalacao,
                        QWidget *parent = nullptr);

    QComboBox *EdModo = nullptr;
    QComboBox *EdUnidade = nullptr;
    QLineEdit *EdSenha = nullptr;
    QLineEdit *EdIP = nullptr;
    QRadioButton *CbWindows = nullptr;
    QRadioButton *CbLinux = nullptr;
    QLineEdit *EdDir = nullptr;
    TBtnMetal *BtnGravar = nullptr;
    TBtnMetal *BtnCancelar = nullptr;
    // Alteracao only: "the settings take effect at the next start".
    QLabel *LbProximoInicio = nullptr;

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
    // The fields as section "DADOS" of the file has them.
    void MostraConfiguracaoAtual();

    TSistema sistema_;
    Uso uso_;
};
