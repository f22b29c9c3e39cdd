// The salary receipt screen on the demo database, next to the hidden instance the program
// creates at start: its report type "FRelMovFuncSalaraio_1", the receipts it prints (printer
// output sent to a PDF and read back), the month as typed, the printer kind travelling from
// show to close, FOCO, its keys, the popup of template actions, and "Impressão" of the
// employee list.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "payroll/reports/MenuModelos.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/shell/LigacaoTelas.h"
#include "payroll/ui/ElementosTela.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/NumberFormat.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"
#include "shared/Ufuncoes.h"
#include "shared/UfuncoesTela.h"
#include "tests/support/Telas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using zforms::ScriptedPrompts;
using ztest::Redigita;

namespace {
const QString Tipo = QStringLiteral("FRelMovFuncSalaraio_1");
QString MesAtual() { return QDate::currentDate().toString(QStringLiteral("MM")); }
QString AnoAtual() { return QString::number(QDate::currentDate().year()); }
} // namespace

class TstReciboSalarial : public QObject {
    Q_OBJECT

    std::unique_ptr<ReportsFixture> F;
    QString Pasta;
    QTemporaryDir Saidas;
    QPointer<TFRelMovFuncSalaraio> Tela;
    int NumeroPdf = 0;

    QStringList ModelosListados() {
        QStringList R;
        for (Dm->QRelatorios.First(); !Dm->QRelatorios.Eof(); Dm->QRelatorios.Next())
            R << Dm->QRelatorios.FieldByName(QStringLiteral("NOME"))->AsString();
        Dm->QRelatorios.First();
        return R;
    }

    // A window opened as the employee list (or the main menu) opens it (shown, not waited for).
    void Abre(TFRelMovFuncSalaraio::Abertura Abertura =
                  TFRelMovFuncSalaraio::Abertura::ListaDeFuncionarios) {
        Tela = new TFRelMovFuncSalaraio(*Dm, Abertura);
        FBuilder->SetPastaRelatorios(Pasta);
        Tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(Tela));
    }
    void Fecha() {
        if (Tela) {
            QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : Tela.data(),
                            Qt::Key_Escape);
            QTRY_VERIFY(!Tela);
        }
    }
    // F7 with the printer sent to a new PDF; its text, or nothing when no PDF was written.
    QString Imprime() {
        const QString Pdf =
            QDir(Saidas.path()).filePath(QStringLiteral("recibo%1.pdf").arg(++NumeroPdf));
        qputenv("ZELVORA_PRINTER_PDF", Pdf.toLocal8Bit());
        QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : Tela.data(), Qt::Key_F7);
        return QFile::exists(Pdf) ? TextoDoPdf(Pdf) : QString();
    }

private slots:
    void initTestCase();
    void cleanup() { Fecha(); }
    void cleanupTestCase();

    void tipoDaJanela();
    void recibos_data();
    void recibos();
    void mesComoDigitado_data();
    void mesComoDigitado();
    void entradaRecusada_data();
    void entradaRecusada();
    void impressoras_data();
    void impressoras();
    void focoETeclas();
    void menuModelos_data();
    void menuModelos();
    void impressaoDaListaDeFuncionarios();
    void sair();
    void mesmoReciboNoBancoDaSuite();
};

void TstReciboSalarial::initTestCase() {
    F = std::make_unique<ReportsFixture>();
    Pasta = F->NovaPasta();
    FRelMovFuncSalaraio = new TFRelMovFuncSalaraio(*Dm); // the hidden instance of the start-up
    // a row of the hidden instance's own type, which the screen never lists
    Executa(QStringLiteral("INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (900, 'Recibo "
                           "Antigo', 'FRelMovFuncSalaraio')"));
}

void TstReciboSalarial::cleanupTestCase() {
    Fecha();
    delete FRelMovFuncSalaraio;
    QVERIFY(!FRelMovFuncSalaraio);
    F.reset();
}

