#include "shared/BtnMetal.h"

#include "shared/ButtonGlyph.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

// Windows' MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long Product = static_cast<long long>(a) * b;
    const long long Quotient = (std::llabs(Product) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return int(((Product < 0) != (c < 0)) ? -Quotient : Quotient);
}

} // namespace

TBtnMetal::TBtnMetal(QWidget *parent) : QPushButton(parent) { Init(); }

TBtnMetal::TBtnMetal(const QString &Caption, QWidget *parent) : QPushButton(Caption, parent) {
    Init();
}

TBtnMetal::~TBtnMetal() = default;

void TBtnMetal::Init() {
    glyph_ = std::make_unique<TButtonGlyph>();
    // Enter is handled through the active flag, not through Qt's auto-default buttons.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        ++clicks_;
        // A click() called by code, outside any event of the button.
        if (dispatching_ == 0)
            ApplyModalResult();
    });
    if (auto *App = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(App, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *Now) { FocusChanged(Now); });
    WatchWindow();
}

void TBtnMetal::Repaint() { update(); }

// --- properties

void TBtnMetal::setPrimeiraCor(const QColor &Value) { Assign(primeiraCor_, Value); }

void TBtnMetal::setUltimaCor(const QColor &Value) { Assign(ultimaCor_, Value); }

void TBtnMetal::setCores(int Value) { Assign(cores_, std::clamp(Value, 0, 255)); }

void TBtnMetal::setDirecao(TDirecao Value) { Assign(direcao_, Value); }

void TBtnMetal::setLarguraDaBorda(int Value) { Assign(larguraDaBorda_, Value); }

void TBtnMetal::setCorFocado(const QColor &Value) { Assign(corFocado_, Value); }

void TBtnMetal::setCorDesFocado(const QColor &Value) { Assign(corDesFocado_, Value); }

void TBtnMetal::setCorMouseOver(const QColor &Value) { corMouseOver_ = Value; }

void TBtnMetal::setFocoPontilhado(bool Value) { focoPontilhado_ = Value; }

QImage TBtnMetal::Glyph() const { return glyph_->Glyph(); }

QPixmap TBtnMetal::GlyphPixmap() const { return QPixmap::fromImage(glyph_->Glyph()); }

void TBtnMetal::setGlyph(const QImage &Value) {
    glyph_->SetGlyph(Value);
    AdoptGlyphStrip();
}

void TBtnMetal::setGlyph(const QImage &Value, const QColor &TransparentColor) {
    glyph_->SetGlyph(Value, TransparentColor);
    AdoptGlyphStrip();
}

void TBtnMetal::setGlyph(const QPixmap &Value) { setGlyph(Value.toImage()); }

// A strip whose width is an exact multiple of its height holds that many images (up to 4).
void TBtnMetal::AdoptGlyphStrip() {
    const QImage &Strip = glyph_->Glyph();
    if (Strip.height() > 0 && Strip.width() % Strip.height() == 0) {
        const int Count = Strip.width() / Strip.height();
        setNumGlyphs(Count <= 4 ? Count : 1);
    }
    Repaint();
}

int TBtnMetal::NumGlyphs() const { return glyph_->NumGlyphs(); }

void TBtnMetal::setNumGlyphs(int Value) {
    if (Value < 1)
        return;
    Value = std::min(Value, 4);
    if (Value == glyph_->NumGlyphs())
        return;
    glyph_->SetNumGlyphs(Value);
    Repaint();
}

void TBtnMetal::setLayout(TButtonLayout Value) { Assign(layout_, Value); }

void TBtnMetal::setMargin(int Value) {
    if (Value >= -1)
        Assign(margin_, Value);
}

void TBtnMetal::setSpacing(int Value) { Assign(spacing_, Value); }

void TBtnMetal::setImageList(TImageList *Value) {
    for (const auto &Link : imageListLinks_)
        disconnect(Link);
    imageListLinks_.clear();
    imageList_ = Value;
    if (Value) {
        imageListLinks_.push_back(connect(Value, &TImageList::Change, this, &TBtnMetal::Repaint));
        imageListLinks_.push_back(connect(Value, &QObject::destroyed, this, &TBtnMetal::Repaint));
    }
    Repaint();
}

void TBtnMetal::setImageIndex(int Value) {
    imageIndex_ = Value;
    Repaint();
}

void TBtnMetal::setCancel(bool Value) { cancel_ = Value; }

void TBtnMetal::setModalResult(int Value) { modalResult_ = Value; }

// --- state

void TBtnMetal::FocusChanged(QWidget *Now) {
    if (!Now || Now->window() != window())
        return;
    const bool Active = qobject_cast<QPushButton *>(Now) ? Now == this : isDefault();
    if (Active == active_)
        return;
    active_ = Active;
    Repaint();
}

