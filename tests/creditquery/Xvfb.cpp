/*
 * Starts a private X server as a child process and drives the programs shown on it through
 * command-line tools. Inicia must succeed first: it learns the display number that the later calls
 * pass on as DISPLAY. Queries and input then go through Executa, which runs one tool to its end
 * and returns its text, so window ids travel as strings from the search to the click, key and size
 * calls. Encerra stops the server.
 */
#include "tests/creditquery/Xvfb.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

bool Xvfb::Inicia(int largura, int altura) {
    // -displayfd: the server picks a free display and writes its number on our pipe.
    servidor_.setProcessChannelMode(QProcess::SeparateChannels);
    servidor_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(largura).arg(altura),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // False here also covers a machine without the Xvfb program.
    if (!servidor_.waitForStarted(10000))
        return false;
    QByteArray numero;
    QDeadlineTimer prazo(15000);
    // The number may arrive in pieces, "1" and then "2\n", so reading goes on until the newline or
    // the 15-second limit.
    while (!numero.contains('\n') && !prazo.hasExpired()) {
        servidor_.waitForReadyRead(500);
        numero += servidor_.readAllStandardOutput();
    }
    numero = numero.trimmed();
    if (numero.isEmpty())
        return false;
    display_ = QStringLiteral(":") + QString::fromLatin1(numero);
    return true;
}

void Xvfb::Encerra() {
    if (servidor_.state() != QProcess::NotRunning) {
        // A polite stop comes first, which lets the server remove its lock and socket. After five
        // seconds it is killed.
        servidor_.terminate();
        if (!servidor_.waitForFinished(5000)) {
            servidor_.kill();
            servidor_.waitForFinished();
        }
    }
}

QProcessEnvironment Xvfb::Ambiente(const QString &zelvoraHome) const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), display_);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("ZELVORA_HOME"), zelvoraHome);
    // A toolkit that finds a Wayland display in the environment could open its windows there, out
    // of reach of the X tools.
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return ambiente;
}

QString Xvfb::Executa(const QString &programa, const QStringList &argumentos) const {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), display_);
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    // A tool still running after 20 seconds is ended before the QProcess goes out of scope. Exit
    // code and error output are not reported, so a failed tool usually shows as empty text.
    if (!processo.waitForFinished(20000)) {
        processo.kill();
        processo.waitForFinished();
    }
    return QString::fromLocal8Bit(processo.readAllStandardOutput()).trimmed();
}

QStringList Xvfb::Janelas(const QString &titulo) const {
    // The search reads the title as a regular expression. The anchors keep "CONSULTA" from also
    // matching "CONSULTA SCPC".
    return Executa(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^%1$").arg(titulo)})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Xvfb::Titulos() const {
    QStringList titulos;
    const QStringList ids =
        Executa(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        titulos << Executa(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
    return titulos;
}

int Xvfb::Largura(const QString &janela) const {
    const QString geometria =
        Executa(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), janela});
    // The shell form prints one NAME=value per line: "WIDTH=960" gives 960. Without such a line
    // the width is 0.
    for (const QString &linha : geometria.split(QLatin1Char('\n')))
        if (linha.startsWith(QLatin1String("WIDTH=")))
            return linha.mid(6).toInt();
    return 0;
}

QString Xvfb::EsperaJanela(const QString &titulo, int milissegundos) const {
    QDeadlineTimer prazo(milissegundos);
    // A limit of 0 has already expired, so no search is made and the result is empty.
    while (!prazo.hasExpired()) {
        const QStringList ids = Janelas(titulo);
        if (!ids.isEmpty())
            return ids.first();
        QThread::msleep(300);
    }
    return QString();
}

void Xvfb::Clica(const QString &janela, int x, int y) const {
    Executa(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), janela, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

QImage Xvfb::Captura(const QString &titulo, const QString &arquivo) const {
    // Looked up anew each time: a window that gains an OpenGL child gets a new X window.
    const QString janela = EsperaJanela(titulo, 5000);
    if (janela.isEmpty())
        return QImage();
    // An older picture under this name would otherwise pass for a new one when the import fails.
    QFile::remove(arquivo);
    Executa(QStringLiteral("import"), {QStringLiteral("-window"), janela, arquivo});
    return QImage(arquivo);
}

void Xvfb::Tecla(const QString &janela, const QString &tecla) const {
    // With --sync the tool returns after the focus has moved, so the key is not sent too early.
    Executa(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), janela});
    Executa(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--window"), janela, tecla});
}
