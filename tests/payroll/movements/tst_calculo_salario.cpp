// The pay calculation screen (TFCalcSalario) on a throwaway demo database: the period from
// the month table, the totals of the server procedures against the documented formulas,
// Alterar/Excluir through the movement edit dialog, Gravar, Cancelar and Confirmar Pgto.

#include "payroll/data/UDm.h"
#include "payroll/movements/UCalcSalario.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "tests/payroll/movements/ProgramaTeste.h"
#include "tests/support/Telas.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <memory>

using zforms::ScriptedPrompts;
using ztest::QuandoAbrir;
using ztest::Redigita;

namespace {

double Arredonda(double v) { return std::round(v * 100.0) / 100.0; }

QString Mostrado(double v) { return zfmt::formatFloat(QStringLiteral("###,##0.00"), v); }

} // namespace

class TstCalculoSalario : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> programa;
    QPointer<TFCalcSalario> tela;

    template <typename T> T *C(const char *nome) { return ztest::Controle<T>(tela, nome); }

    // Opens the screen with `nome` picked in the locator that it shows first.
    void Abre(const QString &nome) {
        Localizador(nome);
        tela = new TFCalcSalario(*Dm);
        tela->show();
    }

    // The month by keys in the month list (from January), Enter; the year typed, Enter.
    void Periodo(int mes, const QString &ano) {
        auto *cbMes = C<QComboBox>("CbMes");
        cbMes->setFocus();
        QTest::keyClick(cbMes, Qt::Key_Home);
        for (int i = 1; i < mes; ++i)
            QTest::keyClick(cbMes, Qt::Key_Down);
        QTest::keyClick(cbMes, Qt::Key_Return);
        Redigita(C<QLineEdit>("EdAno"), ano);
        QTest::keyClick(C<QLineEdit>("EdAno"), Qt::Key_Return);
    }

    // Enter through the two dates: the second one calculates.
    void Calcula() {
        QTest::keyClick(C<QWidget>("EdDataI"), Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), C<QWidget>("EdDataF"));
        QTest::keyClick(C<QWidget>("EdDataF"), Qt::Key_Return);
    }

    // Opens the screen for `nome` and calculates the demo data's month; returns that month.
    QDate CalculaMesDemo(const QString &nome) {
        const QDate mes = programa->Estacao().Banco().demoMonth();
        Abre(nome);
        Periodo(mes.month(), QString::number(mes.year()));
        Calcula();
        return mes;
    }

    QString Total(const char *edit) { return C<zdbctl::DBEdit>(edit)->text(); }

    // What the status line says.
    QString Situacao() {
        auto *linha = tela->findChild<QLabel *>(QStringLiteral("LbSituacao"));
        return linha ? linha->text() : QStringLiteral("<sem linha de situação>");
    }

    QStringList Descricoes() {
        QStringList r;
        zdb::Query &q = Dm->QSpMov;
        q.FetchAll();
        for (int i = 0; i < q.RecordCount(); ++i)
            r << q.RowValue(i, q.FieldByName(QStringLiteral("DESCRICAO"))).toString();
        return r;
    }

    bool Localiza(const QString &descricao) {
        return Dm->QSpMov.Locate(QStringLiteral("DESCRICAO"), descricao);
    }

