// The installation dialog and the timed alert, driven by control name and real keys.
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"
#include "shared/Instalacao.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/UMensagem.h"
#include "shared/URegistra.h"
#include "shared/Ufuncoes.h"

#include "tests/support/Telas.h"
#include "tests/support/Workstation.h"
#include "zelvora_build_config.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using ztest::Controle;
using ztest::readFile;

namespace {

// Runs `step` once the window of type W is shown modally.
template <typename W> void whenShown(std::function<void(W *)> step) {
    // Call this before the blocking ShowModal or Exibe: the timer looks every 10 ms from inside
    // the modal event loop, which is the one place where test code can still act on the window. It
    // returns at once, and the step runs later. Anything the step captures by reference must
    // therefore live until the modal call has returned.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        // Visibility matters as well as type: a dialog already constructed but not yet shown, or
        // the shared alert hidden between two messages, is also a top-level widget.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<W *>(w); window && window->isVisible()) {
                // The timer stops before the step runs, because a step may open another modal
                // window whose event loop would fire the timer again and repeat the step.
                poll->stop();
                // The timer holds the running lambda and its copy of the step, so it is deleted
                // later and not inside its own handler.
                poll->deleteLater();
                step(window);
                return;
            }
    });
    poll->start();
}

// The settings as a program's start reads them: the installation first when they hold no
// database settings.
TConfiguracao readAtStart() {
    // The lambda fills config by reference, so the value returned is that of the reading that
    // succeeded, be it the first or the one after the installation dialog. If none succeeds, the
    // exception passes on to the caller.
    TConfiguracao config;
    ComInstalacao([&] { config = LeConfiguracao(); });
    return config;
}

void choose(QComboBox *box, const QString &text) {
    // By keyboard, as a user would: the first letters pick the item.
    box->setFocus();
    // In EdModo, "C" picks CLIENTE and "S" picks SERVIDOR; in EdUnidade the text is the drive
    // letter itself.
    QTest::keyClicks(box, text);
}

} // namespace

// Qt Test pairs the functions by name: writingRules_data fills a table and writingRules then runs
// once for each row, with init called before every run. The cases therefore share no settings
// file.
class TestDialogs : public QObject {
    Q_OBJECT
    ztest::WorkstationHome home_;

private slots:
    void init() {
        // One case below points ZELVORA_HOME at an unusable path and leaves it so; the reset gives
        // the next case a usable home again.
        home_.reset();
        DefineSistema(TSistema::Folha);
    }

