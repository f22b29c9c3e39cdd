// The settings file routines, the password scrambling and the database location rule.
#include "platform/db/Database.h"
#include "platform/db/Win1252.h"
#include "shared/IniFile.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/Workstation.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ztest::readFile;

namespace {

// Creates the parent folder first, so a test can write the settings file before the station folder
// exists. The file is opened without text translation and truncated, so it holds exactly the given
// bytes, CR and NUL included. QVERIFY returns from this helper only: on failure the test is marked
// failed but the caller keeps running.
void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

// Each test plants bytes at ArquivoIni(), calls the settings routines and compares the file byte
// for byte. Encoding, line ends and untouched lines are thus checked along with the values.
class TestSettings : public QObject {
    Q_OBJECT
    ztest::WorkstationHome home_;

private slots:
    // Qt Test runs this before each test function and each data row. Several tests change
    // ZELVORA_HOME without putting it back, and readingWithoutFileCreatesNothing needs a station
    // folder that does not exist yet.
    void init() { home_.reset(); }

    void workstationFolder() {
        QCOMPARE(ArquivoIni(), home_.filePath("estacao") + "/ZELVORA.Ini");
        // The folder is looked up in order: ZELVORA_HOME is used as it stands, then
        // XDG_CONFIG_HOME with /zelvora added, then .config/zelvora under the home folder. Each
        // variable must be unset for the next rule to show.
        qunsetenv("ZELVORA_HOME");
        qputenv("XDG_CONFIG_HOME", "/x/config");
        QCOMPARE(PastaEstacao(), QString("/x/config/zelvora"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(PastaEstacao(), QDir::homePath() + "/.config/zelvora");
    }

    void reading_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The colon belongs to the stored IP value. NomeBanco puts the value straight before the
        // path, so reading must not strip it.
        const QByteArray dados = "[DADOS]\r\nMODO=CLIENTE\r\nIP=servidor:\r\n";
        QTest::newRow("section written upper, asked mixed") << dados << "Dados"
                                                            << "IP"
                                                            << "servidor:";
        QTest::newRow("section written mixed, asked upper")
            << QByteArray("[Dados]\nIP=x\n") << "DADOS"
            << "ip"
            << "x";
        QTest::newRow("missing key reads empty") << dados << "Dados"
                                                 << "SENHA"
                                                 << "";
        QTest::newRow("missing section reads empty") << dados << "FOCO"
                                                     << "MODO"
                                                     << "";
        QTest::newRow("blanks around names and value")
            << QByteArray("  [ DADOS ]  \n  MODO  =  SERVIDOR  \n") << "DADOS"
            << "MODO"
            << "SERVIDOR";
        // Only A is asked for here. B and C are neighbours in other quoting styles that must not
        // disturb it.
        QTest::newRow("one pair of quotes taken off")
            << QByteArray("[S]\nA=\"um valor\"\nB='x'\nC=\"meio'\n") << "S"
            << "A"
            << "um valor";
        QTest::newRow("unmatched quotes kept") << QByteArray("[S]\nC=\"meio'\n") << "S"
                                               << "C"
                                               << "\"meio'";
        // Names compare without regard to case, so K and k are the same key and the earlier line
        // wins.
        QTest::newRow("first of repeated keys") << QByteArray("[S]\nK=1\nk=2\n") << "S"
                                                << "K"
                                                << "1";
        // [s] repeats [S] after another section. The search for K must stop at the first match,
        // giving 1 and not 2 or 3.
        QTest::newRow("first of repeated sections")
            << QByteArray("[S]\nK=1\n[OUTRA]\nK=3\n[s]\nK=2\nL=4\n") << "S"
            << "K"
            << "1";
        QTest::newRow("key of another section not seen")
            << QByteArray("[S]\nK=1\n[T]\nL=2\n") << "S"
            << "L"
            << "";
        QTest::newRow("keys before any section ignored") << QByteArray("K=1\n[S]\n") << "S"
                                                         << "K"
                                                         << "";
        // The bare K has no equals sign and so is no key. If it counted as one, the first-match
        // rule would return an empty value instead of 2.
        QTest::newRow("comment and bare lines ignored") << QByteArray("[S]\n;K=1\nK\nK=2\n") << "S"
                                                        << "K"
                                                        << "2";
        // The line is split at its first equals sign only, so the rest belong to the value.
        QTest::newRow("value with equals signs") << QByteArray("[S]\nK=a=b\n") << "S"
                                                 << "K"
                                                 << "a=b";
        // C7 opens a two-byte UTF-8 sequence, but C3 cannot continue it. The content is therefore
        // not UTF-8 and is read as Windows-1252, where C7 C3 is ÇÃ. Matching it to the lower-case
        // request needs case folding beyond ASCII.
        QTest::newRow("Windows-1252 letters fold")
            << QByteArray("[SE\xC7\xC3O]\nA\xC7\xC3O=caf\xE9\n") << "seção"
            << "ação"
            << "café";
        // The same text in UTF-8: C3 87 is Ç, C3 83 is Ã and C3 A9 is é.
        QTest::newRow("UTF-8 letters fold")
            << QByteArray("[SE\xC3\x87\xC3\x83O]\nA\xC3\x87\xC3\x83O=caf\xC3\xA9\n") << "seção"
            << "ação"
            << "café";
        QTest::newRow("no sections at all") << QByteArray("lixo sem seções\x01\x02") << "S"
                                            << "K"
                                            << "";
        // QByteArrayLiteral takes its length from the literal. Building the array from a plain
        // char pointer would stop at the first NUL and drop most of the garbage.
        QTest::newRow("garbage bytes")
            << QByteArrayLiteral("\xFF\xFE\x00[\x00]=\x9D\r\r\n[[[\n]]]=\n=\n") << "S"
            << "K"
            << "";
        // A header that lacks its bracket still opens the section, so the keys below it stay
        // readable.
        QTest::newRow("section without closing bracket") << QByteArray("[S\nK=1\n") << "S"
                                                         << "K"
                                                         << "1";
        // 4 << 20 is 4,194,304 bytes on one line without an equals sign. It has to be skipped
        // whole, with no line length limit cutting it into pieces.
        QTest::newRow("huge line before the key")
            << (QByteArray("[S]\n") + QByteArray(4 << 20, 'x') + "\nK=1\n") << "S"
            << "K"
            << "1";
    }
    void reading() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeFile(ArquivoIni(), content);
        QCOMPARE(LeIni(section, key), value);
        QCOMPARE(readFile(ArquivoIni()), content); // reading never changes the file
    }

