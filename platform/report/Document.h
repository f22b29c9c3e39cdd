#pragma once
// Generated pages: plain lists of draw commands in millimetres from the sheet's top left.
// Preview, printer and PDF all draw these; generating once allows drawing many times.

#include "platform/report/Template.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
#include <QFont>

namespace zrep {

struct DrawCmd {
    enum Type { Text, Line, Rect, Picture } type = Text;
    QRectF box; // text/picture/rectangle box; a line runs from topLeft to bottomRight
    QString text;
    FontSpec font;
    QColor color = Qt::black; // text colour, line and frame colour
    QColor fill;              // rectangle or text background (invalid = none)
    HAlign align = HAlign::Left;
    double pen = 0.2; // mm; 0 = no frame
    std::shared_ptr<const QImage> image;
    bool keepAspect = true;
};

struct Page {
    QSizeF size; // mm
    std::vector<DrawCmd> cmds;
};

struct Document {
    QString title;
    std::vector<Page> pages;
};

// The font of `spec` sized for a device drawn at `pxPerMm`.
QFont deviceFont(const FontSpec &spec, double pxPerMm, const QPaintDevice *device);

// Draws one page on `painter`; `pxPerMm` is the device's pixels per millimetre.
void paintPage(QPainter &painter, const Page &page, double pxPerMm);

// Where a text occurs, for the preview's search.
struct TextHit {
    int page = -1;
    QRectF box;
};
std::vector<TextHit> findText(const Document &doc, const QString &needle);

} // namespace zrep
