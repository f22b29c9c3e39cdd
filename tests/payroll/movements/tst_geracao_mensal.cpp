// The monthly generation (TFAddMovFunc): which last movements are carried into the month
// typed, what the copy holds, and the errors that stop the run before anything is written.

#include "payroll/data/UDm.h"
#include "payroll/movements/UAddMovFunc.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/forms/MessageBox.h"
#include "tests/payroll/movements/ProgramaTeste.h"
#include "tests/support/Telas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <tuple>

using zforms::ScriptedPrompts;
using ztest::Redigita;

namespace {

// The employees of these tests: 900, 901, ... with the movements given in insertion order.
const int Primeiro = 900;

} // namespace

// Slots share one program and its database, so each one that needs data first calls Prepara, which
// clears the rows of earlier slots and points Dm->QFuncionarios at employees from key 900 up. A
// TFAddMovFunc is then built on Dm, Gera types the month and presses the button, and a
// ScriptedPrompts created beforehand records the message boxes. The outcome is read back by SQL
// through programa rather than through Dm. Since the employee list is a dataset already open, rows
// changed after Prepara are seen only once it is closed and opened again.
class TstGeracaoMensal : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> programa;

    void Executa(const QString &sql) { programa->Estacao().Executa(sql); }

    // Employees Primeiro.. with their movements: one list of ISO dates per employee.
    void Prepara(const QList<QStringList> &movimentos) {
        // Movements go before the employees they refer to. The whole range from 900 up is cleared,
        // so the 1234 employees of muitosFuncionarios do not leak into a later slot either.
        Executa(
            QStringLiteral("DELETE FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO >= %1").arg(Primeiro));
        Executa(
            QStringLiteral("DELETE FROM FUNCIONARIOS WHERE CODFUNCIONARIO >= %1").arg(Primeiro));
        // The position gives the key: list 0 belongs to employee 900, list 1 to 901. An empty
        // inner list gives an employee without movements; an empty outer list only clears the
        // range and reopens the list.
        for (int f = 0; f < movimentos.size(); ++f) {
            const int codigo = Primeiro + f;
            Executa(
                QStringLiteral(
                    "INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, SALARIO, CODEMPRESA)"
                    " VALUES (%1, 'TESTE GERACAO %1', 'A', 1000, 1)")
                    .arg(codigo));
            // The count within the employee marks each movement: the second one is 'Movimento 2'
            // with value 20, so a copy tells which one it came from. PAGO is 'S' in these rows so
            // that the 'N' of a copy cannot have come from the original.
            int n = 0;
            for (const QString &data : movimentos.at(f)) {
                ++n;
                // Keys come from the generator, so within an employee a later movement has a
                // higher key. The lone '%' stored in TIPOMOV has no digit after it, so arg()
                // leaves it as it stands.
                Executa(
                    QStringLiteral(
                        "INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO,"
                        " VALOR, TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO) VALUES"
                        " (GEN_ID(GEN_MOVFUNCIONARIO, 1), %1, 'Movimento %2', %3, 'D', DATE '%4', "
                        "3, '%', 'S')")
                        .arg(codigo)
                        .arg(n)
                        .arg(10 * n)
                        .arg(data));
            }
        }
        // What the employee list shows: these employees.
        Dm->QFuncionarios.Close();
        // The filter keeps the demo employees out of the run. The select stays set, so a test that
        // changes FUNCIONARIOS later needs just Close and Open.
        Dm->QFuncionarios.SetSQL({QStringLiteral("select * from FUNCIONARIOS"),
                                  QStringLiteral("WHERE CODFUNCIONARIO >= %1").arg(Primeiro),
                                  QStringLiteral("ORDER BY CODFUNCIONARIO")});
        Dm->QFuncionarios.Open();
    }

    // Counts originals and copies together, over every test employee, so callers compare with the
    // number inserted plus the copies expected.
    int Movimentos() {
        return programa
            ->Valor(QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO >= %1")
                        .arg(Primeiro))
            .toInt();
    }

    // Types month and year and presses "Iniciar".
    void Gera(TFAddMovFunc &janela, const QString &mes, const QString &ano) {
        // The text goes into the line edit of the combo box, not through its items, so that values
        // such as "3", "13" or "ab" can be typed.
        Redigita(janela.findChild<QComboBox *>(QStringLiteral("EdMes"))->lineEdit(), mes);
        Redigita(janela.findChild<QLineEdit *>(QStringLiteral("EdAno")), ano);
        QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
    }

