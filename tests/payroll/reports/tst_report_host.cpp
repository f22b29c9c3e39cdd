// The report host: its pipeline pool, the text export, the shipped templates, and the
// payroll template run over the demo database into a PDF.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "platform/report/TemplateFile.h"
#include "shared/Ufuncoes.h"
#include "shared/UfuncoesTela.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// Checks the host that GaranteBuilder returns: its pipeline names at creation, the text file
// behind PipeTexto, the sheet sizes of the shipped templates and a payroll run printed to PDF. The
// fixture and template folder are made once in initTestCase, and the slots share one host, so
// those that depend on its initial state call LiberaBuilder first. The payroll slot works out the
// expected names and movements with queries of its own, then looks for them in order in the PDF's
// text.
class TestReportHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lifetimeFollowsFormAberto();
    void poolAtCreation_data();
    void poolAtCreation();
    void defaultsAndCompanyQuery();
    void exportTextTwiceKeepsSecondLine();
    void exportTextOnFullDiskKeepsTheLine();
    void shippedTemplatesLoad_data();
    void shippedTemplatesLoad();
    void payrollTemplateOverDemoDatabase();

private:
    std::unique_ptr<ReportsFixture> F;
    // Taken once for the whole class. A slot that reads templates through a rebuilt host has to
    // pass it to SetPastaRelatorios again.
    QString Pasta;
};

void TestReportHost::initTestCase() {
    F = std::make_unique<ReportsFixture>();
    Pasta = F->NovaPasta();
}

void TestReportHost::cleanupTestCase() { F.reset(); }

// Has to stay the first test slot: it expects no host to be open yet, and Qt Test runs the slots
// in declaration order.
void TestReportHost::lifetimeFollowsFormAberto() {
    QVERIFY(!FormAberto(FBuilder));
    TFBuilder *Host = GaranteBuilder(*Dm);
    QVERIFY(FormAberto(Host));
    // A second call while a host is open returns that same object instead of building another.
    QCOMPARE(GaranteBuilder(*Dm), Host);
    LiberaBuilder();
    QVERIFY(FBuilder == nullptr);
    QVERIFY(!FormAberto(Host));
    LiberaBuilder(); // nothing open: nothing happens
    // A host can be built again after a release. This one stays open for the slots that follow.
    QVERIFY(GaranteBuilder(*Dm) != nullptr);
}

// Pairs each listed member with the userName it must carry at creation. The two often differ:
// PIPE11 answers to Pipe101 and PipeId1 to Vazio7. The member text is also the key into the map in
// poolAtCreation, so a new row needs an entry there too.
void TestReportHost::poolAtCreation_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("name");
    QTest::newRow("PipeMaster") << "PipeMaster"
                                << "Vazio";
    QTest::newRow("Pipe1") << "Pipe1"
                           << "Vazio1";
    QTest::newRow("Pipe6") << "Pipe6"
                           << "Vazio6";
    QTest::newRow("Pipe7") << "Pipe7"
                           << "Pipe7";
    QTest::newRow("PIPE11") << "PIPE11"
                            << "Pipe101";
    QTest::newRow("PIPE12") << "PIPE12"
                            << "Pipe102";
    QTest::newRow("PipeId1") << "PipeId1"
                             << "Vazio7";
    QTest::newRow("PipeID2") << "PipeID2"
                             << "Vazio8";
    QTest::newRow("PipeEmpresa") << "PipeEmpresa"
                                 << "Empresa";
    QTest::newRow("PipeConf") << "PipeConf"
                              << "Configuracoes";
    QTest::newRow("PipeComposicao") << "PipeComposicao"
                                    << "Composicao";
    QTest::newRow("PipeTexto") << "PipeTexto"
                               << "PipeText";
    QTest::newRow("PipeTexto2") << "PipeTexto2"
                                << "PipeText1";
    QTest::newRow("PipeDataCheque") << "PipeDataCheque"
                                    << "PipeDataCheque";
}

