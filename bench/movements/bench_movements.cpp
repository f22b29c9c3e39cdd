// Movements at scale, on embedded databases built by the synthetic-data loader:
//  1. the monthly generation (TFAddMovFunc, "Iniciar") over 10,000 employees against one
//     set-based INSERT ... SELECT making the same copies on an identical database (ratio);
//  2. one employee's month (TDm::CalculaMovimentos: movements, commissions, totals, every
//     row fetched) on a database with 100,000 employees, against the procedures called
//     with the period only and restricted by the caller.
// Run by hand: bench_movements [employees for 1, default 10000] [employees for 2, default 100000]

#include "database/ZelvoraDatabase.h"
#include "payroll/data/UDm.h"
#include "payroll/movements/UAddMovFunc.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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
    GravaInstalacaoLinux(pasta.path(), QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
  }
};

void Cria(const QString &caminho, int funcionarios) {
  QElapsedTimer t;
  t.start();
  auto db = zdatabase::createDatabase(zdatabase::Location(caminho));
  zdatabase::loadDemoData(*db, Hoje);
  zdatabase::loadSyntheticData(*db, funcionarios, Hoje);
  db->Close();
  std::printf("  database with %d synthetic employees: %.1f s\n", funcionarios, t.elapsed() / 1000.0);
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

  // The window's loop, as "Iniciar" runs it on the employees the list shows.
  Dm = new TDm;
  FAddMovFunc = new TFAddMovFunc;
  Dm->QFuncionarios.Open();
  FAddMovFunc->show();
  FAddMovFunc->findChild<QComboBox *>(QStringLiteral("EdMes"))->setEditText(MesDestino);
  FAddMovFunc->findChild<QLineEdit *>(QStringLiteral("EdAno"))->setText(QString::number(Hoje.year()));
  const int antes = Valor(Dm->Db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt();
  QElapsedTimer t;
  t.start();
  FAddMovFunc->SpeedButton1Click();
  const double janela = t.nsecsElapsed() / 1e9;
  const int copiasJanela = Valor(Dm->Db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt() - antes;
  delete FAddMovFunc;
  delete Dm;
  Dm = nullptr;

  // The same copies in one statement: each employee's last movement (highest key, the order
  // the rows were written in) of a month before June and a year not after the run's.
  auto db = zdatabase::openDatabase(zdatabase::Location(copia));
  const QString insere = QStringLiteral(
      "INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR, TIPO, DATA,"
      " CODTIPOMOVFUNC, TIPOMOV, PAGO)"
      " SELECT NEXT VALUE FOR GEN_MOVFUNCIONARIO, M.CODFUNCIONARIO, M.DESCRICAO, M.VALOR, M.TIPO,"
      " DATE '%1-%2-10', M.CODTIPOMOVFUNC, M.TIPOMOV, 'N'"
      " FROM FUNCIONARIOS F JOIN MOVFUNCIONARIO M ON M.CODMOVFUNCIONARIO ="
      "   (SELECT MAX(U.CODMOVFUNCIONARIO) FROM MOVFUNCIONARIO U WHERE U.CODFUNCIONARIO = F.CODFUNCIONARIO)"
      " WHERE EXTRACT(MONTH FROM M.DATA) < %2 AND EXTRACT(YEAR FROM M.DATA) <= %1")
                             .arg(Hoje.year()).arg(MesDestino.toInt());
  const int antesConjunto = Valor(*db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt();
  t.restart();
  db->Execute(insere);
  const double conjunto = t.nsecsElapsed() / 1e9;
  const int copiasConjunto = Valor(*db, QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO")).toInt() - antesConjunto;
  db->Close();
  std::printf("  loop %.3f s (%d copies), INSERT ... SELECT %.3f s (%d copies), ratio %.2f\n", janela,
              copiasJanela, conjunto, copiasConjunto, janela / conjunto);
  if (copiasJanela != copiasConjunto)
    std::printf("  WARNING: the two made different numbers of copies\n");
  return {janela, conjunto};
}

void Geracao(int funcionarios) {
  std::printf("Monthly generation, %d employees (+ demo), five runs on fresh copies\n", funcionarios);
  Estacao estacao;
  QDir().mkpath(QFileInfo(estacao.banco()).absolutePath());
  const QString mestre = estacao.pasta.path() + QStringLiteral("/mestre.gdb");
  Cria(mestre, funcionarios);
  std::vector<double> laco, conjunto;
  for (int i = 0; i < 5; ++i) {
    const auto [l, c] = UmaGeracao(estacao, mestre);
    laco.push_back(l);
    conjunto.push_back(c);
  }
  std::sort(laco.begin(), laco.end());
  std::sort(conjunto.begin(), conjunto.end());
  std::printf("  medians: loop %.3f s, INSERT ... SELECT %.3f s, ratio %.2f (goal <= 3)\n", laco[2], conjunto[2],
              laco[2] / conjunto[2]);
}

void Calculo(int funcionarios) {
  std::printf("One employee's month, %d employees (+ demo)\n", funcionarios);
  Estacao estacao;
  QDir().mkpath(QFileInfo(estacao.banco()).absolutePath());
  Cria(estacao.banco(), funcionarios);
  Dm = new TDm;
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
    std::printf("  %s: median %.2f ms, max %.2f ms (21 employees)\n", nome, ms[ms.size() / 2], ms.back());
  };
  mede("CalculaMovimentos + every row fetched", [&](int codigo) {
    Dm->CalculaMovimentos(codigo, inicio, fim);
    Dm->QSpMov.FetchAll();
    Dm->QComissaoMov.FetchAll();
    Dm->QTotalMovFunc.FetchAll();
  });
  zdb::Query antigo;
  antigo.SetDatabase(&Dm->Db);
  antigo.SetTransaction(&Dm->Ts);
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
  delete Dm;
  Dm = nullptr;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int geracao = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int calculo = argc > 2 ? std::atoi(argv[2]) : 100000;
  try {
    Geracao(geracao);
    Calculo(calculo);
  } catch (const std::exception &erro) {
    std::fprintf(stderr, "bench_movements: %s\n", erro.what());
    return 1;
  }
  return 0;
}
