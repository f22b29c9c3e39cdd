#pragma once
// A private X display for end-to-end runs, with the few X tools the tests need
// (xdotool to find and click windows, ImageMagick's import for screenshots).

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class Xvfb {
public:
    ~Xvfb() { Encerra(); }
    bool Inicia(int largura = 1280, int altura = 1024);
    void Encerra();
    QString Display() const { return display_; }

    // The environment for a program shown on this display, with its own workstation folder.
    QProcessEnvironment Ambiente(const QString &zelvoraHome) const;

    // The id of the first visible window with exactly this title; empty after the timeout.
    QString EsperaJanela(const QString &titulo, int milissegundos) const;
    // The ids of the visible windows with exactly this title.
    QStringList Janelas(const QString &titulo) const;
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
    QString Executa(const QString &programa, const QStringList &argumentos) const;

    QProcess servidor_;
    QString display_;
};
