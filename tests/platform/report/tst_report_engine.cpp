// The report engine: template files, pipelines, generation and PDF output.

#include "platform/format/NumberFormat.h"
#include "platform/report/Generator.h"
#include "platform/report/Output.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateFile.h"
#include "zelvora_build_config.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

using namespace zrep;

namespace {

// Common base of the component builders here: kind and box, in millimetres from the corner of the
// band or sub-report that holds it. Whatever is not set keeps the default, so a test spells out
// just what it is about.
Component comp(ComponentKind kind, double left, double top, double width, double height) {
    Component c;
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

// The height is fixed at 5 mm, which the band heights in the templates below allow for.
Component label(const QString &text, double left, double top, double width = 40) {
    Component c = comp(ComponentKind::Label, left, top, width, 5);
    c.text = text;
    return c;
}

// An empty pipeline name makes the field come from the main pipeline, as the many calls with {}
// rely on.
Component dataText(const QString &pipe, const QString &field, double left, double top,
                   double width = 40) {
    Component c = comp(ComponentKind::DataText, left, top, width, 5);
    c.pipeline = pipe;
    c.field = field;
    return c;
}

// The group name matters for group headers and footers, where it must equal the name of one of the
// template's groups; other bands leave it empty.
Band band(BandKind kind, double height, std::vector<Component> comps, const QString &group = {}) {
    Band b;
    b.kind = kind;
    b.height = height;
    b.group = group;
    b.components = std::move(comps);
    return b;
}

// Encodes a small picture in memory, so the tests need no image file. Its width of 8 pixels is
// what picturesAndHiddenEmptyTexts looks for in the drawn pictures.
QByteArray pngBytes() {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return data;
}

// Runs the pdftotext program, which must be on the path, and returns what it writes to standard
// output. -layout keeps texts printed side by side on one line, and pages end with a form feed, at
// which the callers split. A failure comes back as text, so it turns up in the message of the
// check that then fails.
QString pdfText(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Employees in three branches, each with its own movements (the last one has none).
struct Fixture {
    MemoryPipeline emp{QStringLiteral("FUNCIONARIO"),
                       {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME"),
                        QStringLiteral("CODFILIAL"), QStringLiteral("OBS")}};
    MemoryPipeline mov{
        QStringLiteral("MOVIMENTACAO"),
        {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")}};
    // These sums are added up while the rows are made, apart from the engine, so they can serve as
    // the expected totals.
    std::map<int, double> empTotal, branchTotal;
    double total = 0;
    static constexpr int Employees = 40;

    Fixture() {
        std::vector<QVariantList> e, m;
        for (int i = 1; i <= Employees; ++i) {
            // Integer division puts employees 1 to 15 in branch 1, 16 to 30 in branch 2 and 31 to
            // 40 in branch 3. The rows come sorted by branch, as a group needs them.
            const int branch = (i - 1) / 15 + 1;
            e.push_back(
                {i, QStringLiteral("EMPREGADO %1").arg(i, 2, 10, QChar(u'0')), branch,
                 QStringLiteral(
                     "Observação do empregado %1 que ocupa mais de uma linha quando impressa "
                     "na largura estreita da coluna de observações")
                     .arg(i)});
            // Employee 6 gets 1 + 6 % 4 = 3 movements, employee 7 gets 4, and employee 40 gets
            // none, for the case of an empty sub-report.
            const int count = i == Employees ? 0 : 1 + i % 4;
            for (int k = 1; k <= count; ++k) {
                // The value tells where it belongs: movement 2 of employee 3 is 3002.5. A row
                // printed under the wrong employee is therefore noticed, not just a wrong count.
                const double v = 1000.0 * i + k + 0.5;
                m.push_back({i, QStringLiteral("MOV %1-%2").arg(i).arg(k), v});
                empTotal[i] += v;
                branchTotal[branch] += v;
                total += v;
            }
        }
        emp.setRows(e);
        mov.setRows(m);
        // The link makes mov offer the movements of the employee emp stands on. The first name is
        // the field in the master, the second the one in mov. As mov is handed the address of emp,
        // a fixture should be used where it was built and not copied.
        mov.setMasterLink(&emp, QStringLiteral("CODFUNCIONARIO"), QStringLiteral("CODFUNCIONARIO"));
        emp.openAtRunStart = true;
    }

    // Builds a payroll-like template that uses most band kinds. Other tests change it by position:
    // the branch is groups[0], and the detail's components are the name, the memo and the
    // sub-report, in that order, so moving them breaks those tests.
    Template templ() const {
        Template t;
        t.mainPipeline = QStringLiteral("FUNCIONARIO");
        t.page.paper = Paper::A4;
        // applyPaper sets the page's size from the paper, so it comes after the paper is chosen.
        t.page.applyPaper();
        // The three values are the group's name, the field whose change starts a new group, and
        // whether a group starts on a new page.
        t.groups.push_back({QStringLiteral("Filial"), QStringLiteral("CODFILIAL"), false});
        Component pageNo = comp(ComponentKind::SystemVar, 140, 0, 50, 5);
        pageNo.sysVar = SystemVarKind::PageNofM;
        t.bands.push_back(
            band(BandKind::PageHeader, 8, {label(QStringLiteral("FOLHA DE TESTE"), 0, 0), pageNo}));
        // This total stands in the title, ahead of the rows it sums, so the engine has to know the
        // sum before it prints the first employee.
        Component grand = comp(ComponentKind::Calc, 100, 0, 60, 5);
        grand.pipeline = QStringLiteral("MOVIMENTACAO");
        grand.field = QStringLiteral("VALOR");
        grand.displayFormat = QStringLiteral("###,##0.00");
        grand.scope = CalcScope::Report;
        t.bands.push_back(band(BandKind::Title, 8,
                               {label(QStringLiteral("TOTAL GERAL ANTECIPADO"), 0, 0, 60), grand}));
        Component branchNo = dataText({}, QStringLiteral("CODFILIAL"), 20, 0, 20);
        t.bands.push_back(band(BandKind::GroupHeader, 7,
                               {label(QStringLiteral("FILIAL"), 0, 0, 20), branchNo},
                               QStringLiteral("Filial")));
        // A copy of the grand total that differs in scope alone: it starts again with each branch.
        // The group's name says which group it follows.
        Component branchSum = grand;
        branchSum.scope = CalcScope::Group;
        branchSum.group = QStringLiteral("Filial");
        t.bands.push_back(band(BandKind::GroupFooter, 7,
                               {label(QStringLiteral("TOTAL FILIAL"), 0, 0, 60), branchSum},
                               QStringLiteral("Filial")));

        // Detail: the employee, a memo that wraps, then the movements sub-report with its own
        // total.
        Component memo = comp(ComponentKind::Memo, 120, 0, 60, 4);
        memo.field = QStringLiteral("OBS");
        memo.stretch = true;
        memo.font.size = 7;
        // The bands of a sub-report are placed relative to the sub-report, so their left 0 lies 10
        // mm inside the detail.
        Component sub = comp(ComponentKind::SubReport, 10, 14, 170, 5);
        sub.pipeline = QStringLiteral("MOVIMENTACAO");
        Component value =
            dataText(QStringLiteral("MOVIMENTACAO"), QStringLiteral("VALOR"), 60, 0, 40);
        value.displayFormat = QStringLiteral("###,##0.00");
        value.align = HAlign::Right;
        sub.bands.push_back(band(
            BandKind::Detail, 5,
            {dataText(QStringLiteral("MOVIMENTACAO"), QStringLiteral("DESCRICAO"), 0, 0), value}));
        // With group scope and no group name, inside a sub-report, the sum covers the sub-report's
        // own rows, here the movements of one employee.
        Component empSum = grand;
        empSum.scope = CalcScope::Group;
        empSum.group.clear();
        empSum.left = 60;
        empSum.width = 40;
        empSum.align = HAlign::Right;
        sub.bands.push_back(
            band(BandKind::Summary, 5, {label(QStringLiteral("TOTAL EMPREGADO"), 0, 0), empSum}));
        t.bands.push_back(band(BandKind::Detail, 20,
                               {dataText({}, QStringLiteral("NOME"), 0, 0, 60), memo, sub}));
        Component foot = comp(ComponentKind::SystemVar, 0, 0, 60, 5);
        foot.sysVar = SystemVarKind::PageNumber;
        // %N is replaced by the page number, so the first page reads "Folha 1".
        foot.text = QStringLiteral("Folha %N");
        t.bands.push_back(band(BandKind::PageFooter, 6, {foot}));
        return t;
    }

    // The context holds addresses of the fixture's own pipelines, so the fixture has to live until
    // generate is done.
    GenerateContext context() {
        GenerateContext ctx;
        ctx.pipelines = {&emp, &mov};
        return ctx;
    }
};

// Expected amounts pass through the number formatter with the same mask as the templates, so the
// comparisons don't depend on separators written out here.
QString money(double v) { return zfmt::formatFloat(QStringLiteral("###,##0.00"), v); }

// The lines of a template's text, each block's "Key = value" lines in key order, without
// comments, indentation and the lines listed in `leftOut`.
QStringList valueLines(const QString &text, const QStringList &leftOut) {
    // Value lines wait in `values` until a line of another sort arrives; then they are sorted and
    // written ahead of it. So "Band", "Width = 2", "Height = 1", "End" becomes "Band", "Height =
    // 1", "Width = 2", "End": the order inside a block is ignored, the order of the blocks still
    // counts.
    QStringList lines, values;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        // The line is already trimmed here, so the entries of `leftOut` must be given without
        // indentation.
        if (line.isEmpty() || line.startsWith(u'#') || leftOut.contains(line))
            continue;
        if (line.contains(QStringLiteral(" = "))) {
            values << line;
            continue;
        }
        values.sort();
        lines << values << line;
        values.clear();
    }
    // Values after the last block line have not been written yet, so they are sorted and added
    // here.
    values.sort();
    return lines << values;
}

} // namespace

// A slot ending in _data fills the table for the test of the same name, which Qt then runs once
// per row. Results are checked at two levels: in the Document that generate returns, by its draw
// commands, and in the finished PDF, by the text pdftotext finds there. The second also covers the
// drawing, but depends on that program.
class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void templateRoundTrip();
    void shippedTemplatesWriteBackAsRead_data();
    void shippedTemplatesWriteBackAsRead();
    void damagedFileRefused_data();
    void damagedFileRefused();
    void textPipelineFields_data();
    void textPipelineFields();
    void unknownPipelineOrFieldPrintsEmpty();
    void masterDetailToPdf();
    void runOpensAndClosesPipelines();
    void failedRunClosesWhatItOpened_data();
    void failedRunClosesWhatItOpened();
    void emptyPipelineSkippedOrPrintedOnce();
    void pageSubtotalCarriedForward();
    void lastRecordCountsInFooterTotals();
    void calcFunctions_data();
    void calcFunctions();
    void groupOnNewPage();
    void picturesAndHiddenEmptyTexts();
    void nestedSubReports();
    void rowTallerThanPageEndsUp();
    void printerOutputGoesToPdfFromEnvironment();
    void blocksKeptWholeAndHeadersRepeated_data();
    void blocksKeptWholeAndHeadersRepeated();
    void textFitsItsBox_data();
    void textFitsItsBox();
};

// Starts from the fixture's template and moves many properties off their defaults, since one that
// still has its default would compare equal even if the file lost it.
void TestReportEngine::templateRoundTrip() {
    Fixture f;
    Template t = f.templ();
    // Quotation marks and a line break in the name make the writer escape them; unescaped, they
    // would end the value or the line early.
    t.name = QStringLiteral("Modelo \"completo\"\ncom quebra");
    t.page.paper = Paper::Custom;
    t.page.width = 280;
    t.page.height = 240;
    t.page.orientation = Orientation::Landscape;
    t.page.unit = Unit::Inch;
    Component img = comp(ComponentKind::Image, 0, 0, 20, 10);
    img.imageData = pngBytes();
    img.keepAspect = false;
    Component line = comp(ComponentKind::Line, 0, 9, 100, 0);
    line.lineVertical = true;
    line.color = QColor(10, 20, 30);
    Component rect = comp(ComponentKind::Rect, 1, 1, 50, 5);
    rect.background = QColor(Qt::yellow);
    rect.penWidth = 0.5;
    // The text brings accents, a backslash and quotation marks. The fractions 3.25 and 1.125 are
    // exact in binary, so they can come back from decimal text without rounding.
    Component l = label(QStringLiteral("Ação ç \\ \"x\""), 3.25, 1.125);
    l.font = {QStringLiteral("DejaVu Serif"), 11.5, true, true, true};
    l.align = HAlign::Center;
    l.border = true;
    l.hideWhenEmpty = true;
    l.autoSize = true;
    Band summary = band(BandKind::Summary, 12.75, {img, line, rect, l});
    summary.stretch = true;
    summary.visible = false;
    summary.printOnFirstPage = false;
    t.bands.push_back(summary);
    // a sub-report inside the sub-report
    Component inner = comp(ComponentKind::SubReport, 5, 0, 100, 5);
    inner.pipeline = QStringLiteral("X");
    inner.bands.push_back(
        band(BandKind::Detail, 4, {dataText(QStringLiteral("X"), QStringLiteral("Y"), 0, 0)}));
    // Component 2 of the fixture's detail is its sub-report and bands[0] that one's detail, so
    // this nests a sub-report two levels deep.
    t.band(BandKind::Detail)->components[2].bands[0].components.push_back(inner);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modelo.rtm"));
    saveTemplate(t, file);
    const Template back = loadTemplate(file);
    // Equality compares the two templates as objects; the text comparison after it shows that
    // writing the reloaded one gives the same file again.
    QVERIFY(back == t);
    QCOMPARE(templateToText(back), templateToText(t));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The first line names the format and its version, which damagedFileRefused alters to get a
    // refusal.
    QVERIFY(raw.readLine().startsWith("ZELVORA-RTM 1"));
}

// Every template shipped with the payroll reads and is written back as before: the text it
// writes holds every value the file gives, block by block (less the values the file spells out
// at their default), has the digest noted here (changing a template changes its digest), reads
// back to the same template and is written again unchanged.
void TestReportEngine::shippedTemplatesWriteBackAsRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("sha256");
    // Each pair holds a file name without its extension and the SHA-256 digest of the text the
    // engine writes for it, not of the file itself.
    const std::pair<const char *, const char *> shipped[] = {
        {"Folha Mensal", "09c15c4e7c0911c94b6a8020b3dc7dc8c079f6d014867ae67dafa023cfab84f4"},
        {"Pagamentos", "adb1b96889a419ae9dbd435420a7a51a7f3eb8e05df6758e0c3ed46b353f1e29"},
        {"RELPADRAO A4 PAISAGEM",
         "fb32e8d6d2501fe2b4f4e7051ff8dfc7793a3b4d502faf1a1288b0d725fd2827"},
        {"RELPADRAO A4", "de55cc132193fb4d8a0d530a1a616fc4b3a46b7f9eea20dfb9e6bc01a7a7d2a8"},
        {"RELPADRAO CONTINUO PAISAGEM",
         "dbb1b58ccb9ed177aeb66dc0495084e9860bc07363fcdf2c1d2ce400e9e928de"},
        {"RELPADRAO CONTINUO RAZAO",
         "cd6e0ad63401e6caf599b3fe2ad84303398811a8e6a074eb9e0de50a085840a0"},
        {"RELPADRAO CONTINUO", "70c37f622e2dbce511b5d6e8cc74192d4487e5fb63da026aee408f6bd603b252"},
        {"RELPADRAO", "df8f98c0a67f919ddcf1a1763f787ccf06a4d19d34ae746d5fa08f345fa4a2cb"},
        {"Recibo Salarial", "713b8f1135f3782164028a07d3af17cb21c04d57288de648cc8cad3f0f301103"},
        {"Vales", "311c5a6c46561d8623974b5b6cd251b38bdaa718c433c78ddd418fc5cbdc17e1"}};
    // The templates are read from the source tree, whose path the build configuration supplies.
    const QDir folder(QDir(QString::fromUtf8(zelvora::build::SourceDir))
                          .filePath(QStringLiteral("payroll/reports/Relatorios")));
    // The number of files must match the table, so a template added to the folder without an entry
    // here is noticed.
    QCOMPARE(folder.entryList({QStringLiteral("*.rtm")}, QDir::Files).size(),
             qsizetype(std::size(shipped)));
    for (const auto &[name, sha256] : shipped)
        QTest::newRow(name) << folder.filePath(QString::fromUtf8(name) + QStringLiteral(".rtm"))
                            << QByteArray(sha256);
}

void TestReportEngine::shippedTemplatesWriteBackAsRead() {
    QFETCH(QString, file);
    QFETCH(QByteArray, sha256);
    const Template t = loadTemplate(file);
    const QString text = templateToText(t);
    QFile shipped(file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The writer leaves these values out when they are at their default, while some files give
    // them. They are dropped from the file's side alone, so the comparison still fails if the
    // writer starts to write them.
    const QStringList atDefault = {QStringLiteral("FontSize = 9"), QStringLiteral("PenWidth = 0.2"),
                                   QStringLiteral("Text = \"\"")};
    const QStringList written = valueLines(text, {});
    const QStringList given = valueLines(QString::fromUtf8(shipped.readAll()), atDefault);
    // The loop runs to the longer of the two lists. value(i) gives an empty string past the end,
    // so a missing or extra line shows up as a difference instead of an access out of range.
    for (qsizetype i = 0; i < std::max(written.size(), given.size()); ++i)
        QCOMPARE(written.value(i), given.value(i)); // the first line that differs
    // The digest pins the exact text, including the order of keys that the comparison above
    // ignores.
    QCOMPARE(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex(), sha256);
    const Template back = templateFromText(text, file);
    QVERIFY(back == t);
    QCOMPARE(templateToText(back), text);
}

// Each row pairs the bytes of a file with a piece of the error message expected for it.
void TestReportEngine::damagedFileRefused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // A valid template's text serves as the base, and several rows spoil one spot of it. The
    // replacements rely on the exact wording the writer uses: if that changes, nothing is
    // replaced, the file loads and the row fails.
    const QByteArray good = templateToText(Fixture().templ()).toUtf8();
    // The length is given because the data holds zero bytes, at which a constructor without a
    // length would stop.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12)
                            << QStringLiteral("não é um modelo");
    QTest::newRow("foreign text") << QByteArray("object ppReport1: TppReport\n  end\n")
                                  << QStringLiteral("não é um modelo");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("não é um modelo");
    QTest::newRow("cut short") << good.left(good.size() / 2) << QStringLiteral("danificado");
    // `good` is constant, so the replacement works on a copy and the other rows start from the
    // undamaged text.
    QTest::newRow("bad number") << QByteArray(good).replace("Height = 8", "Height = oito")
                                << QStringLiteral("danificado");
    QTest::newRow("bad kind") << QByteArray(good).replace("Kind = Detail", "Kind = Rodape")
                              << QStringLiteral("danificado");
    QTest::newRow("group without a name")
        << QByteArray(good).replace("Name = \"Filial\"", "Name = \"\"")
        << QStringLiteral("grupo sem nome");
    QTest::newRow("newer version")
        << QByteArray(good).replace("ZELVORA-RTM 1", "ZELVORA-RTM 9") << QStringLiteral("versão 9");
    // This content is a marker, not data: the test sees it and creates no file, which gives the
    // case of a path that cannot be opened.
    QTest::newRow("missing") << QByteArray("<none>") << QStringLiteral("Não foi possível abrir");
    // Half a million opening lines without an end would nest as many blocks. The reader has to
    // stop at a limit with its own message, where plain recursion could use up the stack.
    QByteArray deep("ZELVORA-RTM 1\nTemplate\n");
    deep += QByteArray("A\n").repeated(500000);
    QTest::newRow("nested too deep") << deep << QStringLiteral("blocos aninhados demais");
}

void TestReportEngine::damagedFileRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // A name with an accent and a space checks that the message quotes the path intact.
    const QString file = dir.filePath(QStringLiteral("RELATÓRIO RUIM.rtm"));
    if (content != "<none>") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    Report report;
    report.setTemplateFileName(file);
    // An accepted file fails at QFAIL, and an exception of another type is not caught here and
    // fails the test as well. The message must name both the file and the cause.
    try {
        report.loadFromFile();
        QFAIL("the file was accepted");
    } catch (const TemplateError &e) {
        QVERIFY2(e.message().contains(file), qPrintable(e.message()));
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
}

void TestReportEngine::textPipelineFields_data() {
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QByteArray>("line");
    // The literal is split after \xe9 because a hexadecimal escape takes in as many hex digits as
    // follow, and the f would become part of it. The byte is é in Latin-1, so the file is not
    // UTF-8. One row ends with CR LF, the other with LF alone.
    QTest::newRow("comma") << ","
                           << QByteArray("JANEIRO de 2005,abc,d\xe9"
                                         "f\r\n");
    QTest::newRow("semicolon") << ";"
                               << QByteArray("JANEIRO de 2005;abc;d\xe9"
                                             "f\n");
}

void TestReportEngine::textPipelineFields() {
    QFETCH(QString, delimiter);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Exporta.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(line);
    // Closing writes out what is still buffered, so the pipeline finds the whole line when it
    // opens the file.
    f.close();
    // Each field has a name and a length. The fields take the parts of the line in order, cut at
    // the delimiter.
    TextPipeline p(QStringLiteral("Periodo"),
                   {{QStringLiteral("Dados"), 255},
                    {QStringLiteral("Dados1"), 10},
                    {QStringLiteral("Dados2"), 10}},
                   delimiter[0]);
    p.setFileName(file);
    p.open();
    // open() already stands on the first record, so the values can be read without a call to
    // first().
    QVERIFY(!p.eof());
    QCOMPARE(p.value(QStringLiteral("Dados")).toString(), QStringLiteral("JANEIRO de 2005"));
    QCOMPARE(p.value(QStringLiteral("Dados1")).toString(), QStringLiteral("abc"));
    QCOMPARE(p.value(QStringLiteral("Dados2")).toString(), QStringLiteral("déf"));
    p.next();
    // The line break at the end of the file does not count as one more, empty record.
    QVERIFY(p.eof());
}

void TestReportEngine::unknownPipelineOrFieldPrintsEmpty() {
    Fixture f;
    Template t;
    t.mainPipeline = QStringLiteral("FUNCIONARIO");
    Component sub = comp(ComponentKind::SubReport, 0, 6, 100, 5);
    sub.pipeline = QStringLiteral("NAOEXISTE");
    sub.bands.push_back(band(BandKind::Detail, 5, {label(QStringLiteral("NUNCA"), 0, 0)}));
    // Of these four components just NOME can be resolved: the others name an unknown field, an
    // unknown pipeline and a sub-report over an unknown pipeline.
    t.bands.push_back(
        band(BandKind::Detail, 12,
             {dataText({}, QStringLiteral("NOME"), 0, 0),
              dataText({}, QStringLiteral("SEMCAMPO"), 50, 0),
              dataText(QStringLiteral("OUTRA"), QStringLiteral("NOME"), 100, 0), sub}));
    const Document doc = generate(t, f.context());
    // Empty texts are left out of the list, as an unresolved field may still leave a command
    // without text. What remains must be one name per employee, 40 in total.
    QStringList texts;
    for (const Page &p : doc.pages)
        for (const DrawCmd &c : p.cmds)
            if (c.type == DrawCmd::Text && !c.text.isEmpty())
                texts << c.text;
    QCOMPARE(texts.size(), Fixture::Employees);
    QVERIFY(!texts.contains(QStringLiteral("NUNCA")));

    // a template naming a main pipeline the run does not offer prints its detail once, empty
    t.mainPipeline = QStringLiteral("NADA");
    QVERIFY(!generate(t, f.context()).pages.empty());
}

// Prints the fixture to a real PDF and reads the text back, then walks through its lines in order
// and checks numbering, totals and page breaks against the sums the fixture worked out itself.
void TestReportEngine::masterDetailToPdf() {
    Fixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("folha.pdf"));
    writePdf(generate(f.templ(), f.context()), pdf);
    const QString text = pdfText(pdf);
    // A form feed also follows the last page; skipping empty parts keeps it from counting as one
    // page more.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() >= 3, qPrintable(text.left(500)));
    const int pageCount = int(pages.size());

