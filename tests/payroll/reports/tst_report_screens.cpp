// The report screens on the demo database, driven by keys: the statements each preparation
// sends, who and what each report lists (printer output sent to a PDF and read back), the
// period, the remembered output, bad input, and the template actions of the popup.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/UCalcSalario.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/MenuModelos.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelFolha.h"
#include "payroll/reports/URelPamentos.h"
#include "payroll/reports/URelVales.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/MessageBox.h"
#include "shared/Ufuncoes.h"
#include "shared/UfuncoesTela.h"
#include "tests/payroll/movements/ProgramaTeste.h"
#include "tests/support/Telas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

using zforms::ScriptedPrompts;
using ztest::QuandoAbrir;
using ztest::Redigita;

namespace {

// A date field as a clerk types it: the digits only, the mask adds the slashes.
void DigitaData(QWidget *Campo, const QString &Data) {
    Redigita(Campo, QString(Data).remove(u'/'));
}

} // namespace

class TstTelasRelatorio : public QObject {
    Q_OBJECT

    std::unique_ptr<ReportsFixture> F;
    QString Pasta;
    QTemporaryDir Saidas;
    QPointer<TFTelaRelatorio> Tela;
    int NumeroPdf = 0;

    template <typename T> T *C(const char *Nome) { return ztest::Controle<T>(Tela, Nome); }

    // A screen opened as the menu opens it (shown, not waited for), on the test's templates.
    void Abre(const QString &Qual) {
        if (Qual == QLatin1String("Folha"))
            Tela = new TFRelFolha(*Dm);
        else if (Qual == QLatin1String("Vales"))
            Tela = new TFRelVales(*Dm);
        else
            Tela = new TFRelPamentos(*Dm, DataI.get(), DataF.get());
        FBuilder->SetPastaRelatorios(Pasta);
        Tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(Tela));
    }
    void Fecha() {
        if (Tela) {
            QTest::keyClick(Tela, Qt::Key_Escape);
            QTRY_VERIFY(!Tela);
        }
    }

    // The pay calculation screen's period fields, for TFRelPamentos opened on its own.
    std::unique_ptr<zdbctl::MaskEdit> DataI, DataF;

    // The period: the month through the month list and Enter in the year (payroll), or typed.
    void Periodo(const QString &Inicio, const QString &Fim) {
        if (auto *Folha = qobject_cast<TFRelFolha *>(Tela.data())) {
            const QDate D = QDate::fromString(Inicio, QStringLiteral("dd/MM/yy")).addYears(100);
            Folha->CbMes->setFocus();
            Folha->CbMes->setCurrentIndex(D.month() - 1);
            QTest::keyClick(Folha->CbMes, Qt::Key_Return);
            Redigita(Folha->EdAno, QString::number(D.year()));
            QTest::keyClick(Folha->EdAno, Qt::Key_Return);
            QCOMPARE(Folha->EdDataf->maskedText(), Fim);
        } else if (Tela->findChild<QWidget *>(QStringLiteral("EdDatai"))) {
            DigitaData(C<QWidget>("EdDatai"), Inicio);
            DigitaData(C<QWidget>("EdDataf"), Fim);
        } else {
            DataI->setMaskedText(Inicio);
            DataF->setMaskedText(Fim);
        }
    }

    // F7 with the printer sent to a new PDF; its text, or nothing when no PDF was written.
    QString Imprime() {
        const QString Pdf =
            QDir(Saidas.path()).filePath(QStringLiteral("saida%1.pdf").arg(++NumeroPdf));
        qputenv("ZELVORA_PRINTER_PDF", Pdf.toLocal8Bit());
        QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : Tela.data(), Qt::Key_F7);
        return QFile::exists(Pdf) ? TextoDoPdf(Pdf) : QString();
    }

    // Picks an entry of a lookup list by typing the beginning of its text.
    void Escolhe(const char *Lista, const QString &Inicio) {
        auto *L = C<zdbctl::DBLookupComboBox>(Lista);
        L->setFocus();
        QTest::keyClicks(L, Inicio);
        QVERIFY2(L->currentText().startsWith(Inicio), qPrintable(L->currentText()));
    }

    // April 2005 of employee 9 (branch 2): a movement on each side of each end of the month.
    void InsereLimites() {
        const std::pair<const char *, const char *> Limites[] = {{"LIMITE ANTES", "2005-03-31"},
                                                                 {"LIMITE INICIO", "2005-04-01"},
                                                                 {"LIMITE FIM", "2005-04-30"},
                                                                 {"LIMITE DEPOIS", "2005-05-01"}};
        int Codigo = 9001;
        for (const auto &[Descricao, Data] : Limites)
            Executa(QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, "
                                   "DESCRICAO, VALOR,"
                                   " TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO) VALUES (?, 9, ?, "
                                   "10, 'D', ?, 1, '$', 'N')"),
                    {Codigo++, QString::fromLatin1(Descricao),
                     QDate::fromString(QString::fromLatin1(Data), Qt::ISODate)});
    }

    // A fresh demo database (and templates folder) in place of the test's.
    void NovoBanco(zdatabase::Procedures Procedimentos) {
        Fecha();
        delete FLocFunc;
        FLocFunc = nullptr;
        F.reset();
        F = std::make_unique<ReportsFixture>(Procedimentos);
        Pasta = F->NovaPasta();
        CriaLocalizador();
        InsereLimites();
    }

    // The payroll of April 2005 printed, without the line of the printing time.
    QString FolhaDeAbril() {
        Abre(QStringLiteral("Folha"));
        Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
        QString Texto = Imprime();
        Texto.remove(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d")));
        return Texto;
    }

private slots:
    void initTestCase();
    void cleanup() { Fecha(); }
    void cleanupTestCase();

    void preparacao_data();
    void preparacao();
    void listados_data();
    void listados();
    void periodoInclusivo_data();
    void periodoInclusivo();
    void periodoVazio_data();
    void periodoVazio();
    void totaisForaDaFaixa_data();
    void totaisForaDaFaixa();
    void cabecalho_data();
    void cabecalho();
    void expressaoErrada();
    void pagamentoDaTelaDeCalculo();
    void foco_data();
    void foco();
    void entradaRecusada_data();
    void entradaRecusada();
    void periodoPeloMes_data();
    void periodoPeloMes();
    void periodoAoAbrir_data();
    void periodoAoAbrir();
    void menuModelos_data();
    void menuModelos();
    void folhaNoBancoDaSuite();
    void folhaNoBancoDaSuiteEmEscala();
    void sair();
};

