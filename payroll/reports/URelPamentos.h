#pragma once
// TFRelPamentos: the payment statement of the pay calculation screen's employee (the current
// row of the data module's QFuncionarios) for the period its two date fields hold when the output
// is made, from a template of type "FRelPamentos": the employee, the movements ("MOV"), the totals
// ("TOTAL") and the commissions ("COMISSAO").

#include "payroll/reports/TelaRelatorio.h"

namespace zdbctl {
class MaskEdit;
}

class TFRelPamentos : public TFTelaRelatorio {
    Q_OBJECT
public:
    // The period fields of the screen that opens it; they must outlive this window.
    TFRelPamentos(TDm &dm, const zdbctl::MaskEdit *EdDataI, const zdbctl::MaskEdit *EdDataF,
                  QWidget *parent = nullptr);

protected:
    void PreparaDados() override;
    QString NadaAImprimir() override;

private:
    const zdbctl::MaskEdit *edDataI_, *edDataF_;
};
