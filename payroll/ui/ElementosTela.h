#pragma once
// The visual pieces remivo's screens share: the white borderless window, the picture band
// with the title, the small rounded caption tag, the clickable image with its caption and
// key, and the per-control key press handler.

#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <functional>

namespace zforms {
class Form;
}

// A window without a frame, centred on the screen, on a white background.
void PreparaJanelaBranca(zforms::Form *janela);

// The 30-pixel band across the top of a screen, carrying its title in bold white type.
class TFaixaTitulo : public QWidget {
    Q_OBJECT
public:
    struct Estilo {
        QString fonte = QStringLiteral("BankGothic Md BT");
        bool sombra = false; // a black copy 2 pixels right and down
    };
    TFaixaTitulo(const QString &titulo, Estilo estilo, QWidget *parent);
    QString Titulo() const { return titulo_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString titulo_;
    Estilo estilo_;
};

// A caption on a small rounded tag of one colour.
class TEtiqueta : public QLabel {
    Q_OBJECT
public:
    TEtiqueta(const QString &texto, const QColor &cor, QWidget *parent);
};

// A clickable picture with a hand cursor, its bold caption above and its key below
// (Lateral: caption and key stacked at the picture's right); an empty key shows no key line.
class TImagemBotao : public QWidget {
    Q_OBJECT
public:
    enum Disposicao { Empilhada, Lateral };
    TImagemBotao(const QString &legenda, const QString &tecla, QStyle::StandardPixmap figura,
                 int lado, QWidget *parent, Disposicao disposicao = Empilhada);
    TImagemBotao(const QString &legenda, const QString &tecla, const QPixmap &figura,
                 QWidget *parent, Disposicao disposicao = Empilhada);
    QString Legenda() const { return legenda_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString legenda_;
};

// Calls `handler` for every character typed in `control`, after the window's key preview; setting
// the character to QChar() consumes the key.
// "\r" stands for Enter, as in the window's own key preview.
void AoDigitar(QWidget *control, std::function<void(QChar &)> handler);

// The band colour of the grids and of the record screens' caption tags.
inline QColor CorFaixaClara() { return QColor(237, 244, 252); }
