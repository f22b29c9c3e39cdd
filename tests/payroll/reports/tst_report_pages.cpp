// The ready-made templates' pages over generated data, printed from the report screens (F7,
// the printer sent to a PDF) and read back page by page: an employee's lines never start a
// page without the employee's name, no page ends with an employee's header alone, and no
// text runs into another (the longest name, movement description, movement type, branch
// name, CTPS and series, company name, address and district the columns hold print whole, in
// their own room).
// ZELVORA_TEMPLATE_PDFS=<folder> keeps the PDFs there, to look at their pages.

#include "ReportsFixture.h"

#include "database/ZelvoraDatabase.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelFolha.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/reports/URelPamentos.h"
#include "payroll/reports/URelVales.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/MessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString Nome40 = QStringLiteral("ANA MARIA APARECIDA DOS SANTOS GONÇALVES");
const QString Tipo50 = QStringLiteral("Adicionais de periculosidade e insalubridade noite");
const QString Descricao40 = QStringLiteral("Hora extra do inventário anual da filial");
const QString Filial40 = QStringLiteral("Filial Jardim Guanabara e Vila Indústria");
const QString Ctps30 = QStringLiteral("123456789012345678901234567890");
const QString Serie15 = QStringLiteral("SERIE-ABCDEFGHI");
const QString Razao40 = QStringLiteral("Casa Verde Comércio de Materiais e Obras");
const QString Endereco40 = QStringLiteral("Avenida Governador Pedro de Toledo, 1500");
const QString Bairro30 = QStringLiteral("Vila Nossa Senhora Aparecida I");
constexpr int Funcionarios = 150;
constexpr int LinhasDoLongo = 70; // more than a page holds

// One word of a PDF page, with its box in points.
struct Palavra {
    QString texto;
    QRectF caixa;
};
using Pagina = std::vector<Palavra>;

// The words of each page (pdftotext -bbox).
std::vector<Pagina> PalavrasDoPdf(const QString &Pdf) {
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
    P.waitForFinished(120000);
    const QString Html = QString::fromUtf8(P.readAllStandardOutput());
    static const QRegularExpression Marca(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Pagina> Paginas;
    for (auto It = Marca.globalMatch(Html); It.hasNext();) {
        const auto M = It.next();
        if (M.captured(0).startsWith(QLatin1String("<page"))) {
            Paginas.emplace_back();
            continue;
        }
        const double X0 = M.captured(1).toDouble(), Y0 = M.captured(2).toDouble();
        Paginas.back().push_back(
            {M.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
             QRectF(QPointF(X0, Y0), QPointF(M.captured(3).toDouble(), M.captured(4).toDouble()))});
    }
    return Paginas;
}

// The pages' text as laid out (pdftotext -layout), one string a page.
QStringList PaginasDoPdf(const QString &Pdf) {
    return TextoDoPdf(Pdf).split(u'\f', Qt::SkipEmptyParts);
}

// The lines of a page between its header's last line and its footer, without blanks.
QStringList Corpo(const QString &Pagina, const QString &FimDoCabecalho) {
    QStringList Linhas;
    bool Dentro = false;
    for (const QString &L : Pagina.split(u'\n')) {
        if (L.contains(QStringLiteral("Zelvora - Folha de Pagamento")))
            break;
        if (Dentro && !L.trimmed().isEmpty())
            Linhas << L.simplified();
        Dentro = Dentro || L.contains(FimDoCabecalho);
    }
    return Linhas;
}

} // namespace

class TstPaginasRelatorio : public QObject {
    Q_OBJECT

    std::unique_ptr<ReportsFixture> F;
    QString Pasta;
    QTemporaryDir Saidas;
    int Longo = 0; // the employee with the longest values and more lines than a page holds
    std::unique_ptr<zdbctl::MaskEdit> DataI, DataF;
    QStringList Mensagens; // the boxes the outputs showed