    // Page numbers: every page carries "Página N de M" in its header and "Folha N" in its footer.
    for (int i = 0; i < pageCount; ++i) {
        QVERIFY2(pages[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(pageCount)),
                 qPrintable(pages[i]));
        QVERIFY2(pages[i].contains(QStringLiteral("Folha %1").arg(i + 1)), qPrintable(pages[i]));
    }
    // The grand total is printed in the title, before the rows it sums.
    QVERIFY(pages[0].contains(QStringLiteral("TOTAL GERAL ANTECIPADO")));
    QVERIFY2(pages[0].contains(money(f.total)), qPrintable(money(f.total)));

    // Each employee is followed by its own movements and their total; no row is split by a page
    // break.
    QStringList lines;
    for (const QString &page : pages)
        for (const QString &l : page.split(u'\n'))
            if (!l.trimmed().isEmpty())
                lines << l.simplified();
    // These four carry the state of the walk: the employee due next, the one whose rows are being
    // read, the number of the next movement, and the branch footers met so far.
    int expectedEmp = 1;
    int currentEmp = 0;
    int nextMov = 1;
    int branchSeen = 0;
    for (const QString &l : lines) {
        // The employee pattern has no end anchor, since the first line of the memo stands beside
        // the name on the same line. The movement pattern takes in the whole line, amount
        // included.
        static const QRegularExpression empRe(QStringLiteral("^EMPREGADO (\\d+)"));
        static const QRegularExpression movRe(QStringLiteral("^MOV (\\d+)-(\\d+) ([\\d.,]+)$"));
        if (auto m = empRe.match(l); m.hasMatch()) {
            // A new name closes the previous employee. Employee 6 has 3 movements, so the next one
            // due is 4, which equals 2 + 6 % 4. The test on currentEmp skips the start, where no
            // employee came before.
            if (currentEmp > 0 && currentEmp < Fixture::Employees)
                QCOMPARE(nextMov,
                         2 + currentEmp % 4); // all movements of the previous one were listed
            currentEmp = m.captured(1).toInt();
            QCOMPARE(currentEmp, expectedEmp++);
            nextMov = 1;
        } else if (auto m = movRe.match(l); m.hasMatch()) {
            QCOMPARE(m.captured(1).toInt(), currentEmp);
            QCOMPARE(m.captured(2).toInt(), nextMov++);
            // The expected amount is worked out from the two numbers in the description: "MOV 3-2"
            // has to show 3002.5, formatted.
            QCOMPARE(m.captured(3), money(1000.0 * currentEmp + m.captured(2).toInt() + 0.5));
        } else if (l.startsWith(QStringLiteral("TOTAL EMPREGADO"))) {
            QCOMPARE(l, QStringLiteral("TOTAL EMPREGADO ") + money(f.empTotal[currentEmp]));
        } else if (l.startsWith(QStringLiteral("TOTAL FILIAL"))) {
            ++branchSeen;
            // Branch footers come in the order 1, 2, 3, so their running number is also the key
            // into the branch totals.
            QCOMPARE(l, QStringLiteral("TOTAL FILIAL ") + money(f.branchTotal[branchSeen]));
        }
    }
    // The counter names the next employee due, so after 40 it has to stand at 41; a report that
    // stopped early would leave it lower.
    QCOMPARE(expectedEmp, Fixture::Employees + 1);
    QCOMPARE(branchSeen, 3);
    // The employee without movements prints no sub-report total.
    QVERIFY(!text.contains(QStringLiteral("MOV 40-")));