void TstTelasRelatorio::initTestCase() {
    F = std::make_unique<ReportsFixture>();
    Pasta = F->NovaPasta();
    CriaLocalizador();
    DataI = std::make_unique<zdbctl::MaskEdit>();
    DataF = std::make_unique<zdbctl::MaskEdit>();
    for (zdbctl::MaskEdit *E : {DataI.get(), DataF.get()})
        E->setEditMask(QStringLiteral("!99/99/00;1;_"));
    InsereLimites();
}

void TstTelasRelatorio::cleanupTestCase() {
    Fecha();
    delete FLocFunc;
    FLocFunc = nullptr;
    DataI.reset();
    DataF.reset();
    F.reset();
}

// Each screen's preparation sends its statements, under its pipeline names, with the branch,
// type and employee codes read from the shared datasets.
void TstTelasRelatorio::preparacao_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<bool>("opcao"); // "Por Filial" / "Por tipo"
    QTest::addColumn<QStringList>(
        "pipes"); // name and statement of PipeMaster, Pipe1, ... ("" not used)
    const QString Mestre = QStringLiteral("SELECT * FROM FUNCIONARIOS\nWHERE STATUS ='A'\n");
    const QStringList FolhaPipes = {
        QStringLiteral(
            "MOVIMENTACAO|SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)\n"
            "WHERE CODFUNCIONARIO=:CODFUNCIONARIO\nORDER BY TIPO"),
        QStringLiteral("COMISSAO|SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF, :CODFUNCIONARIO)\n"
                       "WHERE CODFUNCIONARIO=:CODFUNCIONARIO"),
        QStringLiteral("TOTAL|SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)"),
        QStringLiteral("FILIAL|SELECT * FROM FILIAIS\nWHERE CODFILIAL=:CODFILIAL")};
    QTest::newRow("folha") << "Folha" << false
                           << (QStringList{QStringLiteral("FUNCIONARIO|") + Mestre +
                                           QStringLiteral("ORDER BY NOME")} +
                               FolhaPipes);
    QTest::newRow("folha por filial")
        << "Folha" << true
        << (QStringList{QStringLiteral("FUNCIONARIO|") + Mestre +
                        QStringLiteral("AND CODFILIAL=1\nORDER BY NOME")} +
            FolhaPipes);
    const QString Vales =
        QStringLiteral("MOVIMENTACAO|SELECT MF.*, F.NOME, F.CODFILIAL, TM.DESCRICAO AS TIPO FROM "
                       "MOVFUNCIONARIO MF\n"
                       "JOIN FUNCIONARIOS F ON (F.CODFUNCIONARIO = MF.CODFUNCIONARIO)\n"
                       "JOIN TIPOMOVFUNC TM ON (TM.CODTIPOMOVFUNC = MF.CODTIPOMOVFUNC)\n"
                       "WHERE MF.DATA >= :DATAI AND MF.DATA <= :DATAF\n");
    QTest::newRow("vales") << "Vales" << false
                           << QStringList{Vales + QStringLiteral("ORDER BY F.NOME")};
    QTest::newRow("vales por tipo")
        << "Vales" << true
        << QStringList{Vales + QStringLiteral("AND MF.CODTIPOMOVFUNC = 3\nORDER BY F.NOME")};
    QTest::newRow("pagamentos")
        << "Pagamentos" << false
        << QStringList{
               QStringLiteral("FUNCIONARIO|SELECT * FROM FUNCIONARIOS\nWHERE CODFUNCIONARIO=9"),
               QStringLiteral("MOV|SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)\nWHERE "
                              "CODFUNCIONARIO=9\nORDER BY FOLHA DESC"),
               QStringLiteral(
                   "TOTAL|SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)"),
               QStringLiteral(
                   "COMISSAO|SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)\nWHERE CODFUNCIONARIO=9")};
}

