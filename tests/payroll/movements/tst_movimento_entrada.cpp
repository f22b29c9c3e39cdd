// Movement entry (TFMovFuncionarioSimples) from the main window and from the employee list,
// driven by control name and real keys on a throwaway demo database.

#include "payroll/data/UDm.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "payroll/shell/LigacaoTelas.h"
#include "payroll/shell/UPRincipal.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/DBRadioGroup.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "tests/payroll/movements/ProgramaTeste.h"
#include "tests/support/Telas.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using zforms::ScriptedPrompts;
using ztest::Controle;
using ztest::QuandoAbrir;
using ztest::Redigita;

namespace {

// Serves both as the mark taken before an entry and, after a save, as the key of the row just
// written. Both uses rest on new movements getting higher keys than the existing ones.
int UltimoMovimento(ProgramaTeste &p) {
    return p.Valor(QStringLiteral("SELECT MAX(CODMOVFUNCIONARIO) FROM MOVFUNCIONARIO")).toInt();
}

} // namespace

// Every slot arranges what will happen inside the windows first, and then calls the opener, which
// returns when the entry is over. The callback types, presses keys and records what it sees in
// local variables; the checks come afterwards, because a failing QVERIFY or QCOMPARE returns from
// its function and inside the callback would leave the entry window open. Saved rows are told from
// older ones by the highest key noted at the start. The program, its main window and Dm are shared
// by all slots, so an entry has to end with a save or a cancel before the next begins.
class TstMovimentoEntrada : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> programa;
    // Declared after programa and built on Dm, so it has to go first when the two are released.
    std::unique_ptr<TFPRincipal> principal;

    // Movements written after the one with key `antes` (a cancelled entry uses up its key).
    int Novos(int antes) {
        return programa
            ->Valor(
                QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO > :C"),
                {antes})
            .toInt();
    }

    // Opens the entry the way `abridor` does ("menu" or "lista" on employee `daLista`), with
    // the locator answered by `nome`, and runs `naJanela` inside the entry window.
    void Abre(const QString &abridor, const QString &tipo, const QString &nome, int daLista,
              std::function<void(zforms::Form *)> naJanela) {
        // Set up before the opener is called, since the opener does not return until the windows
        // are done. The wait for the entry window is handed to the locator step instead of being
        // started here, so that the locator, which opens first, is not taken for the entry.
        Localizador(nome, [naJanela] { QuandoAbrir(naJanela); });
        if (abridor == QLatin1String("menu")) {
            // From the main window there is no current employee, so daLista plays no part and
            // callers pass 0.
            principal->NovoMovimento(tipo);
            return;
        }
        // The employee list: its select, its employee current, the movement dataset open and
        // the type list as another screen left it (here: every type).
        Dm->QFuncionarios.Close();
        Dm->QFuncionarios.SetSQL(
            {QStringLiteral("select * from FUNCIONARIOS"), QStringLiteral("ORDER BY NOME")});
        Dm->AbreQuery(Dm->QFuncionarios, true);
        // The current employee of the list is what the entry keeps when the locator is cancelled;
        // a choice made in the locator replaces it.
        QVERIFY(Dm->QFuncionarios.Locate(QStringLiteral("CODFUNCIONARIO"), daLista));
        Dm->AbreQuery(Dm->QMovFuncionarios, true);
        Dm->QTipoMovFunc.Close();
        Dm->QTipoMovFunc.SetSQL(
            {QStringLiteral("select * from TIPOMOVFUNC"), QStringLiteral("ORDER BY DESCRICAO")});
        Dm->AbreQuery(Dm->QTipoMovFunc, true);
        NovoMovimentoDoFuncionario(*Dm, tipo);
    }

