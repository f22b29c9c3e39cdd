/*
 * Each output of a report screen runs through Executa, which prepares the data, asks whether there
 * is anything to print, and then lets a small action drive the report. An exception derived from
 * std::exception in any of these steps ends in an error box and the answer false. The free
 * functions below are called from the screens' preparations: they configure a query and its
 * pipeline together, or throw to stop the output. The report itself belongs to the global
 * FBuilder, which must exist before an output runs.
 */
#include "payroll/reports/SaidaRelatorio.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/RegrasMovimento.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SelectSql.h"
#include "platform/forms/Application.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "shared/NomesIni.h"
#include "shared/Ufuncoes.h"

#include <QWidget>

namespace s = zelvora::schema;

namespace {
const QString SecaoFoco = QString::fromLatin1(zelvora::ini::FOCO::Secao);
}

// The data module is kept by reference and the window as a plain pointer, so both must outlive
// this object.
TSaidaRelatorio::TSaidaRelatorio(TDm &dm, QString Tipo, std::function<void()> Prepara,
                                 QWidget *Janela)
    : dm_(dm), tipo_(std::move(Tipo)), prepara_(std::move(Prepara)), janela_(Janela) {}

// The hourglass lasts only for this call, so it is gone before Executa shows the empty-report
// message or an error.
void TSaidaRelatorio::Prepara() {
    zforms::Hourglass Ampulheta;
    prepara_();
}

void TSaidaRelatorio::SemDados(std::function<QString()> Vazio) { vazio_ = std::move(Vazio); }

bool TSaidaRelatorio::Executa(const std::function<void()> &Saida, bool SoComDados) {
    try {
        Prepara();
        // Configurar passes false here, so a report without rows can still be designed. When
        // SemDados was never called, vazio_ is empty and the output goes ahead without the
        // question.
        if (SoComDados && vazio_) {
            const QString Mensagem = vazio_();
            if (!Mensagem.isEmpty()) {
                zforms::Atencao(Mensagem, zforms::MsgIcon::Information);
                return false;
            }
        }
        Saida();
        return true;
    } catch (const std::exception &Erro) {
        zforms::Application::ShowException(Erro);
        return false;
    }
}

bool TSaidaRelatorio::Visualizar() {
    return Executa(
        [this] {
            // The same Report serves the screen and the printer, so each output sets its device
            // again; otherwise the previous one would remain.
            FBuilder->Report.setDevice(zrep::Device::Screen);
            FBuilder->Report.print(janela_);
            GravaIni(SecaoFoco, tipo_, QStringLiteral("V"));
        },
        true);
}

bool TSaidaRelatorio::Imprimir() {
    return Executa(
        [this] {
            zforms::Hourglass
                Ampulheta; // the pages are made and sent without a window of their own
            FBuilder->Report.setDevice(zrep::Device::Printer);
            FBuilder->Report.print(janela_);
            GravaIni(SecaoFoco, tipo_, QStringLiteral("I"));
        },
        true);
}

bool TSaidaRelatorio::Configurar() {
    return Executa([] { FBuilder->MostraDesigner(); }, false);
}

// On an empty list the && stops before Visualizar, so no preparation runs and no error box
// appears.
bool TSaidaRelatorio::VisualizarDaLista() { return HaModeloNaLista(dm_) && Visualizar(); }

QString TSaidaRelatorio::Foco() const { return LeIni(SecaoFoco, tipo_); }

void TSaidaRelatorio::AplicaFoco(QWidget *Video, QWidget *Impressora) const {
    const QString Valor = Foco();
    if (Valor.isEmpty() || Valor == QLatin1String("V"))
        Video->setFocus();
    else if (Valor == QLatin1String("I"))
        Impressora->setFocus();
}

void PreparaConsulta(zdb::Query &Q, zrep::DbPipeline &Pipe, const QString &Nome,
                     const QStringList &Sql, const std::function<void(zdb::Query &)> &Parametros,
                     const std::function<void(zdb::Query &)> &AoAbrir) {
    // The query may still be open with another screen's statement. The parameters are set after
    // SetSQL because they belong to the new statement, and AfterOpen before Open so that it also
    // covers the first opening.
    Q.Close();
    Q.SetSQL(Sql);
    if (Parametros)
        Parametros(Q);
    Q.AfterOpen = AoAbrir; // the host's queries serve every screen: none keeps another's rule
    Pipe.setUserName(Nome);
    Pipe.setMasterLink(nullptr, {}, {}); // the query's own master link, if any, serves it
    Q.Open();
}

