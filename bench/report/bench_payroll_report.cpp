// The payroll report of TFRelFolha at scale, from F7 to the PDF written (ZELVORA_PRINTER_PDF),
// through the database pipelines and the server procedures of an embedded database built by
// the synthetic-data loader: every employee active, five movements each in the month, sales
// with commission for every third one, swept after building (gfix -sweep, on the PATH). Two
// databases per size: our procedures, which take the optional employee input CODFUNC (the screen
// passes the master row's employee to them), and the procedures as the contracts give them, taking
// only the period (the screen then runs each once for the whole report and hands each employee's
// rows to the sub-reports through the pipelines' index).
//
// Each run is a process of its own (peak memory is the run's): the screen created, the month
// and year entered with Enter, F7 timed until the PDF is written. Prints per size and kind:
// time min/median/max, cost per employee, pages, pages per second, peak memory.
//
// Run by hand: bench_payroll_report [sizes, default "1000,10000"] [runs, default 5]
// [largest size measured without CODFUNC, default: every size].

#include "database/ZelvoraDatabase.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelFolha.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageBox.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

const QDate Hoje(QDate::currentDate().year(), 3, 15); // the report's month: March

QString Modelos() { return QStringLiteral(ZELVORA_SOURCE_DIR "/payroll/reports/Relatorios"); }

void Cria(const QString &Caminho, int Funcionarios, zdatabase::Procedures Procedimentos) {
    QElapsedTimer T;
    T.start();
    auto Db = zdatabase::createDatabase(zdatabase::Location(Caminho), Procedimentos);
    zdatabase::loadDemoData(*Db, Hoje);
    zdatabase::loadSyntheticData(*Db, Funcionarios, Hoje);
    // a fifth movement of the month for everyone, and everyone active
    Db->Execute(
        QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
                       "VALOR, TIPO, DATA,"
                       " CODTIPOMOVFUNC, TIPOMOV, PAGO) SELECT NEXT VALUE FOR GEN_MOVFUNCIONARIO, "
                       "CODFUNCIONARIO,"
                       " 'Gratificação', 120, 'A', DATE '%1-03-20', 8, '$', 'N' FROM FUNCIONARIOS")
            .arg(Hoje.year()));
    Db->Execute(QStringLiteral("UPDATE FUNCIONARIOS SET STATUS = 'A'"));
    Db->Close();
    // The mass update left an old version of every employee row: swept now, as an
    // installation does after one, so that the first report does not clean them up as it reads.
    QElapsedTimer Varredura;
    Varredura.start();
    if (QProcess::execute(QStringLiteral("gfix"),
                          {QStringLiteral("-sweep"), QStringLiteral("-user"),
                           QStringLiteral("SYSDBA"), Caminho}) != 0) {
        std::fprintf(stderr, "bench_payroll_report: gfix -sweep failed\n");
        std::exit(1);
    }
    std::printf("  %s: %d synthetic employees, %.1f s (sweep %.2f s)\n",
                qPrintable(QFileInfo(Caminho).fileName()), Funcionarios, T.elapsed() / 1000.0,
                Varredura.elapsed() / 1000.0);
    std::fflush(stdout);
}

