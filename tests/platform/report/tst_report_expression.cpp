// Calculated fields: the expression language alone (operators, conditions, rounding, errors),
// then in a report — per-line amounts over a master's field, totals of an expression, a bad
// expression named with its template, the template's name as the document's title.

#include "platform/format/NumberFormat.h"
#include "platform/report/DesignCanvas.h"
#include "platform/report/Designer.h"
#include "platform/report/Expression.h"
#include "platform/report/Generator.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zrep;

namespace {

// The fields a test expression reads: its own record's and those of "FUNCIONARIO".
QVariant field(const Expression::FieldRef &f) {
    // VAZIO is present but holds an invalid QVariant, standing for a null column. TEXTO keeps
    // trailing blanks, NUMTEXTO is a number written with a decimal comma and INTEIRO is an int, so
    // the tables can exercise conversions as well as plain doubles.
    static const QHash<QString, QVariant> own = {
        {"VALOR", 11.0},       {"TIPOMOV", "%"},   {"TIPO", "D"},
        {"VAZIO", QVariant()}, {"TEXTO", "abc  "}, {"INTEIRO", 3},
        {"NUMTEXTO", "12,50"}, {"NOME", "Matriz"}, {"DATA", QDate(2026, 12, 5)},
    };
    static const QHash<QString, QVariant> master = {
        {"SALARIO", 6500.0},   {"MEIO", 2.675}, {"CENTAVO", 1.005},
        {"QUEBRADO", 1234.56}, {"DECIMO", 0.1},
    };
    const auto &fields = f.pipeline.isEmpty() ? own : master;
    // A qualifier other than FUNCIONARIO, in whatever case, yields an invalid QVariant instead of
    // falling back to the record's own fields.
    if (!f.pipeline.isEmpty() &&
        f.pipeline.compare(QStringLiteral("FUNCIONARIO"), Qt::CaseInsensitive) != 0)
        return {};
    // Keys are upper case, so the lookup folds the name first; that is how "funcionario.salario"
    // finds 6500. An unknown name also comes back invalid, so here it reads the same as VAZIO.
    return fields.value(f.field.toUpper());
}

// A result as the test tables write it: numbers in their shortest Brazilian form.
QString shown(const QVariant &v) {
    // An invalid result gets a marker of its own, so a table row can tell "no value" from an empty
    // text.
    if (!v.isValid())
        return QStringLiteral("<vazio>");
    // Doubles alone take the number formatter. Comparisons are expected as "Sim" or "Não" and go
    // through toString(), so evaluate() has to deliver those words itself.
    if (v.typeId() == QMetaType::Double)
        return zfmt::formatGeneral(v.toDouble());
    return v.toString();
}

Component comp(ComponentKind kind, double left, double width, const QString &pipeline = {}) {
    Component c;
    c.kind = kind;
    c.left = left;
    c.width = width;
    c.height = 5;
    c.pipeline = pipeline;
    return c;
}

Band band(BandKind kind, std::vector<Component> comps) {
    Band b;
    b.kind = kind;
    b.height = 5;
    b.components = std::move(comps);
    return b;
}

// Two employees with "%" and "$" additions and discounts, the payroll's columns as formulas.
struct Payroll {
    // The members' order matters: mov is linked by address to this emp, which is declared first
    // and so destroyed last.
    MemoryPipeline emp{
        QStringLiteral("FUNCIONARIO"),
        {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("SALARIO")},
        {{1, QStringLiteral("ANA"), 6500.0}, {2, QStringLiteral("BIA"), 1234.56}}};
    // "Copiado" has a null TIPOMOV. The test for '%' is then false and its 50.0 counts as a plain
    // amount, which is why it ends up in ANA's discounts.
    MemoryPipeline mov{
        QStringLiteral("MOVIMENTACAO"),
        {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO"),
         QStringLiteral("TIPOMOV"), QStringLiteral("VALOR")},
        {{1, QStringLiteral("Horas"), QStringLiteral("A"), QStringLiteral("$"), 180.0},
         {1, QStringLiteral("INSS"), QStringLiteral("D"), QStringLiteral("%"), 11.0},
         {1, QStringLiteral("Copiado"), QStringLiteral("D"), QVariant(), 50.0},
         {2, QStringLiteral("Bonus"), QStringLiteral("A"), QStringLiteral("%"), 7.5},
         {2, QStringLiteral("Vale"), QStringLiteral("D"), QStringLiteral("$"), 0.3}}};

