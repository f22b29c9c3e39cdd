#pragma once
// TFPesqDepartamentos: the search list of departments.

#include "payroll/registries/UPesquisa.h"

class TFPesqDepartamentos : public TFPesquisa {
    Q_OBJECT
public:
    explicit TFPesqDepartamentos(TDm &dm, QWidget *parent = nullptr);
};
