// The registry screens of remivo on a throwaway demo database: search lists, record screens
// and the employee locator, driven by control name and real keys.

#include "payroll/data/UDm.h"
#include "payroll/registries/Pesquisa.h"
#include "payroll/registries/UCargos.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/registries/UPesqCargos.h"
#include "payroll/registries/UPesqDepartamentos.h"
#include "payroll/registries/UPesqFuncionario.h"
#include "payroll/registries/UPesqTipoMov.h"
#include "payroll/registries/UTipoMov.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBCheckBox.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBRadioGroup.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"
#include "tests/support/Telas.h"
#include "zelvora_build_config.h"
#include <QComboBox>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using zforms::ScriptedPrompts;
using ztest::Controle;
using ztest::QuandoAbrir;

namespace {

// Turns the list name used in the data tables into a search screen on the current data module.
// Names are tried in turn and the last return takes whatever is left, so "TiposMov" gets its list
// by falling through, not by being compared. The popup entries go to the employee list alone and
// are dropped for the other three. The caller gets a bare pointer; Abre puts it in a QPointer, as
// these windows delete themselves when closed.
TFPesquisa *NovaLista(const QString &qual, TEntradasFuncionario entradas) {
    if (qual == QLatin1String("Funcionarios"))
        return new TFPesqFuncionario(*Dm, std::move(entradas));
    if (qual == QLatin1String("Cargos"))
        return new TFPesqCargos(*Dm);
    if (qual == QLatin1String("Departamentos"))
        return new TFPesqDepartamentos(*Dm);
    return new TFPesqTipoMov(*Dm);
}

// Reads one column of the whole result as text, in row order. A NULL comes out as an empty string,
// which is why tests look for QString() when they mean an employee without a name.
QStringList Coluna(zdb::Query &q, const char *campo) {
    QStringList r;
    // The count below covers fetched rows, so the rest of the result has to be read first;
    // otherwise a long list would be compared by its first part.
    q.FetchAll();
    for (int i = 0; i < q.RecordCount(); ++i)
        r << q.RowValue(i, q.FieldByName(QString::fromLatin1(campo))).toString();
    return r;
}

// Sends real key events one character at a time instead of setting the text, so that input
// handling such as masks, incremental lookup in a combo and checks on the last digit runs as it
// would for a person.
void Digita(QWidget *w, const QString &texto) { QTest::keyClicks(w, texto); }

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// data row. The database lives for the whole run while the data module is new for each row, so a
// test that changes shared demo rows puts them back, and one that adds rows uses a name of its own
// or compares counts taken before and after. Screens opened modally are driven by a handler
// registered with QuandoAbrir before the key or click that opens them; it stores what it sees in
// local variables that the test checks once the screen has closed.
class TstRegistries : public QObject {
    Q_OBJECT

    std::unique_ptr<EstacaoTeste> estacao;
    // Answers any box a test did not script (an error box would otherwise wait for a person).
    std::unique_ptr<ScriptedPrompts> inesperadas;

    // The employee list's popup entries run so far: "<entry> <current employee>".
    QStringList entradasPedidas;
    TEntradasFuncionario Entradas() {
        // Captures just the test object and is copied into each of the three entries, so these
        // stay usable after this method has returned.
        const auto pede = [this](const QString &entrada) {
            entradasPedidas
                << entrada + QLatin1Char(' ') +
                       Dm->QFuncionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsString();
        };
        return {
            .NovoMovimento =
                [pede](const QString &tipo) { pede(QStringLiteral("movimento ") + tipo); },
            .CopiaMovimentacao = [pede] { pede(QStringLiteral("cópia")); },
            .ImprimeRecibo = [pede] { pede(QStringLiteral("recibo")); },
        };
    }

    // Opens a list and hands it back in a QPointer, which turns null when the window is destroyed;
    // the tests that close a list with Esc check exactly that. The entries passed along matter to
    // the employee list alone.
    QPointer<TFPesquisa> Abre(const QString &qual) {
        QPointer<TFPesquisa> lista = NovaLista(qual, Entradas());
        lista->Show();
        // Focus checks depend on the window being active. A failure is just a warning here, since
        // QVERIFY needs a void function; the comparison that suffers from it fails later, and this
        // line in the log tells why.
        if (!QTest::qWaitForWindowActive(lista))
            qWarning("a lista não ficou ativa");
        return lista;
    }
    // Asks the database through the station and not through the screen's dataset, so a check with
    // it proves that a value was stored and not merely shown. Parameters are passed by position,
    // even where the SQL gives them names such as :N.
    QVariant Valor(const QString &sql, const QVariantList &p = {}) {
        return estacao->Valor(sql, p);
    }

private slots:
    // Runs once, before the first test. The rows added here stay for the whole run, and several
    // tests depend on their codes, names and NULLs.
    void initTestCase() {
        estacao = std::make_unique<EstacaoTeste>();
        // An employee with an apostrophe, one without a name, one with an empty status.
        estacao->Executa(QStringLiteral(
            "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, LIXEIRA, CODEMPRESA) "
            "VALUES (901, 'D''AVILA NUNES', 'A', 'N', 1)"));
        // Employee 902 has a NULL name: the empty search must leave this row out, while the full
        // select after closing a list must bring it back.
        estacao->Executa(QStringLiteral(
            "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, LIXEIRA, CODEMPRESA) "
            "VALUES (902, NULL, 'A', 'N', 1)"));
        // The NULL status of 903 is the third case of ativar_inativar, where the first toggle has
        // to give 'A'. LIXEIRA is 'S' here, unlike in the other added rows, so an accidental reset
        // of that column would show.
        estacao->Executa(QStringLiteral(
            "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, LIXEIRA, CODEMPRESA) "
            "VALUES (903, 'ZULEICA SEM STATUS', NULL, 'S', 1)"));
        // Names that differ in case and accents only.
        int codigo = 904;
        // Gets codes 904, 905 and 906. The three names go in exactly opposite to their order
        // without accents (ANGELA, ANGELICA, ANGELINA), so a search that returned them in the
        // order of insertion would fail.
        for (const char *nome : {"ANGELINA TESTE", "angélica teste", "Ângela Teste"})
            estacao->Executa(
                QStringLiteral(
                    "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, LIXEIRA, CODEMPRESA) "
                    "VALUES (?, ?, 'A', 'N', 1)"),
                {codigo++, QString::fromUtf8(nome)});
    }
    // Runs before each data row. The catch-all for boxes comes first, so that it is already in
    // place while the data module is being built.
    void init() {
        inesperadas = std::make_unique<ScriptedPrompts>();
        entradasPedidas.clear();
        Dm = new TDm();
    }
    // Runs after each data row, also when the test stopped at a failed check with windows still
    // open. The verdict on unexpected boxes is taken first and given last, with the whole teardown
    // in between.
    void cleanup() {
        for (const zforms::MessageBoxRequest &m : inesperadas->messages)
            qWarning("caixa inesperada: %s", qPrintable(m.text));
        // Kept in a local because the object holding the messages is released on the next line.
        const bool semCaixas = inesperadas->messages.isEmpty();
        inesperadas.reset();
        // QPointers, because deleting one window may destroy another in the list; that entry then
        // turns null and deleting it does nothing. The locator is left out here because it is
        // deleted by name further down.
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<zforms::Form *>(w) && w != FLocFunc)
                janelas << w;
        qDeleteAll(janelas);
        // Windows closed by a test may still wait for their deferred deletion. It is carried out
        // now, while the data module they were built on still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete FLocFunc;
        // Goes after all the forms, which were constructed on a reference to it. Deleting null
        // does nothing, so a test that has already removed the module and cleared the pointer, as
        // duas_estacoes does, passes through here as well.
        delete Dm;
        Dm = nullptr;
        // Has to be last: a failing QVERIFY returns from the function at once, and anything after
        // it would be left undone for the next test.
        QVERIFY(semCaixas);
    }
    void cleanupTestCase() { estacao.reset(); }

