#include "platform/report/StaticComponents.h"

#include "platform/format/ValueFormat.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <cmath>
#include <deque>
#include <tuple>
#include <utility>
#include <vector>

namespace zrep::gen {

using zfmt::formatValue;

namespace {

constexpr double MeasureDpi = 720.0;

DrawCmd textCmd(const Component &c, const QRectF &box, const QString &text) {
    DrawCmd d;
    d.type = DrawCmd::Text;
    d.box = box;
    d.text = text;
    d.font = c.font;
    d.color = c.color;
    d.fill = c.background;
    d.align = c.align;
    d.pen = c.border ? c.penWidth : 0;
    return d;
}

bool isPageVariable(SystemVarKind kind) {
    return kind == SystemVarKind::PageNumber || kind == SystemVarKind::PageCount ||
           kind == SystemVarKind::PageNofM;
}

// The print date, time or both as a system variable shows them: in its picture, or the
// kind's own when it has none.
QString printMoment(const Component &c, const QDateTime &printTime) {
    QVariant value;
    QString picture;
    switch (c.sysVar) {
    case SystemVarKind::PrintDate:
        value = printTime.date();
        picture = QStringLiteral("dd/mm/yyyy");
        break;
    case SystemVarKind::PrintTime:
        value = printTime.time();
        picture = QStringLiteral("hh:nn:ss");
        break;
    case SystemVarKind::PrintDateTime:
        value = printTime;
        picture = QStringLiteral("dd/mm/yyyy hh:nn");
        break;
    case SystemVarKind::PageNumber:
    case SystemVarKind::PageCount:
    case SystemVarKind::PageNofM:
        return {};
    }
    return formatValue(value, c.displayFormat.isEmpty() ? picture : c.displayFormat);
}

} // namespace

// Text measuring on a fixed high-resolution device, so that layout does not depend on the screen.
class Measure {
public:
    Measure() : m_device(1, 1, QImage::Format_RGB32) {
        m_device.setDotsPerMeterX(int(MeasureDpi / 0.0254));
        m_device.setDotsPerMeterY(int(MeasureDpi / 0.0254));
    }
    QFont font(const FontSpec &spec) { return deviceFont(spec, MeasureDpi / 25.4, &m_device); }
    double widthMm(const QString &text, const FontSpec &spec) {
        FontMetrics &m = metrics(spec);
        auto known = m.widths.constFind(text);
        if (known != m.widths.constEnd())
            return *known;
        if (m.widths.size() >= MaxCachedWidths)
            m.widths.clear();
        const double width = m.fm.horizontalAdvance(text) * 25.4 / MeasureDpi;
        m.widths.insert(text, width);
        return width;
    }
    // Whether `text` is no wider than `roomMm`. Most values are far narrower than their box.
    // The fonts are used without shaping, so a Latin-1 text is about as wide as its
    // characters' advances added up: that sum (from one table per face, scaled to the size),
    // with room for hinting and for a twentieth of an em of kerning per character, tells so
    // without laying the text out; only texts near the edge, or with other characters, are
    // measured.
    bool fits(const QString &text, const FontSpec &spec, double roomMm) {
        const std::vector<double> &advances = latin1Advances(spec);
        double bound = 0;
        for (const QChar c : text) {
            const double advance = c.unicode() < 256 ? advances[c.unicode()] : -1;
            if (advance < 0)
                return widthMm(text, spec) <= roomMm;
            bound += advance;
        }
        const double emPx = spec.size * MeasureDpi / 72;
        const double boundPx =
            bound * spec.size / ReferenceSize * 1.02 + double(text.size()) * emPx / 20;
        const double boundMm = boundPx * 25.4 / MeasureDpi;
        return boundMm <= roomMm || widthMm(text, spec) <= roomMm;
    }
    // Lines of `text` wrapped to `widthMm`, and the height of one line in mm.
    QStringList wrap(const QString &text, const FontSpec &spec, double widthMm,
                     double *lineHeightMm) {
        const QFont f = font(spec);
        const QFontMetricsF &fm = metrics(spec).fm;
        *lineHeightMm = fm.lineSpacing() * 25.4 / MeasureDpi;
        const double widthPx = widthMm * MeasureDpi / 25.4;
        QStringList lines;
        for (const QString &para :
             QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
            if (para.isEmpty()) {
                lines << QString();
                continue;
            }
            QTextLayout layout(para, f, &m_device);
            QTextOption opt;
            opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(opt);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(widthPx);
                lines << para.mid(l.textStart(), l.textLength()).trimmed();
            }
            layout.endLayout();
        }
        return lines;
    }

private:
    struct FontMetrics {
        FontMetrics(const QFont &f, QPaintDevice *device) : fm(f, device) {}
        QFontMetricsF fm;
        QHash<QString, double> widths; // measured texts (type names and such repeat)
    };

