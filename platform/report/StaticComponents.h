#pragma once
// A band's components other than sub-reports, drawn into one block: texts (shrunk or wrapped
// to their boxes), memos, pictures, lines, rectangles, system variables and calcs.

#include "platform/report/Block.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <memory>

namespace zrep::gen {

class Measure;

// What the run gives the components: the values of the current records and the totals.
class ComponentValues {
public:
    virtual QVariant field(const Component &c) = 0;        // of its pipeline's current record
    virtual QVariant formula(const Component &c) = 0;      // a calculated field's expression
    virtual AccPtr accumulator(const Component &calc) = 0; // a calc's current one

protected:
    ~ComponentValues() = default;
};

class StaticComponents {
public:
    // `left`: the page's left margin (mm); the run's print time is what system variables show.
    StaticComponents(ComponentValues &values, const QDateTime &printTime, double left);
    ~StaticComponents();
    StaticComponents(const StaticComponents &) = delete;
    StaticComponents &operator=(const StaticComponents &) = delete;

    // The components of `band` whose top lies in [top, top + height), as one block, `x0` mm
    // right of the margin. `headerBand`: its totals are those of the rows that follow.
    // `continuation`: the text box the band's continuation text follows, if any.
    Block build(const Band &band, double top, double height, double x0, bool headerBand,
                const Component *continuation);

    // A label's or data text's text in its box: shrunk to its width down to the floor font
    // size, wrapped to further lines (growing the box and the block), as the component says.
    void addText(Block &b, const Component &c, const QRectF &box, const QString &text);

private:
    void addMemo(Block &b, const Band &band, const Component &c, QRectF box);
    void addImage(Block &b, const Component &c, const QRectF &box);
    void addSystemVar(Block &b, const Component &c, const QRectF &box) const;
    void addCalc(Block &b, const Band &band, const Component &c, const QRectF &box,
                 bool headerBand);
    std::shared_ptr<const QImage> image(const QByteArray &data);

    ComponentValues &m_values;
    QDateTime m_printTime;
    double m_left;
    std::unique_ptr<Measure> m_measure;
    QHash<QByteArray, std::shared_ptr<const QImage>> m_images;
};

} // namespace zrep::gen