    void initialState() {
        TFRegistra dialog(TSistema::Folha);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(339, 240));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.focusWidget(), Controle<QComboBox>(&dialog, "EdModo"));
        QCOMPARE(Controle<QComboBox>(&dialog, "EdModo")->currentText(), QString());
        auto *unidade = Controle<QComboBox>(&dialog, "EdUnidade");
        // The alphabet without W leaves 26 - 1 = 25 letters, so X moves up to index 22, right
        // behind V at 21.
        QCOMPARE(unidade->count(), 25);
        QCOMPARE(unidade->findText("W"), -1);
        QCOMPARE(unidade->itemText(21), QString("V"));
        QCOMPARE(unidade->itemText(22), QString("X"));
        QCOMPARE(unidade->currentText(), QString());
        auto *senha = Controle<QLineEdit>(&dialog, "EdSenha");
        QCOMPARE(senha->text(), QString(zelvora::build::DefaultDatabasePassword));
        QCOMPARE(senha->echoMode(), QLineEdit::Password);
        // Qt takes the masking character from the widget's style, so the style is asked with the
        // edit as its argument.
        QCOMPARE(senha->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, senha),
                 int('*'));
        QVERIFY(Controle<QRadioButton>(&dialog, "CbWindows")->isChecked());
        QCOMPARE(Controle<QLineEdit>(&dialog, "EdDir")->text(), QString("\\zelvora"));
        // The button is found by its Qt base class first; the cast then proves that the concrete
        // class is TBtnMetal.
        QVERIFY(qobject_cast<TBtnMetal *>(Controle<QPushButton>(&dialog, "BtnGravar")));
        QCOMPARE(Controle<QPushButton>(&dialog, "BtnGravar")->text(), QString("Confirmar"));
        QCOMPARE(Controle<QPushButton>(&dialog, "BtnGravar")->size(), QSize(95, 28));
        QCOMPARE(Controle<QPushButton>(&dialog, "BtnCancelar")->size(), QSize(101, 28));
    }

    void writingRules_data() {
        QTest::addColumn<bool>("linux");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QByteArray>("file");
        // The expected file is built as bytes, so the encoded password is turned into Latin-1, one
        // byte per character.
        const QByteArray senha =
            CodificaTexto(zelvora::build::DefaultDatabasePassword, DeslocamentoSenha).toLatin1();
        // Builds the complete expected file, with its key order and CR LF line ends. The IP line
        // is passed whole, so that a row can tell a missing line ("") from one present with an
        // empty value ("IP=\r\n").
        auto file = [&](const char *modo, const char *ipLine, const char *unidade, const char *tipo,
                        const char *dir) {
            return QByteArray("[DADOS]\r\nMODO=") + modo + "\r\n" + ipLine + "UNIDADE=" + unidade +
                   "\r\nSENHA=" + senha + "\r\nTIPOSERVIDOR=" + tipo + "\r\nDIR=" + dir + "\r\n";
        };
        QTest::newRow("CLIENTE with address")
            << false << "C"
            << "H"
            << "192.168.0.10" << file("CLIENTE", "IP=192.168.0.10:\r\n", "H:\\", "W", "\\zelvora");
        // The colon is added without looking at the address, so an empty one is stored as ":"
        // alone.
        QTest::newRow("CLIENTE with empty address gives colon")
            << false << "C"
            << "H"
            << "" << file("CLIENTE", "IP=:\r\n", "H:\\", "W", "\\zelvora");
        // In SERVIDOR mode a typed address is dropped and the IP key is left out altogether, while
        // the next row, with nothing typed, does write the key with an empty value.
        QTest::newRow("SERVIDOR with address writes no IP")
            << false << "S"
            << "C"
            << "servidor" << file("SERVIDOR", "", "C:\\", "W", "\\zelvora");
        QTest::newRow("SERVIDOR without address writes empty IP")
            << false << "S"
            << "C"
            << "" << file("SERVIDOR", "IP=\r\n", "C:\\", "W", "\\zelvora");
        // With no mode chosen the address "srv" is not written either, since the IP line with an
        // address belongs to CLIENTE. The empty drive still gets its suffix and gives ":\".
        QTest::newRow("nothing chosen") << false << ""
                                        << ""
                                        << "srv" << file("", "", ":\\", "W", "\\zelvora");
        // The user picks S first and Linux afterwards, yet CLIENTE is written: the Linux button
        // overrides the earlier choice. It also turns the folder into "/", and UNIDADE stays at
        // ":\" because no drive was picked.
        QTest::newRow("Linux forces CLIENTE")
            << true << "S"
            << ""
            << "10.0.0.1" << file("CLIENTE", "IP=10.0.0.1:\r\n", ":\\", "L", "/");
    }
    void writingRules() {
        QFETCH(bool, linux);
        QFETCH(QString, modo);
        QFETCH(QString, unidade);
        QFETCH(QString, ip);
        QFETCH(QByteArray, file);
        TFRegistra dialog(TSistema::Folha);
        int result = -1;
        whenShown<TFRegistra>([&](TFRegistra *d) {
            // An empty column means that the list is left untouched, which is how the "nothing
            // chosen" row gets its empty values.
            if (!modo.isEmpty())
                choose(Controle<QComboBox>(d, "EdModo"), modo);
            if (!unidade.isEmpty())
                choose(Controle<QComboBox>(d, "EdUnidade"), unidade);
            // Linux comes after the two lists because it disables them, and they could not be
            // operated afterwards.
            if (linux) {
                QTest::mouseClick(Controle<QRadioButton>(d, "CbLinux"), Qt::LeftButton);
                QVERIFY(!Controle<QComboBox>(d, "EdModo")->isEnabled());
                QVERIFY(!Controle<QComboBox>(d, "EdUnidade")->isEnabled());
            }
            QTest::keyClicks(Controle<QLineEdit>(d, "EdIP"), ip);
            QTest::mouseClick(Controle<QPushButton>(d, "BtnGravar"), Qt::LeftButton);
        });
        // Blocks until the step above has clicked BtnGravar, so the file is complete when it is
        // read below.
        result = dialog.ShowModal();
        QCOMPARE(result, int(zforms::mrOk));
        // Comparing all bytes also fixes the order of the keys, the line ends and the absence of
        // any further line.
        QCOMPARE(readFile(ArquivoIni()), file);
    }

    // The dialog as drawn: white, with its thin frame. ZELVORA_SCREENSHOT_DIR keeps a picture.
    void dialogPicture_data() {
        // The enum travels through the table as an int, a type Qt Test already knows, and is cast
        // back by the tests. The row names serve a second purpose: they end up in the names of the
        // saved pictures.
        QTest::addColumn<int>("sistema");
        QTest::newRow("remivo") << int(TSistema::Folha);
        QTest::newRow("crivex") << int(TSistema::Crivex);
    }
    void dialogPicture() {
        QFETCH(int, sistema);
        // The braces are needed: with parentheses C++ would read this line as the declaration of a
        // function named dialog.
        TFRegistra dialog{TSistema(sistema)};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = dialog.grab().toImage();
        // The picture is measured in device pixels. At a ratio of 2 it has 678 x 480 of them, and
        // dividing gives back the 339 x 240 of the layout.
        QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(339, 240));
        QCOMPARE(picture.pixelColor(0, 120), QColor(0, 60, 130));  // frame
        QCOMPARE(picture.pixelColor(170, 190), QColor(Qt::white)); // ground
        // The server-type pictures draw no company's logo: none of its brand colours.
        const QList<QRgb> brand = {qRgb(242, 80, 34), qRgb(127, 186, 0), qRgb(0, 164, 239),
                                   qRgb(255, 185, 0), qRgb(250, 190, 0)};
        // Counts the pixels that match one of the listed colours exactly; a neighbouring shade
        // does not count.
        int branded = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                branded += brand.contains(picture.pixel(x, y) | 0xFF000000);
        QCOMPARE(branded, 0);
        // A picture is saved only when the variable names a folder, for example as
        // instalacao-crivex.png. A failed save then fails the test.
        const QString dir = qEnvironmentVariable("ZELVORA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(picture.save(
                dir + QStringLiteral("/instalacao-%1.png").arg(QTest::currentDataTag())));
    }

    // The alert's text is drawn in red in both looks.
    void alertPicture_data() { dialogPicture_data(); }
    void alertPicture() {
        QFETCH(int, sistema);
        TFMensagem alert{TSistema(sistema)};
        alert.SetTexto("Senha Obrigatória");
        alert.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alert));
        const QImage picture = alert.grab().toImage();
        int red = 0;
        // The count covers rows 40 to 109 over the full width, so red drawn above or below this
        // band has no influence.
        for (int y = 40; y < 110; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Not every shade of red is accepted: pixels at the edges of letters, blended with
                // the ground, may fall outside these limits, so what counts is mainly the solid
                // part of the strokes.
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        // The number found is given as the failure message, which tells a text in another colour
        // (near 0) from one drawn slightly too thin.
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
        const QString dir = qEnvironmentVariable("ZELVORA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(
                picture.save(dir + QStringLiteral("/alerta-%1.png").arg(QTest::currentDataTag())));
        alert.Close();
    }

    void windowsAfterLinuxEnablesListsAgain() {
        TFRegistra dialog(TSistema::Folha);
        dialog.show();
        QTest::mouseClick(Controle<QRadioButton>(&dialog, "CbLinux"), Qt::LeftButton);
        QCOMPARE(Controle<QLineEdit>(&dialog, "EdDir")->text(), QString("/"));
        QTest::mouseClick(Controle<QRadioButton>(&dialog, "CbWindows"), Qt::LeftButton);
        QVERIFY(Controle<QComboBox>(&dialog, "EdModo")->isEnabled());
        QVERIFY(Controle<QComboBox>(&dialog, "EdUnidade")->isEnabled());
        // Going back to Windows does not restore the empty mode the dialog opened with: the
        // CLIENTE set by Linux stays. The folder, in contrast, returns to its Windows default.
        QCOMPARE(Controle<QComboBox>(&dialog, "EdModo")->currentText(), QString("CLIENTE"));
        QCOMPARE(Controle<QLineEdit>(&dialog, "EdDir")->text(), QString("\\zelvora"));
    }

    void enterInPasswordOrFolderConfirms_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("EdSenha") << "EdSenha";
        QTest::newRow("EdDir") << "EdDir";
    }
    void enterInPasswordOrFolderConfirms() {
        QFETCH(QString, control);
        TFRegistra dialog(TSistema::Folha);
        whenShown<TFRegistra>([&](TFRegistra *d) {
            // The name is converted within the call itself, because the temporary byte array
            // behind constData lives only to the end of this expression.
            auto *edit = Controle<QLineEdit>(d, control.toLatin1().constData());
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // BtnGravar is not clicked here, so mrOk can come only from the Return key in the edit.
        QCOMPARE(dialog.ShowModal(), int(zforms::mrOk));
        // A value read back from the file shows that Return also saved, and did not merely close
        // the dialog.
        QCOMPARE(LeIni("Dados", "TIPOSERVIDOR"), QString("W"));
    }

    void emptyPasswordShowsTheAlertAndWritesNothing() {
        TFRegistra dialog(TSistema::Folha);
        QString alert;
        bool stayedOpen = false;
        // Two modal windows are nested here. The outer step runs in the dialog's loop, and its
        // click on BtnGravar does not return until the alert has closed. The inner watcher must
        // therefore be set up before that click.
        whenShown<TFRegistra>([&](TFRegistra *d) {
            Controle<QLineEdit>(d, "EdSenha")->clear();
            whenShown<TFMensagem>([&](TFMensagem *m) {
                // The text is taken while the alert is open. It has 17 characters, fewer than the
                // 20 of a line, so it comes back without break characters.
                alert = m->Texto();
                QTest::keyClick(m, Qt::Key_Escape);
            });
            QTest::mouseClick(Controle<QPushButton>(d, "BtnGravar"), Qt::LeftButton);
            stayedOpen = d->isVisible();
            // The refused save leaves the dialog waiting, so it has to be cancelled for ShowModal
            // to return.
            QTest::mouseClick(Controle<QPushButton>(d, "BtnCancelar"), Qt::LeftButton);
        });
        QCOMPARE(dialog.ShowModal(), int(zforms::mrCancel));
        QCOMPARE(alert, QString("Senha Obrigatória"));
        QVERIFY(stayedOpen);
        QVERIFY(!QFileInfo::exists(ArquivoIni()));
    }

    void unwritableFileIsReportedAndTheDialogStays() {
        // An ordinary file takes the place of a parent folder. The path arquivo/estacao can then
        // not be created, and the write fails whatever rights the user running the test has.
        QFile blocker(home_.filePath("arquivo"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("ZELVORA_HOME", home_.filePath("arquivo/estacao").toLocal8Bit());
        // The scripted prompts answer the message box in place of a user and record it. The answer
        // is queued beforehand, since the box comes up in the middle of the click on BtnGravar.
        zforms::ScriptedPrompts prompts;
        prompts.answer(zforms::Ok);
        TFRegistra dialog(TSistema::Folha);
        bool stayedOpen = false;
        whenShown<TFRegistra>([&](TFRegistra *d) {
            QTest::mouseClick(Controle<QPushButton>(d, "BtnGravar"), Qt::LeftButton);
            // Visible alone would not be enough: mrNone shows that the failed save did not set a
            // result that would end the modal loop.
            stayedOpen = d->isVisible() && d->ModalResult() == zforms::mrNone;
            QTest::mouseClick(Controle<QPushButton>(d, "BtnCancelar"), Qt::LeftButton);
        });
        QCOMPARE(dialog.ShowModal(), int(zforms::mrCancel));
        QVERIFY(stayedOpen);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages.first().text.startsWith("Não foi possível gravar"),
                 qPrintable(prompts.messages.first().text));
        QCOMPARE(prompts.messages.first().icon, zforms::MsgIcon::Error);
    }

    void crivexVariant() {
        TFRegistra dialog(TSistema::Crivex);
        QVERIFY(!(dialog.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.windowTitle(), QString("Instalação do Sistema"));
        QVERIFY(Controle<QComboBox>(&dialog, "EdModo")->isEditable());
        // In this variant mode and drive are already filled in when the window is shown, so it can
        // be confirmed without any input.
        whenShown<TFRegistra>([&](TFRegistra *d) {
            QCOMPARE(Controle<QComboBox>(d, "EdModo")->currentText(), QString("SERVIDOR"));
            QCOMPARE(Controle<QComboBox>(d, "EdUnidade")->currentText(), QString("C"));
            QTest::mouseClick(Controle<QPushButton>(d, "BtnGravar"), Qt::LeftButton);
        });
        QCOMPARE(dialog.ShowModal(), int(zforms::mrOk));
        TConfiguracao config = LeConfiguracao();
        QCOMPARE(config.Modo, QString("SERVIDOR"));
        QCOMPARE(config.IP, QString());
        // The literal stands for two backslashes after "C:", and both are expected: the drive and
        // the folder are joined as they are stored, without merging the separators.
        QCOMPARE(NomeBanco(config, TSistema::Crivex), QString("C:\\\\zelvora\\Dados\\zelvora.gdb"));
    }

    void cancelEndsBeforeAnyConnection() {
        // The reading alone shows nothing: it says what is missing.
        try {
            // LeConfiguracao by itself throws and opens no window. Offering the installation is
            // left to ComInstalacao, which the second half of the test goes through by way of
            // readAtStart.
            LeConfiguracao();
            QFAIL("read");
        } catch (const EInstalacaoPendente &e) {
            QCOMPARE(e.Faltando(), EInstalacaoPendente::Falta::Arquivo);
            QVERIFY(e.Mensagem().contains(QDir::toNativeSeparators(ArquivoIni())));
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
        whenShown<TFRegistra>([](TFRegistra *d) {
            QTest::mouseClick(Controle<QPushButton>(d, "BtnCancelar"), Qt::LeftButton);
        });
        QVERIFY_THROWS_EXCEPTION(EInstalacaoCancelada, readAtStart());
        QVERIFY(!QFileInfo::exists(ArquivoIni()));
        // Hidden windows count here too, so this shows that the cancelled dialog was destroyed and
        // not just closed.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TFRegistra *>(w));
    }

    // A settings file that cannot be used: a Windows-edited file (byte-order mark, CR-only
    // lines) is read; one without database settings gets the question and, on Yes, the
    // installation dialog; anything not a regular file, or too large, is refused by name.
    void unusableSettingsFile_data() {
        // The kind selects how the file is prepared, the outcome which branch of checks applies,
        // and the message the text expected in the question or in the error.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome"); // read, asked, refused
        QTest::addColumn<QString>("message");
        QTest::newRow("byte-order mark") << "bom"
                                         << "read"
                                         << "";
        QTest::newRow("CR-only line ends") << "cr"
                                           << "read"
                                           << "";
        QTest::newRow("garbage") << "garbage"
                                 << "asked"
                                 << "não tem configurações do banco de dados";
        QTest::newRow("empty file") << "empty"
                                    << "asked"
                                    << "não tem configurações do banco de dados";
        QTest::newRow("a folder") << "folder"
                                  << "refused"
                                  << "não é um arquivo comum";
        QTest::newRow("symlink") << "link"
                                 << "refused"
                                 << "link simbólico";
        QTest::newRow("dangling symlink") << "dangling"
                                          << "refused"
                                          << "link simbólico";
        QTest::newRow("50 MB") << "huge"
                               << "refused"
                               << "grande demais";
        // These two rows sit on either side of LimiteLinhasIni. The first reaches exactly the
        // limit and is read, which also proves that CR LF counts as one line end and not as two.
        QTest::newRow("100,000 lines ending in CR LF") << "crlf lines"
                                                       << "read"
                                                       << "";
        QTest::newRow("100,005 lines") << "lf lines"
                                       << "refused"
                                       << "grande demais";
    }
    void unusableSettingsFile() {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QDir().mkpath(PastaEstacao());
        const QString path = ArquivoIni();
        // The two bytes C3 A7 are the letter ç in UTF-8; they show whether the file is decoded as
        // such.
        const QByteArray dados =
            "[DADOS]\r\nMODO=SERVIDOR\r\nIP=\r\nTIPOSERVIDOR=L\r\nDIR=/srv/z\xC3\xA7\r\n";
        QByteArray content;
        const QString target = home_.filePath("alvo.ini");
        // The settings text itself has 5 lines. "crlf lines" adds the limit less 5 and so ends at
        // 100,000, while "lf lines" adds the whole limit and ends at 100,005. The length 18 for
        // garbage takes in the zero byte that closes the literal, so the content holds a NUL as
        // well. "empty" has no branch and keeps the empty content.
        if (kind == "bom")
            content = "\xEF\xBB\xBF" + dados;
        else if (kind == "cr")
            content = QByteArray(dados).replace("\r\n", "\r");
        else if (kind == "garbage")
            content = QByteArray("\x01\x02 lixo [sem\nfim\xFF", 18);
        else if (kind == "huge")
            content = QByteArray(50 << 20, '\n');
        else if (kind == "crlf lines")
            content = dados + QByteArray("\r\n").repeated(LimiteLinhasIni - 5);
        else if (kind == "lf lines")
            content = QByteArray(dados).replace("\r\n", "\n") + QByteArray(LimiteLinhasIni, '\n');
        // Here the path of the settings file is itself made a folder.
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "link" || kind == "dangling") {
            // The target is removed first; for "dangling" it is not created again, so the link
            // points to nothing.
            QFile::remove(target);
            if (kind == "link") {
                QFile t(target);
                QVERIFY(t.open(QIODevice::WriteOnly));
                t.write(dados);
            }
            QVERIFY(QFile::link(target, path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // For a link the bytes that matter are those of its target, since a write through the link
        // would change that file.
        const QByteArray before = kind == "link" ? readFile(target) : readFile(path);

        zforms::ScriptedPrompts prompts;
        // The No is used only by the "asked" rows; the other rows check that no message was shown
        // at all.
        prompts.answer(zforms::No);
        QElapsedTimer timer;
        timer.start();
        if (outcome == "read") {
            const TConfiguracao config = readAtStart();
            QCOMPARE(config.TipoServidor, QString("L"));
            QCOMPARE(config.Dir, QString("/srv/zç")); // UTF-8 with or without the mark
            QCOMPARE(prompts.messages.size(), 0);
        } else if (outcome == "asked") {
            QVERIFY_THROWS_EXCEPTION(EInstalacaoPendente, LeConfiguracao());
            QCOMPARE(prompts.messages.size(), 0); // the reading alone asks nothing
            // Answering No counts as cancelling the installation, so the exception changes from
            // pending to cancelled and no dialog has to be operated.
            QVERIFY_THROWS_EXCEPTION(EInstalacaoCancelada, readAtStart());
            QCOMPARE(prompts.messages.size(), 1);
            QVERIFY2(prompts.messages[0].text.contains(message),
                     qPrintable(prompts.messages[0].text));
            QVERIFY(prompts.messages[0].text.contains(QDir::toNativeSeparators(path)));
            QCOMPARE(prompts.messages[0].buttons, int(zforms::Yes | zforms::No));
        } else {
            // A try block is used because the text of the exception is checked as well: it must
            // give the reason and name the file.
            try {
                readAtStart();
                QFAIL("read");
            } catch (const EErroConfiguracao &e) {
                QVERIFY2(e.Mensagem().contains(message), qPrintable(e.Mensagem()));
                QVERIFY(e.Mensagem().contains(QDir::toNativeSeparators(path)));
            }
            QCOMPARE(prompts.messages.size(), 0);
            // Nothing is written there, nor through a link.
            QVERIFY_THROWS_EXCEPTION(EErroConfiguracao, GravaIni("SCPC", "CO", "1"));
            // Reading a single key from a refused file does not throw as writing does: it gives an
            // empty string.
            QCOMPARE(LeIni("DADOS", "TIPOSERVIDOR"), QString());
        }
        // The limit matters most for the 50 MB row, which has to be turned down without long work
        // on its content.
        QVERIFY2(timer.elapsed() < 5000, "reading took too long");
        // Had the write followed the dangling link, it would have created the target file.
        if (kind == "dangling")
            QVERIFY(!QFileInfo::exists(target));
        else if (kind != "folder")
            QCOMPARE(kind == "link" ? readFile(target) : readFile(path), before);
    }

    // On Yes the installation dialog is offered and writes section DADOS into the file,
    // keeping what it held.
    void settingsWithoutDatabaseOfferTheDialog() {
        QDir().mkpath(PastaEstacao());
        {
            QFile f(ArquivoIni());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A valid file with a foreign section only: it exists and can be read, yet it has no
            // DADOS, so it leads to the question and not straight to the dialog.
            f.write("[FOCO]\r\nFRelFolha=I\r\n");
        }
        zforms::ScriptedPrompts prompts;
        prompts.answer(zforms::Yes);
        // The watcher is set up before readAtStart because the dialog opens inside that call,
        // after the scripted Yes. The password can stay as it is, since the field opens with the
        // default one.
        whenShown<TFRegistra>([](TFRegistra *d) {
            QTest::mouseClick(Controle<QRadioButton>(d, "CbLinux"), Qt::LeftButton);
            QTest::mouseClick(Controle<QPushButton>(d, "BtnGravar"), Qt::LeftButton);
        });
        const TConfiguracao config = readAtStart();
        QCOMPARE(config.TipoServidor, QString("L"));
        // The older section must survive: saving changes the file by section and key and does not
        // replace it.
        QCOMPARE(LeIni("FOCO", "FRelFolha"), QString("I"));
    }

    // Writing a password leaves the file owner-only; a read-only file is reported, not rewritten.
    void writingMakesTheFileOwnerOnly_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("written");
        QTest::newRow("0644") << 0644 << true;
        QTest::newRow("0444") << 0444 << false;
    }
    void writingMakesTheFileOwnerOnly() {
        QFETCH(int, mode);
        QFETCH(bool, written);
        QDir().mkpath(PastaEstacao());
        {
            QFile f(ArquivoIni());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[SCPC]\r\nCO=1\r\n");
        }
        // The mode is set after the block above has closed the file, as a read-only file could not
        // have been prepared this way.
        QVERIFY(::chmod(QFile::encodeName(ArquivoIni()).constData(), mode_t(mode)) == 0);
        const QByteArray before = readFile(ArquivoIni());
        try {
            GravaIni("SCPC", "KEY", CodificaTexto("segredo", DeslocamentoSenha));
            // Reached only when GravaIni did not throw, so the 0444 row fails here if the write
            // goes through.
            QVERIFY(written);
            struct stat st = {};
            QCOMPARE(::stat(QFile::encodeName(ArquivoIni()).constData(), &st), 0);
            // The mask removes the file type bits from st_mode. From 0644 the write must arrive at
            // 0600, with the read rights of group and others gone.
            QCOMPARE(int(st.st_mode & 0777), 0600);
        } catch (const EErroConfiguracao &e) {
            QVERIFY2(!written, qPrintable(e.Mensagem()));
            QVERIFY2(e.Mensagem().contains("somente leitura"), qPrintable(e.Mensagem()));
            QCOMPARE(readFile(ArquivoIni()), before);
        }
    }

    void alertLineBreaking_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Three distinct blocks of 20 characters, so that a misplaced cut shows at once in the
        // result.
        const QString a20 = "ABCDEFGHIJKLMNOPQRST";
        const QString b20 = "abcdefghijklmnopqrst";
        const QString c20 = "01234567890123456789";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("20 characters on one line") << a20 << a20;
        // Up to 20 characters stay as they are. Beyond that, a break follows the first and also
        // the second piece, even when the second is short: 21 characters give 20, a break, "U" and
        // another break.
        QTest::newRow("21 characters") << a20 + "U" << a20 + "\rU\r";
        QTest::newRow("40 characters") << a20 + b20 << a20 + "\r" + b20 + "\r";
        // The third piece gets no break after it. It too ends at 20 characters, so at most 60 are
        // shown, and the 15 letters Z of the next row are dropped.
        QTest::newRow("41 characters") << a20 + b20 + "x" << a20 + "\r" + b20 + "\rx";
        QTest::newRow("75 characters: first 60")
            << a20 + b20 + c20 + "ZZZZZZZZZZZZZZZ" << a20 + "\r" + b20 + "\r" + c20;
        // The cut goes by position and not by word: "Registro gravado com" is exactly 20
        // characters, so the second line starts with the blank before "sucesso".
        QTest::newRow("breaks inside words") << "Registro gravado com sucesso"
                                             << "Registro gravado com\r sucesso\r";
    }
    void alertLineBreaking() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QuebraTextoAlerta(text), shown);
        TFMensagem alert(TSistema::Folha);
        alert.SetTexto(text);
        QCOMPARE(alert.Texto(), shown);
        // Texto keeps the carriage returns, while the label gets line feeds in their place, which
        // is what QLabel breaks lines at.
        QCOMPARE(Controle<QLabel>(&alert, "LbMsg")->text(), QString(shown).replace('\r', '\n'));
    }

    void alertClosesAfterThreeSecondsOrAtEsc() {
        TFMensagem *alert = CriaFMensagem();
        QCOMPARE(CriaFMensagem(), alert); // created once
        QCOMPARE(alert->size(), QSize(403, 134));
        QVERIFY(alert->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Controle<QLabel>(alert, "Label2")->text(), QString("Atenção"));
        QCOMPARE(Controle<QLabel>(alert, "Label1")->text(),
                 QString("Esc para fechar a mensagem ou aguarde 3 seg"));
        QElapsedTimer clock;
        clock.start();
        // Esc is pressed as soon as the alert is seen. The limit of 2500 ms below stays clear of
        // the 3 seconds, so a close by the timer cannot pass for one by Esc.
        whenShown<TFMensagem>([](TFMensagem *m) { QTest::keyClick(m, Qt::Key_Escape); });
        ExibeMensagem("Esc fecha");
        QVERIFY2(clock.elapsed() < 2500, "Esc did not close the alert at once");
        // A timer left running after Esc would fire during the next alert and close it early.
        QVERIFY(!Controle<QTimer>(alert, "Timer1")->isActive());
        // The next alert right after stays its own full three seconds.
        clock.restart();
        ExibeMensagem("Aguarde");
        // No key is pressed this time, so the timer must close the alert; 2990 leaves 10 ms of
        // tolerance below the full 3000.
        QVERIFY2(clock.elapsed() >= 2990, qPrintable(QString::number(clock.elapsed())));
        // The alert is hidden and not destroyed, so the same pointer can still be asked for its
        // text.
        QVERIFY(!alert->isVisible());
        QCOMPARE(alert->Texto(), QString("Aguarde"));
    }

    void crivexAlertLook() {
        TFMensagem alert(TSistema::Crivex);
        const QString text =
            "Cliente não encontrado para esta estação de trabalho, verifique o cadastro";
        alert.SetTexto(text);
        QCOMPARE(alert.size(), QSize(360, 177));
        // The opacity is a fraction, 230 / 255 or about 0.9, and is rounded back to the 0 to 255
        // scale to avoid comparing floating-point values.
        QCOMPARE(qRound(alert.windowOpacity() * 255), 230);
        // This look shows the text whole, behind one empty line. The sentence has 74 characters,
        // so the 20-character breaking of the other look would have cut it at 60.
        QCOMPARE(Controle<QPlainTextEdit>(&alert, "MemoMsg")->toPlainText(), "\n" + text);
        QVERIFY(Controle<QPlainTextEdit>(&alert, "MemoMsg")->isReadOnly());
        QCOMPARE(Controle<QLabel>(&alert, "LbSair")->text(), QString("Sair-esc"));
        whenShown<TFMensagem>([](TFMensagem *m) { QTest::keyClick(m, Qt::Key_Escape); });
        QElapsedTimer clock;
        clock.start();
        // Exibe returns once the alert has closed; a time below 2500 ms shows that Esc works in
        // this look as well.
        alert.Exibe(text);
        QVERIFY(clock.elapsed() < 2500);
    }
};

int main(int argc, char **argv) {
    // The application object comes first because the tests create widgets, and it is destroyed
    // last, after the test object with its workstation home.
    zforms::Application app(argc, argv);
    TestDialogs tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_dialogs.moc"
