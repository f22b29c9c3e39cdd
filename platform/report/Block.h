#pragma once
// The generator's working pieces: blocks of draw commands that go to a page whole, the page
// numbers and totals they leave to be filled in, and the accumulators of the calcs.

#include "platform/report/Document.h"
#include "platform/report/Template.h"

#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace zrep::gen {

// No value, or only blanks: what "hide when empty" leaves out and calcs skip.
inline bool isEmptyValue(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().isEmpty();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().isEmpty();
    return false;
}

struct Acc {
    CalcKind kind = CalcKind::Sum;
    double sum = 0, min = 0, max = 0;
    long long count = 0;
    void add(const QVariant &v, bool countOnly) {
        if (countOnly) {
            ++count;
            return;
        }
        if (isEmptyValue(v))
            return;
        const double d = v.typeId() == QMetaType::QString
                             ? v.toString().replace(u',', u'.').toDouble()
                             : v.toDouble();
        min = count ? std::min(min, d) : d;
        max = count ? std::max(max, d) : d;
        sum += d;
        ++count;
    }
    double value() const {
        switch (kind) {
        case CalcKind::Sum:
            return sum;
        case CalcKind::Count:
            return double(count);
        case CalcKind::Min:
            return min;
        case CalcKind::Max:
            return max;
        case CalcKind::Avg:
            return count ? sum / double(count) : 0.0;
        }
        return 0;
    }
};
using AccPtr = std::shared_ptr<Acc>;

struct Deferred {
    enum Kind { PageNumber, PageCount, PageNofM, Total } kind = PageNumber;
    size_t cmd = 0; // index in the block, then in the page
    AccPtr acc;
    QString format;
};

// A value a calc takes in when its block is laid out; `acc` is that of the group or report the
// block belongs to (empty for a page calc: the page's where the block lands).
struct Update {
    const Component *calc;
    AccPtr acc;
    QVariant value;
};

// A calc's text, set when its block is laid out, from the rows laid out before it.
struct LateCalc {
    size_t cmd = 0;
    const Component *calc;
    AccPtr acc; // empty for a page calc
};

struct Block {
    double height = 0;
    std::vector<DrawCmd> cmds;
    std::vector<Deferred> deferred;
    std::vector<Update> updates;
    std::vector<LateCalc> lateCalcs;
    std::optional<size_t> continuationCmd; // the text the continuation text follows
    bool keepWithNext = false;
    // a header printed again at the top of every new page until its group, record or
    // sub-report ends
    std::shared_ptr<const Block> repeat;
};

} // namespace zrep::gen