void TestReportHost::poolAtCreation() {
    QFETCH(QString, member);
    QFETCH(QString, name);
    // The host is rebuilt for each row because userName can change later, as ExportaTexto and the
    // payroll slot show. Only a new host still has the initial names.
    LiberaBuilder();
    TFBuilder *B = GaranteBuilder(*Dm);
    const std::map<QString, zrep::Pipeline *> Pool = {{"PipeMaster", &B->PipeMaster},
                                                      {"Pipe1", &B->Pipe1},
                                                      {"Pipe6", &B->Pipe6},
                                                      {"Pipe7", &B->Pipe7},
                                                      {"PIPE11", &B->PIPE11},
                                                      {"PIPE12", &B->PIPE12},
                                                      {"PipeId1", &B->PipeId1},
                                                      {"PipeID2", &B->PipeID2},
                                                      {"PipeEmpresa", &B->PipeEmpresa},
                                                      {"PipeConf", &B->PipeConf},
                                                      {"PipeComposicao", &B->PipeComposicao},
                                                      {"PipeTexto", &B->PipeTexto},
                                                      {"PipeTexto2", &B->PipeTexto2},
                                                      {"PipeDataCheque", &B->PipeDataCheque}};
    // The lookup is case-sensitive, and at() throws for a member that the map lacks, so a mistyped
    // row fails here instead of reaching a null pointer.
    zrep::Pipeline *P = Pool.at(member);
    QCOMPARE(P->userName(), name);
    // Finding the name through Report must give the same object, not just one with an equal name,
    // because template components refer to their pipeline by name.
    QCOMPARE(B->Report.pipeline(name), P);
}

void TestReportHost::defaultsAndCompanyQuery() {
    LiberaBuilder();
    TFBuilder *B = GaranteBuilder(*Dm);
    B->SetPastaRelatorios(Pasta);
    QCOMPARE(B->windowTitle(), QStringLiteral("Relatório"));
    QVERIFY(!B->isVisible());
    const zrep::PageSetup &P = B->Report.templ().page;
    // The expected page is the one listed for RELPADRAO.rtm in shippedTemplatesLoad_data, 280 by
    // 240, so the default template must already be loaded at this point.
    QCOMPARE(P.orientation, zrep::Orientation::Landscape);
    QCOMPARE(P.sheetWidth(), 280.0);
    QCOMPARE(P.sheetHeight(), 240.0);
    QCOMPARE(P.marginLeft, 6.35);
    QVERIFY(B->Report.templateFileName().endsWith(QStringLiteral("Relatorios/RELPADRAO.rtm")));
    QCOMPARE(B->Report.mainPipeline(), &B->PipeMaster);
    // Nothing in this slot opens QEmpresa, so the calls above must have left it open and holding a
    // row.
    QVERIFY(B->QEmpresa.Active());
    QVERIFY(!B->QEmpresa.IsEmpty());
    for (const char *Campo : {"NOMEFANTASIA", "RAZAOSOCIAL", "CNPJ", "LOGOTIPO", "FILIAL", "CIDADE",
                              "SIGLA", "CIDADE_UF"})
        QVERIFY2(B->PipeEmpresa.fieldNames().contains(QString::fromLatin1(Campo)), Campo);
    QVERIFY(!B->PipeEmpresa.value(QStringLiteral("FILIAL")).toString().isEmpty());
    QVERIFY(B->PipeConf.fieldNames().contains(QStringLiteral("CARENCIAJUROSPORATRAZO")));
    // The pipeline is at its end and yet lists its columns, so field names have to be available
    // without a current row.
    QVERIFY(B->PipeConf.eof());
    QVERIFY(B->PipeTexto2.fileName().isEmpty());
}