void TstTelasRelatorio::preparacao() {
    QFETCH(QString, tela);
    QFETCH(bool, opcao);
    QFETCH(QStringList, pipes);
    // something to print for the branch and the type chosen below: an INSS discount in the
    // month for an active employee of "Matriz Campinas"
    Executa(QStringLiteral(
        "INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR, TIPO,"
        " DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO) SELECT FIRST 1 9200, CODFUNCIONARIO, 'INSS DE "
        "ABRIL', 8, 'D', DATE '2005-04-05', 3, '%', 'N' FROM FUNCIONARIOS WHERE CODFILIAL = 1 "
        "AND STATUS = 'A' AND NOT EXISTS (SELECT 1 FROM MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO "
        "= 9200)"));
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    Abre(tela);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    if (opcao && tela == QLatin1String("Folha")) {
        C<QCheckBox>("CbFilial")->setChecked(true);
        Escolhe("DBLookupComboBox1", QStringLiteral("Matriz Campinas"));
    } else if (opcao) {
        C<QCheckBox>("Cbtipo")->setChecked(true);
        Escolhe("DBLookupComboBox1", QStringLiteral("INSS"));
    }
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(!Texto.isEmpty());

    TFBuilder *B = FBuilder;
    const std::pair<zdb::Query *, zrep::DbPipeline *> Pool[] = {{&B->QMaster, &B->PipeMaster},
                                                                {&B->Q1, &B->Pipe1},
                                                                {&B->Q2, &B->Pipe2},
                                                                {&B->Q3, &B->Pipe3},
                                                                {&B->Q4, &B->Pipe4}};
    for (int I = 0; I < pipes.size(); ++I) {
        const QString Nome = pipes[I].section(u'|', 0, 0);
        const QString Sql = pipes[I].section(u'|', 1);
        QCOMPARE(Pool[I].second->userName(), Nome);
        QCOMPARE(Pool[I].first->SQLText(), Sql);
        if (Sql.contains(QLatin1String(":DATAI"))) {
            QCOMPARE(Pool[I].first->ParamByName(QStringLiteral("DATAI")).Value().toDate(),
                     QDate(2005, 4, 1));
            QCOMPARE(Pool[I].first->ParamByName(QStringLiteral("DATAF")).Value().toDate(),
                     QDate(2005, 4, 30));
        }
    }
    QCOMPARE(B->Report.documentName(), QStringLiteral("Zelvora - Imprimir"));
    if (tela == QLatin1String("Folha")) {
        QCOMPARE(B->PipeTexto.userName(), QStringLiteral("Periodo"));
        QCOMPARE(ConteudoDe(TFBuilder::ArquivoExporta()), QStringLiteral("ABRIL de 2005\n"));
    }
    if (tela == QLatin1String("Vales")) { // the totals per type, of the same movements
        QCOMPARE(B->PipeId1.userName(), QStringLiteral("TOTAISPORTIPO"));
        QCOMPARE(B->QID1.SQLText().section(QStringLiteral("FROM MOVFUNCIONARIO MF\n"), 1),
                 pipes[0]
                     .section(QStringLiteral("FROM MOVFUNCIONARIO MF\n"), 1)
                     .replace(QStringLiteral("ORDER BY F.NOME"),
                              QStringLiteral("GROUP BY MF.TIPO, TM.DESCRICAO\n"
                                             "ORDER BY MF.TIPO, TM.DESCRICAO")));
    }
}

// Who and what each report lists: the expected texts come from the database, those that must
// be left out too (a movement's description that is also a type's name is printed as the
// type of another movement).
void TstTelasRelatorio::listados_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("escolha"); // the branch or type picked with the option ticked
    QTest::addColumn<QString>("presentes");
    QTest::addColumn<QString>("ausentes");
    const QString Mes = QStringLiteral("DATA BETWEEN '2005-04-01' AND '2005-04-30'");
    QTest::newRow("folha: só os ativos") << "Folha"
                                         << ""
                                         << "SELECT NOME FROM FUNCIONARIOS WHERE STATUS = 'A'"
                                         << "SELECT NOME FROM FUNCIONARIOS WHERE STATUS <> 'A'";
    QTest::newRow("folha: uma filial")
        << "Folha"
        << "Filial J"
        << "SELECT NOME FROM FUNCIONARIOS WHERE STATUS = 'A' AND CODFILIAL = 2"
        << "SELECT NOME FROM FUNCIONARIOS WHERE CODFILIAL <> 2 OR STATUS <> 'A'";
    QTest::newRow("vales: o período")
        << "Vales"
        << ""
        << "SELECT DESCRICAO FROM MOVFUNCIONARIO WHERE " + Mes
        << "SELECT DESCRICAO FROM MOVFUNCIONARIO WHERE NOT " + Mes +
               " AND DESCRICAO NOT IN (SELECT DESCRICAO FROM TIPOMOVFUNC)";
    QTest::newRow("vales: um tipo")
        << "Vales"
        << "Vale"
        << "SELECT DESCRICAO FROM MOVFUNCIONARIO WHERE CODTIPOMOVFUNC = 1 AND " + Mes
        << "SELECT DESCRICAO FROM MOVFUNCIONARIO WHERE CODTIPOMOVFUNC <> 1";
}

void TstTelasRelatorio::listados() {
    QFETCH(QString, tela);
    QFETCH(QString, escolha);
    QFETCH(QString, presentes);
    QFETCH(QString, ausentes);
    // a movement of another type in the month, for the type's case
    Executa(QStringLiteral(
        "UPDATE OR INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR,"
        " TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO) VALUES (9100, 3, 'HORA EXTRA DE ABRIL', 50, "
        "'A',"
        " DATE '2005-04-12', 6, '$', 'N') MATCHING (CODMOVFUNCIONARIO)"));
    ScriptedPrompts Caixas;
    Abre(tela);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    if (!escolha.isEmpty()) {
        C<QCheckBox>(tela == QLatin1String("Folha") ? "CbFilial" : "Cbtipo")->setChecked(true);
        Escolhe("DBLookupComboBox1", escolha);
    }
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    const QStringList Sim = Coluna(presentes);
    QVERIFY(!Sim.isEmpty());
    for (const QString &S : Sim)
        QVERIFY2(Texto.contains(S), qPrintable(S));
    const QStringList Nao = Coluna(ausentes);
    QVERIFY(!Nao.isEmpty());
    for (const QString &N : Nao)
        QVERIFY2(!Texto.contains(N) || Sim.contains(N), qPrintable(N));
}

// Both ends of the period are in it, the days around it are not.
void TstTelasRelatorio::periodoInclusivo_data() {
    QTest::addColumn<QString>("tela");
    QTest::newRow("folha") << "Folha";
    QTest::newRow("vales") << "Vales";
    QTest::newRow("pagamentos") << "Pagamentos";
}

void TstTelasRelatorio::periodoInclusivo() {
    QFETCH(QString, tela);
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    Abre(tela);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(Texto.contains(QStringLiteral("LIMITE INICIO")));
    QVERIFY(Texto.contains(QStringLiteral("LIMITE FIM")));
    QVERIFY(!Texto.contains(QStringLiteral("LIMITE ANTES")));
    QVERIFY(!Texto.contains(QStringLiteral("LIMITE DEPOIS")));
}

