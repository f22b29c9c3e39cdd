/*
 * Shows the template's bands as a vertical stack and turns mouse, key and drop input into edits of
 * them. rebuild() flattens the bands into entries that hold pointers into the template and pixel
 * positions; painting, hit testing and selection work with indexes into that list. A change to a
 * vector of bands can leave those pointers stale, so rebuild() must run before the entries are
 * used again. Mouse drags write to the template as they go and tell the designer once, on release,
 * so that a drag makes one undo step.
 */
#include "platform/report/DesignCanvas.h"

#include "platform/report/Designer.h"
#include "platform/report/Document.h"
#include "platform/report/Properties.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zrep {
namespace {

constexpr int CaptionHeight = 18;
constexpr int LeftGutter = 10;

int kindOrder(BandKind k) {
    // The page header ranks above the title, so the canvas shows it first whatever the order in
    // the template.
    switch (k) {
    case BandKind::Title:
        return 1;
    case BandKind::PageHeader:
        return 0;
    case BandKind::GroupHeader:
        return 2;
    case BandKind::Detail:
        return 3;
    case BandKind::GroupFooter:
        return 4;
    case BandKind::Summary:
        return 5;
    case BandKind::PageFooter:
        return 6;
    }
    return 9;
}

// Rounds to the nearest half millimetre: 12.3 doubles to 24.6, rounds to 25 and gives 12.5.
double snap(double mm) { return std::round(mm * 2) / 2; }

} // namespace

DesignCanvas::DesignCanvas(Designer &designer, QWidget *parent)
    : QWidget(parent), m_designer(designer) {
    setObjectName(QStringLiteral("CanvasRelatorio"));
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(200, 200, 200));
    setPalette(pal);
    rebuild();
}

// Appends the bands of one level, then calls itself for the sub-reports found in them. Offsets add
// up on the way down: a sub-report at 10 mm inside one at 5 mm gets an x0 of 15.
static void addEntries(Template &t, std::vector<Band> &bands, const QString &prefix, double x0,
                       std::vector<DesignCanvas::Entry> &out) {
    // Pointers are sorted, not the bands, so the template's own order, and with it the saved text,
    // stays as it was.
    std::vector<Band *> sorted;
    for (Band &b : bands)
        sorted.push_back(&b);
    auto groupIndex = [&t](const Band *b) {
        for (size_t i = 0; i < t.groups.size(); ++i)
            if (t.groups[i].name == b->group)
                return int(i);
        // A band whose group name isn't found sorts as if it belonged to the first group.
        return 0;
    };
    // Group headers run in group order and footers in reverse, so that groups nest around the
    // detail: for A and B the stack reads header A, header B, detail, footer B, footer A. The
    // stable sort keeps the template's order among equals.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Band *a, const Band *b) {
        if (kindOrder(a->kind) != kindOrder(b->kind))
            return kindOrder(a->kind) < kindOrder(b->kind);
        if (a->kind == BandKind::GroupHeader)
            return groupIndex(a) < groupIndex(b);
        if (a->kind == BandKind::GroupFooter)
            return groupIndex(a) > groupIndex(b);
        return false;
    });
    for (Band *b : sorted) {
        QString caption = bandCaption(*b);
        // A prefix marks the bands of a sub-report, whose title and summary act as its header and
        // footer and are captioned so.
        if (!prefix.isEmpty()) {
            if (b->kind == BandKind::Title)
                caption = QStringLiteral("Cabeçalho");
            else if (b->kind == BandKind::Summary)
                caption = QStringLiteral("Rodapé");
            caption = prefix + caption;
        }
        out.push_back({b, caption, x0, 0, 0, 0});
    }
    // A second pass, so that the bands of one level stay together and nested ones follow them.
    for (Band *b : sorted)
        for (Component &c : b->components)
            if (c.kind == ComponentKind::SubReport)
                addEntries(t, c.bands,
                           QStringLiteral("Sub-relatório %1 (%2): ").arg(c.name, c.pipeline),
                           x0 + c.left, out);
}

