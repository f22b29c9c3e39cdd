#pragma once
// The designer's page canvas: the template's bands stacked with their captions (sub-report
// bands after those of the report), components drawn in place, mouse editing and field drops.

#include "platform/report/Template.h"

#include <QWidget>
#include <vector>

namespace zrep {

class Designer;

class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *FieldMime = "application/x-zelvora-report-field";

    struct Entry {
        Band *band;
        QString caption;
        double x0;   // left offset of the band's components (sub-reports), mm
        int top;     // caption top, px
        int areaTop; // band area top, px
        int areaHeight;
    };

    DesignCanvas(Designer &designer, QWidget *parent);

    void rebuild(); // after the template changed
    const std::vector<Entry> &entries() const { return m_entries; }
    double scale() const { return m_scale; }

    int selectedEntry() const { return m_entry; }
    const std::vector<int> &selectedComponents() const { return m_selected; }
    Component *current();
    Band *currentBand();
    void select(int entry, int component, bool add = false);

    QPoint pointFor(int entry, double xMm, double yMm) const;
    QRect componentRect(int entry, int component) const;
    int entryAt(int y) const;
    // Adds a data text for pipeline/field at a canvas point; false when no band lies there.
    bool dropField(const QString &pipeline, const QString &field, QPoint at);

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    enum class Drag { None, Move, Resize, BandHeight };
    void paintComponent(QPainter &p, const Entry &e, const Component &c, bool selected);
    QString designText(const Component &c) const;

    Designer &m_designer;
    std::vector<Entry> m_entries;
    double m_scale = 3.2; // px per mm
    int m_entry = -1;
    std::vector<int> m_selected;
    Drag m_drag = Drag::None;
    QPoint m_pressPos;
    std::vector<QRectF> m_startBoxes;
    double m_startBandHeight = 0;
    bool m_dragged = false;
};

} // namespace zrep