// A period with nothing in it is neither printed nor previewed: the screen says so.
void TstTelasRelatorio::periodoVazio_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("folha") << "Folha"
                           << "FRelFolha"
                           << "Nenhum movimento no período.";
    QTest::newRow("vales") << "Vales"
                           << "FRelVales"
                           << "Nenhum movimento no período.";
    QTest::newRow("pagamentos") << "Pagamentos"
                                << "FRelPamentos"
                                << "Nenhum movimento do funcionário no período.";
}

void TstTelasRelatorio::periodoVazio() {
    QFETCH(QString, tela);
    QFETCH(QString, chave);
    QFETCH(QString, mensagem);
    GravaIni(QStringLiteral("FOCO"), chave, QString());
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    Abre(tela);
    Periodo(QStringLiteral("01/01/00"), QStringLiteral("31/01/00"));
    QVERIFY(Imprime().isEmpty());
    FechaDialogo Previa;
    QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : Tela.data(), Qt::Key_F6);
    QVERIFY2(Previa.Abertos.isEmpty(), qPrintable(Previa.Abertos.join(u' ')));
    QCOMPARE(Caixas.messages.size(), 2);
    for (const auto &Caixa : Caixas.messages)
        QCOMPARE(Caixa.text, mensagem);
    QCOMPARE(LeIni(QStringLiteral("FOCO"), chave), QString());
}

// An employee whose totals of the period leave the range the procedures compute in (data of
// another program: "%" movements far beyond 100 %) stops the printout with one message, in
// place of a wrong figure; nothing reaches the printer.
void TstTelasRelatorio::totaisForaDaFaixa_data() {
    QTest::addColumn<QString>("tela");
    QTest::newRow("folha") << "Folha";
    QTest::newRow("pagamentos") << "Pagamentos";
}

void TstTelasRelatorio::totaisForaDaFaixa() {
    QFETCH(QString, tela);
    const QString Salario =
        Coluna(QStringLiteral("SELECT SALARIO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 9"))
            .value(0);
    Executa(
        QStringLiteral("UPDATE FUNCIONARIOS SET SALARIO = 999999999.99 WHERE CODFUNCIONARIO = 9"));
    for (int Codigo = 9101; Codigo < 9106; ++Codigo)
        Executa(
            QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, "
                           "DESCRICAO, VALOR, TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO) "
                           "VALUES (?, 9, 'FAIXA', 999999999.99, 'D', '2031-06-10', 1, '%', 'N')"),
            {Codigo});
    const auto Volta = qScopeGuard([&] {
        Executa(QStringLiteral("DELETE FROM MOVFUNCIONARIO WHERE DESCRICAO = 'FAIXA'"));
        Executa(QStringLiteral("UPDATE FUNCIONARIOS SET SALARIO = ? WHERE CODFUNCIONARIO = 9"),
                {Salario.toDouble()});
    });
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    Abre(tela);
    Periodo(QStringLiteral("01/06/31"), QStringLiteral("30/06/31"));
    QVERIFY(Imprime().isEmpty());
    QCOMPARE(Caixas.messages.size(), 1);
    QVERIFY2(Caixas.messages.first().text.contains(QStringLiteral("90.000.000.000.000,00")),
             qPrintable(Caixas.messages.first().text));
}

// The header says what the printout covers: the period on the vouchers and the statement, the
// branch of a payroll "Por Filial"; the PDF's title is the template's name.
void TstTelasRelatorio::cabecalho_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<bool>("opcao");
    QTest::addColumn<QString>("cabecalho"); // a line of the first page
    QTest::addColumn<QString>("modelo");
    QTest::newRow("folha") << "Folha" << false << R"(Referência:\s+ABRIL de 2005\n)"
                           << "Folha Mensal";
    QTest::newRow("folha por filial")
        << "Folha" << true << R"(Referência:\s+ABRIL de 2005\s+Filial: Filial Jundiaí\n)"
        << "Folha Mensal";
    QTest::newRow("vales") << "Vales" << false << R"(\n\s+Período: 01/04/2005 a 30/04/2005\n)"
                           << "Vales";
    QTest::newRow("pagamentos") << "Pagamentos" << false
                                << R"(\n\s+Período: 01/04/2005 a 30/04/2005\n)"
                                << "Pagamentos";
}

void TstTelasRelatorio::cabecalho() {
    QFETCH(QString, tela);
    QFETCH(bool, opcao);
    QFETCH(QString, cabecalho);
    QFETCH(QString, modelo);
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    Abre(tela);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    if (opcao) {
        C<QCheckBox>("CbFilial")->setChecked(true);
        Escolhe("DBLookupComboBox1", QStringLiteral("Filial J"));
    }
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    const QString Pagina1 = Texto.section(u'\f', 0, 0);
    QVERIFY2(Pagina1.contains(QRegularExpression(cabecalho)), qPrintable(Pagina1.left(900)));

    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"),
               {QDir(Saidas.path()).filePath(QStringLiteral("saida%1.pdf").arg(NumeroPdf))});
    QVERIFY(Info.waitForFinished(30000));
    const QString Propriedades = QString::fromUtf8(Info.readAllStandardOutput());
    QVERIFY2(Propriedades.contains(
                 QRegularExpression(QStringLiteral("Title:\\s+") + modelo + QStringLiteral("\\n"))),
             qPrintable(Propriedades));
}

