/*
 * Hosts the report engine for the payroll screens: a set of queries, the pipelines that feed their
 * rows to the templates, and the Report that prints or designs them. The constructor wires all
 * this once; the screens then give the queries their statements, load a template with
 * CarregaModelo and run the output. The screens share one instance through FBuilder, obtained with
 * GaranteBuilder and destroyed by LiberaBuilder. Actions on the template list go through a
 * TBibliotecaModelos built for each operation.
 */
#include "payroll/reports/UBuilder.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/CatalogoRelatorios.h"
#include "payroll/reports/PastaModelos.h"
#include "payroll/reports/UModeloNovoRel.h"
#include "platform/db/Transaction.h"
#include "platform/files/SafeFile.h"
#include "platform/report/TemplateFile.h"
#include "shared/Ufuncoes.h"
#include "shared/UfuncoesTela.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringEncoder>

#include <stdexcept>

namespace s = zelvora::schema;
namespace E = s::EMPRESA;
namespace C = s::CONFIGURACOES;

// Set by the first TFBuilder constructed and cleared by that instance's destructor, so it is null
// whenever no host exists.
TFBuilder *FBuilder = nullptr;

namespace {

// The company's columns, with its branch, city and state as QEmpresa names them.
const QStringList CamposEmpresa = {E::CODEMPRESA,
                                   E::CODCIDADE,
                                   E::NOMEFANTASIA,
                                   E::RAZAOSOCIAL,
                                   E::CNPJ,
                                   E::IE,
                                   E::LOGOTIPO,
                                   E::ENDERECO,
                                   E::BAIRRO,
                                   E::CEP,
                                   E::FONE,
                                   QStringLiteral("FILIAL"),
                                   QStringLiteral("CIDADE"),
                                   s::UF::SIGLA,
                                   QStringLiteral("CIDADE_UF")};

// PipeConf is built without a dataset, so in this class its field names come from this list alone.
const QStringList CamposConfiguracoes = {C::CODCONFIGURACOES,
                                         C::SEQUENCIAL,
                                         C::PROPRIETARIO,
                                         C::CODMOEDA,
                                         C::VALIDARCPF,
                                         C::VALIDARCNPJ,
                                         C::ECF,
                                         C::TIPOECF,
                                         C::TIPOJUROS,
                                         C::CODENDNOTA,
                                         C::CUSTOMEDIOCOMPRA,
                                         C::TIPOJUROSCUSTO,
                                         C::CASASDECIMAISQTD,
                                         C::CASASDECIMAISCOMPRA,
                                         C::CASASDECIMAISVENDA,
                                         C::MENSAGEM1,
                                         C::MENSAGEM2,
                                         C::MENSAGEM3,
                                         C::MENSAGEM4,
                                         C::MENSAGEM5,
                                         C::JUROSPORATRAZO,
                                         C::TIPPOJUROSPORATRAZO,
                                         C::CARENCIAJUROSPORATRAZO};

// Both text pipelines use these fields and differ in their separator: a comma for PipeTexto, a
// semicolon for PipeTexto2.
const std::vector<zrep::TextField> CamposTexto = {
    {QStringLiteral("Dados"), 255}, {QStringLiteral("Dados1"), 10}, {QStringLiteral("Dados2"), 10}};

} // namespace

