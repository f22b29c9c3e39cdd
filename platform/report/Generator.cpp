#include "platform/report/Generator.h"

#include "platform/format/ValueFormat.h"
#include "platform/report/Expression.h"
#include "platform/report/Properties.h"
#include "platform/report/StaticComponents.h"
#include "platform/report/TemplateFile.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <optional>

namespace zrep {

Pipeline *findPipeline(const std::vector<Pipeline *> &pipelines, const QString &name) {
    if (name.isEmpty())
        return nullptr;
    for (Pipeline *p : pipelines)
        if (p && p->userName().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

namespace {

using zfmt::formatValue;
using namespace gen;

// What the generator hands to the page layout, in print order.
struct Item {
    enum Kind {
        Put,       // a block
        BeginUnit, // the blocks up to the matching EndUnit go to one page when they fit on one
        EndUnit,
        EndRepeat, // the last repeated header in force ends
        NewPage,   // a group that starts a new page
    } kind = Put;
    bool released = false; // a unit no longer kept whole
    Block block;
};

class Generator : private ComponentValues {
public:
    Generator(const Template &t, const GenerateContext &ctx)
        : t(t), ctx(ctx), components(*this, ctx.printTime, t.page.marginLeft) {}

    Document run() {
        doc.title = templateName();
        compileExpressions(t.bands);
        main = t.mainPipeline.isEmpty() ? ctx.defaultMain
                                        : findPipeline(ctx.pipelines, t.mainPipeline);
        collectCalcs(t.bands, main);
        for (auto &[calc, acc] : accs)
            acc = newAcc(calc);

        newPage();
        if (const Band *title = visibleBand(BandKind::Title))
            renderBand(*title, 0, main);
        walkMain();
        if (const Band *summary = visibleBand(BandKind::Summary))
            renderBand(*summary, 0, main);
        drain(true);
        finishPage();
        resolve();
        return std::move(doc);
    }

private:
    const Template &t;
    const GenerateContext &ctx;
    Document doc;
    StaticComponents components;
    Pipeline *main = nullptr;

    std::map<const Component *, AccPtr> accs; // current accumulator of each calc
    std::map<const Component *, Pipeline *> calcPipeline;
    std::map<const Component *, Expression> expressions; // calculated fields and calcs of one
    std::vector<std::pair<size_t, Deferred>> deferred;   // page index, deferred text
    std::map<const Band *, const Component *> continuationBoxes;
    QHash<QString, Pipeline *> pipelinesByName;
    QHash<QString, QVariant> *rowOverride = nullptr; // main pipeline values shown in group footers

    double y = 0, bodyBottom = 0;
    bool pageHasBody = false;

    // Blocks wait here until their place can be decided: a unit until it ends or is taller
    // than a page, a block that keeps with the next until what follows it is known.
    std::deque<Item> queue;
    double queuedHeight = 0;
    int openUnits = 0;
    std::vector<std::shared_ptr<const Block>> repeats; // headers in force, outermost first

    struct GroupState {
        bool unit = false, repeat = false;
    };
    std::vector<GroupState> groupState;

    // The pipeline of a name as components and expressions spell it, looked up once.
    Pipeline *pipelineNamed(const QString &name) {
        auto known = pipelinesByName.constFind(name);
        if (known != pipelinesByName.constEnd())
            return *known;
        return *pipelinesByName.insert(name, findPipeline(ctx.pipelines, name));
    }

    const Band *visibleBand(BandKind kind, const QString &group = {}) const {
        const Band *b = t.band(kind, group);
        return b && b->visible ? b : nullptr;
    }

    // A calc naming no pipeline counts the records of the pipeline its bands walk.
    void collectCalcs(const std::vector<Band> &bands, Pipeline *walked) {
        for (const Band &b : bands)
            for (const Component &c : b.components) {
                if (c.kind == ComponentKind::Calc) {
                    accs[&c];
                    calcPipeline[&c] =
                        c.pipeline.isEmpty() ? walked : findPipeline(ctx.pipelines, c.pipeline);
                }
                if (c.kind == ComponentKind::SubReport)
                    collectCalcs(c.bands, findPipeline(ctx.pipelines, c.pipeline));
            }
    }

    // The accumulator a block's calc takes its value from: bound to the group or report the
    // block is built in; a page calc's is the page's where the block lands.
    AccPtr boundAcc(const Component *c) { return c->scope == CalcScope::Page ? nullptr : accs[c]; }

    QString templateName() const { return ctx.templateName.isEmpty() ? t.name : ctx.templateName; }

    [[noreturn]] void expressionFailed(const Component &c, const ExpressionError &e) const {
        throw TemplateError(
            QStringLiteral("A expressão de \"%1\" no modelo de relatório \"%2\" está errada: %3.")
                .arg(c.name.isEmpty() ? choiceLabel(c.kind) : c.name, templateName(), e.message()));
    }

    void compileExpressions(const std::vector<Band> &bands) {
        for (const Band &b : bands)
            for (const Component &c : b.components) {
                if ((c.kind == ComponentKind::Formula || c.kind == ComponentKind::Calc) &&
                    !c.expression.trimmed().isEmpty()) {
                    try {
                        expressions.emplace(&c, Expression(c.expression));
                    } catch (const ExpressionError &e) {
                        expressionFailed(c, e);
                    }
                }
                compileExpressions(c.bands);
            }
    }

    // The value of a component's expression over the current records; names without a
    // pipeline are fields of `own`.
    QVariant evaluate(const Component &c, Pipeline *own) {
        auto it = expressions.find(&c);
        if (it == expressions.end())
            return {};
        try {
            return it->second.evaluate([&](const Expression::FieldRef &ref) -> QVariant {
                Pipeline *p = ref.pipeline.isEmpty() ? own : pipelineNamed(ref.pipeline);
                if (!p)
                    return {};
                if (rowOverride && p == main) {
                    auto v = rowOverride->constFind(ref.field.toUpper());
                    return v == rowOverride->constEnd() ? QVariant() : *v;
                }
                return p->value(ref.field);
            });
        } catch (const ExpressionError &e) {
            expressionFailed(c, e);
        }
    }

    AccPtr newAcc(const Component *c) {
        auto a = std::make_shared<Acc>();
        a->kind = c->calc;
        return a;
    }

    void resetScope(CalcScope scope, const QString &group = {}) {
        for (auto &[calc, acc] : accs)
            if (calc->scope == scope && (scope != CalcScope::Group || calc->group == group))
                acc = newAcc(calc);
    }

    // ---- pages -----------------------------------------------------------------------------

    int pageNumber() const { return int(doc.pages.size()); }
    double contentWidth() const {
        return t.page.sheetWidth() - t.page.marginLeft - t.page.marginRight;
    }

    bool onThisPage(const Band *b) const { return b && (pageNumber() > 1 || b->printOnFirstPage); }

    void newPage() {
        Page p;
        p.size = QSizeF(t.page.sheetWidth(), t.page.sheetHeight());
        doc.pages.push_back(std::move(p));
        resetScope(CalcScope::Page);
        y = t.page.marginTop;
        const Band *footer = visibleBand(BandKind::PageFooter);
        bodyBottom =
            t.page.sheetHeight() - t.page.marginBottom - (onThisPage(footer) ? footer->height : 0);
        pageHasBody = false;
        const Band *header = visibleBand(BandKind::PageHeader);
        if (onThisPage(header))
            put(buildStatic(*header, 0, header->height, 0, true), false);
        for (const std::shared_ptr<const Block> &r : repeats)
            put(Block(*r), false);
    }

    // The body's height on a page that starts now, below its header and the repeated headers.
    double freshRoom() const {
        const Band *header = visibleBand(BandKind::PageHeader);
        const Band *footer = visibleBand(BandKind::PageFooter);
        double room = t.page.sheetHeight() - t.page.marginTop - t.page.marginBottom -
                      (header ? header->height : 0) - (footer ? footer->height : 0);
        for (const std::shared_ptr<const Block> &r : repeats)
            room -= r->height;
        return room;
    }

    void finishPage() {
        const Band *footer = visibleBand(BandKind::PageFooter);
        if (onThisPage(footer)) {
            y = t.page.sheetHeight() - t.page.marginBottom - footer->height;
            put(buildStatic(*footer, 0, footer->height, 0, false), false);
        }
    }

    void breakPage() {
        finishPage();
        newPage();
    }

    // ---- layout: what the generator emits, in order, placed on pages ---------------------

    void queueBlock(Block b) {
        queuedHeight += b.height;
        Item it;
        it.block = std::move(b);
        queue.push_back(std::move(it));
        drainIfDecidable();
    }

    void mark(Item::Kind kind) {
        Item it;
        it.kind = kind;
        queue.push_back(std::move(it));
        openUnits += kind == Item::BeginUnit ? 1 : kind == Item::EndUnit ? -1 : 0;
        drainIfDecidable();
    }

    void drainIfDecidable() {
        if (openUnits == 0 || queuedHeight > freshRoom())
            drain(false);
    }

    // The height of the unit that begins at queue[i]: infinite when it is taller than a page
    // (it then breaks where it must), nothing while it is still open and could fit (`final`:
    // nothing more comes).
    std::optional<double> unitHeight(size_t i, bool final) const {
        double h = 0;
        int depth = 0;
        for (size_t j = i + 1; j < queue.size(); ++j) {
            const Item &it = queue[j];
            if (it.kind == Item::Put)
                h += it.block.height;
            else if (it.kind == Item::BeginUnit)
                ++depth;
            else if (it.kind == Item::EndUnit && depth-- == 0)
                return h;
        }
        if (h > freshRoom())
            return std::numeric_limits<double>::infinity();
        return final ? std::optional<double>(h) : std::nullopt;
    }

    // What must go on the page together with the block at queue[i]: the block, and when it
    // keeps with the next, what follows it (a whole unit that fits on a page). Nothing while
    // that is not known yet. A unit too tall to go with the header before it is released:
    // the header goes with its first part.
    std::optional<double> leadHeight(size_t i, bool final) {
        double h = 0;
        for (size_t j = i; j < queue.size(); ++j) {
            Item &it = queue[j];
            switch (it.kind) {
            case Item::Put:
                h += it.block.height;
                if (!it.block.keepWithNext)
                    return h;
                break;
            case Item::BeginUnit: {
                if (it.released)
                    break;
                const std::optional<double> u = unitHeight(j, final);
                if (!u)
                    return std::nullopt;
                if (h + *u <= freshRoom())
                    return h + *u;
                it.released = true;
                break;
            }
            case Item::NewPage:
                return h;
            case Item::EndUnit:
            case Item::EndRepeat:
                break;
            }
        }
        return final ? std::optional<double>(h) : std::nullopt;
    }

    // Lays out from the front of the queue what can be decided (`final`: everything).
    void drain(bool final) {
        while (!queue.empty()) {
            Item &front = queue.front();
            switch (front.kind) {
            case Item::Put: {
                const std::optional<double> lead = leadHeight(0, final);
                if (!lead)
                    return;
                const double need = *lead <= freshRoom() ? *lead : front.block.height;
                if (pageHasBody && y + need > bodyBottom)
                    breakPage();
                Block b = std::move(front.block);
                queue.pop_front();
                queuedHeight -= b.height;
                put(std::move(b));
                continue;
            }
            case Item::BeginUnit: {
                if (front.released)
                    break;
                const std::optional<double> h = unitHeight(0, final);
                if (!h)
                    return;
                if (*h <= freshRoom() && pageHasBody && y + *h > bodyBottom)
                    breakPage();
                break;
            }
            case Item::EndRepeat:
                repeats.pop_back();
                break;
            case Item::NewPage:
                if (pageHasBody)
                    breakPage();
                break;
            case Item::EndUnit:
                break;
            }
            queue.pop_front();
        }
    }

    // `body`: the block is page content (a block too tall for any page then breaks no further)
    void put(Block b, bool body = true) {
        for (const LateCalc &l : b.lateCalcs)
            b.cmds[l.cmd].text =
                formatValue((l.acc ? l.acc : accs[l.calc])->value(), l.calc->displayFormat);
        for (const Update &u : b.updates)
            (u.acc ? u.acc : accs[u.calc])
                ->add(u.value, u.calc->calc == CalcKind::Count && u.calc->expression.isEmpty());
        if (b.repeat)
            repeats.push_back(b.repeat);
        Page &page = doc.pages.back();
        const size_t base = page.cmds.size();
        for (DrawCmd &c : b.cmds) {
            c.box.translate(0, y);
            page.cmds.push_back(std::move(c));
        }
        for (Deferred &d : b.deferred) {
            d.cmd += base;
            deferred.emplace_back(doc.pages.size() - 1, std::move(d));
        }
        y += b.height;
        pageHasBody = pageHasBody || body;
    }

    // ---- the main pipeline ----------------------------------------------------------------

    QString groupValue(const Group &g) {
        return main ? main->value(g.field).toString() : QString();
    }

    void walkMain() {
        const Band *detail = visibleBand(BandKind::Detail);
        if (!main || !main->isOpen()) {
            if (!main && detail)
                renderRecord(*detail, 0, nullptr);
            return;
        }
        main->first();
        if (main->eof()) {
            if (!main->skipWhenEmpty && detail)
                renderRecord(*detail, 0, main);
            return;
        }
        std::vector<QString> current(t.groups.size());
        groupState.assign(t.groups.size(), {});
        QHash<QString, QVariant> lastRow;
        bool firstRecord = true;
        for (; !main->eof(); main->next()) {
            size_t changed = t.groups.size();
            for (size_t g = 0; g < t.groups.size(); ++g) {
                const QString v = groupValue(t.groups[g]);
                if (firstRecord || v != current[g]) {
                    changed = g;
                    break;
                }
            }
            if (!firstRecord && changed < t.groups.size()) {
                rowOverride = &lastRow;
                groupFooters(changed);
                rowOverride = nullptr;
            }
            for (size_t g = changed; g < t.groups.size(); ++g) {
                current[g] = groupValue(t.groups[g]);
                resetScope(CalcScope::Group, t.groups[g].name);
                if (t.groups[g].newPage && !firstRecord)
                    mark(Item::NewPage);
                const Band *h = visibleBand(BandKind::GroupHeader, t.groups[g].name);
                groupState[g] = {h && h->keepTogether, h && h->repeatOnNewPage};
                if (groupState[g].unit)
                    mark(Item::BeginUnit);
                if (h) {
                    Block b = headerBlock(*h, 0, h->height, 0, true);
                    b.keepWithNext = true;
                    queueBlock(std::move(b));
                }
            }
            if (detail) {
                if (detail->keepTogether)
                    mark(Item::BeginUnit);
                renderRecord(*detail, 0, main);
                if (detail->keepTogether)
                    mark(Item::EndUnit);
            }
            if (!t.groups.empty()) {
                lastRow.clear();
                for (const QString &f : main->fieldNames())
                    lastRow.insert(f.toUpper(), main->value(f));
            }
            firstRecord = false;
        }
        rowOverride = &lastRow;
        groupFooters(0);
        rowOverride = nullptr;
    }

    void groupFooters(size_t downTo) {
        for (size_t g = t.groups.size(); g-- > downTo;) {
            if (const Band *f = visibleBand(BandKind::GroupFooter, t.groups[g].name))
                queueBlock(buildStatic(*f, 0, f->height, 0, false));
            if (groupState[g].repeat)
                mark(Item::EndRepeat);
            if (groupState[g].unit)
                mark(Item::EndUnit);
        }
    }

    // A header's block; one that repeats on new pages carries its repeated copy, with the
    // band's continuation text.
    Block headerBlock(const Band &band, double top, double height, double x0, bool headerBand) {
        Block b = buildStatic(band, top, height, x0, headerBand);
        if (band.repeatOnNewPage)
            b.repeat = std::make_shared<const Block>(continuedCopy(b, band));
        return b;
    }

    // ---- bands ------------------------------------------------------------------------------

    // A record's band: static segments between its sub-reports, each sub-report's records
    // in between; the accumulators of `pipeline` take this record's values.
    void renderRecord(const Band &band, double x0, Pipeline *pipeline) {
        std::vector<Update> updates;
        if (pipeline && !pipeline->eof())
            for (auto &[calc, p] : calcPipeline)
                if (p == pipeline)
                    updates.push_back({calc, boundAcc(calc),
                                       expressions.count(calc) ? evaluate(*calc, pipeline)
                                       : calc->field.isEmpty() ? QVariant()
                                                               : pipeline->value(calc->field)});
        renderBand(band, x0, pipeline, std::move(updates));
    }

    void renderBand(const Band &band, double x0, Pipeline *pipeline,
                    std::vector<Update> updates = {}) {
        if (!band.visible)
            return;
        std::vector<const Component *> subs;
        for (const Component &c : band.components)
            if (c.kind == ComponentKind::SubReport)
                subs.push_back(&c);
        std::sort(subs.begin(), subs.end(), [](auto *a, auto *b) { return a->top < b->top; });
        const bool header = band.kind == BandKind::Title || band.kind == BandKind::GroupHeader;
        double segTop = 0;
        bool first = true;
        // the part above the first sub-report is the record's header
        const bool repeats = band.repeatOnNewPage && !subs.empty();
        auto emitSegment = [&](double top, double bottom, bool keep) {
            if (bottom <= top && !first)
                return;
            const double height = std::max(0.0, bottom - top);
            Block b = first && repeats ? headerBlock(band, top, height, x0, header)
                                       : buildStatic(band, top, height, x0, header);
            b.keepWithNext = keep;
            if (first)
                b.updates = std::move(updates);
            first = false;
            queueBlock(std::move(b));
        };
        for (const Component *s : subs) {
            emitSegment(segTop, s->top, true);
            renderSubReport(*s, x0 + s->left);
            segTop = std::max(segTop, s->top + s->height);
        }
        if (repeats)
            mark(Item::EndRepeat);
        emitSegment(segTop, band.height, false);
    }

    void renderSubReport(const Component &sub, double x0) {
        Pipeline *p = findPipeline(ctx.pipelines, sub.pipeline);
        if (!p || !p->isOpen())
            return;
        p->first();
        const bool empty = p->eof();
        if (empty && p->skipWhenEmpty)
            return;
        auto bandOf = [&](BandKind k) -> const Band * {
            for (const Band &b : sub.bands)
                if (b.kind == k && b.visible)
                    return &b;
            return nullptr;
        };
        for (auto &[calc, acc] : accs)
            if (calc->scope == CalcScope::Group && calcPipeline[calc] == p && calc->group.isEmpty())
                acc = newAcc(calc); // a sub-report's own totals restart for each master row
        const Band *title = bandOf(BandKind::Title);
        if (title) {
            Block b = headerBlock(*title, 0, title->height, x0, true);
            b.keepWithNext = true;
            queueBlock(std::move(b));
        }
        if (const Band *d = bandOf(BandKind::Detail)) {
            if (empty)
                renderBand(*d, x0, p);
            for (; !p->eof(); p->next())
                renderRecord(*d, x0, p);
        }
        if (const Band *f = bandOf(BandKind::Summary))
            renderBand(*f, x0, p);
        if (title && title->repeatOnNewPage)
            mark(Item::EndRepeat);
    }

    QVariant field(const Component &c) override {
        Pipeline *p = c.pipeline.isEmpty() ? main : pipelineNamed(c.pipeline);
        if (!p || c.field.isEmpty())
            return {};
        if (rowOverride && p == main) {
            auto it = rowOverride->constFind(c.field.toUpper());
            return it == rowOverride->constEnd() ? QVariant() : *it;
        }
        return p->value(c.field);
    }

    QVariant formula(const Component &c) override {
        return evaluate(c, c.pipeline.isEmpty() ? main : pipelineNamed(c.pipeline));
    }

    AccPtr accumulator(const Component &calc) override { return accs[&calc]; }

    // The text box of a band that repeats on new pages whose text its continuation text
    // follows: the widest label or data text.
    const Component *continuationBox(const Band &band) {
        if (!band.repeatOnNewPage || band.continuationText.isEmpty())
            return nullptr;
        auto known = continuationBoxes.find(&band);
        if (known != continuationBoxes.end())
            return known->second;
        const Component *widest = nullptr;
        for (const Component &c : band.components)
            if ((c.kind == ComponentKind::Label || c.kind == ComponentKind::DataText) &&
                (!widest || c.width > widest->width))
                widest = &c;
        return continuationBoxes[&band] = widest;
    }

    // A header's copy for the top of the next pages: its texts as printed, the continuation
    // text after that of its widest text box (fitted again), no values taken in.
    Block continuedCopy(const Block &b, const Band &band) {
        Block r;
        r.height = b.height;
        r.cmds = b.cmds;
        r.deferred = b.deferred;
        r.lateCalcs = b.lateCalcs;
        if (b.continuationCmd) {
            const Component &c = *continuationBox(band);
            DrawCmd &d = r.cmds[*b.continuationCmd];
            Block fitted;
            components.addText(fitted, c, QRectF(d.box.topLeft(), QSizeF(c.width, c.height)),
                               QString(d.text).replace(u'\n', u' ') + u' ' + band.continuationText);
            d = std::move(fitted.cmds.front());
            r.height = std::max(r.height, fitted.height);
        }
        return r;
    }

    // The components of `band` whose top lies in [top, top + height), as one block.
    Block buildStatic(const Band &band, double top, double height, double x0, bool headerBand) {
        return components.build(band, top, height, x0, headerBand, continuationBox(band));
    }

    // ---- second pass ------------------------------------------------------------------------

    void resolve() {
        const QString count = QString::number(doc.pages.size());
        for (auto &[pageIndex, d] : deferred) {
            DrawCmd &cmd = doc.pages[pageIndex].cmds[d.cmd];
            const QString n = QString::number(pageIndex + 1);
            switch (d.kind) {
            case Deferred::PageNumber:
                cmd.text =
                    d.format.isEmpty() ? n : QString(d.format).replace(QStringLiteral("%N"), n);
                break;
            case Deferred::PageCount:
                cmd.text = d.format.isEmpty()
                               ? count
                               : QString(d.format).replace(QStringLiteral("%M"), count);
                break;
            case Deferred::PageNofM:
                cmd.text = (d.format.isEmpty() ? QStringLiteral("Página %N de %M") : d.format)
                               .replace(QStringLiteral("%N"), n)
                               .replace(QStringLiteral("%M"), count);
                break;
            case Deferred::Total:
                cmd.text = formatValue(d.acc->value(), d.format);
                break;
            }
        }
    }
};

void collectUsed(const std::vector<Band> &bands, const std::vector<Pipeline *> &all,
                 std::vector<Pipeline *> &used) {
    for (const Band &b : bands)
        for (const Component &c : b.components) {
            QStringList names{c.pipeline};
            if (!c.expression.trimmed().isEmpty()) {
                try {
                    const Expression e(c.expression);
                    for (const Expression::FieldRef &f : e.fields())
                        names << f.pipeline;
                } catch (const ExpressionError &) {
                    // the run reports it
                }
            }
            for (const QString &name : names)
                if (Pipeline *p = findPipeline(all, name))
                    if (std::find(used.begin(), used.end(), p) == used.end())
                        used.push_back(p);
            if (c.kind == ComponentKind::SubReport)
                collectUsed(c.bands, all, used);
        }
}

// Opens the pipelines the template uses that must be opened, and closes them at the end. A run
// that fails closes everything it opened, also those kept open after a run that succeeds.
class RunGuard {
public:
    RunGuard(const Template &t, const GenerateContext &ctx) {
        Pipeline *main = t.mainPipeline.isEmpty() ? ctx.defaultMain
                                                  : findPipeline(ctx.pipelines, t.mainPipeline);
        if (main)
            m_used.push_back(main);
        collectUsed(t.bands, ctx.pipelines, m_used);
        try {
            for (Pipeline *p : m_used)
                if (p->openAtRunStart && !p->isOpen()) {
                    p->open();
                    m_opened.push_back(p);
                }
        } catch (...) {
            closeAll(true);
            throw;
        }
    }
    ~RunGuard() { closeAll(std::uncaught_exceptions() > m_exceptionsAtStart); }
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

private:
    void closeAll(bool failed) noexcept {
        for (Pipeline *p : m_used) {
            const bool openedHere =
                std::find(m_opened.begin(), m_opened.end(), p) != m_opened.end();
            if ((p->closeAtRunEnd || (failed && openedHere)) && p->isOpen()) {
                try {
                    p->close();
                } catch (...) {
                }
            }
        }
    }

    std::vector<Pipeline *> m_used, m_opened;
    const int m_exceptionsAtStart = std::uncaught_exceptions();
};

} // namespace

Document generate(const Template &t, const GenerateContext &context) {
    RunGuard guard(t, context);
    Generator g(t, context);
    return g.run();
}

} // namespace zrep
