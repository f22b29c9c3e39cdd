#pragma once
// TFTipoMov: the record screen of a financial movement type: the description, the kind
// (addition or discount), the calculation mode (percentage or amount) and "Em Folha".

#include "payroll/registries/UCadastroSimples.h"

namespace zdbctl {
class DBCheckBox;
class DBRadioGroup;
} // namespace zdbctl

class TFTipoMov : public TFCadastroSimples {
    Q_OBJECT
public:
    explicit TFTipoMov(TDm &dm, QWidget *parent = nullptr);

    zdbctl::DBRadioGroup *DBRadioGroup1, *DBRadioGroup2;
    zdbctl::DBCheckBox *DBCheckBox1;
};