    // Builds one column's formula. The outer SE has no third argument, so a line of the other kind
    // yields no value and its cell stays blank. arg() replaces just %1; the quoted '%' has no
    // digit after it and is left alone.
    static QString amount(const QString &kind) {
        return QStringLiteral("SE(TIPO = '%1'; SE(TIPOMOV = '%'; "
                              "ARRED(FUNCIONARIO.SALARIO * VALOR / 100); VALOR))")
            .arg(kind);
    }

    Payroll() {
        // Ties the movements to the current employee by CODFUNCIONARIO, so ANA's detail runs over
        // three lines and BIA's over two.
        mov.setMasterLink(&emp, QStringLiteral("CODFUNCIONARIO"), QStringLiteral("CODFUNCIONARIO"));
    }

    // Builds a fresh template on each call, which lets a test compare a reloaded file with a
    // second call. Tests reach into it by index: bands[0].components[1] is the sub-report, and
    // components[1] of that one's first band is "Proventos". Reordering the components here breaks
    // them.
    Template templ() const {
        Template t;
        t.name = QStringLiteral("Nome interno");
        t.mainPipeline = QStringLiteral("FUNCIONARIO");
        const QString M = QStringLiteral("MOVIMENTACAO");
        Component sub = comp(ComponentKind::SubReport, 0, 190, M);
        // Starts below the employee's name, which takes 0 to 5, so rows() sees the name as a line
        // of its own.
        sub.top = 6;
        Component desc = comp(ComponentKind::DataText, 0, 40, M);
        desc.field = QStringLiteral("DESCRICAO");
        Component prov = comp(ComponentKind::Formula, 50, 30, M);
        prov.name = QStringLiteral("Proventos");
        prov.expression = amount(QStringLiteral("A"));
        prov.displayFormat = QStringLiteral("###,##0.00");
        // Copied after prov is complete, so pipeline, width and display format carry over;
        // position, name and expression are what differ.
        Component disc = prov;
        disc.left = 90;
        disc.name = QStringLiteral("Descontos");
        disc.expression = amount(QStringLiteral("D"));
        sub.bands.push_back(band(BandKind::Detail, {desc, prov, disc}));
        Component sumProv = comp(ComponentKind::Calc, 50, 30, M);
        // Group scope restarts the total for each employee. With a run-wide total BIA's additions
        // would show 272,59 (180 + 92,59) instead of 92,59.
        sumProv.scope = CalcScope::Group;
        sumProv.expression = prov.expression;
        sumProv.displayFormat = QStringLiteral("###,##0.00");
        Component sumDisc = sumProv;
        sumDisc.left = 90;
        sumDisc.expression = disc.expression;
        Component percent = comp(ComponentKind::Calc, 130, 20, M);
        // Counts the lines for which the expression gives a value. SE without an else gives none
        // for '$' or null, so ANA counts INSS alone and BIA counts Bonus alone.
        percent.calc = CalcKind::Count;
        percent.scope = CalcScope::Group;
        percent.expression = QStringLiteral("SE(TIPOMOV = '%'; 1)");
        Component label = comp(ComponentKind::Label, 0, 40);
        label.text = QStringLiteral("TOTAIS");
        sub.bands.push_back(band(BandKind::Summary, {label, sumProv, sumDisc, percent}));
        Component name = comp(ComponentKind::DataText, 0, 40);
        name.field = QStringLiteral("NOME");
        Band detail = band(BandKind::Detail, {name, sub});
        // band() sets a height of 5; the sub-report starts at 6 and is 5 high, so the detail needs
        // at least 11.
        detail.height = 12;
        t.bands.push_back(detail);
        return t;
    }
};

// The lines of a document's texts, one line per row of draw commands (same top).
QStringList rows(const Document &doc) {
    QStringList out;
    for (const Page &p : doc.pages) {
        // The key is the top in tenths of a unit, so texts whose tops differ by less than that can
        // still share a line. The map sorts lines from top to bottom, and a new one per page keeps
        // equal tops on different pages apart.
        std::map<int, QStringList> byTop;
        // Blank texts are dropped, so an empty formula cell leaves no gap. Within a line the texts
        // keep drawing order, not left-to-right order.
        for (const DrawCmd &c : p.cmds)
            if (c.type == DrawCmd::Text && !c.text.isEmpty())
                byTop[int(c.box.top() * 10)] << c.text;
        for (auto &[top, texts] : byTop)
            out << texts.join(u' ');
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each "_data" slot with the one of the same
// name, calling it once per row. Renaming one means renaming both.
class TestReportExpression : public QObject {
    Q_OBJECT
private slots:
    void evaluates_data();
    void evaluates();
    void refusesBadSyntax_data();
    void refusesBadSyntax();
    void failsWhileEvaluating_data();
    void failsWhileEvaluating();
    void listsTheFieldsItReads();
    void amountsPerLineAddUpInTheReport();
    void badExpressionNamesTheTemplate();
    void designerShowsWhatIsWrong();
    void titleIsTheTemplatesName();
};

void TestReportExpression::evaluates_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    // Some rows pin down rules beyond arithmetic. "SE(0; 1 / 0; 2)" gives 2 only if the branch not
    // taken is left unevaluated. An empty field acts as 0 in "VAZIO + 5" and as '' beside a text,
    // yet ARRED keeps it empty. Arguments may be separated by ";" or ",". ARRED(-2.5; 0) is -3, so
    // halves go away from zero, and 1.005 must give 1,01 although its double lies slightly below
    // 1.005.
    const QList<std::pair<const char *, const char *>> cases = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 / 4 - 1", "1,5"},
        {"10 ÷ 4 × 2", "5"},
        {"-VALOR + 1", "-10"},
        {"--2", "2"},
        {"0.1 + 0.2 = 0.3", "Sim"},
        {"FUNCIONARIO.DECIMO * 3 = 0.3", "Sim"},
        {"funcionario.salario * valor / 100", "715"},
        {"SE(TIPOMOV = '%'; ARRED(FUNCIONARIO.SALARIO * VALOR / 100); VALOR)", "715"},
        {"ARRED(FUNCIONARIO.QUEBRADO * 7.5 / 100)", "92,59"},
        {"SE(TIPO = 'A'; VALOR)", "<vazio>"},
        {"se(tipo = \"D\", valor, 0)", "11"},
        {"SE(VAZIO = ''; 'sem valor'; 'com valor')", "sem valor"},
        {"SE(VAZIO; 1; 2)", "2"},
        {"SE(0; 1 / 0; 2)", "2"},
        {"VAZIO + 5", "5"},
        {"VAZIO > -1", "Sim"},
        {"ARRED(VAZIO)", "<vazio>"},
        {"VALOR >= 11", "Sim"},
        {"VALOR <> 11", "Não"},
        {"VALOR < 2", "Não"},
        {"INTEIRO <= 3", "Sim"},
        {"INTEIRO * 2.5", "7,5"},
        {"NUMTEXTO * 2", "25"},
        {"TEXTO = 'abc'", "Sim"},
        {"TIPO > 'C'", "Sim"},
        {"'Filial: ' + NOME", "Filial: Matriz"},
        {"'N' + INTEIRO", "N3"},
        {"DATA = '2026-12-05'", "Sim"},
        // rounding to cents half up, on the decimal value: no binary surprises
        {"ARRED(2.675)", "2,68"},
        {"ARRED(FUNCIONARIO.MEIO)", "2,68"},
        {"ARRED(FUNCIONARIO.CENTAVO)", "1,01"},
        {"ARRED(2.345)", "2,35"},
        {"ARRED(2.344999)", "2,34"},
        {"ARRED(-2.675)", "-2,68"},
        {"ARRED(-2.5; 0)", "-3"},
        {"ARRED(1234.5678; 3)", "1234,568"},
        {"ARRED(1 / 3; 8)", "0,33333333"},
        {"ARRED(2 / 3)", "0,67"},
        {"ARRED(999999999.99 * 99.99 / 100)", "999899999,99"},
    };
    for (const auto &[e, r] : cases)
        QTest::newRow(e) << QString::fromUtf8(e) << QString::fromUtf8(r);
}

void TestReportExpression::evaluates() {
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QCOMPARE(shown(Expression(expression).evaluate(field)), result);
}

// Positions count from 1, and a missing piece is reported one past the last character: "1 +" has
// three characters, so "fim" is at 4.
void TestReportExpression::refusesBadSyntax_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");
    // Blanks alone count as empty and are reported at 1, not at the end of the text.
    QTest::newRow("empty") << "  "
                           << "expressão vazia" << 1;
    QTest::newRow("no operand") << "1 +"
                                << "esperado um valor e não \"fim\" na posição 4" << 4;
    QTest::newRow("open paren") << "(1 + 2"
                                << "esperado \")\" e não \"fim\" na posição 7" << 7;
    QTest::newRow("left over") << "1 2"
                               << "sobra \"2\" depois da expressão na posição 3" << 3;
    QTest::newRow("strange char") << "VALOR # 2"
                                  << "caractere inesperado \"#\" na posição 7" << 7;
    QTest::newRow("open text") << "'abc"
                               << "texto sem aspas de fechamento na posição 1" << 1;
    QTest::newRow("no field after dot")
        << "FUNCIONARIO."
        << "esperado o nome de um campo depois de \"FUNCIONARIO.\" na posição 13" << 13;
    // A wrong number of arguments is reported at the opening parenthesis, the third character here
    // and the sixth in "ARRED(".
    QTest::newRow("SE of one") << "SE(1)"
                               << "SE pede condição, valor e, se quiser, senão (posição 3)" << 3;
    QTest::newRow("ARRED of three") << "ARRED(1; 2; 3)"
                                    << "ARRED pede o valor e, se quiser, as casas (posição 6)" << 6;
    // Function names are checked while parsing, so an unknown one is refused at its first letter,
    // before anything is evaluated.
    QTest::newRow("unknown function") << "1 + system('rm -rf /')"
                                      << "função desconhecida \"system\" na posição 5" << 5;
    // Comparisons don't chain: after "1 = 1" the expression is complete and the second "=" is left
    // over.
    QTest::newRow("two comparisons") << "1 = 1 = 1"
                                     << "sobra \"=\" depois da expressão na posição 7" << 7;
}