    // Page breaks split no band: an employee's name and the whole of its wrapped remark sit on one
    // page.
    for (const QString &page : pages) {
        // The number in the remark has no leading zero while the name has two digits, hence the
        // padding in the check below. The remark's last word, sought on the same page, shows that
        // its wrapped lines were not split.
        static const QRegularExpression remark(QStringLiteral("Observação do empregado (\\d+)"));
        for (auto it = remark.globalMatch(page); it.hasNext();) {
            const QString n = it.next().captured(1);
            QVERIFY2(
                page.contains(QStringLiteral("EMPREGADO %1").arg(n.toInt(), 2, 10, QChar(u'0'))),
                qPrintable(n));
            QVERIFY2(page.contains(QStringLiteral("observações")), qPrintable(page));
        }
    }
    // the remark's last words follow its first on the same page for every employee
    QCOMPARE(text.count(QStringLiteral("observações")), Fixture::Employees);
}

// Covers who opens and closes a pipeline: one the run opened is closed after it, and one the
// caller opened stays open if closeAtRunEnd is off.
void TestReportEngine::runOpensAndClosesPipelines() {
    Fixture f;
    QVERIFY(!f.emp.isOpen());
    const Document doc = generate(f.templ(), f.context());
    QVERIFY(!doc.pages.empty());
    QVERIFY(!f.emp.isOpen());
    QVERIFY(!f.mov.isOpen());

    // a pipeline that does not open itself and is closed prints nothing
    f.emp.openAtRunStart = false;
    // This flag has no effect on the run just below, where emp is never opened, but keeps emp open
    // after the last run of the test.
    f.emp.closeAtRunEnd = false;
    const Document none = generate(f.templ(), f.context());
    // Even without records the document has one page, not zero.
    QCOMPARE(none.pages.size(), size_t(1));
    f.emp.open();
    generate(f.templ(), f.context());
    QVERIFY(f.emp.isOpen());
}