void DesignCanvas::rebuild() {
    Template &t = m_designer.templ();
    m_entries.clear();
    addEntries(t, t.bands, QString(), 0, m_entries);
    int y = 4;
    for (Entry &e : m_entries) {
        e.top = y;
        e.areaTop = y + CaptionHeight;
        // 30 mm at 3.2 px per mm gives 96 px; the floor of 4 px keeps a band of zero height
        // visible and its edge within reach of the mouse.
        e.areaHeight = std::max(4, int(std::lround(e.band->height * m_scale)));
        y = e.areaTop + e.areaHeight + 4;
    }
    const double width = t.page.sheetWidth() - t.page.marginLeft - t.page.marginRight;
    setMinimumSize(LeftGutter * 2 + int(width * m_scale) + 40, y + 40);
    // The canvas sets its own size, because the scroll area that holds it isn't set to resize its
    // widget.
    resize(minimumSize());
    // The selection is kept as indexes and here loses just those now out of range. An index that
    // still fits may mean another band after bands were added or removed, so callers that do this
    // should clear the selection first.
    if (m_entry >= int(m_entries.size()))
        m_entry = -1, m_selected.clear();
    if (m_entry >= 0) {
        const int n = int(m_entries[size_t(m_entry)].band->components.size());
        std::erase_if(m_selected, [n](int i) { return i >= n; });
    }
    update();
}

Component *DesignCanvas::current() {
    // The first component selected stands for the whole selection: the property panel edits it and
    // alignment takes it as the reference.
    if (m_entry < 0 || m_selected.empty())
        return nullptr;
    return &m_entries[size_t(m_entry)].band->components[size_t(m_selected.front())];
}

Band *DesignCanvas::currentBand() {
    return m_entry < 0 ? nullptr : m_entries[size_t(m_entry)].band;
}

void DesignCanvas::select(int entry, int component, bool add) {
    // Component indexes belong to one band, so moving to another entry drops them even when
    // adding. With `add`, a component already selected is taken out again; a component of -1
    // selects the band alone. The signal goes out even if nothing changed.
    if (entry != m_entry || !add)
        m_selected.clear();
    m_entry = entry;
    if (component >= 0) {
        auto it = std::find(m_selected.begin(), m_selected.end(), component);
        if (it == m_selected.end())
            m_selected.push_back(component);
        else if (add)
            m_selected.erase(it);
    }
    update();
    emit selectionChanged();
}

QPoint DesignCanvas::pointFor(int entry, double xMm, double yMm) const {
    const Entry &e = m_entries[size_t(entry)];
    // With x0 at 10 and xMm at 5, 15 mm times 3.2 is 48 px, plus the gutter of 10 gives x = 58.
    return QPoint(LeftGutter + int(std::lround((e.x0 + xMm) * m_scale)),
                  e.areaTop + int(std::lround(yMm * m_scale)));
}

QRect DesignCanvas::componentRect(int entry, int component) const {
    const Entry &e = m_entries[size_t(entry)];
    const Component &c = e.band->components[size_t(component)];
    const QPoint tl = pointFor(entry, c.left, c.top);
    // At least 3 px each way, so that a line of zero height still has an area to click.
    return QRect(tl,
                 QSize(std::max(3, int(c.width * m_scale)), std::max(3, int(c.height * m_scale))));
}

int DesignCanvas::entryAt(int y) const {
    // A band also owns the 3 pixel rows from its bottom edge down, so the edge can be caught from
    // below; the next caption starts 4 px under it, so entries never overlap.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (y >= m_entries[i].top && y < m_entries[i].areaTop + m_entries[i].areaHeight + 3)
            return int(i);
    return -1;
}