    // The advance of each Latin-1 character in a face at ReferenceSize, in device pixels; -1
    // where the face has none (another font would stand in).
    const std::vector<double> &latin1Advances(FontSpec spec) {
        spec.size = ReferenceSize;
        for (const auto &[known, advances] : m_latin1)
            if (known == spec)
                return advances;
        const QFontMetricsF fm(font(spec), &m_device);
        std::vector<double> advances(256, -1);
        for (char16_t c = 32; c < 256; ++c)
            if (fm.inFont(QChar(c)))
                advances[c] = fm.horizontalAdvance(QChar(c));
        return m_latin1.emplace_back(spec, std::move(advances)).second;
    }

    // The metrics of the fonts measured so far (a report uses a handful).
    FontMetrics &metrics(const FontSpec &spec) {
        for (auto &[known, m] : m_metrics)
            if (known == spec)
                return m;
        return m_metrics
            .emplace_back(std::piecewise_construct, std::forward_as_tuple(spec),
                          std::forward_as_tuple(font(spec), &m_device))
            .second;
    }

    static constexpr qsizetype MaxCachedWidths = 4096;
    static constexpr double ReferenceSize = 100;
    QImage m_device;
    std::deque<std::pair<FontSpec, FontMetrics>> m_metrics;
    std::vector<std::pair<FontSpec, std::vector<double>>> m_latin1;
};

StaticComponents::StaticComponents(ComponentValues &values, const QDateTime &printTime, double left)
    : m_values(values), m_printTime(printTime), m_left(left),
      m_measure(std::make_unique<Measure>()) {}

StaticComponents::~StaticComponents() = default;

Block StaticComponents::build(const Band &band, double top, double height, double x0,
                              bool headerBand, const Component *continuation) {
    Block b;
    b.height = height;
    const double bottom = top + height;
    const double left = m_left + x0;
    const auto withContinuation = [&](const Component &c, const QString &text) {
        if (&c == continuation)
            b.continuationCmd = b.cmds.size();
        return text;
    };
    for (const Component &c : band.components) {
        if (c.kind == ComponentKind::SubReport)
            continue;
        // a component below the band's height belongs to its last segment
        const bool lastSegment = bottom >= band.height;
        if (c.top < top || (c.top >= bottom && !lastSegment))
            continue;
        const QRectF box(left + c.left, c.top - top, c.width, c.height);
        switch (c.kind) {
        case ComponentKind::Label:
            addText(b, c, box, withContinuation(c, c.text));
            break;
        case ComponentKind::DataText: {
            const QVariant v = m_values.field(c);
            if (c.hideWhenEmpty && isEmptyValue(v))
                break;
            addText(b, c, box, withContinuation(c, formatValue(v, c.displayFormat)));
            break;
        }
        case ComponentKind::Formula: {
            const QVariant v = m_values.formula(c);
            if (c.hideWhenEmpty && isEmptyValue(v))
                break;
            b.cmds.push_back(textCmd(c, box, formatValue(v, c.displayFormat)));
            break;
        }
        case ComponentKind::Memo:
            addMemo(b, band, c, box);
            break;
        case ComponentKind::Image:
            addImage(b, c, box);
            break;
        case ComponentKind::Line: {
            DrawCmd d;
            d.type = DrawCmd::Line;
            d.box = c.lineVertical ? QRectF(box.topLeft(), QSizeF(0, box.height()))
                                   : QRectF(box.topLeft(), QSizeF(box.width(), 0));
            d.color = c.color;
            d.pen = c.penWidth;
            b.cmds.push_back(d);
            break;
        }
        case ComponentKind::Rect: {
            DrawCmd d;
            d.type = DrawCmd::Rect;
            d.box = box;
            d.color = c.color;
            d.fill = c.background;
            d.pen = c.penWidth;
            b.cmds.push_back(d);
            break;
        }
        case ComponentKind::SystemVar:
            addSystemVar(b, c, box);
            break;
        case ComponentKind::Calc:
            addCalc(b, band, c, box, headerBand);
            break;
        case ComponentKind::SubReport:
            break;
        }
    }
    return b;
}

