// crivex as the launching program starts it, under Xvfb, on the demo database: "Consultar"
// makes the embedded browser ask a loopback server for exactly the composed address, and
// the server's page is shown. Screenshots are left in the build folder.

#include "tests/creditquery/CrivexFixture.h"
#include "tests/support/Xvfb.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <optional>

namespace {

// A page of one strong colour, so that a screenshot shows whether it arrived.
const QByteArray Pagina =
    "<html><head><title>SCPC</title></head>"
    "<body style='margin:0;background:#00c000'><h1 style='color:white'>RESPOSTA SCPC</h1>"
    "</body></html>";

// A page that calls alert() again and again, then turns green.
const QByteArray PaginaDeAvisos = "<html><head><title>SCPC</title></head><body><script>"
                                  "for (var i = 1; i <= 50; ++i) alert('Aviso ' + i + ' do SCPC');"
                                  "document.body.style.background = '#00c000';"
                                  "</script></body></html>";

// Records the request line of every request and answers each with its page.
class ServidorScpc : public QObject {
public:
    explicit ServidorScpc(QByteArray pagina = Pagina) : pagina_(std::move(pagina)) {
        QObject::connect(&servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = servidor.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    recebido_[s] += s->readAll();
                    if (!recebido_[s].contains("\r\n\r\n"))
                        return;
                    const QByteArray linha = recebido_[s].left(recebido_[s].indexOf("\r\n"));
                    pedidos << linha;
                    recebido_.remove(s);
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                             "Content-Length: " +
                             QByteArray::number(pagina_.size()) + "\r\n\r\n" + pagina_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QTcpServer servidor;
    QList<QByteArray> pedidos;

    // The request lines of the bureau queries, in order (the browser may also ask for
    // /favicon.ico).
    QList<QByteArray> Consultas() const {
        QList<QByteArray> consultas;
        for (const QByteArray &p : pedidos)
            if (p.contains("/cgi-bin/spcnweb"))
                consultas << p;
        return consultas;
    }

private:
    QByteArray pagina_;
    QHash<QTcpSocket *, QByteArray> recebido_;
};

int ContaVerde(const QImage &imagem) {
    int n = 0;
    for (int y = 0; y < imagem.height(); y += 2)
        for (int x = 0; x < imagem.width(); x += 2) {
            const QColor c = imagem.pixelColor(x, y);
            n += c.green() > 150 && c.red() < 60 && c.blue() < 60;
        }
    return n;
}

// Processes (crivex and its browser processes) started for this workstation folder.
// A process as /proc shows it: its parent and its start time (which tells a process from a
// later one given the same id).
struct Processo {
    int pai = 0;
    QByteArray inicio;
};

std::optional<Processo> LeProcesso(int pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray linha = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks, so fields count from its ')'.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 20 || campos.at(0) == "Z")
        return std::nullopt;
    return Processo{campos.at(1).toInt(), campos.at(19)};
}

// The process and every process it started, still running: id -> start time.
QMap<int, QByteArray> ArvoreDe(int raiz) {
    QMap<int, Processo> todos;
    for (const QString &nome : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numero = false;
        const int pid = nome.toInt(&numero);
        if (numero)
            if (const auto p = LeProcesso(pid))
                todos.insert(pid, *p);
    }
    QMap<int, QByteArray> arvore;
    if (todos.contains(raiz))
        arvore.insert(raiz, todos.value(raiz).inicio);
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (auto it = todos.cbegin(); it != todos.cend(); ++it)
            if (arvore.contains(it->pai) && !arvore.contains(it.key())) {
                arvore.insert(it.key(), it->inicio);
                cresceu = true;
            }
    }
    return arvore;
}

// Those of the processes that are still the same processes and running.
QList<int> AindaVivos(const QMap<int, QByteArray> &processos) {
    QList<int> vivos;
    for (auto it = processos.cbegin(); it != processos.cend(); ++it)
        if (const auto p = LeProcesso(it.key()); p && p->inicio == it.value())
            vivos << it.key();
    return vivos;
}

// Ends a program the test started and the processes it started in turn, by their ids.
void EncerraComOQueIniciou(QProcess &programa) {
    const QMap<int, QByteArray> arvore = ArvoreDe(int(programa.processId()));
    programa.kill();
    programa.waitForFinished();
    for (const int pid : AindaVivos(arvore))
        ::kill(pid, SIGKILL);
}

// crivex started as the launching program starts it, in `ambiente`.
void IniciaCrivex(QProcess &crivex, const QProcessEnvironment &ambiente) {
    crivex.setProcessEnvironment(ambiente);
    crivex.setProcessChannelMode(QProcess::ForwardedChannels);
    crivex.start(CrivexFixture::Executavel(), {CrivexFixture::Token()});
}

// A workstation with credentials, the bureau at `scpc` and a person handed over to query.
bool PreparaConsulta(CrivexFixture &fixture, const ServidorScpc &scpc) {
    if (!fixture.Prepara())
        return false;
    fixture.GravaCredenciais("7766", "segredo");
    fixture.GravaEnderecoScpc(
        QStringLiteral("http://127.0.0.1:%1").arg(scpc.servidor.serverPort()));
    fixture.Entrega(fixture.ClienteComPessoa());
    return true;
}

} // namespace

