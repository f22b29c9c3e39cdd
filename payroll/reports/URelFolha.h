#pragma once
// TFRelFolha: the payroll report. Every active employee (or those of one branch with
// "Por Filial") with the period's additions and discounts, commissions and pay totals, from
// a template of type "FRelFolha". The period comes from the two date fields, which show the
// reference month and year (and Enter in the year fills again); the period text "Periodo" is
// the month name and the year as shown.

#include "payroll/reports/TelaRelatorio.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace zdbctl {
class DBLookupComboBox;
class MaskEdit;
} // namespace zdbctl

class TFRelFolha : public TFTelaRelatorio {
    Q_OBJECT
public:
    explicit TFRelFolha(QWidget *parent = nullptr);

    QComboBox *CbMes;
    QLineEdit *EdAno;
    zdbctl::MaskEdit *EdDatai, *EdDataf;
    QCheckBox *CbFilial;
    zdbctl::DBLookupComboBox *DBLookupComboBox1;

protected:
    void PreparaDados() override;
    QString NadaAImprimir() override;

private:
    QStringList filtroFuncionarios_; // the WHERE lines of the employees listed
};
