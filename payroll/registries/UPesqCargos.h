#pragma once
// TFPesqCargos: the search list of positions.

#include "payroll/registries/UPesquisa.h"

class TFPesqCargos : public TFPesquisa {
    Q_OBJECT
public:
    explicit TFPesqCargos(TDm &dm, QWidget *parent = nullptr);
};
