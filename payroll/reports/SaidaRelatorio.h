#pragma once
// The output of a report screen, shared by every report screen:
//
//   TSaidaRelatorio Saida(dm, Tipo, [this] { PreparaDados(); }, this);
//   Saida.Visualizar();   // F6: prepare, preview on the screen, then FOCO = "V"
//   Saida.Imprimir();     // F7: prepare, print, then FOCO = "I"
//   Saida.Configurar();   // F8: prepare, the designer (modal) on the loaded template
//   Saida.VisualizarDaLista();   // Enter or double click on the template list: Visualizar,
//                                // or nothing when the list is empty
//   Saida.AplicaFoco(BtnVideo, BtnImpressora);   // on show, by the stored FOCO
//   Saida.SemDados([this] { return ...; });       // "Nenhum ... no período." when empty
//
// The preparation runs under the hourglass (restored also on error), and so does the printing. Any
// error (a date that is not a date, a query the server refuses, a template missing or damaged, a
// printer that fails) is shown in the standard error box, nothing more is output, and FOCO is
// written only after an output that succeeded. Each call answers whether it got to the end.
//
// The helpers below are the steps the screens' preparations are made of.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TDm;
class TFBuilder;
namespace zdb {
class Query;
}
namespace zdbctl {
class MaskEdit;
}
namespace zrep {
class DbPipeline;
}

class TSaidaRelatorio {
public:
    // Tipo: the screen's report type, also its key in section FOCO of the settings file.
    TSaidaRelatorio(TDm &dm, QString Tipo, std::function<void()> Prepara, QWidget *Janela);

    bool Visualizar();
    bool Imprimir();
    bool Configurar();
    bool VisualizarDaLista();

    // After the preparation of F6 and F7: the message when the report has nothing to print,
    // empty when it has. An empty report is neither previewed nor printed: the message is
    // shown ("Atenção"), FOCO is left as it was, and the output answers false.
    void SemDados(std::function<QString()> Vazio);

    // FOCO as stored for the type: "V", "I", or anything else.
    QString Foco() const;
    // Empty or "V" focuses Video, "I" Impressora; any other value changes nothing.
    void AplicaFoco(QWidget *Video, QWidget *Impressora) const;

private:
    bool Executa(const std::function<void()> &Saida, bool SoComDados);
    void Prepara();

    TDm &dm_;
    QString tipo_;
    std::function<void()> prepara_;
    std::function<QString()> vazio_;
    QWidget *janela_;
};

// Closes the query, gives it the statement, lets Parametros set its parameters, names the
// pipeline (without a link of its own to a master pipeline) and opens the query. AoAbrir runs
// after each opening, the master's re-runs included (none when empty).
void PreparaConsulta(zdb::Query &Q, zrep::DbPipeline &Pipe, const QString &Nome,
                     const QStringList &Sql,
                     const std::function<void(zdb::Query &)> &Parametros = {},
                     const std::function<void(zdb::Query &)> &AoAbrir = {});

// The employee's totals of the period (SPTOTALMOVFUNC) as the pipeline "TOTAL", refused when
// they leave the range the procedures compute in (ConfereFaixaDosTotais).
void PreparaTotais(zdb::Query &Q, zrep::DbPipeline &Pipe,
                   const std::function<void(zdb::Query &)> &Parametros);

// The period of two date fields as the parameters DATAI and DATAF, for PreparaConsulta. Both
// fields are read here, so that one that is not a date stops the preparation before anything
// runs (DataDoCampo's message).
std::function<void(zdb::Query &)> ParametrosPeriodo(const zdbctl::MaskEdit *EdDataI,
                                                    const zdbctl::MaskEdit *EdDataF);

// A movement procedure of the period (":DATAI, :DATAF") as a detail of the master pipeline's
// employees (its CODFUNCIONARIO), the statement ending with the lines of Ordem. Where the
// procedure also takes the employee, it reads only the master row's employee's movements, once
// per employee; where it takes only the period (the suite's own database) it runs once for the
// report, and each employee's rows come out of it through the pipeline's index, in the
// statement's order.
void PreparaMovimentosDoPeriodo(TDm &dm, zdb::Query &Q, zrep::DbPipeline &Pipe, const QString &Nome,
                                const QString &Procedimento, const QStringList &Ordem,
                                const std::function<void(zdb::Query &)> &Periodo,
                                const zrep::DbPipeline &Mestre);

// The period of two date fields as the templates print it: "01/12/2026 a 31/12/2026".
QString TextoPeriodo(const zdbctl::MaskEdit *EdDataI, const zdbctl::MaskEdit *EdDataF);

// Whether the data module's template list (QRelatorios) is open and holds a template.
bool HaModeloNaLista(const TDm &dm);

// Loads the current template of the data module's template list (QRelatorios) into the host's
// report. An empty list is refused with its own message; a missing or damaged file with the
// engine's, naming the file.
void CarregaModeloAtual(const TDm &dm, TFBuilder &Host);

// The integer value of a key column of a shared dataset's current row, to go into a statement;
// throws with Mensagem when the dataset has no current row or the column is empty.
int CodigoAtual(const zdb::Query &Q, const QString &Coluna, const QString &Mensagem);
