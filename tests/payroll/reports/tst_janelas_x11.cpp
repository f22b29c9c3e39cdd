// The screens that open centred (the borderless ones and the monthly copy) on a real X display
// of the test's own (Xvfb), without a window manager or under openbox
// (ZTEST_GERENCIADOR=openbox): right after a screen opens, a list drops down touching its
// control, a message box is centred on the screen, a right click opens the popup menu where it
// was clicked (the Menu key and Shift+F10 at the current row), and the accessibility interface
// reports each control where the X server shows it. Positions on screen are asked of the X
// server, not of Qt; xdotool moves the pointer and presses keys. Screenshots of a report screen
// go to the artefacts folder.

#include "ReportsFixture.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/movements/UCalcSalario.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelFolha.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/reports/URelPamentos.h"
#include "payroll/reports/URelVales.h"
#include "platform/db/Query.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/MessageBox.h"
#include "tests/payroll/movements/ProgramaTeste.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A child process started with fork/exec, ended by its pid.
class Processo {
public:
    ~Processo() { Encerra(); }
    // Starts `argv`; `fdFilho` >= 0 is kept open in the child (the others close on exec).
    bool Inicia(const QList<QByteArray> &argv, int fdFilho = -1) {
        std::vector<char *> args;
        for (const QByteArray &a : argv)
            args.push_back(const_cast<char *>(a.constData()));
        args.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != fdFilho)
                    close(fd);
            execvp(args[0], args.data());
            _exit(127);
        }
        return pid_ > 0;
    }
    void Encerra() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Xvfb on a display it picks itself (-displayfd); DISPLAY names it once started.
bool IniciaXvfb(Processo &xvfb) {
    int canal[2];
    if (pipe(canal) != 0)
        return false;
    const QByteArray fd = QByteArray::number(canal[1]);
    const bool iniciado = xvfb.Inicia(
        {"Xvfb", "-displayfd", fd, "-screen", "0", "1366x768x24", "-nolisten", "tcp"}, canal[1]);
    close(canal[1]);
    QByteArray numero;
    char c;
    while (iniciado && read(canal[0], &c, 1) == 1 && c != '\n')
        numero += c;
    close(canal[0]);
    if (numero.isEmpty())
        return false;
    qputenv("DISPLAY", ":" + numero);
    return true;
}

QString Xdotool(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

// Where the X server shows a top-level window: its client area, in root coordinates (asked of
// the server itself; xdotool counts a window manager's frame offset twice).
QRect NaTela(QWidget *janela) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *conexao = x11->connection();
    const auto id = xcb_window_t(janela->window()->winId());
    xcb_get_geometry_reply_t *tamanho =
        xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, id), nullptr);
    if (!tamanho)
        return {};
    xcb_translate_coordinates_reply_t *origem = xcb_translate_coordinates_reply(
        conexao, xcb_translate_coordinates(conexao, id, tamanho->root, 0, 0), nullptr);
    QRect r;
    if (origem)
        r = QRect(origem->dst_x, origem->dst_y, tamanho->width, tamanho->height);
    free(origem);
    free(tamanho);
    return r;
}

// Where a control is on the screen: its window's place on the X server plus its place in it.
QRect ControleNaTela(QWidget *controle) {
    const QPoint origem = NaTela(controle->window()).topLeft();
    return QRect(origem + controle->mapTo(controle->window(), QPoint(0, 0)), controle->size());
}

// Runs `acao` on the next window of class T that opens modally or as a popup (from inside its
// loop, once the X server shows it), then closes it.
template <typename T> void QuandoMostrar(std::function<void(T *)> acao) {
    auto *relogio = new QTimer;
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao] {
        QWidget *aberta = QApplication::activePopupWidget();
        if (!qobject_cast<T *>(aberta))
            aberta = QApplication::activeModalWidget();
        auto *janela = qobject_cast<T *>(aberta);
        if (!janela || !janela->isVisible())
            return;
        relogio->stop();
        relogio->deleteLater();
        QTest::qWait(300); // what the window manager does with it
        acao(janela);
        janela->close();
    });
    relogio->start();
}