// The pipeline names given here are only starting values, and some differ from the member names,
// such as PIPE11 with "Pipe101". PreparaConsulta and ExportaTexto rename a pipeline to what the
// template expects. The folder is set in this list because ConfiguraReport already needs it to
// build a file path.
TFBuilder::TFBuilder(TDm &dm, QWidget *parent)
    : zforms::Form(parent), PipeMaster(QStringLiteral("Vazio"), &QMaster),
      Pipe1(QStringLiteral("Vazio1"), &Q1), Pipe2(QStringLiteral("Vazio2"), &Q2),
      Pipe3(QStringLiteral("Vazio3"), &Q3), Pipe4(QStringLiteral("Vazio4"), &Q4),
      Pipe5(QStringLiteral("Vazio5"), &Q5), Pipe6(QStringLiteral("Vazio6"), &Q6),
      Pipe7(QStringLiteral("Pipe7"), &Q7), Pipe8(QStringLiteral("Pipe8"), &Q8),
      Pipe9(QStringLiteral("Pipe9"), &Q9), Pipe10(QStringLiteral("Pipe10"), &Q10),
      PIPE11(QStringLiteral("Pipe101"), &Q11), PIPE12(QStringLiteral("Pipe102"), &Q12),
      PIPE13(QStringLiteral("PIPE13"), &Q13), PipeId1(QStringLiteral("Vazio7"), &QID1),
      PipeID2(QStringLiteral("Vazio8"), &QID2), PipeId3(QStringLiteral("PipeId3"), &QID3),
      PIPEID4(QStringLiteral("PIPEID4"), &QID4), PIPEID5(QStringLiteral("PIPEID5"), &QID5),
      PipeEmpresa(QStringLiteral("Empresa"), &QEmpresa),
      PipeConf(QStringLiteral("Configuracoes"), nullptr),
      PipeComposicao(QStringLiteral("Composicao"), &QComposicao),
      PipeTexto(QStringLiteral("PipeText"), CamposTexto, u','),
      PipeTexto2(QStringLiteral("PipeText1"), CamposTexto, u';'),
      PipeDataCheque(QStringLiteral("PipeDataCheque"),
                     {{QStringLiteral("Dia"), 255},
                      {QStringLiteral("Mes"), 255},
                      {QStringLiteral("Ano"), 255}},
                     u','),
      dm_(dm), pasta_(PastaModelosPadrao()),
      catalogo_(std::make_unique<TCatalogoRelatorios>(dm.QRelatorios)) {
    setObjectName(QStringLiteral("FBuilder"));
    setWindowTitle(QStringLiteral("Relatório"));
    setWindowState(Qt::WindowMaximized);
    ConfiguraQueries();
    ConfiguraPipelines();
    ConfiguraReport();

    // Biblioteca hands this function over on each operation, so a replacement takes effect from
    // the next one. A cancelled dialog answers nullopt; otherwise the name and base file are read
    // while the dialog still exists.
    NovoModelo = [this]() -> std::optional<TNovoModelo> {
        TFModeloNovoRel Dialogo(this);
        if (Dialogo.ShowModal() != zforms::mrOk)
            return std::nullopt;
        return TNovoModelo{Dialogo.EdNome->text(), Dialogo.ArquivoBase()};
    };
    // Starts in the templates folder; a cancelled dialog gives an empty string.
    OpenDialog1 = [this] {
        return QFileDialog::getOpenFileName(this, QString(), pasta_,
                                            QStringLiteral("Relatórios (*.rtm)"));
    };

    // Comes after ConfiguraQueries, which supplies the statement, and before FBuilder is set: if
    // the opening throws, the global does not point to a host that was never completed.
    QEmpresa.Open();
    // A second instance leaves the first one registered.
    if (!FBuilder)
        FBuilder = this;
}

// The detail queries are detached from DsMaster before the members are destroyed, so they do not
// depend on the order in which the master and its data source go. FBuilder is cleared only when it
// points here, which also covers a host destroyed by other means than LiberaBuilder.
TFBuilder::~TFBuilder() {
    for (zdb::Query *Q : {&Q1, &Q2, &Q3, &Q4, &Q5, &Q6, &Q7, &Q8, &Q9, &Q10, &Q11, &Q12, &Q13})
        Q->SetDataSource(nullptr);
    if (FBuilder == this)
        FBuilder = nullptr;
}

