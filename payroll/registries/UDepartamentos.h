#pragma once
// TFDepartamentos: the record screen of a department.

#include "payroll/registries/UCadastroSimples.h"

class TFDepartamentos : public TFCadastroSimples {
    Q_OBJECT
public:
    explicit TFDepartamentos(TDm &dm, QWidget *parent = nullptr);
};