void TBtnMetal::enterEvent(QEnterEvent *event) {
    QPushButton::enterEvent(event);
    mouseOver_ = true;
    Repaint();
}

void TBtnMetal::leaveEvent(QEvent *event) {
    QPushButton::leaveEvent(event);
    mouseOver_ = false;
    Repaint();
}

void TBtnMetal::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    if (!entered_) {
        entered_ = true;
        emit Enter();
    }
}

void TBtnMetal::focusOutEvent(QFocusEvent *event) {
    QPushButton::focusOutEvent(event);
    // Switching to another program keeps the button the window's focused control.
    if (entered_ && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::PopupFocusReason) {
        entered_ = false;
        emit Exit();
    }
}

void TBtnMetal::changeEvent(QEvent *event) {
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
        // The disabled images are made of the face colours.
        glyph_->Invalidate();
        Repaint();
        break;
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        Repaint();
        break;
    default:
        break;
    }
}

void TBtnMetal::showEvent(QShowEvent *event) {
    QPushButton::showEvent(event);
    WatchWindow();
}

// --- painting

void TBtnMetal::PaintGradient(QPainter &Canvas, const QRect &R, bool Pressed) {
    const QColor A = (Pressed ? ultimaCor_ : primeiraCor_).toRgb();
    const QColor B = (Pressed ? primeiraCor_ : ultimaCor_).toRgb();
    const bool Vertical = direcao_ == DiTopoBaixo;
    const QColor C0 = Vertical ? A : B;
    const QColor C1 = Vertical ? B : A;
    const int Extent = Vertical ? R.height() : R.width();

    const int N = std::max(2, std::min(cores_, Extent));
    cores_ = N;
    const int T = Extent / N;
    const auto Band = [&](int Offset, int Thickness) {
        return Vertical ? QRect(R.left(), R.top() + Offset, R.width(), Thickness)
                        : QRect(R.left() + Offset, R.top(), Thickness, R.height());
    };
    if (T > 0) {
        for (int i = 0; i < N; ++i) {
            const auto Channel = [&](int From, int To) {
                return (From + MulDiv(i, To - From, N - 1)) & 0xFF;
            };
            const QColor Colour(Channel(C0.red(), C1.red()), Channel(C0.green(), C1.green()),
                                Channel(C0.blue(), C1.blue()));
            Canvas.fillRect(Band(i * T, T), Colour);
        }
    }
    const int Rest = Extent % N;
    if (Rest > 0)
        Canvas.fillRect(Band(Extent - Rest, Rest), C1);
}

void TBtnMetal::paintEvent(QPaintEvent *) {
    QPainter Canvas(this);
    const QRect Client = rect();
    const bool Pressed = isDown();
    const bool FocusState = hasFocus();
    const QPalette &Colours = palette();

    QRect R = Client;
    if (active_ || FocusState) {
        Canvas.setPen(QPen(Colours.color(QPalette::Normal, QPalette::WindowText), 1));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(Client.adjusted(0, 0, -1, -1));
        R.adjust(1, 1, -1, -1);
    }

    PaintGradient(Canvas, R, Pressed);

    QPen Border(hasFocus() ? corFocado_ : corDesFocado_);
    Border.setWidth(std::max(1, larguraDaBorda_));
    Border.setJoinStyle(Qt::MiterJoin);
    Border.setCapStyle(Qt::SquareCap);
    Canvas.setPen(Border);
    const int Right = width() - 1;
    const int Bottom = height() - 1;
    Canvas.drawPolyline(QPolygon(
        {QPoint(0, 0), QPoint(Right, 0), QPoint(Right, Bottom), QPoint(0, Bottom), QPoint(0, 0)}));

    Canvas.setFont(font());
    const QColor TextColour =
        mouseOver_ ? corMouseOver_ : Colours.color(QPalette::Normal, QPalette::ButtonText);

    if (active_)
        R = Client.adjusted(1, 1, -1, -1);
    // The glyph taken from the image list lives for this paint only.
    if (imageList_)
        glyph_->SetGlyph(imageList_->GetBitmap(imageIndex_));
    if (Pressed)
        R.translate(1, 1);

    const TButtonGlyph::TButtonState State = !isEnabled() ? TButtonGlyph::bsDisabled
                                             : Pressed    ? TButtonGlyph::bsDown
                                                          : TButtonGlyph::bsUp;
    DrawGlyphAndCaption(Canvas, R, State, TextColour);

    if (active_ && FocusState && focoPontilhado_)
        DrawFocusRect(Canvas, Client.adjusted(4, 4, -4, -4));
    if (imageList_)
        glyph_->SetGlyph(QImage());
}