    // F7 on the screen, the printer sent to a PDF named after the template; its path.
    QString Imprime(zforms::Form *Tela, const QString &Modelo) {
        const QString Pdf = QDir(Saidas.path()).filePath(Modelo + QStringLiteral(".pdf"));
        QFile::remove(Pdf);
        qputenv("ZELVORA_PRINTER_PDF", Pdf.toLocal8Bit());
        zforms::ScriptedPrompts Caixas;
        FBuilder->SetPastaRelatorios(Pasta);
        Tela->show();
        QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : Tela, Qt::Key_F7);
        for (const auto &Caixa : Caixas.messages)
            Mensagens << Caixa.text;
        Tela->Close();
        const QString Guarda = qEnvironmentVariable("ZELVORA_TEMPLATE_PDFS");
        if (!Guarda.isEmpty()) {
            QDir().mkpath(Guarda);
            QFile::remove(QDir(Guarda).filePath(Modelo + QStringLiteral(".pdf")));
            QFile::copy(Pdf, QDir(Guarda).filePath(Modelo + QStringLiteral(".pdf")));
        }
        return Pdf;
    }

    void ConfereSemSobreposicao(const QString &Pdf);
    void ConfereInteiros(const QString &Pdf, const QStringList &Valores);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void folha();
    void vales();
    void pagamentos();
    void recibo();
};

void TstPaginasRelatorio::initTestCase() {
    F = std::make_unique<ReportsFixture>();
    Pasta = F->NovaPasta();
    const QDate Hoje = QDate::currentDate();
    zdatabase::loadSyntheticData(Dm->Db, Funcionarios, Hoje);
    Longo = Coluna(QStringLiteral("SELECT MAX(CODFUNCIONARIO) FROM FUNCIONARIOS WHERE STATUS = "
                                  "'A' AND CODFILIAL = 2"))
                .value(0)
                .toInt();
    QVERIFY(Longo > 0);
    Executa(QStringLiteral("UPDATE FUNCIONARIOS SET NOME = ?, CTPS = ?, SERIECTPS = ? WHERE "
                           "CODFUNCIONARIO = ?"),
            {Nome40, Ctps30, Serie15, Longo});
    Executa(QStringLiteral("UPDATE FILIAIS SET NOME = ? WHERE CODFILIAL = 2"), {Filial40});
    Executa(QStringLiteral("UPDATE EMPRESA SET RAZAOSOCIAL = ?, ENDERECO = ?, BAIRRO = ?"),
            {Razao40, Endereco40, Bairro30});
    FRelMovFuncSalaraio = new TFRelMovFuncSalaraio(*Dm); // the hidden instance of the start-up
    Executa(QStringLiteral("INSERT INTO TIPOMOVFUNC (CODTIPOMOVFUNC, DESCRICAO, TIPO, ACRESDESC, "
                           "FOLHA) VALUES (90, ?, 'A', 'A', 'S')"),
            {Tipo50});
    Executa(QStringLiteral(
                "EXECUTE BLOCK (C INTEGER = ?, D VARCHAR(40) = ?, DIA DATE = ?) AS DECLARE I "
                "INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO MOVFUNCIONARIO "
                "(CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR, TIPO, DATA, CODTIPOMOVFUNC, "
                "TIPOMOV, PAGO) VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, :D, 10 + :I, 'A', "
                ":DIA, 90, '$', 'N'); I = I + 1; END END")
                .arg(LinhasDoLongo),
            {Longo, Descricao40, QDate(Hoje.year(), Hoje.month(), 10)});
    for (auto *D : {&DataI, &DataF}) {
        *D = std::make_unique<zdbctl::MaskEdit>();
        (*D)->setEditMask(QStringLiteral("!99/99/00;1;_"));
    }
    DataI->setMaskedText(QDate(Hoje.year(), Hoje.month(), 1).toString(QStringLiteral("dd/MM/yy")));
    DataF->setMaskedText(QDate(Hoje.year(), Hoje.month(), 1)
                             .addMonths(1)
                             .addDays(-1)
                             .toString(QStringLiteral("dd/MM/yy")));
}