void TFBuilder::ConfiguraQueries() {
    // All the queries share the data module's connection and transaction, so a report also sees
    // changes made in that transaction and not yet committed.
    for (zdb::Query *Q :
         {&QMaster, &Q1,  &Q2,  &Q3,   &Q4,   &Q5,   &Q6,   &Q7,   &Q8,       &Q9,         &Q10,
          &Q11,     &Q12, &Q13, &QID1, &QID2, &QID3, &QID4, &QID5, &QEmpresa, &QComposicao}) {
        Q->SetDatabase(&dm_.Db);
        Q->SetTransaction(&dm_.Ts);
    }
    DsMaster.SetDataSet(&QMaster);
    DsEmpresa.SetDataSet(&QEmpresa);
    DsComposicao.SetDataSet(&QComposicao);
    // Only Q1 to Q13 follow the master: a parameter such as :CODFUNCIONARIO that the screen does
    // not set is taken from QMaster's current row. PreparaMovimentosDoPeriodo relies on this for
    // its one run per employee.
    for (zdb::Query *Q : {&Q1, &Q2, &Q3, &Q4, &Q5, &Q6, &Q7, &Q8, &Q9, &Q10, &Q11, &Q12, &Q13})
        Q->SetDataSource(&DsMaster);
    // RDB$DATABASE is Firebird's one-row system table, so QMaster has a valid statement with a
    // single row until a screen gives it another.
    QMaster.SetSQL({QStringLiteral("select * from RDB$DATABASE")});
    // The inner join gives one row per branch: a company with three branches yields three rows,
    // one without branches none. The left joins keep the row when the city or state is missing.
    // CIDADE_UF then becomes null as a whole, since || with a null gives null; with both present
    // it reads like "Santos-SP".
    QEmpresa.SetSQL(
        {QStringLiteral("select E.*, F.NOME AS FILIAL, C.DESCRICAO AS CIDADE, U.SIGLA,"),
         QStringLiteral("C.DESCRICAO || '-'||U.SIGLA AS CIDADE_UF"),
         QStringLiteral("from EMPRESA E"),
         QStringLiteral("JOIN FILIAIS F ON (F.CODEMPRESA=E.CODEMPRESA)"),
         QStringLiteral("left join CIDADES C ON (C.CODCIDADE = E.CODCIDADE)"),
         QStringLiteral("LEFT JOIN UF      U ON (U.CODUF     = C.CODUF)")});
    // This query gets no master source here, so whoever opens it has to set CODITEMMOVIMENTO
    // first.
    QComposicao.SetSQL({QStringLiteral("select * from  COMPITEMMAD"),
                        QStringLiteral("where CODITEMMOVIMENTO=:CODITEMMOVIMENTO")});
}

void TFBuilder::ConfiguraPipelines() {
    PipeMaster.openAtRunStart = false; // the screens open QMaster themselves
    PipeComposicao.openAtRunStart = false;
    for (zrep::DbPipeline *P : {&PipeId1, &PipeID2, &PipeId3, &PIPEID4, &PIPEID5, &PipeEmpresa})
        P->skipWhenEmpty = false;
    // The declared names have to match what QEmpresa returns: FILIAL, CIDADE and CIDADE_UF are
    // aliases in its statement, so renaming one means changing both places.
    PipeEmpresa.setDeclaredFields(CamposEmpresa);
    PipeConf.setDeclaredFields(CamposConfiguracoes);
    // The element type is written out because the list mixes pointers to different pipeline
    // classes, from which no common type can be deduced.
    for (zrep::Pipeline *P : std::initializer_list<zrep::Pipeline *>{
             &PipeMaster, &Pipe1,          &Pipe2,     &Pipe3,      &Pipe4,
             &Pipe5,      &Pipe6,          &Pipe7,     &Pipe8,      &Pipe9,
             &Pipe10,     &PIPE11,         &PIPE12,    &PIPE13,     &PipeId1,
             &PipeID2,    &PipeId3,        &PIPEID4,   &PIPEID5,    &PipeEmpresa,
             &PipeConf,   &PipeComposicao, &PipeTexto, &PipeTexto2, &PipeDataCheque})
        Report.addPipeline(P);
    Report.setMainPipeline(&PipeMaster);
}

// T is a reference, so these settings go straight into the Report and form the blank page it has
// before a template is loaded.
void TFBuilder::ConfiguraReport() {
    zrep::Template &T = Report.templ();
    T.name = QStringLiteral("Report");
    T.page.unit = zrep::Unit::Millimetre;
    T.page.paper = zrep::Paper::Custom;
    T.page.orientation = zrep::Orientation::Landscape;
    T.page.width = 240; // portrait measures: a landscape sheet of 280 x 240 mm
    T.page.height = 280;
    // With this margin on each side, the 280 x 240 mm sheet keeps 267.3 x 227.3 mm for the bands.
    T.page.marginLeft = T.page.marginTop = T.page.marginRight = T.page.marginBottom = 6.35;
    T.ensureBand(zrep::BandKind::PageHeader);
    T.ensureBand(zrep::BandKind::Detail);
    T.ensureBand(zrep::BandKind::PageFooter);
    Report.setDocumentName(QStringLiteral("Report"));
    Report.setDevice(zrep::Device::Screen);
    // Only the name is set here; reading a template is left to loadFromFile, called in
    // CarregaModelo.
    Report.setTemplateFileName(ArquivoModelo(QStringLiteral("RELPADRAO")));
}