    // A read must leave no trace on a workstation that was never configured, neither the file nor
    // its folder.
    void readingWithoutFileCreatesNothing() {
        QCOMPARE(LeIni("DADOS", "MODO"), QString());
        QVERIFY(!QFileInfo::exists(ArquivoIni()));
        QVERIFY(!QFileInfo::exists(PastaEstacao()));
    }

    void writingCreatesFolderAndFileWithOnlyThatKey() {
        GravaIni("FOCO", "FRelFolha", "V");
        QCOMPARE(readFile(ArquivoIni()), QByteArray("[FOCO]\r\nFRelFolha=V\r\n"));
        // The file can hold the scrambled database password, so group and others must not be able
        // to read it.
        QVERIFY(!(QFile::permissions(ArquivoIni()) & (QFile::ReadOther | QFile::ReadGroup)));
    }

    void writing_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // The key line takes the caller's spelling, so IP=a: becomes ip=b:, while the header keeps
        // [DADOS] although Dados was asked for. The file's LF line ends stay as well.
        QTest::newRow("replaces the key in place, keeping the rest byte for byte")
            << QByteArray("; nota\n[DADOS]\nMODO=CLIENTE\nIP=a:\n\n[FOCO]\nX=1\n") << "Dados"
            << "ip"
            << "b:" << QByteArray("; nota\n[DADOS]\nMODO=CLIENTE\nip=b:\n\n[FOCO]\nX=1\n");
        // An empty value still writes the line IP=. It goes directly below MODO=X, so the blank
        // line keeps separating the two sections, and it takes the CRLF used by the file.
        QTest::newRow("new key after the section's last line, before blank lines")
            << QByteArray("[DADOS]\r\nMODO=X\r\n\r\n[FOCO]\r\nX=1\r\n") << "DADOS"
            << "IP"
            << "" << QByteArray("[DADOS]\r\nMODO=X\r\nIP=\r\n\r\n[FOCO]\r\nX=1\r\n");
        // The last line has no line break. One must be added first, or the new header would be
        // glued to MODO=X and lost.
        QTest::newRow("new section at the end, even without a final line break")
            << QByteArray("[DADOS]\nMODO=X") << "IMPRESSORAS"
            << "FRelMovFuncSalaraio_1"
            << "O" << QByteArray("[DADOS]\nMODO=X\n[IMPRESSORAS]\nFRelMovFuncSalaraio_1=O\n");
        // The empty content means there is no file beforehand. A new file gets CRLF and
        // Windows-1252, where ç is E7, ã is E3 and € is 80.
        QTest::newRow("Windows-1252 bytes")
            << QByteArray() << "SCPC"
            << "SENHA"
            << "ação€" << QByteArray("[SCPC]\r\nSENHA=a\xE7\xE3o\x80\r\n");
    }
    void writing() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        // An empty starting content stands for a missing file, not for an empty one.
        if (!before.isEmpty())
            writeFile(ArquivoIni(), before);
        GravaIni(section, key, value);
        QCOMPARE(readFile(ArquivoIni()), after);
        QCOMPARE(LeIni(section, key), value);
    }

    // The file's encoding is what its bytes are: valid UTF-8 (with or without the mark) or
    // else Windows-1252; reading decodes it so and writing keeps it, mark included.
    void encodingIsKept_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // EF BB BF is the UTF-8 mark and E6 97 A5 is 日, which Windows-1252 lacks. The added MODO
        // line carries the same character, so it can only be stored if the file stays UTF-8.
        QTest::newRow("mark, a character beyond Windows-1252 in a comment")
            << QByteArray("\xEF\xBB\xBF; \xE6\x97\xA5\r\n[DADOS]\r\nDIR=/srv/jo\xC3\xA3o\r\n")
            << "/srv/joão"
            << QByteArray("\xEF\xBB\xBF; \xE6\x97\xA5\r\n[DADOS]\r\nDIR=/srv/jo\xC3\xA3o\r\n"
                          "MODO=a\xC3\xA7\xC3\xA3o\xE6\x97\xA5\r\n");
        QTest::newRow("UTF-8 without the mark")
            << QByteArray("[DADOS]\nDIR=/srv/jo\xC3\xA3o\n") << "/srv/joão"
            << QByteArray("[DADOS]\nDIR=/srv/jo\xC3\xA3o\nMODO=a\xC3\xA7\xC3\xA3o\xE6\x97\xA5\n");
        // Only the mark makes this file UTF-8 for writing. Plain ASCII without it is written as
        // Windows-1252, which is why writingRefusesWhatTheFileCannotHold sees 日 refused.
        QTest::newRow("mark on ASCII")
            << QByteArray("\xEF\xBB\xBF[DADOS]\nDIR=/srv\n") << "/srv"
            << QByteArray("\xEF\xBB\xBF[DADOS]\nDIR=/srv\nMODO=a\xC3\xA7\xC3\xA3o"
                          "\xE6\x97\xA5\n");
        // E3 followed by the letter o is not valid UTF-8, so the file counts as Windows-1252. The
        // empty last column tells encodingIsKept to expect a refusal.
        QTest::newRow("Windows-1252")
            << QByteArray("[DADOS]\nDIR=/srv/jo\xE3o\n") << "/srv/joão" << QByteArray();
        // The bytes decide against the mark: E3 before o rules out UTF-8, so the value is read as
        // Windows-1252. The three mark bytes still stay at the front after a write.
        QTest::newRow("mark before bytes that are not UTF-8")
            << QByteArray("\xEF\xBB\xBF[DADOS]\nDIR=/srv/jo\xE3o\n") << "/srv/joão" << QByteArray();
    }
    void encodingIsKept() {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        writeFile(ArquivoIni(), before);
        QCOMPARE(LeIni("dados", "dir"), value);
        if (after.isEmpty()) { // Windows-1252 cannot hold it: refused, and "ação" written so
            QVERIFY_THROWS_EXCEPTION(EErroConfiguracao, GravaIni("DADOS", "MODO", "ação日"));
            // The refusal must come before anything reaches the file, so the content is compared
            // before the second, accepted write.
            QCOMPARE(readFile(ArquivoIni()), before);
            GravaIni("DADOS", "MODO", "ação");
            QCOMPARE(readFile(ArquivoIni()), before + "MODO=a\xE7\xE3o\n");
        } else {
            GravaIni("DADOS", "MODO", "ação日");
            QCOMPARE(readFile(ArquivoIni()), after);
        }
        QCOMPARE(LeIni("DADOS", "DIR"), value);
    }

    // A NUL would end the database's name or password where the client reads it.
    void nulInDatabaseSettingsIsRefused_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        // The length is passed explicitly in both rows because the constructor would otherwise
        // stop at the embedded NUL.
        QTest::newRow("DIR") << QByteArray("DIR=/srv/outro\0/ignorado", 25) << "DIR";
        // The NUL sits in the scrambled text. Unscrambling takes 129 off each byte, which turns 0
        // into 127, so a check of the unscrambled password alone would not find it.
        QTest::newRow("SENHA") << QByteArray("SENHA=\xF2\0\xF0", 9) << "SENHA";
    }
    void nulInDatabaseSettingsIsRefused() {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        writeFile(ArquivoIni(), "[DADOS]\nTIPOSERVIDOR=L\nIP=\n" + line + "\n");
        zdb::Database db;
        // QVERIFY_THROWS_EXCEPTION checks only the exception's type. The explicit try lets the
        // test also check that the message names the offending key, and QFAIL catches the case
        // where nothing is thrown.
        try {
            ConectaBanco(db);
            QFAIL("connected");
        } catch (const EErroConfiguracao &e) {
            QVERIFY2(e.Mensagem().contains("caractere nulo no valor da chave " + key),
                     qPrintable(e.Mensagem()));
        }
        QVERIFY(!db.Connected());
    }

    void writingRefusesWhatTheFileCannotHold_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Written as it is, this value would add a second line, B=2, which would then read as a
        // key of its own.
        QTest::newRow("line break") << "K"
                                    << "a\nB=2"
                                    << "quebras de linha";
        // The value has two characters the file cannot hold, and the message must quote the first
        // of them.
        QTest::newRow("not Windows-1252") << "K"
                                          << "a日本"
                                          << "O caractere \"日\" não pode ser gravado no arquivo";
        // The line would become A=B=1 and read back as key A with value B=1, because reading
        // splits at the first equals sign.
        QTest::newRow("equals sign in key") << "A=B"
                                            << "1"
                                            << "chave";
    }
    void writingRefusesWhatTheFileCannotHold() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, message);
        writeFile(ArquivoIni(), "[S]\nK=antigo\n");
        try {
            GravaIni("S", key, value);
            QFAIL("written");
        } catch (const EErroConfiguracao &e) {
            QVERIFY2(e.Mensagem().contains(message), qPrintable(e.Mensagem()));
        }
        QCOMPARE(readFile(ArquivoIni()), QByteArray("[S]\nK=antigo\n"));
    }

    void writingWhereNoFileCanBeMadeIsReported() {
        // A plain file stands where a parent folder is needed, so the station folder cannot be
        // created. Unlike missing permissions, this also stops root, which
        // fullDiskKeepsTheFileWhole needs.
        writeFile(home_.filePath("arquivo"), "x");
        qputenv("ZELVORA_HOME", home_.filePath("arquivo/estacao").toLocal8Bit());
        try {
            GravaIni("DADOS", "MODO", "CLIENTE");
            QFAIL("written");
        } catch (const EErroConfiguracao &e) {
            QVERIFY2(e.Mensagem().startsWith("Não foi possível gravar o arquivo de configuração"),
                     qPrintable(e.Mensagem()));
        }
    }

    // What was on file stays whole, and the user is told why.
    void fullDiskKeepsTheFileWhole_data() {
        QTest::addColumn<int>("oldValue");
        QTest::addColumn<int>("newValue");
        QTest::addColumn<bool>("fill");
        // The two rows run out of space differently: here a tiny addition meets a disk already
        // filled. In the next row the 24000-byte value fits the 65536-byte disk, but the
        // 70000-byte addition alone exceeds it.
        QTest::newRow("a few bytes, nothing free") << 200 << 10 << true;
        QTest::newRow("more than the disk holds") << 24000 << 70000 << false;
    }
    void fullDiskKeepsTheFileWhole() {
        QFETCH(int, oldValue);
        QFETCH(int, newValue);
        QFETCH(bool, fill);
        ztest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP("mounting a small disk needs root");
        // The settings file must lie on the small disk itself, or the write would go to the normal
        // temporary folder and succeed.
        qputenv("ZELVORA_HOME", QFile::encodeName(disk.path()));
        const QByteArray old =
            "[DADOS]\r\nTIPOSERVIDOR=L\r\nDIR=" + QByteArray(oldValue, 'd') + "\r\n";
        // The old file has to be written before the disk is filled, otherwise there would be no
        // room for it.
        writeFile(ArquivoIni(), old);
        if (fill)
            disk.fill();
        try {
            GravaIni("FOCO", "FRelFolha", QString(newValue, 'V'));
            QFAIL("reported as written");
        } catch (const EErroConfiguracao &e) {
            QVERIFY2(e.Mensagem().contains("o disco está cheio"), qPrintable(e.Mensagem()));
            QVERIFY2(e.Mensagem().contains(ArquivoIni()), qPrintable(e.Mensagem()));
        }
        QCOMPARE(readFile(ArquivoIni()), old);
    }

    // The file swapped for a link and back while it is written, over and over: whatever the
    // writer meets is refused or replaced, and the link's target is never written, its mode
    // never changed.
    void neverWritesThroughALinkSwappedIn() {
        const QString target = home_.filePath("alvo");
        writeFile(target, "intocado");
        // The mode is set explicitly so that the comparison at the end does not depend on the
        // umask of whoever runs the tests.
        QCOMPARE(chmod(QFile::encodeName(target).constData(), 0644), 0);
        writeFile(ArquivoIni(), "[S]\nK=0\n");
        const QByteArray ini = QFile::encodeName(ArquivoIni());
        std::atomic<bool> stop = false;
        // The thread uses target, ini and stop by reference, so it must be joined before they go
        // out of scope. Do not put a returning check such as QVERIFY between here and the join:
        // destroying a joinable std::thread ends the program.
        std::thread swapper([&] {
            const QByteArray link = ini + ".link", file = ini + ".arquivo";
            while (!stop) {
                // symlink fails if the name is taken, so a leftover link is removed first. Link
                // and plain file are both prepared under side names and moved in with rename,
                // which replaces the settings file in one step, so the path is never missing
                // during a swap.
                unlink(link.constData());
                if (symlink(QFile::encodeName(target).constData(), link.constData()) == 0)
                    rename(link.constData(), ini.constData());
                const int fd = open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                // The text is exactly 8 bytes. Only a completely written file is moved into place,
                // so the writer never meets half a file made by this thread.
                if (fd >= 0 && write(fd, "[S]\nK=0\n", 8) == 8)
                    rename(file.constData(), ini.constData());
                close(fd);
            }
        });
        int refused = 0;
        for (int i = 0; i < 1500; ++i) {
            try {
                GravaIni("S", "K", QString::number(i));
            } catch (const EErroConfiguracao &) {
                ++refused;
            }
        }
        stop = true;
        swapper.join();
        // A run in which no write was refused may never have met the link, and would prove nothing
        // about it. Such a run therefore fails.
        QVERIFY(refused > 0);
        qInfo("%d of 1500 writes refused", refused);
        QCOMPARE(readFile(target), QByteArray("intocado"));
        struct stat st = {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &st), 0);
        // The mask drops the file type and leaves the permission bits with setuid, setgid and
        // sticky.
        QCOMPARE(st.st_mode & 07777, 0644u);
        // The pattern begins with a dot, so without QDir::Hidden the list would be empty whatever
        // was left behind.
        QCOMPARE(QDir(PastaEstacao()).entryList({".ZELVORA.Ini.*"}, QDir::Hidden | QDir::Files),
                 QStringList()); // no temporary left behind
    }

    void scramblingShiftsEveryByteAndWraps() {
        // 'ÿ' (255) + 129 wraps to 128 ('€' in Windows-1252); 'A' (65) lands on 194 ('Â').
        QCOMPARE(CodificaTexto("ÿA", DeslocamentoSenha), QString("€Â"));
        QCOMPARE(DecodificaTexto("€Â", DeslocamentoSenha), QString("ÿA"));
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        // Decoding must give one character for each byte, including values to which Windows-1252
        // assigns no character. Otherwise the round trips below would lose some.
        const QString every = zdb::win1252::decode(bytes); // all 256 byte values
        // Shifts work modulo 256: 255 steps back by one, 256 + 7 acts as 7 and -3 acts as 253. The
        // first byte of the text is 0, so after coding it equals shift & 0xFF.
        for (int shift : {1, DeslocamentoSenha, 255, 256 + 7, -3}) {
            const QString coded = CodificaTexto(every, shift);
            QCOMPARE(coded.size(), every.size());
            QCOMPARE(zdb::win1252::encode(coded).at(0), char(shift & 0xFF));
            QCOMPARE(DecodificaTexto(coded, shift), every);
        }
        QVERIFY_THROWS_EXCEPTION(EErroConfiguracao, CodificaTexto("日", DeslocamentoSenha));
    }

    void everyPrintablePasswordSurvivesTheFile_data() {
        QTest::addColumn<QString>("password");
        QString all;
        for (int c = 32; c <= 126; ++c) {
            // Codes 32 to 126 shifted by 129 become 161 to 255. The lowest lands just above the
            // non-breaking space at 160, so no stored character is a blank, a quote or a control
            // code.
            const QString one{QChar(c)};
            QTest::addRow("char %d", c) << one;
            all += one;
        }
        QTest::newRow("all printable") << all;
        // Stored unscrambled, this password and the quoted ones below would come back shortened,
        // since reading trims blanks and takes off a pair of quotes.
        QTest::newRow("blanks at both ends") << "  senha  ";
        QTest::newRow("quotes at both ends") << "\"senha\"";
        QTest::newRow("single quotes") << "'x'";
        QTest::newRow("default password")
            << QString::fromUtf8(zelvora::build::DefaultDatabasePassword);
    }
    void everyPrintablePasswordSurvivesTheFile() {
        QFETCH(QString, password);
        const QString stored = CodificaTexto(password, DeslocamentoSenha);
        // This is the property the round trip rests on. A different shift could produce characters
        // that the reader strips, and it would show here before the file is involved.
        for (QChar c : stored)
            QVERIFY(!c.isSpace() && c != '"' && c != '\'' && c.category() != QChar::Other_Control);
        GravaIni("DADOS", "SENHA", stored);
        QCOMPARE(DecodificaTexto(LeIni("Dados", "senha"), DeslocamentoSenha), password);
    }

    // A build configured with another default password fails here, so changing the setting means
    // changing this test too.
    void defaultPasswordIsTheBuildSetting() {
        QCOMPARE(QString(zelvora::build::DefaultDatabasePassword), QString("qorbindel"));
    }

    void locationRule_data() {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        const int folha = int(TSistema::Folha), crivex = int(TSistema::Crivex);
        QTest::newRow("remivo CLIENTE Windows") << folha << "W"
                                                << "srv:"
                                                << "H:\\"
                                                << "\\zelvora"
                                                << "srv:H:\\\\zelvora\\Dados\\Zelvora.gdb";
        QTest::newRow("crivex CLIENTE Windows") << crivex << "W"
                                                << "srv:"
                                                << "H:\\"
                                                << "\\zelvora"
                                                << "srv:H:\\\\zelvora\\Dados\\zelvora.gdb";
        QTest::newRow("remivo SERVIDOR Windows") << folha << "W"
                                                 << ""
                                                 << "C:\\"
                                                 << "\\zelvora"
                                                 << "C:\\\\zelvora\\Dados\\Zelvora.gdb";
        QTest::newRow("remivo no drive chosen") << folha << "W"
                                                << ""
                                                << ":\\"
                                                << "\\zelvora"
                                                << ":\\\\zelvora\\Dados\\Zelvora.gdb";
        // For type L the drive is ignored and the folder is followed by
        // /zelvora/dados/zelvora.gdb. The folder / thus gives a double slash, and both systems get
        // the same name.
        QTest::newRow("remivo Linux server") << folha << "L"
                                             << "srv:"
                                             << ":\\"
                                             << "/"
                                             << "srv://zelvora/dados/zelvora.gdb";
        QTest::newRow("crivex Linux server") << crivex << "L"
                                             << "srv:"
                                             << "C:\\"
                                             << "/"
                                             << "srv://zelvora/dados/zelvora.gdb";
        // With an empty IP there is no server prefix, and the name is a plain local path.
        QTest::newRow("Linux local folder, written by hand") << folha << "L"
                                                             << ""
                                                             << ""
                                                             << "/srv/db"
                                                             << "/srv/db/zelvora/dados/zelvora.gdb";
        // Any type other than W or L falls back to a fixed path, and the IP, drive and folder
        // given here have no effect.
        QTest::newRow("remivo empty type") << folha << ""
                                           << "srv:"
                                           << "C:\\"
                                           << "/"
                                           << "H:\\Zelvora\\Dados\\Zelvora.GDB";
        // The type is compared with regard to case: w is not W, so this also takes the fixed path.
        QTest::newRow("remivo lower-case type") << folha << "w"
                                                << "srv:"
                                                << "C:\\"
                                                << "/"
                                                << "H:\\Zelvora\\Dados\\Zelvora.GDB";
        // The fixed path differs between the systems only in the case of the drive letter.
        QTest::newRow("crivex other type") << crivex << "X"
                                           << ""
                                           << ""
                                           << ""
                                           << "h:\\Zelvora\\Dados\\Zelvora.GDB";
    }
    void locationRule() {
        QFETCH(int, sistema);
        QFETCH(QString, tipo);
        QFETCH(QString, ip);
        QFETCH(QString, unidade);
        QFETCH(QString, dir);
        QFETCH(QString, name);
        TConfiguracao config;
        config.TipoServidor = tipo;
        config.IP = ip;
        config.Unidade = unidade;
        config.Dir = dir;
        QCOMPARE(NomeBanco(config, TSistema(sistema)), name);
    }

    void fileWrittenByRemivoGivesCrivexTheSameName() {
        // Unlike the three-argument calls elsewhere, this one passes several keys of one section
        // together. The password goes in already scrambled.
        GravaIni("DADOS", {{"MODO", "CLIENTE"},
                           {"IP", "srv:"},
                           {"UNIDADE", "D:\\"},
                           {"SENHA", CodificaTexto("segredo", DeslocamentoSenha)},
                           {"TIPOSERVIDOR", "W"},
                           {"DIR", "\\zelvora"}});
        const TConfiguracao config = LeConfiguracao(); // the file exists: no dialog
        QCOMPARE(config.Modo, QString("CLIENTE"));
        const QString remivo = NomeBanco(config, TSistema::Folha);
        const QString crivex = NomeBanco(config, TSistema::Crivex);
        QCOMPARE(remivo, QString("srv:D:\\\\zelvora\\Dados\\Zelvora.gdb"));
        // The names must differ in case and in nothing else. Where file names ignore case, both
        // programs then open the same database.
        QVERIFY(remivo != crivex);
        QCOMPARE(remivo.compare(crivex, Qt::CaseInsensitive), 0);
        // The login parameters carry the password unscrambled, so the shift applied above must be
        // undone on this path.
        QCOMPARE(ParametrosLogin(config), QStringList({"user_name=SYSDBA", "password=segredo"}));
    }

    void iniKeepsOtherValuesWhenWritingIntoGarbage() {
        // The length 44 covers the whole literal. Without it the array would end at the NUL and
        // the FOCO section checked below would be missing.
        const QByteArray garbage("\xFF[DADOS\n=\n[\n]]\nMODO\n\x00x=y\n[FOCO]\nFRelFolha=I\n", 44);
        // TIniFile works on bytes in memory, so this test needs no settings file, and its values
        // are byte arrays where LeIni gives strings.
        TIniFile ini(garbage);
        ini.WriteString("dados", "MODO", "CLIENTE");
        QCOMPARE(ini.ReadString("DADOS", "modo"), QByteArray("CLIENTE"));
        QCOMPARE(ini.ReadString("FOCO", "FRelFolha"), QByteArray("I"));
        // The first five bytes, FF and [DAD, must survive: the writer may add its own lines but
        // not tidy up what it cannot make sense of.
        QVERIFY(ini.Content().startsWith(garbage.left(5)));
    }
};

// Runs with a QCoreApplication and no graphical interface. LeConfiguracao opens a dialog when the
// file is missing, so a test must write the file before calling it. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
