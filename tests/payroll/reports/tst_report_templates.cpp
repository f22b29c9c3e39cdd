// The ready-made templates (payroll, vouchers, payment statement, salary receipt) over the
// demo database: each prepared as its screen prepares the report host, printed to PDF and
// read back; and each template names only the columns the procedures and tables promise.
// ZELVORA_TEMPLATE_PDFS=<folder> keeps the PDFs there, to look at their pages.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/SaidaRelatorio.h"
#include "payroll/reports/UBuilder.h"
#include "platform/format/NumberFormat.h"
#include "platform/report/Expression.h"
#include "platform/report/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <optional>
#include <set>

namespace {

// Indexed by month minus one, so the order of the names matters: index 0 is JANEIRO and index 11
// is DEZEMBRO.
const QStringList MesesDoAno = {"JANEIRO",  "FEVEREIRO", "MARCO",    "ABRIL",
                                "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
constexpr int DiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The demo movements fall in the current month.
QDate Inicio() { return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1); }
QDate Fim() { return QDate(Inicio().year(), Inicio().month(), DiasDoMes[Inicio().month() - 1]); }
// Joins the upper-case month name, " de " and the year, as in "JANEIRO de 2025". payroll() looks
// for this same string in the PDF, so the text handed to the report and the text expected from it
// have one source.
QString Periodo() {
    return MesesDoAno[Inicio().month() - 1] + QStringLiteral(" de ") +
           QString::number(Inicio().year());
}
// The period as the voucher and payment screens export it.
QString PeriodoDatas() {
    return Inicio().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
           Fim().toString(QStringLiteral("dd/MM/yyyy"));
}

// Expected amounts go through the same kind of pattern the reports print with, so the checks
// compare text with text and never need to parse the PDF's numbers back into doubles.
QString Dinheiro(double V) { return zfmt::formatFloat(QStringLiteral("###,##0.00"), V); }

// The company's CNPJ (stored 12345678000195) prints punctuated in the header; its IE, which
// has no national layout, as stored.
void ConfereEmpresa(const QString &Texto, bool ComIe = true) {
    // QVERIFY2 and QVERIFY return from the function they stand in. A failure here ends this helper
    // and marks the test as failed, but the calling test goes on with its next statement.
    QVERIFY2(Texto.contains(QRegularExpression(QStringLiteral(R"(CNPJ:\s*12\.345\.678/0001-95)"))),
             qPrintable(Texto.left(600)));
    // The bare digits must appear nowhere in the text, so one unformatted CNPJ is enough to fail
    // even when the header has the punctuated one.
    QVERIFY(!Texto.contains(QStringLiteral("12345678000195")));
    // The salary receipt test passes false, which leaves the IE out of the check.
    if (ComIe)
        QVERIFY(Texto.contains(QRegularExpression(QStringLiteral(R"(IE:\s*244123456110)"))));
}

using Campos = std::map<QString, QStringList>; // pipeline user name -> fields it promises

// The column lists are looked up with a case-sensitive contains(), so their order is free but the
// spelling must match the template's field names exactly.
const QStringList ColunasFuncionarios = {"CODFUNCIONARIO",
                                         "CODFILIAL",
                                         "CODCIDADE",
                                         "CODCARGOINICIAL",
                                         "CADCARGOATUAL",
                                         "CODDEPARTAMENTO",
                                         "NOME",
                                         "DATAADMISSAO",
                                         "CTPS",
                                         "RG",
                                         "CPF",
                                         "ENDERECO",
                                         "NR",
                                         "BAIRRO",
                                         "COMPLEMENTO",
                                         "CEP",
                                         "DESCONTOMAX",
                                         "COMISSAO",
                                         "SALARIO",
                                         "STATUS",
                                         "LIXEIRA",
                                         "TIPO",
                                         "NRIDENTIFICACAO",
                                         "CODTURNO",
                                         "SEXO",
                                         "SITUACAOPONTO",
                                         "CARGAHORARIA",
                                         "CODEMPRESA",
                                         "TIPOCOMISSAO",
                                         "SERIECTPS",
                                         "DATANASC",
                                         "DATADEMISSAO",
                                         "PIS",
                                         "EMAIL"};
const QStringList ColunasMovFuncionario = {
    "CODMOVFUNCIONARIO", "CODFUNCIONARIO", "DESCRICAO", "VALOR", "TIPO", "DATA",
    "CODTIPOMOVFUNC",    "TIPOMOV",        "PAGO"};
// What a template may read from SPACRESDESCFUNC, under the pipeline name MOVIMENTACAO or MOV.
// VALORCALCULADO is left out on purpose of this contract: sameOnSuiteDatabase() checks that a
// contract-only database does not bring it, so a template naming it fails the column test.
const QStringList ColunasAcresDesc = {
    "CODMOVFUNCIONARIO", "CODTIPOMOVFUNC", "DATA",           "DESCRICAO",   "PAGO",        "TIPO",
    "TIPOMOV",           "VALOR",          "CODFUNCIONARIO", "FUNCIONARIO", "DESCTIPOMOV", "FOLHA"};
const QStringList ColunasComissao = {
    "CODMOVIMENTO", "DATA",     "CODFUNCIONARIO", "NOMEFUNCIONARIO", "VALORMOVIMENTO", "COMISSAO",
    "TIPOCOMISSAO", "DATAPGTO", "PAGO",           "VALORCOMISSAO"};
// The contract of SPTOTALMOVFUNC, shared by the payroll and the payment statement.
const QStringList ColunasTotal = {"SALARIO", "TOTALCOMISSAO", "TOTALACRESCIMO", "TOTALDESCONTO",
                                  "TOTALSALARIO"};
const QStringList ColunasFiliais = {"CODFILIAL",    "CODEMPRESA", "NOME",     "VARIACAODEPRECO",
                                    "TIPOVARIACAO", "CONTATO",    "ENDERECO", "NR",
                                    "BAIRRO",       "CODCIDADE",  "CEP",      "CNPJ",
                                    "FRETE",        "TIPOFRETE"};
const QStringList CamposEmpresa = {"CODEMPRESA", "CODCIDADE", "NOMEFANTASIA", "RAZAOSOCIAL",
                                   "CNPJ",       "IE",        "LOGOTIPO",     "ENDERECO",
                                   "BAIRRO",     "CEP",       "FONE",         "FILIAL",
                                   "CIDADE",     "SIGLA",     "CIDADE_UF"};
// The fields a template may read from the pipeline "Periodo", which the preparing code fills
// through ExportaTexto instead of a query.
const QStringList CamposTexto = {"Dados", "Dados1", "Dados2"};
// What the shipped receipt reads from SPMOVSALARIOFUNC besides CODFUNCIONARIO and NOME (the
// templates' README lists them for a suite database that brings its own procedure).
const QStringList ColunasRecibo = {
    "CODFUNCIONARIO",   "NOME",           "CPF",           "CTPS",
    "SERIECTPS",        "DATAADMISSAO",   "CARGO",         "REFERENCIA",
    "SALARIO",          "TOTALACRESCIMO", "TOTALCOMISSAO", "TOTALDESCONTO",
    "TOTALVENCIMENTOS", "TOTALSALARIO"};

// DATAI and DATAF: the month.
void Datas(zdb::Query &Q) {
    // Handed to PreparaConsulta as the step that fills the parameters. It sets these two and no
    // others, so a statement that also has :CODFUNCIONARIO or :CODFILIAL must get that value some
    // other way.
    Q.ParamByName(QStringLiteral("DATAI")).SetAsDate(Inicio());
    Q.ParamByName(QStringLiteral("DATAF")).SetAsDate(Fim());
}

// A PDF's words with their boxes (pdftotext -bbox), as lines: words whose middles lie within
// two points of each other on a page, left to right.
struct Palavra {
    // X1 is the right edge of the word, not the left one, because amounts are right-aligned under
    // their headings and share that edge whatever their length. Meio is the vertical middle, which
    // puts words of different heights on the same line.
    double X1 = 0, Meio = 0;
    QString Texto;
};
using Linha = std::vector<Palavra>;

// Runs pdftotext, cuts its output into pages and words, sorts the words by height, groups them
// into lines and then sorts each line by right edge. An empty Linha closes each page, so callers
// must expect empty entries in the result.
std::vector<Linha> LinhasDoPdf(const QString &Pdf) {
    QProcess Processo;
    // Needs pdftotext on the path. If it cannot run, the output is empty, no lines come back, and
    // SecoesQueSomam counts zero sections, which the callers' comparisons reject.
    Processo.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
    Processo.waitForFinished(120000);
    const QString Html = QString::fromUtf8(Processo.readAllStandardOutput());
    std::vector<Linha> Linhas;
    // A page element spans many text lines, so the dot must match line breaks too. The lazy .*?
    // stops at the nearest closing tag and keeps the pages apart.
    const QRegularExpression Pagina(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    // The raw string has the delimiter "re" because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string early.
    const QRegularExpression Termo(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto P = Pagina.globalMatch(Html); P.hasNext();) {
        std::vector<Palavra> Palavras;
        for (auto W = Termo.globalMatch(P.next().captured(1)); W.hasNext();) {
            const auto M = W.next();
            // Capture 3 is xMax and becomes X1; captures 2 and 4 are yMin and yMax, whose average
            // becomes Meio. A word from y 100 to y 110 gets the middle 105.
            Palavras.push_back(
                {M.captured(3).toDouble(),
                 (M.captured(2).toDouble() + M.captured(4).toDouble()) / 2,
                 M.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"))});
        }
        // The grouping below looks at the last line alone, so the words must come in order of
        // height first. The order from left to right is restored afterwards, line by line.
        std::stable_sort(Palavras.begin(), Palavras.end(),
                         [](const Palavra &A, const Palavra &B) { return A.Meio < B.Meio; });
        for (const Palavra &W : Palavras) {
            // Each word is measured against the first word of the line, not the previous one, so a
            // line cannot drift downwards. With middles 100, 101.5 and 102.5, the first two share
            // a line and the third, 2.5 from the first, begins a new one.
            if (Linhas.empty() || Linhas.back().empty() || W.Meio - Linhas.back().front().Meio > 2)
                Linhas.emplace_back();
            Linhas.back().push_back(W);
        }
        // Without this entry the first word of the next page, being higher up, would give a
        // negative distance and join the last line of the page before.
        Linhas.emplace_back(); // no line runs across a page break
    }
    for (Linha &L : Linhas)
        std::sort(L.begin(), L.end(),
                  [](const Palavra &A, const Palavra &B) { return A.X1 < B.X1; });
    return Linhas;
}

// Money as printed, in cents ("1.234,56"); nothing for other words.
std::optional<qlonglong> Centavos(const QString &Texto) {
    // Accepts groups of three digits with dots and exactly two decimals, so dates, codes and plain
    // integers are not taken for money. "1234,56" without its dot is refused as well.
    static const QRegularExpression Dinheiro(QStringLiteral(R"(^-?\d{1,3}(\.\d{3})*,\d\d$)"));
    if (!Dinheiro.match(Texto).hasMatch())
        return std::nullopt;
    // Dropping the dot and the comma leaves the cents as a whole number: "1.234,56" becomes
    // 123456. Sums of integers can be compared exactly, which sums of doubles could not.
    return QString(Texto).remove(u'.').remove(u',').toLongLong();
}

// Sections of a printout (each begins at a line matching Inicio) whose amounts in the two
// columns headed Credito and Debito (right-aligned under their headings) add up to those of
// the section's totals line (the line matching Totais). Gives the number of sections that add up
// and the lines of those that do not.
int SecoesQueSomam(const std::vector<Linha> &Linhas, const QRegularExpression &Inicio,
                   const QString &Credito, const QString &Debito, const QRegularExpression &Totais,
                   QStringList &Falhas, int &LinhasComValor) {
    // No column is known until a heading line has been read. The right edges come from a pattern
    // without a minus sign, so no word can lie within two points of -100 and no amount is found
    // before then.
    double BordaC = -100, BordaD = -100;
    qlonglong SomaC = 0, SomaD = 0;
    bool Aberta = false;
    QString Nome;
    int Secoes = 0;
    // Finds a line's amount in one column: the first word that ends within two points of the
    // column's edge and reads as money. Other text ending at the same place is passed over.
    const auto Valor = [](const Linha &L, double Borda) -> std::optional<qlonglong> {
        for (const Palavra &W : L)
            if (std::abs(W.X1 - Borda) < 2)
                if (auto V = Centavos(W.Texto))
                    return V;
        return std::nullopt;
    };
    for (const Linha &L : Linhas) {
        // These are the page-end entries from LinhasDoPdf. Skipping them without closing the
        // section lets a section run on over a page break.
        if (L.empty())
            continue;
        QStringList Textos;
        for (const Palavra &W : L)
            Textos << W.Texto;
        const QString Texto = Textos.join(u' ');
        // A starting line does nothing else: its words are not taken as headings or amounts. If
        // the previous section is still open, its totals line never came and that is recorded as a
        // failure. A last section left open is not recorded here, but it is missing from the
        // returned count.
        if (Inicio.match(Texto).hasMatch()) {
            if (Aberta)
                Falhas << Nome + QStringLiteral(": sem linha de totais");
            Aberta = true;
            Nome = Texto;
            SomaC = SomaD = 0;
            continue;
        }
        const auto Titulo = [&](const QString &T) {
            return std::find_if(L.begin(), L.end(), [&](const Palavra &W) { return W.Texto == T; });
        };
        // Both headings must stand on the same line as whole words. The edges are kept from one
        // section to the next and replaced whenever the headings are printed again. This comes
        // before the test for an open section, so headings may also stand above the first one.
        if (Titulo(Credito) != L.end() && Titulo(Debito) != L.end()) {
            BordaC = Titulo(Credito)->X1;
            BordaD = Titulo(Debito)->X1;
            continue;
        }
        if (!Aberta)
            continue;
        // Read before the totals test because both kinds of line need them: on a movement line
        // they are added up, on the totals line they are compared with the sums.
        const auto C = Valor(L, BordaC), D = Valor(L, BordaD);
        if (Totais.match(Texto).hasMatch()) {
            Aberta = false;
            // A total that is not printed counts as -1, so a section without movements passes only
            // if its totals line shows 0,00 in both columns. With lines of 180,00 in credit and
            // 300,00 in debit, the sums are 18000 and 30000 and the totals line must read the
            // same.
            if (C.value_or(-1) == SomaC && D.value_or(-1) == SomaD)
                ++Secoes;
            else
                Falhas << QStringLiteral("%1: linhas %2 / %3, totais \"%4\"")
                              .arg(Nome)
                              .arg(SomaC)
                              .arg(SomaD)
                              .arg(Texto);
            continue;
        }
        // Counts movement lines with an amount in either column. The caller's counter is not reset
        // here, so it grows over several calls; it lets a test prove that real amounts were added
        // and not just zeros compared with zeros.
        if (C || D)
            ++LinhasComValor;
        SomaC += C.value_or(0);
        SomaD += D.value_or(0);
    }
    return Secoes;
}

} // namespace

// QtTest runs the private slots in the order declared, and that order matters here. The four
// printing tests fill Impressos, sameOnSuiteDatabase() compares against it and leaves a
// contract-only database in place, and amountsPerLineAddUpOnGeneratedData() loads its generated
// employees into that database.
class TestReportTemplates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void templatesNameOnlyPromisedColumns_data();
    void templatesNameOnlyPromisedColumns();
    void payroll();
    void vouchers();
    void paymentStatement();
    void salaryReceipts();
    void sameOnSuiteDatabase();
    void amountsPerLineAddUpOnGeneratedData();

private:
    // The host as each screen prepares it (the demo month).
    void PreparaFolha();
    // Codigo goes into the SQL text as it is, so it must be an employee code written as a whole
    // number.
    void PreparaPagamento(const QString &Codigo);
    void PreparaRecibos();
    QString Imprime(const QString &Modelo);
    double Soma(const QString &Sql);
    // Replaced halfway through the run by sameOnSuiteDatabase(), after which B and Pasta must be
    // fetched again.
    std::unique_ptr<ReportsFixture> F;
    // A plain pointer from GaranteBuilder, not owned by this class.
    TFBuilder *B = nullptr;
    QString Pasta;
    // Removed together with the test object. Each template always prints to the same file name in
    // it, so a new print replaces the last one and the PDF must be read before the next.
    QTemporaryDir Saida;
    std::map<QString, QString> Impressos; // template -> its last PDF's text
};

void TestReportTemplates::initTestCase() {
    // The fixture comes first: the folder is asked of it, and the builder is made from Dm once the
    // fixture is up.
    F = std::make_unique<ReportsFixture>();
    Pasta = F->NovaPasta();
    B = GaranteBuilder(*Dm);
    B->SetPastaRelatorios(Pasta);
}

void TestReportTemplates::cleanupTestCase() { F.reset(); }

// Loads the template, prints it to a PDF and gives back the PDF's text.
QString TestReportTemplates::Imprime(const QString &Modelo) {
    // The queries and the exported text must be prepared before this call, because loading and
    // printing follow at once with whatever the builder holds at that moment.
    B->CarregaModelo(B->ArquivoModelo(Modelo));
    const QString Pdf = QDir(Saida.path()).filePath(Modelo + QStringLiteral(".pdf"));
    B->Report.setDevice(zrep::Device::Pdf);
    B->Report.setPdfFileName(Pdf);
    B->Report.print();
    const QString Guarda = qEnvironmentVariable("ZELVORA_TEMPLATE_PDFS");
    if (!Guarda.isEmpty()) {
        QDir().mkpath(Guarda);
        // QFile::copy refuses to overwrite, so a PDF kept from an earlier run has to be removed
        // first.
        QFile::remove(QDir(Guarda).filePath(Modelo + QStringLiteral(".pdf")));
        QFile::copy(Pdf, QDir(Guarda).filePath(Modelo + QStringLiteral(".pdf")));
    }
    // Stores the text and returns it in one expression. A second print of the same template
    // overwrites the entry, which is why sameOnSuiteDatabase() copies the map before printing
    // again.
    return Impressos[Modelo] = TextoDoPdf(Pdf);
}

// Runs a statement and gives the first field of its first row as a number. The tests use it to
// take expected totals from the database instead of writing them down.
double TestReportTemplates::Soma(const QString &Sql) {
    zdb::Query Q;
    Q.SetDatabase(&Dm->Db);
    Q.SetTransaction(&Dm->TsCadSimples);
    Q.SetSQL({Sql});
    // Binds a date only if the statement names it, since the same helper takes any SQL text.
    for (const char *P : {"DATAI", "DATAF"})
        if (Sql.contains(QLatin1String(":") + QLatin1String(P)))
            Q.ParamByName(QLatin1String(P))
                .SetAsDate(QLatin1String(P) == QLatin1String("DATAI") ? Inicio() : Fim());
    Q.Open();
    const double V = Q.Fields().front()->Value().toDouble();
    Q.Close();
    return V;
}

void TestReportTemplates::templatesNameOnlyPromisedColumns_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<Campos>("campos");
    // Each template's map begins as a copy of this one, as all four may read the company's fields.
    const Campos Comum = {{"Empresa", CamposEmpresa}};
    Campos Folha = Comum;
    // The keys are the pipeline names that PreparaFolha() gives its queries. A pipeline renamed
    // there must be renamed here too, or this test would accept names the print cannot find.
    Folha.insert({{"FUNCIONARIO", ColunasFuncionarios},
                  {"MOVIMENTACAO", ColunasAcresDesc},
                  {"COMISSAO", ColunasComissao},
                  {"TOTAL", ColunasTotal},
                  {"FILIAL", ColunasFiliais},
                  {"FILIALESCOLHIDA", ColunasFiliais},
                  {"Periodo", CamposTexto}});
    Campos Vales = Comum;
    // TIPO_1 is the second of two result columns called TIPO: the movement's own, and the type's
    // description under that alias. vouchers() checks that the query really gives it that name.
    Vales.insert(
        {{"MOVIMENTACAO", ColunasMovFuncionario + QStringList{"NOME", "CODFILIAL", "TIPO_1"}},
         {"TOTAISPORTIPO", {"DESCRICAO", "TIPO", "MOVIMENTOS", "PERCENTUAIS", "VALOR"}},
         {"Periodo", CamposTexto}});
    Campos Pagamentos = Comum;
    Pagamentos.insert({{"FUNCIONARIO", ColunasFuncionarios},
                       {"MOV", ColunasAcresDesc},
                       {"COMISSAO", ColunasComissao},
                       {"TOTAL", ColunasTotal},
                       {"Periodo", CamposTexto}});
    Campos Recibo = Comum;
    Recibo.insert({{"Funcionarios", ColunasRecibo}, {"MOVIMENTACAO", ColunasAcresDesc}});
    QTest::newRow("Folha Mensal") << "Folha Mensal" << Folha;
    QTest::newRow("Vales") << "Vales" << Vales;
    QTest::newRow("Pagamentos") << "Pagamentos" << Pagamentos;
    QTest::newRow("Recibo Salarial") << "Recibo Salarial" << Recibo;
}

void TestReportTemplates::templatesNameOnlyPromisedColumns() {
    QFETCH(QString, modelo);
    QFETCH(Campos, campos);
    // Reads the template straight from the shipped folder and inspects its components without
    // printing, so a wrong name is found even where the demo data would never bring it onto a
    // page.
    zrep::Template T =
        zrep::loadTemplate(QDir(ShippedTemplates()).filePath(modelo + QStringLiteral(".rtm")));
    for (const zrep::Band *Banda : T.allBands())
        for (const zrep::Component &C : Banda->components) {
            // A component without a pipeline of its own reads from the template's main pipeline.
            const QString Pipe = C.pipeline.isEmpty() ? T.mainPipeline : C.pipeline;
            // A subreport, or a component that names a pipeline but no field, has no column to
            // check, so it is enough that the pipeline is known.
            if (C.kind == zrep::ComponentKind::SubReport ||
                (!C.pipeline.isEmpty() && C.field.isEmpty())) {
                QVERIFY2(campos.count(Pipe), qPrintable(C.name + QStringLiteral(": ") + Pipe));
                continue;
            }
            if (!C.expression.isEmpty()) { // calculated fields: every field they read
                const zrep::Expression E(C.expression);
                for (const zrep::Expression::FieldRef &F : E.fields()) {
                    // A field written in an expression without a pipeline belongs to the
                    // component's own, which may in turn be the main one.
                    const QString De = F.pipeline.isEmpty() ? Pipe : F.pipeline;
                    // The count comes first because at() throws on a missing key; this way an
                    // unknown pipeline gives a readable failure naming the component.
                    QVERIFY2(campos.count(De) && campos.at(De).contains(F.field),
                             qPrintable(C.name + QStringLiteral(": ") + De + u'.' + F.field));
                }
            }
            // Nothing is left to check for components without a field, such as calculated ones
            // whose expression was handled above.
            if (C.field.isEmpty())
                continue;
            QVERIFY2(campos.count(Pipe), qPrintable(C.name + QStringLiteral(": ") + Pipe));
            QVERIFY2(campos.at(Pipe).contains(C.field),
                     qPrintable(C.name + QStringLiteral(": ") + Pipe + u'.' + C.field));
        }
}

void TestReportTemplates::PreparaFolha() {
    // as the payroll report screen prepares the host
    PreparaConsulta(B->QMaster, B->PipeMaster, QStringLiteral("FUNCIONARIO"),
                    {QStringLiteral("SELECT * FROM FUNCIONARIOS"),
                     QStringLiteral("WHERE STATUS ='A'"), QStringLiteral("ORDER BY NOME")});
    // Datas fills the two dates and leaves :CODFUNCIONARIO unbound, as its value changes with the
    // employee being printed. PreparaPagamento() differs: it prints one employee and writes the
    // code into the statement.
    PreparaConsulta(B->Q1, B->Pipe1, QStringLiteral("MOVIMENTACAO"),
                    {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO"),
                     QStringLiteral("ORDER BY TIPO")},
                    Datas);
    PreparaConsulta(B->Q2, B->Pipe2, QStringLiteral("COMISSAO"),
                    {QStringLiteral("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO")},
                    Datas);
    PreparaConsulta(
        B->Q3, B->Pipe3, QStringLiteral("TOTAL"),
        {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)")}, Datas);
    PreparaConsulta(
        B->Q4, B->Pipe4, QStringLiteral("FILIAL"),
        {QStringLiteral("SELECT * FROM FILIAIS"), QStringLiteral("WHERE CODFILIAL=:CODFILIAL")});
    // The parameter is set to null, and in SQL a comparison with null is never true. The pipeline
    // therefore exists for the template but has no rows, as when no branch is chosen.
    PreparaConsulta(B->QID1, B->PipeId1, QStringLiteral("FILIALESCOLHIDA"),
                    {QStringLiteral("SELECT * FROM FILIAIS WHERE CODFILIAL=:CODFILIAL")},
                    [](zdb::Query &Q) { Q.ParamByName(QStringLiteral("CODFILIAL")).Clear(); });
    B->ExportaTexto(Periodo(), QStringLiteral("Periodo"));
}

void TestReportTemplates::payroll() {
    PreparaFolha();
    const QString Texto = Imprime(QStringLiteral("Folha Mensal"));

    QVERIFY2(Texto.contains(QStringLiteral("Casa Verde Materiais de Construção Ltda")),
             qPrintable(Texto.left(400)));
    ConfereEmpresa(Texto);
    QVERIFY(Texto.contains(Periodo()));
    QVERIFY(Texto.contains(QStringLiteral("Página 1 de ")));
    // Carlos (code 2): his addition before his discounts, dates and amounts in Brazilian form
    const int Rosa = Texto.indexOf(QStringLiteral("Horas extras do inventário"));
    // The position of the addition is the anchor for the next two checks, so it has to be found
    // first.
    QVERIFY(Rosa > 0);
    // The details are ordered by TIPO, and 'A' sorts before 'D', so the voucher must follow the
    // addition. The next check searches backwards from the same place and allows no such voucher
    // before it.
    QVERIFY(Texto.indexOf(QStringLiteral("Vale quinzenal"), Rosa) > Rosa);
    QVERIFY(Texto.lastIndexOf(QStringLiteral("Vale quinzenal"), Rosa) < 0);
    QVERIFY(Texto.contains(
        QDate(Inicio().year(), Inicio().month(), 10).toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(Texto.contains(QStringLiteral("180,00")));
    // his commissions: 3 sales not cancelled
    QVERIFY(Texto.contains(Dinheiro(Soma(QStringLiteral(
        "SELECT SUM(VALORCOMISSAO) FROM SPCOMISSAOMOV(:DATAI, :DATAF) WHERE CODFUNCIONARIO=2")))));
    // the report's totals over the active employees
    const QString Ativos = QStringLiteral(" FROM FUNCIONARIOS F, SPTOTALMOVFUNC(:DATAI, :DATAF, "
                                          "F.CODFUNCIONARIO) T WHERE F.STATUS='A'");
    // Joins each active employee to his own row of SPTOTALMOVFUNC and sums one column, which gives
    // the grand total independently of the report's own adding up.
    for (const char *Coluna : {"TOTALACRESCIMO", "TOTALDESCONTO", "TOTALSALARIO"}) {
        const QString Total =
            Dinheiro(Soma(QStringLiteral("SELECT SUM(T.%1)").arg(QLatin1String(Coluna)) + Ativos));
        QVERIFY2(Texto.contains(Total),
                 qPrintable(QLatin1String(Coluna) + QStringLiteral(" ") + Total));
    }
    QVERIFY(!Texto.contains(QStringLiteral("PATRÍCIA NOGUEIRA"))); // inactive
}

void TestReportTemplates::vouchers() {
    // Both joins are inner, so a movement whose type is missing drops out of the list, and the
    // period includes its first and last days. The totals query below has the same joins and dates
    // and must keep them, or the two parts of the printout would cover different movements.
    PreparaConsulta(
        B->QMaster, B->PipeMaster, QStringLiteral("MOVIMENTACAO"),
        {QStringLiteral(
             "select MF.*, F.NOME, F.CODFILIAL, TM.DESCRICAO AS TIPO from movfuncionario mf"),
         QStringLiteral("join funcionarios f on (f.codfuncionario= mf.codfuncionario)"),
         QStringLiteral("join tipomovfunc TM ON (TM.codtipomovfunc= MF.codtipomovfunc)"),
         QStringLiteral("where MF.DATA>=:DATAI AND MF.DATA<=:DATAF"),
         QStringLiteral("ORDER BY F.NOME")},
        Datas);
    // The select brings two columns called TIPO, and the template relies on the second being
    // renamed TIPO_1. This makes a change in that naming fail here, before the page is read.
    QVERIFY(B->QMaster.FindField(QStringLiteral("TIPO_1")));
    // Percentages cannot be added to amounts in reais, so a "%" movement adds 1 to PERCENTUAIS and
    // 0 to VALOR, while the others add their value. Two vouchers in reais give MOVIMENTOS 2,
    // PERCENTUAIS 0 and the sum of both.
    PreparaConsulta(
        B->QID1, B->PipeId1, QStringLiteral("TOTAISPORTIPO"),
        {QStringLiteral("select TM.DESCRICAO, MF.TIPO, COUNT(*) AS MOVIMENTOS,"),
         QStringLiteral("SUM(IIF(MF.TIPOMOV = '%', 1, 0)) AS PERCENTUAIS,"),
         QStringLiteral("SUM(IIF(MF.TIPOMOV = '%', 0, MF.VALOR)) AS VALOR"),
         QStringLiteral("from movfuncionario mf"),
         QStringLiteral("join funcionarios f on (f.codfuncionario= mf.codfuncionario)"),
         QStringLiteral("join tipomovfunc TM ON (TM.codtipomovfunc= MF.codtipomovfunc)"),
         QStringLiteral("where MF.DATA>=:DATAI AND MF.DATA<=:DATAF"),
         QStringLiteral("GROUP BY MF.TIPO, TM.DESCRICAO"),
         QStringLiteral("ORDER BY MF.TIPO, TM.DESCRICAO")},
        Datas);
    B->ExportaTexto(PeriodoDatas(), QStringLiteral("Periodo"));
    const QString Texto = Imprime(QStringLiteral("Vales"));
    // the period; the "$" ones summed in reais per kind and per type, the "%" ones counted
    QVERIFY(Texto.contains(QStringLiteral("Período: ") + PeriodoDatas()));
    // Hides the member of the same name, hence the this-> inside. It leaves out the "%" movements
    // and joins the type as the report does; the caller adds the last condition, for a kind or a
    // type.
    const auto Soma = [&](const QString &Onde) {
        return Dinheiro(this->Soma(QStringLiteral("SELECT SUM(VALOR) FROM MOVFUNCIONARIO MF JOIN "
                                                  "TIPOMOVFUNC TM ON TM.CODTIPOMOVFUNC = "
                                                  "MF.CODTIPOMOVFUNC WHERE MF.DATA BETWEEN :DATAI "
                                                  "AND :DATAF AND MF.TIPOMOV <> '%' AND ") +
                                   Onde));
    };
    // The amounts are escaped because their dots would otherwise match any character. The 12 is
    // the number of "%" movements in the demo month and changes if the demo data does.
    QVERIFY2(Texto.contains(QRegularExpression(QStringLiteral(R"(Acréscimos R\$:\s+)") +
                                               QRegularExpression::escape(Soma("MF.TIPO = 'A'")) +
                                               QStringLiteral(R"(\s+Descontos R\$:\s+)") +
                                               QRegularExpression::escape(Soma("MF.TIPO = 'D'")) +
                                               QStringLiteral(R"(\s+Em %:\s+12\s)"))),
             qPrintable(Texto.right(1500)));
    QVERIFY(Texto.contains(QRegularExpression(
        QStringLiteral(R"(\n\s*Vale\s+D\s+2\s+0\s+)") +
        QRegularExpression::escape(Soma("TM.DESCRICAO = 'Vale'")) + QStringLiteral("\n"))));
    // The \1 repeats the first number: every INSS movement is a percentage, so both counts are
    // equal. The line ends right after them, so no amount may be printed for such a type.
    QVERIFY(Texto.contains(QRegularExpression(QStringLiteral(R"(\n\s*INSS\s+D\s+(\d+)\s+\1\n)"))));
    QVERIFY2(Texto.contains(QStringLiteral("Casa Verde Materiais de Construção Ltda")),
             qPrintable(Texto.left(400)));
    ConfereEmpresa(Texto);
    QVERIFY(Texto.contains(QStringLiteral("Página 1 de 2")) &&
            Texto.contains(QStringLiteral("Página 2 de 2"))); // the totals per type on the second
    // the type's description (TIPO_1) and the movement's kind (TIPO), told apart
    const QString Dia15 =
        QDate(Inicio().year(), Inicio().month(), 15).toString(QStringLiteral("dd/MM/yyyy"));
    QVERIFY2(Texto.contains(QRegularExpression(
                 Dia15 + QStringLiteral(R"(\s+Vale quinzenal\s+Vale\s+D\s+300,00\s+\$)"))),
             qPrintable(Texto));
    QVERIFY(Texto.contains(QRegularExpression(
        QStringLiteral(R"(Horas extras do inventário\s+Horas Extras\s+A\s+180,00)"))));
    // a movement without type is not listed
    QVERIFY(!Texto.contains(QStringLiteral("Vale (copiado do mês anterior)")));
}

void TestReportTemplates::PreparaPagamento(const QString &Codigo) {
    // The code becomes part of the statement here, so this query needs no parameters and brings a
    // single employee.
    PreparaConsulta(B->QMaster, B->PipeMaster, QStringLiteral("FUNCIONARIO"),
                    {QStringLiteral("SELECT * FROM FUNCIONARIOS"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo});
    PreparaConsulta(B->Q1, B->Pipe1, QStringLiteral("MOV"),
                    {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo,
                     QStringLiteral("ORDER BY FOLHA DESC")},
                    Datas);
    PreparaConsulta(
        B->Q2, B->Pipe2, QStringLiteral("TOTAL"),
        {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO);")},
        [&](zdb::Query &Q) {
            // SPTOTALMOVFUNC takes the employee as its third argument, so the code is bound as an
            // integer along with the dates.
            Datas(Q);
            Q.ParamByName(QStringLiteral("CODFUNCIONARIO")).SetAsInteger(Codigo.toInt());
        });
    PreparaConsulta(B->Q3, B->Pipe3, QStringLiteral("COMISSAO"),
                    {QStringLiteral("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo},
                    Datas);
    B->ExportaTexto(PeriodoDatas(), QStringLiteral("Periodo"));
}

void TestReportTemplates::paymentStatement() {
    PreparaPagamento(QStringLiteral("2"));
    const QString Texto = Imprime(QStringLiteral("Pagamentos"));
    QVERIFY2(Texto.contains(QStringLiteral("DEMONSTRATIVO DE PAGAMENTO")),
             qPrintable(Texto.left(400)));
    QVERIFY(Texto.contains(QStringLiteral("CARLOS EDUARDO SOUZA")));
    ConfereEmpresa(Texto);
    QVERIFY(Texto.contains(
        QRegularExpression(QStringLiteral(R"(CPF:\s*111\.444\.777-35)")))); // stored 11144477735
    QVERIFY(!Texto.contains(QStringLiteral("11144477735")));
    QVERIFY(Texto.contains(QStringLiteral("06/08/2018"))); // admission
    QVERIFY(Texto.contains(QStringLiteral("Horas extras do inventário")));
    QVERIFY(Texto.contains(QStringLiteral("Assinatura do funcionário")));
    QVERIFY(Texto.contains(Dinheiro(
        Soma(QStringLiteral("SELECT TOTALSALARIO FROM SPTOTALMOVFUNC(:DATAI, :DATAF, 2)")))));
}

void TestReportTemplates::PreparaRecibos() {
    PreparaConsulta(
        B->QMaster, B->PipeMaster, QStringLiteral("Funcionarios"),
        {QStringLiteral("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)"),
         QStringLiteral("ORDER BY NOME")},
        [](zdb::Query &Q) {
            // The procedure gets month and year as text, the month with two digits: January goes
            // in as "01", not "1".
            Q.ParamByName(QStringLiteral("MES"))
                .SetAsString(Inicio().toString(QStringLiteral("MM")));
            Q.ParamByName(QStringLiteral("ANO")).SetAsString(QString::number(Inicio().year()));
        });
    PreparaConsulta(B->Q1, B->Pipe1, QStringLiteral("MOVIMENTACAO"),
                    {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO"),
                     QStringLiteral("ORDER BY TIPO")},
                    Datas);
}

void TestReportTemplates::salaryReceipts() {
    PreparaRecibos();
    int Funcionarios = 0;
    QStringList Cpfs;
    // Walks the same query the receipt prints from, so the expected number of pages follows the
    // procedure's rows and not a fixed figure.
    for (B->QMaster.First(); !B->QMaster.Eof(); B->QMaster.Next()) {
        ++Funcionarios;
        Cpfs << B->QMaster.FieldByName(QStringLiteral("CPF"))->AsString();
    }
    const QString Texto = Imprime(QStringLiteral("Recibo Salarial"));
    ConfereEmpresa(Texto, false);
    // each employee's CPF, stored as 11 digits, punctuated on both copies
    for (const QString &Cpf : Cpfs) {
        // Guards the slicing below, which would build a wrong text from a CPF of another length.
        QCOMPARE(Cpf.size(), 11);
        // Cuts the digits 3, 3, 3 and 2: 11144477735 becomes 111.444.777-35.
        const QString Impresso =
            Cpf.left(3) + u'.' + Cpf.mid(3, 3) + u'.' + Cpf.mid(6, 3) + u'-' + Cpf.mid(9);
        QCOMPARE(Texto.count(QRegularExpression(QStringLiteral(R"(CPF:\s*)") +
                                                QRegularExpression::escape(Impresso))),
                 2);
        QVERIFY(!Texto.contains(Cpf));
    }
    // one page per employee, each with two copies
    QCOMPARE(Texto.count(QStringLiteral("RECIBO DE PAGAMENTO DE SALÁRIO")), 2 * Funcionarios);
    // pdftotext ends each page with a form feed, the last one too, so their number is the number
    // of pages. The split below drops the empty piece after the last one.
    QCOMPARE(Texto.count(u'\f'), Funcionarios);
    const QStringList Paginas = Texto.split(u'\f', Qt::SkipEmptyParts);
    for (qsizetype I = 0; I < Paginas.size(); ++I)
        QVERIFY2(
            Paginas[I].contains(QStringLiteral("Página %1 de %2").arg(I + 1).arg(Funcionarios)),
            qPrintable(Paginas[I]));
    QVERIFY(Texto.contains(QStringLiteral("Assinatura do funcionário")));
    QVERIFY(Texto.contains(Inicio().toString(QStringLiteral("MM/yyyy"))));
    QVERIFY(Texto.contains(Dinheiro(
        Soma(QStringLiteral("SELECT TOTALSALARIO FROM SPTOTALMOVFUNC(:DATAI, :DATAF, 2)")))));
}

// On a database whose procedures bring only the columns of their contracts, every template
// prints the same.
void TestReportTemplates::sameOnSuiteDatabase() {
    // A copy, not a reference: the tests called below print again and overwrite Impressos. The
    // next check needs all four printing tests to have run before this one.
    const std::map<QString, QString> Nossos = Impressos;
    QCOMPARE(Nossos.size(), size_t(4));
    B = nullptr;
    // The old fixture is destroyed before the new one is built. Assigning the new one directly
    // would build it while the old was still alive.
    F.reset();
    F = std::make_unique<ReportsFixture>(zdatabase::Procedures::ContractOnly);
    Pasta = F->NovaPasta();
    B = GaranteBuilder(*Dm);
    B->SetPastaRelatorios(Pasta);
    payroll();
    // Q1 holds SPACRESDESCFUNC at this point. The missing extra column proves that the
    // contract-only procedures are in use; otherwise the comparison could pass by printing twice
    // from the same ones.
    QVERIFY(!B->Q1.FindField(QStringLiteral("VALORCALCULADO")));
    vouchers();
    paymentStatement();
    salaryReceipts();
    // the same lines, but for the print time; rows that tie in the statements' order (ORDER BY
    // TIPO, ORDER BY FOLHA DESC) may come in another order from another procedure
    const auto Linhas = [](QString Texto) {
        // The print time differs between the two runs, so it is cut out. Sorting the lines then
        // makes tied rows compare equal in any order, while a line missing, added or changed still
        // shows.
        Texto.remove(QRegularExpression(QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d)")));
        QStringList L = Texto.split(u'\n');
        L.sort();
        return L;
    };
    for (const auto &[Modelo, Texto] : Nossos)
        QCOMPARE(Linhas(Impressos.at(Modelo)), Linhas(Texto));
}

// Over generated employees, on a database whose procedures bring only the columns of their
// contracts: on the payroll, every payment statement and both copies of every receipt, the
// amounts each movement line comes to, in its column, add up to the printed totals.
void TestReportTemplates::amountsPerLineAddUpOnGeneratedData() {
    // Works on the database that sameOnSuiteDatabase() left open, so the generated employees come
    // through the contract-only procedures.
    zdatabase::loadSyntheticData(Dm->Db, 120);
    const QStringList Ativos = Coluna(QStringLiteral(
        "SELECT CODFUNCIONARIO FROM FUNCIONARIOS WHERE STATUS='A' ORDER BY CODFUNCIONARIO"));
    // Makes sure the generated data is there, since on a few employees the sums below would prove
    // little.
    QVERIFY(Ativos.size() > 100);
    QStringList Falhas;
    int Linhas = 0;

    PreparaFolha();
    const QString Folha = QDir(Saida.path()).filePath(QStringLiteral("Folha Mensal.pdf"));
    Imprime(QStringLiteral("Folha Mensal"));
    // A section begins at the line with the admission date, unless that line also says
    // "continuação". An employee who runs over to another page has the heading repeated; without
    // the lookahead he would be counted as a new section and the first part reported as lacking
    // its totals.
    const QRegularExpression Funcionario(QStringLiteral("Admissão:(?!.*continuação)"));
    const QRegularExpression TotalDosMovimentos(QStringLiteral("Total dos movimentos"));
    // The count has to equal the number of active employees, which also catches an employee whose
    // section is missing altogether and so leaves nothing in Falhas.
    QCOMPARE(SecoesQueSomam(LinhasDoPdf(Folha), Funcionario, QStringLiteral("Proventos"),
                            QStringLiteral("Descontos"), TotalDosMovimentos, Falhas, Linhas),
             int(Ativos.size()));
    QVERIFY2(Falhas.isEmpty(), qPrintable(Falhas.join(u'\n')));
    // Asks for more than three lines with amounts per employee on average, so sections cannot have
    // passed just because the columns were not found and everything came to zero.
    QVERIFY2(Linhas > 3 * Ativos.size(), qPrintable(QString::number(Linhas)));

    // Printed for the active employees with the lowest and the highest code. Each PDF is read
    // before the next round overwrites it, and a statement holds exactly one section.
    for (const QString &Codigo : {Ativos.front(), Ativos.back()}) {
        PreparaPagamento(Codigo);
        Imprime(QStringLiteral("Pagamentos"));
        QCOMPARE(SecoesQueSomam(
                     LinhasDoPdf(QDir(Saida.path()).filePath(QStringLiteral("Pagamentos.pdf"))),
                     QRegularExpression(QStringLiteral("^Funcionário:")),
                     QStringLiteral("Proventos"), QStringLiteral("Descontos"), TotalDosMovimentos,
                     Falhas, Linhas),
                 1);
        QVERIFY2(Falhas.isEmpty(), qPrintable(Falhas.join(u'\n')));
    }

    PreparaRecibos();
    int Recibos = 0;
    // Counted from the receipts' own query, not from Ativos, as the procedure decides which
    // employees get a receipt.
    for (B->QMaster.First(); !B->QMaster.Eof(); B->QMaster.Next())
        ++Recibos;
    Imprime(QStringLiteral("Recibo Salarial"));
    // Each copy on a page has its own title and totals line and so counts as a section, which
    // gives two per employee. The credit column is headed Vencimentos here, not Proventos as in
    // the other two reports.
    QCOMPARE(SecoesQueSomam(
                 LinhasDoPdf(QDir(Saida.path()).filePath(QStringLiteral("Recibo Salarial.pdf"))),
                 QRegularExpression(QStringLiteral("^RECIBO DE PAGAMENTO")),
                 QStringLiteral("Vencimentos"), QStringLiteral("Descontos"),
                 QRegularExpression(QStringLiteral("^Totais ")), Falhas, Linhas),
             2 * Recibos);
    QVERIFY2(Falhas.isEmpty(), qPrintable(Falhas.join(u'\n')));
}

QTEST_MAIN(TestReportTemplates)
#include "tst_report_templates.moc"