void TstPaginasRelatorio::cleanupTestCase() {
    DataI.reset();
    DataF.reset();
    delete FRelMovFuncSalaraio;
    F.reset();
}

// No two words of a page run into each other (a value cut at its box still has its letters
// in the PDF, over the next column).
void TstPaginasRelatorio::ConfereSemSobreposicao(const QString &Pdf) {
    const std::vector<Pagina> Paginas = PalavrasDoPdf(Pdf);
    QVERIFY(!Paginas.empty());
    for (size_t N = 0; N < Paginas.size(); ++N) {
        const Pagina &P = Paginas[N];
        for (size_t I = 0; I < P.size(); ++I)
            for (size_t J = I + 1; J < P.size(); ++J) {
                const QRectF A = P[I].caixa.adjusted(0.3, 0.8, -0.3, -0.8);
                const QRectF B = P[J].caixa.adjusted(0.3, 0.8, -0.3, -0.8);
                QVERIFY2(!A.intersects(B), qPrintable(QStringLiteral("page %1: \"%2\" over \"%3\"")
                                                          .arg(N + 1)
                                                          .arg(P[I].texto, P[J].texto)));
            }
    }
}

// Each value prints with all its words, in order (the text in the order it is drawn, a
// wrapped value's lines one after the other).
void TstPaginasRelatorio::ConfereInteiros(const QString &Pdf, const QStringList &Valores) {
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    P.waitForFinished(120000);
    const QString Texto = QString::fromUtf8(P.readAllStandardOutput()).simplified();
    for (const QString &V : Valores)
        QVERIFY2(Texto.contains(V), qPrintable(V));
}

void TstPaginasRelatorio::folha() {
    QPointer<TFRelFolha> Tela = new TFRelFolha(*Dm); // this month on opening
    const QString Pdf = Imprime(Tela, QStringLiteral("Folha Mensal"));
    QVERIFY2(Mensagens.isEmpty(), qPrintable(Mensagens.join(u'\n')));
    const QStringList Paginas = PaginasDoPdf(Pdf);
    QVERIFY2(Paginas.size() > 10, qPrintable(Paginas.value(0)));
    static const QRegularExpression Cabecalho(
        QStringLiteral(R"(^\d+ (.+?)( \(continuação\))? Admissão:)"));
    static const QRegularExpression Linha(QStringLiteral(R"(^\d\d/\d\d/\d{4} )"));
    int Continuacoes = 0;
    for (qsizetype N = 0; N < Paginas.size(); ++N) {
        const QStringList C = Corpo(Paginas[N], QStringLiteral("Referência:"));
        QVERIFY2(!C.isEmpty(), qPrintable(Paginas[N]));
        // a page begins with an employee's header (or the payroll's totals), never with lines
        // whose employee is not named on it
        QVERIFY2(Cabecalho.match(C.first()).hasMatch() ||
                     C.first() == QLatin1String("TOTAIS DA FOLHA"),
                 qPrintable(QStringLiteral("page %1 begins with: %2").arg(N + 1).arg(C.first())));
        // and never ends with a header or column titles alone
        QVERIFY2(!Cabecalho.match(C.last()).hasMatch() &&
                     !C.last().startsWith(QStringLiteral("Data Descrição")),
                 qPrintable(QStringLiteral("page %1 ends with: %2").arg(N + 1).arg(C.last())));
        if (C.first().contains(QStringLiteral("(continuação)"))) {
            ++Continuacoes;
            QVERIFY2(C.first().contains(Nome40), qPrintable(C.first()));
            // the column titles again (below the branch's second line, when it wraps)
            const int Titulos = C.value(1).startsWith(QStringLiteral("Data Descrição")) ? 1 : 2;
            QVERIFY2(C.value(Titulos).startsWith(QStringLiteral("Data Descrição")),
                     qPrintable(C.value(Titulos)));
            QVERIFY(Linha.match(C.value(Titulos + 1)).hasMatch());
        }
    }
    QVERIFY(Continuacoes >= 1);
    ConfereSemSobreposicao(Pdf);
    ConfereInteiros(Pdf, {Nome40, Tipo50, Descricao40, Filial40, Razao40, Endereco40, Bairro30});
}