// A template whose calculated field is wrong prints nothing and says which field of which
// template, in a box; the screen stays usable.
void TstTelasRelatorio::expressaoErrada() {
    const QString Arquivo = QDir(Pasta).filePath(QStringLiteral("Vales.rtm"));
    const auto Grava = [&](const QString &Texto) {
        QFile F(Arquivo);
        return F.open(QIODevice::WriteOnly | QIODevice::Truncate) && F.write(Texto.toUtf8()) >= 0;
    };
    const QString Original = ConteudoDe(Arquivo);
    const std::shared_ptr<void> Restaura(nullptr, [&](void *) { Grava(Original); });
    const QString Errado =
        QString(Original).replace(QStringLiteral("'Período: ' + Periodo.Dados"),
                                  QStringLiteral("'Período: ' + (Periodo.Dados"));
    QVERIFY(Errado != Original && Grava(Errado));
    ScriptedPrompts Caixas;
    Abre(QStringLiteral("Vales"));
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    QVERIFY(Imprime().isEmpty());
    QCOMPARE(Caixas.messages.size(), 1);
    QCOMPARE(
        Caixas.messages.front().text,
        QStringLiteral("A expressão de \"Periodo\" no modelo de relatório \"Vales\" está errada: "
                       "esperado \")\" e não \"fim\" na posição 29."));
    QVERIFY(Tela && Tela->isVisible());
}

// "Imprimir" on the pay calculation screen: the statement follows the employee and the dates
// that screen holds when the output is made, also when they changed after the calculation.
void TstTelasRelatorio::pagamentoDaTelaDeCalculo() {
    ScriptedPrompts Caixas;
    Localizador(QStringLiteral("CARLOS"));
    QPointer<TFCalcSalario> Calculo = new TFCalcSalario(*Dm);
    Calculo->show();
    DigitaData(Calculo->EdDataI, QStringLiteral("01/04/05"));
    DigitaData(Calculo->EdDataF, QStringLiteral("30/04/05"));
    QTest::keyClick(Calculo->EdDataF, Qt::Key_Return); // calculated for CARLOS
    Localizador(QStringLiteral("JULIANA"));
    QTest::keyClick(Calculo->EdDataF, Qt::Key_F3); // another employee, not recalculated

    QString Texto;
    QuandoAbrir([&](zforms::Form *Janela) {
        Tela = qobject_cast<TFTelaRelatorio *>(Janela);
        QVERIFY(Tela);
        QCOMPARE(Tela->objectName(), QStringLiteral("FRelPamentos"));
        FBuilder->SetPastaRelatorios(Pasta);
        Texto = Imprime();
        QTest::keyClick(Tela, Qt::Key_Escape);
    });
    QTest::mouseClick(Calculo->findChild<QPushButton *>(QStringLiteral("BtnImprimir")),
                      Qt::LeftButton);
    QTRY_VERIFY(!Tela);
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY2(Texto.contains(QStringLiteral("JULIANA RIBEIRO DIAS")), qPrintable(Texto.left(400)));
    QVERIFY(!Texto.contains(QStringLiteral("CARLOS")));
    QVERIFY(Texto.contains(QStringLiteral("LIMITE INICIO")) &&
            Texto.contains(QStringLiteral("LIMITE FIM")));
    QVERIFY(!Texto.contains(QStringLiteral("LIMITE ANTES")) &&
            !Texto.contains(QStringLiteral("LIMITE DEPOIS")));
    delete Calculo;
}

// FOCO, under each screen's own key: written after an output, read at the next opening.
void TstTelasRelatorio::foco_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("guardado"); // before the output
    QTest::addColumn<int>("tecla");        // 0: no output
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QString>("focado"); // at the next opening
    QTest::newRow("F7 leva a F7") << "Folha"
                                  << "" << int(Qt::Key_F7) << "I"
                                  << "BtnImpressora";
    QTest::newRow("F6 leva a F6") << "Folha"
                                  << "I" << int(Qt::Key_F6) << "V"
                                  << "BtnVideo";
    QTest::newRow("F3 e Enter na lista") << "Vales"
                                         << "I" << int(Qt::Key_Return) << "V"
                                         << "BtnVideo";
    QTest::newRow("outro valor: o mês") << "Folha"
                                        << "X" << 0 << "X"
                                        << "CbMes";
    QTest::newRow("vales: F7") << "Vales"
                               << "V" << int(Qt::Key_F7) << "I"
                               << "BtnImpressora";
    QTest::newRow("pagamentos: F7") << "Pagamentos"
                                    << "" << int(Qt::Key_F7) << "I"
                                    << "BtnImpressora";
}

void TstTelasRelatorio::foco() {
    QFETCH(QString, tela);
    QFETCH(QString, guardado);
    QFETCH(int, tecla);
    QFETCH(QString, gravado);
    QFETCH(QString, focado);
    const QString Chave = QStringLiteral("FRel") +
                          (tela == QLatin1String("Pagamentos") ? QStringLiteral("Pamentos") : tela);
    GravaIni(QStringLiteral("FOCO"), Chave, guardado);
    ScriptedPrompts Caixas;
    Dm->AbreQuery(Dm->QFuncionarios, true);
    Abre(tela);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    if (tecla == Qt::Key_F7) {
        QVERIFY(!Imprime().isEmpty());
    } else if (tecla == Qt::Key_F6) {
        FechaDialogo Previa;
        QTest::keyClick(Tela, Qt::Key_F6);
        QCOMPARE(Previa.Abertos, QStringList{QStringLiteral("zrep::PreviewWindow")});
    } else if (tecla == Qt::Key_Return) {
        QTest::keyClick(Tela->focusWidget(), Qt::Key_F3);
        QCOMPARE(Tela->focusWidget()->objectName(), QStringLiteral("DBGrid1"));
        FechaDialogo Previa;
        QTest::keyClick(Tela->focusWidget(), Qt::Key_Return);
        QCOMPARE(Previa.Abertos, QStringList{QStringLiteral("zrep::PreviewWindow")});
    }
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Chave), gravado);
    Fecha();
    Abre(tela);
    QCOMPARE(Tela->focusWidget()->objectName(), focado);
}

