#include "platform/report/TemplateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <utility>

namespace zrep {
namespace {

const QString Magic = QStringLiteral("ZELVORA-RTM");

// Deepest nesting of blocks a file may have; a real template stays far below it (sub-reports
// nest at most nine deep). Deeper files are refused before the tree outgrows the stack.
constexpr size_t MaxNesting = 64;

// ---- enum names ------------------------------------------------------------------------

template <typename E> struct EnumNames;
#define ZREP_NAMES(E, ...)                                                                         \
    template <> struct EnumNames<E> {                                                              \
        static const std::vector<std::pair<E, const char *>> &list() {                             \
            static const std::vector<std::pair<E, const char *>> l{__VA_ARGS__};                   \
            return l;                                                                              \
        }                                                                                          \
    };
ZREP_NAMES(Unit, {Unit::Millimetre, "mm"}, {Unit::Inch, "in"}, {Unit::Point, "pt"})
ZREP_NAMES(Paper, {Paper::A4, "A4"}, {Paper::ContinuousForm, "Continuous"},
           {Paper::Custom, "Custom"})
ZREP_NAMES(Orientation, {Orientation::Portrait, "Portrait"}, {Orientation::Landscape, "Landscape"})
ZREP_NAMES(ComponentKind, {ComponentKind::Label, "Label"}, {ComponentKind::DataText, "DataText"},
           {ComponentKind::Memo, "Memo"}, {ComponentKind::Image, "Image"},
           {ComponentKind::Line, "Line"}, {ComponentKind::Rect, "Rect"},
           {ComponentKind::SystemVar, "SystemVar"}, {ComponentKind::Calc, "Calc"},
           {ComponentKind::SubReport, "SubReport"})
ZREP_NAMES(HAlign, {HAlign::Left, "Left"}, {HAlign::Center, "Center"}, {HAlign::Right, "Right"})
ZREP_NAMES(SystemVarKind, {SystemVarKind::PageNumber, "PageNumber"},
           {SystemVarKind::PageCount, "PageCount"}, {SystemVarKind::PageNofM, "PageNofM"},
           {SystemVarKind::PrintDate, "PrintDate"}, {SystemVarKind::PrintTime, "PrintTime"},
           {SystemVarKind::PrintDateTime, "PrintDateTime"})
ZREP_NAMES(CalcKind, {CalcKind::Sum, "Sum"}, {CalcKind::Count, "Count"}, {CalcKind::Min, "Min"},
           {CalcKind::Max, "Max"}, {CalcKind::Avg, "Avg"})
ZREP_NAMES(CalcScope, {CalcScope::Group, "Group"}, {CalcScope::Report, "Report"},
           {CalcScope::Page, "Page"})
ZREP_NAMES(BandKind, {BandKind::Title, "Title"}, {BandKind::PageHeader, "PageHeader"},
           {BandKind::GroupHeader, "GroupHeader"}, {BandKind::Detail, "Detail"},
           {BandKind::GroupFooter, "GroupFooter"}, {BandKind::PageFooter, "PageFooter"},
           {BandKind::Summary, "Summary"})
#undef ZREP_NAMES

template <typename E> QString enumName(E v) {
    for (auto &[e, n] : EnumNames<E>::list())
        if (e == v)
            return QString::fromLatin1(n);
    return {};
}

// ---- writing ---------------------------------------------------------------------------

QString quote(const QString &s) {
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\')
            out += u'\\', out += c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out + u'"';
}

class Writer {
public:
    void open(const QString &block) {
        line(block);
        ++m_depth;
    }
    void close() {
        --m_depth;
        line(QStringLiteral("End"));
    }
    void put(const char *key, const QString &value, const QString &def = {}) {
        if (value != def)
            line(QString::fromLatin1(key) + QStringLiteral(" = ") + quote(value));
    }
    void put(const char *key, double value, double def) {
        if (value != def)
            line(QString::fromLatin1(key) + QStringLiteral(" = ") +
                 QString::number(value, 'g', 12));
    }
    void put(const char *key, bool value, bool def) {
        if (value != def)
            line(QString::fromLatin1(key) +
                 (value ? QStringLiteral(" = true") : QStringLiteral(" = false")));
    }
    template <typename E> void putEnum(const char *key, E value, E def) {
        if (value != def)
            line(QString::fromLatin1(key) + QStringLiteral(" = ") + enumName(value));
    }
    void putColor(const char *key, const QColor &value, const QColor &def) {
        if (value != def)
            line(QString::fromLatin1(key) + QStringLiteral(" = ") +
                 (value.isValid() ? value.name(QColor::HexRgb) : QStringLiteral("none")));
    }
    QString text() const { return m_text; }

private:
    void line(const QString &s) { m_text += QString(m_depth * 2, u' ') + s + u'\n'; }
    QString m_text;
    int m_depth = 0;
};

void writeBand(Writer &w, const Band &b);

void writeComponent(Writer &w, const Component &c) {
    const Component d;
    w.open(QStringLiteral("Component"));
    w.putEnum("Kind", c.kind, ComponentKind(-1));
    w.put("Name", c.name);
    w.put("Left", c.left, -1e300);
    w.put("Top", c.top, -1e300);
    w.put("Width", c.width, -1e300);
    w.put("Height", c.height, -1e300);
    w.put("Text", c.text);
    w.put("Pipeline", c.pipeline);
    w.put("Field", c.field);
    w.put("DisplayFormat", c.displayFormat);
    w.put("FontFamily", c.font.family, d.font.family);
    w.put("FontSize", c.font.size, d.font.size);
    w.put("Bold", c.font.bold, d.font.bold);
    w.put("Italic", c.font.italic, d.font.italic);
    w.put("Underline", c.font.underline, d.font.underline);
    w.putColor("Color", c.color, d.color);
    w.putColor("Background", c.background, d.background);
    w.putEnum("Align", c.align, d.align);
    w.put("Border", c.border, d.border);
    w.put("PenWidth", c.penWidth, d.penWidth);
    w.put("Stretch", c.stretch, d.stretch);
    w.put("HideWhenEmpty", c.hideWhenEmpty, d.hideWhenEmpty);
    w.put("AutoSize", c.autoSize, d.autoSize);
    if (c.kind == ComponentKind::SystemVar)
        w.putEnum("Variable", c.sysVar, SystemVarKind(-1));
    if (c.kind == ComponentKind::Calc) {
        w.putEnum("Function", c.calc, CalcKind(-1));
        w.putEnum("Scope", c.scope, CalcScope(-1));
        w.put("Group", c.group);
    }
    if (!c.imageData.isEmpty())
        w.put("ImageData", QString::fromLatin1(c.imageData.toBase64()));
    w.put("KeepAspect", c.keepAspect, d.keepAspect);
    w.put("Vertical", c.lineVertical, d.lineVertical);
    for (const Band &b : c.bands)
        writeBand(w, b);
    w.close();
}

void writeBand(Writer &w, const Band &b) {
    const Band d;
    w.open(QStringLiteral("Band"));
    w.putEnum("Kind", b.kind, BandKind(-1));
    w.put("Group", b.group);
    w.put("Height", b.height, -1e300);
    w.put("PrintOnFirstPage", b.printOnFirstPage, d.printOnFirstPage);
    w.put("Stretch", b.stretch, d.stretch);
    w.put("Visible", b.visible, d.visible);
    for (const Component &c : b.components)
        writeComponent(w, c);
    w.close();
}

// ---- reading ---------------------------------------------------------------------------

struct Node {
    QString type;
    int line = 0;
    std::vector<std::pair<QString, QString>> attrs;
    std::vector<Node> children;
};

class Reader {
public:
    Reader(const QString &source) : m_source(source) {}

