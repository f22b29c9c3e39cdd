/*
 * Holds one callback for the whole program; running it before it is defined throws
 * std::logic_error.
 */
#include "payroll/movements/LocalizadorFuncionario.h"

#include <stdexcept>
#include <utility>

namespace {
TLocalizador localizador_;
}

void DefineLocalizador(TLocalizador localizador) { localizador_ = std::move(localizador); }

int ExecutaLocalizador() {
    if (!localizador_)
        throw std::logic_error("localizador de funcionários não definido");
    return localizador_();
}