// What cannot be output is refused with its message before anything is written: no output,
// FOCO and the catalogue as they were, the hourglass gone, the screen open and usable.
void TstTelasRelatorio::entradaRecusada_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem ano") << "Folha"
                             << "datas vazias"
                             << "'  /  /  ' não é uma data válida";
    QTest::newRow("data impossível") << "Vales"
                                     << "31/02/05"
                                     << "'31/02/05' não é uma data válida";
    QTest::newRow("pagamento sem datas") << "Pagamentos"
                                         << "datas vazias"
                                         << "'  /  /  ' não é uma data válida";
    QTest::newRow("modelo sem arquivo") << "Vales"
                                        << "sem arquivo"
                                        << "Não foi possível abrir o modelo de relatório";
    QTest::newRow("modelo danificado") << "Folha"
                                       << "danificado"
                                       << "não é um modelo de relatório";
    QTest::newRow("lista vazia") << "Vales"
                                 << "lista vazia"
                                 << "Nenhum modelo de relatório cadastrado para esta tela";
    QTest::newRow("impressora falha") << "Folha"
                                      << "impressora"
                                      << "Não foi possível gravar o arquivo";
}

void TstTelasRelatorio::entradaRecusada() {
    QFETCH(QString, tela);
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    const QString Chave = tela == QLatin1String("Folha")   ? QStringLiteral("FRelFolha")
                          : tela == QLatin1String("Vales") ? QStringLiteral("FRelVales")
                                                           : QStringLiteral("FRelPamentos");
    GravaIni(QStringLiteral("FOCO"), Chave, QString());
    DataI->setMaskedText(QString());
    DataF->setMaskedText(QString());
    const QString Modelo = tela == QLatin1String("Folha") ? QStringLiteral("Folha Mensal") : tela;
    const QString Arquivo = QDir(Pasta).filePath(Modelo + QStringLiteral(".rtm"));
    const QString Guarda = Arquivo + QStringLiteral(".guarda");
    QVERIFY(QFile::copy(Arquivo, Guarda));
    if (caso == QLatin1String("sem arquivo"))
        QFile::remove(Arquivo);
    if (caso == QLatin1String("danificado")) {
        QFile::remove(Arquivo);
        QFile Ruim(Arquivo);
        QVERIFY(Ruim.open(QIODevice::WriteOnly));
        Ruim.write("isto não é um modelo\n");
    }
    if (caso == QLatin1String("lista vazia"))
        Executa(QStringLiteral("UPDATE RELATORIOS SET TIPO = 'GUARDADO' WHERE TIPO = ?"), {Chave});
    const int Modelos = F->LinhasCommitadas(Modelo, Chave);

    ScriptedPrompts Caixas;
    Abre(tela);
    if (caso == QLatin1String("31/02/05"))
        Periodo(caso, QStringLiteral("28/02/05"));
    else if (caso == QLatin1String("datas vazias") && Tela->findChild<QLineEdit *>("EdAno"))
        Redigita(C<QLineEdit>("EdAno"), QString()); // without a year the dates are emptied
    else if (caso != QLatin1String("datas vazias"))
        Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    const QStringList Antes = FBuilder->QMaster.SQL();
    if (caso == QLatin1String("lista vazia")) {
        // Enter or a double click on the empty template list does nothing, not even a box.
        FechaDialogo Nada;
        auto *Grade = C<zdbctl::DBGrid>("DBGrid1");
        Grade->setFocus();
        QTest::keyClick(Grade, Qt::Key_Return);
        QTest::mouseDClick(Grade->viewport(), Qt::LeftButton);
        QVERIFY(Nada.Abertos.isEmpty());
        QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    }
    QString Texto;
    if (caso == QLatin1String("impressora")) {
        qputenv("ZELVORA_PRINTER_PDF",
                QDir(Saidas.path()).filePath(QStringLiteral("não/existe/saida.pdf")).toLocal8Bit());
        QTest::keyClick(Tela, Qt::Key_F7);
    } else {
        Texto = Imprime();
    }
    QCOMPARE(Caixas.messages.size(), 1);
    QVERIFY2(Caixas.messages.first().text.contains(mensagem),
             qPrintable(Caixas.messages.first().text));
    QVERIFY(Texto.isEmpty());
    if (caso.contains(QLatin1String("/")) || caso == QLatin1String("datas vazias"))
        QCOMPARE(FBuilder->QMaster.SQL(), Antes); // nothing ran
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Chave), QString());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(Tela->isVisible());

    // Put right, the same screen prints.
    QFile::remove(Arquivo);
    QVERIFY(QFile::rename(Guarda, Arquivo));
    if (caso == QLatin1String("lista vazia")) {
        Executa(QStringLiteral("UPDATE RELATORIOS SET TIPO = ? WHERE TIPO = 'GUARDADO'"), {Chave});
        Dm->FiltraRelatorios(Chave);
        Dm->FechaQuery(Dm->QRelatorios);
    }
    QCOMPARE(F->LinhasCommitadas(Modelo, Chave),
             caso == QLatin1String("lista vazia") ? 1 : Modelos);
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    QVERIFY(!Imprime().isEmpty());
    QCOMPARE(Caixas.messages.size(), 1);
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Chave), QStringLiteral("I"));
}

// Enter in the month moves to the year; Enter in the year fills the period from the fixed
// table (February 28 also in leap years) or refuses a year with letters, and moves on. The
// payroll and the voucher screens alike.
void TstTelasRelatorio::periodoPeloMes_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    for (const char *Tela : {"Folha", "Vales"}) {
        QTest::addRow("%s, fevereiro bissexto", Tela) << Tela << 2 << "2024"
                                                      << "01/02/24"
                                                      << "28/02/24";
        QTest::addRow("%s, dezembro", Tela) << Tela << 12 << "2005"
                                            << "01/12/05"
                                            << "31/12/05";
        QTest::addRow("%s, ano com letras", Tela) << Tela << 5 << "20x5"
                                                  << "  /  /  "
                                                  << "  /  /  ";
    }
}