namespace {
// A pipeline that fails when opened, or when its records are first read.
class FailingPipeline : public MemoryPipeline {
public:
    // The one flag chooses between the two failures: true fails in open(), false lets the opening
    // succeed and fails on the first read.
    FailingPipeline(bool failOnOpen)
        : MemoryPipeline(QStringLiteral("FALHA"), {QStringLiteral("X")}), m_failOnOpen(failOnOpen) {
    }
    void open() override {
        // Throwing before the base class is called leaves the pipeline closed, which the isOpen
        // checks of the test count on.
        if (m_failOnOpen)
            throw std::runtime_error("conexão perdida");
        MemoryPipeline::open();
    }
    void first() override {
        // Calls made while the pipeline is closed go through to the base class, so the failure
        // comes on the first move to a record after opening.
        if (!m_failOnOpen && isOpen())
            throw std::runtime_error("conexão perdida");
        MemoryPipeline::first();
    }

private:
    bool m_failOnOpen;
};
} // namespace

void TestReportEngine::failedRunClosesWhatItOpened_data() {
    QTest::addColumn<bool>("failOnOpen");
    QTest::newRow("a pipeline fails to open") << true;
    QTest::newRow("a pipeline fails while read") << false;
}

void TestReportEngine::failedRunClosesWhatItOpened() {
    QFETCH(bool, failOnOpen);
    Fixture f;
    f.emp.closeAtRunEnd = false; // kept open after a run that succeeds, not after one that fails
    FailingPipeline failing(failOnOpen);
    Template t = f.templ();
    // The failing sub-report goes last into the employee's detail, so when it fails while being
    // read, the run is already under way with other pipelines open. Those are the ones that have
    // to be closed.
    Component sub = comp(ComponentKind::SubReport, 0, 19, 100, 1);
    sub.pipeline = QStringLiteral("FALHA");
    sub.bands.push_back(
        band(BandKind::Detail, 4, {dataText(QStringLiteral("FALHA"), QStringLiteral("X"), 0, 0)}));
    t.band(BandKind::Detail)->components.push_back(sub);
    GenerateContext ctx = f.context();
    // Without this the pipeline would be unknown to the run, which prints nothing for it instead
    // of failing.
    ctx.pipelines.push_back(&failing);
    // The exception has to reach the caller with its type unchanged, after the pipelines were
    // closed.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, generate(t, ctx));
    QVERIFY(!f.emp.isOpen());
    QVERIFY(!f.mov.isOpen());
    QVERIFY(!failing.isOpen());

    // a pipeline that was open before the failed run stays open
    f.emp.open();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, generate(t, ctx));
    QVERIFY(f.emp.isOpen());
    QVERIFY(!f.mov.isOpen());
}