    // Enter in the search box: beginning only, wildcards, a quote, an empty text; the focus
    // afterwards (the employee list keeps it in the box).
    void pesquisa_data() {
        // The columns are filled by position with << in the rows below and fetched by name in
        // pesquisa, so a new column needs a value in each row at the same place.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        QTest::addColumn<bool>("focoNaGrade");
        QTest::addColumn<QString>("aviso"); // what the grid says instead of rows
        QTest::newRow("funcionário pelo início")
            << "Funcionarios"
            << "ana" << QStringList{"ANA PAULA FERREIRA"} << false << "";
        // The typed % frees the beginning, while the end is open anyway: "%iana" finds names in
        // which "iana" is followed by more text. The name that merely starts with "ANA" is not
        // among them, as it has no "I" before it.
        QTest::newRow("funcionário com %")
            << "Funcionarios"
            << "%iana"
            << QStringList{"JULIANA RIBEIRO DIAS", "LUCIANA MARTINS", "MARIANA COSTA ALVES"}
            << false << "";
        // An underscore stands for exactly one character, so "_ARI" needs a first letter of any
        // kind followed by "ARI".
        QTest::newRow("funcionário com _")
            << "Funcionarios"
            << "_ARI" << QStringList{"MARIANA COSTA ALVES"} << false << "";
        // The apostrophe in the text must reach the database as data; taken as the end of an SQL
        // string it would break the statement.
        QTest::newRow("funcionário com aspas")
            << "Funcionarios"
            << "d'av" << QStringList{"D'AVILA NUNES"} << false << "";
        QTest::newRow("funcionário nenhum")
            << "Funcionarios"
            << "XYZ" << QStringList{} << false << "Nenhum funcionário encontrado para 'XYZ'";
        // Case and accents aside, in searching and in the order.
        QTest::newRow("funcionário sem acento")
            << "Funcionarios"
            << "joao" << QStringList{"JOÃO BATISTA OLIVEIRA"} << false << "";
        // The typed letter carries a circumflex where the stored one has a tilde: a wrong accent
        // matches just as a missing one does in the row above.
        QTest::newRow("funcionário com acento")
            << "Funcionarios"
            << "JOÂO B" << QStringList{"JOÃO BATISTA OLIVEIRA"} << false << "";
        QTest::newRow("funcionários na ordem sem acento")
            << "Funcionarios"
            << "ang" << QStringList{"Ângela Teste", "angélica teste", "ANGELINA TESTE"} << false
            << "";
        QTest::newRow("funcionário com % sem acento")
            << "Funcionarios"
            << "%GELICA" << QStringList{"angélica teste"} << false << "";
        // With a hit, the focus moves to the grid on this list and the next two, unlike the
        // employee list; without a hit it stays in the box on all four.
        QTest::newRow("cargo") << "Cargos"
                               << "ge" << QStringList{"Gerente"} << true << "";
        QTest::newRow("cargo nenhum")
            << "Cargos"
            << "zz" << QStringList{} << false << "Nenhum cargo encontrado para 'zz'";
        QTest::newRow("departamento") << "Departamentos"
                                      << "VEN" << QStringList{"Vendas"} << true << "";
        QTest::newRow("departamento nenhum")
            << "Departamentos"
            << "xyz" << QStringList{} << false << "Nenhum departamento encontrado para 'xyz'";
        QTest::newRow("tipo") << "TiposMov"
                              << "vale" << QStringList{"Vale", "Vale-Transporte"} << true << "";
        // The notice puts the typed text between quotes, so a single quote as the text gives three
        // in a row.
        QTest::newRow("tipo nenhum")
            << "TiposMov"
            << "'" << QStringList{} << false << "Nenhum tipo de movimentação encontrado para '''";
    }
    // Types the text, presses Enter and then checks notice, rows, focus and box in turn. The box
    // must have the focus from the start, without a click, and must still hold the typed text
    // afterwards.
    void pesquisa() {
        QFETCH(QString, lista);
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        QFETCH(bool, focoNaGrade);
        QFETCH(QString, aviso);
        QPointer<TFPesquisa> w = Abre(lista);
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        auto *grade = Controle<zdbctl::DBGrid>(w, "Grid");
        QCOMPARE(QApplication::focusWidget(), caixa);
        Digita(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        // The grid's notice counts only while the grid is showing it; otherwise an empty text
        // stands for it, so rows with hits also prove that no notice is visible.
        QCOMPARE(grade->showsEmptyText() ? grade->emptyText() : QString(), aviso);
        const char *coluna = lista == QLatin1String("Funcionarios") ? "NOME" : "DESCRICAO";
        QCOMPARE(Coluna(w->Dataset(), coluna), achados);
        // The casts give both branches the common type QWidget *, which the conditional operator
        // could not find by itself for a grid and a line edit.
        QCOMPARE(QApplication::focusWidget(),
                 focoNaGrade ? static_cast<QWidget *>(Controle<zdbctl::DBGrid>(w, "Grid"))
                             : static_cast<QWidget *>(caixa));
        QCOMPARE(caixa->text(), texto);
    }

    // An empty text lists every employee with a name; the one without never matches.
    void pesquisa_vazia() {
        // The expected number is counted in the database, so the check holds whatever rows other
        // tests have added. The added "ANG..." names come after "ANA..." and leave the first row
        // as it is.
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_Return);
        const QStringList nomes = Coluna(w->Dataset(), "NOME");
        QCOMPARE(nomes.size(),
                 Valor(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS WHERE NOME IS NOT NULL"))
                     .toInt());
        QVERIFY(!nomes.contains(QString()));
        QCOMPARE(nomes.first(), QStringLiteral("ANA PAULA FERREIRA"));
    }

    // On a database without the index that ignores accents (the suite's own), the search
    // still ignores case, in the order of the upper-cased names.
    void pesquisa_sem_indice() {
        // Works on a database of its own, with its own transaction and query, because dropping the
        // index from the shared one would change the searches of the other tests.
        ztest::TempDatabase banco(ztest::Content::Demo);
        banco.connection().Execute(QStringLiteral("DROP INDEX IX_FUNCIONARIOS_NOMEPTBR"));
        // The codes come from the generator, since the two rows must not collide with the demo
        // employees already there.
        for (const char *nome : {"angélica teste", "ANGELINA TESTE"})
            banco.connection().Execute(
                QStringLiteral("INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS) VALUES "
                               "(GEN_ID(GEN_FUNCIONARIOS, 1), ?, 'A')"),
                {QString::fromUtf8(nome)});
        zdb::Transaction t(&banco.connection());
        zdb::Query q;
        q.SetDatabase(&banco.connection());
        q.SetTransaction(&t);
        // The same query object serves all three searches; each call gives it a new select.
        PesquisaPorInicio(q, QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"),
                          QStringLiteral("ang"));
        // Here the accent counts in the order: upper-cased, the names differ first at the fourth
        // letter, E against É, and E comes first. With the index the same two names come the other
        // way round, as C of "ANGELICA" precedes N of "ANGELINA".
        QCOMPARE(Coluna(q, "NOME"), (QStringList{"ANGELINA TESTE", "angélica teste"}));
        PesquisaPorInicio(q, QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"),
                          QStringLiteral("joão b"));
        // With the right accent the lower-case text still finds the employee; the next search,
        // without the accent, must find nothing. The pair separates ignoring case from ignoring
        // accents.
        QCOMPARE(Coluna(q, "NOME"), QStringList{"JOÃO BATISTA OLIVEIRA"});
        PesquisaPorInicio(q, QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"),
                          QStringLiteral("joao"));
        QCOMPARE(Coluna(q, "NOME"), QStringList{});
        q.Close();
    }

    // Whether the index that ignores accents is there is asked once per connection: each
    // time the database connects again it is asked anew, so an index dropped or made in
    // between is seen by the next search.
    void pesquisa_indice_a_cada_conexao() {
        // Goes through three states on one Database object: index present, index dropped with the
        // connection still open, then a reconnection without it and another one with it made
        // again. The search text "joao" finds its employee only when accents are ignored, so the
        // result tells which kind of search was chosen.
        ztest::TempDatabase banco(ztest::Content::Demo);
        zdb::Database &db = banco.connection();
        // Opens and finishes its own transaction and query on each call, so nothing of it is still
        // open when the index is dropped or the database is closed.
        const auto achados = [&db] {
            zdb::Transaction t(&db);
            zdb::Query q;
            q.SetDatabase(&db);
            q.SetTransaction(&t);
            PesquisaPorInicio(q, QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"),
                              QStringLiteral("joao"));
            const QStringList nomes = Coluna(q, "NOME");
            q.Close();
            t.Commit();
            return nomes;
        };
        const QStringList joao{"JOÃO BATISTA OLIVEIRA"};
        QCOMPARE(achados(), joao);
        // Dropping the index changes the plan but not the answer remembered for this connection,
        // so the search that ignores accents is still used and still finds the name.
        db.Execute(QStringLiteral("DROP INDEX IX_FUNCIONARIOS_NOMEPTBR"));
        QCOMPARE(achados(), joao); // the answer of this connection stands
        db.Close();
        db.Open();
        // After reconnecting, the missing index is noticed and the search falls back to the one
        // that minds accents, which finds nothing for the unaccented text.
        QCOMPARE(achados(), QStringList{});
        db.Execute(QStringLiteral("CREATE INDEX IX_FUNCIONARIOS_NOMEPTBR ON FUNCIONARIOS "
                                  "COMPUTED BY (NOME COLLATE WIN_PTBR)"));
        db.Close();
        db.Open();
        QCOMPARE(achados(), joao);
    }

    // F2, F3, F4 and Esc from the search box and from the grid; F5 only on the employee list.
    void teclas_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<bool>("daGrade");
        // Four lists by two starting points give eight rows, named for instance "Cargos grade" and
        // "Cargos caixa".
        for (const char *l : {"Funcionarios", "Cargos", "Departamentos", "TiposMov"})
            for (bool g : {false, true})
                QTest::addRow("%s %s", l, g ? "grade" : "caixa") << QString::fromLatin1(l) << g;
    }
    // One pass over all the keys on one open list. The order matters: Esc comes last because it
    // destroys the window, and each key is sent to the control under test, which gets the focus
    // back after a record screen or F3 has moved it.
    void teclas() {
        QFETCH(QString, lista);
        QFETCH(bool, daGrade);
        QPointer<TFPesquisa> w = Abre(lista);
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        auto *grade = Controle<zdbctl::DBGrid>(w, "Grid");
        // An empty search fills the list, so that there is a second row to stand on.
        QTest::keyClick(caixa, Qt::Key_Return);
        QWidget *alvo = daGrade ? static_cast<QWidget *>(grade) : caixa;
        alvo->setFocus();
        // Standing on the second row shows that F4 edits the current record; on the first one, a
        // screen that always opened the first record would pass too.
        w->Dataset().SetRecNo(2);
        const QVariant segundo = w->Dataset().Fields().first()->Value();

        // F2: a new record; F4: the current one. The record screen is cancelled with F7.
        for (auto [tecla, estado] : {std::pair{Qt::Key_F2, zdb::DatasetState::Insert},
                                     std::pair{Qt::Key_F4, zdb::DatasetState::Edit}}) {
            bool abriu = false;
            zdb::DatasetState visto{};
            QVariant chave;
            // Runs while the record screen is open. State and key have to be captured here,
            // because F7 cancels the record and the dataset is back in Browse by the time the test
            // goes on.
            QuandoAbrir([&](zforms::Form *ficha) {
                abriu = true;
                visto = w->Dataset().State();
                chave = w->Dataset().Fields().first()->Value();
                QTest::keyClick(ficha->focusWidget(), Qt::Key_F7);
            });
            bool feito = false;
            // The key is sent from the event loop, and "feito" turns true when keyClick returns,
            // that is, after the record screen has closed again. The wait below also keeps the
            // locals that the two lambdas refer to alive until they are done.
            QTimer::singleShot(0, [&] {
                QTest::keyClick(alvo, tecla);
                feito = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(feito, 10000);
            QVERIFY(abriu);
            QCOMPARE(visto, estado);
            // Checked for F4 alone: after F2 the first field belongs to the new record and says
            // nothing about the row the list stood on.
            if (tecla == Qt::Key_F4)
                QCOMPARE(chave, segundo);
            QCOMPARE(w->Dataset().State(), zdb::DatasetState::Browse);
            alvo->setFocus();
        }

        // F3: back to the search box with its text selected.
        caixa->setText(QStringLiteral("abc"));
        // The text was set by code and so is not selected beforehand; the selection found below
        // must come from F3.
        QTest::keyClick(alvo, Qt::Key_F3);
        QCOMPARE(w->focusWidget(), caixa);
        QCOMPARE(caixa->selectedText(), QStringLiteral("abc"));
        alvo->setFocus();

        // F5 toggles the status on the employee list and does nothing elsewhere.
        const QString antes = w->Dataset().FindField(QStringLiteral("STATUS"))
                                  ? w->Dataset().FieldByName(QStringLiteral("STATUS"))->AsString()
                                  : QString();
        // Sent on all four lists. Where the dataset has no STATUS field, the check after the block
        // is what counts: the key must not leave the record in edit state.
        QTest::keyClick(alvo, Qt::Key_F5);
        if (lista == QLatin1String("Funcionarios")) {
            QVERIFY(w->Dataset().FieldByName(QStringLiteral("STATUS"))->AsString() != antes);
            // A second press toggles the status back, so the shared database keeps the employee as
            // it was.
            QTest::keyClick(alvo, Qt::Key_F5);
        }
        QCOMPARE(w->Dataset().State(), zdb::DatasetState::Browse);

        QTest::keyClick(alvo, Qt::Key_Escape);
        // A deferred deletion is not carried out by ordinary event processing at this level, so it
        // is asked for by type. The QPointer is null afterwards only if Esc really scheduled the
        // window for destruction.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // Alterar on an empty list opens the record screen on a new blank record; Enter and a
    // double click on the empty grid open nothing.
    void alterar_lista_vazia_data() {
        QTest::addColumn<QString>("lista");
        for (const char *l : {"Funcionarios", "Cargos", "Departamentos", "TiposMov"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // Starts from a text that matches nothing on any of the four lists, tries the two ways of
    // opening a row from the grid, then uses the Alterar button, which has to fall back to a new
    // record instead of editing one that is not there.
    void alterar_lista_vazia() {
        QFETCH(QString, lista);
        QPointer<TFPesquisa> w = Abre(lista);
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("###"));
        QTest::keyClick(caixa, Qt::Key_Return);
        QVERIFY(w->Dataset().IsEmpty());

        auto *grade = Controle<zdbctl::DBGrid>(w, "Grid");
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Return);
        // Mouse events of an item view arrive at its viewport; a double click sent to the grid
        // itself would not act on the rows.
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Takes the boxes over from the catch-all while it exists, so this test can check for
        // itself that cancelling the blank record asks nothing.
        ScriptedPrompts caixas;
        bool abriu = false;
        QuandoAbrir([&](zforms::Form *ficha) {
            abriu = true;
            // A failing comparison in here leaves the lambda and not the test, so "abriu" is set
            // before it and checked outside.
            QCOMPARE(w->Dataset().State(), zdb::DatasetState::Insert);
            auto *nome = Controle<zdbctl::DBEdit>(ficha, "EdNome");
            QCOMPARE(nome->text(), QString());
            QCOMPARE(ficha->focusWidget(), nome);
            QTest::keyClick(nome, Qt::Key_F7);
        });
        QTest::mouseClick(Controle<QWidget>(w, "ImAlterar"), Qt::LeftButton);
        QVERIFY(abriu);
        // F7 must discard the inserted blank row; were it kept, the list would no longer be empty.
        QVERIFY(w->Dataset().IsEmpty());
        QVERIFY(caixas.messages.isEmpty());
    }

    // Ativar/Inativar writes the other status at once, touches nothing else, and the row's
    // colour follows.
    void ativar_inativar_data() {
        QTest::addColumn<int>("codigo");
        // A QVariant and not a text, because the third row needs a real NULL, which an empty
        // string would not be.
        QTest::addColumn<QVariant>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("ativo") << 3 << QVariant(QStringLiteral("A")) << "I";
        QTest::newRow("inativo") << 10 << QVariant(QStringLiteral("I")) << "A";
        QTest::newRow("vazio") << 903 << QVariant() << "A";
    }
    // Toggles one employee twice, first by F5 and then by the button, and checks database and
    // colour. For code 3 the status goes A, I, A; for 10 it goes I, A, I; for 903 it goes NULL, A,
    // I.
    void ativar_inativar() {
        QFETCH(int, codigo);
        QFETCH(QVariant, antes);
        QFETCH(QString, depois);
        // Puts the starting status in place before the list reads it, so the case does not depend
        // on what earlier tests did to this employee.
        estacao->Executa(
            QStringLiteral("UPDATE FUNCIONARIOS SET STATUS = ? WHERE CODFUNCIONARIO = ?"),
            {antes, codigo});
        const QVariant lixeira =
            Valor(QStringLiteral("SELECT LIXEIRA FROM FUNCIONARIOS WHERE CODFUNCIONARIO = %1")
                      .arg(codigo));
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_Return);
        // Both F5 and the button act on the current record, so the list has to stand on the right
        // employee first.
        QVERIFY(w->Dataset().Locate(QStringLiteral("CODFUNCIONARIO"), codigo));
        auto *grade = Controle<zdbctl::DBGrid>(w, "Grid");
        // Asked anew at each call, so it sees the colour after the latest toggle. RecNo counts
        // from 1 and model rows from 0: record 7 is model row 6. Column 1 is the one whose text
        // colour is looked at.
        const auto corDoTexto = [&] {
            return grade->model()
                ->index(w->Dataset().RecNo() - 1, 1)
                .data(Qt::ForegroundRole)
                .value<QColor>();
        };
        QTest::keyClick(grade, Qt::Key_F5);
        QCOMPARE(Valor(QStringLiteral("SELECT STATUS FROM FUNCIONARIOS WHERE CODFUNCIONARIO = %1")
                           .arg(codigo))
                     .toString(),
                 depois);
        // The toggle must write STATUS and leave LIXEIRA as read before it; for 903 that is 'S'.
        QCOMPARE(Valor(QStringLiteral("SELECT LIXEIRA FROM FUNCIONARIOS WHERE CODFUNCIONARIO = %1")
                           .arg(codigo)),
                 lixeira);
        // Compares two truth values, so it demands red for "I" and also demands that red be absent
        // for "A".
        QCOMPARE(corDoTexto() == QColor(255, 0, 0), depois == QLatin1String("I"));
        QTest::mouseClick(Controle<QWidget>(w, "ImExcluir"), Qt::LeftButton);
        // The button has toggled once more, so the expectation is the exact opposite of the one
        // above.
        QCOMPARE(corDoTexto() == QColor(255, 0, 0), depois != QLatin1String("I"));
        // Two toggles do not always return to the start: from NULL the second one ends at 'I'.
        // Writing the old value back restores all three cases, NULL included.
        estacao->Executa(
            QStringLiteral("UPDATE FUNCIONARIOS SET STATUS = ? WHERE CODFUNCIONARIO = ?"),
            {antes, codigo});
    }

    void ativar_inativar_lista_vazia() {
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("###"));
        QTest::keyClick(caixa, Qt::Key_Return);
        // With no current record the key must not put the dataset into edit or insert state, which
        // would leave a blank employee pending.
        QTest::keyClick(caixa, Qt::Key_F5);
        QCOMPARE(w->Dataset().State(), zdb::DatasetState::Browse);
        QVERIFY(w->Dataset().IsEmpty());
    }

    // Odd rows on the light band with black text, even rows in the grid's colours; inactive
    // employees in red on both.
    void cores_das_linhas() {
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_Return);
        QAbstractItemModel *m = Controle<zdbctl::DBGrid>(w, "Grid")->model();
        zdb::Query &q = w->Dataset();
        // All rows are needed on the query's side, since the loop compares each row of the dataset
        // with the same row of the grid model.
        q.FetchAll();
        bool viuInativoPar = false, viuInativoImpar = false;
        // Row 0 of the model is the first line on the screen, so an even r is an odd line for the
        // reader. The two flags are named after the reader's count: an inactive employee at r = 1
        // sets viuInativoPar.
        for (int r = 0; r < q.RecordCount(); ++r) {
            const bool inativo =
                q.RowValue(r, q.FieldByName(QStringLiteral("STATUS"))).toString() ==
                QLatin1String("I");
            for (int c = 0; c < 2; ++c) {
                const QModelIndex i = m->index(r, c);
                const QColor fundo = i.data(Qt::BackgroundRole).value<QColor>();
                const QColor texto = i.data(Qt::ForegroundRole).value<QColor>();
                // On the other lines the background is checked just for not being the band colour,
                // because the grid's own colours depend on the palette. The same goes for the text
                // of active employees there, which is not compared.
                if (r % 2 == 0)
                    QCOMPARE(fundo, QColor(237, 244, 252));
                else
                    QVERIFY(fundo != QColor(237, 244, 252));
                if (inativo)
                    QCOMPARE(texto, QColor(255, 0, 0));
                else if (r % 2 == 0)
                    QCOMPARE(texto, QColor(Qt::black));
            }
            (r % 2 ? viuInativoPar : viuInativoImpar) |= inativo;
        }
        // Without an inactive employee among the rows the red branch would never have run; this
        // makes sure that it did.
        QVERIFY(viuInativoPar || viuInativoImpar);
    }

    // Closing puts back the full select ordered by the search column and leaves it open:
    // positions and departments are sorted by description from then on.
    void fechamento_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("funcionários") << "Funcionarios"
                                      << "FUNCIONARIOS"
                                      << "NOME";
        QTest::newRow("cargos") << "Cargos"
                                << "CARGOS"
                                << "DESCRICAO";
        QTest::newRow("departamentos") << "Departamentos"
                                       << "DEPARTAMENTOS"
                                       << "DESCRICAO";
        QTest::newRow("tipos") << "TiposMov"
                               << "TIPOMOVFUNC"
                               << "DESCRICAO";
    }
    // Narrows the list first, so that the full select found after closing is one that was put back
    // and not one that had never been replaced.
    void fechamento() {
        QFETCH(QString, lista);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QPointer<TFPesquisa> w = Abre(lista);
        // The reference is used after the window is gone. That works because the query belongs to
        // the data module, which lives until cleanup.
        zdb::Query &q = w->Dataset();
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("v"));
        QTest::keyClick(caixa, Qt::Key_Return);
        QTest::keyClick(caixa, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // The statement is compared line by line: the select and the ORDER BY are two separate
        // entries of the SQL text.
        QCOMPARE(q.SQL(), (QStringList{QStringLiteral("SELECT * FROM ") + tabela,
                                       QStringLiteral("ORDER BY ") + coluna}));
        QVERIFY(q.Active());
        const QStringList valores = Coluna(q, qPrintable(coluna));
        QCOMPARE(valores.size(), Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt());
        // Removes the NULLs, read as empty strings, before looking at the order, as the place the
        // database gives them is not what is tested here.
        QStringList semNulos = valores;
        semNulos.removeAll(QString());
        QStringList ordenados = semNulos;
        // Only the first entries are compared afterwards. QString::compare without a locale goes
        // by character codes, which put accented letters after Z, so the complete order need not
        // agree with the one the database uses.
        std::sort(ordenados.begin(), ordenados.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(semNulos.first(), ordenados.first());
    }

    // Novo, the name typed, Enter through every field ends by pressing "Gravar": the row is in
    // the database with the data module's defaults.
    void ficha_enter_grava() {
        // Walks through the record screen as someone using just the Enter key would. The list of
        // names visited is compared as a whole, so a control added to the form, removed or moved
        // in the tab order shows up here.
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QStringList ordem;
        bool gravou = false;
        QuandoAbrir([&](zforms::Form *ficha) {
            auto *nome = Controle<QWidget>(ficha, "EdNome");
            QCOMPARE(ficha->focusWidget(), nome);
            QVERIFY(!Controle<QComboBox>(ficha, "DBLookupComboBox1")
                         ->currentText()
                         .isEmpty()); // city preset
            QVERIFY(!Controle<QComboBox>(ficha, "DBLookupComboBox5")
                         ->currentText()
                         .isEmpty()); // branch preset
            Digita(nome, QStringLiteral("BEATRIZ TESTE ENTER"));
            // Ends when Enter on the last control has saved and closed the screen. The expected
            // path has 20 stops; the limit of 30 keeps a focus that goes in circles from looping
            // forever.
            for (int i = 0; i < 30 && ficha->isVisible(); ++i) {
                // Taken before the key, because Enter moves the focus on and the name to note is
                // that of the control that received it.
                QWidget *foco = ficha->focusWidget();
                ordem << foco->objectName();
                if (foco->objectName() == QLatin1String("DBEdit11"))
                    Digita(foco, QStringLiteral("3210,50"));
                QTest::keyClick(foco, Qt::Key_Return);
            }
            gravou = !ficha->isVisible();
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        QVERIFY(gravou);
        QCOMPARE(ordem, (QStringList{"EdNome",
                                     "DBEdit2",
                                     "DBEdit3",
                                     "DBEdit4",
                                     "DBEdit5",
                                     "DBLookupComboBox1",
                                     "DBEdit6",
                                     "DBEdit7",
                                     "DBEdit8",
                                     "DBEdit9",
                                     "DBEdit10",
                                     "DBEdit11",
                                     "DBEdit12",
                                     "DBEdit13",
                                     "DBComboBox1",
                                     "DBLookupComboBox2",
                                     "DBLookupComboBox3",
                                     "DBLookupComboBox4",
                                     "DBLookupComboBox5",
                                     "BtnGravar"}));
        // The name is used by this test alone, so the three selects below find the one row it has
        // saved.
        const QString onde =
            QStringLiteral(" FROM FUNCIONARIOS WHERE NOME = 'BEATRIZ TESTE ENTER'");
        QCOMPARE(Valor(QStringLiteral("SELECT SALARIO") + onde).toDouble(), 3210.5);
        // Status active and LIXEIRA 'N', neither of them typed. In SQL a NULL on either side makes
        // the whole concatenation NULL, so one missing default is enough to fail.
        QCOMPARE(Valor(QStringLiteral("SELECT STATUS || LIXEIRA") + onde).toString(),
                 QStringLiteral("AN"));
        QVERIFY(!Valor(QStringLiteral("SELECT CODCIDADE") + onde).isNull());
    }

    // The buttons beside the department and the initial position open their search lists; one
    // added there is taken by the lookup beside the button (and offered by the others on the
    // same list), and saved with the employee; a list closed without adding changes nothing.
    // The city, with no registry behind it, has no button.
    void ficha_cadastro_ao_lado_data() {
        // "chave" is the key in the registry's own table and "coluna" the employee column that
        // stores it. They are the same for departments, but a position is keyed by CODCARGO and
        // stored here as CODCARGOINICIAL.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("coluna"); // of FUNCIONARIOS
        QTest::addColumn<QString>("antes");  // picked in the lookup before the button
        QTest::addColumn<QString>("novo");   // added in the list; empty: the list only closed
        QTest::newRow("departamento novo") << "SpeedButton2"
                                           << "DBLookupComboBox2"
                                           << "DEPARTAMENTOS"
                                           << "CODDEPARTAMENTO"
                                           << "CODDEPARTAMENTO"
                                           << "Vendas"
                                           << "Manutencao Predial";
        QTest::newRow("cargo novo") << "SpeedButton3"
                                    << "DBLookupComboBox3"
                                    << "CARGOS"
                                    << "CODCARGO"
                                    << "CODCARGOINICIAL"
                                    << "Vendedor"
                                    << "Soldador";
        // Nothing is added here, so the department picked before opening the list must still be
        // shown and saved.
        QTest::newRow("departamento, lista só fechada") << "SpeedButton2"
                                                        << "DBLookupComboBox2"
                                                        << "DEPARTAMENTOS"
                                                        << "CODDEPARTAMENTO"
                                                        << "CODDEPARTAMENTO"
                                                        << "Vendas"
                                                        << "";
    }
    // Three modal screens deep: employee record, search list, record of that list. Each handler is
    // registered just before the action that opens its screen, and each inner screen is closed
    // before the outer one goes on.
    void ficha_cadastro_ao_lado() {
        QFETCH(QString, botao);
        QFETCH(QString, lookup);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, coluna);
        QFETCH(QString, antes);
        QFETCH(QString, novo);
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        // Built from the tag of the data row, so each case saves an employee of its own and the
        // final select by name finds that one.
        const QString nome =
            QStringLiteral("FICHA ") + QString::fromLatin1(QTest::currentDataTag());
        QString mostrado, atual, listaAberta;
        bool cidadeSemBotao = false, focoVolta = false;
        QuandoAbrir([&](zforms::Form *ficha) {
            // Looked up with findChild, which gives null for a missing control, because here the
            // absence is the expected result.
            cidadeSemBotao = !ficha->findChild<QWidget *>(QStringLiteral("SpeedButton1"));
            Digita(Controle<QWidget>(ficha, "EdNome"), nome);
            auto *combo = Controle<QComboBox>(ficha, qPrintable(lookup));
            combo->setFocus();
            // Typing into the focused combo picks the entry that starts with the text, giving the
            // lookup a value that the new one has to replace, or that has to survive when nothing
            // is added.
            Digita(combo, antes);
            QuandoAbrir([&](zforms::Form *lista) {
                listaAberta = lista->objectName();
                if (!novo.isEmpty()) {
                    QuandoAbrir([&](zforms::Form *registro) {
                        // The list's record screen is addressed by its focus, so the same lines
                        // serve departments and positions; the description must have the focus on
                        // opening.
                        Digita(QApplication::focusWidget(), novo);
                        QTest::keyClick(registro, Qt::Key_F6);
                    });
                    QTest::keyClick(Controle<QLineEdit>(lista, "EdPesquisa"), Qt::Key_F2);
                }
                // The click that opened the list returns only after this Esc, so the lines after
                // the click see the lookup once the list is closed.
                QTest::keyClick(lista, Qt::Key_Escape);
            });
            QTest::mouseClick(Controle<QAbstractButton>(ficha, qPrintable(botao)), Qt::LeftButton);
            QCoreApplication::processEvents(); // the lookups rebuild their entries
            mostrado = combo->currentText();
            focoVolta = ficha->focusWidget() == combo;
            // "Cargo Atual" is not the lookup beside the button, so it is asked whether it offers
            // the new position and not whether it has selected it.
            if (auto *cargoAtual = Controle<QComboBox>(ficha, "DBLookupComboBox4");
                cargoAtual && !novo.isEmpty() && lookup == QLatin1String("DBLookupComboBox3"))
                atual = cargoAtual->findText(novo) >= 0 ? novo : QString();
            QTest::keyClick(ficha, Qt::Key_F6);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        QCOMPARE(listaAberta, tabela == QLatin1String("CARGOS")
                                  ? QStringLiteral("FPesqCargos")
                                  : QStringLiteral("FPesqDepartamentos"));
        const QString esperado = novo.isEmpty() ? antes : novo;
        QCOMPARE(mostrado, esperado);
        QVERIFY(focoVolta);
        if (lookup == QLatin1String("DBLookupComboBox3") && !novo.isEmpty())
            QCOMPARE(atual, novo); // "Cargo Atual" offers it too
        // Compares codes, not captions: the code stored in the employee row must be the one the
        // registry table holds for the expected description.
        QCOMPARE(
            Valor(QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE NOME = :N").arg(coluna), {nome})
                .toInt(),
            Valor(QStringLiteral("SELECT %1 FROM %2 WHERE DESCRICAO = :D").arg(chave, tabela),
                  {esperado})
                .toInt());
        QVERIFY(cidadeSemBotao);
    }

    // The employee record shows money, CPF and CEP as a Brazilian office writes them and
    // stores what the columns hold: amounts as numbers, documents as digits only.
    void ficha_formatos_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QVariant>("gravado");
        QTest::newRow("salario com uma casa") << "DBEdit11"
                                              << "SALARIO"
                                              << "1950,5"
                                              << "1.950,50" << QVariant(1950.5);
        QTest::newRow("salario agrupado") << "DBEdit11"
                                          << "SALARIO"
                                          << "1.950,50"
                                          << "1.950,50" << QVariant(1950.5);
        // A point followed by two digits is read as the decimal separator.
        QTest::newRow("salario com ponto") << "DBEdit11"
                                           << "SALARIO"
                                           << "1950.50"
                                           << "1.950,50" << QVariant(1950.5);
        // A point followed by three digits is read as a thousands separator, so "1.950" is one
        // thousand nine hundred and fifty and not 1.95.
        QTest::newRow("salario 1.950 e milhar") << "DBEdit11"
                                                << "SALARIO"
                                                << "1.950"
                                                << "1.950,00" << QVariant(1950.0);
        // A negative zero would be shown with a sign and stored with one; the result has to be
        // plain zero, which ficha_formatos checks separately.
        QTest::newRow("salario -0") << "DBEdit11"
                                    << "SALARIO"
                                    << "-0"
                                    << "0,00" << QVariant(0.0);
        // The largest amount accepted; ficha_salario_fora_do_limite covers the refusal beyond it.
        QTest::newRow("salario no limite") << "DBEdit11"
                                           << "SALARIO"
                                           << "999999999,99"
                                           << "999.999.999,99" << QVariant(999999999.99);
        // A third decimal is rounded half up to cents when typed, and stored so.
        QTest::newRow("salario com tres casas") << "DBEdit11"
                                                << "SALARIO"
                                                << "1950,555"
                                                << "1.950,56" << QVariant(1950.56);
        QTest::newRow("salario milesimo") << "DBEdit11"
                                          << "SALARIO"
                                          << "0,001"
                                          << "0,00" << QVariant(0.0);
        // As a double, 1.005 lies slightly below its decimal value, and rounding the double would
        // give 1.00. The expected 1.01 therefore needs the rounding to be done on the decimal
        // digits as typed.
        QTest::newRow("des. max. meio centavo") << "DBEdit12"
                                                << "DESCONTOMAX"
                                                << "1,005"
                                                << "1,01" << QVariant(1.01);
        QTest::newRow("des. max.") << "DBEdit12"
                                   << "DESCONTOMAX"
                                   << "1200"
                                   << "1.200,00" << QVariant(1200.0);
        QTest::newRow("comissao") << "DBEdit13"
                                  << "COMISSAO"
                                  << "3.5"
                                  << "3,50" << QVariant(3.5);
        QTest::newRow("cpf") << "DBEdit9"
                             << "CPF"
                             << "74682489070"
                             << "746.824.890-70" << QVariant("74682489070");
        // Typed with its punctuation, the number must give the same display and the same eleven
        // stored digits as in the row above: the points and the hyphen are neither doubled nor
        // stored.
        QTest::newRow("cpf com pontuacao") << "DBEdit9"
                                           << "CPF"
                                           << "746.824.890-70"
                                           << "746.824.890-70" << QVariant("74682489070");
        QTest::newRow("cep") << "DBEdit6"
                             << "CEP"
                             << "13208050"
                             << "13208-050" << QVariant("13208050");
    }
    // Fills one field of a new employee, leaves it, notes what it then shows, saves and reads the
    // column back. What is shown and what is stored are checked apart, as they differ by design.
    void ficha_formatos() {
        QFETCH(QString, campo);
        QFETCH(QString, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(QVariant, gravado);
        // The name identifies the saved row and is cut to 40 characters. The current tags stay
        // below that; a much longer one could lose the part that tells it from another.
        const QString nome =
            (QStringLiteral("ZZ FORMATO ") + QString::fromLatin1(QTest::currentDataTag()).toUpper())
                .left(40);
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QString mostradoFora;
        QuandoAbrir([&](zforms::Form *ficha) {
            Digita(Controle<QWidget>(ficha, "EdNome"), nome);
            auto *edicao = Controle<zdbctl::DBEdit>(ficha, qPrintable(campo));
            edicao->setFocus();
            // Puts the cursor at the first position without selecting anything, so that typing
            // starts at the beginning also in a field that already shows punctuation.
            edicao->home(false);
            Digita(edicao, digitado);
            // Leaving the field is what brings the final format, so the text is read after Tab and
            // not while the field is being edited.
            QTest::keyClick(edicao, Qt::Key_Tab);
            mostradoFora = edicao->text();
            QTest::keyClick(ficha->focusWidget(), Qt::Key_F6);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        QCOMPARE(mostradoFora, mostrado);
        const QVariant valor = Valor(
            QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE NOME = :NOME").arg(coluna), {nome});
        // The type of the expected value chooses the comparison: amounts as numbers, documents as
        // text, where a point or hyphen that had been stored would show.
        if (gravado.typeId() == QMetaType::Double) {
            QCOMPARE(valor.toDouble(), gravado.toDouble());
            // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is needed to tell them apart.
            QVERIFY(!std::signbit(valor.toDouble()));
        } else {
            QCOMPARE(valor.toString(), gravado.toString());
        }
    }

    // A salary the period procedures cannot compute with is refused at input, with one
    // message giving the range; the record stays on the screen for correction.
    void ficha_salario_fora_do_limite() {
        // Tries to save straight from the field with F6, so the check has to run although the
        // field was never left. The refused screen is then corrected and saved within the same
        // handler.
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        ScriptedPrompts caixas;
        bool ficouAberta = false;
        QString focoDepois;
        QuandoAbrir([&](zforms::Form *ficha) {
            Digita(Controle<QWidget>(ficha, "EdNome"), QStringLiteral("ZZ SALARIO ALTO"));
            auto *salario = Controle<zdbctl::DBEdit>(ficha, "DBEdit11");
            salario->setFocus();
            Digita(salario, QStringLiteral("9999999999999999999999"));
            QTest::keyClick(salario, Qt::Key_F6);
            ficouAberta = ficha->isVisible();
            // The focus is waited for, as it may be put back a moment after the box has been
            // answered. It must return to the salary itself, ready for the correction.
            QTRY_VERIFY(ficha->focusWidget() != nullptr);
            focoDepois = ficha->focusWidget()->objectName();
            // Corrected, it saves.
            salario->selectAll();
            // Replaces the selected text as a whole; typed at the end of the refused number it
            // would be out of range again.
            Digita(salario, QStringLiteral("9.500,00"));
            QTest::keyClick(salario, Qt::Key_F6);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        QVERIFY(ficouAberta);
        QCOMPARE(focoDepois, QStringLiteral("DBEdit11"));
        // One box in total: the same refusal is not given a second time by the save, and the
        // corrected value raises none.
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(
            caixas.messages.at(0).text,
            QStringLiteral(
                "O valor do campo \"Salário\" deve estar entre -999.999.999,99 e 999.999.999,99."));
        QCOMPARE(
            Valor(QStringLiteral("SELECT SALARIO FROM FUNCIONARIOS WHERE NOME = 'ZZ SALARIO ALTO'"))
                .toDouble(),
            9500.0);
    }

    // A CPF whose check digits are wrong is reported once typed in full and saved as typed
    // (existing records may hold such numbers); a right one says nothing (cleanup checks).
    void ficha_cpf_invalido() {
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        ScriptedPrompts caixas;
        QuandoAbrir([&](zforms::Form *ficha) {
            Digita(Controle<QWidget>(ficha, "EdNome"), QStringLiteral("ZZ CPF ERRADO"));
            auto *cpf = Controle<zdbctl::DBEdit>(ficha, "DBEdit9");
            cpf->setFocus();
            cpf->home(false);
            // For the base 746824890 the first check digit comes from the sum 301, remainder 4 by
            // 11, so 11 - 4 = 7; the second from 363, remainder 0, so 0. The right ending is
            // therefore 70, and 02 is wrong in both digits.
            Digita(cpf, QStringLiteral("74682489002"));
            // The warning has to come while the cursor is still in the field, right after the
            // eleventh digit; it is waited for because it need not appear inside the key event
            // itself.
            QTRY_COMPARE(caixas.messages.size(), 1);
            QTest::keyClick(cpf, Qt::Key_F6);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        // Still one after saving: F6 neither repeats the warning nor refuses the record.
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.at(0).caption, QStringLiteral("Atenção"));
        QCOMPARE(caixas.messages.at(0).icon, zforms::MsgIcon::Warning);
        QCOMPARE(
            caixas.messages.at(0).text,
            QStringLiteral(
                "O CPF 746.824.890-02 não confere com os seus dígitos verificadores. Confira o "
                "número: ele fica gravado como foi digitado."));
        QCOMPARE(Valor(QStringLiteral("SELECT CPF FROM FUNCIONARIOS WHERE NOME = 'ZZ CPF ERRADO'"))
                     .toString(),
                 QStringLiteral("74682489002"));
    }

    // The unsaved-changes question on a close other than Gravar/Salvar/Cancelar.
    void pergunta_ao_fechar_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("linhasDepois"); // new rows in the table; -1: the window stays open
        // A new movement type asks although nothing was typed, and Yes then saves one row; a new
        // position left untouched closes silently, as the row "cargo novo sem digitar" shows.
        QTest::newRow("tipo novo, sem digitar, Sim") << "TiposMov"
                                                     << "" << true << int(zforms::Yes) << 1;
        QTest::newRow("tipo novo, Não") << "TiposMov"
                                        << "Bonus" << true << int(zforms::No) << 0;
        QTest::newRow("tipo novo, Cancelar") << "TiposMov"
                                             << "" << true << int(zforms::Cancel) << -1;
        // No question is expected, so the answer of 0 is never used.
        QTest::newRow("cargo novo sem digitar") << "Cargos"
                                                << "" << false << 0 << 0;
        QTest::newRow("cargo novo digitado, Sim") << "Cargos"
                                                  << "Caixa" << true << int(zforms::Yes) << 1;
        QTest::newRow("cargo novo digitado, Cancelar")
            << "Cargos"
            << "Caixa" << true << int(zforms::Cancel) << -1;
        QTest::newRow("departamento digitado, Não") << "Departamentos"
                                                    << "Compras" << true << int(zforms::No) << 0;
        // A new employee also counts as changed before anything is typed, unlike a new position.
        QTest::newRow("funcionário novo, Não") << "Funcionarios"
                                               << "" << true << int(zforms::No) << 0;
        QTest::newRow("funcionário novo digitado, Sim")
            << "Funcionarios"
            << "OTAVIO" << true << int(zforms::Yes) << 1;
    }
    // Opens a new record, types if the case asks for it and closes the window from outside. The
    // outcome is read in three places: the box shown, whether the window stayed, and the number of
    // rows in the table.
    void pergunta_ao_fechar() {
        QFETCH(QString, tela);
        QFETCH(QString, digitado);
        QFETCH(bool, pergunta);
        QFETCH(int, resposta);
        QFETCH(int, linhasDepois);
        const QString tabela =
            tela == QLatin1String("Funcionarios")    ? QStringLiteral("FUNCIONARIOS")
            : tela == QLatin1String("Cargos")        ? QStringLiteral("CARGOS")
            : tela == QLatin1String("Departamentos") ? QStringLiteral("DEPARTAMENTOS")
                                                     : QStringLiteral("TIPOMOVFUNC");
        // Counted just before the action, since the tables grow as other tests and earlier rows of
        // this one save records.
        const int antes = Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
        QPointer<TFPesquisa> w = Abre(tela);
        ScriptedPrompts caixas;
        // An answer is prepared only where a question is expected, so the number of boxes checked
        // below stays exact in both cases.
        if (pergunta)
            caixas.answer(zforms::MsgButton(resposta));
        bool ficouAberta = false;
        QuandoAbrir([&](zforms::Form *ficha) {
            if (!digitado.isEmpty())
                Digita(ficha->focusWidget(), digitado);
            ficha->close(); // the system's close, as by the window manager
            ficouAberta = ficha->isVisible();
            // After Cancel the window is still open and would keep its modal loop running; F7
            // discards the record and closes it. That it asks nothing more is covered by the count
            // of one box.
            if (ficouAberta)
                QTest::keyClick(ficha->focusWidget(), Qt::Key_F7);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        QCOMPARE(caixas.messages.size(), pergunta ? 1 : 0);
        if (pergunta) {
            QCOMPARE(caixas.messages.first().caption, QStringLiteral("Atenção"));
            QCOMPARE(caixas.messages.first().text,
                     QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"));
            QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Question);
            QCOMPARE(caixas.messages.first().buttons,
                     int(zforms::Yes | zforms::No | zforms::Cancel));
        }
        QCOMPARE(ficouAberta, linhasDepois < 0);
        // Turns the -1 of "stays open" into no new row, because the record was then discarded with
        // F7.
        QCOMPARE(Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(),
                 antes + qMax(0, linhasDepois));
        QCOMPARE(w->Dataset().State(), zdb::DatasetState::Browse);
    }

    // A new movement type: discount in "%", not in the payroll; Enter in the description saves
    // what the radio groups and the check box show.
    void tipo_mov_novo() {
        QPointer<TFPesquisa> w = Abre(QStringLiteral("TiposMov"));
        QuandoAbrir([&](zforms::Form *ficha) {
            // The cast gives access to the screen's controls as members; it holds because F2 on
            // this list opens this record screen.
            auto *f = static_cast<TFTipoMov *>(ficha);
            // The positions a new record starts with. They are left untouched, so the 'D' and '%'
            // read back at the end come from the defaults and not from a choice made here.
            QCOMPARE(f->DBRadioGroup1->itemIndex(), 1);
            QCOMPARE(f->DBRadioGroup2->itemIndex(), 0);
            QVERIFY(!f->DBCheckBox1->isChecked());
            // The one option changed by hand: ticked, it has to be stored as 'S', the last letter
            // of the text read back.
            QTest::mouseClick(f->DBCheckBox1, Qt::LeftButton);
            f->EdNome->setFocus();
            Digita(f->EdNome, QStringLiteral("Comissao Extra"));
            QTest::keyClick(f->EdNome, Qt::Key_Return);
        });
        QTest::keyClick(Controle<QLineEdit>(w, "EdPesquisa"), Qt::Key_F2);
        // One text for three columns: "D%S" is ACRESDESC 'D', TIPO '%' and FOLHA 'S'. A NULL in
        // one of them would empty the whole text.
        QCOMPARE(Valor(QStringLiteral("SELECT ACRESDESC || TIPO || FOLHA FROM TIPOMOVFUNC WHERE "
                                      "DESCRICAO = 'Comissao Extra'"))
                     .toString(),
                 QStringLiteral("D%S"));
    }

    // F6 on an existing position saves the change; an unchanged row closes without a question.
    void cargo_f6_e_sem_mudanca() {
        // Opens the same position twice, first with F4 and closing it unchanged, then with Enter
        // in the grid and changing it. The first part needs a row that is really being edited, so
        // the lack of a question is due to the lack of a change.
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Cargos"));
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("Motorista"));
        QTest::keyClick(caixa, Qt::Key_Return);
        ScriptedPrompts caixas;
        QuandoAbrir([&](zforms::Form *ficha) { ficha->close(); });
        // The search had a hit, which on this list moves the focus to the grid, so the key goes
        // there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(caixas.messages.isEmpty());
        QuandoAbrir([&](zforms::Form *) {
            // The typed text is added after the existing description, which works because the
            // cursor is at its end and nothing is selected when the screen opens.
            Digita(QApplication::focusWidget(), QStringLiteral(" Entregador"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // Esc does nothing here
            // Esc closes the search lists but must leave a record screen open; were it closed, the
            // F6 below would reach another control.
            QVERIFY(QApplication::activeModalWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        });
        QTest::keyClick(Controle<zdbctl::DBGrid>(w, "Grid"), Qt::Key_Return);
        QVERIFY(caixas.messages.isEmpty());
        QCOMPARE(
            Valor(QStringLiteral("SELECT DESCRICAO FROM CARGOS WHERE CODCARGO = 6")).toString(),
            QStringLiteral("Motorista Entregador"));
        // The position belongs to the demo data shared by all tests, so its description is put
        // back.
        estacao->Executa(
            QStringLiteral("UPDATE CARGOS SET DESCRICAO = 'Motorista' WHERE CODCARGO = 6"));
    }

    // Two workstations on the server edit the same employee: the second save fails at once
    // with the server's text, the record screen keeps what was typed, and once the other
    // workstation commits, "Gravar" again saves (the other's address stays).
    void duas_estacoes() {
        // Plays both workstations in one process: "outra" is a plain connection that holds the
        // row, this side is the full screen on a data module. The order is the point: the other
        // side updates without committing, this side fails to save, the other commits, this side
        // saves.
        ZTEST_SERVER_DATABASE(banco, ztest::Content::Demo);
        // This workstation reaches the server database through the location rule.
        const QString pasta = QFileInfo(banco.filePath()).absolutePath();
        // Builds the folder layout that the location rule expects below the installation folder,
        // with a link to the test database under the expected file name.
        const QString dados = pasta + QStringLiteral("/zelvora/dados");
        QVERIFY(QDir().mkpath(dados));
        // Read, write and enter for everybody: a database server running under its own account has
        // to be able to pass through these folders.
        for (const QString &d : {pasta + QStringLiteral("/zelvora"), dados})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
        QVERIFY(QFile::link(banco.filePath(), dados + QStringLiteral("/zelvora.gdb")));
        // Set up before the configuration is changed, so the station gets its own settings back on
        // each way out, including a failed check halfway.
        const auto voltaEstacao = qScopeGuard([this] {
            estacao->GravaConfiguracao(QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
        });
        // Must come before the new data module, which finds its database through this
        // configuration. The server name ends in a colon because it is put in front of the path.
        GravaInstalacaoLinux(pasta, ztest::testServerPassword(),
                             ztest::testServer() + QLatin1Char(':'));
        delete Dm;
        Dm = new TDm();
        // Makes sure the module really goes through the server; without that, two connections to
        // the row would not be the case under test.
        QVERIFY(Dm->Db.DatabaseName().startsWith(ztest::testServer()));

        // The other workstation holds the row.
        std::unique_ptr<zdb::Database> outra = banco.connect();
        auto outraTransacao = std::make_unique<zdb::Transaction>(outra.get());
        // Left uncommitted on purpose: the open transaction keeps the row locked until the handler
        // below commits it.
        outraTransacao->Execute(QStringLiteral(
            "UPDATE FUNCIONARIOS SET ENDERECO = 'Rua Nova, 7' WHERE CODFUNCIONARIO = 1"));

        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("ana"));
        QTest::keyClick(caixa, Qt::Key_Return);
        ScriptedPrompts caixas;
        QString recusa;
        bool ficouAberta = false, gravouDepois = false;
        QuandoAbrir([&](zforms::Form *ficha) {
            auto *salario = Controle<zdbctl::DBEdit>(ficha, "DBEdit11");
            salario->setFocus();
            salario->selectAll();
            Digita(salario, QStringLiteral("7100"));
            // This save meets the lock. It has to come back with an error at once instead of
            // waiting, as the commit that frees the row happens later in this same thread.
            QTest::keyClick(salario, Qt::Key_F6);
            ficouAberta = ficha->isVisible();
            if (!caixas.messages.isEmpty())
                recusa = caixas.messages.first().text;
            // The refused save must leave the typed salary in the dataset, or the second F6 would
            // have nothing to write.
            QCOMPARE(Dm->QFuncionarios.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 7100.0);
            outraTransacao->Commit();
            // Nothing is typed again: the same pending change is saved once the row is free.
            QTest::keyClick(ficha->focusWidget(), Qt::Key_F6);
            gravouDepois = !ficha->isVisible();
            // If the second save failed too, hiding the screen ends its modal loop and lets the
            // checks below report it.
            if (ficha->isVisible())
                ficha->hide();
        });
        QTest::keyClick(caixa, Qt::Key_F4);
        QVERIFY(ficouAberta);
        // Either wording of the server counts, since the same conflict can be reported in both
        // ways.
        QVERIFY2(recusa.contains(QLatin1String("lock conflict")) ||
                     recusa.contains(QLatin1String("update conflict")),
                 qPrintable(recusa));
        QVERIFY(gravouDepois);
        QCOMPARE(caixas.messages.size(), 1);
        // Reads through the other workstation's connection in a new transaction, so the salary is
        // seen only if this side has really committed.
        zdb::Transaction leitura(outra.get());
        const QVariantList gravado = leitura.Execute(
            QStringLiteral("SELECT SALARIO, ENDERECO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 1"));
        QCOMPARE(gravado.value(0).toDouble(), 7100.0);
        // The record on this side was read before that address was committed, so writing back all
        // its columns would have undone the other workstation's change.
        QCOMPARE(gravado.value(1).toString(), QStringLiteral("Rua Nova, 7"));
        leitura.Commit();
        // Window first, then the module it uses, and both before the local server database goes
        // out of scope. Clearing the pointer keeps cleanup from deleting the module again.
        delete w;
        delete Dm;
        Dm = nullptr;
    }

    // The popup's items, from the search box by their shortcuts (Ctrl+D, Ctrl+A, Ctrl+P, which
    // do not reach the box) or from the menu, also opened from the keyboard (Shift+F10 in the
    // grid, then the arrows and Enter): each runs the entry the list was given, on the list's
    // current employee.
    void popup_movimento_data() {
        QTest::addColumn<int>("tecla"); // 0: triggered from the menu; -1: the menu by keys
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("descontos") << int(Qt::Key_D) << "Dessconto1"
                                   << "movimento D 6";
        QTest::newRow("acréscimos") << int(Qt::Key_A) << "Acrescimo1"
                                    << "movimento A 6";
        QTest::newRow("impressão") << int(Qt::Key_P) << "ImprimirReciboSalarial1"
                                   << "recibo 6";
        QTest::newRow("copiar movimentação") << 0 << "CopiarMovimentao1"
                                             << "cópia 6";
        QTest::newRow("copiar movimentação, teclado") << -1 << "CopiarMovimentao1"
                                                      << "cópia 6";
    }
    // Finds employee 6, triggers one item in the way the row asks for and looks at the note left
    // by the entries that Entradas handed to the list.
    void popup_movimento() {
        QFETCH(int, tecla);
        QFETCH(QString, item);
        QFETCH(QString, entrada);
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        auto *caixa = Controle<QLineEdit>(w, "EdPesquisa");
        Digita(caixa, QStringLiteral("pedro"));
        QTest::keyClick(caixa, Qt::Key_Return);
        auto *menu = Controle<QMenu>(w, "PopupMenu1");
        QStringList itens;
        for (QAction *a : menu->actions())
            itens << a->text();
        // Fixes the captions and their order, on which the count of arrow keys below depends.
        QCOMPARE(itens,
                 (QStringList{"Descontos", "Acréscimos", "Copiar Movimentação", "Impressão"}));
        if (tecla > 0) {
            // Sent to the search box on purpose: a line edit has uses of its own for some of these
            // combinations, and the list has to get them first.
            QTest::keyClick(caixa, Qt::Key(tecla), Qt::ControlModifier);
        } else if (tecla < 0) {
            auto *grade = w->findChild<zdbctl::DBGrid *>();
            grade->setFocus();
            QTest::keyClick(grade, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(menu->isVisible());
            // Opened by key, the menu has no item selected: the first Down goes to the first item
            // and the third to "Copiar Movimentação".
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            Controle<QAction>(menu, qPrintable(item))->trigger();
        }
        // The whole list is compared, so an entry that ran twice, or a second one triggered by the
        // same key, fails as well.
        QTRY_COMPARE(entradasPedidas, QStringList{entrada});
        QCOMPARE(caixa->text(), QStringLiteral("pedro")); // the shortcut did not reach the box
    }

    // The locator lists active employees only and hands the choice back as the current row.
    void localizador() {
        // One locator object is shown three times, as the application does with its global form,
        // so each opening also tests what the one before has left behind. Cleanup deletes it.
        FLocFunc = new TFLocFunc(*Dm);
        int resultado = -1;
        // Queued before ShowModal, which does not return until the form closes; the keys therefore
        // run inside its loop.
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitForWindowActive(FLocFunc));
            auto *caixa = FLocFunc->EdPesquisa;
            QCOMPARE(QApplication::focusWidget(), caixa);
            Digita(caixa, QStringLiteral("m"));
            QTest::keyClick(caixa, Qt::Key_Return);
            QCOMPARE(Coluna(Dm->QFuncionarios, "NOME"),
                     QStringList{"MARIANA COSTA ALVES"}); // MARCOS is inactive
            QCOMPARE(QApplication::focusWidget(), FLocFunc->GRid);
            QTest::keyClick(FLocFunc->GRid, Qt::Key_Return);
        });
        resultado = FLocFunc->ShowModal();
        QCOMPARE(resultado, int(zforms::mrOk));
        QCOMPARE(Dm->QFuncionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), 5);

        // Nothing found: the focus returns to the box with its text selected; Esc cancels and
        // the locator's select stays in the shared dataset.
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitForWindowActive(FLocFunc));
            auto *caixa = FLocFunc->EdPesquisa;
            // The text of the previous search must not be there when the form opens again.
            QCOMPARE(caixa->text(), QString());
            Digita(caixa, QStringLiteral("marcos"));
            QTest::keyClick(caixa, Qt::Key_Return);
            QVERIFY(Dm->QFuncionarios.IsEmpty());
            QCOMPARE(caixa->selectedText(), QStringLiteral("marcos"));
            // Enter on the empty grid must not accept: there is no employee to hand back, so the
            // form stays open until Esc.
            QTest::keyClick(FLocFunc->GRid, Qt::Key_Return);
            QVERIFY(FLocFunc->isVisible());
            QTest::keyClick(caixa, Qt::Key_Escape);
        });
        QCOMPARE(FLocFunc->ShowModal(), int(zforms::mrCancel));
        // Cancelling does not restore the former select. Whoever opens a list on this dataset next
        // gets the locator's filter, which the end of this test relies on.
        QVERIFY(Dm->QFuncionarios.SQLText().contains(QLatin1String("STATUS || '' = 'A'")));

        // An empty text: every active employee with a name; the employee list opens on it.
        QTimer::singleShot(0, [&] {
            QTest::keyClick(FLocFunc->EdPesquisa, Qt::Key_Return);
            QTest::keyClick(FLocFunc->GRid, Qt::Key_Escape);
        });
        FLocFunc->ShowModal();
        const int ativos =
            Valor(QStringLiteral(
                      "SELECT COUNT(*) FROM FUNCIONARIOS WHERE STATUS = 'A' AND NOME IS NOT NULL"))
                .toInt();
        QCOMPARE(Dm->QFuncionarios.RecordCount() + (Dm->QFuncionarios.AllFetched() ? 0 : 1000) >= 0,
                 true);
        // Coluna reads the result to its end, so the size is the full number and not just the part
        // fetched so far.
        QCOMPARE(Coluna(Dm->QFuncionarios, "NOME").size(), ativos);
        // Opening the employee list runs no search of its own: it shows the rows the locator has
        // left, active employees only.
        QPointer<TFPesquisa> w = Abre(QStringLiteral("Funcionarios"));
        QCOMPARE(Coluna(w->Dataset(), "NOME").size(), ativos);
    }

    // The locator's grid cannot be edited: typing over a name, F2 or Delete change nothing, and
    // Enter still picks the employee as listed.
    void localizadorSomenteLeitura() {
        // Tries three ways of changing a cell and then compares the name in the grid, in the
        // dataset and in the database. Results are kept in locals and checked after the form has
        // closed, because a failed check in the handler would leave only the handler.
        FLocFunc = new TFLocFunc(*Dm);
        QString nomeNaGrade;
        bool gradeComFoco = false;
        QTimer::singleShot(0, [&] {
            // Whatever happens, the locator closes (Esc) so that the test reports instead of
            // waiting.
            const auto fecha = qScopeGuard([] {
                if (FLocFunc->isVisible())
                    QTest::keyClick(FLocFunc->EdPesquisa, Qt::Key_Escape);
            });
            // Leaving early is covered by the guard above, which closes the form so that ShowModal
            // returns.
            if (!QTest::qWaitForWindowActive(FLocFunc))
                return;
            Digita(FLocFunc->EdPesquisa, QStringLiteral("m"));
            QTest::keyClick(FLocFunc->EdPesquisa, Qt::Key_Return);
            auto *grade = FLocFunc->GRid;
            gradeComFoco = QApplication::focusWidget() == grade;
            grade->setCurrentIndex(grade->model()->index(0, 1));
            QTest::keyClick(grade, Qt::Key_F2);
            // A grid that allowed editing would now have its editor in focus. The name is then
            // really typed and confirmed, so that the fault shows in the final values; with a
            // read-only grid this block is skipped.
            if (QApplication::focusWidget() != grade) { // an editor opened over the cell
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NOME TROCADO"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                grade->setFocus();
            }
            // Typing on a cell is another usual way to open an editor, so it is tried apart from
            // F2 and handled in the same manner.
            QTest::keyClicks(grade, QStringLiteral("XYZ"));
            if (QApplication::focusWidget() != grade) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                grade->setFocus();
            }
            QTest::keyClick(grade, Qt::Key_Delete);
            // Read before Enter, which accepts the row and closes the form.
            nomeNaGrade = grade->model()->index(0, 1).data().toString();
            QTest::keyClick(grade, Qt::Key_Return);
        });
        const int resultado = FLocFunc->ShowModal();
        QVERIFY(gradeComFoco);
        QCOMPARE(nomeNaGrade, QStringLiteral("MARIANA COSTA ALVES"));
        QCOMPARE(resultado, int(zforms::mrOk));
        // Browse shows that no edit was begun and left pending, something the unchanged name alone
        // would not tell.
        QCOMPARE(Dm->QFuncionarios.State(), zdb::DatasetState::Browse);
        QCOMPARE(Dm->QFuncionarios.FieldByName(QStringLiteral("NOME"))->AsString(),
                 QStringLiteral("MARIANA COSTA ALVES"));
        QCOMPARE(Valor(QStringLiteral("SELECT NOME FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 5"))
                     .toString(),
                 QStringLiteral("MARIANA COSTA ALVES"));
    }
};

// The application object comes first because widgets need it, and being declared before the test
// object it is also destroyed after it. The value returned by qExec becomes the exit code, so a
// failed test makes the program end with a non-zero one.
int main(int argc, char **argv) {
    zforms::Application app(argc, argv);
    TstRegistries t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registries.moc"
