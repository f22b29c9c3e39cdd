#pragma once
// Credentials dialog: the SCPC account code and password of this workstation.

#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;

class TFConf : public zforms::Form {
    Q_OBJECT
public:
    explicit TFConf(QWidget *parent = nullptr);
    ~TFConf() override;

    void BitBtn1Click(); // Salvar
    void BitBtn2Click(); // Cancelar

    QLineEdit *Codigo = nullptr;
    QLineEdit *Senha = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    void FormShow() override;
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
};

extern TFConf *FConf;
