// The main window and the credentials dialog of crivex, on the demo database: launch check,
// the customer lookup, the layouts, the credentials and the updater.

#include "creditquery/ClienteEstacao.h"
#include "creditquery/ConfigScpc.h"
#include "creditquery/UCONSULTASCPCSocket.h"
#include "creditquery/UConf.h"
#include "creditquery/UDm.h"
#include "platform/forms/MessageBox.h"
#include "shared/Sistema.h"
#include "shared/Ufuncoes.h"
#include "tests/creditquery/CrivexFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString MsgToken =
    QStringLiteral("Esta função só pode ser executada por outro aplicativo zelvora");
const QString MsgCredenciais =
    QStringLiteral("Informe seu CODIGO e SENHA, clicando no botão configurar!");
// A fixed address lets the lookup be tested with known hand-over rows, whatever network adapter
// the test machine has.
const QString MacTeste = QStringLiteral("0A-1B-2C-3D-4E-5F");

// The raw bytes of the settings file, compared before and after an action to show that nothing was
// written. A file that is absent or cannot be opened reads as empty.
QByteArray ConteudoIni() {
    QFile f(ArquivoIni());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Tests build the window in this process and inspect its public widgets. ScriptedPrompts collects
// the message boxes in a list instead of leaving them to a user, so it is created before the
// window, whose constructor can already report an error. Many tests leave TDm unconnected on
// purpose: the lookup then fails with a message, but layout, credentials and dialogs still work.
class TstCrivexJanela : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so every run starts with the
    // same system selected.
    void init() { DefineSistema(TSistema::Crivex); }

    void tokenRecusado() {
        CrivexFixture fixture;
        zforms::ScriptedPrompts caixas;
        TDm dm; // not connected: a lookup would fail with an error box
        // The token is present but in second place after "-x", which must not count as a valid
        // launch.
        TFCONSULTASCPCSocket janela(dm, {"crivex", "-x", CrivexFixture::Token()});
        QVERIFY(janela.LancamentoRecusado());
        // Exactly one box: the constructor must stop at the refusal and not go on to the customer
        // lookup.
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages[0].caption, QString("Atenção"));
        QCOMPARE(caixas.messages[0].text, MsgToken);
        QCOMPARE(caixas.messages[0].icon, zforms::MsgIcon::Warning);
        QCOMPARE(caixas.messages[0].buttons, int(zforms::Ok));
    }

    // No settings file: the installation dialog comes first; cancelling it ends the start.
    void instalacaoCancelada() {
        CrivexFixture fixture; // an empty workstation folder
        QString titulo;
        // Queued before Conecta because that call blocks in the dialog's own event loop. The timer
        // fires inside that loop and can reach the open dialog.
        QTimer::singleShot(0, [&] {
            for (QWidget *janela : QApplication::topLevelWidgets()) {
                if (janela->objectName() == "FRegistra" && janela->isVisible()) {
                    titulo = janela->windowTitle();
                    // Without the button the dialog is closed directly, so a renamed widget does
                    // not leave the test hanging.
                    if (auto *cancelar = janela->findChild<QAbstractButton *>("BtnCancelar"))
                        cancelar->click();
                    else
                        janela->close();
                }
            }
        });
        TDm dm;
        // Cancelling is reported as false, while a database that cannot be opened raises an
        // exception, as bancoInacessivel checks.
        QVERIFY(!dm.Conecta());
        QCOMPARE(titulo, QString("Instalação do Sistema"));
        // A cancelled installation must leave no settings file behind, or the next start would
        // skip the dialog.
        QVERIFY(!QFile::exists(ArquivoIni()));
    }

    // The whole start on the demo data, as the window shows it.
    void clienteNaJanela_data() {
        QTest::addColumn<int>("cliente");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("rg");
        QTest::addColumn<QString>("nascimento");
        // The person's row. The birth date 1978-04-12 has to show as day, month, year.
        QTest::newRow("com pessoa física")
            << 1 << "ROBERTO CARLOS DA SILVA"
            << "52998224725"
            << "123456789"
            << "12/04/1978"; // dd/mm/aaaa whatever the process locale (the test runs under C.UTF-8)
        // A company has no personal record. Its name still shows, and the personal fields stay
        // empty without an error.
        QTest::newRow("sem pessoa física") << 3 << "CONSTRUTORA BOA OBRA LTDA"
                                           << ""
                                           << ""
                                           << "";
    }
    void clienteNaJanela() {
        QFETCH(int, cliente);
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        // The hand-over rows go in before the window is built, because its constructor does the
        // lookup.
        fixture.Entrega(cliente);
        zforms::ScriptedPrompts caixas;
        TDm dm;
        QVERIFY(dm.Conecta());
        // The extra argument after the token must be ignored.
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token(), "depois"});
        QVERIFY(!janela.LancamentoRecusado());
        QCOMPARE(caixas.messages.size(), 0);
        QTEST(janela.Nome->text(), "nome");
        QTEST(janela.CPF->text(), "cpf");
        QTEST(janela.RG->text(), "rg");
        QTEST(janela.Nascimento->text(), "nascimento");
        QCOMPARE(janela.UF->text(), QString());
        // The window keeps the company and customer codes as text besides the visible fields.
        QCOMPARE(janela.Atual().CodEmpresa, QString("1"));
        QCOMPARE(janela.Atual().CodCliente, QString::number(cliente));
    }

    // Nothing handed over for this workstation: the window opens with empty fields.
    void estacaoSemEntrega() {
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        zforms::ScriptedPrompts caixas;
        TDm dm;
        QVERIFY(dm.Conecta());
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        // One message, then the window stays usable: a missing hand-over is not a refused launch.
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages[0].caption, QString("Atenção"));
        QVERIFY2(
            caixas.messages[0].text.startsWith("Nenhuma empresa foi informada para esta estação"),
            qPrintable(caixas.messages[0].text));
        QCOMPARE(janela.Nome->text(), QString());
        QCOMPARE(janela.CPF->text(), QString());
    }

    void nomeGlobalEmOutraCaixa() {
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        // The row's name is spelled "Empresa-" before the address, in mixed case, and the lookup
        // must not take it for the workstation's row.
        fixture.Executa(QString("INSERT INTO VARSISGLOBAL (CODIGO, NOME, VALOR) VALUES "
                                "(90, 'Empresa-%1', '1')")
                            .arg(MacTeste));
        // The company's customer row is present, so the global name is what makes the lookup fail.
        fixture.Executa("INSERT INTO VARSISEMPRESA (CODEMPRESA, NOME, VALOR) VALUES "
                        "(1, 'SCPCCLIENTE', '1')");
        TDm dm;
        QVERIFY(dm.Conecta());
        ClienteEstacao achado;
        QVERIFY_THROWS_EXCEPTION(ErroClienteEstacao, LocalizaClienteEstacao(dm, MacTeste, achado));
        // The result must still be empty after the failure, with no company taken from the near
        // match.
        QCOMPARE(achado.CodEmpresa, QString());
        QCOMPARE(achado.Nome, QString());
    }

    void clienteDeOutraEmpresaNuncaTomado() {
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        // Rows for companies 2 and 11 are inserted before the right one. A lookup that took the
        // first row, or matched 1 against the start of 11, would return customer 2.
        fixture.Executa("INSERT INTO VARSISEMPRESA (CODEMPRESA, NOME, VALOR) VALUES "
                        "(2, 'SCPCCLIENTE', '2')");
        fixture.Executa("INSERT INTO VARSISEMPRESA (CODEMPRESA, NOME, VALOR) VALUES "
                        "(11, 'SCPCCLIENTE', '2')");
        fixture.Entrega(3, MacTeste);
        TDm dm;
        QVERIFY(dm.Conecta());
        ClienteEstacao achado;
        LocalizaClienteEstacao(dm, MacTeste, achado);
        // The hand-over is for company 1, so its own row with customer 3 wins.
        QCOMPARE(achado.CodCliente, QString("3"));
        QCOMPARE(achado.Nome, QString("CONSTRUTORA BOA OBRA LTDA"));

        // Without the company's own row, the other companies' rows still do not count.
        fixture.Executa("DELETE FROM VARSISEMPRESA WHERE CODEMPRESA = 1");
        // A second module with its own connection repeats the lookup after the deletion.
        TDm outro;
        QVERIFY(outro.Conecta());
        ClienteEstacao nenhum;
        QVERIFY_THROWS_EXCEPTION(ErroClienteEstacao,
                                 LocalizaClienteEstacao(outro, MacTeste, nenhum));
        // The lookup fills its result step by step: the company was found before the customer
        // search failed, so its code stays while the customer fields are empty.
        QCOMPARE(nenhum.CodEmpresa, QString("1"));
        QCOMPARE(nenhum.CodCliente, QString());
        QCOMPARE(nenhum.Nome, QString());
    }

    // The database cannot be opened: its error is shown, the window opens empty, and a query
    // can still be composed from what the user types.
    void bancoInacessivel() {
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        // Overwrites the folder that Prepara stored, so this has to come after it. The path does
        // not exist, and opening must fail.
        GravaIni("DADOS", "DIR", fixture.Home() + "/nao-existe");
        fixture.GravaCredenciais("77", "pw");
        zforms::ScriptedPrompts caixas;
        TDm dm;
        QVERIFY_THROWS_EXCEPTION(std::exception, dm.Conecta());
        // The window is built on the module whose connection failed, as the start of the program
        // would do, and reports the error once.
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages[0].icon, zforms::MsgIcon::Error);
        QVERIFY(!caixas.messages[0].text.isEmpty());
        QCOMPARE(janela.Nome->text(), QString());

        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(caixas.messages.size(), 1); // a code is stored: no request for it
        // Key events are sent to the field itself, and the focus is set first so that they act as
        // real typing.
        janela.Nome->setFocus();
        QTest::keyClicks(janela.Nome, "ANA & FILHOS");
        janela.CPF->setFocus();
        QTest::keyClicks(janela.CPF, "12345678909");
        const CamposConsulta campos = janela.CamposAtuais();
        QCOMPARE(campos.Nome, QString("ANA & FILHOS"));
        const QByteArray endereco = MontaEnderecoConsulta("https://scpc.example", campos);
        // The fragment runs across several parameters, which checks their order too. The untouched
        // birth date stays as an empty value, and the closing "&" proves that nothing follows the
        // CPF digits.
        QVERIFY(
            endereco.contains("&HTML_CODIGO=77&HTML_SENHA=pw&HTML_CONVERSA=851-SCPC"
                              "&HTML_NOME=ANA%20%26%20FILHOS&HTML_NASC=&HTML_CPF=12345678909&"));
    }

    void layouts() {
        CrivexFixture fixture;
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // A new window starts in the compact layout. The positions below are exact because the
        // end-to-end test clicks at coordinates worked out from the same sizes.
        QCOMPARE(janela.size(), QSize(390, 195));
        QCOMPARE(janela.PnBase->height(), 150);
        QCOMPARE(janela.Nascimento->pos(), QPoint(7, 67));
        QCOMPARE(janela.UF->pos(), QPoint(338, 67));
        QCOMPARE(janela.Consulta->pos(), QPoint(7, 115));
        QCOMPARE(janela.Nome->pos(), QPoint(6, 22));
        // Consultar and Sair keep to the panel's bottom right corner.
        QCOMPARE(janela.Sair->geometry().bottomRight() + QPoint(1, 1), QPoint(390 - 7, 150 - 7));
        QVERIFY(janela.Consultar->geometry().right() < janela.Sair->x());
        QVERIFY(janela.SpeedButton1->geometry().right() < 390);
        QVERIFY(janela.SpeedButton2->geometry().right() < janela.SpeedButton1->x());

        // Switches to the layout that is used once a page is shown.
        janela.TelaCompleta();
        const QRect tela = janela.screen()->geometry();
        // The window keeps 40 pixels free above and below. On a screen 800 pixels high it is 720
        // high and ends at 760.
        QCOMPARE(janela.size(), QSize(960, tela.height() - 80));
        QCOMPARE(janela.y(), tela.y() + 40);
        // The panel shrinks from 150 to 54 because the fields now stand in a single row, which
        // leaves the height to the page.
        QCOMPARE(janela.PnBase->height(), 54);
        QCOMPARE(janela.Nascimento->pos(), QPoint(316, 22));
        QCOMPARE(janela.CPF->pos(), QPoint(395, 22));
        QCOMPARE(janela.RG->pos(), QPoint(520, 22));
        QCOMPARE(janela.UF->pos(), QPoint(628, 22));
        QCOMPARE(janela.Consulta->pos(), QPoint(656, 20));
        // The same margin of 7 applied to the new sizes gives (953, 47).
        QCOMPARE(janela.Sair->geometry().bottomRight() + QPoint(1, 1), QPoint(960 - 7, 54 - 7));
        // Fields and buttons now share one row, so the list must end before the first button
        // begins.
        QVERIFY(janela.Consulta->geometry().right() < janela.Consultar->x());

        // These groups exist and hold values but must never show. The casts give the braced list a
        // single element type.
        for (QWidget *oculto :
             {janela.Panel1, static_cast<QWidget *>(janela.GroupBox1),
              static_cast<QWidget *>(janela.GroupBox2), static_cast<QWidget *>(janela.GroupBox4)})
            QVERIFY(!oculto->isVisible());
        // The query kinds are fixed entries. The one at index 5 ends in a blank that is part of
        // the value sent to the bureau, so it must not be tidied away.
        QCOMPARE(janela.Consulta->count(), 14);
        QCOMPARE(janela.Consulta->itemText(5), QString("514-SCPC MIX "));
        QCOMPARE(janela.Consulta->currentText(), QString("851-SCPC"));
        QCOMPARE(janela.Port->currentText(), QString("9164 ( Com Blocagem )"));
        QVERIFY(!janela.Desconectar->isEnabled());
    }

    // Typing stops at the limit; a longer text put in by the program stays whole.
    void limiteDeDigitacao() {
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.UF->setFocus();
        // The third key is dropped, leaving "SP".
        QTest::keyClicks(janela.UF, "SPX");
        QCOMPARE(janela.UF->text(), QString("SP"));
        const QString longo(60, QLatin1Char('N'));
        janela.Nome->setText(longo);
        QCOMPARE(janela.Nome->text(), longo);
        janela.Nome->setFocus();
        // Puts the cursor at the end without selecting, so that Backspace removes one character.
        janela.Nome->end(false);
        QTest::keyClick(janela.Nome, Qt::Key_Backspace);
        // 60 less one is 59. If editing cut the text down to the typing limit, the rest of a long
        // name from the database would be lost here.
        QCOMPARE(janela.Nome->text().size(), 59);
    }

    // What the clerk types and picks, as the bureau receives it and as it shows: "UF" in
    // capitals, every query kind whole in the open list, passwords as "*".
    void camposComoEnviados() {
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.UF->setFocus();
        // Typed in small letters, it must be in capitals both on screen and in the composed
        // fields.
        QTest::keyClicks(janela.UF, "sp");
        QCOMPARE(janela.UF->text(), QString("SP"));
        QCOMPARE(janela.CamposAtuais().UF, QString("SP"));
        // Backspace leaves "S", and "j" then makes "SJ": the conversion also holds after an edit,
        // not just for a first entry.
        QTest::keyClick(janela.UF, Qt::Key_Backspace);
        QTest::keyClicks(janela.UF, "j");
        QCOMPARE(janela.CamposAtuais().UF, QString("SJ"));

        janela.Consulta->showPopup();
        QAbstractItemView *lista = janela.Consulta->view();
        QTRY_VERIFY(lista->isVisible());
        for (int i = 0; i < janela.Consulta->count(); ++i) {
            // Compares the width each entry asks for with the width the open list offers, so that
            // no kind is cut off. The list must be visible first, as its size is settled when it
            // opens.
            const QModelIndex item = lista->model()->index(i, 0);
            QVERIFY2(lista->sizeHintForIndex(item).width() <= lista->viewport()->width(),
                     qPrintable(janela.Consulta->itemText(i)));
        }
        QVERIFY(lista->textElideMode() != Qt::ElideMiddle);
        janela.Consulta->hidePopup();

        // Set by the program instead of typed, the text must be masked as well.
        janela.Senha->setText("s9");
        QCOMPARE(janela.Senha->displayText(), QString("**"));
    }

    void mensagemSemCodigo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("sem código") << "" << 1;
        QTest::newRow("com código") << "1234" << 0;
    }
    void mensagemSemCodigo() {
        QFETCH(QString, codigo);
        CrivexFixture fixture;
        // Without a code nothing is written, so the window finds no stored credentials at all.
        if (!codigo.isEmpty())
            fixture.GravaCredenciais(codigo, "");
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        caixas.messages.clear(); // the lookup's error on the unconnected module
        // The request for credentials comes when the window is shown, not when it is built, which
        // is why the list could be cleared just before.
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTEST(int(caixas.messages.size()), "mensagens");
        if (!caixas.messages.isEmpty()) {
            QCOMPARE(caixas.messages[0].text, MsgCredenciais);
            QCOMPARE(caixas.messages[0].caption, QString("Atenção"));
            QCOMPARE(caixas.messages[0].icon, zforms::MsgIcon::Warning);
        }
        // The stored code appears in the field, and an absent one leaves it empty.
        QCOMPARE(janela.Codigo->text(), codigo);
    }

    void credenciaisIdaEVolta_data() {
        QTest::addColumn<QString>("senha");
        QTest::newRow("letras e dígitos") << "abc12XYZ";
        QTest::newRow("vazia") << "";
        // Blanks and quotes at the ends are what a settings reader tends to strip, so these rows
        // check that they survive.
        QTest::newRow("brancos nas pontas") << " a b ";
        QTest::newRow("aspas nas pontas") << "\"x'\"";
        QTest::newRow("apóstrofos") << "'abc'";
        QTest::newRow("acentos") << "ção";
        // Covers the printable ASCII range in groups of eight, the size of the password field: 32
        // to 39, 40 to 47 and so on, twelve rows in all.
        for (int inicio = 32; inicio <= 126; inicio += 8) {
            QString trecho;
            // The second bound matters in the last row, which starts at 120 and stops at 126 with
            // seven characters.
            for (int c = inicio; c < inicio + 8 && c <= 126; ++c)
                trecho.append(QChar(c));
            QTest::newRow(qPrintable(QString("ASCII %1").arg(inicio))) << trecho;
        }
    }
    void credenciaisIdaEVolta() {
        QFETCH(QString, senha);
        CrivexFixture fixture;
        GravaCredenciaisScpc({"CO1", senha});
        QCOMPARE(LeCredenciaisScpc().Codigo, QString("CO1"));
        QCOMPARE(LeCredenciaisScpc().Senha, senha);
        // Reads the stored form directly. It has one character for each of the password's and must
        // differ from the plain text, except for an empty password, which has nothing to change.
        const QString guardada = LeIni("SCPC", "KEY");
        QCOMPARE(guardada.size(), senha.size());
        if (!senha.isEmpty())
            QVERIFY(guardada != senha);
    }

    void dialogoSalva() {
        CrivexFixture fixture;
        // Stored before the dialog is created, so that there are old values for it to show.
        GravaCredenciaisScpc({"OLD", "velha"});
        TFConf conf;
        QString codigoMostrado, senhaMostrada;
        QWidget *foco = nullptr;
        // Runs inside the event loop of ShowModal below, which blocks until the dialog ends.
        // Results are kept in outer variables and compared afterwards, because a failed check in
        // here would return from the lambda alone.
        QTimer::singleShot(0, &conf, [&] {
            // Whatever is seen, the dialog is ended here so that the test never hangs.
            const bool ativo = QTest::qWaitForWindowActive(&conf);
            codigoMostrado = conf.Codigo->text();
            senhaMostrada = conf.Senha->text();
            // Qt reports a focus widget for the active window, so the value is read only when
            // activation was seen.
            foco = ativo ? QApplication::focusWidget() : nullptr;
            // Selecting first makes the typing replace the old password instead of adding to it.
            conf.Senha->selectAll();
            QTest::keyClicks(conf.Senha, "Nova9zzzzz"); // 8 characters at most
            conf.Codigo->setFocus();
            conf.Codigo->selectAll();
            QTest::keyClicks(conf.Codigo, "12345678");
            QTest::mouseClick(conf.BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(conf.ShowModal(), int(zforms::mrOk));
        QCOMPARE(codigoMostrado, QString("OLD"));
        QCOMPARE(senhaMostrada, QString("velha"));
        QCOMPARE(foco, conf.Codigo); // the first field
        QCOMPARE(conf.Senha->echoMode(), QLineEdit::Password);
        // Ten keys were typed and eight asterisks remain, so the limit applies to the field as
        // well as to what is saved.
        QCOMPARE(conf.Senha->displayText(), QString(8, QLatin1Char('*')));
        QCOMPARE(LeCredenciaisScpc().Codigo, QString("12345678"));
        QCOMPARE(LeCredenciaisScpc().Senha, QString("Nova9zzz"));
        // Checks the raw value in the file against the encoder and its shift, which both writer
        // and reader have to share.
        QCOMPARE(LeIni("SCPC", "KEY"), CodificaTexto("Nova9zzz", DeslocamentoCredencial));
    }

    // Enter in either field saves, as "Salvar" does.
    void dialogoEnterSalva_data() {
        QTest::addColumn<bool>("naSenha");
        QTest::newRow("Enter em Código") << false;
        QTest::newRow("Enter em Senha") << true;
    }
    void dialogoEnterSalva() {
        QFETCH(bool, naSenha);
        CrivexFixture fixture;
        TFConf conf;
        QTimer::singleShot(0, &conf, [&] {
            // Offscreen the dialog may never be reported active; its focus is set all the same.
            if (!QTest::qWaitForWindowActive(&conf))
                conf.activateWindow();
            // Sent to whatever has the focus when the dialog opens, so the code is saved correctly
            // only if the first field has it.
            QTest::keyClicks(QApplication::focusWidget(), "C9");
            conf.Senha->setFocus();
            QTest::keyClicks(conf.Senha, "s9");
            QLineEdit *campo = naSenha ? conf.Senha : conf.Codigo;
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_Return);
            // If Enter did not close the dialog, "Cancelar" does, and the result below then
            // differs from mrOk: the test fails instead of hanging.
            if (conf.isVisible())
                QTest::mouseClick(conf.BitBtn2, Qt::LeftButton);
        });
        QCOMPARE(conf.ShowModal(), int(zforms::mrOk));
        QCOMPARE(LeCredenciaisScpc().Codigo, QString("C9"));
        QCOMPARE(LeCredenciaisScpc().Senha, QString("s9"));
    }

    // A password the file cannot hold is refused, and the code is not written either.
    void credenciaisNumaSoEscrita() {
        CrivexFixture fixture;
        GravaCredenciaisScpc({"ANTIGO", "velha"});
        const QByteArray antes = ConteudoIni();
        // Both values are given in one call. The password is checked before anything is written,
        // so a new code can never end up beside an old password.
        QVERIFY_THROWS_EXCEPTION(EErroConfiguracao, GravaCredenciaisScpc({"NOVO", "日本"}));
        // Comparing the whole file also catches a partial write or a reordering that reading the
        // code back would miss.
        QCOMPARE(ConteudoIni(), antes);
        QCOMPARE(LeCredenciaisScpc().Codigo, QString("ANTIGO"));
    }

    // No bureau address in the settings: "Consultar" says where to set it and sends nothing.
    void consultarSemEndereco() {
        CrivexFixture fixture;
        fixture.GravaCredenciais("7766", "x");
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Drops what the construction and the first display reported, so that the count below
        // belongs to the click alone.
        caixas.messages.clear();
        QTest::mouseClick(janela.Consultar, Qt::LeftButton);
        QCOMPARE(caixas.messages.size(), 1);
        QVERIFY2(caixas.messages[0].text.contains("não está configurado"),
                 qPrintable(caixas.messages[0].text));
        QVERIFY(caixas.messages[0].text.contains("URL"));
        // The message must give the full path of the settings file along with the key, so the user
        // knows which file to edit.
        QVERIFY(caixas.messages[0].text.contains(ArquivoIni()));
        // The browser is created for a query and not with the window, so a null pointer here means
        // that none was begun.
        QVERIFY(!janela.WebBrowser1);             // nothing was sent
        QCOMPARE(janela.size(), QSize(390, 195)); // still the compact layout
        QCOMPARE(janela.host->text(), QString()); // no built-in server either
    }

    // The hidden connection group's server: key SERVIDOR, else the host of URL, else empty.
    void servidorDoSocket_data() {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("nenhum") << ""
                                << ""
                                << "";
        QTest::newRow("do endereço") << ""
                                     << "https://scpc.example:8443"
                                     << "scpc.example";
        // With both keys set, the server's own key wins over the host of the address.
        QTest::newRow("próprio") << "socket.example"
                                 << "https://scpc.example"
                                 << "socket.example";
    }
    void servidorDoSocket() {
        QFETCH(QString, servidor);
        QFETCH(QString, url);
        CrivexFixture fixture;
        // The key is written even when the row's value is empty, so an empty key has to count the
        // same as an absent one.
        GravaIni("SCPC", "SERVIDOR", servidor);
        fixture.GravaEnderecoScpc(url);
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        QTEST(janela.host->text(), "mostrado");
    }

    // The window's close button (a close event) ends the program's event loop.
    void fecharEncerraOPrograma() {
        CrivexFixture fixture;
        fixture.GravaCredenciais("1", "");
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Queued so that the close event arrives while exec is running. Closing before that would
        // leave no loop to end.
        QTimer::singleShot(0, &janela, [&] { janela.close(); });
        // Forces the loop out with code 99 if closing the window has not ended it within five
        // seconds, which the comparison with 0 turns into a failure.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!janela.isVisible());
    }

    void dialogoCancelado_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }
    void dialogoCancelado() {
        QFETCH(bool, esc);
        CrivexFixture fixture;
        GravaCredenciaisScpc({"C1", "s1"});
        const QByteArray antes = ConteudoIni();
        zforms::ScriptedPrompts caixas;
        TDm dm;
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        janela.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Stored meanwhile by someone else: the window reloads after the dialog.
        GravaCredenciaisScpc({"C2", "s2"});
        // Taken after the second write, so it is the state that the cancelled dialog has to leave
        // untouched.
        const QByteArray guardado = ConteudoIni();
        bool dialogoAberto = false;
        QTimer::singleShot(0, &janela, [&] {
            // The dialog is a child of the window, so it can be found without a pointer to it. It
            // is looked up when the timer fires, while the click below is still being handled.
            auto *conf = janela.findChild<TFConf *>();
            dialogoAberto = QTest::qWaitForWindowActive(conf) && conf->isVisible();
            conf->Codigo->setFocus();
            // Typed and then abandoned: this text must reach neither the file nor the window.
            QTest::keyClicks(conf->Codigo, "XYZ");
            if (esc)
                QTest::keyClick(conf->Codigo, Qt::Key_Escape);
            else
                QTest::mouseClick(conf->BitBtn2, Qt::LeftButton);
        });
        // Returns after the modal dialog has ended, so the checks can follow directly.
        janela.SpeedButton1->click();
        QVERIFY(dialogoAberto);
        QCOMPARE(ConteudoIni(), guardado);
        // Confirms that the two stored states differ. Otherwise the comparison above would say
        // little.
        QVERIFY(antes != guardado);
        // The window still showed C1 and s1 before the click. It must read the file again even
        // after a cancel.
        QCOMPARE(janela.Codigo->text(), QString("C2"));
        QCOMPARE(janela.Senha->text(), QString("s2"));
    }

    // "Atualizar": the company's COMPILACAO ("2.4.0.117") reaches a stand-in updater.
    void atualizador() {
        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        fixture.Entrega(1);
        QTemporaryDir pasta;
        QFile script(pasta.filePath("atuexe"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Writes under a temporary name and renames it, so that the wait below never sees an
        // unfinished file.
        script.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$#\" \"$@\" > \"$d/a.tmp\"\n"
                     "mv \"$d/a.tmp\" \"$d/argumentos.txt\"\n");
        script.close();
        // Without the execute permission the script could not be started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        zforms::ScriptedPrompts caixas;
        TDm dm;
        QVERIFY(dm.Conecta());
        TFCONSULTASCPCSocket janela(dm, {"crivex", CrivexFixture::Token()});
        // Replaces the folder where the updater is looked for, so the test does not depend on what
        // lies beside its own executable.
        janela.SetPastaAtualizador(pasta.path());
        QSignalSpy iniciado(&janela, &TFCONSULTASCPCSocket::AtualizadorIniciado);
        // The click has to happen inside exec, because a successful start of the updater ends that
        // loop.
        QTimer::singleShot(0, &janela, [&] { janela.SpeedButton2->click(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0); // the program ends
        // The signal is sent once for the one start.
        QCOMPARE(iniciado.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pasta.filePath("argumentos.txt")), 10000);
        QFile lido(pasta.filePath("argumentos.txt"));
        QVERIFY(lido.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(lido.readAll()), QString("1\n240117;crivex\n"));

        // No updater beside the program: nothing happens, nothing is said.
        QTemporaryDir vazia;
        janela.SetPastaAtualizador(vazia.path());
        // The handler is called directly, since no loop is running. The signal count stays at 1
        // and no box appears, so a missing updater is not treated as an error.
        janela.SpeedButton2Click();
        QCOMPARE(iniciado.size(), 1);
        QCOMPARE(caixas.messages.size(), 0);
    }
};

// The tests create widgets and read the screen, so they need the full application object.
QTEST_MAIN(TstCrivexJanela)
#include "tst_crivex_janela.moc"