void TstPaginasRelatorio::vales() {
    QPointer<TFRelVales> Tela = new TFRelVales(*Dm);
    const QString Pdf = Imprime(Tela, QStringLiteral("Vales"));
    QVERIFY2(Mensagens.isEmpty(), qPrintable(Mensagens.join(u'\n')));
    const QStringList Paginas = PaginasDoPdf(Pdf);
    QVERIFY2(Paginas.size() > 10, qPrintable(Paginas.value(0)));
    static const QRegularExpression Cabecalho(QStringLiteral(R"(^\d+ [^\d/]+$)"));
    int Continuacoes = 0;
    for (qsizetype N = 0; N < Paginas.size(); ++N) {
        const QStringList C = Corpo(Paginas[N], QStringLiteral("Tipo de movimento"));
        QVERIFY2(!C.isEmpty(), qPrintable(Paginas[N]));
        QVERIFY2(Cabecalho.match(C.first()).hasMatch() ||
                     C.first().startsWith(QLatin1String("Movimentos listados")),
                 qPrintable(QStringLiteral("page %1 begins with: %2").arg(N + 1).arg(C.first())));
        QVERIFY2(!Cabecalho.match(C.last()).hasMatch(),
                 qPrintable(QStringLiteral("page %1 ends with: %2").arg(N + 1).arg(C.last())));
        Continuacoes += C.first().endsWith(QStringLiteral("(continuação)"));
    }
    QVERIFY(Continuacoes >= 1);
    ConfereSemSobreposicao(Pdf);
    ConfereInteiros(Pdf, {Nome40, Tipo50, Descricao40});
}

void TstPaginasRelatorio::pagamentos() {
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), Longo));
    QPointer<TFRelPamentos> Tela = new TFRelPamentos(*Dm, DataI.get(), DataF.get());
    const QString Pdf = Imprime(Tela, QStringLiteral("Pagamentos"));
    QVERIFY2(Mensagens.isEmpty(), qPrintable(Mensagens.join(u'\n')));
    ConfereSemSobreposicao(Pdf);
    ConfereInteiros(Pdf, {Nome40, Tipo50, Descricao40, QStringLiteral("CTPS: ") + Ctps30,
                          QStringLiteral("Série: ") + Serie15});
}

void TstPaginasRelatorio::recibo() {
    QPointer<TFRelMovFuncSalaraio> Tela = new TFRelMovFuncSalaraio(*Dm); // this month on showing
    const QString Pdf = Imprime(Tela, QStringLiteral("Recibo Salarial"));
    QVERIFY2(Mensagens.isEmpty(), qPrintable(Mensagens.join(u'\n')));
    const QStringList Paginas = PaginasDoPdf(Pdf);
    QVERIFY(Paginas.size() > Funcionarios / 2);
    for (qsizetype N = 0; N < Paginas.size(); ++N)
        QVERIFY2(
            Paginas[N].contains(QStringLiteral("Página %1 de %2").arg(N + 1).arg(Paginas.size())),
            qPrintable(QString::number(N + 1)));
    ConfereSemSobreposicao(Pdf);
    ConfereInteiros(Pdf, {Nome40, Razao40, Endereco40, Bairro30, QStringLiteral("CTPS: ") + Ctps30,
                          QStringLiteral("Série: ") + Serie15});
}

QTEST_MAIN(TstPaginasRelatorio)
#include "tst_report_pages.moc"