void TBtnMetal::DrawGlyphAndCaption(QPainter &Canvas, const QRect &R, int State,
                                    const QColor &TextColour) {
    const TButtonLayout Layout = layout_;
    const QSize Glyph = glyph_->GlyphSize();
    const QString Caption = text();
    const QSize Text =
        Caption.isEmpty() ? QSize(0, 0) : Canvas.fontMetrics().size(Qt::TextShowMnemonic, Caption);
    const bool Horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const auto Along = [Horizontal](const QSize &S) { return Horizontal ? S.width() : S.height(); };
    const auto Across = [Horizontal](const QSize &S) {
        return Horizontal ? S.height() : S.width();
    };

    int Margin = margin_;
    int Spacing = spacing_;
    if (Text.width() == 0 || Glyph.width() == 0)
        Spacing = 0;

    const int C = Along(R.size());
    const int G = Along(Glyph);
    const int T = Along(Text);
    if (Margin == -1) {
        if (Spacing == -1) {
            Margin = (C - (G + T)) / 3;
            Spacing = Margin;
        } else {
            Margin = (C - (G + Spacing + T) + 1) / 2;
        }
    } else if (Spacing == -1) {
        Spacing = (C - (Margin + G) - T) / 2;
    }

    // Along the layout's axis the glyph stands at the margin from its side and the caption
    // after it; across the axis both are centred.
    const bool FromFarSide = Layout == blGlyphRight || Layout == blGlyphBottom;
    const int GlyphAt = FromFarSide ? C - Margin - G : Margin;
    const int TextAt = FromFarSide ? GlyphAt - Spacing - T : Margin + G + Spacing;
    const auto Place = [&](int At, const QSize &S) {
        const int Centred = (Across(R.size()) - Across(S) + 1) / 2;
        return R.topLeft() + (Horizontal ? QPoint(At, Centred) : QPoint(Centred, At));
    };
    const QPoint GlyphPos = Place(GlyphAt, Glyph);
    const QRect TextBounds(Place(TextAt, Text), Text);

    const QPalette &Colours = palette();
    const TButtonGlyph::TFaceColours Face{Colours.color(QPalette::Normal, QPalette::Button),
                                          Colours.color(QPalette::Normal, QPalette::Light),
                                          Colours.color(QPalette::Normal, QPalette::Dark)};
    glyph_->Draw(Canvas, GlyphPos, TButtonGlyph::TButtonState(State), Face);

    if (Caption.isEmpty())
        return;
    if (State == TButtonGlyph::bsDisabled) {
        const int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        Canvas.setPen(Face.Highlight);
        Canvas.drawText(TextBounds.translated(1, 1), Flags, Caption);
        Canvas.setPen(Face.Shadow);
        Canvas.drawText(TextBounds, Flags, Caption);
    } else {
        Canvas.setPen(TextColour);
        Canvas.drawText(TextBounds, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                        Caption);
    }
}

// The dotted focus rectangle: every other pixel of the outline inverted, so that it shows on
// any face. Devices without blend modes get the dots in the caption colour.
void TBtnMetal::DrawFocusRect(QPainter &Canvas, const QRect &Rect) {
    if (Rect.width() <= 0 || Rect.height() <= 0)
        return;
    QPolygon Dots;
    const auto Dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            Dots << QPoint(x, y);
    };
    for (int x = Rect.left(); x <= Rect.right(); ++x) {
        Dot(x, Rect.top());
        if (Rect.bottom() != Rect.top())
            Dot(x, Rect.bottom());
    }
    for (int y = Rect.top() + 1; y < Rect.bottom(); ++y) {
        Dot(Rect.left(), y);
        if (Rect.right() != Rect.left())
            Dot(Rect.right(), y);
    }
    Canvas.save();
    if (Canvas.paintEngine()->hasFeature(QPaintEngine::BlendModes)) {
        Canvas.setCompositionMode(QPainter::CompositionMode_Difference);
        Canvas.setPen(QPen(Qt::white, 1));
    } else {
        Canvas.setPen(QPen(palette().color(QPalette::Normal, QPalette::ButtonText), 1));
    }
    Canvas.drawPoints(Dots);
    Canvas.restore();
}

void AplicaVisualCadastro(TBtnMetal *b) {
    b->setPrimeiraCor(Qt::white);
    b->setUltimaCor(QColor(237, 244, 252));
    b->setCores(25);
    b->setDirecao(TBtnMetal::DiTopoBaixo);
    b->setLarguraDaBorda(1);
    b->setCorFocado(QColor(0, 0, 128));
    b->setCorDesFocado(Qt::black);
    b->setCorMouseOver(QColor(0, 128, 255));
    b->setFocoPontilhado(true);
    b->setSpacing(3);
}