// One run in this process: prints "ms pages rss_kb employees".
int UmaRodada(const QString &Banco) {
    QTemporaryDir Pasta;
    qputenv("ZELVORA_HOME", Pasta.path().toLocal8Bit());
    DefineSistema(TSistema::Folha);
    const QString Alvo = GravaInstalacaoLinux(
        Pasta.path(), QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    QDir().mkpath(QFileInfo(Alvo).absolutePath());
    QFile::copy(Banco, Alvo);
    const QString Pdf = QDir(Pasta.path()).filePath(QStringLiteral("folha.pdf"));
    qputenv("ZELVORA_PRINTER_PDF", Pdf.toLocal8Bit());

    zforms::ScriptedPrompts Caixas; // an error box would be answered and reported below
    auto dm = std::make_unique<TDm>();
    auto *Tela = new TFRelFolha(*dm);
    FBuilder->SetPastaRelatorios(Modelos());
    dm->QRelatorios.First(); // "Folha Mensal", the demo's payroll template
    Tela->show();
    QApplication::processEvents();
    Tela->CbMes->setCurrentIndex(Hoje.month() - 1);
    Tela->EdAno->setText(QString::number(Hoje.year()));
    Tela->EdAno->setFocus();
    const auto Tecla = [](int K) {
        QWidget *Foco = QApplication::focusWidget();
        QKeyEvent Aperta(QEvent::KeyPress, K, Qt::NoModifier);
        QKeyEvent Solta(QEvent::KeyRelease, K, Qt::NoModifier);
        QApplication::sendEvent(Foco, &Aperta);
        QApplication::sendEvent(Foco, &Solta);
    };
    Tecla(Qt::Key_Return); // fills the period
    QElapsedTimer T;
    T.start();
    Tecla(Qt::Key_F7);
    const qint64 Ms = T.elapsed();
    if (!Caixas.messages.isEmpty() || !QFile::exists(Pdf)) {
        std::fprintf(stderr, "no PDF: %s\n", qPrintable(Caixas.messages.value(0).text));
        return 1;
    }
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {Pdf});
    Info.waitForFinished(60000);
    const QString Saida = QString::fromUtf8(Info.readAllStandardOutput());
    const int Paginas =
        QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(Saida).captured(1).toInt();
    const int Funcionarios =
        dm->Db.Execute(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS")).value(0).toInt();
    rusage Uso{};
    getrusage(RUSAGE_SELF, &Uso);
    std::printf("%lld %d %ld %d\n", Ms, Paginas, Uso.ru_maxrss, Funcionarios);
    Tela->Close();
    dm.reset();
    return 0;
}

template <typename T> T Mediana(std::vector<T> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

void Mede(const QString &Programa, const QString &Banco, const char *Tipo, int Rodadas) {
    std::vector<double> Tempos, Memorias;
    int Paginas = 0, Funcionarios = 0;
    for (int R = 0; R < Rodadas; ++R) {
        QProcess P;
        P.start(Programa, {QStringLiteral("--run"), Banco});
        P.waitForFinished(-1);
        const QStringList Campos =
            QString::fromUtf8(P.readAllStandardOutput()).trimmed().split(u' ');
        if (P.exitCode() != 0 || Campos.size() != 4) {
            std::printf("  %s: run failed: %s\n", Tipo, P.readAllStandardError().constData());
            return;
        }
        Tempos.push_back(Campos[0].toDouble() / 1000.0);
        Paginas = Campos[1].toInt();
        Memorias.push_back(Campos[2].toDouble() / 1024.0);
        Funcionarios = Campos[3].toInt();
    }
    const double Med = Mediana(Tempos);
    std::printf(
        "  %-16s %6d employees %5d pages | F7 to PDF min %.2f / median %.2f / max %.2f s (%d runs)"
        " | %.3f ms per employee | %.0f pages/s | peak %.0f MB (max %.0f)\n",
        Tipo, Funcionarios, Paginas, *std::min_element(Tempos.begin(), Tempos.end()), Med,
        *std::max_element(Tempos.begin(), Tempos.end()), Rodadas, Med * 1000.0 / Funcionarios,
        Paginas / Med, Mediana(Memorias), *std::max_element(Memorias.begin(), Memorias.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() == 3 && Args[1] == QLatin1String("--run"))
        return UmaRodada(Args[2]);

    QList<int> Tamanhos;
    for (const QString &T : (Args.size() > 1 ? Args[1] : QStringLiteral("1000,10000")).split(u','))
        Tamanhos << T.toInt();
    const int Rodadas = Args.size() > 2 ? Args[2].toInt() : 5;
    const int MaiorSemEntrada = Args.size() > 3 ? Args[3].toInt() : INT_MAX;
    QTemporaryDir Pasta;
    std::printf("Payroll report (TFRelFolha, F7 to PDF), %d cores\n", QThread::idealThreadCount());
    for (int N : Tamanhos) {
        const QString ComEntrada =
            QDir(Pasta.path()).filePath(QStringLiteral("codfunc%1.gdb").arg(N));
        Cria(ComEntrada, N, zdatabase::Procedures::Ours);
        Mede(App.applicationFilePath(), ComEntrada, "with CODFUNC", Rodadas);
        QFile::remove(ComEntrada);
        if (N > MaiorSemEntrada) {
            std::printf("  without CODFUNC: not run above %d employees\n", MaiorSemEntrada);
            continue;
        }
        const QString SemEntrada =
            QDir(Pasta.path()).filePath(QStringLiteral("contrato%1.gdb").arg(N));
        Cria(SemEntrada, N, zdatabase::Procedures::ContractOnly);
        Mede(App.applicationFilePath(), SemEntrada, "without CODFUNC", Rodadas);
        QFile::remove(SemEntrada);
    }
    return 0;
}
