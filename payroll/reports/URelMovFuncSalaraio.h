#pragma once
// TFRelMovFuncSalaraio: the salary receipts of one month, one per employee or only the
// employee current in the employee list ("Por Funcionário", offered only when the window is
// opened from that list; from the main menu it prints every employee's), from a template of
// this screen's report type, through the one pipeline "Funcionarios" over
// SPMOVSALARIOFUNC(:MES, :ANO).
//
// The report type and the settings key are the window's component name. The program creates
// one hidden instance at start ("FRelMovFuncSalaraio"), so every window opened from the
// employee list is named "FRelMovFuncSalaraio_1": its templates are the catalogue rows of that
// type, and the templates it creates, copies or imports are stored under it.
//
// Built from the pieces of the report screens (PreparaJanelaRelatorio, CriaBotaoSair,
// TSaidaRelatorio, CriaGradeModelos, TMenuModelos) with controls and keys of its own:
// F6/F7/F8 the outputs, Esc closes, Enter on a non-empty template list (or a double click)
// previews, Enter elsewhere moves to the next control. The popup of the template list holds
// "Novo", "Copiar", "Excluir" and "Importar" (no shortcuts, no "Renomear"); the designer
// follows only an addition. The template list is read-only: a name typed into it would no
// longer match its file.
//
// The printer kind ("Matricial"/"Outros", section IMPRESSORAS) sits on a panel that is never
// shown: the stored value is read on show and written back on close ("O" the first time).

#include "payroll/reports/SaidaRelatorio.h"
#include "platform/forms/Form.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;
class TBtnMetal;
class TDm;
class TFaixaTitulo;
class TImagemBotao;
class TMenuModelos;
namespace zdbctl {
class DBGrid;
class MaskEdit;
} // namespace zdbctl

class TFRelMovFuncSalaraio : public zforms::Form {
    Q_OBJECT
public:
    // Where the window is opened from: the employee list offers "Por Funcionário" (the list's
    // current employee); the main menu, with no employee list behind it, prints the receipts
    // of every employee and does not show it.
    enum class Abertura { ListaDeFuncionarios, Menu };
    explicit TFRelMovFuncSalaraio(TDm &dm, Abertura abertura = Abertura::ListaDeFuncionarios,
                                  QWidget *parent = nullptr);
    ~TFRelMovFuncSalaraio() override;

    QString TipoRelatorio() const { return tipo_; }
    TMenuModelos *MenuModelos() const { return menu_; }

    // The outputs (F6, F7, F8); each answers whether it got to the end.
    bool ImVideoClick();
    bool ImImpressoraClick();
    bool ImConfigClick();

    TFaixaTitulo *LbTitulo;
    zdbctl::DBGrid *DBGrid1;
    QCheckBox *CbFunc;
    QComboBox *EdMes;
    zdbctl::MaskEdit *EdAno;
    TImagemBotao *ImVideo, *ImImpressora, *ImConfig;
    QWidget *Panel2;
    QRadioButton *RbMatricial, *RbOutros;
    TBtnMetal *SpeedButton3;

protected:
    void FormShow() override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(zforms::CloseAction &Action) override;

private:
    void PreparaDados();
    void PintaImpressora();

    TDm &dm_;
    QString tipo_;
    TSaidaRelatorio saida_;
    TMenuModelos *menu_;
};

// The hidden instance the program creates at start; it lives until the program ends.
extern TFRelMovFuncSalaraio *FRelMovFuncSalaraio;