QString DesignCanvas::designText(const Component &c) const {
    switch (c.kind) {
    case ComponentKind::Label:
        return c.text;
    case ComponentKind::DataText:
        return c.field.isEmpty() ? QStringLiteral("(campo)") : c.field;
    case ComponentKind::Memo:
        return c.field.isEmpty() ? c.text : QStringLiteral("Memo: %1").arg(c.field);
    case ComponentKind::SystemVar:
        return choiceLabel(c.sysVar);
    case ComponentKind::Calc:
        return QStringLiteral("%1(%2)").arg(choiceLabel(c.calc),
                                            c.expression.isEmpty() ? c.field : c.expression);
    case ComponentKind::Formula:
        return c.expression.isEmpty() ? QStringLiteral("(campo calculado)")
                                      : QStringLiteral("= %1").arg(c.expression);
    case ComponentKind::SubReport:
        return QStringLiteral("Sub-relatório %1: %2").arg(c.name, c.pipeline);
    case ComponentKind::Image:
        return c.field.isEmpty() ? QStringLiteral("Imagem")
                                 : QStringLiteral("Imagem: %1").arg(c.field);
    default:
        break;
    }
    return {};
}

void DesignCanvas::paintComponent(QPainter &p, const Entry &e, const Component &c, bool selected) {
    // The index comes from the address of `e`, which must therefore be an element of m_entries and
    // not a copy.
    const QRectF r(pointFor(int(&e - m_entries.data()), c.left, c.top),
                   QSizeF(c.width * m_scale, c.height * m_scale));
    // A memo, image or calc counts as bound to data only if it names a field. A sub-report passes
    // an empty field below, which makes offers() check the pipeline alone.
    const bool usesData = c.kind == ComponentKind::DataText || c.kind == ComponentKind::SubReport ||
                          ((c.kind == ComponentKind::Memo || c.kind == ComponentKind::Image ||
                            c.kind == ComponentKind::Calc) &&
                           !c.field.isEmpty());
    const bool missing =
        (usesData && !m_designer.offers(
                         c.pipeline, c.kind == ComponentKind::SubReport ? QString() : c.field)) ||
        !m_designer.expressionProblem(c).isEmpty();
    switch (c.kind) {
    case ComponentKind::Line:
        p.setPen(QPen(c.color, std::max(1.0, c.penWidth * m_scale)));
        p.drawLine(r.topLeft(), c.lineVertical ? r.bottomLeft() : r.topRight());
        break;
    case ComponentKind::Rect:
        p.setPen(QPen(c.color, std::max(1.0, c.penWidth * m_scale)));
        p.setBrush(c.background.isValid() ? QBrush(c.background) : QBrush(Qt::NoBrush));
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        break;
    case ComponentKind::Image:
        // An image with stored data is drawn and done with; one without falls through to the text
        // and dotted frame of the default case.
        if (!c.imageData.isEmpty()) {
            QImage img;
            img.loadFromData(c.imageData);
            p.drawImage(r, img);
            break;
        }
        [[fallthrough]];
    default:
        if (c.background.isValid())
            p.fillRect(r, c.background);
        p.setPen(c.kind == ComponentKind::SubReport ? QColor(40, 90, 160) : c.color);
        p.setFont(deviceFont(c.font, m_scale, this));
        p.drawText(r,
                   int((c.align == HAlign::Right    ? Qt::AlignRight
                        : c.align == HAlign::Center ? Qt::AlignHCenter
                                                    : Qt::AlignLeft) |
                       Qt::AlignTop | (c.kind == ComponentKind::Memo ? Qt::TextWordWrap : 0)),
                   designText(c));
        p.setPen(QPen(c.border ? c.color : QColor(170, 170, 170), 1,
                      c.border ? Qt::SolidLine : Qt::DotLine));
        p.drawRect(r);
    }
    // The warning frame lies 1 px outside the component and the selection frame 2 px outside, so a
    // component can show both.
    if (missing) {
        p.setPen(QPen(Qt::red, 2, Qt::DashLine));
        p.drawRect(r.adjusted(-1, -1, 1, 1));
    }
    if (selected) {
        p.setPen(QPen(QColor(0, 100, 230), 1));
        p.drawRect(r.adjusted(-2, -2, 2, 2));
        p.fillRect(QRectF(r.bottomRight() - QPointF(3, 3), QSizeF(6, 6)), QColor(0, 100, 230));
    }
}

