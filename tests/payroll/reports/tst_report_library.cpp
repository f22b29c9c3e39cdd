// The template library of the report host: files in the templates folder and catalogue rows
// together, on a throwaway demo database.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/UModeloNovoRel.h"
#include "platform/forms/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using zforms::ScriptedPrompts;

namespace {
// Type keys of the catalogue. The same template name may have a row under each of them, and both
// rows then share one file.
const QString Folha = QStringLiteral("FRelFolha");
const QString Vales = QStringLiteral("FRelVales");
} // namespace

// Drives the host through creating, copying, importing, renaming and deleting templates, and
// compares the files in Pasta, the current row of QRelatorios and the committed row counts. The
// dialogs are replaced: Escolha answers the new-template dialog, OpenDialog1 supplies the path to
// import, and ScriptedPrompts answers and records the message and input boxes. The folder is
// requested anew for each test but the fixture is made once, so rows may outlive the test that
// added them; tests therefore use names of their own and select the row they need.
class TestReportLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void newTemplateDialog_data();
    void newTemplateDialog();
    void createCopiesBaseAndRegisters();
    void createRefusesDuplicateOfSameTypeOnly();
    void createOverNameOfOtherTypeReplacesSharedFile();
    void badNamesRefusedBeforeAnythingIsTouched_data();
    void badNamesRefusedBeforeAnythingIsTouched();
    void copyOfCurrentTemplate();
    void copyOntoFileWithoutRowReplacesIt();
    void importFromFolderAndFromOutside();
    void renameMovesFileAndRow();
    void renameOntoExistingFileFails();
    void deleteWithAndWithoutFile();
    void failedFileOperationsLeaveCatalogue();

private:
    void Posiciona(const QString &Tipo, const QString &Nome);
    QString Pasta;
    std::unique_ptr<ReportsFixture> F;
    // What the new-template dialog is taken to have returned; an empty optional means it was
    // cancelled. The value stays until it is assigned again, so two calls to CriaModelo in a row
    // receive the same choice.
    std::optional<TNovoModelo> Escolha;
};

void TestReportLibrary::initTestCase() { F = std::make_unique<ReportsFixture>(); }

void TestReportLibrary::cleanupTestCase() { F.reset(); }

// Qt Test calls this before each test function and again before each data row.
void TestReportLibrary::init() {
    Pasta = F->NovaPasta();
    // This call comes first because it makes sure that FBuilder, used on the next line, points to
    // an open host.
    GaranteBuilder(*Dm)->SetPastaRelatorios(Pasta);
    // The callback reads Escolha when it is called, so a test only has to assign the member to
    // change the answer.
    FBuilder->NovoModelo = [this] { return Escolha; };
    Dm->FiltraRelatorios(Folha);
}

// Copy, rename and delete act on the current row of QRelatorios, so tests call this to choose
// their target. The type filter comes first because one name can exist under two types.
void TestReportLibrary::Posiciona(const QString &Tipo, const QString &Nome) {
    Dm->FiltraRelatorios(Tipo);
    QVERIFY(Dm->QRelatorios.Locate(QStringLiteral("NOME"), Nome));
}

static QString Atual() {
    return Dm->QRelatorios.FieldByName(QStringLiteral("NOME"))->Value().toString();
}

// The first two columns are object names of radio buttons, which the test passes to findChild. The
// third is the base file that this pair of choices must select.
void TestReportLibrary::newTemplateDialog_data() {
    QTest::addColumn<QString>("tamanho");
    QTest::addColumn<QString>("orientacao");
    QTest::addColumn<QString>("base");
    QTest::newRow("A4 retrato") << "RbA4"
                                << "RbRetrato"
                                << "RELPADRAO A4.rtm";
    QTest::newRow("A4 paisagem") << "RbA4"
                                 << "RbPaisagem"
                                 << "RELPADRAO A4 PAISAGEM.rtm";
    QTest::newRow("continuo retrato") << "RbContinuo"
                                      << "RbRetrato"
                                      << "RELPADRAO CONTINUO.rtm";
    QTest::newRow("continuo paisagem") << "RbContinuo"
                                       << "RbPaisagem"
                                       << "RELPADRAO CONTINUO PAISAGEM.rtm";
    QTest::newRow("razao paisagem") << "RbRazo"
                                    << "RbPaisagem"
                                    << "RELPADRAO CONTINUO RAZAO.rtm";
}

