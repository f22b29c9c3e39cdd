#pragma once
// TFRelFolha: the payroll report. Every active employee (or those of one branch with
// "Por Filial") with the period's additions and discounts, commissions and pay totals, from
// a template of type "FRelFolha". The period comes from the two date fields, which show the
// reference month and year (and Enter in the year fills again); the period text "Periodo" is
// the month name and the year as shown.

#include "payroll/reports/TelaRelatorio.h"

class TFRelFolha : public TFRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TFRelFolha(TDm &dm, QWidget *parent = nullptr);

    QCheckBox *const CbFilial;

protected:
    void PreparaDados() override;
    QString NadaAImprimir() override;

private:
    QStringList filtroFuncionarios_; // the WHERE lines of the employees listed
};