void TestReportExpression::refusesBadSyntax() {
    QFETCH(QString, expression);
    QFETCH(QString, message);
    QFETCH(int, position);
    try {
        // Parsing happens in the constructor, so building the object is enough to raise the error;
        // evaluate() isn't needed.
        Expression e(expression);
        QFAIL("accepted");
    } catch (const ExpressionError &e) {
        QCOMPARE(e.message(), message);
        QCOMPARE(e.position(), position);
    }
}

// These expressions parse correctly and fail on their values. INTEIRO is 3, so the first divisor
// is 0. The places of ARRED must be a whole number from 0 to 8, which rules out both 9 and 0.5.
void TestReportExpression::failsWhileEvaluating_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::newRow("division by zero") << "VALOR / (INTEIRO - 3)"
                                      << "divisão por zero";
    QTest::newRow("text as number") << "TEXTO * 2"
                                    << "o texto \"abc  \" não é um número";
    QTest::newRow("places") << "ARRED(1; 9)"
                            << "ARRED arredonda de 0 a 8 casas decimais";
    QTest::newRow("half a place") << "ARRED(1; 0.5)"
                                  << "ARRED arredonda de 0 a 8 casas decimais";
    QTest::newRow("too large") << "9999999999999999 * 9999999999999999"
                               << "valor grande demais para o cálculo";
}