private slots:
    void initTestCase() { programa = std::make_unique<ProgramaTeste>(); }
    void cleanup() { delete tela; }
    void cleanupTestCase() { programa.reset(); }

    // On opening: the locator first, then today's month and year, both dates empty, the
    // focus on the month list; F3 picks another employee.
    void abertura() {
        Abre(QStringLiteral("CARLOS"));
        QCOMPARE(C<zdbctl::DBEdit>("DBEdit6")->text(), QStringLiteral("CARLOS EDUARDO SOUZA"));
        QCOMPARE(C<QComboBox>("CbMes")->currentIndex(), QDate::currentDate().month() - 1);
        QCOMPARE(C<QLineEdit>("EdAno")->text(), QString::number(QDate::currentDate().year()));
        QCOMPARE(C<zdbctl::MaskEdit>("EdDataI")->maskedText(), QStringLiteral("  /  /  "));
        QCOMPARE(C<zdbctl::MaskEdit>("EdDataF")->maskedText(), QStringLiteral("  /  /  "));
        QCOMPARE(tela->focusWidget(), C<QWidget>("CbMes"));

        // F3, wherever the focus is, runs the locator again: the next calculation is for the
        // employee picked there.
        Localizador(QStringLiteral("JULIANA"));
        QTest::keyClick(C<QWidget>("EdAno"), Qt::Key_F3);
        QCOMPARE(C<zdbctl::DBEdit>("DBEdit6")->text(), QStringLiteral("JULIANA RIBEIRO DIAS"));
        QCOMPARE(Dm->QFuncionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), 9);
    }

    // The figures shown are always those of the employee shown: on opening (another
    // calculation's figures are still in the shared results) the grids and totals are empty;
    // F3 picking another employee calculates the period in the date fields for that one.
    void figurasDoFuncionarioMostrado() {
        ScriptedPrompts caixas;
        const QDate mes = CalculaMesDemo(QStringLiteral("CARLOS"));
        QCOMPARE(Total("DBEdit5"), Mostrado(1914.50));
        delete tela;

        Abre(QStringLiteral("JULIANA"));
        QCOMPARE(C<zdbctl::DBEdit>("DBEdit6")->text(), QStringLiteral("JULIANA RIBEIRO DIAS"));
        QCOMPARE(Total("DBEdit5"), QString());
        QCOMPARE(C<zdbctl::DBGrid>("Grid")->model()->rowCount(), 0);
        Periodo(mes.month(), QString::number(mes.year()));
        Calcula();
        const QString juliana = Total("DBEdit5");
        QVERIFY(juliana != Mostrado(1914.50));

        Localizador(QStringLiteral("CARLOS"));
        QTest::keyClick(C<QWidget>("EdDataF"), Qt::Key_F3);
        QCOMPARE(C<zdbctl::DBEdit>("DBEdit6")->text(), QStringLiteral("CARLOS EDUARDO SOUZA"));
        QCOMPARE(Total("DBEdit5"), Mostrado(1914.50));
        QCOMPARE(Descricoes().size(), 4);

        // Esc in the locator without a search keeps the employee and the figures.
        Localizador(QString());
        QTest::keyClick(C<QWidget>("EdDataF"), Qt::Key_F3);
        QCOMPARE(Total("DBEdit5"), Mostrado(1914.50));
        QVERIFY(caixas.messages.isEmpty());
    }

    // Enter in the month list or the year fills the period by the fixed table (February 28
    // also in leap years), the year shown with two digits; a year that is not a number is
    // refused with "Digite um ano válido" and leaves the dates as they were.
    void periodo_data() {
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("fevereiro bissexto") << 2 << "2024"
                                            << "01/02/24"
                                            << "28/02/24";
        QTest::newRow("fevereiro") << 2 << "2026"
                                   << "01/02/26"
                                   << "28/02/26";
        QTest::newRow("abril de 2005") << 4 << "2005"
                                       << "01/04/05"
                                       << "30/04/05";
        QTest::newRow("dezembro") << 12 << "2026"
                                  << "01/12/26"
                                  << "31/12/26";
        QTest::newRow("janeiro") << 1 << "1999"
                                 << "01/01/99"
                                 << "31/01/99";
        // The month's Enter filled May of the year shown on opening; the year's Enter refuses.
        const QString aa =
            QStringLiteral("%1").arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0'));
        QTest::newRow("ano inválido") << 5 << "20x5"
                                      << "01/05/" + aa << "31/05/" + aa;
    }
    void periodo() {
        QFETCH(int, mes);
        QFETCH(QString, ano);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        ScriptedPrompts caixas;
        Abre(QStringLiteral("CARLOS"));
        Periodo(mes, ano);
        QCOMPARE(C<zdbctl::MaskEdit>("EdDataI")->maskedText(), inicio);
        QCOMPARE(C<zdbctl::MaskEdit>("EdDataF")->maskedText(), fim);
        QCOMPARE(tela->focusWidget(), C<QWidget>("EdDataI")); // Enter moved on from the year
        const bool invalido = ano == QLatin1String("20x5");
        QCOMPARE(caixas.messages.size(), invalido ? 1 : 0);
        if (invalido)
            QCOMPARE(caixas.messages.first().text, QStringLiteral("Digite um ano válido"));
    }

    // The totals the screen shows are the procedures' figures, and they follow the documented
    // formulas applied by hand to the employee's rows: employee 2 is the README's example
    // (1.914,50); employee 3 has a percentage addition and a commission per sale in "$".
    void totaisConferidos_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("movimentos");
        QTest::newRow("Carlos") << "CARLOS" << 2 << 4;
        QTest::newRow("Fernanda") << "FERNANDA" << 3 << 2;
    }
    void totaisConferidos() {
        QFETCH(QString, nome);
        QFETCH(int, codigo);
        QFETCH(int, movimentos);
        ScriptedPrompts caixas;
        const QDate mes = CalculaMesDemo(nome);
        const QDate ultimo(mes.year(), mes.month(), UltimoDiaDoMes(mes.month()));
        QVERIFY(caixas.messages.isEmpty());

        // By hand, from the rows.
        zdb::Database &banco = programa->Estacao().Banco().connection();
        zdb::Transaction t(&banco);
        const auto linhas = [&](const QString &sql) {
            zdb::Query q;
            q.SetDatabase(&banco);
            q.SetTransaction(&t);
            q.SetSQL({sql});
            q.ParamByName(QStringLiteral("F")).SetValue(codigo);
            if (sql.contains(QLatin1String(":DI"))) {
                q.ParamByName(QStringLiteral("DI")).SetValue(mes);
                q.ParamByName(QStringLiteral("DF")).SetValue(ultimo);
            }
            q.Open();
            q.FetchAll();
            QList<QVariantList> r;
            for (int i = 0; i < q.RecordCount(); ++i) {
                QVariantList l;
                for (zdb::Field *f : q.Fields())
                    l << q.RowValue(i, f);
                r << l;
            }
            return r;
        };
        const QVariantList func =
            linhas(QStringLiteral("SELECT SALARIO, COMISSAO, TIPOCOMISSAO FROM FUNCIONARIOS WHERE "
                                  "CODFUNCIONARIO = :F"))
                .first();
        const double salario = func.at(0).toDouble(), taxa = func.at(1).toDouble();
        const QString tipoComissao = func.at(2).toString().trimmed();
        double acrescimos = 0, descontos = 0, comissoes = 0;
        const auto movs =
            linhas(QStringLiteral("SELECT TIPO, TIPOMOV, VALOR FROM MOVFUNCIONARIO"
                                  " WHERE CODFUNCIONARIO = :F AND DATA BETWEEN :DI AND :DF"));
        for (const QVariantList &m : movs) {
            const double v = m.at(1).toString() == QLatin1String("%")
                                 ? Arredonda(salario * m.at(2).toDouble() / 100)
                                 : m.at(2).toDouble();
            (m.at(0).toString() == QLatin1String("A") ? acrescimos : descontos) += v;
        }
        if (taxa > 0)
            for (const QVariantList &v :
                 linhas(QStringLiteral("SELECT VALOR FROM MOVIMENTO WHERE CODFUNCIONARIO = :F AND "
                                       "DATA BETWEEN :DI AND :DF"
                                       " AND COALESCE(CANCELADO, 'N') <> 'S'")))
                comissoes += tipoComissao == QLatin1String("$")
                                 ? Arredonda(taxa)
                                 : Arredonda(v.at(0).toDouble() * taxa / 100);
        t.Commit();
        const double pagamento = Arredonda(salario + acrescimos + comissoes - descontos);
        if (codigo == 2)
            QCOMPARE(pagamento, 1914.50);

        QCOMPARE(Total("DBEdit1"), Mostrado(salario));
        QCOMPARE(Total("DBEdit2"), Mostrado(acrescimos));
        QCOMPARE(Total("DBEdit3"), Mostrado(descontos));
        QCOMPARE(Total("DBEdit4"), Mostrado(comissoes));
        QCOMPARE(Total("DBEdit5"), Mostrado(pagamento));
        QCOMPARE(int(movs.size()), movimentos);
        QCOMPARE(Descricoes().size(), movimentos);

        // Rows coloured by kind: discounts red, additions green.
        auto *modelo = C<zdbctl::DBGrid>("Grid")->model();
        zdb::Query &q = Dm->QSpMov;
        for (int i = 0; i < q.RecordCount(); ++i) {
            const QString tipo = q.RowValue(i, q.FieldByName(QStringLiteral("TIPO"))).toString();
            const QColor cor =
                modelo->data(modelo->index(i, 1), Qt::ForegroundRole).value<QColor>();
            QCOMPARE(cor, tipo == QLatin1String("D") ? QColor(Qt::red) : QColor(0, 128, 0));
        }
    }

    // A date that is not one: the conversion error, nothing recalculated.
    void dataInvalida() {
        ScriptedPrompts caixas;
        Abre(QStringLiteral("CARLOS"));
        Dm->QSpMov.Close();
        auto *fim = C<QWidget>("EdDataF");
        Redigita(fim, QStringLiteral("310226"));
        QTest::keyClick(fim, Qt::Key_Return);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QVERIFY(!Dm->QSpMov.Active());
    }

    // The screen shows the hourglass while the data module calculates, and takes it away when
    // the calculation fails (the error box then says why).
    void ampulhetaNoCalculo() {
        ScriptedPrompts caixas;
        const QDate mes = programa->Estacao().Banco().demoMonth();
        Abre(QStringLiteral("CARLOS"));
        Periodo(mes.month(), QString::number(mes.year()));
        QList<bool> emEspera;
        bool falha = false;
        Dm->QSpMov.BeforeOpen = [&](zdb::Query &) {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            emEspera << (cursor && cursor->shape() == Qt::WaitCursor);
            if (falha)
                throw zdb::DataError(QStringLiteral("movimentos indisponíveis"));
        };
        const auto volta = qScopeGuard([] { Dm->QSpMov.BeforeOpen = nullptr; });
        Calcula();
        QVERIFY(!emEspera.isEmpty());
        QVERIFY(!emEspera.contains(false));
        QVERIFY(Dm->QSpMov.Active());

        falha = true;
        emEspera.clear();
        QTest::keyClick(C<QWidget>("EdDataF"), Qt::Key_Return); // the focus is still there
        QVERIFY(!emEspera.isEmpty());
        QVERIFY(!emEspera.contains(false));
        QCOMPARE(caixas.messages.size(), 1);
        QVERIFY(caixas.messages.first().text.contains(QStringLiteral("movimentos indisponíveis")));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // "Alterar" edits through the dialog and "Excluir" deletes: the grid and the totals show it
    // at once, the database sees nothing until "Gravar" commits; "Cancelar" rolls back what is
    // not committed and shows the grid and the totals as they were.
    void alterarExcluirGravarCancelar() {
        ScriptedPrompts caixas;
        CalculaMesDemo(QStringLiteral("CARLOS"));
        const QString pagamento = Total("DBEdit5");
        const auto total = [&](const char *campo) {
            return Dm->QTotalMovFunc.FieldByName(QString::fromLatin1(campo))->AsFloat();
        };
        const double acrescimos = total("TOTALACRESCIMO"), descontos = total("TOTALDESCONTO"),
                     liquido = total("TOTALSALARIO");
        QCOMPARE(pagamento, Mostrado(liquido));
        const auto valorNoBanco = [&](const QString &descricao) {
            return programa->Valor(
                QStringLiteral("SELECT VALOR FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = 2"
                               " AND DESCRICAO = :D"),
                {descricao});
        };

        // Alterar: the value typed with "." as the separator.
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        QuandoAbrir([](zforms::Form *dialogo) {
            auto *valor = dialogo->findChild<QWidget *>(QStringLiteral("DBEdit2"));
            Redigita(valor, QStringLiteral("350.25"));
            QTest::mouseClick(dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                              Qt::LeftButton);
        });
        C<zdbctl::DBGrid>("Grid")->findChild<QAction *>(QStringLiteral("Alterar1"))->trigger();
        QVERIFY(caixas.messages.isEmpty());
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        QCOMPARE(Dm->QSpMov.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 350.25);
        // The discount went up by 50,25: its total and the pay follow.
        QCOMPARE(Total("DBEdit3"), Mostrado(descontos + 50.25));
        QCOMPARE(Total("DBEdit5"), Mostrado(liquido - 50.25));
        QCOMPARE(Total("DBEdit2"), Mostrado(acrescimos));
        QCOMPARE(valorNoBanco(QStringLiteral("Vale quinzenal")).toDouble(), 300.0);

        // Gravar: committed, and the status line says what was saved.
        QCOMPARE(Situacao(), QStringLiteral("Falta gravar: 1 movimento alterado."));
        QTest::mouseClick(C<QPushButton>("BtnGravar"), Qt::LeftButton);
        QCOMPARE(valorNoBanco(QStringLiteral("Vale quinzenal")).toDouble(), 350.25);
        QCOMPARE(Situacao(), QStringLiteral("Gravado: 1 movimento alterado."));

        // Excluir, answered No: nothing; answered Yes: gone from the grid, not yet from the
        // database.
        caixas.answer(zforms::No);
        caixas.answer(zforms::Yes);
        QVERIFY(Localiza(QStringLiteral("Horas extras do inventário")));
        auto *excluir = C<zdbctl::DBGrid>("Grid")->findChild<QAction *>(QStringLiteral("Excluir1"));
        excluir->trigger();
        QCOMPARE(Descricoes().size(), 4);
        QVERIFY(Localiza(QStringLiteral("Horas extras do inventário")));
        excluir->trigger();
        QCOMPARE(caixas.messages.size(), 2);
        QCOMPARE(caixas.messages.first().text, QStringLiteral("Excluir Movimento"));
        QCOMPARE(caixas.messages.first().caption, QStringLiteral("Atenção"));
        QVERIFY(!Descricoes().contains(QStringLiteral("Horas extras do inventário")));
        // The 180,00 addition is gone from the totals too.
        QCOMPARE(Total("DBEdit2"), Mostrado(acrescimos - 180.0));
        QCOMPARE(Total("DBEdit3"), Mostrado(descontos + 50.25));
        QCOMPARE(Total("DBEdit5"), Mostrado(liquido - 50.25 - 180.0));
        QVERIFY(!valorNoBanco(QStringLiteral("Horas extras do inventário")).isNull());

        // Cancelar: the deletion is undone, the committed change stays; the status line says
        // what was undone, and a second Cancelar that there was nothing left.
        QCOMPARE(Situacao(), QStringLiteral("Falta gravar: 1 movimento excluído."));
        QTest::mouseClick(C<QPushButton>("BtnCancelar"), Qt::LeftButton);
        QCOMPARE(Situacao(), QStringLiteral("Desfeito: 1 movimento excluído."));
        QVERIFY(Descricoes().contains(QStringLiteral("Horas extras do inventário")));
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        QCOMPARE(Dm->QSpMov.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 350.25);
        QCOMPARE(Total("DBEdit2"), Mostrado(acrescimos));
        QCOMPARE(Total("DBEdit5"), Mostrado(liquido - 50.25));
        QVERIFY(!valorNoBanco(QStringLiteral("Horas extras do inventário")).isNull());
        QTest::mouseClick(C<QPushButton>("BtnCancelar"), Qt::LeftButton);
        QCOMPARE(Situacao(),
                 QStringLiteral("Nada a desfazer: nenhum movimento alterado ou excluído."));
        QTest::mouseClick(C<QPushButton>("BtnGravar"), Qt::LeftButton);
        QCOMPARE(Situacao(),
                 QStringLiteral("Nada a gravar: nenhum movimento alterado ou excluído."));
        QCOMPARE(caixas.unanswered, 0);
    }

    // Esc closes the screen like "Sair". With a change not yet saved, closing asks whether to
    // save it: Sim saves it as "Gravar" does, Não undoes it as "Cancelar" does (a later commit
    // of the shared transaction elsewhere finds nothing), Cancelar keeps the screen open.
    void fecharComAlteracoes_data() {
        QTest::addColumn<bool>("altera");
        QTest::addColumn<QString>("fecha"); // "Esc" or "Sair"
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("gravou");
        QTest::newRow("sem alterações, Esc") << false << "Esc" << int(zforms::NoButton) << false;
        QTest::newRow("Esc, Sim") << true << "Esc" << int(zforms::Yes) << true;
        QTest::newRow("Esc, Não") << true << "Esc" << int(zforms::No) << false;
        QTest::newRow("Esc, Cancelar") << true << "Esc" << int(zforms::Cancel) << false;
        QTest::newRow("Sair, Sim") << true << "Sair" << int(zforms::Yes) << true;
        QTest::newRow("Sair, Não") << true << "Sair" << int(zforms::No) << false;
    }
    void fecharComAlteracoes() {
        QFETCH(bool, altera);
        QFETCH(QString, fecha);
        QFETCH(int, resposta);
        QFETCH(bool, gravou);
        ScriptedPrompts caixas;
        CalculaMesDemo(QStringLiteral("CARLOS"));
        const QString onde = QStringLiteral(
            " FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = 2 AND DESCRICAO = 'Vale quinzenal'");
        const auto valorNoBanco = [&] {
            return programa->Valor(QStringLiteral("SELECT VALOR") + onde).toDouble();
        };
        const double antes = valorNoBanco(), novo = antes + 1.5;
        if (altera) {
            QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
            QuandoAbrir([novo](zforms::Form *dialogo) {
                Redigita(dialogo->findChild<QWidget *>(QStringLiteral("DBEdit2")),
                         QString::number(novo, 'f', 2).replace(u'.', u','));
                QTest::mouseClick(dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                                  Qt::LeftButton);
            });
            C<zdbctl::DBGrid>("Grid")->findChild<QAction *>(QStringLiteral("Alterar1"))->trigger();
            caixas.answer(zforms::MsgButton(resposta));
        }
        if (fecha == QLatin1String("Esc"))
            QTest::keyClick(C<QWidget>("Grid"), Qt::Key_Escape);
        else
            QTest::mouseClick(C<QPushButton>("BtnSair"), Qt::LeftButton);
        QCOMPARE(caixas.messages.size(), altera ? 1 : 0);
        if (altera)
            QCOMPARE(caixas.messages.first().text,
                     QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"));
        if (resposta == zforms::Cancel) { // the screen stays, the change still to be decided
            QVERIFY(tela->isVisible());
            QCOMPARE(Situacao(), QStringLiteral("Falta gravar: 1 movimento alterado."));
            QTest::mouseClick(C<QPushButton>("BtnCancelar"), Qt::LeftButton);
        } else {
            QTRY_VERIFY(!tela);
        }
        Dm->Ts.CommitRetaining(); // what the next save on any other screen commits
        QCOMPARE(valorNoBanco(), gravou ? novo : antes);
        programa->Estacao().Executa(QStringLiteral("UPDATE MOVFUNCIONARIO SET VALOR = ?") +
                                        onde.mid(QStringLiteral(" FROM MOVFUNCIONARIO").size()),
                                    {antes});
    }

    // The value typed in the movement edit dialog reads as in every money field: "," or "."
    // before the cents, "." between thousands.
    void valorNoAlterar_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("valor");
        QTest::newRow("ponto antes dos centavos") << "350.25" << 350.25;
        QTest::newRow("vírgula") << "80,5" << 80.5;
        QTest::newRow("milhar e centavos") << "1.950,50" << 1950.50;
        QTest::newRow("milhar") << "1.950" << 1950.0;
    }
    void valorNoAlterar() {
        QFETCH(QString, digitado);
        QFETCH(double, valor);
        ScriptedPrompts caixas;
        CalculaMesDemo(QStringLiteral("CARLOS"));
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        bool recusado = false;
        QuandoAbrir([&](zforms::Form *dialogo) {
            Redigita(dialogo->findChild<QWidget *>(QStringLiteral("DBEdit2")), digitado);
            QTest::mouseClick(dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                              Qt::LeftButton);
            recusado = dialogo->isVisible();
            if (recusado)
                QTest::mouseClick(dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn2")),
                                  Qt::LeftButton);
        });
        C<zdbctl::DBGrid>("Grid")->findChild<QAction *>(QStringLiteral("Alterar1"))->trigger();
        QVERIFY2(!recusado && caixas.messages.isEmpty(),
                 caixas.messages.isEmpty() ? "recusado" : qPrintable(caixas.messages.first().text));
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        QCOMPARE(Dm->QSpMov.FieldByName(QStringLiteral("VALOR"))->AsFloat(), valor);
        QTest::mouseClick(C<QPushButton>("BtnCancelar"), Qt::LeftButton); // nothing kept
    }

    // A date that is not one: "Gravar" in the edit dialog shows the error and keeps the dialog
    // open with what was typed; "Cancelar" then leaves the movement as it was.
    void alterarRecusado() {
        ScriptedPrompts caixas;
        CalculaMesDemo(QStringLiteral("CARLOS"));
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        const QDate antes = Dm->QSpMov.FieldByName(QStringLiteral("DATA"))->AsDate();
        bool ficouAberto = false;
        QString mostrado;
        QuandoAbrir([&](zforms::Form *dialogo) {
            auto *data = dialogo->findChild<zdbctl::DBEdit *>(QStringLiteral("DBEdit3"));
            Redigita(data, QStringLiteral("321326"));
            // Clicked without taking the focus: the save itself meets the date.
            dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            ficouAberto = dialogo->isVisible();
            mostrado = data->displayText();
            if (ficouAberto)
                dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        });
        C<zdbctl::DBGrid>("Grid")->findChild<QAction *>(QStringLiteral("Alterar1"))->trigger();
        QVERIFY(ficouAberto);
        QCOMPARE(mostrado, QStringLiteral("32/13/26"));
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QCOMPARE(caixas.messages.first().text, QStringLiteral("'32/13/26' não é uma data válida"));
        QVERIFY(Localiza(QStringLiteral("Vale quinzenal")));
        QCOMPARE(Dm->QSpMov.FieldByName(QStringLiteral("DATA"))->AsDate(), antes);
    }

    // "Confirmar Pgto" asks, then marks the employee's movements of the period as paid,
    // commits and calculates again; other employees and other periods stay unpaid.
    void confirmarPagamento() {
        ScriptedPrompts caixas;
        caixas.answer(zforms::No);
        caixas.answer(zforms::Yes);
        const QDate mes = CalculaMesDemo(QStringLiteral("JULIANA"));
        const auto pagos = [&](int funcionario, const QDate &de, const QDate &ate) {
            return programa
                ->Valor(
                    QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = :F"
                                   " AND DATA BETWEEN :DI AND :DF AND PAGO = 'S'"),
                    {funcionario, de, ate})
                .toInt();
        };
        const QDate fim = mes.addMonths(1).addDays(-1);
        const int doMes =
            programa
                ->Valor(
                    QStringLiteral("SELECT COUNT(*) FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO = 9"
                                   " AND DATA BETWEEN :DI AND :DF"),
                    {mes, fim})
                .toInt();
        QVERIFY(doMes > 0);
        QTest::mouseClick(C<QPushButton>("BtnConfPgto"), Qt::LeftButton);
        QCOMPARE(pagos(9, mes, fim), 0);
        QTest::mouseClick(C<QPushButton>("BtnConfPgto"), Qt::LeftButton);
        QCOMPARE(caixas.messages.size(), 2);
        QCOMPARE(caixas.messages.at(1).text,
                 QStringLiteral("Confirmar o pagamento dos movimentos do período?"));
        QCOMPARE(pagos(9, mes, fim), doMes);
        QCOMPARE(pagos(9, mes.addMonths(-1), mes.addDays(-1)), 0);
        QCOMPARE(pagos(2, mes, fim), 0);
        zdb::Query &q = Dm->QSpMov;
        for (int i = 0; i < q.RecordCount(); ++i)
            QCOMPARE(q.RowValue(i, q.FieldByName(QStringLiteral("PAGO"))).toString(),
                     QStringLiteral("S"));
    }
};

QTEST_MAIN(TstCalculoSalario)
#include "tst_calculo_salario.moc"
