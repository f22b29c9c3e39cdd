#pragma once
// The reference month of the pay calculation and the payroll report: a month chosen by name
// and a year, turned into the first and the last day by a fixed table of month lengths in
// which February always ends on the 28th (also in leap years), and the period's two masked
// date fields ("!99/99/00;1;_", the year kept with its last two digits).

#include <QDate>
#include <QStringList>

class QComboBox;
class QLineEdit;
namespace zdbctl {
class MaskEdit;
}

// "JANEIRO" to "DEZEMBRO" ("MARCO" without the cedilla), in order.
const QStringList &MesesReferencia();
// The last day of month 1..12 by the fixed table.
int UltimoDiaDoMes(int Mes);
// The mask of the period's date fields.
QString MascaraDataPeriodo();

// Enter in the month or the year: reads the year as a whole number and fills the dates with
// the first and the last day of the chosen month (CbMes's position, January = 0). A year that
// is not a whole number shows "Digite um ano válido" and leaves the dates unchanged; the
// answer says whether they were filled.
bool PreenchePeriodo(const QComboBox *CbMes, const QLineEdit *EdAno, zdbctl::MaskEdit *EdDataI,
                     zdbctl::MaskEdit *EdDataF);

// The date a period field holds; throws zdb::DataError with the conversion message when the
// text is not a date ("  /  /  " included).
QDate DataDoCampo(const zdbctl::MaskEdit *Campo);