void TstTelasRelatorio::periodoPeloMes() {
    QFETCH(QString, tela);
    QFETCH(int, mes);
    QFETCH(QString, ano);
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    ScriptedPrompts Caixas;
    Abre(tela);
    auto *CbMes = C<QComboBox>("CbMes");
    auto *EdAno = C<QLineEdit>("EdAno");
    auto *EdDatai = C<zdbctl::MaskEdit>("EdDatai");
    auto *EdDataf = C<zdbctl::MaskEdit>("EdDataf");
    const QDate Hoje = QDate::currentDate();
    QCOMPARE(CbMes->currentIndex(), Hoje.month() - 1);
    QCOMPARE(EdAno->text(), QString::number(Hoje.year()));
    CbMes->setFocus();
    CbMes->setCurrentIndex(mes - 1);
    QTest::keyClick(CbMes, Qt::Key_Return);
    QCOMPARE(Tela->focusWidget(), EdAno);
    // The dates already follow the month picked, in this year.
    QCOMPARE(EdDatai->maskedText(), QDate(Hoje.year(), mes, 1).toString(u"dd/MM/yy"));
    Redigita(EdAno, ano);
    QTest::keyClick(EdAno, Qt::Key_Return);
    QCOMPARE(EdDatai->maskedText(), inicio);
    QCOMPARE(EdDataf->maskedText(), fim);
    QCOMPARE(Tela->focusWidget(), EdDatai);
    QCOMPARE(Caixas.messages.size(), ano == QLatin1String("20x5") ? 1 : 0);
    if (!Caixas.messages.isEmpty())
        QCOMPARE(Caixas.messages.first().text, QStringLiteral("Digite um ano válido"));
}

// On opening, the period is this month's, ready for an output; it follows the month and the
// year as they are changed, without Enter; a year that is not four digits empties it.
void TstTelasRelatorio::periodoAoAbrir_data() {
    QTest::addColumn<QString>("tela");
    QTest::newRow("folha") << "Folha";
    QTest::newRow("vales") << "Vales";
}

void TstTelasRelatorio::periodoAoAbrir() {
    QFETCH(QString, tela);
    ScriptedPrompts Caixas;
    Abre(tela);
    auto *CbMes = C<QComboBox>("CbMes");
    auto *EdAno = C<QLineEdit>("EdAno");
    auto *EdDatai = C<zdbctl::MaskEdit>("EdDatai");
    auto *EdDataf = C<zdbctl::MaskEdit>("EdDataf");
    const QDate Hoje = QDate::currentDate();
    const QDate Inicio(Hoje.year(), Hoje.month(), 1);
    QCOMPARE(EdDatai->maskedText(), Inicio.toString(u"dd/MM/yy"));
    QCOMPARE(EdDataf->maskedText(),
             QDate(Hoje.year(), Hoje.month(), UltimoDiaDoMes(Hoje.month())).toString(u"dd/MM/yy"));
    // F7 at once prints this month.
    const QString Pdf = QDir(Saidas.path()).filePath(QStringLiteral("aoabrir-%1.pdf").arg(tela));
    qputenv("ZELVORA_PRINTER_PDF", Pdf.toLocal8Bit());
    QTest::keyClick(Tela, Qt::Key_F7);
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(QFile::exists(Pdf));
    zdb::Query &ComPeriodo = tela == QLatin1String("Folha") ? FBuilder->Q1 : FBuilder->QMaster;
    QCOMPARE(ComPeriodo.ParamByName(QStringLiteral("DATAI")).AsDate(), Inicio);

    // The month from the keyboard, then a year typed over: no Enter.
    CbMes->setFocus();
    QTest::keyClick(CbMes, Hoje.month() == 1 ? Qt::Key_Down : Qt::Key_Up);
    const int Mes = CbMes->currentIndex() + 1;
    QCOMPARE(EdDatai->maskedText(), QDate(Hoje.year(), Mes, 1).toString(u"dd/MM/yy"));
    CbMes->setCurrentIndex(1);
    Redigita(EdAno, QStringLiteral("2024"));
    QCOMPARE(EdDatai->maskedText(), QStringLiteral("01/02/24"));
    QCOMPARE(EdDataf->maskedText(), QStringLiteral("28/02/24"));
    Redigita(EdAno, QStringLiteral("24"));
    QCOMPARE(EdDatai->maskedText(), QStringLiteral("  /  /  "));
    QCOMPARE(EdDataf->maskedText(), QStringLiteral("  /  /  "));
    QVERIFY(Caixas.messages.isEmpty());
}

// The popup's items from their shortcuts, and whether the designer follows: "Novo" when a
// template is current afterwards, "Copiar" and "Importar" also after a cancel; "Renomear"
// never.
void TstTelasRelatorio::menuModelos_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::addColumn<QString>("resposta"); // the name given; empty: cancelled
    QTest::addColumn<bool>("designer");
    QTest::addColumn<QString>("atual"); // NOME of the current row afterwards
    QTest::newRow("novo") << int(Qt::Key_F2) << 0 << "Folha Nova" << true << "Folha Nova";
    QTest::newRow("novo cancelado") << int(Qt::Key_F2) << 0 << "" << true << "Folha Mensal";
    QTest::newRow("copiar") << int(Qt::Key_C) << int(Qt::ControlModifier) << "Folha Copiada" << true
                            << "Folha Copiada";
    QTest::newRow("importar cancelado") << int(Qt::Key_Insert) << 0 << "" << true << "Folha Mensal";
    QTest::newRow("renomear") << int(Qt::Key_F4) << 0 << "Folha Renomeada" << false
                              << "Folha Renomeada";
}

