/*
 * Runs a virtual X server and drives the windows on it through command-line tools. Inicia has to
 * succeed first: it stores the display that Ambiente hands to the programs under test and that the
 * window methods pass to the tools. Windows are found by title and then addressed by the id that
 * the search printed. Executa waits for each tool and returns its output without looking at the
 * exit code, so callers judge by the text alone.
 */
#include "tests/support/Xvfb.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace ztest {

namespace {

// A tool run on `display` (empty: the inherited DISPLAY); what it printed.
QString Executa(const QString &programa, const QStringList &argumentos, const QString &display) {
    QProcess processo;
    if (!display.isEmpty()) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("DISPLAY"), display);
        processo.setProcessEnvironment(ambiente);
    }
    processo.start(programa, argumentos);
    // After 20 seconds the tool is killed, and what it had printed by then is still returned. A
    // program that cannot be started gives an empty text.
    if (!processo.waitForFinished(20000)) {
        processo.kill();
        processo.waitForFinished();
    }
    return QString::fromLocal8Bit(processo.readAllStandardOutput()).trimmed();
}

} // namespace

QStringList Xdotool(const QStringList &args, const QString &display) {
    return Executa(QStringLiteral("xdotool"), args, display)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList JanelasDe(qint64 pid, const QString &titulo, const QString &display) {
    QStringList args{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    // xdotool accepts a window that meets any one condition unless told --all, which would let the
    // title alone match another process's window. A pid of 0 leaves the process open.
    if (pid != 0)
        args << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(pid);
    // The name is a regular expression, so the title is escaped and anchored: without the anchors
    // "Cliente" would also find "Clientes".
    args << QStringLiteral("--name")
         << QLatin1Char('^') + QRegularExpression::escape(titulo) + QLatin1Char('$');
    return Xdotool(args, display);
}

bool Xvfb::Inicia(int largura, int altura) {
    // -displayfd: the server picks a free display and writes its number on our pipe.
    m_servidor.setProcessChannelMode(QProcess::SeparateChannels);
    // Descriptor 1 is standard output, kept apart from the error stream so that server messages do
    // not mix with the number. A size of 800 by 600 becomes "800x600x24", the last part being the
    // colour depth.
    m_servidor.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(largura).arg(altura),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_servidor.waitForStarted(10000))
        return false;
    QByteArray numero;
    QDeadlineTimer prazo(15000);
    // The number may arrive in pieces, and only the newline shows that it is complete. Short waits
    // let the 15 second limit be checked in between.
    while (!numero.contains('\n') && !prazo.hasExpired()) {
        m_servidor.waitForReadyRead(500);
        numero += m_servidor.readAllStandardOutput();
    }
    numero = numero.trimmed();
    if (numero.isEmpty())
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(numero);
    return true;
}

void Xvfb::Encerra() {
    // terminate() lets the server shut down in order; it is killed only when still running after 5
    // seconds.
    if (m_servidor.state() != QProcess::NotRunning) {
        m_servidor.terminate();
        if (!m_servidor.waitForFinished(5000)) {
            m_servidor.kill();
            m_servidor.waitForFinished();
        }
    }
}

QProcessEnvironment Xvfb::Ambiente(const QString &zelvoraHome) const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), m_display);
    // Together with the removal of WAYLAND_DISPLAY below, this keeps the programs on the virtual
    // display even when the tests run inside a Wayland session.
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("ZELVORA_HOME"), zelvoraHome);
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return ambiente;
}

QStringList Xvfb::Titulos() const {
    QStringList titulos;
    // The pattern "." matches a name of at least one character. Hidden windows are included, as
    // --onlyvisible is not given.
    for (const QString &id : Xdotool(
             {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")}, m_display))
        titulos << Xdotool({QStringLiteral("getwindowname"), id}, m_display).join(u'\n');
    return titulos;
}

int Xvfb::Largura(const QString &janela) const {
    // --shell prints NAME=value lines: "WIDTH=800" gives 800, and no such line gives 0.
    for (const QString &linha : Xdotool(
             {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), janela}, m_display))
        if (linha.startsWith(QLatin1String("WIDTH=")))
            return linha.mid(6).toInt();
    return 0;
}

QString Xvfb::EsperaJanela(const QString &titulo, int milissegundos) const {
    QDeadlineTimer prazo(milissegundos);
    // The first of several matches is returned. With a limit of 0 no search is made and the result
    // is empty.
    while (!prazo.hasExpired()) {
        const QStringList ids = Janelas(titulo);
        if (!ids.isEmpty())
            return ids.first();
        QThread::msleep(300);
    }
    return QString();
}

void Xvfb::Clica(const QString &janela, int x, int y) const {
    // The coordinates count from the window's top left corner. The click lands wherever the
    // pointer is, so the move comes first in the same command.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), janela, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
            m_display);
}

QImage Xvfb::Captura(const QString &titulo, const QString &arquivo) const {
    // Looked up anew each time: a window that gains an OpenGL child gets a new X window.
    const QString janela = EsperaJanela(titulo, 5000);
    if (janela.isEmpty())
        return QImage();
    // Otherwise a picture left by an earlier capture would be loaded when import fails; now the
    // result is a null image.
    QFile::remove(arquivo);
    Executa(QStringLiteral("import"), {QStringLiteral("-window"), janela, arquivo}, m_display);
    return QImage(arquivo);
}

void Xvfb::Tecla(const QString &janela, const QString &tecla) const {
    // --sync returns once the window has the focus, so the key is sent only after that.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), janela}, m_display);
    Xdotool({QStringLiteral("key"), QStringLiteral("--window"), janela, tecla}, m_display);
}

} // namespace ztest