    [[noreturn]] void fail(int line, const QString &what) const {
        throw TemplateError(
            QStringLiteral("O modelo de relatório \"%1\" está danificado (linha %2: %3).")
                .arg(m_source)
                .arg(line)
                .arg(what));
    }

    Node parse(const QString &text) {
        const QStringList lines = text.split(u'\n');
        int first = 0;
        while (first < lines.size() && lines[first].trimmed().isEmpty())
            ++first;
        const QStringList head = first < lines.size()
                                     ? lines[first].trimmed().split(u' ', Qt::SkipEmptyParts)
                                     : QStringList();
        if (head.size() != 2 || head[0] != Magic)
            throw TemplateError(
                QStringLiteral("O arquivo \"%1\" não é um modelo de relatório.").arg(m_source));
        bool ok = false;
        const int version = head[1].toInt(&ok);
        if (!ok || version < 1)
            fail(first + 1, QStringLiteral("versão inválida"));
        if (version > TemplateFormatVersion)
            throw TemplateError(
                QStringLiteral("O modelo de relatório \"%1\" é da versão %2 do formato, "
                               "mais nova que a deste programa (%3).")
                    .arg(m_source)
                    .arg(version)
                    .arg(TemplateFormatVersion));
        Node root;
        root.type = QStringLiteral("(file)");
        std::vector<Node *> stack{&root};
        for (int i = first + 1; i < lines.size(); ++i) {
            const QString l = lines[i].trimmed();
            if (l.isEmpty() || l.startsWith(u'#'))
                continue;
            const int eq = l.indexOf(u'=');
            if (eq < 0) {
                if (l.contains(u' ') || l.contains(u'"'))
                    fail(i + 1, QStringLiteral("linha não reconhecida"));
                if (l == QLatin1String("End")) {
                    if (stack.size() == 1)
                        fail(i + 1, QStringLiteral("\"End\" sem bloco aberto"));
                    stack.pop_back();
                } else {
                    if (stack.size() > MaxNesting)
                        fail(i + 1, QStringLiteral("blocos aninhados demais"));
                    Node n;
                    n.type = l;
                    n.line = i + 1;
                    stack.back()->children.push_back(std::move(n));
                    stack.push_back(&stack.back()->children.back());
                }
                continue;
            }
            if (stack.size() == 1)
                fail(i + 1, QStringLiteral("valor fora de um bloco"));
            const QString key = l.left(eq).trimmed();
            const QString raw = l.mid(eq + 1).trimmed();
            stack.back()->attrs.emplace_back(key, unquote(raw, i + 1));
        }
        if (stack.size() != 1)
            fail(stack.back()->line,
                 QStringLiteral("bloco \"%1\" sem \"End\"").arg(stack.back()->type));
        if (root.children.size() != 1 || root.children[0].type != QLatin1String("Template"))
            fail(first + 1, QStringLiteral("esperado um único bloco \"Template\""));
        return std::move(root.children[0]);
    }

