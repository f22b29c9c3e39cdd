#pragma once
// TFRelVales: the voucher report. The movements (additions and discounts together) dated in
// the period, both dates included, of every employee or, with "Por tipo", of the movement type
// picked in the list, ordered by employee name, from a template of type "FRelVales". The
// movement's kind keeps the name TIPO; the type's description reaches templates as TIPO_1.
// The period's fields are those of the payroll screen: the reference month and year, and the
// two dates that follow them (and may be typed over).

#include "payroll/reports/TelaRelatorio.h"

class TFRelVales : public TFRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TFRelVales(TDm &dm, QWidget *parent = nullptr);

    QCheckBox *const Cbtipo;

protected:
    void PreparaDados() override;
    QString NadaAImprimir() override;
};