void TstReciboSalarial::tipoDaJanela() {
    QCOMPARE(FRelMovFuncSalaraio->objectName(), QStringLiteral("FRelMovFuncSalaraio"));
    QVERIFY(!FRelMovFuncSalaraio->isVisible());
    Abre();
    QCOMPARE(Tela->objectName(), Tipo);
    QCOMPARE(Tela->TipoRelatorio(), Tipo);
    QCOMPARE(
        ModelosListados(),
        Coluna(QStringLiteral("SELECT NOME FROM RELATORIOS WHERE TIPO = 'FRelMovFuncSalaraio_1'")));
    QVERIFY(ModelosListados().contains(QStringLiteral("Recibo Salarial")));
    QVERIFY(!ModelosListados().contains(QStringLiteral("Recibo Antigo")));
    // the controls as the screen shows them
    QCOMPARE(Tela->focusWidget(), Tela->DBGrid1);
    QVERIFY(Tela->DBGrid1->readOnly());
    QCOMPARE(Tela->EdMes->count(), 12);
    QCOMPARE(Tela->EdMes->itemText(0), QStringLiteral("01"));
    QCOMPARE(Tela->EdMes->currentText(), MesAtual());
    QCOMPARE(Tela->EdAno->maskedText(), AnoAtual());
    QVERIFY(!Tela->CbFunc->isChecked());
    QVERIFY(!Tela->Panel2->isVisible());
    QCOMPARE(Tela->ImImpressora->toolTip(),
             QStringLiteral("Gerar Relatório direto para impressora"));
}

// Every receipt of the month, or with "Por Funcionário" the one of the employee current in
// the employee list; the statement carries the code as a number.
// Every employee's receipt, or the one of the employee list's current employee; opened from
// the main menu, "Por Funcionário" is not offered and every employee's is printed.
void TstReciboSalarial::recibos_data() {
    QTest::addColumn<bool>("porFuncionario");
    QTest::addColumn<bool>("doMenu");
    QTest::newRow("todos") << false << false;
    QTest::newRow("por funcionário") << true << false;
    QTest::newRow("do menu principal") << false << true;
}