void TestReportExpression::failsWhileEvaluating() {
    QFETCH(QString, expression);
    QFETCH(QString, message);
    // Built outside the try block: a syntax error here would be a mistake in the table, and must
    // not pass for the evaluation error under test.
    const Expression e(expression);
    try {
        e.evaluate(field);
        QFAIL("evaluated");
    } catch (const ExpressionError &err) {
        QCOMPARE(err.message(), message);
    }
}

void TestReportExpression::listsTheFieldsItReads() {
    const Expression e(QStringLiteral(
        "SE(TIPOMOV = '%'; ARRED(FUNCIONARIO.SALARIO * VALOR / 100); VALOR + tipomov)"));
    QStringList names;
    for (const Expression::FieldRef &f : e.fields())
        names << f.pipeline + u'.' + f.field;
    // Fields come in order of first appearance and once each regardless of case: "tipomov" adds
    // nothing after TIPOMOV. Those inside either branch of SE are listed too. An empty pipeline,
    // meaning the record's own field, shows as a leading dot.
    QCOMPARE(names, (QStringList{".TIPOMOV", "FUNCIONARIO.SALARIO", ".VALOR"}));
}

// Each movement line shows what it comes to in its column; the totals of the same expressions
// add them up per employee, and a "%" count counts only those.
void TestReportExpression::amountsPerLineAddUpInTheReport() {
    Payroll p;
    GenerateContext ctx;
    ctx.pipelines = {&p.emp, &p.mov};
    const QStringList lines = rows(generate(p.templ(), ctx));
    // ANA's INSS is 6500 * 11 / 100 = 715, and with the copied 50 her discounts make 765. BIA's
    // bonus is 1234.56 * 7.5 / 100 = 92.592, rounded to 92,59 before it is added up.
    QCOMPARE(lines, (QStringList{"ANA", "Horas 180,00", "INSS 715,00", "Copiado 50,00",
                                 "TOTAIS 180,00 765,00 1", "BIA", "Bonus 92,59", "Vale 0,30",
                                 "TOTAIS 92,59 0,30 1"}));

    // written to its file and read back the same
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Folha.rtm"));
    saveTemplate(p.templ(), file);
    QVERIFY(templateToText(p.templ()).contains(QStringLiteral("Kind = Formula")));
    QVERIFY(loadTemplate(file) == p.templ());
}