    QString unquote(const QString &raw, int line) const {
        if (!raw.startsWith(u'"'))
            return raw;
        QString out;
        int i = 1;
        for (; i < raw.size(); ++i) {
            QChar c = raw[i];
            if (c == u'"')
                break;
            if (c == u'\\') {
                if (++i >= raw.size())
                    fail(line, QStringLiteral("texto incompleto"));
                const QChar e = raw[i];
                out += e == u'n'   ? QChar(u'\n')
                       : e == u'r' ? QChar(u'\r')
                       : e == u't' ? QChar(u'\t')
                                   : e;
            } else {
                out += c;
            }
        }
        if (i != raw.size() - 1)
            fail(line, QStringLiteral("texto sem aspas de fechamento"));
        return out;
    }

    // Attribute access on one node.
    class Attrs {
    public:
        Attrs(const Reader &r, const Node &n) : r(r), n(n) {}
        const QString *find(const char *key) const {
            for (auto &[k, v] : n.attrs)
                if (k == QLatin1String(key))
                    return &v;
            return nullptr;
        }
        QString str(const char *key, const QString &def = {}) const {
            const QString *v = find(key);
            return v ? *v : def;
        }
        double num(const char *key, double def) const {
            const QString *v = find(key);
            if (!v)
                return def;
            bool ok = false;
            const double d = v->toDouble(&ok);
            if (!ok || !std::isfinite(d) || std::abs(d) > 1e6)
                bad(key, *v);
            return d;
        }
        bool flag(const char *key, bool def) const {
            const QString *v = find(key);
            if (!v)
                return def;
            if (*v == QLatin1String("true"))
                return true;
            if (*v == QLatin1String("false"))
                return false;
            bad(key, *v);
        }
        template <typename E> E enumValue(const char *key, E def) const {
            const QString *v = find(key);
            if (!v)
                return def;
            for (auto &[e, name] : EnumNames<E>::list())
                if (*v == QLatin1String(name))
                    return e;
            bad(key, *v);
        }
        QColor color(const char *key, const QColor &def) const {
            const QString *v = find(key);
            if (!v)
                return def;
            if (*v == QLatin1String("none"))
                return QColor();
            QColor c = QColor::fromString(*v);
            if (!c.isValid())
                bad(key, *v);
            return c;
        }
        [[noreturn]] void bad(const char *key, const QString &value) const {
            r.fail(n.line,
                   QStringLiteral("valor \"%1\" inválido para %2").arg(value, QLatin1String(key)));
        }