void TstReciboSalarial::recibos() {
    QFETCH(bool, porFuncionario);
    QFETCH(bool, doMenu);
    Dm->AbreQuery(Dm->QFuncionarios, true);
    QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), 9));
    ScriptedPrompts Caixas;
    Abre(doMenu ? TFRelMovFuncSalaraio::Abertura::Menu
                : TFRelMovFuncSalaraio::Abertura::ListaDeFuncionarios);
    QCOMPARE(Tela->objectName(), Tipo);
    QCOMPARE(Tela->CbFunc->isVisible(), !doMenu);
    Tela->CbFunc->setChecked(porFuncionario);
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    const QString Mes = QStringLiteral("'%1', '%2'").arg(MesAtual(), AnoAtual());
    const QStringList Todos =
        Coluna(QStringLiteral("SELECT NOME FROM SPMOVSALARIOFUNC(%1) ORDER BY NOME").arg(Mes));
    const QStringList Esperados =
        porFuncionario ? QStringList{QStringLiteral("JULIANA RIBEIRO DIAS")} : Todos;
    QVERIFY(Todos.size() > 3);
    for (const QString &Nome : Todos)
        QCOMPARE(Texto.count(Nome) > 0, Esperados.contains(Nome));
    QCOMPARE(Texto.count(QStringLiteral("RECIBO DE PAGAMENTO DE SALÁRIO")), 2 * Esperados.size());

    TFBuilder *B = FBuilder;
    QCOMPARE(B->PipeMaster.userName(), QStringLiteral("Funcionarios"));
    QCOMPARE(B->QMaster.SQLText(),
             porFuncionario
                 ? QStringLiteral("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)\nWHERE "
                                  "CODFUNCIONARIO=9\nORDER BY NOME")
                 : QStringLiteral("SELECT * FROM SPMOVSALARIOFUNC(:MES, :ANO)\nORDER BY NOME"));
    // the screen names no document of its own
    QVERIFY(B->Report.documentName() != QStringLiteral("Zelvora - Imprimir"));

    // each employee's movements of the month, itemised from the movement procedure
    const QDate Inicio(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    QCOMPARE(B->Pipe1.userName(), QStringLiteral("MOVIMENTACAO"));
    QCOMPARE(B->Q1.SQLText(),
             QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)\n"
                            "WHERE CODFUNCIONARIO=:CODFUNCIONARIO\nORDER BY TIPO"));
    QCOMPARE(B->Q1.ParamByName(QStringLiteral("DATAI")).Value().toDate(), Inicio);
    QCOMPARE(B->Q1.ParamByName(QStringLiteral("DATAF")).Value().toDate(),
             Inicio.addDays(UltimoDiaDoMes(Inicio.month()) - 1));
    if (!porFuncionario)
        return;
    // on both copies: the salary first, then each movement on its line, what it comes to in
    // reais under "Vencimentos" or "Descontos"
    const QStringList Movimentos = Coluna(
        QStringLiteral(
            "SELECT M.DESCRICAO || '|' || M.VALOR || '|' || M.TIPOMOV || '|' || "
            "CAST(FNVALORMOVFUNC(M.TIPOMOV, M.VALOR, F.SALARIO) AS NUMERIC(18, 2)) FROM "
            "MOVFUNCIONARIO M JOIN FUNCIONARIOS F "
            "ON F.CODFUNCIONARIO = M.CODFUNCIONARIO WHERE M.CODFUNCIONARIO = 9 AND M.DATA >= '%1' "
            "AND M.DATA <= '%2'")
            .arg(Inicio.toString(Qt::ISODate),
                 Inicio.addMonths(1).addDays(-1).toString(Qt::ISODate)));
    QCOMPARE(Movimentos.size(), 3);
    const auto Dinheiro = [](const QString &V) {
        return zfmt::formatFloat(QStringLiteral("###,##0.00"), V.toDouble());
    };
    for (const QString &M : Movimentos) {
        const QStringList P = M.split(u'|');
        const QRegularExpression Linha(
            QRegularExpression::escape(P[0]) + QStringLiteral("\\s+") +
            QRegularExpression::escape(Dinheiro(P[1])) + QStringLiteral("\\s+") +
            QRegularExpression::escape(P[2]) + QStringLiteral("\\s+") +
            QRegularExpression::escape(Dinheiro(P[3])) + QStringLiteral("\\s*\\n"));
        QCOMPARE(Texto.count(Linha), 2);
        const qsizetype Primeira = Texto.indexOf(Linha);
        QVERIFY2(Texto.indexOf(QStringLiteral("Salário base")) < Primeira &&
                     Primeira < Texto.indexOf(QStringLiteral("Totais")),
                 qPrintable(M));
    }
}

// MES and ANO go to the procedure as the texts typed: "05" as 05, a typed 5 as 5.
void TstReciboSalarial::mesComoDigitado_data() {
    QTest::addColumn<QString>("mes");
    QTest::newRow("05") << "05";
    QTest::newRow("5") << "5";
    QTest::newRow("12 da lista") << "";
}

void TstReciboSalarial::mesComoDigitado() {
    QFETCH(QString, mes);
    ScriptedPrompts Caixas;
    Abre();
    if (mes.isEmpty()) {
        Tela->EdMes->setCurrentIndex(11);
        mes = QStringLiteral("12");
    } else {
        Redigita(Tela->EdMes, mes);
    }
    Redigita(Tela->EdAno, AnoAtual());
    const QString Texto = Imprime();
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QCOMPARE(FBuilder->QMaster.ParamByName(QStringLiteral("MES")).Value().toString(), mes);
    QCOMPARE(FBuilder->QMaster.ParamByName(QStringLiteral("ANO")).Value().toString(), AnoAtual());
    QVERIFY2(
        Texto.contains(QStringLiteral("%1/").arg(mes.toInt(), 2, 10, QChar(u'0')) + AnoAtual()),
        qPrintable(Texto.left(600)));
}

