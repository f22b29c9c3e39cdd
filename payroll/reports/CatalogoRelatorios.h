#pragma once
// The template catalogue over the data module's QRelatorios, as the calling screen opened it.

#include "payroll/reports/BibliotecaModelos.h"

namespace zdb {
class Query;
}

class TCatalogoRelatorios : public TCatalogoModelos {
public:
    explicit TCatalogoRelatorios(zdb::Query &QRelatorios) : relatorios_(QRelatorios) {}
    bool TemAtual() const override;
    QString NomeAtual() const override;
    bool Existe(const QString &Tipo, const QString &Nome) const override;
    void Adiciona(const QString &Nome, const QString &Tipo) override;
    void RenomeiaAtual(const QString &Nome) override;
    void ExcluiAtual() override;

private:
    void Commita();
    zdb::Query &relatorios_;
};