    private:
        const Reader &r;
        const Node &n;
    };

    Template readTemplate(const Node &n) const {
        Template t;
        Attrs a(*this, n);
        t.name = a.str("Name", t.name);
        t.mainPipeline = a.str("MainPipeline");
        for (const Node &c : n.children) {
            if (c.type == QLatin1String("Page"))
                t.page = readPage(c);
            else if (c.type == QLatin1String("Group")) {
                Attrs g(*this, c);
                t.groups.push_back({g.str("Name"), g.str("Field"), g.flag("NewPage", false)});
                if (t.groups.back().name.isEmpty())
                    fail(c.line, QStringLiteral("grupo sem nome"));
            } else if (c.type == QLatin1String("Band"))
                t.bands.push_back(readBand(c, 0));
            else
                fail(c.line, QStringLiteral("bloco \"%1\" desconhecido").arg(c.type));
        }
        return t;
    }

    PageSetup readPage(const Node &n) const {
        PageSetup p;
        Attrs a(*this, n);
        p.unit = a.enumValue("Unit", p.unit);
        p.paper = a.enumValue("Paper", p.paper);
        p.applyPaper();
        p.orientation = a.enumValue("Orientation", p.orientation);
        p.width = a.num("Width", p.width);
        p.height = a.num("Height", p.height);
        p.marginLeft = a.num("MarginLeft", p.marginLeft);
        p.marginTop = a.num("MarginTop", p.marginTop);
        p.marginRight = a.num("MarginRight", p.marginRight);
        p.marginBottom = a.num("MarginBottom", p.marginBottom);
        if (p.width < 10 || p.height < 10 || p.marginLeft + p.marginRight >= p.sheetWidth() ||
            p.marginTop + p.marginBottom >= p.sheetHeight())
            fail(n.line, QStringLiteral("tamanho de página inválido"));
        return p;
    }

    Band readBand(const Node &n, int depth) const {
        Band b;
        Attrs a(*this, n);
        if (!a.find("Kind"))
            fail(n.line, QStringLiteral("banda sem tipo"));
        b.kind = a.enumValue("Kind", b.kind);
        b.group = a.str("Group");
        b.height = a.num("Height", b.height);
        if (b.height < 0)
            a.bad("Height", a.str("Height"));
        b.printOnFirstPage = a.flag("PrintOnFirstPage", b.printOnFirstPage);
        b.stretch = a.flag("Stretch", b.stretch);
        b.visible = a.flag("Visible", b.visible);
        for (const Node &c : n.children) {
            if (c.type != QLatin1String("Component"))
                fail(c.line, QStringLiteral("bloco \"%1\" dentro de uma banda").arg(c.type));
            b.components.push_back(readComponent(c, depth));
        }
        return b;
    }

