/*
 * Tests the desktop helpers: choosing a runtime folder, reading host and adapter addresses,
 * starting programs and finding windows on an X server. main starts a private Xvfb and points the
 * environment at it before creating the QApplication, because Qt chooses its platform and display
 * at that moment. The window tests then create windows over their own xcb connection or through Qt
 * and ask the helpers about them. The tests of host and adapter addresses check form and
 * consistency, since the values belong to the machine.
 */
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/RuntimeFolder.h"
#include "platform/desktop/TopLevelWindow.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace zdesktop;

namespace {

// Builds an otherwise zero UUID from its first byte and its node. The node fills bytes 10 to 15,
// the last six of sixteen, so the list must hold no more than six bytes.
Uuid withNode(std::initializer_list<std::uint8_t> node, std::uint8_t timeLow = 0) {
    Uuid id{};
    id[0] = timeLow;
    int i = 10;
    for (std::uint8_t b : node)
        id[i++] = b;
    return id;
}

// Waits until the X server has carried out every request sent on `c`: the functions under
// test speak to the server on connections of their own, which may otherwise be served first.
void sync(xcb_connection_t *c) {
    // Requests on one connection are carried out in order, so once this reply arrives the earlier
    // ones are done. The reply itself is of no interest and is freed.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

// Window tests run on a private X server started before the application, so that Qt's own
// windows live on it too; the same on any machine.
struct PrivateDisplay {
    QProcess xvfb;
    QByteArray name;

    // Returns true only once the server has reported its display number, and sets name only then.
    bool start() {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        xvfb.setProgram("Xvfb");
        // With -displayfd the server picks a free display itself and writes its number and a
        // newline to the given descriptor, so no number has to be guessed.
        xvfb.setArguments({"-displayfd", QString::number(fds[1]), "-nolisten", "tcp", "-screen",
                           "0", "640x480x24"});
        // Runs in the child before Xvfb starts. It closes the reading end there, while the writing
        // end stays open for the server.
        xvfb.setChildProcessModifier([fds] { close(fds[0]); });
        xvfb.start();
        // The parent must give up its copy of the writing end. Otherwise the read below would
        // never meet the end of the pipe if the server died, and start() would hang.
        close(fds[1]);
        if (!xvfb.waitForStarted(5000)) {
            close(fds[0]);
            return false;
        }
        char buffer[32] = {};
        ssize_t got = 0, n;
        // The number may arrive in pieces, so reading goes on until the newline, the end of the
        // pipe, an error or 31 bytes. For "99" and a newline, name becomes ":99".
        while (got < 31 && (n = read(fds[0], buffer + got, 31 - got)) > 0) {
            got += n;
            if (std::memchr(buffer, '\n', got))
                break;
        }
        close(fds[0]);
        const QByteArray number = QByteArray(buffer, got).trimmed();
        // Nothing was written, so the server ended before it had a display.
        if (number.isEmpty())
            return false;
        name = ":" + number;
        return true;
    }
    ~PrivateDisplay() {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }
};
// Null means that no private server is running; otherwise it points to the object in main, which
// outlives the tests.
PrivateDisplay *g_display = nullptr;

class TestDesktop : public QObject {
    Q_OBJECT

    void requireDisplay() {
        if (g_display)
            return;
        // On a workstation a missing Xvfb is reported as a skip, but with CI set to "true" it is a
        // failure, so the window tests cannot go unrun there unnoticed.
        if (qgetenv("CI") == "true")
            QFAIL("Xvfb could not be started");
        QSKIP("Xvfb not available");
    }

private slots:
    // Without XDG_RUNTIME_DIR: the folder named after this user in TMPDIR when it is ours or
    // can be made (mode 0700), a fresh one of ours when a link or a file holds that name.
    void runtimeFolder_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("our folder, open to others") << "folder 0755" << true;
        QTest::newRow("a link to our folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
    }
    void runtimeFolder() {
        QFETCH(QString, before);
        QFETCH(bool, named);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmpdir = qgetenv("TMPDIR");
        // The environment belongs to the whole process. The guard puts it back even when a failed
        // check returns early.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("TMPDIR", tmpdir);
        });
        QTemporaryDir tmp;
        // The expected name ends in the effective user id, for example in "-1000" for user 1000.
        const QByteArray name =
            QFile::encodeName(tmp.path()) + "/zelvora-runtime-" + QByteArray::number(geteuid());
        if (before == "folder 0755") {
            QVERIFY(QDir().mkdir(QFile::decodeName(name)));
            // Sets the mode explicitly, because the mode mkdir gives depends on the umask. The
            // folder must later be kept but narrowed to 0700.
            QCOMPARE(::chmod(name.constData(), 0755), 0);
        } else if (before == "link") {
            QVERIFY(QDir().mkdir(tmp.filePath("elsewhere")));
            QVERIFY(QFile::link(tmp.filePath("elsewhere"), QFile::decodeName(name)));
        } else if (before == "file") {
            QFile file(QFile::decodeName(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        EnsureRuntimeFolder();
        const QByteArray set = qgetenv("XDG_RUNTIME_DIR");
        QCOMPARE(set == name, named);
        // A fresh folder must also lie in TMPDIR and share the prefix; only what follows may
        // differ.
        QVERIFY2(set.startsWith(QFile::encodeName(tmp.path()) + "/zelvora-runtime-"), set);
        struct stat st = {};
        // lstat does not follow links, so a link to a folder would fail the directory check below.
        QCOMPARE(::lstat(set.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void adapterAddressRule_data() {
        QTest::addColumn<Uuid>("first");
        QTest::addColumn<Uuid>("second");
        QTest::addColumn<QString>("address");
        // The first bytes differ, 1 and 2, as the time part of two UUIDs would; only the nodes
        // have to agree.
        QTest::newRow("stable adapter node")
            << withNode({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xEF}, 1)
            << withNode({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xEF}, 2) << "00-1A-2B-3C-4D-EF";
        // 0x02 sets the bit for locally administered addresses but leaves the lowest, the
        // multicast bit, clear. 0x03 in the next row sets both and is refused.
        QTest::newRow("locally administered is still an adapter")
            << withNode({0x02, 0xFC, 0, 0, 0, 0x01}) << withNode({0x02, 0xFC, 0, 0, 0, 0x01})
            << "02-FC-00-00-00-01";
        // A UUID generator without a network card uses a random node and marks it with the
        // multicast bit, which a card's own address does not have.
        QTest::newRow("random node: multicast bit")
            << withNode({0x03, 0x11, 0x22, 0x33, 0x44, 0x55})
            << withNode({0x03, 0x11, 0x22, 0x33, 0x44, 0x55}) << "";
        // The last bytes are EF and EE: a node that changes between two UUIDs does not identify an
        // adapter.
        QTest::newRow("nodes differ") << withNode({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xEF})
                                      << withNode({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xEE}) << "";
    }
    void adapterAddressRule() {
        QFETCH(Uuid, first);
        QFETCH(Uuid, second);
        QFETCH(QString, address);
        QCOMPARE(AdapterAddressFrom(first, second), address);
    }

    void adapterAddressOfThisWorkstation() {
        const QString address = AdapterAddress();
        // A machine may have no usable adapter, so empty text is accepted; a second call must give
        // the same answer.
        QVERIFY2(address.isEmpty() ||
                     QRegularExpression("^([0-9A-F]{2}-){5}[0-9A-F]{2}$").match(address).hasMatch(),
                 qPrintable(address));
        QCOMPARE(AdapterAddress(), address);
    }

    void hostNameAndAddress() {
        char name[256] = {};
        // Passing 255 of the 256 bytes keeps the final zero in place even if a long name is cut.
        gethostname(name, 255);
        QCOMPARE(HostName(), QString::fromLocal8Bit(name));
        QVERIFY(QRegularExpression(R"(^\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}$)")
                    .match(IPv4Address())
                    .hasMatch());
    }

    void startDetachedPassesArgumentsWithoutAShell() {
        QTemporaryDir dir;
        // A shell would split this name at the blanks and the semicolon. A file with exactly this
        // name proves that the argument arrived whole.
        const QString target = dir.filePath("a b;rm -rf x");
        QVERIFY(StartDetached("touch", {target}));
        // The program runs on its own after StartDetached returns, so the file may appear a little
        // later.
        QTRY_VERIFY(QFile::exists(target));
        QVERIFY(!StartDetached(dir.filePath("no-such-program")));
    }

    void findAndRaiseTopLevelWindowByClassAndTitle() {
        requireDisplay();
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(g_display->name.constData(), nullptr), &xcb_disconnect);
        xcb_connection_t *c = connection.get();
        // xcb_connect returns an object even when it fails, so the error state has to be asked
        // for.
        QVERIFY(!xcb_connection_has_error(c));
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // Makes a mapped child of the root window with its title in WM_NAME, and syncs so that the
        // helpers' own connections can already see it.
        auto makeWindow = [&](const char *title) {
            xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 100, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                std::strlen(title), title);
            xcb_map_window(c, w);
            sync(c);
            return w;
        };
        const xcb_window_t other = makeWindow("Zelvora-Folha de Pagamento");
        const xcb_window_t main = makeWindow("Zelvora RH");
        // Both windows get the same class apart from case, so the title has to decide between
        // them.
        QVERIFY(SetWindowClass(other, "TFPrincipal"));
        QVERIFY(SetWindowClass(main, "tfprincipal"));
        QCOMPARE(WindowClassOf(main), QString("tfprincipal"));
        QCOMPARE(WindowTitleOf(main), QString("Zelvora RH"));

        // The class matches regardless of case, since this window's is stored in lower case; the
        // title must match exactly, as the next check shows.
        QCOMPARE(FindTopLevelWindow("TFPrincipal", "Zelvora RH"), WindowId(main));
        QCOMPARE(FindTopLevelWindow("TFPrincipal", "zelvora rh"), WindowId(0));
        QCOMPARE(FindTopLevelWindow("TFOutra", "Zelvora RH"), WindowId(0));

        // Hides the window first, so that BringToFront has to map it again as well as raise it.
        xcb_unmap_window(c, main);
        sync(c);
        QVERIFY(BringToFront(main));
        auto attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, main), nullptr);
        QVERIFY(attributes);
        QCOMPARE(int(attributes->map_state), int(XCB_MAP_STATE_VIEWABLE));
        free(attributes);
        xcb_destroy_window(c, main);
        sync(c);
        // The id of a destroyed window must give false.
        QVERIFY(!BringToFront(main));
    }

    void qtWindowCarriesTheClassName() {
        requireDisplay();
        QWidget window;
        window.setWindowTitle("Zelvora RH");
        SetWindowClass(&window, "TFPrincipal");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WindowId id = WindowId(window.winId());
        // Qt sends the title and class over its own connection, so the search is repeated until
        // they have arrived.
        QTRY_COMPARE(FindTopLevelWindow("tfprincipal", "Zelvora RH"), id);
        // Qt makes a new native window when the flags change; the class name follows it.
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // winId is read anew on each attempt, because the id from before the flag change is no
        // longer valid.
        QTRY_COMPARE(WindowClassOf(WindowId(window.winId())), QString("TFPrincipal"));
        window.hide();
        QVERIFY(BringToFront(WindowId(window.winId())));
    }
};

int main(int argc, char **argv) {
    // Declared before the application and so destroyed after it: the server is still running while
    // Qt closes its windows and connection.
    PrivateDisplay display;
    if (display.start()) {
        g_display = &display;
        qputenv("DISPLAY", display.name);
        // Forces X11 windows even in a Wayland session. If the server did not start, both
        // variables keep their earlier values.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    TestDesktop tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_desktop.moc"