void TestReportLibrary::newTemplateDialog() {
    QFETCH(QString, tamanho);
    QFETCH(QString, orientacao);
    QFETCH(QString, base);
    TFModeloNovoRel Dialogo;
    // ShowModal blocks until the dialog closes, so the user's part is queued beforehand. The
    // zero-delay timer fires once the dialog's event loop is running.
    QTimer::singleShot(0, &Dialogo, [&] {
        QCOMPARE(Dialogo.EdNome->text(), QString());
        QVERIFY(Dialogo.RbA4->isChecked());
        QVERIFY(Dialogo.RbRetrato->isChecked());
        Dialogo.findChild<QRadioButton *>(tamanho)->setChecked(true);
        Dialogo.findChild<QRadioButton *>(orientacao)->setChecked(true);
        QTest::keyClicks(Dialogo.EdNome, QStringLiteral("Novo"));
        // F6 in the name field accepts the dialog, which is why ShowModal is expected to return
        // mrOk.
        QTest::keyClick(Dialogo.EdNome, Qt::Key_F6);
    });
    // The timer is already queued but cannot fire before ShowModal runs. The empty text seen at
    // the start of its lambda therefore shows that ShowModal clears what an earlier use left
    // behind.
    Dialogo.EdNome->setText(QStringLiteral("sobra de antes"));
    QCOMPARE(Dialogo.ShowModal(), int(zforms::mrOk));
    QCOMPARE(Dialogo.ArquivoBase(), base);
    QCOMPARE(Dialogo.EdNome->text(), QStringLiteral("Novo"));
    QCOMPARE(Dialogo.size(), QSize(284, 229));
    // every choice's text has the room it needs
    for (QRadioButton *Rb : Dialogo.findChildren<QRadioButton *>())
        QVERIFY2(
            Rb->width() >= Rb->sizeHint().width() &&
                Rb->geometry().right() < Rb->parentWidget()->contentsRect().right() + 1,
            qPrintable(Rb->text() +
                       QStringLiteral(": %1 < %2").arg(Rb->width()).arg(Rb->sizeHint().width())));

    // Esc cancels, Enter in the name field saves
    QTimer::singleShot(0, &Dialogo, [&] { QTest::keyClick(Dialogo.EdNome, Qt::Key_Escape); });
    QCOMPARE(Dialogo.ShowModal(), int(zforms::mrCancel));
    // ShowModal has cleared the name again, so Enter accepts an empty one here. The dialog leaves
    // that case to CriaModelo, which answers it with "Digite o nome".
    QTimer::singleShot(0, &Dialogo, [&] { QTest::keyClick(Dialogo.EdNome, Qt::Key_Return); });
    QCOMPARE(Dialogo.ShowModal(), int(zforms::mrOk));
}