void TestReportEngine::emptyPipelineSkippedOrPrintedOnce() {
    MemoryPipeline empty(QStringLiteral("Empresa"), {QStringLiteral("NOMEFANTASIA")});
    Template t;
    t.mainPipeline = QStringLiteral("Empresa");
    t.bands.push_back(band(BandKind::Detail, 6,
                           {label(QStringLiteral("LINHA"), 0, 0),
                            dataText({}, QStringLiteral("NOMEFANTASIA"), 50, 0)}));
    GenerateContext ctx;
    ctx.pipelines = {&empty};
    // Counts the fixed label, which prints with the detail band even if the field beside it has no
    // value. The comparison adds 1 or 0.
    auto labels = [](const Document &d) {
        int n = 0;
        for (const Page &p : d.pages)
            for (const DrawCmd &c : p.cmds)
                n += c.text == QStringLiteral("LINHA");
        return n;
    };
    QCOMPARE(labels(generate(t, ctx)), 0);
    // By default an empty pipeline skips the detail, giving 0 labels; with the flag off the band
    // prints once, without a record behind it.
    empty.skipWhenEmpty = false;
    QCOMPARE(labels(generate(t, ctx)), 1);
}

void TestReportEngine::pageSubtotalCarriedForward() {
    // 100 rows of value 1: the page footer shows the page's own sum and the running total.
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("V")});
    std::vector<QVariantList> data;
    for (int i = 0; i < 100; ++i)
        data.push_back({1.0});
    rows.setRows(data);
    Template t;
    t.mainPipeline = QStringLiteral("R");
    t.bands.push_back(band(BandKind::Detail, 10, {dataText({}, QStringLiteral("V"), 0, 0)}));
    Component page = comp(ComponentKind::Calc, 0, 0, 30, 5);
    page.field = QStringLiteral("V");
    page.scope = CalcScope::Page;
    page.displayFormat = QStringLiteral("0");
    // The copy differs in scope and position. In a page footer the report scope shows the total up
    // to that page, whereas in the title of the fixture's template it shows the final one.
    Component carried = page;
    carried.scope = CalcScope::Report;
    carried.left = 50;
    t.bands.push_back(band(BandKind::PageFooter, 6, {page, carried}));
    GenerateContext ctx;
    ctx.pipelines = {&rows};
    const Document doc = generate(t, ctx);
    QVERIFY(doc.pages.size() > 2);
    int running = 0;
    for (const Page &p : doc.pages) {
        // Each row prints the text "1", so counting those gives the number of rows on the page,
        // and as the value is 1 also their sum.
        int onPage = 0;
        for (const DrawCmd &c : p.cmds)
            onPage += c.text == QStringLiteral("1");
        running += onPage;
        // The footer's two sums are the last commands of a page, in the order they were put in the
        // band. Adding a component to the footer shifts these positions.
        const DrawCmd &a = p.cmds[p.cmds.size() - 2], &b = p.cmds.back();
        QCOMPARE(a.text, QString::number(onPage));
        QCOMPARE(b.text, QString::number(running));
    }
    QCOMPARE(running, 100);
}

void TestReportEngine::lastRecordCountsInFooterTotals() {
    // the detail ends with a sub-report whose pipeline is empty for the last rows
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("K"), QStringLiteral("V")},
                        {{1, 10.0}, {2, 20.0}, {3, 30.0}});
    // The sub-report's pipeline has a record for key 1 alone, so it is empty for rows 2 and 3. An
    // empty ending of a detail must not keep its row out of the totals.
    MemoryPipeline sub(QStringLiteral("S"), {QStringLiteral("K")}, {{1}});
    sub.setMasterLink(&rows, QStringLiteral("K"), QStringLiteral("K"));
    Template t;
    t.mainPipeline = QStringLiteral("R");
    Component s = comp(ComponentKind::SubReport, 0, 5, 100, 5);
    s.pipeline = QStringLiteral("S");
    s.bands.push_back(band(BandKind::Detail, 5, {label(QStringLiteral("SUB"), 0, 0)}));
    t.bands.push_back(band(BandKind::Detail, 10, {dataText({}, QStringLiteral("V"), 0, 0), s}));
    Component sum = comp(ComponentKind::Calc, 0, 0, 30, 5);
    sum.field = QStringLiteral("V");
    sum.displayFormat = QStringLiteral("0");
    t.bands.push_back(band(BandKind::Summary, 6, {sum}));
    GenerateContext ctx;
    ctx.pipelines = {&rows, &sub};
    const Document doc = generate(t, ctx);
    // The summary's sum is the last thing drawn, and 10 + 20 + 30 gives 60; without the last
    // record it would be 30.
    QCOMPARE(doc.pages.back().cmds.back().text, QStringLiteral("60"));
}

void TestReportEngine::calcFunctions_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("shown");
    // The values are 3.5, 1, an empty one and 2. The sum is 6.5, the count 4 records, and the
    // average 6.5 / 3 = 2.17, since the empty value does not enter the divisor. The function
    // travels as an int, a type the data table knows without registration.
    QTest::newRow("sum") << int(CalcKind::Sum) << "6,50";
    QTest::newRow("count") << int(CalcKind::Count) << "4,00";
    QTest::newRow("min") << int(CalcKind::Min) << "1,00";
    QTest::newRow("max") << int(CalcKind::Max) << "3,50";
    QTest::newRow("avg") << int(CalcKind::Avg) << "2,17"; // the empty value counts for Count only
}

void TestReportEngine::calcFunctions() {
    QFETCH(int, function);
    QFETCH(QString, shown);
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("V")},
                        {{3.5}, {1.0}, {QVariant()}, {2.0}});
    Template t;
    t.mainPipeline = QStringLiteral("R");
    // The detail has no components, but the run still goes through the four records and the calc
    // takes them in.
    t.bands.push_back(band(BandKind::Detail, 5, {}));
    Component c = comp(ComponentKind::Calc, 0, 0, 30, 5);
    c.field = QStringLiteral("V");
    c.calc = CalcKind(function);
    c.displayFormat = QStringLiteral("0.00");
    t.bands.push_back(band(BandKind::Summary, 5, {c}));
    GenerateContext ctx;
    ctx.pipelines = {&rows};
    QCOMPARE(generate(t, ctx).pages.back().cmds.back().text, shown);
}

