#pragma once
// Programs' windows on an X display through the X tools (xdotool to find, click and type,
// ImageMagick's import for screenshots): on the display the test runs on (xvfb-run), or on a
// private Xvfb server of the test's own.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ztest {

// xdotool with those arguments on `display` (empty: the test's own DISPLAY): the lines it
// prints (window ids for "search"). A call that hangs is ended after 20 s.
QStringList Xdotool(const QStringList &args, const QString &display = {});

// The visible windows with exactly that title, of process `pid` when it is not 0.
QStringList JanelasDe(qint64 pid, const QString &titulo, const QString &display = {});

// A private X server: -displayfd picks a free display, so tests never guess a number.
class Xvfb {
public:
    ~Xvfb() { Encerra(); }
    bool Inicia(int largura = 1280, int altura = 1024);
    void Encerra();
    QString Display() const { return m_display; }

    // The environment for a program shown on this display, with its own workstation folder.
    QProcessEnvironment Ambiente(const QString &zelvoraHome) const;

    // The id of the first visible window with exactly this title; empty after the timeout.
    QString EsperaJanela(const QString &titulo, int milissegundos) const;
    // The ids of the visible windows with exactly this title.
    QStringList Janelas(const QString &titulo) const { return JanelasDe(0, titulo, m_display); }
    // The titles of every window of the display.
    QStringList Titulos() const;
    // The width of a window.
    int Largura(const QString &janela) const;
    // Clicks the left button at a point of the window.
    void Clica(const QString &janela, int x, int y) const;
    // Gives the window the keyboard focus and presses a key (an X key name: "Escape").
    void Tecla(const QString &janela, const QString &tecla) const;
    // Saves a screenshot of the window with this title as PNG and returns it (null image
    // when it failed).
    QImage Captura(const QString &titulo, const QString &arquivo) const;

private:
    QProcess m_servidor;
    QString m_display;
};

} // namespace ztest