void PreparaTotais(zdb::Query &Q, zrep::DbPipeline &Pipe,
                   const std::function<void(zdb::Query &)> &Parametros) {
    PreparaConsulta(Q, Pipe, QStringLiteral("TOTAL"), {zdb::CallOf(s::SPTOTALMOVFUNC::Layout)},
                    Parametros, [](zdb::Query &Totais) { ConfereFaixaDosTotais(Totais); });
}

std::function<void(zdb::Query &)> ParametrosPeriodo(const zdbctl::MaskEdit *EdDataI,
                                                    const zdbctl::MaskEdit *EdDataF) {
    // The lambda holds copies of the dates, so it depends neither on the fields nor on later edits
    // to them.
    const QDate DataI = DataDoCampo(EdDataI);
    const QDate DataF = DataDoCampo(EdDataF);
    return [DataI, DataF](zdb::Query &Q) {
        Q.ParamByName(QStringLiteral("DATAI")).SetAsDate(DataI);
        Q.ParamByName(QStringLiteral("DATAF")).SetAsDate(DataF);
    };
}

void PreparaMovimentosDoPeriodo(TDm &dm, zdb::Query &Q, zrep::DbPipeline &Pipe, const QString &Nome,
                                const QString &Procedimento, const QStringList &Ordem,
                                const std::function<void(zdb::Query &)> &Periodo,
                                const zrep::DbPipeline &Mestre) {
    namespace Mov = s::SPACRESDESCFUNC;
    const QString Selecao = dm.SelecionaMovimentosDoPeriodo(Procedimento);
    // The arg call replaces both %1 markers, giving WHERE CODFUNCIONARIO=:CODFUNCIONARIO.
    // ParametrosPeriodo does not set that parameter; its value comes from the query's master
    // source.
    if (dm.ProcedimentoTemEntrada(Procedimento, QString::fromLatin1(Mov::CODFUNC))) {
        PreparaConsulta(
            Q, Pipe, Nome,
            QStringList{Selecao, QStringLiteral("WHERE %1=:%1").arg(Mov::CODFUNCIONARIO)} + Ordem,
            Periodo);
        return;
    }
    PreparaConsulta(Q, Pipe, Nome, QStringList{Selecao} + Ordem, Periodo);
    // This must come after PreparaConsulta, which clears the pipeline's master link.
    Pipe.setMasterLink(&Mestre, Mov::CODFUNCIONARIO, Mov::CODFUNCIONARIO);
}

QString TextoPeriodo(const zdbctl::MaskEdit *EdDataI, const zdbctl::MaskEdit *EdDataF) {
    const QString Formato = QStringLiteral("dd/MM/yyyy");
    return DataDoCampo(EdDataI).toString(Formato) + QStringLiteral(" a ") +
           DataDoCampo(EdDataF).toString(Formato);
}

bool HaModeloNaLista(const TDm &dm) { return dm.QRelatorios.Active() && !dm.QRelatorios.IsEmpty(); }

void CarregaModeloAtual(const TDm &dm, TFBuilder &Host) {
    if (!HaModeloNaLista(dm))
        throw zdb::DataError(
            QStringLiteral("Nenhum modelo de relatório cadastrado para esta tela. Crie um com "
                           "\"Novo\" ou traga um com \"Importar\" (botão direito do mouse)."));
    // NOME holds the template's name without folder or extension; ArquivoModelo adds both.
    Host.CarregaModelo(
        Host.ArquivoModelo(dm.QRelatorios.FieldByName(s::RELATORIOS::NOME)->AsString()));
}

int CodigoAtual(const zdb::Query &Q, const QString &Coluna, const QString &Mensagem) {
    // A closed dataset, an empty one and a null key all end in the caller's message, so a missing
    // key never reaches a statement as a number.
    if (!Q.Active() || Q.IsEmpty())
        throw zdb::DataError(Mensagem);
    const zdb::Field *Campo = Q.FieldByName(Coluna);
    if (Campo->IsNull())
        throw zdb::DataError(Mensagem);
    return Campo->AsInteger();
}