void TestReportEngine::groupOnNewPage() {
    Fixture f;
    Template t = f.templ();
    // Component and band layout stay as in the fixture; the one change is that a branch starts on
    // a new page.
    t.groups[0].newPage = true;
    const Document doc = generate(t, f.context());
    // three branches, each starting on a page of its own
    int headers = 0;
    // A page counts if the branch header stands on it exactly once. Two headers on one page would
    // add nothing, so reaching 3 needs three separate pages.
    for (const Page &p : doc.pages)
        headers += std::count_if(p.cmds.begin(), p.cmds.end(), [](const DrawCmd &c) {
                       return c.text == QStringLiteral("FILIAL");
                   }) == 1;
    QCOMPARE(headers, 3);
    for (int branch = 2; branch <= 3; ++branch) {
        // the page where a branch starts holds no employee of the previous branch
        for (const Page &p : doc.pages) {
            // The branch number stands 20 mm into the band, so with the page's left margin its box
            // starts beyond 20. That keeps a number printed further left from being taken for it.
            auto it = std::find_if(p.cmds.begin(), p.cmds.end(), [&](const DrawCmd &c) {
                return c.text == QString::number(branch) && c.box.x() > 20;
            });
            if (it == p.cmds.end())
                continue;
            // The reverse of the fixture's division: branch 2 begins with employee 16, branch 3
            // with employee 31. The 10 characters cut from the name are "EMPREGADO " with its
            // space.
            const int firstOfBranch = (branch - 1) * 15 + 1;
            for (const DrawCmd &c : p.cmds)
                if (c.text.startsWith(QStringLiteral("EMPREGADO ")))
                    QVERIFY2(c.text.mid(10).toInt() >= firstOfBranch, qPrintable(c.text));
        }
    }
}

void TestReportEngine::picturesAndHiddenEmptyTexts() {
    // The second record has neither picture nor text, so the same band shows both the filled and
    // the empty case.
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("LOGO"), QStringLiteral("OBS")},
                        {{pngBytes(), QStringLiteral("com texto")}, {QByteArray(), QString()}});
    Template t;
    t.mainPipeline = QStringLiteral("R");
    Component fromField = comp(ComponentKind::Image, 0, 0, 10, 10);
    fromField.field = QStringLiteral("LOGO");
    Component embedded = comp(ComponentKind::Image, 20, 0, 10, 10);
    embedded.imageData = pngBytes();
    Component obs = dataText({}, QStringLiteral("OBS"), 40, 0);
    obs.hideWhenEmpty = true;
    // The frame would be drawn even around an empty text, so it makes sure that hiding covers the
    // whole component.
    obs.border = true;
    t.bands.push_back(band(BandKind::Detail, 12, {fromField, embedded, obs}));
    GenerateContext ctx;
    ctx.pipelines = {&rows};
    const Document doc = generate(t, ctx);
    int pictures = 0, texts = 0;
    // Two rows of 12 mm fit on the first page, so its commands are all there is to count.
    for (const DrawCmd &c : doc.pages[0].cmds) {
        if (c.type == DrawCmd::Picture) {
            QVERIFY(c.image && c.image->width() == 8);
            ++pictures;
        }
        texts += c.type == DrawCmd::Text;
    }
    QCOMPARE(pictures, 3); // the field's picture once, the embedded one on both rows
    QCOMPARE(texts, 1);    // the empty remark is not printed, not even its frame
}

void TestReportEngine::nestedSubReports() {
    MemoryPipeline a(QStringLiteral("A"), {QStringLiteral("ID")}, {{1}, {2}});
    MemoryPipeline b(QStringLiteral("B"), {QStringLiteral("A"), QStringLiteral("ID")},
                     {{1, 11}, {1, 12}, {2, 21}});
    MemoryPipeline c(QStringLiteral("C"), {QStringLiteral("B"), QStringLiteral("ID")},
                     {{11, 111}, {12, 121}, {12, 122}, {21, 211}});
    // The link names the master's field first: a record of B belongs to the A whose ID equals its
    // field A. C hangs on B in the same way, which makes a chain of three levels.
    b.setMasterLink(&a, QStringLiteral("ID"), QStringLiteral("A"));
    c.setMasterLink(&b, QStringLiteral("ID"), QStringLiteral("B"));
    Component inner = comp(ComponentKind::SubReport, 10, 5, 100, 5);
    inner.pipeline = QStringLiteral("C");
    inner.bands.push_back(
        band(BandKind::Detail, 5, {dataText(QStringLiteral("C"), QStringLiteral("ID"), 0, 0)}));
    Component outer = comp(ComponentKind::SubReport, 10, 5, 150, 5);
    outer.pipeline = QStringLiteral("B");
    outer.bands.push_back(band(BandKind::Detail, 10,
                               {dataText(QStringLiteral("B"), QStringLiteral("ID"), 0, 0), inner}));
    Template t;
    t.mainPipeline = QStringLiteral("A");
    t.bands.push_back(
        band(BandKind::Detail, 10, {dataText({}, QStringLiteral("ID"), 0, 0), outer}));
    GenerateContext ctx;
    ctx.pipelines = {&a, &b, &c};
    QStringList order;
    QList<double> lefts;
    const Document doc = generate(t, ctx);
    // Commands are kept in the order they were drawn, so the joined texts show the path through
    // the levels: 1, its 11 with 111, its 12 with 121 and 122, and then 2 with 21 and 211. A level
    // not set back to its start for a new master would lose or repeat numbers.
    for (const DrawCmd &cmd : doc.pages[0].cmds) {
        order << cmd.text;
        lefts << cmd.box.left();
    }
    QCOMPARE(order.join(u' '), QStringLiteral("1 11 111 12 121 122 2 21 211"));
    // each level is indented by its sub-report's left
    QCOMPARE(lefts[1] - lefts[0], 10.0);
    QCOMPARE(lefts[2] - lefts[1], 10.0);
}

void TestReportEngine::rowTallerThanPageEndsUp() {
    // a detail band taller than the page body prints once a page instead of looping
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("V")}, {{1}, {2}, {3}});
    Template t;
    t.mainPipeline = QStringLiteral("R");
    t.bands.push_back(band(BandKind::PageHeader, 20, {label(QStringLiteral("CAB"), 0, 0)}));
    t.bands.push_back(band(BandKind::Detail, 400, {dataText({}, QStringLiteral("V"), 0, 0)}));
    GenerateContext ctx;
    ctx.pipelines = {&rows};
    const Document doc = generate(t, ctx);
    QCOMPARE(doc.pages.size(), size_t(3));
    for (const Page &p : doc.pages)
        QCOMPARE(p.cmds.front().text, QStringLiteral("CAB"));
}

// With the variable set, output meant for the printer goes to a PDF file, so printing can be
// tested without a printer.
void TestReportEngine::printerOutputGoesToPdfFromEnvironment() {
    Fixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("impressora.pdf"));
    // Set before print() and removed right after it, so that later tests in the same process are
    // not sent to this file.
    qputenv("ZELVORA_PRINTER_PDF", pdf.toLocal8Bit());
    Report report;
    report.setTemplate(f.templ());
    report.addPipeline(&f.emp);
    report.addPipeline(&f.mov);
    report.setDevice(Device::Printer);
    report.setDocumentName(QStringLiteral("Zelvora - Imprimir"));
    report.setCopies(2);
    report.print();
    qunsetenv("ZELVORA_PRINTER_PDF");
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("EMPREGADO 01")));
    // two copies: every page twice
    const int pages = int(report.generate().pages.size());
    QCOMPARE(int(text.split(u'\f', Qt::SkipEmptyParts).size()), 2 * pages);
    QCOMPARE(text.count(QStringLiteral("EMPREGADO 01")), 2);
}