void DesignCanvas::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Template &t = m_designer.templ();
    const int width = int((t.page.sheetWidth() - t.page.marginLeft - t.page.marginRight) * m_scale);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        const bool bandSelected = int(i) == m_entry;
        p.fillRect(QRect(LeftGutter, e.top, width, CaptionHeight),
                   bandSelected ? QColor(120, 150, 200) : QColor(150, 150, 150));
        p.setPen(Qt::white);
        QFont f = font();
        f.setPointSize(8);
        p.setFont(f);
        p.drawText(QRect(LeftGutter + 4, e.top, width - 8, CaptionHeight), Qt::AlignVCenter,
                   e.caption + (e.band->visible ? QString() : QStringLiteral(" (oculta)")));
        p.fillRect(QRect(LeftGutter, e.areaTop, width, e.areaHeight), Qt::white);
        p.save();
        // Cuts off whatever reaches beyond its band; the extra pixel leaves room for the right and
        // bottom lines of frames at the edge.
        p.setClipRect(QRect(LeftGutter, e.areaTop, width + 1, e.areaHeight + 1));
        p.setRenderHint(QPainter::Antialiasing, true);
        for (size_t c = 0; c < e.band->components.size(); ++c)
            paintComponent(p, e, e.band->components[c],
                           bandSelected && std::find(m_selected.begin(), m_selected.end(),
                                                     int(c)) != m_selected.end());
        p.restore();
    }
}