// A bad expression does not keep the template from loading (the designer can mend it); the run
// refuses it with a message naming the template (its file's name) and the component.
void TestReportExpression::badExpressionNamesTheTemplate() {
    QTemporaryDir dir;
    // One expression fails to parse, the other parses and fails on the first movement, where 180 -
    // 180 is 0. Both must surface as the same kind of TemplateError, with just the reason
    // differing.
    for (const auto &[expression, reason] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("ARRED(FUNCIONARIO.SALARIO * VALOR / 100"),
              QStringLiteral("esperado \")\" e não \"fim\" na posição 40")},
             {QStringLiteral("VALOR / (VALOR - VALOR)"), QStringLiteral("divisão por zero")}}) {
        Payroll p;
        Template t = p.templ();
        // Path to "Proventos": the main detail, its sub-report, that one's detail, then the second
        // component.
        t.bands[0].components[1].bands[0].components[1].expression = expression;
        const QString file = dir.filePath(QStringLiteral("Folha Filial.rtm"));
        saveTemplate(t, file);
        Report report;
        report.addPipeline(&p.emp);
        report.addPipeline(&p.mov);
        report.setTemplateFileName(file);
        // Left outside the try block, so an exception while loading fails the test instead of
        // being taken for the refusal expected from generate().
        report.loadFromFile();
        try {
            report.generate();
            QFAIL("generated");
        } catch (const TemplateError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("A expressão de \"Proventos\" no modelo de relatório "
                                    "\"Folha Filial\" está errada: %1.")
                         .arg(reason));
        }
        // A run that stops halfway must still close the pipelines it opened, master and detail
        // alike.
        QVERIFY(!p.emp.isOpen() && !p.mov.isOpen());
    }
}