// CriaModelo copies the chosen base within the templates folder to a file of the new name, then
// adds a row that becomes the current one.
void TestReportLibrary::createCopiesBaseAndRegisters() {
    ScriptedPrompts Prompts;
    Escolha =
        TNovoModelo{QStringLiteral("Folha Paisagem"), QStringLiteral("RELPADRAO A4 PAISAGEM.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    QCOMPARE(Prompts.messages.size(), 0);
    QCOMPARE(ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Folha Paisagem"))),
             ConteudoDe(QDir(Pasta).filePath(QStringLiteral("RELPADRAO A4 PAISAGEM.rtm"))));
    QCOMPARE(Atual(), QStringLiteral("Folha Paisagem"));
    // The count covers committed rows, so CriaModelo has to commit by itself, unlike
    // RenomeiaModelo.
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Folha Paisagem"), Folha), 1);

    // cancelled dialog: nothing happens
    Escolha.reset();
    QVERIFY(!FBuilder->CriaModelo(Folha));
    QCOMPARE(Atual(), QStringLiteral("Folha Paisagem"));
}

void TestReportLibrary::createRefusesDuplicateOfSameTypeOnly() {
    ScriptedPrompts Prompts;
    Posiciona(Folha, QStringLiteral("Folha Mensal"));
    // Taken before the attempt to show that the duplicate is refused before the base is copied
    // over the existing file.
    const QString Antes = ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal")));
    Escolha = TNovoModelo{QStringLiteral("Folha Mensal"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(!FBuilder->CriaModelo(Folha));
    QCOMPARE(Prompts.messages.size(), 1);
    QCOMPARE(Prompts.messages[0].text, QStringLiteral("Modelo já Cadastrado"));
    QCOMPARE(ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal"))), Antes);
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Folha Mensal"), Folha), 1);
    QCOMPARE(Atual(), QStringLiteral("Folha Mensal"));

    // a name differing only in letter case passes the duplicate test
    Escolha = TNovoModelo{QStringLiteral("FOLHA MENSAL"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("FOLHA MENSAL"), Folha), 1);
}

// A file is named after the template alone, without its type, while the duplicate check looks only
// within one type. Creating "Vales" under Folha therefore passes without a message, and the rows
// of both types now refer to a file with the contents of the CONTINUO base.
void TestReportLibrary::createOverNameOfOtherTypeReplacesSharedFile() {
    ScriptedPrompts Prompts;
    Escolha = TNovoModelo{QStringLiteral("Vales"), QStringLiteral("RELPADRAO CONTINUO.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    QCOMPARE(Prompts.messages.size(), 0);
    QCOMPARE(ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Vales"))),
             ConteudoDe(QDir(Pasta).filePath(QStringLiteral("RELPADRAO CONTINUO.rtm"))));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Vales"), Folha), 1);
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Vales"), Vales), 1);
}

// The message column holds a fragment that the shown text must contain. A name of only spaces
// counts as empty, and 71 characters is one more than the limit of 70.
void TestReportLibrary::badNamesRefusedBeforeAnythingIsTouched_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("empty") << ""
                           << "Digite o nome";
    QTest::newRow("blank") << "   "
                           << "Digite o nome";
    QTest::newRow("71 characters") << QString(71, u'x') << "no máximo 70";
    QTest::newRow("slash") << "Folha/Junho"
                           << "não pode conter";
    QTest::newRow("colon") << "Folha:1"
                           << "não pode conter";
    QTest::newRow("question") << "Folha?"
                              << "não pode conter";
}

// Create, copy and rename must all apply the same name check. Each refusal shows one message and
// leaves both the list of files and the current row as they were.
void TestReportLibrary::badNamesRefusedBeforeAnythingIsTouched() {
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    const QStringList Antes = QDir(Pasta).entryList(QDir::Files);
    {
        ScriptedPrompts Prompts;
        Escolha = TNovoModelo{nome, QStringLiteral("RELPADRAO A4.rtm")};
        QVERIFY(!FBuilder->CriaModelo(Folha));
        QCOMPARE(Prompts.messages.size(), 1);
        QVERIFY2(Prompts.messages[0].text.contains(mensagem), qPrintable(Prompts.messages[0].text));
    }
    {
        ScriptedPrompts Prompts;
        Posiciona(Folha, QStringLiteral("Folha Mensal"));
        Prompts.answerInput(nome);
        QVERIFY(!FBuilder->CopiaModelo(Folha));
        // One queued answer serves one input box, so the name is queued again for the rename.
        Prompts.answerInput(nome);
        QVERIFY(!FBuilder->RenomeiaModelo());
        QCOMPARE(Prompts.messages.size(), 2);
    }
    QCOMPARE(QDir(Pasta).entryList(QDir::Files), Antes);
    QCOMPARE(Atual(), QStringLiteral("Folha Mensal"));
}

// The source is the file of the current row, so the row is selected first. The copy gets a row of
// its own and becomes current.
void TestReportLibrary::copyOfCurrentTemplate() {
    ScriptedPrompts Prompts;
    Posiciona(Folha, QStringLiteral("Folha Mensal"));
    const QString Origem = FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal"));
    Prompts.answerInput(QStringLiteral("Folha Mensal Copia"));
    QVERIFY(FBuilder->CopiaModelo(Folha));
    QCOMPARE(Prompts.inputs.size(), 1);
    // The caption is the title followed directly by the full path of the source file, written with
    // the platform's separators.
    QCOMPARE(Prompts.inputs[0].caption,
             QStringLiteral("Cópia de Relatório") + QDir::toNativeSeparators(Origem));
    QCOMPARE(Prompts.inputs[0].prompt, QStringLiteral("Digite o Nome"));
    QCOMPARE(Prompts.inputs[0].initial, QStringLiteral("Folha Mensal"));
    QCOMPARE(ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal Copia"))),
             ConteudoDe(Origem));
    QCOMPARE(Atual(), QStringLiteral("Folha Mensal Copia"));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Folha Mensal Copia"), Folha), 1);

    // the name left unchanged is a duplicate
    Prompts.answerInput(QStringLiteral("Folha Mensal Copia"));
    // The box opens with the current name filled in, so confirming it without an edit is an
    // ordinary case and must be refused.
    QVERIFY(!FBuilder->CopiaModelo(Folha));
    QCOMPARE(Prompts.messages.back().text, QStringLiteral("Modelo já Cadastrado"));
    // cancelled
    Prompts.answerInput(std::nullopt);
    QVERIFY(!FBuilder->CopiaModelo(Folha));
    QCOMPARE(Atual(), QStringLiteral("Folha Mensal Copia"));
}

// Whether a name is taken is decided by the catalogue, not the folder. A file that has no row does
// not stop the copy, and its old contents are replaced.
void TestReportLibrary::copyOntoFileWithoutRowReplacesIt() {
    ScriptedPrompts Prompts;
    QFile Solto(FBuilder->ArquivoModelo(QStringLiteral("Sem Linha")));
    QVERIFY(Solto.open(QIODevice::WriteOnly));
    Solto.write("antigo");
    Solto.close();
    Posiciona(Folha, QStringLiteral("Folha Mensal"));
    Prompts.answerInput(QStringLiteral("Sem Linha"));
    QVERIFY(FBuilder->CopiaModelo(Folha));
    QCOMPARE(ConteudoDe(Solto.fileName()),
             ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal"))));
    // No temporary file may stay beside the target once the copy has succeeded.
    QVERIFY(!QFile::exists(Solto.fileName() + QStringLiteral(".tmp")));
}

// A file chosen inside the templates folder only gets a row, while one from elsewhere is copied in
// first. In both cases the row takes the file's name without folder or extension.
void TestReportLibrary::importFromFolderAndFromOutside() {
    ScriptedPrompts Prompts;
    // a file already in the folder is registered as it is
    QVERIFY(QFile::copy(FBuilder->ArquivoModelo(QStringLiteral("RELPADRAO A4")),
                        FBuilder->ArquivoModelo(QStringLiteral("Importado"))));
    FBuilder->OpenDialog1 = [this] { return FBuilder->ArquivoModelo(QStringLiteral("Importado")); };
    QVERIFY(FBuilder->ImportaModelo(Folha));
    QCOMPARE(Atual(), QStringLiteral("Importado"));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Importado"), Folha), 1);
    // The same file again: its name now has a row under this type, so the import stops as a
    // duplicate.
    QVERIFY(!FBuilder->ImportaModelo(Folha));
    QCOMPARE(Prompts.messages.back().text, QStringLiteral("Modelo já Cadastrado"));

    // a file from elsewhere is copied into the folder, asking before replacing a file of its name
    QTemporaryDir Fora;
    const QString Externo = QDir(Fora.path()).filePath(QStringLiteral("Folha Externa.rtm"));
    QVERIFY(QFile::copy(FBuilder->ArquivoModelo(QStringLiteral("RELPADRAO CONTINUO")), Externo));
    // This file has no row, so the duplicate check passes and only the question about replacing it
    // remains.
    QFile Existente(FBuilder->ArquivoModelo(QStringLiteral("Folha Externa")));
    QVERIFY(Existente.open(QIODevice::WriteOnly));
    Existente.write("antigo");
    Existente.close();
    FBuilder->OpenDialog1 = [&] { return Externo; };
    // Answering No must leave both sides alone: the old contents stay and no row is added.
    Prompts.answer(zforms::No);
    QVERIFY(!FBuilder->ImportaModelo(Folha));
    QVERIFY(Prompts.messages.back().text.contains(QStringLiteral("Deseja substituí-lo?")));
    QCOMPARE(ConteudoDe(Existente.fileName()), QStringLiteral("antigo"));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Folha Externa"), Folha), 0);
    Prompts.answer(zforms::Yes);
    QVERIFY(FBuilder->ImportaModelo(Folha));
    QCOMPARE(ConteudoDe(Existente.fileName()), ConteudoDe(Externo));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Folha Externa"), Folha), 1);

    // The remaining imports go to the other type, so the catalogue is switched to it first.
    Dm->FiltraRelatorios(Vales);
    const QString Novo = QDir(Fora.path()).filePath(QStringLiteral("Vale Semanal.rtm"));
    QVERIFY(QFile::copy(Externo, Novo));
    FBuilder->OpenDialog1 = [&] { return Novo; };
    // Earlier steps have already recorded messages, so the check compares with the count at this
    // point instead of zero.
    const int Antes = int(Prompts.messages.size());
    QVERIFY(FBuilder->ImportaModelo(Vales));
    QCOMPARE(int(Prompts.messages.size()), Antes); // no file of that name: nothing to ask
    QCOMPARE(ConteudoDe(FBuilder->ArquivoModelo(QStringLiteral("Vale Semanal"))),
             ConteudoDe(Externo));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Vale Semanal"), Vales), 1);

    // a file that is no template is refused with its name
    const QString Estranho = QDir(Fora.path()).filePath(QStringLiteral("Estranho.rtm"));
    QFile E(Estranho);
    QVERIFY(E.open(QIODevice::WriteOnly));
    // The name ends in .rtm but the contents do not load as a template. The refusal has to come
    // before the copy, since neither a file nor a row may appear.
    E.write("object ppReport1: TppReport\n");
    E.close();
    FBuilder->OpenDialog1 = [&] { return Estranho; };
    QVERIFY(!FBuilder->ImportaModelo(Vales));
    QVERIFY(Prompts.messages.back().text.contains(Estranho));
    QVERIFY(!QFile::exists(FBuilder->ArquivoModelo(QStringLiteral("Estranho"))));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Estranho"), Vales), 0);
}

// The file and the row change name together. CriaModelo has just made its new row current, so no
// call to Posiciona is needed before the rename.
void TestReportLibrary::renameMovesFileAndRow() {
    ScriptedPrompts Prompts;
    Escolha = TNovoModelo{QStringLiteral("Para Renomear"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    Prompts.answerInput(QStringLiteral("Renomeado"));
    QVERIFY(FBuilder->RenomeiaModelo());
    QCOMPARE(Prompts.inputs.back().caption, QStringLiteral("Renomear Relatório"));
    QCOMPARE(Prompts.inputs.back().prompt, QStringLiteral("Digite o novo mone"));
    QCOMPARE(Prompts.inputs.back().initial, QStringLiteral("Para Renomear"));
    QVERIFY(!QFile::exists(FBuilder->ArquivoModelo(QStringLiteral("Para Renomear"))));
    QVERIFY(QFile::exists(FBuilder->ArquivoModelo(QStringLiteral("Renomeado"))));
    QCOMPARE(Atual(), QStringLiteral("Renomeado"));
    // no commit of its own: the next commit of the catalogue carries it
    Dm->TsSimples.CommitRetaining();
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Renomeado"), Folha), 1);
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Para Renomear"), Folha), 0);
}

// When the file cannot be moved, the row must keep its old name; otherwise the catalogue would
// point to a file that does not exist.
void TestReportLibrary::renameOntoExistingFileFails() {
    ScriptedPrompts Prompts;
    Posiciona(Folha, QStringLiteral("Folha Mensal"));
    // A file of this name already lies in the folder as one of the base templates, so the target
    // is taken.
    Prompts.answerInput(QStringLiteral("RELPADRAO A4"));
    QVERIFY(!FBuilder->RenomeiaModelo());
    QCOMPARE(Prompts.messages.size(), 1);
    QCOMPARE(Prompts.messages[0].text, QStringLiteral("Não foi possível renomear arquivo!"));
    QVERIFY(QFile::exists(FBuilder->ArquivoModelo(QStringLiteral("Folha Mensal"))));
    QCOMPARE(Atual(), QStringLiteral("Folha Mensal"));

    // the current template's file is missing: the rename fails the same way
    Escolha = TNovoModelo{QStringLiteral("Sem Arquivo"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    QVERIFY(QFile::remove(FBuilder->ArquivoModelo(QStringLiteral("Sem Arquivo"))));
    Prompts.answerInput(QStringLiteral("Outro Nome"));
    QVERIFY(!FBuilder->RenomeiaModelo());
    QCOMPARE(Prompts.messages.back().text, QStringLiteral("Não foi possível renomear arquivo!"));
    QCOMPARE(Atual(), QStringLiteral("Sem Arquivo"));
}

// Deleting asks two questions, first about the template and then about its file. The answers are
// queued in that order, and a No to the first one ends the operation with the row still there.
void TestReportLibrary::deleteWithAndWithoutFile() {
    ScriptedPrompts Prompts;
    // a name shared by two types: one file for both
    Escolha = TNovoModelo{QStringLiteral("Compartilhado"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    Dm->FiltraRelatorios(Vales);
    // Escolha still holds the same name, so this adds a second row that shares the file made by
    // the previous call.
    QVERIFY(FBuilder->CriaModelo(Vales));
    const QString Arquivo = FBuilder->ArquivoModelo(QStringLiteral("Compartilhado"));

    Prompts.answer(zforms::No); // "Apagar Modelo?"
    QVERIFY(!FBuilder->ExcluiModelo());
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Compartilhado"), Vales), 1);

    Prompts.answer(zforms::Yes);
    // The row under Folha still uses this file, so removing the Vales row must be possible without
    // it.
    Prompts.answer(zforms::No); // keep the file
    QVERIFY(FBuilder->ExcluiModelo());
    // Index 0 holds the question that was answered No above, so the accepted round starts at 1.
    QCOMPARE(Prompts.messages[1].text, QStringLiteral("Apagar Modelo?"));
    QCOMPARE(Prompts.messages[1].caption, QStringLiteral("Atenção"));
    QCOMPARE(Prompts.messages[2].text, QStringLiteral("Excluir tambem o arquivo do disco?"));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Compartilhado"), Vales), 0);
    QVERIFY(QFile::exists(Arquivo));

    Posiciona(Folha, QStringLiteral("Compartilhado"));
    Prompts.answer(zforms::Yes);
    Prompts.answer(zforms::Yes); // and the file
    QVERIFY(FBuilder->ExcluiModelo());
    QVERIFY(!QFile::exists(Arquivo));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Compartilhado"), Folha), 0);

    // a missing file is no error
    Escolha = TNovoModelo{QStringLiteral("Apagado Antes"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    QFile::remove(FBuilder->ArquivoModelo(QStringLiteral("Apagado Antes")));
    Prompts.answer(zforms::Yes);
    Prompts.answer(zforms::Yes);
    const int Antes = int(Prompts.messages.size());
    QVERIFY(FBuilder->ExcluiModelo());
    // Exactly the two questions were added, so the missing file produced no error message.
    QCOMPARE(int(Prompts.messages.size()), Antes + 2);
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Apagado Antes"), Folha), 0);
}

// In both operations the file is handled before the row, so a failure on disk stops the work while
// the catalogue is still unchanged.
void TestReportLibrary::failedFileOperationsLeaveCatalogue() {
    ScriptedPrompts Prompts;
    // the base template is missing: the copy fails, is reported, and no row is added
    QVERIFY(QFile::remove(QDir(Pasta).filePath(QStringLiteral("RELPADRAO CONTINUO.rtm"))));
    Escolha = TNovoModelo{QStringLiteral("Sem Base"), QStringLiteral("RELPADRAO CONTINUO.rtm")};
    QVERIFY(!FBuilder->CriaModelo(Folha));
    QVERIFY(Prompts.messages.back().text.startsWith(
        QStringLiteral("Não foi possível copiar o arquivo")));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Sem Base"), Folha), 0);
    // The failed copy must not leave an empty or partial file under the new name either.
    QVERIFY(!QFile::exists(FBuilder->ArquivoModelo(QStringLiteral("Sem Base"))));

    // the file cannot be deleted (a folder stands in its place): reported, the row stays
    Escolha = TNovoModelo{QStringLiteral("Preso"), QStringLiteral("RELPADRAO A4.rtm")};
    QVERIFY(FBuilder->CriaModelo(Folha));
    const QString Arquivo = FBuilder->ArquivoModelo(QStringLiteral("Preso"));
    QVERIFY(QFile::remove(Arquivo));
    // The path of the template now names a folder that has a subfolder, so removing it as a file
    // fails, and so would removing it as an empty folder.
    QVERIFY(QDir().mkpath(Arquivo + QStringLiteral("/dentro")));
    Prompts.answer(zforms::Yes);
    Prompts.answer(zforms::Yes);
    QVERIFY(!FBuilder->ExcluiModelo());
    // Both questions were answered Yes, so the last message is the error report and not a
    // question.
    QVERIFY(Prompts.messages.back().text.startsWith(
        QStringLiteral("Não foi possível apagar o arquivo")));
    QCOMPARE(F->LinhasCommitadas(QStringLiteral("Preso"), Folha), 1);
    QCOMPARE(Atual(), QStringLiteral("Preso"));
}

QTEST_MAIN(TestReportLibrary)
#include "tst_report_library.moc"
