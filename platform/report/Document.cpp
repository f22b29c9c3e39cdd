/*
 * Turns a page's millimetre draw commands into painter calls and searches the same commands for
 * text. paintPage walks the list in order, so later commands cover earlier ones, and one
 * pixels-per-millimetre factor scales boxes, pens and, through deviceFont, text. findText returns
 * its boxes unscaled, still in millimetres.
 */
#include "platform/report/Document.h"

#include <QPaintDevice>
#include <QPainter>

namespace zrep {

QFont deviceFont(const FontSpec &spec, double pxPerMm, const QPaintDevice *device) {
    QFont f(spec.family);
    const double dpi = device ? device->logicalDpiY() : 96.0;
    // Qt turns points into pixels with the device's dpi, so the size is corrected for the scale
    // really drawn: at 96 dpi and 7.56 px/mm, 10 pt becomes about 20. The floor keeps the size
    // above zero, as Qt requires.
    f.setPointSizeF(std::max(0.1, spec.size * 25.4 * pxPerMm / dpi));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // no ligatures: printed text stays searchable letter by letter ("fi" stays two letters)
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

static Qt::Alignment qtAlign(HAlign a) {
    switch (a) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

void paintPage(QPainter &p, const Page &page, double s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    auto px = [s](const QRectF &r) {
        return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
    };
    auto pen = [s](const QColor &c, double mm) {
        QPen pn(c);
        // At least one pixel wide, so thin lines survive small scales: 0.2 mm at 3 px/mm gives
        // 0.6, raised to 1.
        pn.setWidthF(std::max(mm * s, 1.0));
        return pn;
    };
    for (const DrawCmd &c : page.cmds) {
        switch (c.type) {
        case DrawCmd::Text: {
            const QRectF r = px(c.box);
            if (c.fill.isValid())
                p.fillRect(r, c.fill);
            p.setPen(c.color);
            p.setFont(deviceFont(c.font, s, p.device()));
            // No word wrap is requested; only line breaks already in the text start new lines.
            p.drawText(r, int(qtAlign(c.align) | Qt::AlignTop), c.text);
            if (c.pen > 0) {
                p.setPen(pen(c.color, c.pen));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case DrawCmd::Line:
            p.setPen(pen(c.color, c.pen));
            p.drawLine(c.box.topLeft() * s, c.box.bottomRight() * s);
            break;
        case DrawCmd::Rect:
            p.setPen(c.pen > 0 ? pen(c.color, c.pen) : QPen(Qt::NoPen));
            p.setBrush(c.fill.isValid() ? QBrush(c.fill) : QBrush(Qt::NoBrush));
            p.drawRect(px(c.box));
            break;
        case DrawCmd::Picture: {
            if (!c.image || c.image->isNull())
                break;
            QRectF r = px(c.box);
            if (c.keepAspect) {
                // A 200x100 image in a 50x50 box becomes 50x25, kept at the box's top left.
                QSizeF sz = QSizeF(c.image->size()).scaled(r.size(), Qt::KeepAspectRatio);
                r = QRectF(r.topLeft(), sz);
            }
            p.drawImage(r, *c.image);
            break;
        }
        }
    }
    p.restore();
}

std::vector<TextHit> findText(const Document &doc, const QString &needle) {
    std::vector<TextHit> hits;
    if (needle.isEmpty())
        return hits;
    // One hit per matching command, however often the needle occurs in it; page indexes start at
    // 0.
    for (size_t i = 0; i < doc.pages.size(); ++i)
        for (const DrawCmd &c : doc.pages[i].cmds)
            if (c.type == DrawCmd::Text && c.text.contains(needle, Qt::CaseInsensitive))
                hits.push_back({int(i), c.box});
    return hits;
}

} // namespace zrep