// The designer offers the calculated field, edits its expression in the property panel and
// says next to it what is wrong with it.
void TestReportExpression::designerShowsWhatIsWrong() {
    Payroll p;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Folha.rtm"));
    Template t = p.templ();
    t.bands[0].components.erase(t.bands[0].components.begin() + 1); // no sub-report
    saveTemplate(t, file);
    Report report;
    report.addPipeline(&p.emp);
    report.addPipeline(&p.mov);
    report.setTemplateFileName(file);
    report.loadFromFile();
    Designer designer(report);
    // isVisible() is true only when the parent windows are shown as well, so the checks on the
    // edit and the label below depend on this call.
    designer.show();
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    canvas->select(0, 0);
    designer.addComponent(ComponentKind::Formula);
    std::vector<Component> &comps = designer.templ().bands[0].components;
    QCOMPARE(comps.back().kind, ComponentKind::Formula);
    QCOMPARE(comps.back().name, QStringLiteral("CampoCalculado1"));
    // The widgets are found by object name; renaming them in the designer breaks this lookup.
    auto *edit = designer.findChild<QLineEdit *>(QStringLiteral("EdExpressao"));
    auto *problem = designer.findChild<QLabel *>(QStringLiteral("LbErroExpressao"));
    QVERIFY(edit && edit->isVisible() && problem && !problem->isVisible());

    // setText() doesn't emit editingFinished, which normally comes with Return or loss of focus,
    // so it is emitted by hand. The expression is then read back from the designer's template to
    // show what was stored.
    const auto type = [&](const QString &expression) {
        edit->setText(expression);
        emit edit->editingFinished();
        return designer.templ().bands[0].components.back().expression;
    };
    // An expression that doesn't parse is still stored as typed, so unfinished work isn't lost.
    // The text has 27 characters, hence position 28.
    QCOMPARE(type(QStringLiteral("SE(SALARIO > 0; SALARIO * 2")),
             QStringLiteral("SE(SALARIO > 0; SALARIO * 2"));
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(),
             QStringLiteral("Expressão: esperado \")\" e não \"fim\" na posição 28"));
    // Correct syntax, but the employee pipeline has no SALARIOS. The designer therefore checks
    // names against the report's pipelines as well as parsing.
    type(QStringLiteral("FUNCIONARIO.SALARIOS * 2"));
    QCOMPARE(problem->text(),
             QStringLiteral("Expressão: campo desconhecido: FUNCIONARIO.SALARIOS"));
    QCOMPARE(designer.expressionProblem(designer.templ().bands[0].components.back()),
             QStringLiteral("campo desconhecido: FUNCIONARIO.SALARIOS"));
    // An unqualified SALARIO is accepted too, and a correct expression must hide the message left
    // by the previous one.
    type(QStringLiteral("SE(SALARIO > 0; SALARIO * 2)"));
    QVERIFY(!problem->isVisible());

    // saved with the template
    designer.save();
    QCOMPARE(loadTemplate(file).bands[0].components.back().expression,
             QStringLiteral("SE(SALARIO > 0; SALARIO * 2)"));
}

// The preview's title and the PDF's title are the template's name: its file's, not "Report".
void TestReportExpression::titleIsTheTemplatesName() {
    QTemporaryDir dir;
    Payroll p;
    const QString file = dir.filePath(QStringLiteral("Recibo Salarial.rtm"));
    // The template's inner name is "Nome interno", so the titles checked below can only match if
    // they come from the file's name.
    saveTemplate(p.templ(), file);
    Report report;
    report.addPipeline(&p.emp);
    report.addPipeline(&p.mov);
    report.setTemplateFileName(file);
    report.loadFromFile();
    QCOMPARE(report.templateName(), QStringLiteral("Recibo Salarial"));
    const Document doc = report.generate();
    QCOMPARE(doc.title, QStringLiteral("Recibo Salarial"));
    // Generates a second time from the same report, so a run must leave it fit for another.
    PreviewWindow preview(report.generate(), report.documentName());
    QCOMPARE(preview.windowTitle(), QStringLiteral("Visualização - Recibo Salarial"));

    report.setDevice(Device::Pdf);
    report.setPdfFileName(dir.filePath(QStringLiteral("recibo.pdf")));
    report.print();
    QProcess info;
    // Needs the pdfinfo program on the machine; if it can't be started, waitForFinished() returns
    // false and the test fails. It reads the file print() has just written.
    info.start(QStringLiteral("pdfinfo"), {report.pdfFileName()});
    QVERIFY(info.waitForFinished(30000));
    // The line break right after the name makes the match exact at the end, so a title with an
    // added suffix fails.
    QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                 .contains(QRegularExpression(QStringLiteral("Title:\\s+Recibo Salarial\\n"))),
             "PDF title");
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestReportExpression)
#include "tst_report_expression.moc"
