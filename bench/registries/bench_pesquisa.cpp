// The employee search list among many employees: from Enter in the search box to the first
// rows painted in its grid, against the same statement run alone through the data layer
// (prepare, execute, fetch the rows the grid asked for).
//
//   bench_registries [--benchmark_...]     (ZELVORA_BENCH_DIR: where the database is kept;
//                                           ZELVORA_BENCH_EMPLOYEES: how many, 1000000)
//
// The database (demo data plus the synthetic employees) is created on the first run and
// kept (1,000,000 employees take about 12 minutes on a loaded machine); the program
// connects to it through a workstation settings file, as remivo does. The texts: a long
// prefix, a common one, none (every employee), one without its accent ("joao" finds
// "JOÃO"), and a leading wildcard (no index can serve it: the names are read in order until
// the grid's first rows are found).

#include "database/ZelvoraDatabase.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/Pesquisa.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/forms/Application.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The benchmark's data module, made by main once the workstation is ready.
TDm *dm = nullptr;

int Funcionarios() {
    const int n = qEnvironmentVariableIntValue("ZELVORA_BENCH_EMPLOYEES");
    return n > 0 ? n : 1000000;
}

QString pastaBench() {
    const QString dir = qEnvironmentVariable("ZELVORA_BENCH_DIR",
                                             QDir::tempPath() + QStringLiteral("/zelvora-bench"));
    QDir().mkpath(dir);
    return dir;
}

// DIR/zelvora/dados/zelvora.gdb with the synthetic employees, and the settings file that
// names it (the bench's own workstation folder).
void PreparaEstacao() {
    const QString dir = pastaBench() + QStringLiteral("/registries-%1").arg(Funcionarios());
    const QString dados = dir + QStringLiteral("/zelvora/dados");
    QDir().mkpath(dados);
    const QString arquivo = dados + QStringLiteral("/zelvora.gdb");
    if (!QFile::exists(arquivo)) {
        std::fprintf(stderr, "criando %s ...\n", qPrintable(arquivo));
        zdatabase::Location local;
        local.name = arquivo;
        auto db = zdatabase::createDatabase(local);
        zdatabase::loadDemoData(*db);
        zdatabase::loadSyntheticData(*db, Funcionarios());
    }
    qputenv("ZELVORA_HOME", dir.toLocal8Bit());
    DefineSistema(TSistema::Folha);
    GravaInstalacaoLinux(dir, QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
}

const char *const Textos[] = {"MARIA SI", "MARIA", "", "joao", "%SILVA NUNES"};

class Pintura : public QObject {
public:
    bool pintou = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            pintou = true;
        return false;
    }
};

// Enter in the employee list's search box until the grid has painted the rows.
void BM_ListaFuncionarios(benchmark::State &state) {
    const QString texto = QString::fromUtf8(Textos[state.range(0)]);
    TFPesqFuncionario lista{*dm, TEntradasFuncionario{}}; // the popup is not used
    lista.Show();
    QCoreApplication::processEvents();
    auto *caixa = lista.findChild<QLineEdit *>(QStringLiteral("EdPesquisa"));
    auto *grade = lista.findChild<zdbctl::DBGrid *>(QStringLiteral("Grid"));
    Pintura pintura;
    grade->viewport()->installEventFilter(&pintura);
    caixa->setText(texto);
    int linhas = 0;
    for (auto _ : state) {
        pintura.pintou = false;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caixa, &enter);
        while (!pintura.pintou)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(); // the rows the view asked for in the same pass
        linhas = dm->QFuncionarios.RecordCount();
    }
    state.counters["linhas_buscadas"] = linhas;
    state.SetLabel(texto.isEmpty() ? std::string("(vazio)") : texto.toStdString());
}

// The same select and parameter, alone: open and fetch as many rows as the grid fetched.
void BM_MesmaConsultaSozinha(benchmark::State &state) {
    const QString texto = QString::fromUtf8(Textos[state.range(0)]);
    PesquisaPorInicio(dm->QFuncionarios, QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"),
                      texto);
    const QStringList sql = dm->QFuncionarios.SQL();
    const QVariant parametro = dm->QFuncionarios.ParamByName(QStringLiteral("PESQUISA")).Value();
    zdb::Transaction transacao(&dm->Db);
    zdb::Query q;
    q.SetDatabase(&dm->Db);
    q.SetTransaction(&transacao);
    q.SetSQL(sql);
    const int linhas = 100; // the grid's first fetch
    for (auto _ : state) {
        q.Close();
        q.ParamByName(QStringLiteral("PESQUISA")).SetValue(parametro);
        q.Open();
        q.FetchMore(linhas - q.RecordCount());
        benchmark::DoNotOptimize(q.RecordCount());
    }
    q.Close();
    transacao.Commit();
    state.SetLabel(texto.isEmpty() ? std::string("(vazio)") : texto.toStdString());
}

} // namespace

BENCHMARK(BM_ListaFuncionarios)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);
BENCHMARK(BM_MesmaConsultaSozinha)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparaEstacao();
    zforms::Application app(argc, argv);
    TDm modulo;
    dm = &modulo;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