private slots:
    void initTestCase() {
        programa = std::make_unique<ProgramaTeste>();
        // Needs Dm, so it comes after the program has been built.
        principal = std::make_unique<TFPRincipal>(*Dm);
    }
    void cleanupTestCase() {
        // The reverse of the order in initTestCase: the window goes while the data module it was
        // built on is still there.
        principal.reset();
        programa.reset();
    }

    // A movement saved with F6 from each opener: TIPO, employee, type, TIPOMOV, date and value
    // reach the database. "Calcular em" takes the type's own setting; the title is the kind.
    void gravaDeCadaAbridor_data() {
        QTest::addColumn<QString>("abridor");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("localizador"); // empty: cancelled with Esc
        QTest::addColumn<int>("daLista");
        QTest::addColumn<QString>("tipoMov"); // beginning of the type's description
        QTest::addColumn<int>("codTipo");
        // The setting expected in the radio group after the type is picked, and later in TIPOMOV:
        // "%" or "$". The test never clicks the group, so the value has to come from the type.
        QTest::addColumn<QString>("calcularEm");
        QTest::addColumn<int>("funcionario");
        // The label depends on the opener: the main window leaves it as "Tipo", the employee list
        // puts the kind there.
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("menu acréscimo") << "menu"
                                        << "A"
                                        << "CARLOS" << 0 << "Horas" << 6 << "$" << 2 << "Tipo";
        QTest::newRow("menu desconto") << "menu"
                                       << "D"
                                       << "JULIANA" << 0 << "INSS" << 3 << "%" << 9 << "Tipo";
        // The list stands on employee 4, but the locator picks ANA, so the movement has to be
        // written for employee 1.
        QTest::newRow("lista acréscimo") << "lista"
                                         << "A"
                                         << "ANA" << 4 << "Gratif" << 8 << "$" << 1 << "Acréscimo";
        // Here the locator gives no answer and the movement stays with employee 4, on which the
        // list stands.
        QTest::newRow("lista, localizador cancelado")
            << "lista"
            << "D"
            << "" << 4 << "Empr" << 10 << "$" << 4 << "Desconto";
    }
    void gravaDeCadaAbridor() {
        QFETCH(QString, abridor);
        QFETCH(QString, tipo);
        QFETCH(QString, localizador);
        QFETCH(int, daLista);
        QFETCH(QString, tipoMov);
        QFETCH(int, codTipo);
        QFETCH(QString, calcularEm);
        QFETCH(int, funcionario);
        QFETCH(QString, rotulo);
        ScriptedPrompts caixas;
        const int antes = UltimoMovimento(*programa);
        const QDate data(2026, 3, 15);
        // Filled in while the window is open, because its controls are gone by the time the checks
        // run.
        QString nomeMostrado, rotuloMostrado, radioMostrado, tituloMostrado, tituloJanela;
        bool tipoPrimeiro = false, enterParaDescricao = false;
        // Becomes null when the window is deleted, which lets the test see that the window freed
        // itself without touching a dead pointer.
        QPointer<zforms::Form> entrada;

        Abre(abridor, tipo, localizador, daLista, [&](zforms::Form *janela) {
            entrada = janela;
            nomeMostrado = Controle<zdbctl::DBEdit>(janela, "DBEdit1")->text();
            rotuloMostrado = Controle<QLabel>(janela, "LbTipo")->text();
            if (auto *faixa = janela->findChild<TFaixaTitulo *>())
                tituloMostrado = faixa->Titulo();
            tituloJanela = janela->windowTitle();
            auto *tipos = Controle<zdbctl::DBLookupComboBox>(janela, "DBLookupComboBox1");
            // Noted before any key is sent, since typing and Enter move the focus on.
            tipoPrimeiro = janela->focusWidget() == tipos;
            // Typing the beginning of a description picks the type, as a user would do it; "Horas"
            // is enough for the type with code 6.
            QTest::keyClicks(tipos, tipoMov);
            QTest::keyClick(tipos, Qt::Key_Return); // Enter moves on to the description
            auto *descricao = Controle<zdbctl::DBComboBox>(janela, "EdDescricao");
            // The focus of an editable combo box may be reported on the box or on the line edit
            // inside it, so either one counts.
            enterParaDescricao = janela->focusWidget() == descricao ||
                                 janela->focusWidget() == descricao->lineEdit();
            QTest::keyClicks(janela->focusWidget(),
                             QStringLiteral("Teste %1 %2").arg(abridor).arg(codTipo));
            QTest::keyClick(janela->focusWidget(), Qt::Key_Return);
            // Digits alone are typed and the field puts the separators in: 150326 becomes 15 March
            // 2026, the date expected in the row.
            Redigita(Controle<zdbctl::DBEdit>(janela, "DBEdit2"), QStringLiteral("150326"));
            // A third decimal is rounded half up to cents (12,345 -> 12,35).
            Redigita(Controle<zdbctl::DBEdit>(janela, "DBEdit3"), QStringLiteral("12,345"));
            // Item 0 is "%" and item 1 is "$"; a negative index means that nothing is selected and
            // gives an empty text, which matches no row.
            const int item = Controle<zdbctl::DBRadioGroup>(janela, "DBRadioGroup2")->itemIndex();
            radioMostrado = item < 0
                                ? QString()
                                : QStringList{QStringLiteral("%"), QStringLiteral("$")}.at(item);
            // Goes to whichever control has the focus, the way a real key press would.
            QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
        });
        // The save must not raise a box. If one came up, its text is printed, which tells more
        // than a failed condition would.
        QVERIFY2(caixas.messages.isEmpty(),
                 caixas.messages.isEmpty() ? "" : qPrintable(caixas.messages.first().text));
        // The window may be deleted a little after it closes, so this waits, running the event
        // loop, instead of checking once.
        QTRY_VERIFY(entrada.isNull()); // the window freed itself
        QVERIFY(tipoPrimeiro);
        QVERIFY(enterParaDescricao);

        QCOMPARE(rotuloMostrado, rotulo);
        // The title says what is being entered, from either opener.
        const QString titulo =
            tipo == QLatin1String("A") ? QStringLiteral("Acréscimo") : QStringLiteral("Desconto");
        QCOMPARE(tituloMostrado, titulo);
        QCOMPARE(tituloJanela, titulo);
        QCOMPARE(radioMostrado, calcularEm);

        QCOMPARE(Novos(antes), 1);
        // Exactly one row was added, as just checked, so the highest key is the movement saved
        // above.
        const int novo = UltimoMovimento(*programa);
        const QVariantList r = programa->Linha(
            QStringLiteral(
                "SELECT TIPO, CODFUNCIONARIO, CODTIPOMOVFUNC, TIPOMOV, DATA, VALOR, PAGO, DESCRICAO"
                " FROM MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO = :C"),
            {novo});
        QCOMPARE(r.value(0).toString(), tipo);
        QCOMPARE(r.value(1).toInt(), funcionario);
        QCOMPARE(r.value(2).toInt(), codTipo);
        QCOMPARE(r.value(3).toString(), calcularEm);
        QCOMPARE(r.value(4).toDate(), data);
        // The 12,345 typed in the window is stored already rounded, not merely shown that way.
        QCOMPARE(r.value(5).toDouble(), 12.35);
        QCOMPARE(r.value(6).toString(), QStringLiteral("N"));
        QCOMPARE(r.value(7).toString(), QStringLiteral("Teste %1 %2").arg(abridor).arg(codTipo));
        // The employee the window showed is the one the movement was written for.
        if (!localizador.isEmpty())
            QCOMPARE(nomeMostrado,
                     programa
                         ->Valor(QStringLiteral(
                                     "SELECT NOME FROM FUNCIONARIOS WHERE CODFUNCIONARIO = :F"),
                                 {funcionario})
                         .toString());
    }

    // A "%" movement beyond 100 % is refused with one message, the entry kept as typed; at
    // 100 % it saves.
    void percentualAcimaDeCem() {
        ScriptedPrompts caixas;
        const int antes = UltimoMovimento(*programa);
        // Starts as false so that a callback that never ran cannot pass for a window that stayed
        // open. The state below starts as Inactive for the same reason.
        bool continuaAberta = false;
        QString valorDepois;
        zdb::DatasetState estado = zdb::DatasetState::Inactive;
        QPointer<zforms::Form> entrada;
        Abre(QStringLiteral("menu"), QStringLiteral("D"), QStringLiteral("JULIANA"), 0,
             [&](zforms::Form *janela) {
                 entrada = janela;
                 auto *tipos = Controle<zdbctl::DBLookupComboBox>(janela, "DBLookupComboBox1");
                 QTest::keyClicks(tipos, QStringLiteral("INSS"));
                 QTest::keyClick(tipos, Qt::Key_Return);
                 auto *valor = Controle<zdbctl::DBEdit>(janela, "DBEdit3");
                 // The smallest amount above the limit at two decimals; 100 itself, typed further
                 // down, has to pass.
                 Redigita(valor, QStringLiteral("100,01"));
                 QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
                 // State and text are taken between the refusal and the correction, the only
                 // moment when they show that the entry was kept.
                 continuaAberta = janela->isVisible();
                 estado = Dm->QMovFuncionarios.State();
                 valorDepois = valor->text();
                 // Had the window closed, its controls would no longer be there to type into; the
                 // checks after Abre then report it.
                 if (!continuaAberta)
                     return;
                 Redigita(valor, QStringLiteral("100"));
                 QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
             });
        QTRY_VERIFY(entrada.isNull());
        QVERIFY(continuaAberta);
        // A refused save leaves the dataset inserting, so the same record can be corrected and
        // posted again.
        QCOMPARE(estado, zdb::DatasetState::Insert);
        QVERIFY2(valorDepois.contains(QStringLiteral("100,01")), qPrintable(valorDepois));
        QCOMPARE(caixas.messages.size(), 1);
        // The message has to name the limit, written with two decimals.
        QVERIFY2(caixas.messages.first().text.contains(QStringLiteral("100,00%")),
                 qPrintable(caixas.messages.first().text));
        // The refused attempt left no row behind: two presses of F6, one movement.
        QCOMPARE(Novos(antes), 1);
        QCOMPARE(programa
                     ->Valor(QStringLiteral("SELECT VALOR FROM MOVFUNCIONARIO WHERE "
                                            "CODMOVFUNCIONARIO = :C"),
                             {UltimoMovimento(*programa)})
                     .toDouble(),
                 100.0);
    }

    // Without a type the save is refused with the required-field message and the entry stays
    // as typed; F7 does nothing; Esc cancels and writes nothing.
    void tipoObrigatorio() {
        ScriptedPrompts caixas;
        const int antes = UltimoMovimento(*programa);
        bool continuaAberta = false, depoisDeF7 = false;
        QString descricaoDepois;
        zdb::DatasetState estado = zdb::DatasetState::Inactive;
        Abre(QStringLiteral("menu"), QStringLiteral("A"), QStringLiteral("CARLOS"), 0,
             [&](zforms::Form *janela) {
                 // Enter with no type chosen still moves on to the description, where the next
                 // keys go.
                 QTest::keyClick(janela->focusWidget(), Qt::Key_Return);
                 QTest::keyClicks(janela->focusWidget(), QStringLiteral("Sem tipo"));
                 QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
                 // Recorded after F6 and again after F7, so that a window closed by F7 is not
                 // blamed on the refused save.
                 continuaAberta = janela->isVisible();
                 descricaoDepois =
                     Controle<zdbctl::DBComboBox>(janela, "EdDescricao")->currentText();
                 estado = Dm->QMovFuncionarios.State();
                 QTest::keyClick(janela->focusWidget(), Qt::Key_F7);
                 depoisDeF7 = janela->isVisible();
                 // Leaves without any question, which is why a single message, the one from F6, is
                 // expected below.
                 QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
             });
        QVERIFY(continuaAberta);
        QVERIFY(depoisDeF7);
        QCOMPARE(descricaoDepois, QStringLiteral("Sem tipo"));
        // Seen before Esc; after it the dataset must be back in Browse, because the next entry
        // uses the same one.
        QCOMPARE(estado, zdb::DatasetState::Insert);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QVERIFY2(caixas.messages.first().text.contains(QStringLiteral("Tipo")),
                 qPrintable(caixas.messages.first().text));
        QCOMPARE(Novos(antes), 0);
        QCOMPARE(Dm->QMovFuncionarios.State(), zdb::DatasetState::Browse);
    }

    // No employee (the locator left with Esc, opened from the main window): F6 is refused
    // with one message naming "Funcionário", the entry stays as typed; the "F3" button then
    // picks the employee and F6 saves.
    void semFuncionario() {
        ScriptedPrompts caixas;
        const int antes = UltimoMovimento(*programa);
        QString nomeMostrado, valorDepois;
        bool continuaAberta = false;
        zdb::DatasetState estado = zdb::DatasetState::Inactive;
        // The -1 cannot be mistaken for a count, so the check for exactly 1 fails if the callback
        // never got this far.
        int mensagensAntesDoF3 = -1;
        QPointer<zforms::Form> entrada;
        Abre(QStringLiteral("menu"), QStringLiteral("A"), QString(), 0, [&](zforms::Form *janela) {
            entrada = janela;
            nomeMostrado = Controle<zdbctl::DBEdit>(janela, "DBEdit1")->text();
            // The type box has the focus when the window opens, so these keys pick the type there.
            QTest::keyClicks(janela->focusWidget(), QStringLiteral("Horas"));
            Redigita(Controle<zdbctl::DBEdit>(janela, "DBEdit3"), QStringLiteral("80"));
            QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
            continuaAberta = janela->isVisible();
            // Type and value are filled in by now, so the employee is the one thing the save can
            // be refused for.
            estado = Dm->QMovFuncionarios.State();
            valorDepois = Controle<zdbctl::DBEdit>(janela, "DBEdit3")->text();
            // Counted here as well as at the end: both must be 1, which shows that the second F6
            // brought no further message.
            mensagensAntesDoF3 = int(caixas.messages.size());
            if (!continuaAberta)
                return;
            // Prepared before the click, because the button opens the locator at once and it has
            // to find its answer waiting.
            Localizador(QStringLiteral("CARLOS"));
            QTest::mouseClick(Controle<QPushButton>(janela, "BtnLocFunc"), Qt::LeftButton);
            QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
            // If the second save is refused as well, Esc closes the window so that the test goes
            // on to its checks instead of waiting on an open entry.
            if (janela->isVisible())
                QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
        });
        QTRY_VERIFY(entrada.isNull());
        QCOMPARE(nomeMostrado, QString()); // the employee list was closed, no search made
        QVERIFY(continuaAberta);
        QCOMPARE(estado, zdb::DatasetState::Insert);
        QCOMPARE(valorDepois, QStringLiteral("80"));
        QCOMPARE(mensagensAntesDoF3, 1);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QVERIFY2(caixas.messages.first().text.contains(QStringLiteral("\"Funcionário\"")),
                 qPrintable(caixas.messages.first().text));
        QCOMPARE(Novos(antes), 1);
        const QVariantList r =
            programa->Linha(QStringLiteral("SELECT CODFUNCIONARIO, CODTIPOMOVFUNC, VALOR FROM "
                                           "MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO = :C"),
                            {UltimoMovimento(*programa)});
        // Employee 2 is CARLOS, picked with the button, and type 6 is "Horas", typed before the
        // refusal: what was entered then is still in the saved row.
        QCOMPARE(r.value(0).toInt(), 2);
        QCOMPARE(r.value(1).toInt(), 6);
        QCOMPARE(r.value(2).toDouble(), 80.0);
    }

    // "Descontos" (Ctrl+D) and "Acréscimos" (Ctrl+A) from the employee list's search box run
    // the locator, then the entry of that kind (its label says which); it offers the movement
    // types of that kind, whether nothing has opened the type list since start-up or another
    // entry left it filtered by the other kind; the movement saves with the type picked.
    void listaOfereceTiposDoTipo_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("antes"); // how the type list was left: "" closed since start-up
        QTest::addColumn<QStringList>("oferecidos");
        // In alphabetical order, the order in which the box has to show them; a type of the other
        // kind or one out of place fails the comparison.
        const QStringList descontos{
            "Adiantamento Salarial", "Empréstimo Pessoal", "Faltas e Atrasos", "INSS", "Vale",
            "Vale-Transporte"};
        const QStringList acrescimos{"Adicional Noturno", "Gratificação", "Horas Extras",
                                     "Prêmio por Meta"};
        QTest::newRow("descontos logo ao iniciar") << "D"
                                                   << "" << descontos;
        QTest::newRow("acréscimos logo ao iniciar") << "A"
                                                    << "" << acrescimos;
        // The type list is first left filtered by "A", so an entry that did not filter again would
        // offer additions here.
        QTest::newRow("descontos depois de acréscimos") << "D"
                                                        << "A" << descontos;
        QTest::newRow("acréscimos depois de descontos") << "A"
                                                        << "D" << acrescimos;
    }
    void listaOfereceTiposDoTipo() {
        QFETCH(QString, tipo);
        QFETCH(QString, antes);
        QFETCH(QStringList, oferecidos);
        ScriptedPrompts caixas;
        const int ultimo = UltimoMovimento(*programa);
        // Puts the type list in the state the row asks for: closed with its unfiltered select, or
        // filtered by the other kind as an earlier entry would leave it.
        Dm->QTipoMovFunc.Close();
        if (antes.isEmpty())
            Dm->QTipoMovFunc.SetSQL({QStringLiteral("select * from TIPOMOVFUNC"),
                                     QStringLiteral("ORDER BY DESCRICAO")});
        else
            Dm->FiltraTipoMov(antes);
        QPointer<TFPesqFuncionario> lista =
            new TFPesqFuncionario(*Dm, EntradasDaListaDeFuncionarios(*Dm));
        lista->Show();
        auto *pesquisa = Controle<QLineEdit>(lista, "EdPesquisa");
        // The search ends on employee 4, which is the employee expected in the saved movement.
        QTest::keyClicks(pesquisa, QStringLiteral("JO"));
        QTest::keyClick(pesquisa, Qt::Key_Return);
        QStringList mostrados;
        QString rotulo;
        // The locator is left with Esc, so the employee of the list is kept. The inner callback
        // uses this slot's own variables, which live on because the key press below does not
        // return until the entry closes.
        Localizador(QString(), [&] {
            QuandoAbrir([&](zforms::Form *janela) {
                rotulo = Controle<QLabel>(janela, "LbTipo")->text();
                auto *tipos = Controle<zdbctl::DBLookupComboBox>(janela, "DBLookupComboBox1");
                // The items are read after the list has really been dropped down, so the check is
                // on what a user would be offered.
                tipos->showPopup();
                tipos->hidePopup();
                for (int i = 0; i < tipos->count(); ++i)
                    mostrados << tipos->itemText(i);
                // Four letters are needed to tell the two first types apart: "Adiantamento
                // Salarial" and "Adicional Noturno" share "Adi", and "Adia" can pick only the
                // deduction.
                QTest::keyClicks(tipos, oferecidos.first().left(4));
                Redigita(Controle<zdbctl::DBEdit>(janela, "DBEdit3"), QStringLiteral("10"));
                QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
                if (janela->isVisible()) // refused: leave, so that the test reports it
                    QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
            });
        });
        // The keys are sent to the search box itself, where Ctrl+A would normally select the text;
        // the list's shortcut has to come first.
        QTest::keyClick(pesquisa, tipo == QLatin1String("D") ? Qt::Key_D : Qt::Key_A,
                        Qt::ControlModifier);
        // Closed before the checks, since a failing one returns from the slot and would leave the
        // list open for the next row.
        lista->Close();
        QCOMPARE(rotulo, tipo == QLatin1String("D") ? QStringLiteral("Desconto")
                                                    : QStringLiteral("Acréscimo"));
        QCOMPARE(mostrados, oferecidos);
        QVERIFY2(caixas.messages.isEmpty(),
                 caixas.messages.isEmpty() ? "" : qPrintable(caixas.messages.first().text));
        QCOMPARE(Novos(ultimo), 1);
        const QVariantList r = programa->Linha(
            QStringLiteral("SELECT m.TIPO, m.CODFUNCIONARIO, t.DESCRICAO FROM MOVFUNCIONARIO m"
                           " JOIN TIPOMOVFUNC t ON t.CODTIPOMOVFUNC = m.CODTIPOMOVFUNC WHERE "
                           "m.CODMOVFUNCIONARIO = :C"),
            {UltimoMovimento(*programa)});
        QCOMPARE(r.value(0).toString(), tipo);
        // Employee 4 is where the search for "JO" left the list, so the cancelled locator did not
        // change it.
        QCOMPARE(r.value(1).toInt(), 4);
        QCOMPARE(r.value(2).toString(), oferecidos.first());
    }

    // A date that is not one ("32/13/26"), left with Enter or saved with F6, gives one error
    // box each time, also when the box is a real window, and the focus comes back to "Data"
    // with the text kept; corrected, the entry saves.
    void dataInvalidaUmaCaixa() {
        ScriptedPrompts caixas;
        // A real box takes the focus away from the field and gives it back, and those focus
        // changes could make the field check its text a second time.
        caixas.ShowWindows(true);
        const int antes = UltimoMovimento(*programa);
        int depoisDoEnter = -1, depoisDoF6 = -1;
        bool focoAposEnter = false, focoAposF6 = false;
        QString mostrado;
        Abre(QStringLiteral("menu"), QStringLiteral("D"), QStringLiteral("CARLOS"), 0,
             [&](zforms::Form *janela) {
                 QTest::keyClicks(janela->focusWidget(), QStringLiteral("Vale"));
                 auto *data = Controle<zdbctl::DBEdit>(janela, "DBEdit2");
                 // The six digits appear as 32/13/26: neither the day nor the month exists, so the
                 // text is refused when the field is left.
                 Redigita(data, QStringLiteral("321326"));
                 QTest::keyClick(data, Qt::Key_Return);
                 // Asks the application which control has the focus, not the form: a form still
                 // names its last focused child while another window is active. The wait allows
                 // for the box closing and the focus coming back through the event loop.
                 focoAposEnter =
                     QTest::qWaitFor([&] { return QApplication::focusWidget() == data; });
                 // Gives a second box time to turn up; counting at once could miss one that comes
                 // late.
                 QTest::qWait(50);
                 depoisDoEnter = int(caixas.messages.size());
                 // Sent with the bad text still in place, so the save meets the same error that
                 // Enter did.
                 QTest::keyClick(data, Qt::Key_F6);
                 focoAposF6 = QTest::qWaitFor([&] { return QApplication::focusWidget() == data; });
                 QTest::qWait(50);
                 depoisDoF6 = int(caixas.messages.size());
                 mostrado = data->displayText();
                 Redigita(data, QStringLiteral("150326"));
                 Redigita(Controle<zdbctl::DBEdit>(janela, "DBEdit3"), QStringLiteral("50"));
                 QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
                 if (janela->isVisible())
                     QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
             });
        QCOMPARE(depoisDoEnter, 1);
        QVERIFY(focoAposEnter);
        // The count runs on from the first box: 1 after Enter, 2 after F6, and still 2 at the end,
        // once the corrected date has been saved.
        QCOMPARE(depoisDoF6, 2);
        QVERIFY(focoAposF6);
        QCOMPARE(mostrado, QStringLiteral("32/13/26"));
        for (const auto &m : caixas.messages)
            QCOMPARE(m.text, QStringLiteral("'32/13/26' não é uma data válida"));
        QCOMPARE(caixas.messages.size(), 2);
        QCOMPARE(Novos(antes), 1);
    }

    // Closing otherwise asks "O Arquivo foi alterado!...": Cancel stays, No cancels the entry.
    void fecharPergunta() {
        ScriptedPrompts caixas;
        // Answers are used in the order given: Cancel for the first attempt to close, No for the
        // second.
        caixas.answer(zforms::Cancel);
        caixas.answer(zforms::No);
        const int antes = UltimoMovimento(*programa);
        bool ficouAberta = false;
        Abre(QStringLiteral("menu"), QStringLiteral("D"), QStringLiteral("CARLOS"), 0,
             [&](zforms::Form *janela) {
                 // Nothing has been typed, and the question comes all the same: a new entry counts
                 // as changed from the start.
                 janela->close();
                 ficouAberta = janela->isVisible();
                 // This time the answer is No, so the window closes and the movement is dropped.
                 janela->close();
             });
        QVERIFY(ficouAberta);
        QCOMPARE(caixas.messages.size(), 2);
        QCOMPARE(caixas.messages.first().text,
                 QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"));
        QCOMPARE(caixas.messages.first().caption, QStringLiteral("Atenção"));
        QCOMPARE(Novos(antes), 0);
    }

    // Closing and answering Sim saves: refused without a type (the error shown, the window
    // open with what was typed), saved once the type is picked.
    void fecharPerguntaSim() {
        ScriptedPrompts caixas;
        // One answer for each box in turn: Yes to saving, Ok to the error about the type, Yes
        // again once the type is there.
        caixas.answer(zforms::Yes);
        caixas.answer(zforms::Ok); // the error box
        caixas.answer(zforms::Yes);
        const int antes = UltimoMovimento(*programa);
        bool ficouAberta = false;
        QString valorDepois;
        QPointer<zforms::Form> entrada;
        Abre(QStringLiteral("menu"), QStringLiteral("D"), QStringLiteral("CARLOS"), 0,
             [&](zforms::Form *janela) {
                 entrada = janela;
                 auto *valor = Controle<zdbctl::DBEdit>(janela, "DBEdit3");
                 Redigita(valor, QStringLiteral("25"));
                 // Yes leads to a save without a type; the refusal has to stop the closing too, or
                 // the value typed would be lost.
                 janela->close();
                 ficouAberta = janela->isVisible();
                 valorDepois = valor->text();
                 QTest::keyClicks(Controle<zdbctl::DBLookupComboBox>(janela, "DBLookupComboBox1"),
                                  QStringLiteral("Vale"));
                 // Type and value are both there now, so the same answer saves and the window
                 // closes.
                 janela->close();
                 if (janela->isVisible()) // refused again: leave, so that the test reports it
                     QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
             });
        QTRY_VERIFY(entrada.isNull());
        QVERIFY(ficouAberta);
        QCOMPARE(valorDepois, QStringLiteral("25"));
        // Question, error, question: a save that works adds no box of its own.
        QCOMPARE(caixas.messages.size(), 3);
        QCOMPARE(caixas.messages.at(1).icon, zforms::MsgIcon::Error);
        QVERIFY2(caixas.messages.at(1).text.contains(QStringLiteral("Tipo")),
                 qPrintable(caixas.messages.at(1).text));
        QCOMPARE(caixas.messages.at(2).text,
                 QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"));
        QCOMPARE(Novos(antes), 1);
        QCOMPARE(programa
                     ->Valor(QStringLiteral(
                                 "SELECT VALOR FROM MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO = :C"),
                             {UltimoMovimento(*programa)})
                     .toDouble(),
                 25.0);
    }

    // The employee list's popup: "Acréscimos" opens the entry for the list's employee (kind label
    // "Acréscimo"), "Copiar Movimentação" opens the monthly generation.
    void daListaDeFuncionarios() {
        ScriptedPrompts caixas;
        const int antes = UltimoMovimento(*programa);
        Dm->FiltraTipoMov(QStringLiteral("A")); // as the main window's entry left it
        QPointer<TFPesqFuncionario> lista =
            new TFPesqFuncionario(*Dm, EntradasDaListaDeFuncionarios(*Dm));
        lista->Show();
        auto *pesquisa = Controle<QLineEdit>(lista, "EdPesquisa");
        QTest::keyClicks(pesquisa, QStringLiteral("JO"));
        QTest::keyClick(pesquisa, Qt::Key_Return);
        // Makes sure the search stopped on the employee that the saved movement is checked against
        // below.
        QCOMPARE(Dm->QFuncionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), 4);
        QString rotulo;
        Localizador(QString(), [&] {
            QuandoAbrir([&](zforms::Form *janela) {
                rotulo = Controle<QLabel>(janela, "LbTipo")->text();
                // Only the type is picked and no value is typed, and the save is still expected to
                // go through.
                QTest::keyClicks(janela->focusWidget(), QStringLiteral("Gratif"));
                QTest::keyClick(janela->focusWidget(), Qt::Key_F6);
                if (janela->isVisible()) // refused: leave, so that the test reports it
                    QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
            });
        });
        // Triggers the popup's action by its object name, so the menu itself need not be opened.
        // The call comes back after the entry has closed, and the checks can follow directly.
        lista->findChild<QAction *>(QStringLiteral("Acrescimo1"))->trigger();
        QCOMPARE(rotulo, QStringLiteral("Acréscimo"));
        QCOMPARE(Novos(antes), 1);
        QCOMPARE(
            programa
                ->Valor(
                    QStringLiteral(
                        "SELECT CODFUNCIONARIO FROM MOVFUNCIONARIO WHERE CODMOVFUNCIONARIO = :C"),
                    {UltimoMovimento(*programa)})
                .toInt(),
            4);

        QString copia;
        // Set up before the action is triggered, because the window opens inside that call and has
        // to be closed from within it.
        QuandoAbrir([&](zforms::Form *janela) {
            copia = janela->objectName();
            // The key goes to the window itself when none of its controls has the focus.
            QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_Escape);
        });
        lista->findChild<QAction *>(QStringLiteral("CopiarMovimentao1"))->trigger();
        QCOMPARE(copia, QStringLiteral("FAddMovFunc"));
        QVERIFY(caixas.messages.isEmpty());
        lista->Close();
    }

    // The suggestions are every distinct description ever recorded, sorted, read afresh each
    // time the window opens.
    void sugestoes() {
        // Written straight to the database, not through an entry window, so the new description
        // can reach the suggestions only by being read from the table.
        programa->Estacao().Executa(
            QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, "
                           "DESCRICAO, VALOR, TIPO, DATA, PAGO)"
                           " VALUES (GEN_ID(GEN_MOVFUNCIONARIO, 1), 5, 'Ajuste de caixa', 10, 'D', "
                           "CURRENT_DATE, 'N')"));
        QStringList esperadas;
        {
            // A transaction of its own, limited to this block: the query is closed and gone before
            // it ends, and nothing stays open while the entry window does its own reading.
            zdb::Transaction t(&programa->Estacao().Banco().connection());
            zdb::Query q;
            q.SetDatabase(&programa->Estacao().Banco().connection());
            q.SetTransaction(&t);
            q.SetSQL({QStringLiteral(
                "SELECT DISTINCT DESCRICAO FROM MOVFUNCIONARIO ORDER BY DESCRICAO")});
            q.Open();
            // Every row is fetched before the loop, so that RecordCount covers the whole result.
            q.FetchAll();
            for (int i = 0; i < q.RecordCount(); ++i)
                esperadas << q.RowValue(i, q.Fields().first()).toString();
            q.Close();
        }
        // Without this, two lists that both lacked the new description would still compare as
        // equal.
        QVERIFY(esperadas.contains(QStringLiteral("Ajuste de caixa")));
        QStringList mostradas;
        Abre(QStringLiteral("menu"), QStringLiteral("A"), QStringLiteral("CARLOS"), 0,
             [&](zforms::Form *janela) {
                 auto *descricao = Controle<zdbctl::DBComboBox>(janela, "EdDescricao");
                 for (int i = 0; i < descricao->count(); ++i)
                     mostradas << descricao->itemText(i);
                 QTest::keyClick(janela->focusWidget(), Qt::Key_Escape);
             });
        // Compares order as well as content. The expected order comes from the database's own
        // sorting, so accented letters are not left to the rules of a sort done here.
        QCOMPARE(mostradas, esperadas);
    }
};

// The program's application object: an exception that reaches the event loop (a refused
// text leaving its edit) is shown in the standard error box.
int main(int argc, char **argv) {
    // Has to exist before any window is made, and is declared before the test object so that it
    // outlives it.
    zforms::Application app(argc, argv);
    TstMovimentoEntrada test;
    // QTEST_MAIN would do this by itself; with a main written by hand it is needed for Qt Test to
    // look up test data relative to the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_movimento_entrada.moc"