// The extension is always appended, so Nome must come without it: "RELPADRAO" becomes
// RELPADRAO.rtm in the templates folder. Whether the file exists is not checked.
QString TFBuilder::ArquivoModelo(const QString &Nome) const {
    return QDir(pasta_).filePath(Nome + QStringLiteral(".rtm"));
}

// The two callbacks are passed on at each call, so the library works with their current values.
TBibliotecaModelos TFBuilder::Biblioteca() {
    TBibliotecaModelos B(*catalogo_, pasta_);
    B.PedeNovoModelo = NovoModelo;
    B.EscolheArquivo = OpenDialog1;
    return B;
}

bool TFBuilder::CriaModelo(const QString &Tipo) { return Biblioteca().CriaModelo(Tipo); }
bool TFBuilder::CopiaModelo(const QString &Tipo) { return Biblioteca().CopiaModelo(Tipo); }
bool TFBuilder::ImportaModelo(const QString &Tipo) { return Biblioteca().ImportaModelo(Tipo); }
bool TFBuilder::RenomeiaModelo() { return Biblioteca().RenomeiaModelo(); }
bool TFBuilder::ExcluiModelo() { return Biblioteca().ExcluiModelo(); }

QString TFBuilder::ArquivoExporta() {
    return QDir(PastaEstacao()).filePath(QStringLiteral("Exporta.txt"));
}

// Replaces the whole export file with one line and reopens PipeTexto on it under the given name.
// With the comma as separator, "Ana,10,20" gives Dados "Ana", Dados1 "10" and Dados2 "20". The
// pipeline is closed first because it may still be open on this file from an earlier call.
void TFBuilder::ExportaTexto(const QString &Linha, const QString &NomePipe) {
    PipeTexto.close();
    const QString Arquivo = ArquivoExporta();
    QStringEncoder Codifica("windows-1252");
    // The encoder returns a lazy result, and storing it in a QByteArray is what performs the
    // conversion. With auto here, hasError would be asked before anything had been encoded. A
    // character outside windows-1252 therefore throws before the file is touched.
    const QByteArray Bytes = Codifica(Linha + u'\n');
    if (Codifica.hasError())
        throw std::runtime_error(
            QStringLiteral("O texto \"%1\" tem caracteres que o arquivo \"%2\" não pode guardar.")
                .arg(Linha, Arquivo)
                .toStdString());
    zfile::replaceFile(Arquivo, Bytes); // the old line stays when the new one cannot be written
    PipeTexto.setFileName(Arquivo);
    PipeTexto.setUserName(NomePipe);
    PipeTexto.open();
}

void TFBuilder::CarregaModelo(const QString &Arquivo) {
    // The name must be set first, since loadFromFile takes no argument and reads the file named in
    // the Report.
    Report.setTemplateFileName(Arquivo);
    Report.loadFromFile();
}

void TFBuilder::MostraDesigner() { Report.design(this); }

// The constructor registers itself only when FBuilder is null, so the assignment here also
// replaces a pointer to a form that is no longer open. The host is created without a parent and
// lives until LiberaBuilder deletes it.
TFBuilder *GaranteBuilder(TDm &dm) {
    if (!FormAberto(FBuilder))
        FBuilder = new TFBuilder(dm);
    return FBuilder;
}

// After this call, pointers and references to the host's queries, pipelines or Report are invalid.
// The destructor already clears FBuilder; the last assignment matters when the form was not open
// and the delete was skipped.
void LiberaBuilder() {
    if (FormAberto(FBuilder))
        delete FBuilder;
    FBuilder = nullptr;
}
