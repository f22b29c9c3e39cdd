#pragma once

// TBtnMetal: the push button of the suite's dialogs. It paints its own face: a band-by-band
// gradient between two colours, a border that shows the keyboard focus, a caption that changes
// colour under the mouse, an optional glyph beside or above the caption, a pressed look and an
// optional dotted focus rectangle. Keyboard roles: Enter clicks the active button (the focused
// one, or the default one while a control that is not a push button has the focus), Esc clicks
// the cancel button; a non-zero ModalResult is handed to the window when the button is clicked
// (BtnMetalTeclas.cpp). The glyph strip is a TButtonGlyph (ButtonGlyph.h).

#include "shared/ImageList.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class QPainter;
class TButtonGlyph;

class TBtnMetal : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor PrimeiraCor READ PrimeiraCor WRITE setPrimeiraCor)
    Q_PROPERTY(QColor UltimaCor READ UltimaCor WRITE setUltimaCor)
    Q_PROPERTY(int Cores READ Cores WRITE setCores)
    Q_PROPERTY(TDirecao Direcao READ Direcao WRITE setDirecao)
    Q_PROPERTY(int LarguraDaBorda READ LarguraDaBorda WRITE setLarguraDaBorda)
    Q_PROPERTY(QColor CorFocado READ CorFocado WRITE setCorFocado)
    Q_PROPERTY(QColor CorDesFocado READ CorDesFocado WRITE setCorDesFocado)
    Q_PROPERTY(QColor CorMouseOver READ CorMouseOver WRITE setCorMouseOver)
    Q_PROPERTY(bool FocoPontilhado READ FocoPontilhado WRITE setFocoPontilhado)
    Q_PROPERTY(QPixmap Glyph READ GlyphPixmap WRITE setGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE setLayout)
    Q_PROPERTY(int Margin READ Margin WRITE setMargin)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE setImageIndex)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)

public:
    enum TDirecao { DiEsquerdaDireita = 0, DiTopoBaixo = 1 };
    Q_ENUM(TDirecao)
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TButtonLayout)

    explicit TBtnMetal(QWidget *parent = nullptr);
    explicit TBtnMetal(const QString &Caption, QWidget *parent = nullptr);
    ~TBtnMetal() override;

    QColor PrimeiraCor() const { return primeiraCor_; }
    void setPrimeiraCor(const QColor &Value);
    QColor UltimaCor() const { return ultimaCor_; }
    void setUltimaCor(const QColor &Value);
    // Bands requested; a paint limits it to the face's extent (at least 2) and keeps that value.
    int Cores() const { return cores_; }
    void setCores(int Value);
    TDirecao Direcao() const { return direcao_; }
    void setDirecao(TDirecao Value);
    int LarguraDaBorda() const { return larguraDaBorda_; }
    void setLarguraDaBorda(int Value);
    QColor CorFocado() const { return corFocado_; }
    void setCorFocado(const QColor &Value);
    QColor CorDesFocado() const { return corDesFocado_; }
    void setCorDesFocado(const QColor &Value);
    QColor CorMouseOver() const { return corMouseOver_; }
    void setCorMouseOver(const QColor &Value);
    bool FocoPontilhado() const { return focoPontilhado_; }
    void setFocoPontilhado(bool Value);

    // The glyph strip: NumGlyphs images side by side (up, disabled, down, exclusive). Its
    // transparent colour is its bottom-left pixel, or TransparentColor when given.
    QImage Glyph() const;
    QPixmap GlyphPixmap() const;
    void setGlyph(const QImage &Value);
    void setGlyph(const QImage &Value, const QColor &TransparentColor);
    void setGlyph(const QPixmap &Value);
    int NumGlyphs() const;
    void setNumGlyphs(int Value);
    TButtonLayout Layout() const { return layout_; }
    void setLayout(TButtonLayout Value);
    int Margin() const { return margin_; }
    void setMargin(int Value);
    int Spacing() const { return spacing_; }
    void setSpacing(int Value);

    // When set, the glyph shown is the list's image at ImageIndex, read at every paint.
    TImageList *ImageList() const { return imageList_; }
    void setImageList(TImageList *Value);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int Value);

    // Default role: QPushButton's isDefault()/setDefault(). Cancel role: Esc clicks the button.
    bool Cancel() const { return cancel_; }
    void setCancel(bool Value);
    // Handed to the window when not zero, once the click's handlers have run: written to the
    // window's ModalResult property (zforms::Form closes a modal window then), else
    // QDialog::done().
    int ModalResult() const { return modalResult_; }
    void setModalResult(int Value);

    // The button Enter would press: the focused button, or the default one while the focus is
    // on a control of the window that is not a push button.
    bool Active() const { return active_; }

signals:
    void Enter();
    void Exit();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Init();
    void Repaint();
    // Field takes Value; the face is painted again when that changes it.
    template <typename T> void Assign(T &Field, const T &Value) {
        if (Field == Value)
            return;
        Field = Value;
        Repaint();
    }
    void FocusChanged(QWidget *Now);
    void WatchWindow();
    bool Dispatch(const std::function<bool()> &Work);
    void ApplyModalResult();
    void AdoptGlyphStrip();
    void PaintGradient(QPainter &Canvas, const QRect &R, bool Pressed);
    void DrawGlyphAndCaption(QPainter &Canvas, const QRect &R, int State, const QColor &TextColour);
    void DrawFocusRect(QPainter &Canvas, const QRect &Rect);

    QColor primeiraCor_{255, 255, 255};
    QColor ultimaCor_{128, 128, 128};
    int cores_ = 50;
    TDirecao direcao_ = DiTopoBaixo;
    int larguraDaBorda_ = 2;
    QColor corFocado_{0, 0, 128};
    QColor corDesFocado_{0, 0, 0};
    QColor corMouseOver_{0, 0, 255};
    bool focoPontilhado_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    QPointer<TImageList> imageList_;
    QList<QMetaObject::Connection> imageListLinks_;
    int imageIndex_ = 0;
    bool cancel_ = false;
    int modalResult_ = 0;

    std::unique_ptr<TButtonGlyph> glyph_;
    QPointer<QWidget> watchedWindow_;
    bool active_ = false;
    bool mouseOver_ = false;
    bool entered_ = false;
    int clicks_ = 0;
    int dispatching_ = 0;
};

// The look of the buttons of the record and registration screens: white fading into light
// blue from top to bottom, a thin border, navy when focused, bright blue under the mouse.
void AplicaVisualCadastro(TBtnMetal *b);