QString PastaArtefatos() {
    QDir().mkpath(QStringLiteral(E2E_ARTIFACTS_DIR));
    return QStringLiteral(E2E_ARTIFACTS_DIR);
}

void Captura(const QString &nome) {
    if (qgetenv("ZTEST_GERENCIADOR").isEmpty())
        return; // the screenshots are taken under the window manager, as a clerk sees it
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QDir(PastaArtefatos()).filePath(nome)});
}

} // namespace

class TstJanelasX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<ReportsFixture> F;
    QString Pasta;
    zdbctl::MaskEdit DataI, DataF; // the pay calculation's period, for the payment report
    QPointer<zforms::Form> Tela;

    zforms::Form *Cria(const QString &qual) {
        if (qual == QLatin1String("FRelFolha"))
            return new TFRelFolha(*Dm);
        if (qual == QLatin1String("FRelVales"))
            return new TFRelVales(*Dm);
        if (qual == QLatin1String("FRelPamentos"))
            return new TFRelPamentos(*Dm, &DataI, &DataF);
        if (qual == QLatin1String("FRelMovFuncSalaraio"))
            return new TFRelMovFuncSalaraio(*Dm);
        if (qual == QLatin1String("FAddMovFunc"))
            return new TFAddMovFunc(*Dm);
        if (qual == QLatin1String("FCalcSalario")) {
            Localizador(QStringLiteral("CARLOS"));
            return new TFCalcSalario(*Dm);
        }
        Localizador(QStringLiteral("CARLOS"));
        // An addition, as the main window starts one.
        Dm->FiltraTipoMov(QStringLiteral("A"));
        Dm->AbreQuery(Dm->QMovFuncionarios, false);
        Dm->QMovFuncionarios.Append();
        Dm->QMovFuncionarios.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("A"));
        return new TFMovFuncionarioSimples(*Dm);
    }

    // Opens the screen as the menu does and waits until the X server shows it, active.
    void Abre(const QString &qual) {
        Tela = Cria(qual);
        if (FBuilder)
            FBuilder->SetPastaRelatorios(Pasta);
        Tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(Tela));
        Tela->activateWindow();
        QTRY_VERIFY(Tela->isActiveWindow());
    }