void DesignCanvas::mousePressEvent(QMouseEvent *e) {
    setFocus();
    const QPoint pos = e->position().toPoint();
    const int entry = entryAt(pos.y());
    m_drag = Drag::None;
    m_dragged = false;
    if (entry < 0) {
        select(-1, -1);
        return;
    }
    const Entry &en = m_entries[size_t(entry)];
    // The edge is tested before the components, so one that reaches down to it can't keep the band
    // from being resized.
    if (std::abs(pos.y() - (en.areaTop + en.areaHeight)) <= 3) {
        select(entry, -1);
        m_drag = Drag::BandHeight;
        m_startBandHeight = en.band->height;
        m_pressPos = pos;
        return;
    }
    int hit = -1;
    // Searched backwards because later components are painted over earlier ones, so the one on top
    // wins.
    for (int c = int(en.band->components.size()) - 1; c >= 0; --c)
        if (componentRect(entry, c).adjusted(-3, -3, 3, 3).contains(pos)) {
            hit = c;
            break;
        }
    const bool add = e->modifiers() & Qt::ShiftModifier;
    const bool already = entry == m_entry &&
                         std::find(m_selected.begin(), m_selected.end(), hit) != m_selected.end();
    // Pressing a component that is already selected, without Shift, leaves the selection alone;
    // otherwise a group would shrink to one component before it could be dragged.
    if (!(already && !add))
        select(entry, hit, add);
    if (hit < 0 || e->button() != Qt::LeftButton)
        return;
    const QRect r = componentRect(entry, hit);
    // A press within 6 px of the bottom right corner, counting x and y distance together, resizes;
    // elsewhere it moves.
    m_drag = (pos - r.bottomRight()).manhattanLength() <= 6 ? Drag::Resize : Drag::Move;
    m_pressPos = pos;
    // Filled in the order of m_selected, since mouseMoveEvent pairs the two lists by position.
    m_startBoxes.clear();
    for (int i : m_selected) {
        const Component &c = en.band->components[size_t(i)];
        m_startBoxes.emplace_back(c.left, c.top, c.width, c.height);
    }
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *e) {
    const QPoint pos = e->position().toPoint();
    if (m_drag == Drag::None) {
        const int entry = entryAt(pos.y());
        bool edge = entry >= 0 && std::abs(pos.y() - (m_entries[size_t(entry)].areaTop +
                                                      m_entries[size_t(entry)].areaHeight)) <= 3;
        setCursor(edge ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    // Measured from the press point, not from the last event, so the rounding in snap() doesn't
    // add up: 32 px is 10 mm from the start, however many events it took.
    const double dx = (pos.x() - m_pressPos.x()) / m_scale,
                 dy = (pos.y() - m_pressPos.y()) / m_scale;
    if (std::abs(dx) + std::abs(dy) > 0.2)
        m_dragged = true;
    Entry &en = m_entries[size_t(m_entry)];
    if (m_drag == Drag::BandHeight) {
        en.band->height = std::max(0.0, snap(m_startBandHeight + dy));
        // A new height shifts the bands below, so the positions are worked out again; `en` is
        // invalid afterwards.
        rebuild();
        return;
    }
    for (size_t k = 0; k < m_selected.size(); ++k) {
        Component &c = en.band->components[size_t(m_selected[k])];
        const QRectF &s = m_startBoxes[k];
        if (m_drag == Drag::Move) {
            // Each component stops at zero by itself, so a group pushed against the edge closes
            // up, and spreads again if the pointer returns during the same drag.
            c.left = std::max(0.0, snap(s.x() + dx));
            c.top = std::max(0.0, snap(s.y() + dy));
        } else {
            c.width = std::max(1.0, snap(s.width() + dx));
            // Lines may have zero height, which is how a horizontal line is created.
            c.height = std::max(c.kind == ComponentKind::Line ? 0.0 : 1.0, snap(s.height() + dy));
        }
    }
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *) {
    // A plain click reports nothing. A drag that ends where it began does report, but changed()
    // then finds the same text and adds no undo step.
    if (m_drag != Drag::None && m_dragged)
        m_designer.changed();
    m_drag = Drag::None;
}

void DesignCanvas::keyPressEvent(QKeyEvent *e) {
    const double step = (e->modifiers() & Qt::ShiftModifier) ? 5 : 0.5;
    switch (e->key()) {
    case Qt::Key_Delete:
        m_designer.deleteSelection();
        return;
    case Qt::Key_Left:
        m_designer.nudge(-step, 0);
        return;
    case Qt::Key_Right:
        m_designer.nudge(step, 0);
        return;
    case Qt::Key_Up:
        m_designer.nudge(0, -step);
        return;
    case Qt::Key_Down:
        m_designer.nudge(0, step);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent *e) {
    if (e->mimeData()->hasFormat(QString::fromLatin1(FieldMime)))
        e->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent *e) {
    if (e->mimeData()->hasFormat(QString::fromLatin1(FieldMime)) &&
        entryAt(e->position().toPoint().y()) >= 0)
        e->acceptProposedAction();
    else
        e->ignore();
}

void DesignCanvas::dropEvent(QDropEvent *e) {
    const QStringList parts =
        QString::fromUtf8(e->mimeData()->data(QString::fromLatin1(FieldMime))).split(u'\n');
    if (parts.size() == 2 && dropField(parts[0], parts[1], e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

bool DesignCanvas::dropField(const QString &pipeline, const QString &field, QPoint at) {
    const int entry = entryAt(at.y());
    if (entry < 0)
        return false;
    Entry &en = m_entries[size_t(entry)];
    Component c;
    c.kind = ComponentKind::DataText;
    c.name = m_designer.templ().uniqueComponentName(QStringLiteral("Campo"));
    c.pipeline = pipeline;
    c.field = field;
    // The reverse of pointFor(): x = 106 less the gutter is 96 px, or 30 mm, and an x0 of 10
    // leaves 20.
    c.left = std::max(0.0, snap((at.x() - LeftGutter) / m_scale - en.x0));
    c.top = std::max(0.0, snap((at.y() - en.areaTop) / m_scale));
    c.width = 30;
    c.height = 5;
    en.band->components.push_back(c);
    // Worked out before changed(), which refills m_entries and so invalidates `en`; the selection
    // comes last, when the rebuilt list is in place.
    const int index = int(en.band->components.size()) - 1;
    m_designer.changed();
    select(entry, index);
    return true;
}

} // namespace zrep