// What the procedure refuses, and "Por Funcionário" without an employee: a message, no PDF,
// FOCO untouched, the screen stays open.
void TstReciboSalarial::entradaRecusada_data() {
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<bool>("semFuncionario");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("mês 13") << "13"
                            << "2005" << false << "Mês ou ano de referência inválido";
    QTest::newRow("mês com letras") << "ab"
                                    << "2005" << false << "Mês ou ano de referência inválido";
    QTest::newRow("ano pela metade") << "05"
                                     << "20" << false << "Mês ou ano de referência inválido";
    QTest::newRow("lista de funcionários vazia")
        << "05"
        << "2005" << true << "Nenhum funcionário escolhido";
    QTest::newRow("mês sem recibos") << "01"
                                     << "2000" << false << "Nenhum recibo no período.";
}

void TstReciboSalarial::entradaRecusada() {
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(bool, semFuncionario);
    QFETCH(QString, mensagem);
    GravaIni(QStringLiteral("FOCO"), Tipo, QString());
    if (semFuncionario)
        Dm->QFuncionarios.Close();
    ScriptedPrompts Caixas;
    Abre();
    Tela->CbFunc->setChecked(semFuncionario);
    Redigita(Tela->EdMes, mes);
    Redigita(Tela->EdAno, ano);
    QVERIFY(Imprime().isEmpty());
    QCOMPARE(Caixas.messages.size(), 1);
    QVERIFY2(Caixas.messages[0].text.contains(mensagem), qPrintable(Caixas.messages[0].text));
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Tipo), QString());
    QVERIFY(Tela && Tela->isVisible());
    Dm->AbreQuery(Dm->QFuncionarios, true);
}

// The printer kind is never shown: read on show, written back on close ("O" the first time).
void TstReciboSalarial::impressoras_data() {
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("primeira vez") << ""
                                  << "O";
    QTest::newRow("matricial") << "M"
                               << "M";
    QTest::newRow("outro valor") << "X"
                                 << "O";
}

void TstReciboSalarial::impressoras() {
    QFETCH(QString, guardado);
    QFETCH(QString, gravado);
    GravaIni(QStringLiteral("IMPRESSORAS"), Tipo, guardado);
    Abre();
    QRadioButton *Escolhido = guardado == QLatin1String("M") ? Tela->RbMatricial : Tela->RbOutros;
    QRadioButton *Outro = Escolhido == Tela->RbMatricial ? Tela->RbOutros : Tela->RbMatricial;
    QVERIFY(Escolhido->isChecked());
    QVERIFY(Escolhido->font().bold());
    QCOMPARE(Escolhido->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(!Outro->font().bold());
    QCOMPARE(Outro->palette().color(QPalette::WindowText), QColor(Qt::black));
    Fecha();
    QCOMPARE(LeIni(QStringLiteral("IMPRESSORAS"), Tipo), gravado);
    // the hidden instance's key is never written
    QCOMPARE(LeIni(QStringLiteral("IMPRESSORAS"), QStringLiteral("FRelMovFuncSalaraio")),
             QString());
}

// F6 previews and writes FOCO "V", F7 prints and writes "I"; Enter in the template list
// previews, Enter elsewhere moves on; Esc closes and frees the window, which gives back the
// report host.
void TstReciboSalarial::focoETeclas() {
    ScriptedPrompts Caixas;
    Abre();
    {
        FechaDialogo Previa;
        QTest::keyClick(Tela->DBGrid1, Qt::Key_F6);
        QCOMPARE(Previa.Abertos, QStringList{QStringLiteral("zrep::PreviewWindow")});
    }
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Tipo), QStringLiteral("V"));
    QVERIFY(!Imprime().isEmpty());
    QCOMPARE(LeIni(QStringLiteral("FOCO"), Tipo), QStringLiteral("I"));
    {
        FechaDialogo Previa;
        Tela->DBGrid1->setFocus();
        QTest::keyClick(Tela->DBGrid1, Qt::Key_Return);
        QCOMPARE(Previa.Abertos, QStringList{QStringLiteral("zrep::PreviewWindow")});
    }
    {
        FechaDialogo Designer;
        QTest::keyClick(Tela->DBGrid1, Qt::Key_F8);
        QCOMPARE(Designer.Abertos, QStringList{QStringLiteral("zrep::Designer")});
    }
    Tela->CbFunc->setFocus();
    QTest::keyClick(Tela->CbFunc, Qt::Key_Return);
    QVERIFY(Tela->focusWidget() == Tela->EdMes || Tela->focusWidget() == Tela->EdMes->lineEdit());
    QVERIFY(!Tela->CbFunc->isChecked());
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QTest::keyClick(Tela->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Tela);
    QVERIFY(!FormAberto(FBuilder));
}

