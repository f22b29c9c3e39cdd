// The employee grid over a large FUNCIONARIOS: how long until the first rows are painted,
// and how much memory the grid has taken before anyone scrolls.
//
//   bench_dbcontrols [--benchmark_...]      (ZELVORA_BENCH_DIR: where the databases are kept)
//
// The databases (demo data plus synthetic employees) are created on the first run and kept.

#include "database/ZelvoraDatabase.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

QString benchDir() {
    const QString dir = qEnvironmentVariable("ZELVORA_BENCH_DIR",
                                             QDir::tempPath() + QStringLiteral("/zelvora-bench"));
    QDir().mkpath(dir);
    return dir;
}

// Resident memory of this process in bytes.
double residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// A database with the demo rows and `employees` synthetic employees, made once.
zdb::Database &database(int employees) {
    static std::map<int, std::unique_ptr<zdb::Database>> open;
    auto &db = open[employees];
    if (db)
        return *db;
    zdatabase::Location location;
    location.name = benchDir() + QStringLiteral("/grid-%1.fdb").arg(employees);
    if (QFile::exists(location.name)) {
        db = zdatabase::openDatabase(location);
    } else {
        std::fprintf(stderr, "creating %s ...\n", qPrintable(location.name));
        db = zdatabase::createDatabase(location);
        zdatabase::loadDemoData(*db);
        zdatabase::loadSyntheticData(*db, employees);
    }
    return *db;
}

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// What the employee search list shows: the shared employee select, two columns.
struct EmployeeGrid {
    zdb::Transaction transaction;
    zdb::Query query;
    zdb::DataSource source{&query};
    zdbctl::DBGrid grid;
    PaintWatch watch;

    explicit EmployeeGrid(zdb::Database &db) : transaction(&db) {
        query.SetDatabase(&db);
        query.SetTransaction(&transaction);
        query.SetSQL(
            {QStringLiteral("select * from FUNCIONARIOS"), QStringLiteral("ORDER BY NOME")});
        grid.setColumns({{QStringLiteral("CODFUNCIONARIO"), QStringLiteral("Código"), 78},
                         {QStringLiteral("NOME"), QStringLiteral("Nome"), 274}});
        grid.resize(409, 260);
        grid.viewport()->installEventFilter(&watch);
    }
    // Opens the dataset, shows the grid and returns once its rows were painted.
    void openAndPaint() {
        query.Open();
        grid.setDataSource(&source);
        grid.show();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(); // fetches the view asked for in the same pass
    }
};

void BM_GridFirstPaint(benchmark::State &state) {
    zdb::Database &db = database(int(state.range(0)));
    int fetched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<EmployeeGrid>(db);
        state.ResumeTiming();
        g->openAndPaint();
        state.PauseTiming();
        fetched = g->query.RecordCount();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["rows_fetched"] = fetched;
}

// One page down at the end of the rows fetched so far: the next rows are fetched and painted.
void BM_GridPageDownAtFetchedEnd(benchmark::State &state) {
    zdb::Database &db = database(int(state.range(0)));
    auto g = std::make_unique<EmployeeGrid>(db);
    g->openAndPaint();
    QScrollBar *bar = g->grid.verticalScrollBar();
    for (auto _ : state) {
        if (g->query.AllFetched()) {
            state.PauseTiming();
            g = std::make_unique<EmployeeGrid>(db);
            g->openAndPaint();
            bar = g->grid.verticalScrollBar();
            state.ResumeTiming();
        }
        g->watch.painted = false;
        bar->setValue(bar->maximum());
        while (!g->watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["rows_fetched"] = g->query.RecordCount();
}

// Memory taken by opening and painting the grid, then by scrolling to the end of it.
void BM_GridMemory(benchmark::State &state) {
    zdb::Database &db = database(int(state.range(0)));
    double beforeScroll = 0, afterScroll = 0;
    int fetched = 0;
    for (auto _ : state) {
        const double start = residentBytes();
        auto g = std::make_unique<EmployeeGrid>(db);
        g->openAndPaint();
        beforeScroll = residentBytes() - start;
        fetched = g->query.RecordCount();
        g->query.Last();
        QCoreApplication::processEvents();
        afterScroll = residentBytes() - start;
        g.reset();
    }
    state.counters["kib_before_scroll"] = beforeScroll / 1024;
    state.counters["kib_after_last_row"] = afterScroll / 1024;
    state.counters["rows_before_scroll"] = fetched;
}

} // namespace

BENCHMARK(BM_GridFirstPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageDownAtFetchedEnd)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridMemory)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