void TstTelasRelatorio::menuModelos() {
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    QFETCH(QString, resposta);
    QFETCH(bool, designer);
    QFETCH(QString, atual);
    Executa(QStringLiteral(
        "DELETE FROM RELATORIOS WHERE TIPO = 'FRelFolha' AND NOME <> 'Folha Mensal'"));
    Executa(QStringLiteral("UPDATE RELATORIOS SET NOME = 'Folha Mensal' WHERE TIPO = 'FRelFolha'"));
    ScriptedPrompts Caixas;
    Abre(QStringLiteral("Folha"));
    Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
    FBuilder->NovoModelo = [&]() -> std::optional<TNovoModelo> {
        if (resposta.isEmpty())
            return std::nullopt;
        return TNovoModelo{resposta, QStringLiteral("RELPADRAO A4.rtm")};
    };
    FBuilder->OpenDialog1 = [] { return QString(); };
    Caixas.answerInput(resposta.isEmpty() ? std::nullopt : std::optional<QString>(resposta));
    FechaDialogo Dialogo;
    // from the month list: the shortcuts work from any control
    Tela->findChild<QComboBox *>(QStringLiteral("CbMes"))->setFocus();
    QTest::keyClick(Tela->focusWidget(), Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
    QCOMPARE(Dialogo.Abertos,
             designer ? QStringList{QStringLiteral("zrep::Designer")} : QStringList{});
    QCOMPARE(Dm->QRelatorios.FieldByName(QStringLiteral("NOME"))->AsString(), atual);
    QVERIFY(QFile::exists(QDir(Pasta).filePath(atual + QStringLiteral(".rtm"))));
    if (designer)
        QVERIFY(FBuilder->Report.templateFileName().endsWith(atual + QStringLiteral(".rtm")));
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    // the items as the menu shows them
    TMenuModelos *Menu = Tela->MenuModelos();
    QCOMPARE(Menu->Novo1->text(), QStringLiteral("Novo\tF2"));
    QCOMPARE(Menu->Excluir1->text(), QStringLiteral("Excluir\tCtrl+Del"));
    QCOMPARE(Menu->Favoritos1->text(), QStringLiteral("Adicionar a Relatórois Favoritos"));
}

// On the suite's own database, whose movement procedures take only the period, the payroll
// sends the two-input statements and prints the same report as on ours.
void TstTelasRelatorio::folhaNoBancoDaSuite() {
    ScriptedPrompts Caixas;
    QStringList Textos;
    for (zdatabase::Procedures P :
         {zdatabase::Procedures::Ours, zdatabase::Procedures::ContractOnly}) {
        NovoBanco(P);
        Textos << FolhaDeAbril();
        const QString Entradas = P == zdatabase::Procedures::Ours
                                     ? QStringLiteral("(:DATAI, :DATAF, :CODFUNCIONARIO)")
                                     : QStringLiteral("(:DATAI, :DATAF)");
        QCOMPARE(FBuilder->Q1.SQL().first(),
                 QStringLiteral("SELECT * FROM SPACRESDESCFUNC") + Entradas);
        QCOMPARE(FBuilder->Q2.SQL().first(),
                 QStringLiteral("SELECT * FROM SPCOMISSAOMOV") + Entradas);
        Fecha();
    }
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(Textos.first().contains(QStringLiteral("LIMITE INICIO")));
    QCOMPARE(Textos.last(), Textos.first());
}

// At 300 more employees with their April movements and sales, the suite's database runs each
// movement procedure of the period once for the whole payroll (not once per employee) and
// prints for each employee the same lines as ours, which reads each employee's rows by the
// employee.
void TstTelasRelatorio::folhaNoBancoDaSuiteEmEscala() {
    ScriptedPrompts Caixas;
    QStringList Textos;
    for (zdatabase::Procedures P :
         {zdatabase::Procedures::Ours, zdatabase::Procedures::ContractOnly}) {
        NovoBanco(P);
        zdatabase::loadSyntheticData(Dm->Db, 300, QDate(2005, 4, 15));
        Abre(QStringLiteral("Folha"));
        Periodo(QStringLiteral("01/04/05"), QStringLiteral("30/04/05"));
        int Execucoes[2] = {0, 0};
        QObject::connect(&FBuilder->Q1, &zdb::Query::opened, Tela, [&] { ++Execucoes[0]; });
        QObject::connect(&FBuilder->Q2, &zdb::Query::opened, Tela, [&] { ++Execucoes[1]; });
        QString Texto = Imprime();
        Texto.remove(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d")));
        if (P == zdatabase::Procedures::ContractOnly) {
            QCOMPARE(Execucoes[0], 1);
            QCOMPARE(Execucoes[1], 1);
        }
        Textos << Texto;
        Fecha();
    }
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(Textos.first().contains(QStringLiteral("Horas extras")));
    // Each employee's part (from the line with "Admissão:" to the next) holds the same lines,
    // spacing aside (the PDF's text layout depends on the neighbouring lines); rows that tie
    // in ORDER BY TIPO may come in another order from another procedure.
    const auto Blocos = [](const QString &Texto) {
        QList<QStringList> B(1);
        for (const QString &Linha : Texto.split(u'\n')) {
            if (Linha.contains(QStringLiteral("Admissão:")))
                B.append(QStringList());
            B.last() << Linha.simplified();
        }
        for (QStringList &L : B)
            L.sort();
        return B;
    };
    QCOMPARE(Blocos(Textos.first()).size(), 1 + 280); // 270 active of the 300, 10 of the demo
    QCOMPARE(Blocos(Textos.last()), Blocos(Textos.first()));
}

// "Sair-Esc" closes and frees the screen, which gives back the report host.
void TstTelasRelatorio::sair() {
    Abre(QStringLiteral("Vales"));
    auto *Sair = C<QPushButton>("SpeedButton3");
    QCOMPARE(Sair->text(), QStringLiteral("Sair-Esc"));
    QTest::mouseClick(Sair, Qt::LeftButton);
    QTRY_VERIFY(!Tela);
    QVERIFY(!FormAberto(FBuilder));
}

QTEST_MAIN(TstTelasRelatorio)
#include "tst_report_screens.moc"
