#pragma once
// TFCargos: the record screen of a position.

#include "payroll/registries/UCadastroSimples.h"

class TFCargos : public TFCadastroSimples {
    Q_OBJECT
public:
    explicit TFCargos(TDm &dm, QWidget *parent = nullptr);
};
