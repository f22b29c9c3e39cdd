#include "shared/ButtonGlyph.h"

#include <QPainter>

#include <vector>

namespace {

// Every pixel equal to Key becomes transparent.
void MaskColour(QImage &Image, QRgb Key) {
    for (int y = 0; y < Image.height(); ++y) {
        auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if (Line[x] == Key)
                Line[x] = 0;
    }
}

QRgb BottomLeft(const QImage &Image) { return Image.pixel(0, Image.height() - 1); }

} // namespace

void TButtonGlyph::SetGlyph(const QImage &Value, std::optional<QColor> FixedTransparent) {
    Invalidate();
    original_ = Value.isNull() ? QImage() : Value.convertToFormat(QImage::Format_ARGB32);
    fixedTransparent_ = original_.isNull() ? std::nullopt : FixedTransparent;
    if (fixedTransparent_)
        transparentColor_ = *fixedTransparent_;
    else if (!original_.isNull())
        transparentColor_ = QColor::fromRgba(BottomLeft(original_));
}

QSize TButtonGlyph::GlyphSize() const {
    if (original_.isNull())
        return {0, 0};
    return {original_.width() / numGlyphs_, original_.height()};
}

void TButtonGlyph::Draw(QPainter &Canvas, const QPoint &Pos, TButtonState State,
                        const TFaceColours &Colours) {
    const QImage &Image = StateImage(State, Colours);
    if (!Image.isNull())
        Canvas.drawImage(Pos, Image);
}

const QImage &TButtonGlyph::StateImage(TButtonState State, const TFaceColours &Colours) {
    if (State == bsDown && numGlyphs_ < 3)
        State = bsUp;
    QImage &Kept = built_[State];
    const QSize Size = GlyphSize();
    if (!Kept.isNull() || Size.isEmpty())
        return Kept;

    int Image = State;
    if (Image >= numGlyphs_)
        Image = 0;
    QImage Source = original_.copy(Image * Size.width(), 0, Size.width(), Size.height());

    QImage Built;
    if (State != bsDisabled) {
        Built = Source;
        MaskColour(Built, fixedTransparent_ ? fixedTransparent_->rgba() : BottomLeft(Source));
    } else if (numGlyphs_ > 1) {
        Built = Recoloured(Source, Colours);
        MaskColour(Built, BottomLeft(Built));
    } else {
        Built = Engraved(Source, Colours);
        MaskColour(Built, BottomLeft(Built));
    }
    Kept = Built.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Kept;
}

QImage TButtonGlyph::Recoloured(const QImage &Source, const TFaceColours &Colours) const {
    const QRgb Transparent = transparentColor_.rgba();
    QImage Result = Source;
    for (int y = 0; y < Result.height(); ++y) {
        auto *Line = reinterpret_cast<QRgb *>(Result.scanLine(y));
        for (int x = 0; x < Result.width(); ++x) {
            const QRgb Pixel = Line[x];
            if (Pixel == Transparent || qAlpha(Pixel) == 0)
                Line[x] = Colours.Face.rgba();
            else if (Pixel == qRgb(128, 128, 128))
                Line[x] = Colours.Shadow.rgba();
            else if (Pixel == qRgb(255, 255, 255))
                Line[x] = Colours.Highlight.rgba();
        }
    }
    return Result;
}

QImage TButtonGlyph::Engraved(const QImage &Source, const TFaceColours &Colours) const {
    const QRgb Transparent = fixedTransparent_ ? fixedTransparent_->rgba() : BottomLeft(Source);
    const int W = Source.width();
    const int H = Source.height();
    std::vector<bool> Shape(size_t(W) * H, false);
    for (int y = 0; y < H; ++y) {
        const auto *Line = reinterpret_cast<const QRgb *>(Source.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            const QRgb Pixel = Line[x];
            Shape[size_t(y) * W + x] =
                Pixel != Transparent && qAlpha(Pixel) >= 128 && qGray(Pixel) < 192;
        }
    }
    QImage Result(W, H, QImage::Format_ARGB32);
    Result.fill(Colours.Face);
    const auto Stamp = [&](int dx, int dy, const QColor &Colour) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Shape[size_t(y) * W + x] && x + dx < W && y + dy < H)
                    Result.setPixel(x + dx, y + dy, Colour.rgba());
    };
    Stamp(1, 1, Colours.Highlight);
    Stamp(0, 0, Colours.Shadow);
    return Result;
}