class TstCrivexE2e : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QFile::exists(CrivexFixture::Executavel()));
        QVERIFY(xvfb.Inicia());
    }
    void cleanupTestCase() { xvfb.Encerra(); }

    void consultaNoNavegador() {
        ServidorScpc scpc;
        QVERIFY(scpc.servidor.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(scpc.servidor.serverPort());

        CrivexFixture fixture;
        QVERIFY(fixture.Prepara());
        fixture.GravaCredenciais("7766", "x&y=1");
        fixture.GravaEnderecoScpc(base);
        fixture.Entrega(fixture.ClienteComPessoa());

        QProcess crivex;
        QProcessEnvironment ambiente = xvfb.Ambiente(fixture.Home());
        ambiente.insert("LC_ALL", "en_US.UTF-8"); // the date is Brazilian whatever the locale
        IniciaCrivex(crivex, ambiente);
        QVERIFY(crivex.waitForStarted());
        auto encerra = qScopeGuard([&] {
            crivex.kill();
            crivex.waitForFinished();
        });

        const QString titulo = QStringLiteral("CONSULTA SCPC");
        const QString janela = xvfb.EsperaJanela(titulo, 30000);
        QVERIFY2(!janela.isEmpty(), "a janela CONSULTA SCPC não apareceu");
        QTest::qWait(1500);
        const QImage compacta =
            xvfb.Captura(titulo, CrivexFixture::PastaArtefatos() + "/crivex-compacta.png");
        QCOMPARE(compacta.size(), QSize(390, 195));

        // "Consultar" sits at the bottom right of the panel, left of "Sair".
        xvfb.Clica(janela, 390 - 162 + 37, 195 - 32 + 12);

        QTRY_VERIFY_WITH_TIMEOUT(!scpc.Consultas().isEmpty(), 60000);
        const QByteArray esperado =
            "GET /cgi-bin/spcnweb?HTML_PROGRAMA=md020010.int&HTML_ACESSO=CPUXCPU"
            "&HTML_PROGRAMA=md020010.int&HTML_PROCESSA=CON&HTML_CODIGO=7766&HTML_SENHA=x%26y%3D1"
            "&HTML_CONVERSA=851-SCPC&HTML_NOME=" +
            fixture.NomeCodificado() + "&HTML_NASC=12%2F04%2F1978" +
            "&HTML_CPF=" + fixture.CpfDoCliente() +
            "&HTML_UF=&HTML_BANCO=&HTML_AGENCIA_NRO=&HTML_CONTA_NRO=&HTML_CHEQUEI_NRO=&HTML_QTDE="
            " HTTP/1.1";
        QCOMPARE(scpc.Consultas().last(), esperado);

        QImage resposta;
        QTRY_VERIFY_WITH_TIMEOUT((resposta = xvfb.Captura(titulo, CrivexFixture::PastaArtefatos() +
                                                                      "/crivex-resposta.png"),
                                  ContaVerde(resposta) > 20000),
                                 30000);
        QCOMPARE(resposta.width(), 960);

        // A second query keeps the full layout and asks again.
        xvfb.Clica(xvfb.EsperaJanela(titulo, 5000), 960 - 162 + 37, resposta.height() - 32 + 12);
        QTRY_COMPARE_WITH_TIMEOUT(scpc.Consultas().size(), 2, 30000);
        QCOMPARE(scpc.Consultas().last(), esperado);
        QCOMPARE(
            xvfb.Captura(titulo, CrivexFixture::PastaArtefatos() + "/crivex-resposta-2.png").size(),
            resposta.size());
    }

    // After a query (the browser processes run), "Sair" or Esc ends the program and every
    // process it started.
    void sairEncerraOProcesso_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("Sair") << "Sair";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }
    void sairEncerraOProcesso() {
        QFETCH(QString, como);
        ServidorScpc scpc;
        QVERIFY(scpc.servidor.listen(QHostAddress::LocalHost));
        CrivexFixture fixture;
        QVERIFY(PreparaConsulta(fixture, scpc));

        QProcess crivex;
        IniciaCrivex(crivex, xvfb.Ambiente(fixture.Home()));
        QVERIFY(crivex.waitForStarted());
        QMap<int, QByteArray> doCrivex; // crivex and the browser's processes it started
        auto encerra = qScopeGuard([&] { EncerraComOQueIniciou(crivex); });
        const QString titulo = QStringLiteral("CONSULTA SCPC");
        QString janela = xvfb.EsperaJanela(titulo, 30000);
        QVERIFY(!janela.isEmpty());
        QTest::qWait(1000);
        xvfb.Clica(janela, 390 - 162 + 37, 195 - 32 + 12);
        QTRY_VERIFY_WITH_TIMEOUT(!scpc.Consultas().isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT((doCrivex = ArvoreDe(int(crivex.processId()))).size() > 1, 30000);
        QTest::qWait(1000);

        janela = xvfb.EsperaJanela(titulo, 5000);
        const QImage tela =
            xvfb.Captura(titulo, CrivexFixture::PastaArtefatos() + "/crivex-sair.png");
        if (como == QLatin1String("Sair"))
            xvfb.Clica(janela, 960 - 82 + 37, tela.height() - 32 + 12);
        else if (como == QLatin1String("Esc"))
            xvfb.Tecla(janela, QStringLiteral("Escape"));
        else
            ::kill(pid_t(crivex.processId()), SIGTERM);
        QVERIFY2(crivex.waitForFinished(15000), "crivex não terminou");
        if (como == QLatin1String("SIGTERM")) {
            QCOMPARE(crivex.exitStatus(), QProcess::CrashExit);
            QCOMPARE(crivex.exitCode(), SIGTERM);
        } else {
            QCOMPARE(crivex.exitStatus(), QProcess::NormalExit);
            QCOMPARE(crivex.exitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(AindaVivos(doCrivex), QList<int>(), 15000);
    }

    // The page's alert() opens a box of ours: titled "CONSULTA SCPC" like the window (no
    // window of the display shows the address, which carries the password), at most a few
    // per page load; Esc in the box ends the program.
    void caixasDaPagina_data() {
        QTest::addColumn<QString>("tecla");
        QTest::newRow("OK em cada caixa, depois Esc na janela") << "space";
        QTest::newRow("Esc na primeira caixa") << "Escape";
    }
    void caixasDaPagina() {
        QFETCH(QString, tecla);
        ServidorScpc scpc(PaginaDeAvisos);
        QVERIFY(scpc.servidor.listen(QHostAddress::LocalHost));
        CrivexFixture fixture;
        QVERIFY(PreparaConsulta(fixture, scpc));

        QProcess crivex;
        IniciaCrivex(crivex, xvfb.Ambiente(fixture.Home()));
        QVERIFY(crivex.waitForStarted());
        auto encerra = qScopeGuard([&] { EncerraComOQueIniciou(crivex); });
        const QString titulo = QStringLiteral("CONSULTA SCPC");
        const QString janela = xvfb.EsperaJanela(titulo, 30000);
        QVERIFY(!janela.isEmpty());
        QTest::qWait(1000);
        xvfb.Clica(janela, 390 - 162 + 37, 195 - 32 + 12);
        QTRY_VERIFY_WITH_TIMEOUT(!scpc.Consultas().isEmpty(), 60000);

        // The boxes are the windows of that title narrower than the full window (960).
        auto caixa = [&](int milissegundos) {
            QDeadlineTimer prazo(milissegundos);
            do {
                for (const QString &id : xvfb.Janelas(titulo))
                    if (xvfb.Largura(id) < 900)
                        return id;
                QTest::qWait(300);
            } while (!prazo.hasExpired());
            return QString();
        };
        QString aberta = caixa(30000);
        QVERIFY2(!aberta.isEmpty(), "nenhuma caixa \"CONSULTA SCPC\" para o alert da página");
        for (const QString &t : xvfb.Titulos())
            QVERIFY2(!t.contains("SENHA") && !t.contains("segredo") && !t.contains("http"),
                     qPrintable(t));

        if (tecla == QLatin1String("Escape")) {
            xvfb.Tecla(aberta, tecla);
        } else {
            int caixas = 0;
            for (; !aberta.isEmpty() && caixas <= 10; aberta = caixa(5000)) {
                ++caixas;
                xvfb.Tecla(aberta, tecla);
                QTest::qWait(1500); // the next box may come in a window of the same id
            }
            QCOMPARE(caixas, 3);
            xvfb.Tecla(xvfb.EsperaJanela(titulo, 5000), QStringLiteral("Escape"));
        }
        QVERIFY2(crivex.waitForFinished(15000), "crivex não terminou");
        QCOMPARE(crivex.exitStatus(), QProcess::NormalExit);
        QCOMPARE(crivex.exitCode(), 0);
    }

private:
    ztest::Xvfb xvfb;
};

QTEST_GUILESS_MAIN(TstCrivexE2e)
#include "tst_crivex_e2e.moc"