    Component readComponent(const Node &n, int depth) const {
        Component c;
        Attrs a(*this, n);
        if (!a.find("Kind"))
            fail(n.line, QStringLiteral("componente sem tipo"));
        c.kind = a.enumValue("Kind", c.kind);
        c.name = a.str("Name");
        c.left = a.num("Left", c.left);
        c.top = a.num("Top", c.top);
        c.width = a.num("Width", c.width);
        c.height = a.num("Height", c.height);
        if (c.width < 0 || c.height < 0)
            fail(n.line, QStringLiteral("tamanho negativo"));
        c.text = a.str("Text");
        c.pipeline = a.str("Pipeline");
        c.field = a.str("Field");
        c.displayFormat = a.str("DisplayFormat");
        c.font.family = a.str("FontFamily", c.font.family);
        c.font.size = a.num("FontSize", c.font.size);
        if (c.font.size <= 0 || c.font.size > 500)
            a.bad("FontSize", a.str("FontSize"));
        c.font.bold = a.flag("Bold", c.font.bold);
        c.font.italic = a.flag("Italic", c.font.italic);
        c.font.underline = a.flag("Underline", c.font.underline);
        c.color = a.color("Color", c.color);
        c.background = a.color("Background", c.background);
        c.align = a.enumValue("Align", c.align);
        c.border = a.flag("Border", c.border);
        c.penWidth = a.num("PenWidth", c.penWidth);
        c.stretch = a.flag("Stretch", c.stretch);
        c.hideWhenEmpty = a.flag("HideWhenEmpty", c.hideWhenEmpty);
        c.autoSize = a.flag("AutoSize", c.autoSize);
        c.sysVar = a.enumValue("Variable", c.sysVar);
        c.calc = a.enumValue("Function", c.calc);
        c.scope = a.enumValue("Scope", c.scope);
        c.group = a.str("Group");
        if (const QString *img = a.find("ImageData")) {
            auto decoded = QByteArray::fromBase64Encoding(img->toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                a.bad("ImageData", QStringLiteral("..."));
            c.imageData = *decoded;
        }
        c.keepAspect = a.flag("KeepAspect", c.keepAspect);
        c.lineVertical = a.flag("Vertical", c.lineVertical);
        for (const Node &b : n.children) {
            if (b.type != QLatin1String("Band") || c.kind != ComponentKind::SubReport)
                fail(b.line, QStringLiteral("bloco \"%1\" dentro de um componente").arg(b.type));
            if (depth > 8)
                fail(b.line, QStringLiteral("sub-relatórios aninhados demais"));
            c.bands.push_back(readBand(b, depth + 1));
        }
        return c;
    }

private:
    QString m_source;
};

} // namespace

QString templateToText(const Template &t) {
    Writer w;
    const PageSetup dp;
    w.open(QStringLiteral("Template"));
    w.put("Name", t.name);
    w.put("MainPipeline", t.mainPipeline);
    w.open(QStringLiteral("Page"));
    w.putEnum("Unit", t.page.unit, Unit(-1));
    w.putEnum("Paper", t.page.paper, Paper(-1));
    w.putEnum("Orientation", t.page.orientation, Orientation(-1));
    w.put("Width", t.page.width, -1e300);
    w.put("Height", t.page.height, -1e300);
    w.put("MarginLeft", t.page.marginLeft, -1e300);
    w.put("MarginTop", t.page.marginTop, -1e300);
    w.put("MarginRight", t.page.marginRight, -1e300);
    w.put("MarginBottom", t.page.marginBottom, -1e300);
    w.close();
    for (const Group &g : t.groups) {
        w.open(QStringLiteral("Group"));
        w.put("Name", g.name, QStringLiteral("\x01"));
        w.put("Field", g.field);
        w.put("NewPage", g.newPage, false);
        w.close();
    }
    for (const Band &b : t.bands)
        writeBand(w, b);
    w.close();
    return Magic + u' ' + QString::number(TemplateFormatVersion) + u'\n' + w.text();
}

Template templateFromText(const QString &text, const QString &sourceName) {
    Reader r(sourceName);
    return r.readTemplate(r.parse(text));
}

Template loadTemplate(const QString &fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TemplateError(
            QStringLiteral("Não foi possível abrir o modelo de relatório \"%1\": %2")
                .arg(fileName, f.errorString()));
    if (f.size() > 64 * 1024 * 1024)
        throw TemplateError(
            QStringLiteral("O arquivo \"%1\" não é um modelo de relatório.").arg(fileName));
    const QByteArray bytes = f.readAll();
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        throw TemplateError(
            QStringLiteral("O arquivo \"%1\" não é um modelo de relatório.").arg(fileName));
    return templateFromText(text, fileName);
}

void saveTemplate(const Template &t, const QString &fileName) {
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw TemplateError(
            QStringLiteral("Não foi possível gravar o modelo de relatório \"%1\": %2")
                .arg(fileName, f.errorString()));
    f.write(templateToText(t).toUtf8());
    if (!f.commit())
        throw TemplateError(
            QStringLiteral("Não foi possível gravar o modelo de relatório \"%1\": %2")
                .arg(fileName, f.errorString()));
}

} // namespace zrep
