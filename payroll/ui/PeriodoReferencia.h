#pragma once
// The reference month of the pay calculation and the report screens: a month chosen by name
// and a year, turned into the first and the last day by a fixed table of month lengths in
// which February always ends on the 28th (also in leap years), and the period's two masked
// date fields ("!99/99/00;1;_", the year kept with its last two digits).

#include <QDate>
#include <QObject>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;
namespace zdbctl {
class MaskEdit;
}

// The last day of month 1..12 by the fixed table.
int UltimoDiaDoMes(int Mes);

// The date a period field holds; throws zdb::DataError with the conversion message when the
// text is not a date ("  /  /  " included).
QDate DataDoCampo(const zdbctl::MaskEdit *Campo);

// The period's four fields of a window: the month list CbMes ("JANEIRO" to "DEZEMBRO",
// "MARCO" without the cedilla), the year EdAno and the two date fields, each under its caption
// ("Mês de Referência", "Ano", "Data Inicial", "Data Final"). The window owns the widgets;
// where they go and what Enter does in them is the window's.
class TCamposPeriodo : public QObject {
    Q_OBJECT
public:
    // The date fields' names: "EdDatai"/"EdDataf" on the report screens, "EdDataI"/"EdDataF"
    // on the pay calculation.
    TCamposPeriodo(QWidget *Janela, const QString &NomeDataI, const QString &NomeDataF);

    QComboBox *const CbMes;
    QLineEdit *const EdAno;
    zdbctl::MaskEdit *const EdDataI;
    zdbctl::MaskEdit *const EdDataF;

    // The captions on row `Linha` of `Grade` and the fields under them, from `Coluna` on.
    void Dispoe(QGridLayout *Grade, int Linha, int Coluna) const;

    // Today's month and year.
    void MostraMesAtual();

    // Enter in the month or the year: reads the year as a whole number and fills the dates
    // with the first and the last day of the chosen month. A year that is not a whole number
    // shows "Digite um ano válido" and leaves the dates unchanged; the answer says whether
    // they were filled.
    bool Preenche();

    // From now on the dates show the period of the month and the year on the screen, whenever
    // either changes (by the program or the user) and at once: a year of four digits gives the
    // month's first and last day, any other year text empties both dates, so an output is
    // refused rather than made for a period the screen does not show.
    void DatasAcompanhamMesEAno();

private:
    void Acompanha();

    bool acompanha_ = false;
};