private slots:
    // Built before any slot touches Dm, and kept until cleanupTestCase, so the database carries
    // over from one slot to the next.
    void initTestCase() { programa = std::make_unique<ProgramaTeste>(); }
    void cleanupTestCase() { programa.reset(); }

    // On show: today's month as two digits and today's year.
    void valoresIniciais() {
        TFAddMovFunc janela(*Dm);
        janela.show();
        const QDate hoje = QDate::currentDate();
        // The width of 2 with '0' as fill makes May "05", while the year is compared without
        // padding.
        QCOMPARE(janela.findChild<QComboBox *>(QStringLiteral("EdMes"))->currentText(),
                 QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0')));
        QCOMPARE(janela.findChild<QLineEdit *>(QStringLiteral("EdAno"))->text(),
                 QString::number(hoje.year()));
    }

    // One employee, its movements in insertion order; the copy expected (none when invalid).
    void copia_data() {
        QTest::addColumn<QStringList>("datas");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        // An invalid date means that no copy is expected; copia() then checks the row count and
        // stops before reading a copied row.
        QTest::addColumn<QDate>("copia");
        QTest::addColumn<int>("copiado");    // which movement (1-based) the copy repeats
        QTest::addColumn<QString>("resumo"); // the message at the end of the run
        QTest::newRow("sem movimento")
            << QStringList{} << "05"
            << "2026" << QDate() << 0 << "Nenhuma movimentação copiada para 05/2026.";
        // Month 12 is above month 1, yet the movement is carried: the years decide before the
        // months do.
        QTest::newRow("dezembro passa para janeiro")
            << QStringList{"2026-12-15"} << "01"
            << "2027" << QDate(2027, 1, 10) << 1 << "1 movimentação copiada para 01/2027.";
        // The reverse case: month 3 is below month 6, but 2027 lies after 2026, so comparing
        // months alone would wrongly copy it.
        QTest::newRow("ano posterior ao digitado")
            << QStringList{"2027-03-05"} << "06"
            << "2026" << QDate() << 0 << "Nenhuma movimentação copiada para 06/2026.";
        QTest::newRow("ano anterior, mês maior")
            << QStringList{"2025-03-20"} << "06"
            << "2026" << QDate(2026, 6, 10) << 1 << "1 movimentação copiada para 06/2026.";
        // August is above June, but in an earlier year it still counts as past.
        QTest::newRow("ano anterior, mês menor")
            << QStringList{"2025-08-20"} << "06"
            << "2026" << QDate(2026, 6, 10) << 1 << "1 movimentação copiada para 06/2026.";
        // 2 June lies before the 10 June a copy would get, and still nothing is copied: the
        // comparison is by month and year, not by full date.
        QTest::newRow("mesmo mês")
            << QStringList{"2026-06-02"} << "06"
            << "2026" << QDate() << 0 << "Nenhuma movimentação copiada para 06/2026.";
        QTest::newRow("mesmo ano, mês posterior")
            << QStringList{"2026-07-01"} << "06"
            << "2026" << QDate() << 0 << "Nenhuma movimentação copiada para 06/2026.";
        // The day 27 is not kept. The month is typed as "3" without its zero, and the message
        // still shows 03.
        QTest::newRow("sempre no dia 10")
            << QStringList{"2026-02-27"} << "3"
            << "2026" << QDate(2026, 3, 10) << 1 << "1 movimentação copiada para 03/2026.";
        // The January movement is inserted second and so has the higher key; it is the one
        // repeated, although the April one is more recent.
        QTest::newRow("o último pela chave")
            << QStringList{"2026-04-20", "2026-01-05"} << "05"
            << "2026" << QDate(2026, 5, 10) << 2 << "1 movimentação copiada para 05/2026.";
        // The last movement by key is from July, after the month typed. The run does not fall back
        // to the January one, which on its own would have been carried.
        QTest::newRow("o último, não o mais recente")
            << QStringList{"2026-01-05", "2026-07-20"} << "05"
            << "2026" << QDate() << 0 << "Nenhuma movimentação copiada para 05/2026.";
    }
    void copia() {
        QFETCH(QStringList, datas);
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        QFETCH(QDate, copia);
        QFETCH(int, copiado);
        QFETCH(QString, resumo);
        ScriptedPrompts caixas;
        // One inner list means one employee, key 900, even in the row where it has no movements.
        Prepara({datas});
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, mes, ano);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().text, resumo);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Information);
        // The gauge counts employees gone through, not copies, so it reaches 1 also when nothing
        // is copied.
        QCOMPARE(janela.findChild<QProgressBar *>(QStringLiteral("Gauge1"))->value(), 1);
        // Committed: another connection sees the result.
        QCOMPARE(Movimentos(), int(datas.size()) + (copia.isValid() ? 1 : 0));
        if (!copia.isValid())
            return;
        // The highest key of the employee is the copy, since it was drawn after the originals. The
        // count above has already shown that there is exactly one row more than was inserted.
        const QVariantList r = programa->Linha(
            QStringLiteral("SELECT CODFUNCIONARIO, DESCRICAO, VALOR, TIPO, DATA, CODTIPOMOVFUNC, "
                           "TIPOMOV, PAGO FROM MOVFUNCIONARIO"
                           " WHERE CODFUNCIONARIO = %1 ORDER BY CODMOVFUNCIONARIO DESC ROWS 1")
                .arg(Primeiro));
        QCOMPARE(r.value(0).toInt(), Primeiro);
        QCOMPARE(r.value(1).toString(), QStringLiteral("Movimento %1").arg(copiado));
        QCOMPARE(r.value(2).toDouble(), 10.0 * copiado);
        QCOMPARE(r.value(3).toString(), QStringLiteral("D"));
        QCOMPARE(r.value(4).toDate(), copia);
        QCOMPARE(r.value(5).toInt(), 3);
        QCOMPARE(r.value(6).toString(), QStringLiteral("%"));
        QCOMPARE(r.value(7).toString(), QStringLiteral("N"));
    }

    // A second run for the same month adds nothing: the copy is now the last movement.
    void duasVezesNoMes() {
        ScriptedPrompts caixas;
        // Two employees with a movement to carry and one with none: 2 originals plus 2 copies give
        // the 4 rows expected below.
        Prepara({{"2026-03-14"}, {"2026-04-02"}, {}});
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, QStringLiteral("06"), QStringLiteral("2026"));
        QCOMPARE(Movimentos(), 4);
        // The same window is used again. The last movement of the first two employees is now dated
        // 10 June 2026, the month typed, so the count stays at 4, while the gauge still goes
        // through all 3 employees.
        Gera(janela, QStringLiteral("06"), QStringLiteral("2026"));
        QCOMPARE(Movimentos(), 4);
        QCOMPARE(janela.findChild<QProgressBar *>(QStringLiteral("Gauge1"))->value(), 3);
        QCOMPARE(caixas.messages.size(), 2);
        QCOMPARE(caixas.messages.at(0).text,
                 QStringLiteral("2 movimentações copiadas para 06/2026."));
        QCOMPARE(caixas.messages.at(1).text,
                 QStringLiteral("Nenhuma movimentação copiada para 06/2026."));
    }

    // Only active employees get a copy; the message counts the inactive ones left out. Each
    // employee has one movement that the month would carry; STATUS as the list's rows give it.
    void inativos_data() {
        // One letter per employee, starting at 900: "AI" makes 900 active and 901 inactive.
        QTest::addColumn<QString>("situacoes");
        QTest::addColumn<QString>("resumo");
        QTest::newRow("um inativo") << "AI"
                                    << "1 movimentação copiada para 06/2026; 1 funcionário "
                                       "inativo ficou de fora.";
        // Two of each, alternating, to get the plural wording for both the copies and the
        // employees left out, and to have active employees come after inactive ones.
        QTest::newRow("dois inativos") << "IAIA"
                                       << "2 movimentações copiadas para 06/2026; 2 funcionários "
                                          "inativos ficaram de fora.";
        // With no active employee the message still names the one left out, next to the "Nenhuma"
        // wording.
        QTest::newRow("só inativos") << "I"
                                     << "Nenhuma movimentação copiada para 06/2026; 1 funcionário "
                                        "inativo ficou de fora.";
    }
    void inativos() {
        QFETCH(QString, situacoes);
        QFETCH(QString, resumo);
        ScriptedPrompts caixas;
        // The parentheses choose the constructor that takes a count and a value: as many employees
        // as letters, each with the same single movement of 14 March.
        Prepara(QList<QStringList>(situacoes.size(), {QStringLiteral("2026-03-14")}));
        for (int f = 0; f < situacoes.size(); ++f)
            Executa(
                QStringLiteral("UPDATE FUNCIONARIOS SET STATUS = '%1' WHERE CODFUNCIONARIO = %2")
                    .arg(situacoes.at(f))
                    .arg(Primeiro + f));
        // Prepara opened the list while every STATUS was still 'A'; without reopening, the run
        // would go by those old rows.
        Dm->QFuncionarios.Close();
        Dm->QFuncionarios.Open();
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, QStringLiteral("06"), QStringLiteral("2026"));
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().text, resumo);
        // Each employee is checked on its own, because a right total could still hide a copy given
        // to the wrong one. The originals are from March, so the date 10 June picks out copies
        // only.
        for (int f = 0; f < situacoes.size(); ++f)
            QCOMPARE(programa
                         ->Valor(QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO WHERE "
                                                "CODFUNCIONARIO = %1 AND DATA = DATE '2026-06-10'")
                                     .arg(Primeiro + f))
                         .toInt(),
                     situacoes.at(f) == QLatin1Char('A') ? 1 : 0);
    }

    // "Last" is the movement with the highest key, whatever order the rows are stored or
    // returned in: here the higher key was written first.
    void oUltimoPelaChave() {
        ScriptedPrompts caixas;
        Prepara({{}});
        // Moves the generator on by 100 and returns its new value, which leaves room for two
        // unused keys below later ones. From 500, for example, it gives 600 and 550 here, and the
        // next key drawn is 601.
        const int chave =
            programa
                ->Valor(QStringLiteral("SELECT GEN_ID(GEN_MOVFUNCIONARIO, 100) FROM RDB$DATABASE"))
                .toInt();
        // The higher key goes in first and has the earlier date, so neither insertion order nor
        // date would choose it. Both dates lie before March 2026, so either movement could be
        // carried and the description tells which one was.
        for (const auto &[codigo, descricao, data] :
             {std::tuple{chave, "Maior chave", "2026-01-05"},
              std::tuple{chave - 50, "Menor chave", "2026-02-05"}})
            Executa(QStringLiteral("INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, "
                                   "DESCRICAO, VALOR, TIPO,"
                                   " DATA, PAGO) VALUES (%1, %2, '%3', 5, 'A', DATE '%4', 'N')")
                        .arg(codigo)
                        .arg(Primeiro)
                        .arg(QLatin1String(descricao), QLatin1String(data)));
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, QStringLiteral("03"), QStringLiteral("2026"));
        QCOMPARE(programa
                     ->Valor(QStringLiteral(
                                 "SELECT DESCRICAO FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = %1"
                                 " AND DATA = DATE '2026-03-10'")
                                 .arg(Primeiro))
                     .toString(),
                 QStringLiteral("Maior chave"));
        QCOMPARE(Movimentos(), 3);
    }

    // Many employees: every one the list shows is reached (the gauge ends at the total) and
    // each gets one copy, those without a movement none.
    void muitosFuncionarios() {
        ScriptedPrompts caixas;
        // Called with no employees to clear the range and set the list's select; the rows come
        // from the block below.
        Prepara({});
        const int total = 1234;
        Executa(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN"
                           "  WHILE (I < %1) DO BEGIN"
                           "    INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, STATUS, CODEMPRESA)"
                           "      VALUES (%2 + :I, 'TESTE GERACAO ' || :I, 'A', 1);"
                           "    IF (MOD(I, 10) <> 0) THEN"
                           "      INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, "
                           "DESCRICAO, VALOR, TIPO, DATA, PAGO)"
                           "        VALUES (GEN_ID(GEN_MOVFUNCIONARIO, 1), %2 + :I, 'Vale', 10, "
                           "'D', DATE '2026-04-01', 'N');"
                           "    I = I + 1;"
                           "  END"
                           " END")
                .arg(total)
                .arg(Primeiro));
        Dm->QFuncionarios.Close();
        Dm->QFuncionarios.Open();
        const int comMovimento = total - (total + 9) / 10;
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, QStringLiteral("05"), QStringLiteral("2026"));
        QCOMPARE(janela.findChild<QProgressBar *>(QStringLiteral("Gauge1"))->maximum(), total);
        QCOMPARE(janela.findChild<QProgressBar *>(QStringLiteral("Gauge1"))->value(), total);
        // 1110 originals and 1110 copies, 2220 rows. With the 1110 distinct employees counted
        // next, this means one copy each and no employee copied twice.
        QCOMPARE(Movimentos(), 2 * comMovimento);
        QCOMPARE(
            programa
                ->Valor(QStringLiteral("SELECT COUNT(DISTINCT CODFUNCIONARIO) FROM MOVFUNCIONARIO"
                                       " WHERE DATA = DATE '2026-05-10'"))
                .toInt(),
            comMovimento);
        QCOMPARE(caixas.messages.size(), 1);
        // The count in the message has its thousands grouped, so the expected text goes through
        // the same kind of formatting instead of a plain number.
        QCOMPARE(caixas.messages.first().text,
                 QStringLiteral("%1 movimentações copiadas para 05/2026.")
                     .arg(zfmt::formatInteger(comMovimento, QStringLiteral("#,##0"))));
        // The list is left on its last row.
        QCOMPARE(Dm->QFuncionarios.RecNo(), total);
    }

    // A month or year that is not a number, or a month above 12, stops the run with the
    // conversion error before anything is written (both employees have a movement that a
    // valid month would carry).
    void erros_data() {
        // Movements of the first employee only; erros() gives the second one a fixed movement of 3
        // February 2026.
        QTest::addColumn<QStringList>("primeiro");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("erro");
        QTest::newRow("mês não numérico")
            << QStringList{"2026-01-10"} << "ab"
            << "2026" << zfmt::invalidIntegerMessage(QStringLiteral("ab"));
        // The rejected text shows how the date is put together: the fixed day 10, then the month
        // and the year as typed.
        QTest::newRow("mês acima de 12")
            << QStringList{"2026-01-10"} << "13"
            << "2026" << zfmt::invalidDateMessage(QStringLiteral("10/13/2026"));
        // Month and year are both read before anything is written.
        QTest::newRow("ano vazio") << QStringList{"2025-12-01"} << "06"
                                   << "" << zfmt::invalidIntegerMessage(QString());
    }
    void erros() {
        QFETCH(QStringList, primeiro);
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        QFETCH(QString, erro);
        ScriptedPrompts caixas;
        // Two employees with one movement each, so a run that copied the first and failed
        // afterwards would show 3 rows instead of 2.
        Prepara({primeiro, {"2026-02-03"}});
        TFAddMovFunc janela(*Dm);
        janela.show();
        Gera(janela, mes, ano);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().text, erro);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QCOMPARE(Movimentos(), 2);
        // Nor is anything left pending in the main transaction.
        Dm->Ts.EnsureActive();
        Dm->Ts.CommitRetaining();
        QCOMPARE(Movimentos(), 2);
    }
};

// Because the Q_OBJECT class lives in a .cpp, its generated code has to be included below, after
// the class.
QTEST_MAIN(TstGeracaoMensal)
#include "tst_geracao_mensal.moc"