// Each export replaces the whole file, so after two calls only the second line is left, with one
// newline at its end. The pipeline splits that line at the commas into Dados, Dados1 and Dados2;
// the first field has no number. Here they read "JANEIRO de 2005", "ABC" and "DEF".
void TestReportHost::exportTextTwiceKeepsSecondLine() {
    TFBuilder *B = GaranteBuilder(*Dm);
    B->ExportaTexto(QStringLiteral("DEZEMBRO de 2004"), QStringLiteral("Periodo"));
    B->ExportaTexto(QStringLiteral("JANEIRO de 2005,ABC,DEF"), QStringLiteral("Periodo"));
    QCOMPARE(TFBuilder::ArquivoExporta(),
             QDir(PastaEstacao()).filePath(QStringLiteral("Exporta.txt")));
    QCOMPARE(ConteudoDe(TFBuilder::ArquivoExporta()), QStringLiteral("JANEIRO de 2005,ABC,DEF\n"));
    // The second argument of ExportaTexto becomes the pipeline's userName, in place of the
    // PipeText it has at creation.
    QCOMPARE(B->PipeTexto.userName(), QStringLiteral("Periodo"));
    QVERIFY(B->PipeTexto.isOpen());
    QCOMPARE(B->PipeTexto.value(QStringLiteral("Dados")).toString(),
             QStringLiteral("JANEIRO de 2005"));
    QCOMPARE(B->PipeTexto.value(QStringLiteral("Dados1")).toString(), QStringLiteral("ABC"));
    QCOMPARE(B->PipeTexto.value(QStringLiteral("Dados2")).toString(), QStringLiteral("DEF"));
    // a character the 8-bit file cannot hold is refused, the file keeps its line
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             B->ExportaTexto(QStringLiteral("MARÇO ☃"), QStringLiteral("Periodo")));
    QCOMPARE(ConteudoDe(TFBuilder::ArquivoExporta()), QStringLiteral("JANEIRO de 2005,ABC,DEF\n"));
}

// A rewrite that runs out of space must throw and leave the earlier line whole. Emptying the file
// before writing the new text would lose that line.
void TestReportHost::exportTextOnFullDiskKeepsTheLine() {
    ztest::SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        QSKIP("mounting a small disk needs root");
    // The old value is captured before the variable changes and is put back on every way out,
    // including a failed check. The guard is declared after the disk, so it runs first and the
    // variable no longer points there when the disk goes away.
    const auto restore =
        qScopeGuard([home = qgetenv("ZELVORA_HOME")] { qputenv("ZELVORA_HOME", home); });
    // The host may already be open from an earlier slot, so the export path has to follow this
    // variable at each call and not be fixed when the host is created.
    qputenv("ZELVORA_HOME", QFile::encodeName(disk.path()));
    TFBuilder *B = GaranteBuilder(*Dm);
    B->ExportaTexto(QStringLiteral("DEZEMBRO de 2004"), QStringLiteral("Periodo"));
    disk.fill();
    try {
        B->ExportaTexto(QStringLiteral("JANEIRO de 2005"), QStringLiteral("Periodo"));
        QFAIL("reported as written");
    } catch (const std::runtime_error &e) {
        // Checking the text separates a full disk from other runtime errors, such as the one for a
        // character the file cannot hold.
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("o disco está cheio")),
                 e.what());
    }
    QCOMPARE(ConteudoDe(TFBuilder::ArquivoExporta()), QStringLiteral("DEZEMBRO de 2004\n"));
}

// Width comes before height. The landscape variants swap the two: A4 is 210 by 297 and A4 PAISAGEM
// 297 by 210. File names carry their extension here because they go straight to loadTemplate, not
// through ArquivoModelo.
void TestReportHost::shippedTemplatesLoad_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("RELPADRAO") << "RELPADRAO.rtm" << 280.0 << 240.0;
    QTest::newRow("A4") << "RELPADRAO A4.rtm" << 210.0 << 297.0;
    QTest::newRow("A4 PAISAGEM") << "RELPADRAO A4 PAISAGEM.rtm" << 297.0 << 210.0;
    QTest::newRow("CONTINUO") << "RELPADRAO CONTINUO.rtm" << 240.0 << 280.0;
    QTest::newRow("CONTINUO PAISAGEM") << "RELPADRAO CONTINUO PAISAGEM.rtm" << 280.0 << 240.0;
    QTest::newRow("CONTINUO RAZAO") << "RELPADRAO CONTINUO RAZAO.rtm" << 378.0 << 280.0;
    QTest::newRow("Folha Mensal") << "Folha Mensal.rtm" << 210.0 << 297.0;
    QTest::newRow("Vales") << "Vales.rtm" << 210.0 << 297.0;
    QTest::newRow("Pagamentos") << "Pagamentos.rtm" << 210.0 << 297.0;
    QTest::newRow("Recibo Salarial") << "Recibo Salarial.rtm" << 210.0 << 297.0;
}

