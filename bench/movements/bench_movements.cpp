// Movements at scale, on embedded databases built by the synthetic-data loader:
//  1. the monthly generation (TFAddMovFunc, "Iniciar") on the employee list as the screen
//     has it after Enter in an empty search box (every employee, in name order), against one
//     set-based INSERT ... SELECT making the same copies on an identical database: five pairs
//     on fresh copies, each pair's ratio, min/median/max;
//  2. one employee's month (TDm::CalculaMovimentos: movements, commissions, totals, every
//     row fetched) on a database with 100,000 employees, against the procedures called
//     with the period only and restricted by the caller.
// Run by hand: bench_movements [employees for 1, default "10000,50000"] [employees for 2,
// default 100000; 0 skips it]. ZELVORA_BENCH_BUFFERS=N gives the databases of 1 a page cache
// of N pages (gfix -buffers; the engine's default is 2048 pages of 8 KB).

#include "database/ZelvoraDatabase.h"
#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/registries/Pesquisa.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/forms/MessageBox.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The synthetic movements fall in March and February of the run's year: every employee's
// last movement is then carried into June.
const QDate Hoje(QDate::currentDate().year(), 3, 15);
const QString MesDestino = QStringLiteral("06");

// A workstation folder whose settings file opens `banco` embedded (location rule "L").
struct Estacao {
    QTemporaryDir pasta;
    QString banco() const { return pasta.path() + QStringLiteral("/zelvora/dados/zelvora.gdb"); }
    Estacao() {
        qputenv("ZELVORA_HOME", pasta.path().toLocal8Bit());
        DefineSistema(TSistema::Folha);
        GravaInstalacaoLinux(pasta.path(),
                             QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    }
};

void Cria(const QString &caminho, int funcionarios) {
    QElapsedTimer t;
    t.start();
    auto db = zdatabase::createDatabase(zdatabase::Location(caminho));
    zdatabase::loadDemoData(*db, Hoje);
    zdatabase::loadSyntheticData(*db, funcionarios, Hoje);
    db->Close();
    std::printf("  database with %d synthetic employees: %.1f s\n", funcionarios,
                t.elapsed() / 1000.0);
}

QVariant Valor(zdb::Database &db, const QString &sql) {
    const QVariantList r = db.Execute(sql);
    return r.isEmpty() ? QVariant() : r.first();
}

// One run of each on fresh copies of `mestre`; returns {loop seconds, set seconds}.
std::pair<double, double> UmaGeracao(const Estacao &estacao, const QString &mestre) {
    QFile::remove(estacao.banco());
    QFile::copy(mestre, estacao.banco());
    const QString copia = estacao.pasta.path() + QStringLiteral("/conjunto.gdb");
    QFile::remove(copia);
    QFile::copy(mestre, copia);

    // The window's loop, as "Iniciar" runs it on the employees the list shows: all of them,
    // in the order of the list (by name), as Enter in its empty search box leaves them.
    auto dm = std::make_unique<TDm>();
    auto *janelaCopia = new TFAddMovFunc(*dm);
    PesquisaPorInicio(dm->QFuncionarios, zelvora::schema::FUNCIONARIOS::Table,
                      zelvora::schema::FUNCIONARIOS::NOME, QString());
    janelaCopia->show();
    janelaCopia->findChild<QComboBox *>(QStringLiteral("EdMes"))->setEditText(MesDestino);
    janelaCopia->findChild<QLineEdit *>(QStringLiteral("EdAno"))
        ->setText(QString::number(Hoje.year()));
    const int antes = Valor(dm->Db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt();
    zforms::ScriptedPrompts resumo; // the message at the end is answered at once
    QElapsedTimer t;
    t.start();
    janelaCopia->SpeedButton1Click();
    const double janela = t.nsecsElapsed() / 1e9;
    const int copiasJanela =
        Valor(dm->Db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt() - antes;
    delete janelaCopia;
    dm.reset();

    // The same copies in one statement: each active employee's last movement (highest key)
    // dated before June of the run's year.
    auto db = zdatabase::openDatabase(zdatabase::Location(copia));
    const QString insere =
        QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
                       "VALOR, TIPO, DATA,"
                       " CODTIPOMOVFUNC, TIPOMOV, PAGO)"
                       " SELECT NEXT VALUE FOR GEN_MOVFUNCIONARIO, M.CODFUNCIONARIO, M.DESCRICAO, "
                       "M.VALOR, M.TIPO,"
                       " DATE '%1-%2-10', M.CODTIPOMOVFUNC, M.TIPOMOV, 'N'"
                       " FROM FUNCIONARIOS F JOIN MOVFUNCIONARIO M ON M.CODMOVFUNCIONARIO ="
                       "   (SELECT MAX(U.CODMOVFUNCIONARIO) FROM MOVFUNCIONARIO U WHERE "
                       "U.CODFUNCIONARIO = F.CODFUNCIONARIO)"
                       " WHERE M.DATA < DATE '%1-%2-01' AND F.STATUS = 'A'")
            .arg(Hoje.year())
            .arg(MesDestino);
    const int antesConjunto =
        Valor(*db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt();
    t.restart();
    db->Execute(insere);
    const double conjunto = t.nsecsElapsed() / 1e9;
    const int copiasConjunto =
        Valor(*db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt() - antesConjunto;
    db->Close();
    std::printf("  window %.3f s (%d copies), INSERT ... SELECT %.3f s (%d copies), ratio %.2f\n",
                janela, copiasJanela, conjunto, copiasConjunto, janela / conjunto);
    if (copiasJanela != copiasConjunto)
        std::printf("  WARNING: the two made different numbers of copies\n");
    return {janela, conjunto};
}

// Page buffers written into the database's header (gfix -buffers), from ZELVORA_BENCH_BUFFERS.
void DefineCache(const QString &banco) {
    const QByteArray paginas = qgetenv("ZELVORA_BENCH_BUFFERS");
    if (paginas.isEmpty())
        return;
    const int rc = QProcess::execute(QStringLiteral("gfix"),
                                     {QStringLiteral("-buffers"), QString::fromLatin1(paginas),
                                      QStringLiteral("-user"), QStringLiteral("SYSDBA"), banco});
    if (rc != 0)
        throw std::runtime_error("gfix -buffers failed");
    std::printf("  page cache: %s pages\n", paginas.constData());
}

template <typename T> T Mediana(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Geracao(int funcionarios) {
    std::printf("Monthly generation, %d employees (+ demo), five pairs on fresh copies\n",
                funcionarios);
    Estacao estacao;
    QDir().mkpath(QFileInfo(estacao.banco()).absolutePath());
    const QString mestre = estacao.pasta.path() + QStringLiteral("/mestre.gdb");
    Cria(mestre, funcionarios);
    DefineCache(mestre);
    std::vector<double> janela, conjunto, razao;
    for (int i = 0; i < 5; ++i) {
        const auto [l, c] = UmaGeracao(estacao, mestre);
        janela.push_back(l);
        conjunto.push_back(c);
        razao.push_back(l / c);
    }
    std::sort(razao.begin(), razao.end());
    std::printf("  medians: window %.3f s (%.1f us per employee), INSERT ... SELECT %.3f s (%.1f "
                "us per employee)\n",
                Mediana(janela), Mediana(janela) * 1e6 / funcionarios, Mediana(conjunto),
                Mediana(conjunto) * 1e6 / funcionarios);
    std::printf("  ratio min %.2f / median %.2f / max %.2f (goal <= 1.5)\n", razao.front(),
                razao[2], razao.back());
}

void Calculo(int funcionarios) {
    std::printf("One employee's month, %d employees (+ demo)\n", funcionarios);
    Estacao estacao;
    QDir().mkpath(QFileInfo(estacao.banco()).absolutePath());
    Cria(estacao.banco(), funcionarios);
    auto dm = std::make_unique<TDm>();
    const QDate inicio(Hoje.year(), Hoje.month(), 1);
    const QDate fim(Hoje.year(), Hoje.month(), 31);
    const int primeiro = 13; // the first synthetic employee
    const auto mede = [&](const char *nome, const std::function<void(int)> &passo) {
        std::vector<double> ms;
        for (int i = 0; i < 21; ++i) {
            const int codigo = primeiro + (i * 4729) % funcionarios; // spread over the table
            QElapsedTimer t;
            t.start();
            passo(codigo);
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %s: median %.2f ms, max %.2f ms (21 employees)\n", nome, ms[ms.size() / 2],
                    ms.back());
    };
    mede("CalculaMovimentos + every row fetched", [&](int codigo) {
        dm->CalculaMovimentos(codigo, inicio, fim);
        dm->QSpMov.FetchAll();
        dm->QComissaoMov.FetchAll();
        dm->QTotalMovFunc.FetchAll();
    });
    zdb::Query antigo;
    antigo.SetDatabase(&dm->Db);
    antigo.SetTransaction(&dm->Ts);
    mede("for comparison: SPACRESDESCFUNC(period) restricted by the caller only", [&](int codigo) {
        antigo.Close();
        antigo.SetSQL({QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
                       QStringLiteral("WHERE CODFUNCIONARIO=:C")});
        antigo.ParamByName(QStringLiteral("DATAI")).SetAsDate(inicio);
        antigo.ParamByName(QStringLiteral("DATAF")).SetAsDate(fim);
        antigo.ParamByName(QStringLiteral("C")).SetAsInteger(codigo);
        antigo.Open();
        antigo.FetchAll();
    });
    antigo.Close();
    dm.reset();
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString geracoes =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("10000,50000");
    const int calculo = argc > 2 ? std::atoi(argv[2]) : 100000;
    try {
        for (const QString &n : geracoes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            Geracao(n.toInt());
        if (calculo > 0)
            Calculo(calculo);
    } catch (const std::exception &erro) {
        std::fprintf(stderr, "bench_movements: %s\n", erro.what());
        return 1;
    }
    return 0;
}