void StaticComponents::addText(Block &b, const Component &c, const QRectF &box,
                               const QString &text) {
    DrawCmd d = textCmd(c, box, text);
    // a little room kept for the rounding of the device the page is drawn on
    const double room = c.width * 0.97;
    if (c.shrinkToFit && c.minFontSize < d.font.size && !text.isEmpty() &&
        !m_measure->fits(text, d.font, room)) {
        const double full = m_measure->widthMm(text, d.font);
        d.font.size = std::max(c.minFontSize, std::floor(d.font.size * room / full * 4) / 4);
        while (d.font.size > c.minFontSize && m_measure->widthMm(text, d.font) > room)
            d.font.size = std::max(c.minFontSize, d.font.size - 0.25);
    }
    if (c.wordWrap && !text.isEmpty() &&
        (text.contains(u'\n') || !m_measure->fits(text, d.font, room))) {
        double lineHeight = 0;
        const QStringList lines = m_measure->wrap(text, d.font, room, &lineHeight);
        d.text = lines.join(u'\n');
        d.box.setHeight(std::max(c.height, lines.size() * lineHeight));
        b.height = std::max(b.height, d.box.bottom());
    }
    b.cmds.push_back(std::move(d));
}

// A memo's text (or its field's) wrapped to its width; a stretching memo or band grows with
// it, else the lines below the box are left out.
void StaticComponents::addMemo(Block &b, const Band &band, const Component &c, QRectF box) {
    QString text = c.text;
    if (!c.field.isEmpty()) {
        const QVariant v = m_values.field(c);
        if (c.hideWhenEmpty && isEmptyValue(v))
            return;
        text = formatValue(v, c.displayFormat);
    }
    double lineHeight = 0;
    QStringList lines = m_measure->wrap(text, c.font, c.width, &lineHeight);
    const double needed = lines.size() * lineHeight;
    const bool stretch = c.stretch || band.stretch;
    if (stretch)
        box.setHeight(std::max(c.height, needed));
    else
        while (lines.size() > 1 && lines.size() * lineHeight > c.height + 0.01)
            lines.removeLast();
    b.cmds.push_back(textCmd(c, box, lines.join(u'\n')));
    if (stretch)
        b.height = std::max(b.height, box.bottom());
}

void StaticComponents::addImage(Block &b, const Component &c, const QRectF &box) {
    std::shared_ptr<const QImage> img =
        c.field.isEmpty() ? image(c.imageData) : image(m_values.field(c).toByteArray());
    if (!img)
        return;
    DrawCmd d;
    d.type = DrawCmd::Picture;
    d.box = box;
    d.image = img;
    d.keepAspect = c.keepAspect;
    b.cmds.push_back(d);
}

// Page numbers and counts are filled in once every page exists; the print date and time now.
void StaticComponents::addSystemVar(Block &b, const Component &c, const QRectF &box) const {
    if (isPageVariable(c.sysVar)) {
        Deferred df;
        df.kind = c.sysVar == SystemVarKind::PageNumber  ? Deferred::PageNumber
                  : c.sysVar == SystemVarKind::PageCount ? Deferred::PageCount
                                                         : Deferred::PageNofM;
        df.cmd = b.cmds.size();
        df.format = c.text;
        b.deferred.push_back(df);
    }
    b.cmds.push_back(textCmd(c, box, printMoment(c, m_printTime)));
}

// In a title, page header or group header a total is that of the rows that follow, filled in
// at the end (a page total in a page header: the page's); elsewhere that of the rows laid out
// before it.
void StaticComponents::addCalc(Block &b, const Band &band, const Component &c, const QRectF &box,
                               bool headerBand) {
    const AccPtr acc = m_values.accumulator(c);
    const bool pageScope = c.scope == CalcScope::Page;
    if (pageScope ? band.kind == BandKind::PageHeader : headerBand)
        b.deferred.push_back({Deferred::Total, b.cmds.size(), acc, c.displayFormat});
    else
        b.lateCalcs.push_back({b.cmds.size(), &c, pageScope ? nullptr : acc});
    b.cmds.push_back(textCmd(c, box, QString()));
}

std::shared_ptr<const QImage> StaticComponents::image(const QByteArray &data) {
    if (data.isEmpty())
        return {};
    auto it = m_images.constFind(data);
    if (it != m_images.constEnd())
        return *it;
    auto img = std::make_shared<QImage>();
    img->loadFromData(data);
    std::shared_ptr<const QImage> shared = img->isNull() ? nullptr : img;
    m_images.insert(data, shared);
    return shared;
}

} // namespace zrep::gen