// The popup of the template list: four items without shortcuts; the designer only after an
// addition, and the addition stored under "FRelMovFuncSalaraio_1".
void TstReciboSalarial::menuModelos_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("designer");
    QTest::addColumn<QString>("atual");
    QTest::newRow("novo") << "Novo"
                          << "Recibo Novo" << true << "Recibo Novo";
    QTest::newRow("novo cancelado") << "Novo"
                                    << "" << false << "Recibo Salarial";
    QTest::newRow("novo repetido") << "Novo"
                                   << "Recibo Salarial" << false << "Recibo Salarial";
    QTest::newRow("copiar") << "Copiar"
                            << "Recibo Cópia" << true << "Recibo Cópia";
    QTest::newRow("copiar cancelado") << "Copiar"
                                      << "" << false << "Recibo Salarial";
    QTest::newRow("importar") << "Importar"
                              << "RELPADRAO A4" << true << "RELPADRAO A4";
    QTest::newRow("importar cancelado") << "Importar"
                                        << "" << false << "Recibo Salarial";
}

void TstReciboSalarial::menuModelos() {
    QFETCH(QString, item);
    QFETCH(QString, resposta);
    QFETCH(bool, designer);
    QFETCH(QString, atual);
    Executa(QStringLiteral("DELETE FROM RELATORIOS WHERE TIPO = 'FRelMovFuncSalaraio_1' AND NOME "
                           "<> 'Recibo Salarial'"));
    ScriptedPrompts Caixas;
    Abre();
    FBuilder->NovoModelo = [&]() -> std::optional<TNovoModelo> {
        if (resposta.isEmpty())
            return std::nullopt;
        return TNovoModelo{resposta, QStringLiteral("RELPADRAO A4.rtm")};
    };
    FBuilder->OpenDialog1 = [&] {
        return resposta.isEmpty() ? QString()
                                  : QDir(Pasta).filePath(resposta + QStringLiteral(".rtm"));
    };
    Caixas.answerInput(resposta.isEmpty() ? std::nullopt : std::optional<QString>(resposta));
    TMenuModelos *Menu = Tela->MenuModelos();
    QStringList Itens;
    for (QAction *A : Menu->Menu()->actions())
        Itens << A->text();
    QCOMPARE(Itens, (QStringList{"Novo", "Copiar", "Excluir", "Importar"}));
    {
        FechaDialogo Dialogo;
        (item == QLatin1String("Novo")     ? Menu->Novo1
         : item == QLatin1String("Copiar") ? Menu->Copiar1
                                           : Menu->Importar1)
            ->trigger();
        QCOMPARE(Dialogo.Abertos,
                 designer ? QStringList{QStringLiteral("zrep::Designer")} : QStringList{});
    }
    QCOMPARE(Dm->QRelatorios.FieldByName(QStringLiteral("NOME"))->AsString(), atual);
    QCOMPARE(F->LinhasCommitadas(atual, Tipo), 1);
    QCOMPARE(F->LinhasCommitadas(atual, QStringLiteral("FRelMovFuncSalaraio")), 0);
    if (designer)
        QVERIFY(FBuilder->Report.templateFileName().endsWith(atual + QStringLiteral(".rtm")));
    const bool Repetido = resposta == QLatin1String("Recibo Salarial");
    QCOMPARE(Caixas.messages.size(), Repetido ? 1 : 0);
    if (Repetido)
        QCOMPARE(Caixas.messages[0].text, QStringLiteral("Modelo já Cadastrado"));
    // F2 is no shortcut on this screen
    const int Linhas =
        Coluna(QStringLiteral("SELECT NOME FROM RELATORIOS WHERE TIPO = 'FRelMovFuncSalaraio_1'"))
            .size();
    QTest::keyClick(Tela->DBGrid1, Qt::Key_F2);
    QCOMPARE(
        Coluna(QStringLiteral("SELECT NOME FROM RELATORIOS WHERE TIPO = 'FRelMovFuncSalaraio_1'"))
            .size(),
        Linhas);
}