private slots:
    void initTestCase() {
        F = std::make_unique<ReportsFixture>();
        Pasta = F->NovaPasta();
        CriaLocalizador();
        DataI.setEditMask(QStringLiteral("!99/99/00;1;_"));
        DataF.setEditMask(QStringLiteral("!99/99/00;1;_"));
    }
    void cleanup() {
        delete Tela;
        if (Dm->QMovFuncionarios.IsEditing())
            Dm->QMovFuncionarios.Cancel();
    }
    void cleanupTestCase() {
        delete FLocFunc;
        FLocFunc = nullptr;
        F.reset();
    }

    // Each screen, right after opening: its list drops down touching it, the
    // accessibility interface puts its controls where they are shown, and a message box is
    // centred on it.
    void posicoes_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("lista"); // a drop-down list of the screen
        QTest::newRow("folha") << "FRelFolha"
                               << "DBLookupComboBox1";
        QTest::newRow("vales") << "FRelVales"
                               << "DBLookupComboBox1";
        QTest::newRow("pagamentos") << "FRelPamentos"
                                    << "";
        QTest::newRow("recibo") << "FRelMovFuncSalaraio"
                                << "";
        QTest::newRow("lançamento") << "FMovFuncionarioSimples"
                                    << "DBLookupComboBox1";
        QTest::newRow("cálculo") << "FCalcSalario"
                                 << "CbMes";
        QTest::newRow("cópia mensal") << "FAddMovFunc"
                                      << "EdMes";
    }
    void posicoes() {
        QFETCH(QString, tela);
        QFETCH(QString, lista);
        Abre(tela);
        QTest::qWait(300); // what the window manager does with the new window

        // The accessibility interface: every visible control where the X server shows it.
        int vistos = 0;
        for (QWidget *controle : Tela->findChildren<QWidget *>()) {
            if (!controle->isVisible() || controle->isWindow())
                continue;
            QAccessibleInterface *acesso = QAccessible::queryAccessibleInterface(controle);
            QVERIFY(acesso);
            if (acesso->rect().size() != controle->size())
                continue; // a check box's interface is its box and text, not the whole control
            const QPoint mostrado = ControleNaTela(controle).topLeft();
            QVERIFY2(acesso->rect().topLeft() == mostrado,
                     qPrintable(QStringLiteral("%1 %2: acessibilidade em %3,%4, na tela em %5,%6")
                                    .arg(QLatin1String(controle->metaObject()->className()),
                                         controle->objectName())
                                    .arg(acesso->rect().x())
                                    .arg(acesso->rect().y())
                                    .arg(mostrado.x())
                                    .arg(mostrado.y())));
            ++vistos;
        }
        QVERIFY(vistos > 5);

        if (!lista.isEmpty()) {
            auto *combo = Tela->findChild<QComboBox *>(lista);
            QVERIFY(combo);
            combo->setEnabled(true);
            if (tela == QLatin1String("FRelFolha"))
                Tela->findChild<QCheckBox *>(QStringLiteral("CbFilial"))->setChecked(true);
            combo->showPopup();
            QWidget *caixa = combo->view()->window();
            QVERIFY(QTest::qWaitForWindowExposed(caixa));
            QTest::qWait(200);
            if (tela == QLatin1String("FRelFolha"))
                Captura(QStringLiteral("relatorio-folha-por-filial.png"));
            const QRect campo = ControleNaTela(combo);
            const QRect aberta = NaTela(caixa);
            combo->hidePopup();
            // The list drops down over or right below its control, its left edge at the
            // control's.
            QVERIFY2(aberta.adjusted(-2, -2, 2, 2).intersects(campo),
                     qPrintable(QStringLiteral("lista em %1,%2, controle em %3,%4")
                                    .arg(aberta.x())
                                    .arg(aberta.y())
                                    .arg(campo.x())
                                    .arg(campo.y())));
            QVERIFY(qAbs(aberta.left() - campo.left()) <= 4);
        }

        // A message box: centred on the screen's window as the X server shows both (within
        // what its last layout changes after placing it).
        QRect caixa, janela = NaTela(Tela);
        QPointer<QWidget> dono;
        QuandoMostrar<QMessageBox>([&](QMessageBox *box) {
            caixa = NaTela(box);
            dono = box->parentWidget();
            if (tela == QLatin1String("FRelFolha"))
                Captura(QStringLiteral("relatorio-folha-mensagem.png"));
        });
        zforms::Atencao(QStringLiteral("Posição da caixa"));
        QCOMPARE(dono.data(), Tela.data());
        const QPoint desvio = caixa.center() - janela.center();
        QVERIFY2(qAbs(desvio.x()) <= 50 && qAbs(desvio.y()) <= 50,
                 qPrintable(QStringLiteral("caixa %5x%6 centrada em %1,%2, janela em %3,%4")
                                .arg(caixa.center().x())
                                .arg(caixa.center().y())
                                .arg(janela.center().x())
                                .arg(janela.center().y())
                                .arg(caixa.width())
                                .arg(caixa.height())));
    }

    // A right click on a report screen's template list, with the real pointer at a place of
    // the screen, opens the templates' popup menu at that place.
    void menuDoRelatorio_data() {
        QTest::addColumn<QString>("tela");
        QTest::newRow("folha") << "FRelFolha";
        QTest::newRow("vales") << "FRelVales";
        QTest::newRow("pagamentos") << "FRelPamentos";
    }
    void menuDoRelatorio() {
        QFETCH(QString, tela);
        Abre(tela);
        QTest::qWait(300);
        auto *grade = Tela->findChild<zdbctl::DBGrid *>(QStringLiteral("DBGrid1"));
        QVERIFY(grade);
        const QPoint clique = ControleNaTela(grade).center();
        QRect menu;
        QuandoMostrar<QMenu>([&](QMenu *m) {
            menu = NaTela(m);
            if (tela == QLatin1String("FRelFolha"))
                Captura(QStringLiteral("relatorio-folha-menu.png"));
        });
        Xdotool({QStringLiteral("mousemove"), QString::number(clique.x()),
                 QString::number(clique.y()), QStringLiteral("click"), QStringLiteral("3")});
        QTRY_VERIFY(menu.isValid());
        QVERIFY2((menu.topLeft() - clique).manhattanLength() <= 6,
                 qPrintable(QStringLiteral("menu em %1,%2, clique em %3,%4")
                                .arg(menu.x())
                                .arg(menu.y())
                                .arg(clique.x())
                                .arg(clique.y())));
    }

    // From the keyboard, with the pointer away in a corner: the Menu key and Shift+F10 on the
    // template list open its menu once, below the current row, not at the pointer.
    void menuPeloTeclado_data() {
        QTest::addColumn<QString>("tecla");
        QTest::newRow("Menu") << "Menu";
        QTest::newRow("Shift+F10") << "shift+F10";
    }
    void menuPeloTeclado() {
        QFETCH(QString, tecla);
        Abre(QStringLiteral("FRelFolha"));
        auto *grade = Tela->findChild<zdbctl::DBGrid *>(QStringLiteral("DBGrid1"));
        grade->setFocus();
        QTRY_VERIFY(grade->hasFocus());
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        int abertos = 0;
        QRect menu;
        QuandoMostrar<QMenu>([&](QMenu *m) {
            ++abertos;
            menu = NaTela(m);
        });
        Xdotool({QStringLiteral("key"), tecla});
        QTRY_VERIFY(menu.isValid());
        QTest::qWait(500);
        QVERIFY(!QApplication::activePopupWidget()); // no second menu from the same key
        QCOMPARE(abertos, 1);
        const QRect linha = grade->visualRect(grade->currentIndex());
        const QPoint abaixo =
            ControleNaTela(grade->viewport()).topLeft() + QPoint(linha.left(), linha.bottom());
        QVERIFY2((menu.topLeft() - abaixo).manhattanLength() <= 10,
                 qPrintable(QStringLiteral("menu em %1,%2, linha atual até %3,%4")
                                .arg(menu.x())
                                .arg(menu.y())
                                .arg(abaixo.x())
                                .arg(abaixo.y())));
    }
};

