#pragma once
// TButtonGlyph: the glyph strip of one TBtnMetal and the images built from it per state
// (up, disabled, down, exclusive), kept until the glyph or the face colours change.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <optional>

class QPainter;

class TButtonGlyph {
public:
    enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

    // The colours of the face that the disabled images are made of.
    struct TFaceColours {
        QColor Face;
        QColor Highlight;
        QColor Shadow;
    };

    const QImage &Glyph() const { return original_; }
    // Its transparent colour is its bottom-left pixel, or FixedTransparent when given.
    void SetGlyph(const QImage &Value, std::optional<QColor> FixedTransparent = std::nullopt);

    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value) {
        Invalidate();
        numGlyphs_ = Value;
    }

    QSize GlyphSize() const;
    void Draw(QPainter &Canvas, const QPoint &Pos, TButtonState State, const TFaceColours &Colours);

    // Drops the images built so far (the glyph or its colours changed).
    void Invalidate() { built_.fill(QImage()); }

private:
    // The image of a state, built on first use and kept until the glyph or its colours change;
    // null while there is no glyph.
    const QImage &StateImage(TButtonState State, const TFaceColours &Colours);
    // The disabled image of a strip: white turns into the highlight colour, grey into the
    // shadow colour and the transparent colour into the face colour.
    QImage Recoloured(const QImage &Source, const TFaceColours &Colours) const;
    // The disabled image of a single glyph: its silhouette engraved on the face colour. A pixel
    // belongs to the silhouette when it is opaque, not the transparent colour and darker than
    // light grey, so the light parts of a picture drop out as they do in a two-colour copy.
    QImage Engraved(const QImage &Source, const TFaceColours &Colours) const;

    QImage original_;
    std::optional<QColor> fixedTransparent_;
    QColor transparentColor_{128, 128, 0};
    int numGlyphs_ = 1;
    std::array<QImage, 4> built_; // per state
};
