#pragma once

// TBtnMetal: the push button of the suite's dialogs. It paints its own face: a band-by-band
// gradient between two colours, a border that shows the keyboard focus, a caption that changes
// colour under the mouse, an optional glyph beside or above the caption, a pressed look and an
// optional dotted focus rectangle. Keyboard roles: Enter clicks the active button (the focused
// one, or the default one while a control that is not a push button has the focus), Esc clicks
// the cancel button; a non-zero ModalResult is handed to the window when the button is clicked.

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class QPainter;
class TButtonGlyph;

// A list of images of one size, shared by several buttons and not owned by them. Every change
// emits Change(); the buttons that use the list repaint.
class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(int Width, int Height, QObject *parent = nullptr);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }

    // The image is scaled to the list's size when it has another one. Returns its index.
    int Add(const QImage &Image);
    void Replace(int Index, const QImage &Image);
    void Delete(int Index);
    void Clear();

    // The image at Index; a fully transparent image of the list's size when Index is out of range.
    QImage GetBitmap(int Index) const;

signals:
    void Change();

private:
    QImage Fitted(const QImage &Image) const;

    int FWidth;
    int FHeight;
    QList<QImage> FImages;
};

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

    QColor PrimeiraCor() const { return FPrimeiraCor; }
    void setPrimeiraCor(const QColor &Value);
    QColor UltimaCor() const { return FUltimaCor; }
    void setUltimaCor(const QColor &Value);
    // Bands requested; a paint limits it to the face's extent (at least 2) and keeps that value.
    int Cores() const { return FCores; }
    void setCores(int Value);
    TDirecao Direcao() const { return FDirecao; }
    void setDirecao(TDirecao Value);
    int LarguraDaBorda() const { return FLarguraDaBorda; }
    void setLarguraDaBorda(int Value);
    QColor CorFocado() const { return FCorFocado; }
    void setCorFocado(const QColor &Value);
    QColor CorDesFocado() const { return FCorDesFocado; }
    void setCorDesFocado(const QColor &Value);
    QColor CorMouseOver() const { return FCorMouseOver; }
    void setCorMouseOver(const QColor &Value);
    bool FocoPontilhado() const { return FFocoPontilhado; }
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
    TButtonLayout Layout() const { return FLayout; }
    void setLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    void setMargin(int Value);
    int Spacing() const { return FSpacing; }
    void setSpacing(int Value);

    // When set, the glyph shown is the list's image at ImageIndex, read at every paint.
    TImageList *ImageList() const { return FImageList; }
    void setImageList(TImageList *Value);
    int ImageIndex() const { return FImageIndex; }
    void setImageIndex(int Value);

    // Default role: QPushButton's isDefault()/setDefault(). Cancel role: Esc clicks the button.
    bool Cancel() const { return FCancel; }
    void setCancel(bool Value);
    // Handed to the window when not zero, once the click's handlers have run: written to the
    // window's ModalResult property (zforms::Form closes a modal window then), else
    // QDialog::done().
    int ModalResult() const { return FModalResult; }
    void setModalResult(int Value);

    // The button Enter would press: the focused button, or the default one while the focus is
    // on a control of the window that is not a push button.
    bool Active() const { return FActive; }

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
    void FocusChanged(QWidget *Now);
    void WatchWindow();
    bool Dispatch(const std::function<bool()> &Work);
    void ApplyModalResult();
    void AdoptGlyphStrip();
    void PaintGradient(QPainter &Canvas, const QRect &R, bool Pressed);
    void DrawGlyphAndCaption(QPainter &Canvas, const QRect &R, int State, const QColor &TextColour);
    void DrawFocusRect(QPainter &Canvas, const QRect &Rect);

    QColor FPrimeiraCor{255, 255, 255};
    QColor FUltimaCor{128, 128, 128};
    int FCores = 50;
    TDirecao FDirecao = DiTopoBaixo;
    int FLarguraDaBorda = 2;
    QColor FCorFocado{0, 0, 128};
    QColor FCorDesFocado{0, 0, 0};
    QColor FCorMouseOver{0, 0, 255};
    bool FFocoPontilhado = false;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    QPointer<TImageList> FImageList;
    QList<QMetaObject::Connection> FImageListLinks;
    int FImageIndex = 0;
    bool FCancel = false;
    int FModalResult = 0;

    std::unique_ptr<TButtonGlyph> FGlyph;
    QPointer<QWidget> FWatchedWindow;
    bool FActive = false;
    bool FMouseOver = false;
    bool FEntered = false;
    int FClicks = 0;
    int FDispatching = 0;
};

// The look of the buttons of the record and registration screens: white fading into light
// blue from top to bottom, a thin border, navy when focused, bright blue under the mouse.
void AplicaVisualCadastro(TBtnMetal *b);