void TestReportHost::shippedTemplatesLoad() {
    QFETCH(QString, file);
    QFETCH(double, width);
    QFETCH(double, height);
    const zrep::Template T = zrep::loadTemplate(QDir(ShippedTemplates()).filePath(file));
    QCOMPARE(T.page.sheetWidth(), width);
    QCOMPARE(T.page.sheetHeight(), height);
    // Only the RELPADRAO family must show the company name in its page header. New templates start
    // as copies of these files, so they take the header along.
    if (file.startsWith(QStringLiteral("RELPADRAO"))) {
        const zrep::Band *Header = T.band(zrep::BandKind::PageHeader);
        QVERIFY(Header);
        // One component has to match on both pipeline and field. A match on the pipeline in one
        // component and on the field in another does not count.
        bool Empresa = false;
        for (const zrep::Component &C : Header->components)
            Empresa |=
                C.pipeline == QStringLiteral("Empresa") && C.field == QStringLiteral("RAZAOSOCIAL");
        QVERIFY(Empresa);
    }
    // the build installs it beside the executables
    QVERIFY(QFile::exists(QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("../bin/Relatorios/") + file)));
}

// The final "-" sends the extracted text to standard output, and -layout keeps the arrangement of
// the page. The wait ends after 30 seconds. If the program cannot start, the result is empty and
// the caller's first text check fails.
static QString PdfText(const QString &Pdf) {
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    P.waitForFinished(30000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

void TestReportHost::payrollTemplateOverDemoDatabase() {
    LiberaBuilder();
    TFBuilder *B = GaranteBuilder(*Dm);
    B->SetPastaRelatorios(Pasta);
    // the period of the demo movements: this month and the one before
    const QDate Hoje = QDate::currentDate();
    // Counting from the first of the month gives the same window on any day of that month: a run
    // in March covers 1 March last year to 1 March next year.
    const QDate Inicio = QDate(Hoje.year(), Hoje.month(), 1).addMonths(-12);
    const QDate Fim = QDate(Hoje.year(), Hoje.month(), 1).addMonths(12);

    // what the payroll screen prepares
    B->QMaster.Close();
    B->QMaster.SetSQL({QStringLiteral("SELECT * FROM FUNCIONARIOS"),
                       QStringLiteral("WHERE STATUS ='A'"), QStringLiteral("ORDER BY NOME")});
    B->PipeMaster.setUserName(QStringLiteral("FUNCIONARIO"));
    B->QMaster.Open();
    // One detail query with its pipeline, the name given to that pipeline and the SQL lines. Datas
    // tells whether the statement has DATAI and DATAF; the FILIAL one has neither, so no dates are
    // set on it.
    struct Prep {
        zdb::Query *Q;
        zrep::Pipeline *P;
        QString Nome;
        QStringList Sql;
        bool Datas;
    };
    // CODFUNCIONARIO and CODFILIAL get no value in this slot. They have to follow the current
    // employee of QMaster during the run, which the search per employee further down depends on.
    const std::vector<Prep> Preps = {
        {&B->Q1,
         &B->Pipe1,
         QStringLiteral("MOVIMENTACAO"),
         {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
          QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO"), QStringLiteral("ORDER BY TIPO")},
         true},
        {&B->Q2,
         &B->Pipe2,
         QStringLiteral("COMISSAO"),
         {QStringLiteral("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)"),
          QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO")},
         true},
        {&B->Q3,
         &B->Pipe3,
         QStringLiteral("TOTAL"),
         {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)")},
         true},
        {&B->Q4,
         &B->Pipe4,
         QStringLiteral("FILIAL"),
         {QStringLiteral("SELECT * FROM FILIAIS"), QStringLiteral("WHERE CODFILIAL=:CODFILIAL")},
         false}};
    for (const Prep &P : Preps) {
        P.Q->Close();
        P.Q->SetSQL(P.Sql);
        if (P.Datas) {
            // The parameters belong to the statement just set, so the dates come after SetSQL and
            // before Open.
            P.Q->ParamByName(QStringLiteral("DATAI")).SetAsDate(Inicio);
            P.Q->ParamByName(QStringLiteral("DATAF")).SetAsDate(Fim);
        }
        P.P->setUserName(P.Nome);
        P.Q->Open();
    }
    B->CarregaModelo(B->ArquivoModelo(QStringLiteral("Folha Mensal")));
    B->Report.setDocumentName(QStringLiteral("Zelvora - Imprimir"));
    // The printed period is this text and is not derived from Inicio and Fim, so the check on the
    // PDF holds whatever the current date.
    B->ExportaTexto(QStringLiteral("JANEIRO de 2005"), QStringLiteral("Periodo"));

    // expected: every active employee in name order, each with its own movements
    zdb::Query Emp, Mov;
    // The expected values come from separate queries, so they do not depend on where the host's
    // own queries stand.
    for (zdb::Query *Q : {&Emp, &Mov}) {
        Q->SetDatabase(&Dm->Db);
        Q->SetTransaction(&Dm->TsCadSimples);
    }
    // Filter and order must match those of QMaster, since the search below expects the names in
    // this sequence.
    Emp.SetSQL({QStringLiteral(
        "SELECT CODFUNCIONARIO, NOME FROM FUNCIONARIOS WHERE STATUS='A' ORDER BY NOME")});
    Emp.Open();
    QList<QPair<QString, QStringList>> Esperado;
    Mov.SetSQL({QStringLiteral("SELECT DESCRICAO FROM SPACRESDESCFUNC(:DATAI, :DATAF) WHERE "
                               "CODFUNCIONARIO=:C ORDER BY TIPO")});
    for (Emp.First(); !Emp.Eof(); Emp.Next()) {
        Mov.Close();
        Mov.ParamByName(QStringLiteral("DATAI")).SetAsDate(Inicio);
        Mov.ParamByName(QStringLiteral("DATAF")).SetAsDate(Fim);
        Mov.ParamByName(QStringLiteral("C"))
            .SetValue(Emp.FieldValue(QStringLiteral("CODFUNCIONARIO")));
        Mov.Open();
        QStringList Descricoes;
        for (Mov.First(); !Mov.Eof(); Mov.Next())
            Descricoes << Mov.FieldValue(QStringLiteral("DESCRICAO")).toString();
        // An employee without movements is kept with an empty list, because the name must still be
        // printed.
        Esperado.append({Emp.FieldValue(QStringLiteral("NOME")).toString(), Descricoes});
    }
    Emp.Close();
    Mov.Close();
    QVERIFY(Esperado.size() >= 3);

    QTemporaryDir Dir;
    const QString Pdf = QDir(Dir.path()).filePath(QStringLiteral("folha.pdf"));
    B->Report.setDevice(zrep::Device::Pdf);
    B->Report.setPdfFileName(Pdf);
    B->Report.print();
    const QString Texto = PdfText(Pdf);
    QVERIFY2(Texto.contains(QStringLiteral("FOLHA DE PAGAMENTO")), qPrintable(Texto.left(300)));
    QVERIFY(Texto.contains(QStringLiteral("JANEIRO de 2005")));
    QVERIFY(Texto.contains(QStringLiteral("Página 1 de ")));

    // Pos only moves forward, so the names must appear in the expected order. Each employee's part
    // runs from the name to the next expected name. With names at 100 and 400, a movement found at
    // 250 belongs to the first employee, while one at 420 fails the check.
    int Pos = 0;
    bool AlgumMovimento = false;
    for (int I = 0; I < Esperado.size(); ++I) {
        const int Nome = Texto.indexOf(Esperado[I].first, Pos);
        QVERIFY2(Nome >= 0, qPrintable(Esperado[I].first));
        // The last employee has no following name, so that part runs to the end of the text. A
        // following name that is not found gives -1 and fails the next check.
        const int Proximo =
            I + 1 < Esperado.size() ? Texto.indexOf(Esperado[I + 1].first, Nome + 1) : Texto.size();
        QVERIFY(Proximo > Nome);
        for (const QString &D : Esperado[I].second) {
            const int P = Texto.indexOf(D, Nome);
            QVERIFY2(P > Nome && P < Proximo,
                     qPrintable(Esperado[I].first + QStringLiteral(": ") + D));
            AlgumMovimento = true;
        }
        // Starting one past the match lets two employees of the same name match two different
        // places.
        Pos = Nome + 1;
    }
    // Without this the loop would also pass if no employee had any movement, having checked names
    // alone.
    QVERIFY(AlgumMovimento);
    // the run closed the detail queries it opened; the composition query was never opened
    QVERIFY(!B->QComposicao.Active());
}

QTEST_MAIN(TestReportHost)
#include "tst_report_host.moc"
