#pragma once
// TFBuilder: the report host. A hidden window that holds the report, its designer, the pool
// of named pipelines every report screen fills, the company query, and the template library.

#include "payroll/reports/BibliotecaModelos.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/forms/Form.h"
#include "platform/report/DbPipeline.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>
#include <optional>

class TDm;

class TFBuilder : public zforms::Form {
    Q_OBJECT
public:
    explicit TFBuilder(TDm &dm, QWidget *parent = nullptr);
    ~TFBuilder() override;

    zrep::Report Report;

    // Queries of the pool; those marked master take QMaster's current row through DsMaster.
    zdb::Query QMaster, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11, Q12, Q13;
    zdb::Query QID1, QID2, QID3, QID4, QID5, QEmpresa, QComposicao;
    zdb::DataSource DsMaster, DsEmpresa, DsComposicao;

    zrep::DbPipeline PipeMaster, Pipe1, Pipe2, Pipe3, Pipe4, Pipe5, Pipe6, Pipe7, Pipe8, Pipe9,
        Pipe10, PIPE11, PIPE12, PIPE13, PipeId1, PipeID2, PipeId3, PIPEID4, PIPEID5, PipeEmpresa,
        PipeConf, PipeComposicao;
    zrep::TextPipeline PipeTexto, PipeTexto2, PipeDataCheque;

    // The templates folder (PastaModelosPadrao) and a template's file.
    QString PastaRelatorios() const { return pasta_; }
    void SetPastaRelatorios(const QString &Pasta) { pasta_ = Pasta; }
    QString ArquivoModelo(const QString &Nome) const;

    // Template library on the data module's QRelatorios. True when the catalogue changed.
    bool CriaModelo(const QString &Tipo);
    bool CopiaModelo(const QString &Tipo);
    bool ImportaModelo(const QString &Tipo);
    bool RenomeiaModelo();
    bool ExcluiModelo();
    // Makes the line the single record of PipeTexto under the given user name.
    void ExportaTexto(const QString &Linha, const QString &NomePipe);

    // Loads the template file into the report (the engine's error names the file).
    void CarregaModelo(const QString &Arquivo);
    // The designer on the loaded template, modal.
    void MostraDesigner();

    // Dialog seams: the new-template dialog and OpenDialog1 ("Relatórios|*.rtm").
    std::function<std::optional<TNovoModelo>()> NovoModelo;
    std::function<QString()> OpenDialog1;

    // "Exporta.txt" of the workstation folder.
    static QString ArquivoExporta();

private:
    void ConfiguraQueries();
    void ConfiguraPipelines();
    void ConfiguraReport();
    TBibliotecaModelos Biblioteca();

    TDm &dm_; // its connection and main transaction serve the pool's queries
    QString pasta_;
    std::unique_ptr<TCatalogoModelos> catalogo_;
};

// The one report host of the program, or null.
extern TFBuilder *FBuilder;

// A report screen's creation: creates the host on the data module unless the current one is
// open.
TFBuilder *GaranteBuilder(TDm &dm);
// A report screen's closing: destroys the host when it is open and clears the reference.
void LiberaBuilder();
