#pragma once
// TFModeloNovoRel: the new-template dialog (paper, orientation and name).

#include "platform/forms/Form.h"

class QLineEdit;
class QRadioButton;
class TBtnMetal;

class TFModeloNovoRel : public zforms::Form {
    Q_OBJECT
public:
    explicit TFModeloNovoRel(QWidget *parent = nullptr);

    QRadioButton *RbA4, *RbContinuo, *RbRazo, *RbRetrato, *RbPaisagem;
    QLineEdit *EdNome;
    TBtnMetal *BtnGravar, *BtnCancelar;

    // The base template file for the chosen paper and orientation.
    QString ArquivoBase() const;

protected:
    void FormShow() override;
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;

private:
    void BtnGravarClick();
    void BtnCancelarClick();
};