namespace {

// Employees with from 0 to 12 movements, two of them with more than a page holds; each
// movement line reads "MOV <employee>-<n>", each header "EMPREGADO <employee>", each
// employee's total "TOTAL <employee>".
struct Paging {
    MemoryPipeline emp{QStringLiteral("FUNCIONARIO"),
                       {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME")}};
    MemoryPipeline mov{
        QStringLiteral("MOVIMENTACAO"),
        {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("DESCRICAO")}};
    MemoryPipeline total{QStringLiteral("TOTAL"),
                         {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("TEXTO")}};
    // Members are initialised in the order declared, so `lines` has to stay below mov, whose name
    // and fields it copies. Having no master link, it can serve as the main pipeline of the
    // grouped template.
    MemoryPipeline lines{mov.userName(), mov.fieldNames()}; // the movements, not linked
    static constexpr int Employees = 60;
    // Most employees have from 0 to 12 movements: number 1 has 7, number 2 has 14 % 13 = 1 and
    // number 13 has none. Numbers 7 and 31 have 75, which at 5 mm a line take 375 mm and cannot
    // fit on a page.
    static int movements(int i) { return i == 7 || i == 31 ? 75 : (i * 7) % 13; }

    Paging() {
        std::vector<QVariantList> e, m, s;
        for (int i = 1; i <= Employees; ++i) {
            const QString name = QStringLiteral("EMPREGADO %1").arg(i, 2, 10, QChar(u'0'));
            e.push_back({i, name});
            s.push_back({i, QStringLiteral("TOTAL %1").arg(i)});
            // For an employee without movements the loop adds nothing, so the record shape prints
            // that name with an empty sub-report and the grouped shape has no group for it.
            for (int k = 1; k <= movements(i); ++k)
                m.push_back({i, name, QStringLiteral("MOV %1-%2").arg(i).arg(k)});
        }
        emp.setRows(e);
        mov.setRows(m);
        // The same rows again, already sorted by employee, which the grouping by employee needs.
        lines.setRows(m);
        total.setRows(s);
        mov.setMasterLink(&emp, QStringLiteral("CODFUNCIONARIO"), QStringLiteral("CODFUNCIONARIO"));
        total.setMasterLink(&emp, QStringLiteral("CODFUNCIONARIO"),
                            QStringLiteral("CODFUNCIONARIO"));
    }

    // The header carries a fixed label and the footer the page number. bodyTexts recognises the
    // two by just these texts, so changing them means changing the filter there.
    static Band pageBands(BandKind kind) {
        Component n = comp(ComponentKind::SystemVar, 100, 0, 80, 5);
        n.sysVar = SystemVarKind::PageNofM;
        return band(kind, 8,
                    {kind == BandKind::PageHeader ? label(QStringLiteral("CABEÇALHO"), 0, 0) : n});
    }

    // The payroll's shape: the employee's header above a sub-report of movements with column
    // titles, then a sub-report of the employee's total.
    Template records(bool keep) const {
        Template t;
        t.mainPipeline = QStringLiteral("FUNCIONARIO");
        t.bands = {pageBands(BandKind::PageHeader), pageBands(BandKind::PageFooter)};
        // The movements grow downwards from 8 mm, and the sub-report with the total, placed lower,
        // has to follow after them.
        Component sub = comp(ComponentKind::SubReport, 5, 8, 170, 4);
        sub.pipeline = QStringLiteral("MOVIMENTACAO");
        Band titles = band(BandKind::Title, 5, {label(QStringLiteral("Descrição"), 0, 0)});
        // `keep` switches three rules together: the column titles repeat, the detail stays whole,
        // and its head repeats on a new page. The continuation text is set in both cases, so with
        // `keep` off the test also shows that it is not printed.
        titles.repeatOnNewPage = keep;
        sub.bands = {titles, band(BandKind::Detail, 5,
                                  {dataText(QStringLiteral("MOVIMENTACAO"),
                                            QStringLiteral("DESCRICAO"), 0, 0)})};
        Component none = comp(ComponentKind::SubReport, 5, 13, 170, 4);
        none.pipeline = QStringLiteral("TOTAL");
        none.bands = {band(BandKind::Detail, 6,
                           {dataText(QStringLiteral("TOTAL"), QStringLiteral("TEXTO"), 0, 0)})};
        Band detail = band(BandKind::Detail, 19, {dataText({}, QStringLiteral("NOME"), 0, 1, 80)});
        detail.components.push_back(sub);
        detail.components.push_back(none);
        detail.keepTogether = keep;
        detail.repeatOnNewPage = keep;
        detail.continuationText = QStringLiteral("(continuação)");
        t.bands.push_back(detail);
        return t;
    }

    // The vouchers' shape: the movements grouped by employee, the name in the group header.
    Template groups(bool keep) const {
        Template t;
        t.mainPipeline = QStringLiteral("MOVIMENTACAO");
        // A new group begins when the employee's code changes from one record to the next.
        t.groups.push_back(
            {QStringLiteral("Funcionario"), QStringLiteral("CODFUNCIONARIO"), false});
        t.bands = {pageBands(BandKind::PageHeader), pageBands(BandKind::PageFooter)};
        // Here the rules sit on the group header, but they act on the whole group: its lines stay
        // together and the header returns on the next page.
        Band header =
            band(BandKind::GroupHeader, 7, {dataText({}, QStringLiteral("NOME"), 0, 1, 80)},
                 QStringLiteral("Funcionario"));
        header.keepTogether = keep;
        header.repeatOnNewPage = keep;
        header.continuationText = QStringLiteral("(continuação)");
        t.bands.push_back(header);
        t.bands.push_back(
            band(BandKind::Detail, 5, {dataText({}, QStringLiteral("DESCRICAO"), 5, 0)}));
        // The count prints with a word after the number, so the footer's text cannot be taken for
        // a movement or a name by the patterns in the test.
        Component count = comp(ComponentKind::Calc, 5, 0, 30, 5);
        count.calc = CalcKind::Count;
        count.scope = CalcScope::Group;
        count.group = QStringLiteral("Funcionario");
        count.displayFormat = QStringLiteral("0 movimentos");
        t.bands.push_back(band(BandKind::GroupFooter, 6, {count}, QStringLiteral("Funcionario")));
        return t;
    }
};

// The texts of a page's body, top to bottom (page header and footer left out).
QStringList bodyTexts(const Page &p) {
    // The list holds pointers into the page's commands, so no text is copied for sorting; they are
    // used just within this function, while the page exists.
    std::vector<const DrawCmd *> cmds;
    for (const DrawCmd &c : p.cmds)
        if (c.type == DrawCmd::Text && c.text != QStringLiteral("CABEÇALHO") &&
            !c.text.startsWith(QStringLiteral("Página ")))
            cmds.push_back(&c);
    // The order of drawing need not be the order on the page, so the texts are sorted by their
    // top. The sort is stable, so texts at the same height stay in the order they were drawn.
    std::stable_sort(cmds.begin(), cmds.end(),
                     [](auto *a, auto *b) { return a->box.top() < b->box.top(); });
    QStringList texts;
    for (const DrawCmd *c : cmds)
        texts << c->text;
    return texts;
}

} // namespace

// Both template shapes run with the rules off and on. The rows with the rules off make sure that a
// template not using them prints no repeated header.
void TestReportEngine::blocksKeptWholeAndHeadersRepeated_data() {
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("keep");
    QTest::newRow("records, as before") << false << false;
    QTest::newRow("records kept together") << false << true;
    QTest::newRow("groups, as before") << true << false;
    QTest::newRow("groups kept together") << true << true;
}

// A header is never the last thing on a page; kept together, an employee's lines never
// start a page without the employee's name, and an employee who fits on a page is on one.
void TestReportEngine::blocksKeptWholeAndHeadersRepeated() {
    QFETCH(bool, grouped);
    QFETCH(bool, keep);
    Paging f;
    GenerateContext ctx;
    // The grouped shape reads the unlinked copy of the movements, the other one the employees with
    // their two linked pipelines. The type is written out because both sides of the conditional
    // must have the same one.
    ctx.pipelines = grouped ? std::vector<Pipeline *>{&f.lines}
                            : std::vector<Pipeline *>{&f.emp, &f.mov, &f.total};
    const Document doc = generate(grouped ? f.groups(keep) : f.records(keep), ctx);
    // Breaks at many different points are needed to make the checks below mean something, hence
    // the demand for more than five pages.
    QVERIFY(doc.pages.size() > 5);
    static const QRegularExpression movRe(QStringLiteral("^MOV (\\d+)-(\\d+)$"));
    // The second capture holds the continuation mark and is empty for a name printed the first
    // time.
    static const QRegularExpression empRe(
        QStringLiteral("^EMPREGADO (\\d+)( \\(continuação\\))?$"));
    std::map<int, std::set<size_t>> pagesOf; // employee -> pages holding their lines
    int lines = 0, continued = 0;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        const QStringList texts = bodyTexts(doc.pages[i]);
        QVERIFY(!texts.isEmpty());
        // This check runs with the rules off as well: neither a name nor the column titles may
        // stand alone at the foot of a page, with or without keeping together.
        const QString last = texts.back();
        QVERIFY2(!empRe.match(last).hasMatch() && last != QStringLiteral("Descrição"),
                 qPrintable(QStringLiteral("page %1 ends with %2").arg(i + 1).arg(last)));
        for (const QString &text : texts) {
            if (auto m = movRe.match(text); m.hasMatch()) {
                pagesOf[m.captured(1).toInt()].insert(i);
                ++lines;
            }
            continued += empRe.match(text).hasMatch() && !empRe.match(text).captured(2).isEmpty();
        }
        // The remaining checks of the page describe what keeping together adds, so they are left
        // out for the rows without it.
        if (!keep)
            continue;
        if (auto m = movRe.match(texts.front()); m.hasMatch())
            QFAIL(
                qPrintable(QStringLiteral("page %1 begins with %2").arg(i + 1).arg(texts.front())));
        // A movement's employee must be named on the same page, either by the first header or by a
        // repeated one with the continuation text. Position is not looked at here; the check above
        // already bars a movement from coming first.
        for (const QString &text : texts)
            if (auto m = movRe.match(text); m.hasMatch())
                QVERIFY2(texts.contains(QStringLiteral("EMPREGADO %1")
                                            .arg(m.captured(1).toInt(), 2, 10, QChar(u'0'))) ||
                             texts.contains(QStringLiteral("EMPREGADO %1 (continuação)")
                                                .arg(m.captured(1).toInt(), 2, 10, QChar(u'0'))),
                         qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(text)));
    }
    // Adding up the fixture's formula gives 487 lines. Comparing that with the lines printed shows
    // that moving blocks between pages neither lost nor repeated a movement.
    int expected = 0;
    for (int e = 1; e <= Paging::Employees; ++e)
        expected += Paging::movements(e);
    QCOMPARE(lines, expected);
    if (!keep) {
        QCOMPARE(continued, 0);
        return;
    }
    // The limit of 40 parts the two long employees from the rest, who have 12 lines at most and so
    // fit on a page. Their set of pages must hold a single one.
    for (const auto &[e, pages] : pagesOf)
        if (Paging::movements(e) < 40)
            QVERIFY2(pages.size() == 1, qPrintable(QString::number(e)));
    QVERIFY(pagesOf[7].size() >= 2 && pagesOf[31].size() >= 2);
    // The first page of a long employee shows the plain name and each later page a repeated one,
    // so an employee on n pages gives n - 1 continuations. On 3 and 2 pages, for instance, that
    // makes 3 + 2 - 2 = 3.
    QCOMPARE(continued, int(pagesOf[7].size() + pagesOf[31].size() - 2));
}

