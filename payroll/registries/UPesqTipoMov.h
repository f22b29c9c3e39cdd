#pragma once
// TFPesqTipoMov: the search list of financial movement types.

#include "payroll/registries/UPesquisa.h"

class TFPesqTipoMov : public TFPesquisa {
    Q_OBJECT
public:
    explicit TFPesqTipoMov(TDm &dm, QWidget *parent = nullptr);
};
