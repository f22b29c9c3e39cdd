#pragma once
// TFTelaRelatorio: the report screen frame of the payroll, voucher and payment reports. A
// white borderless window whose title band "Imprimir" (LbTitulo) moves it when dragged; the
// screen's own fields (Campos, above the template list); the template list (DBGrid1, over
// the data module's QRelatorios restricted to the report type); the three outputs, each a picture
// with its label and hint and a button (ImVideo/BtnVideo "F6", ImImpressora/BtnImpressora "F7",
// ImConfig/BtnConfigurar "F8"); "Sair-Esc" (SpeedButton3); the popup menu of template actions
// (right button anywhere, shortcuts from any control).
//
// A screen derives from it with its report type (its component name, "FRelFolha"), adds its
// controls to Campos (CriaPeriodo puts the reference period on its first two rows) and writes
// PreparaDados: the host's queries and pipelines, then
// CarregaModeloAtual (template and document name "Zelvora - Imprimir"). The frame runs the
// preparation under the hourglass before every output and designer opening (TSaidaRelatorio),
// keeps FOCO, and on closing gives back the template list (FechaQuery), destroys the report
// host and frees the window.
//
// Keys: F3 template list; F6/F7/F8 the outputs; Esc closes; Enter or a double click on a
// non-empty template list previews; F2, Ctrl+C, Ctrl+Del, Ins, F4 the popup's items; with the
// period, Enter in the month moves to the year and Enter in the year fills the period and
// moves on. A screen
// that handles keys of its own does so in FormKeyDown and then calls this one's.
//
// The pieces are usable without the frame (the salary receipt screen does): the window
// (PreparaJanelaRelatorio, CriaBotaoSair below), TSaidaRelatorio (SaidaRelatorio.h), and
// CriaGradeModelos and TMenuModelos (MenuModelos.h).

#include "payroll/reports/SaidaRelatorio.h"
#include "platform/forms/Form.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TBtnMetal;
class TFBuilder;
class TFaixaTitulo;
class TImagemBotao;
class TCamposPeriodo;
class TDm;
class TMenuModelos;
namespace zdb {
class DataSource;
}
namespace zdbctl {
class DBGrid;
class DBLookupComboBox;
class MaskEdit;
} // namespace zdbctl

// The window of a report screen: named Tipo (its report type), white and borderless, freed on
// closing; on top the title band, which moves the window when dragged, over the body, which
// the screen fills.
struct TJanelaRelatorio {
    TFaixaTitulo *Faixa;
    QVBoxLayout *Corpo;
};
TJanelaRelatorio PreparaJanelaRelatorio(zforms::Form *Janela, const QString &Tipo,
                                        const QString &Titulo);
// "Sair-Esc" (SpeedButton3), which closes the window.
TBtnMetal *CriaBotaoSair(zforms::Form *Janela);

class TFTelaRelatorio : public zforms::Form {
    Q_OBJECT
public:
    // Creation: FiltraRelatorios with the type, and the report host unless one is open.
    TFTelaRelatorio(TDm &dm, const QString &Tipo, QWidget *parent);
    ~TFTelaRelatorio() override;

    QString TipoRelatorio() const { return tipo_; }

    // The outputs (F6, F7, F8); each answers whether it got to the end.
    bool BtnVideoClick();
    bool BtnImpressoraClick();
    bool BtnConfigurarClick();

    TMenuModelos *MenuModelos() const { return menu_; }

protected:
    // The host's queries and pipelines and the template; throws to stop the output.
    virtual void PreparaDados() = 0;
    // After PreparaDados, before F6 and F7: "Nenhum ... no período." when the report has
    // nothing to print (it then is neither previewed nor printed), else empty.
    virtual QString NadaAImprimir() = 0;
    // Loads the current template and names the document "Zelvora - " + the title.
    void CarregaModeloAtual();
    TFBuilder &Host() const;
    // The reference period on the first two rows of Campos (date fields EdDatai and EdDataf):
    // on show this month and year, and the dates follow the month and the year as they change.
    TCamposPeriodo *CriaPeriodo();

    // Shows this month in the period (focusing the month), then reads FOCO: empty or "V"
    // focuses BtnVideo, "I" BtnImpressora.
    void FormShow() override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(zforms::CloseAction &Action) override;

    TDm &dm_;
    QGridLayout *Campos;
    TFaixaTitulo *LbTitulo;
    zdbctl::DBGrid *DBGrid1;
    TImagemBotao *ImVideo, *ImImpressora, *ImConfig;
    TBtnMetal *BtnVideo, *BtnImpressora, *BtnConfigurar, *SpeedButton3;

private:
    QString tipo_;
    TSaidaRelatorio saida_;
    TMenuModelos *menu_;
    TCamposPeriodo *periodo_ = nullptr;
};

// What narrows a report over a period: the check box "Por …" (its caption and name) and the
// list it picks from, the key and the shown field of a data source.
struct TEscolhaRelatorio {
    QString Rotulo, Nome;
    zdb::DataSource *Lista;
    QString Chave, Campo;
};

// A report screen over the reference period with one choice that narrows it (the payroll's
// "Por Filial", the vouchers' "Por tipo"): the period on the first two rows of Campos, the
// check box (CbEscolha) and its list (DBLookupComboBox1) on the third. Tab order: the dates,
// the check box, the list, the templates, the outputs, then the month and the year.
class TFRelatorioPeriodo : public TFTelaRelatorio {
    Q_OBJECT
public:
    QComboBox *CbMes;
    QLineEdit *EdAno;
    zdbctl::MaskEdit *EdDatai, *EdDataf;
    zdbctl::DBLookupComboBox *DBLookupComboBox1;

protected:
    TFRelatorioPeriodo(TDm &dm, const QString &Tipo, const TEscolhaRelatorio &Escolha,
                       QWidget *parent);

    QCheckBox *CbEscolha;
};