// The two ways to fit a long text are tried one at a time: shrinking keeps it on one line,
// wrapping keeps the font and gives two lines.
void TestReportEngine::textFitsItsBox_data() {
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("lines");
    QTest::newRow("shrinks its font") << true << false << 1;
    QTest::newRow("wraps to a second line") << false << true << 2;
}

// A value wider than its box prints whole inside it (the box of each word of the PDF),
// shrunk down to the floor or wrapped, and the band grows with the wrapped lines.
void TestReportEngine::textFitsItsBox() {
    QFETCH(bool, shrink);
    QFETCH(bool, wrap);
    QFETCH(int, lines);
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS GONÇALVES SÁ"); // 40
    MemoryPipeline rows(QStringLiteral("R"), {QStringLiteral("NOME")}, {{name}, {name}});
    Template t;
    t.mainPipeline = QStringLiteral("R");
    // The box reaches from 20 to 80 mm, the limits used again for the words of the PDF. The label
    // FIM stands at 82 mm, just right of it.
    Component c = dataText({}, QStringLiteral("NOME"), 20, 0, 60);
    c.font.bold = true;
    c.shrinkToFit = shrink;
    // The floor for shrinking; the font starts from the default size of 9, so the result has to
    // lie between 6 and 9.
    c.minFontSize = 6;
    c.wordWrap = wrap;
    t.bands.push_back(band(BandKind::Detail, 6, {c, label(QStringLiteral("FIM"), 82, 0, 20)}));
    GenerateContext ctx;
    ctx.pipelines = {&rows};
    const Document doc = generate(t, ctx);
    // A row draws two texts, the name and FIM, so command 0 is the first row's name and command 2
    // the second row's.
    const DrawCmd &first = doc.pages[0].cmds[0];
    // A wrapped text carries a line feed in place of the space where it was broken, so putting
    // spaces back must give the full name.
    QCOMPARE(first.text.split(u'\n').join(u' '), name);
    QCOMPARE(int(first.text.count(u'\n')) + 1, lines);
    QVERIFY(first.font.size >= 6 && first.font.size <= 9);
    // The font may be smaller than 9 only when shrinking was asked for, and then it must be: the
    // name does not fit at full size.
    QCOMPARE(first.font.size < 9, shrink);
    // the second row starts below the wrapped lines of the first
    QVERIFY(doc.pages[0].cmds[2].box.top() >= first.box.bottom() - 0.01);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("caixa.pdf"));
    writePdf(doc, pdf);
    QProcess p;
    // -bbox makes pdftotext write the position of every word, in points from the page's edge,
    // instead of plain text.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The captures are the left edge, the right edge and the word itself; the vertical positions
    // are matched but not used.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    // A point is 1/72 inch and an inch 25.4 mm, so the 60 mm box is about 170 points wide. The
    // page's margin is added below because the PDF measures from the edge of the paper.
    const double mmPt = 72.0 / 25.4;
    int words = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // This label stands outside the box on purpose and would fail the limits below.
        if (m.captured(3) == QStringLiteral("FIM"))
            continue;
        ++words;
        // Half a point of play on both sides allows for rounding in the measured positions.
        QVERIFY2(m.captured(1).toDouble() >= (t.page.marginLeft + 20) * mmPt - 0.5 &&
                     m.captured(2).toDouble() <= (t.page.marginLeft + 80) * mmPt + 0.5,
                 qPrintable(m.captured(3) + QStringLiteral(" ") + m.captured(2)));
    }
    // The name has 6 words and is printed on two rows, so 12 must be found. Fewer would mean that
    // a text was cut to make it fit.
    QCOMPARE(words, 2 * int(name.split(u' ').size()));
}

QTEST_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