// "Impressão" (Ctrl+P) of the employee list opens a new receipt window modally.
void TstReciboSalarial::impressaoDaListaDeFuncionarios() {
    TFPesqFuncionario Lista(*Dm, EntradasDaListaDeFuncionarios(*Dm));
    Lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Lista));
    QVERIFY(Lista.ImprimirReciboSalarial1->isEnabled());
    QStringList Vistas;
    QTimer Relogio;
    Relogio.setInterval(10);
    connect(&Relogio, &QTimer::timeout, this, [&] {
        for (QWidget *W : QApplication::topLevelWidgets())
            if (auto *R = qobject_cast<TFRelMovFuncSalaraio *>(W);
                R && R->isVisible() && R != FRelMovFuncSalaraio) {
                Vistas << R->objectName() + (R->IsModal() ? QStringLiteral(" modal") : QString());
                R->Close(); // frees it, and the top-level widgets it owns: look no further
                return;
            }
    });
    Relogio.start();
    QTest::keyClick(&Lista, Qt::Key_P, Qt::ControlModifier);
    Relogio.stop();
    QCOMPARE(Vistas, QStringList{Tipo + QStringLiteral(" modal")});
}

// "Sair-Esc" closes and frees the window, which gives back the report host; the hidden
// instance stays.
void TstReciboSalarial::sair() {
    Abre();
    QCOMPARE(Tela->SpeedButton3->text(), QStringLiteral("Sair-Esc"));
    QTest::mouseClick(Tela->SpeedButton3, Qt::LeftButton);
    QTRY_VERIFY(!Tela);
    QVERIFY(!FormAberto(FBuilder));
    QVERIFY(FRelMovFuncSalaraio);
}

// On a database whose movement procedure takes only the period, the receipts print the same:
// the month's movements are read once for every receipt, each employee's found by its code.
void TstReciboSalarial::mesmoReciboNoBancoDaSuite() {
    ScriptedPrompts Caixas;
    QStringList Textos;
    for (zdatabase::Procedures P :
         {zdatabase::Procedures::Ours, zdatabase::Procedures::ContractOnly}) {
        delete FRelMovFuncSalaraio;
        F.reset();
        F = std::make_unique<ReportsFixture>(P);
        Pasta = F->NovaPasta();
        FRelMovFuncSalaraio = new TFRelMovFuncSalaraio(*Dm);
        Abre();
        QString Texto = Imprime();
        Texto.remove(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d")));
        Textos << Texto;
        const bool SoPeriodo = P == zdatabase::Procedures::ContractOnly;
        QCOMPARE(FBuilder->Q1.SQL().first(),
                 SoPeriodo ? QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)")
                           : QStringLiteral(
                                 "SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF, :CODFUNCIONARIO)"));
        QCOMPARE(FBuilder->Pipe1.linkedMaster() != nullptr, SoPeriodo);
        Fecha();
    }
    QVERIFY2(Caixas.messages.isEmpty(), qPrintable(Caixas.messages.value(0).text));
    QVERIFY(Textos.first().contains(QStringLiteral("Vale quinzenal")));
    // the same lines; movements of one kind, which tie in "ORDER BY TIPO", may come in another
    // order from another procedure
    const auto Linhas = [](const QString &Texto) {
        QStringList L = Texto.split(u'\n');
        L.sort();
        return L;
    };
    QCOMPARE(Linhas(Textos.last()), Linhas(Textos.first()));
}

QTEST_MAIN(TstReciboSalarial)
#include "tst_report_receipt.moc"
