// Fetching 100,000 employee rows: a zdb::Query (open + fetch all, rows kept on the client)
// against a plain loop over the Firebird object API on the same statement.
// Run: bench_db_fetch [--benchmark_repetitions=5]. Set ZELVORA_BENCH_SERVER=host to
// also measure through a server (SYSDBA password in ZELVORA_BENCH_SERVER_PASSWORD).

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>

namespace {

constexpr int rowCount = 100000;
// Both benchmarks run this one statement, so their times differ only by the layer that fetches the
// rows.
const char *const selectSql = "select * from FUNCIONARIOS order by CODFUNCIONARIO";

// Run in list order: the table must exist before the block fills it. The INSERT names no columns,
// so its values have to follow the column order of the CREATE TABLE. Values derive from the key:
// row 3000 gets city MOD(3000, 50) + 1 = 1 and salary 1500 + 0. arg() replaces only %1; the lone
// '%' for TIPOCOMISSAO has no digit after it and stays.
const QStringList ddl{
    QStringLiteral(
        "CREATE TABLE FUNCIONARIOS (CODFUNCIONARIO INTEGER NOT NULL PRIMARY KEY, CODFILIAL "
        "INTEGER, "
        "CODCIDADE INTEGER, CODCARGOINICIAL INTEGER, CADCARGOATUAL INTEGER, CODDEPARTAMENTO "
        "INTEGER, "
        "NOME VARCHAR(40), DATAADMISSAO DATE, CTPS VARCHAR(30), RG VARCHAR(15), CPF VARCHAR(11), "
        "ENDERECO VARCHAR(40), NR VARCHAR(5), BAIRRO VARCHAR(30), COMPLEMENTO VARCHAR(30), CEP "
        "VARCHAR(8), "
        "DESCONTOMAX DOUBLE PRECISION, COMISSAO DOUBLE PRECISION, SALARIO DOUBLE PRECISION, "
        "STATUS CHAR(1), LIXEIRA CHAR(1), TIPO VARCHAR(2), NRIDENTIFICACAO VARCHAR(40), CODTURNO "
        "INTEGER, "
        "SEXO CHAR(1), SITUACAOPONTO VARCHAR(10), CARGAHORARIA VARCHAR(10), CODEMPRESA INTEGER, "
        "TIPOCOMISSAO CHAR(1), SERIECTPS VARCHAR(15), DATANASC DATE, DATADEMISSAO DATE, PIS "
        "VARCHAR(100), "
        "EMAIL VARCHAR(100))"),
    QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO FUNCIONARIOS VALUES (:I, 1, MOD(:I, 50) + 1, 1, 2, MOD(:I, 7) + 1, "
        "'Funcionário Número ' || :I, DATEADD(MOD(:I, 3000) DAY TO DATE '2010-01-01'), "
        "'CTPS' || :I, 'RG' || :I, LPAD(:I, 11, '0'), 'Rua das Acácias, ' || MOD(:I, 900), "
        "MOD(:I, 999), 'Centro', NULL, '89000000', 10, 2.5, 1500 + MOD(:I, 3000), 'A', 'N', 'F', "
        "'ID' || :I, 1, IIF(MOD(:I, 2) = 0, 'F', 'M'), 'Normal', '44h', 1, '%', 'A' || MOD(:I, "
        "90), "
        "DATE '1980-05-05', NULL, '123.45678.90-1', 'funcionario' || :I || '@empresa.example'); "
        "I = I + 1; END END")
        .arg(rowCount),
};

QStringList loginParams() {
    QString password =
        qEnvironmentVariable("ZELVORA_BENCH_SERVER_PASSWORD", QStringLiteral("qorbindel"));
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + password};
}

// The database with 100,000 employees, built once per location.
struct BenchDatabase {
    explicit BenchDatabase(const QString &host) {
        // QTemporaryDir makes its folder for the owner alone; a server running under another
        // account could not create bench.fdb in it otherwise.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        // With a host the name becomes host:path, and the server resolves that path on its own
        // file system.
        name =
            (host.isEmpty() ? QString() : host + u':') + dir.filePath(QStringLiteral("bench.fdb"));
        db.SetDatabaseName(name);
        db.SetParams(loginParams());
        db.CreateDatabase(16384);
        for (const QString &s : ddl)
            db.Execute(s);
    }
    // Dropped while still attached; an exception leaving a destructor would end the program, so a
    // failed drop is swallowed.
    ~BenchDatabase() {
        try {
            db.DropDatabase();
        } catch (...) {
        }
    }
    // Declared before db and so destroyed after it: the folder is removed once the database object
    // is gone.
    QTemporaryDir dir;
    QString name;
    zdb::Database db;
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count; the static map keeps the costly build to one per host. If the build throws, the slot
// stays null and the next call tries again.
BenchDatabase &benchDatabase(const QString &host) {
    static std::map<QString, std::unique_ptr<BenchDatabase>> all;
    auto &slot = all[host];
    if (!slot)
        slot = std::make_unique<BenchDatabase>(host);
    return *slot;
}

QString hostOf(const benchmark::State &state) {
    return state.range(0) ? qEnvironmentVariable("ZELVORA_BENCH_SERVER") : QString();
}

// Blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The baseline: each row overwrites the last in a single buffer, and nothing is kept. Preparing
// happens once, outside the timed loop.
void plainObjectApi(benchmark::State &state) {
    using namespace Firebird;
    BenchDatabase &bd = benchDatabase(hostOf(state));
    IMaster *master = fb_get_master_interface();
    // Turns API errors into exceptions, so the fetch loop below ends only at the end of the
    // cursor.
    ThrowStatusWrapper st(master->getStatus());
    IAttachment *att = bd.db.attachment();
    ITransaction *tra = att->startTransaction(&st, 0, nullptr);
    IStatement *stmt =
        att->prepare(&st, tra, 0, selectSql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *meta = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> buffer(meta->getMessageLength(&st));
    int rows = 0;
    for (auto _ : state) {
        IResultSet *rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        rows = 0;
        while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
            ++rows;
        rs->close(&st);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["rows"] = rows;
    meta->release();
    stmt->free(&st);
    tra->commit(&st);
    st.dispose();
}

// Each pass closes the previous result first, not last, so the final rows are still held when the
// counters are read after the loop.
void zdbQuery(benchmark::State &state) {
    BenchDatabase &bd = benchDatabase(hostOf(state));
    zdb::Transaction tr(&bd.db);
    zdb::Query q;
    q.SetTransaction(&tr);
    q.SetSQL({QString::fromLatin1(selectSql)});
    q.Prepare();
    size_t heldBytes = 0;
    for (auto _ : state) {
        q.Close();
        // Taken after Close, so the previous pass's rows do not count in the baseline.
        const size_t before = heapInUse();
        q.Open();
        q.FetchAll();
        heldBytes = heapInUse() - before;
    }
    state.counters["rows"] = q.RecordCount();
    state.counters["bytes_per_row"] = double(heldBytes) / q.RecordCount();
    q.Close();
    tr.Commit();
}

// Argument 1 is registered only when a server is named, so hostOf does not turn it into an empty
// host.
void locations(benchmark::internal::Benchmark *b) {
    b->Arg(0);
    if (!qEnvironmentVariable("ZELVORA_BENCH_SERVER").isEmpty())
        b->Arg(1);
    b->Unit(benchmark::kMillisecond)->ArgName("servidor");
}

} // namespace

BENCHMARK(plainObjectApi)->Apply(locations);
BENCHMARK(zdbQuery)->Apply(locations);

BENCHMARK_MAIN();