// The X display (and the window manager) are started before the application connects to
// them, and ended by their process ids when the tests are done.
int main(int argc, char **argv) {
    Processo xvfb, gerenciador;
    if (!IniciaXvfb(xvfb)) {
        fprintf(stderr, "Xvfb não iniciou\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QByteArray nomeGerenciador = qgetenv("ZTEST_GERENCIADOR");
    if (!nomeGerenciador.isEmpty()) {
        if (!gerenciador.Inicia({nomeGerenciador})) {
            fprintf(stderr, "%s não iniciou\n", nomeGerenciador.constData());
            return 1;
        }
        // A window manager announces itself on the root window once it manages the display.
        auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *conexao = x11->connection();
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data->root;
        static const char nome[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *atomo = xcb_intern_atom_reply(
            conexao, xcb_intern_atom(conexao, 0, sizeof nome - 1, nome), nullptr);
        QDeadlineTimer prazo(15000);
        bool gerenciado = false;
        while (atomo && !gerenciado && !prazo.hasExpired()) {
            xcb_get_property_reply_t *valor = xcb_get_property_reply(
                conexao, xcb_get_property(conexao, 0, raiz, atomo->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
            gerenciado = valor && xcb_get_property_value_length(valor) > 0;
            free(valor);
            if (!gerenciado)
                QThread::msleep(100);
        }
        free(atomo);
        if (!gerenciado) {
            fprintf(stderr, "%s não gerencia a tela\n", nomeGerenciador.constData());
            return 1;
        }
        QThread::msleep(500);
    }
    TstJanelasX11 testes;
    const int resultado = QTest::qExec(&testes, argc, argv);
    gerenciador.Encerra();
    xvfb.Encerra();
    return resultado;
}

#include "tst_janelas_x11.moc"
