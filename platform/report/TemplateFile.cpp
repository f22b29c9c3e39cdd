/*
 * Converts a template to a line-based text and back, and loads or saves that text as a file.
 * Writing walks the template and puts out nested blocks, each closed by an End line, with their
 * values taken from the property tables. Reading goes in two steps: the text first becomes a tree
 * of nodes, checked only for its form, and the tree is then turned into template objects through
 * the same tables, which is where values and the nesting of block types are checked. A malformed
 * text ends in a TemplateError.
 */
#include "platform/report/TemplateFile.h"

#include "platform/files/SafeFile.h"
#include "platform/report/Properties.h"

#include <QStringDecoder>
#include <QStringList>

#include <utility>

namespace zrep {
namespace {

// First word of the file, followed by a space and the format version. The reader splits that line
// at spaces and wants exactly two words, so this one must not contain a space.
const QString Magic = QStringLiteral("ZELVORA-RTM");

// Deepest nesting of blocks a file may have; a real template stays far below it (sub-reports
// nest at most nine deep). Deeper files are refused before the tree outgrows the stack.
constexpr size_t MaxNesting = 64;

// Largest file read as a template; a real one stays far below it.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Blocks of the file.
const QString TemplateBlock = QStringLiteral("Template");
const QString PageBlock = QStringLiteral("Page");
const QString GroupBlock = QStringLiteral("Group");
const QString BandBlock = QStringLiteral("Band");
const QString ComponentBlock = QStringLiteral("Component");
// Shares its place with the block names, so no block may be called this. A block name also cannot
// hold a space, a quote or an equals sign, since the parser tells lines apart by them.
const QString EndLine = QStringLiteral("End");

// ---- writing ---------------------------------------------------------------------------

QString quote(const QString &s) {
    // Line breaks must be escaped because the reader splits the file into lines before it looks at
    // quotes. The quotes themselves keep leading and trailing spaces, which the reader trims from
    // the bare value.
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

QString valueText(PropertyType type, const Choices *values, const QVariant &v) {
    switch (type) {
    case PropertyType::Text:
        return quote(v.toString());
    case PropertyType::Number:
        // Twelve significant digits hide binary rounding: the sum of 0.1 and 0.2 is written as
        // 0.3.
        return QString::number(v.toDouble(), 'g', 12);
    case PropertyType::Flag:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case PropertyType::Choice:
        for (const Choice &c : *values)
            if (c.value == v)
                return QString::fromLatin1(c.spelling);
        break;
    case PropertyType::Colour: {
        const QColor c = v.value<QColor>();
        // An unset colour has its own word, so that transparent stays distinct from black. The
        // alpha of a set colour is not written.
        return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("none");
    }
    case PropertyType::Picture:
        return quote(QString::fromLatin1(v.toByteArray().toBase64()));
    }
    return {};
}

class Writer {
public:
    void open(const QString &block) {
        line(block);
        ++m_depth;
    }
    void close() {
        --m_depth;
        line(EndLine);
    }
    // The object's properties, leaving out those at their default value.
    template <typename T> void put(const T &o) {
        // The reader starts from the same default-constructed object, so a value left out here
        // comes back as the default. Changing a default in the model therefore changes what
        // existing files without that key mean, unless the property is marked to be written
        // always.
        static const T defaults;
        for (const Property<T> &p : properties<T>()) {
            if (p.written && !p.written(o))
                continue;
            const QVariant v = p.access.get(o);
            if (!p.always && v == p.access.get(defaults))
                continue;
            line(QString::fromLatin1(p.key) + QStringLiteral(" = ") +
                 valueText(p.type, p.values, v));
        }
    }
    QString text() const { return m_text; }

private:
    // Two spaces for each open block. The indent is for people: the reader trims it away.
    void line(const QString &s) { m_text += QString(m_depth * 2, u' ') + s + u'\n'; }
    QString m_text;
    int m_depth = 0;
};

// Declared ahead because bands and components write each other: a sub-report component holds
// bands, which hold components again.
void writeBand(Writer &w, const Band &b);

void writeComponent(Writer &w, const Component &c) {
    w.open(ComponentBlock);
    w.put(c);
    for (const Band &b : c.bands)
        writeBand(w, b);
    w.close();
}

void writeBand(Writer &w, const Band &b) {
    w.open(BandBlock);
    w.put(b);
    for (const Component &c : b.components)
        writeComponent(w, c);
    w.close();
}

// ---- reading ---------------------------------------------------------------------------

// The value a file gives, or an invalid QVariant when it is not one of the property's type.
QVariant parseValue(PropertyType type, const Choices *values, const QString &raw) {
    switch (type) {
    case PropertyType::Text:
        return raw;
    case PropertyType::Number: {
        bool ok = false;
        const double d = raw.toDouble(&ok);
        // Conversion also accepts words such as inf and nan, hence the finite check. The range is
        // inclusive: 1000000 passes and 1000001 is refused, as are the same sizes below zero.
        if (!ok || !std::isfinite(d) || std::abs(d) > 1e6)
            return {};
        return d;
    }
    case PropertyType::Flag:
        if (raw == QLatin1String("true"))
            return true;
        if (raw == QLatin1String("false"))
            return false;
        return {};
    case PropertyType::Choice:
        for (const Choice &c : *values)
            if (raw == QLatin1String(c.spelling))
                return c.value;
        return {};
    case PropertyType::Colour: {
        // This returns a valid variant holding an invalid colour, which the caller accepts as
        // transparent. An empty variant, as given for an unreadable colour, makes the caller
        // refuse the file.
        if (raw == QLatin1String("none"))
            return QColor();
        const QColor c = QColor::fromString(raw);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case PropertyType::Picture: {
        // Strict decoding: a stray character makes the value invalid instead of being skipped and
        // giving a damaged picture.
        auto decoded =
            QByteArray::fromBase64Encoding(raw.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QVariant(*decoded) : QVariant();
    }
    }
    return {};
}

// One block as it stands in the file, before its type or keys are known to mean anything. The line
// is that of the block's opening, counted from 1, and is what later errors about its values
// report.
struct Node {
    QString type;
    int line = 0;
    std::vector<std::pair<QString, QString>> attrs;
    std::vector<Node> children;
};

class Reader {
public:
    Reader(const QString &source) : m_source(source) {}

    // Does not return, so callers may go on as if the tested condition held. Lines are counted
    // from 1, so callers holding an index add one.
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
        // Older versions are read on, while a newer one gets its own message, so the user learns
        // that the program is behind and not that the file is damaged.
        if (version > TemplateFormatVersion)
            throw TemplateError(
                QStringLiteral("O modelo de relatório \"%1\" é da versão %2 do formato, "
                               "mais nova que a deste programa (%3).")
                    .arg(m_source)
                    .arg(version)
                    .arg(TemplateFormatVersion));
        Node root;
        root.type = QStringLiteral("(file)");
        // The path from the root to the innermost open block. Its pointers stay good although the
        // child vectors grow: only the last node on the path gets children, and none of its own
        // children is on the path at that moment.
        std::vector<Node *> stack{&root};
        for (int i = first + 1; i < lines.size(); ++i) {
            const QString l = lines[i].trimmed();
            if (l.isEmpty() || l.startsWith(u'#'))
                continue;
            // The first equals sign splits key from value, so a quoted text may contain more of
            // them. A line without one opens or closes a block.
            const int eq = l.indexOf(u'=');
            if (eq < 0) {
                if (l.contains(u' ') || l.contains(u'"'))
                    fail(i + 1, QStringLiteral("linha não reconhecida"));
                if (l == EndLine) {
                    if (stack.size() == 1)
                        fail(i + 1, QStringLiteral("\"End\" sem bloco aberto"));
                    stack.pop_back();
                } else {
                    // The root counts as one entry, so 64 nested blocks pass and the 65th is
                    // refused.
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
        // Reports the innermost block still open, at the line where it began.
        if (stack.size() != 1)
            fail(stack.back()->line,
                 QStringLiteral("bloco \"%1\" sem \"End\"").arg(stack.back()->type));
        if (root.children.size() != 1 || root.children[0].type != TemplateBlock)
            fail(first + 1, QStringLiteral("esperado um único bloco \"Template\""));
        // The child is part of a local object, not the local itself, so without the explicit move
        // the whole tree would be copied.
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
                // An escaped character with no special meaning stands for itself, which is how
                // quotes and backslashes come back.
                const QChar e = raw[i];
                out += e == u'n'   ? QChar(u'\n')
                       : e == u'r' ? QChar(u'\r')
                       : e == u't' ? QChar(u'\t')
                                   : e;
            } else {
                out += c;
            }
        }
        // The loop stops at the first unescaped quote, which must be the last character. With ab
        // in quotes, i stops at 3 of size 4 and passes; text after the closing quote, or no
        // closing quote, leaves i elsewhere and fails.
        if (i != raw.size() - 1)
            fail(line, QStringLiteral("texto sem aspas de fechamento"));
        return out;
    }

    // The node's values onto `o`, over its defaults; keys the table does not know are ignored.
    template <typename T> void read(const Node &n, T &o) const {
        for (const Property<T> &p : properties<T>()) {
            const QString *raw = find(n, p.key);
            if (!raw && p.missing)
                fail(n.line, QString::fromUtf8(p.missing));
            if (raw) {
                const QVariant v = parseValue(p.type, p.values, *raw);
                if (!v.isValid())
                    bad(n, p.key, p.type == PropertyType::Picture ? QStringLiteral("...") : *raw);
                p.access.set(o, v);
            }
            // Checked even when the key is absent, so a default can be refused too. The check sees
            // the whole object, in which only the properties up to this one in table order have
            // been read.
            if (p.valid && !p.valid(o)) {
                if (p.invalid)
                    fail(n.line, QString::fromUtf8(p.invalid));
                bad(n, p.key, raw ? *raw : QString());
            }
        }
    }

    // Groups and bands keep their file order. Without a Page block the default page stays, and of
    // several the last one counts.
    Template readTemplate(const Node &n) const {
        Template t;
        read(n, t);
        for (const Node &c : n.children) {
            if (c.type == PageBlock)
                t.page = readPage(c);
            else if (c.type == GroupBlock) {
                Group g;
                read(c, g);
                t.groups.push_back(g);
            } else if (c.type == BandBlock)
                t.bands.push_back(readBand(c, 0));
            else
                fail(c.line, QStringLiteral("bloco \"%1\" desconhecido").arg(c.type));
        }
        return t;
    }

    PageSetup readPage(const Node &n) const {
        PageSetup p;
        read(n, p);
        // These limits tie several properties together, so they wait until all are read. The
        // margins are compared with the sheet after orientation: an A4 page in landscape has 297
        // mm for left and right together, and margins that use it all up are refused.
        if (p.width < 10 || p.height < 10 || p.marginLeft + p.marginRight >= p.sheetWidth() ||
            p.marginTop + p.marginBottom >= p.sheetHeight())
            fail(n.line, QStringLiteral("tamanho de página inválido"));
        return p;
    }

    Band readBand(const Node &n, int depth) const {
        Band b;
        read(n, b);
        for (const Node &c : n.children) {
            if (c.type != ComponentBlock)
                fail(c.line, QStringLiteral("bloco \"%1\" dentro de uma banda").arg(c.type));
            b.components.push_back(readComponent(c, depth));
        }
        return b;
    }

    Component readComponent(const Node &n, int depth) const {
        Component c;
        // Must come before the children, because the kind read here decides whether nested bands
        // are allowed.
        read(n, c);
        for (const Node &b : n.children) {
            if (b.type != BandBlock || c.kind != ComponentKind::SubReport)
                fail(b.line, QStringLiteral("bloco \"%1\" dentro de um componente").arg(b.type));
            // Components of the template's own bands have depth 0 and each sub-report adds one, so
            // nine levels pass and a tenth is refused.
            if (depth > 8)
                fail(b.line, QStringLiteral("sub-relatórios aninhados demais"));
            c.bands.push_back(readBand(b, depth + 1));
        }
        return c;
    }

private:
    // A null result means the key is absent, which differs from a present but empty value. If a
    // key is repeated, its first value counts. The pointer leads into the node and lives as long
    // as it does.
    static const QString *find(const Node &n, const char *key) {
        for (auto &[k, v] : n.attrs)
            if (k == QLatin1String(key))
                return &v;
        return nullptr;
    }

    [[noreturn]] void bad(const Node &n, const char *key, const QString &value) const {
        fail(n.line,
             QStringLiteral("valor \"%1\" inválido para %2").arg(value, QLatin1String(key)));
    }

    QString m_source;
};

} // namespace

QString templateToText(const Template &t) {
    Writer w;
    w.open(TemplateBlock);
    w.put(t);
    // The Page block is written even when all its values are defaults and it has no lines of its
    // own.
    w.open(PageBlock);
    w.put(t.page);
    w.close();
    for (const Group &g : t.groups) {
        w.open(GroupBlock);
        w.put(g);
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
    using zfile::RegularFile;
    const RegularFile file = zfile::readRegularFile(fileName, MaxFileSize);
    switch (file.status) {
    case RegularFile::Read:
        break;
    case RegularFile::Missing:
    case RegularFile::Failed:
        throw TemplateError(
            QStringLiteral("Não foi possível abrir o modelo de relatório \"%1\": %2.")
                .arg(fileName, file.status == RegularFile::Missing
                                   ? QStringLiteral("o arquivo não existe")
                                   : zfile::reasonFor(file.error)));
    case RegularFile::Link:
    case RegularFile::Folder:
    case RegularFile::NotRegular:
        throw TemplateError(
            QStringLiteral("O modelo de relatório \"%1\" não é um arquivo comum (é uma pasta, um "
                           "dispositivo ou uma fila): ele não foi lido.")
                .arg(fileName));
    case RegularFile::TooLarge:
        throw TemplateError(
            QStringLiteral("O arquivo \"%1\" não é um modelo de relatório.").arg(fileName));
    }
    const QByteArray &bytes = file.bytes;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // The error state is complete only once the decoded result has been turned into a string, as
    // the line above does. Zero bytes are valid UTF-8, so they need their own test to turn binary
    // files away.
    if (decoder.hasError() || bytes.contains('\0'))
        throw TemplateError(
            QStringLiteral("O arquivo \"%1\" não é um modelo de relatório.").arg(fileName));
    return templateFromText(text, fileName);
}

void saveTemplate(const Template &t, const QString &fileName) {
    try {
        // The whole text is built before the file is touched. The message below tells the user
        // that the old file is intact, so it depends on the replacement leaving the target alone
        // when it fails.
        zfile::replaceFile(fileName, templateToText(t).toUtf8());
    } catch (const zfile::FileError &e) {
        throw TemplateError(QStringLiteral("Não foi possível gravar o modelo de relatório \"%1\": "
                                           "%2. O arquivo ficou como estava.")
                                .arg(fileName, e.reason()));
    }
}

} // namespace zrep
