/*
 * Turns a filter text into a tree once and evaluates that tree against rows afterwards. tokenize
 * cuts the text into tokens closed by an End token, Parser builds the nodes by recursive descent,
 * and evaluate walks them, asking the caller's ValueOf for the fields it needs. OR binds loosest,
 * then AND, then NOT. Syntax errors throw DataError during parsing, before a row is looked at;
 * field names are not checked there, only handed to ValueOf later.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/Errors.h"

#include <QDate>
#include <vector>

namespace zdb {

// And and Or use both children, Not only `a`, and the other kinds are leaves. A Compare leaf has
// its right side in rightField or, when that is empty, in literal.
struct FilterExpression::Node {
    enum Kind { And, Or, Not, Compare, IsNull, IsNotNull } kind;
    QString op;
    QString field; // left side: a field name
    QVariant literal;
    QString rightField; // right side a field name instead of a literal
    std::unique_ptr<Node> a, b;
};

// Defined here because destroying m_root needs the complete Node, which the header only declares.
FilterExpression::~FilterExpression() = default;

namespace {

struct Token {
    enum Type { Ident, Text, Number, Op, LParen, RParen, End } type;
    QString text;
};

std::vector<Token> tokenize(const QString &s) {
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto fail = [&](const QString &why) {
        throw DataError(QStringLiteral("Filtro inválido (\"%1\"): %2.").arg(s, why));
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'') {
            QString text;
            ++i;
            for (;;) {
                if (i >= n)
                    fail(QStringLiteral("texto sem o apóstrofo final"));
                // A doubled apostrophe stands for one, so 'D''AGUA' yields D'AGUA; a single one
                // ends the text.
                if (s[i] == u'\'') {
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        text += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            out.push_back({Token::Text, text});
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && s[i + 1].isDigit())) {
            // A minus sign or a leading point belongs to a number only when a digit follows
            // directly, as in -5 or .5; otherwise it is refused as an unexpected character.
            qsizetype j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            out.push_back({Token::Number, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_' || s[j] == u'$'))
                ++j;
            out.push_back({Token::Ident, s.mid(i, j - i)});
            i = j;
        } else if (c == u'(') {
            out.push_back({Token::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == u')') {
            out.push_back({Token::RParen, QStringLiteral(")")});
            ++i;
        } else if (QStringLiteral("=<>!").contains(c)) {
            QString op(c);
            if (i + 1 < n && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>')))
                op += s[++i];
            ++i;
            // One spelling of "not equal" is kept, so evaluate needs to know only <>.
            if (op == u"!=")
                op = QStringLiteral("<>");
            if (op == u"!")
                fail(QStringLiteral("operador \"!\" desconhecido"));
            out.push_back({Token::Op, op});
        } else {
            fail(QStringLiteral("caractere \"%1\" inesperado").arg(c));
        }
    }
    // The closing End lets peek read without a bounds test, since a rule that takes it fails at
    // once.
    out.push_back({Token::End, {}});
    return out;
}

// Each rule starts at m_pos and leaves it on the first token it did not use. The text is cut into
// tokens in the constructor, so creating a Parser can already throw DataError.
class Parser {
public:
    Parser(const QString &text) : m_text(text), m_tokens(tokenize(text)) {}

    std::unique_ptr<FilterExpression::Node> parseAll() {
        auto n = parseOr();
        // Left-over tokens are an error, as in "A = 1 B = 2", where parseOr stops at B.
        if (peek().type != Token::End)
            fail(QStringLiteral("\"%1\" inesperado").arg(peek().text));
        return n;
    }

private:
    using Node = FilterExpression::Node;
    const Token &peek() const { return m_tokens[m_pos]; }
    Token take() { return m_tokens[m_pos++]; }
    // Steps over the next token only when it is the given word, case aside. A quoted 'and' is a
    // Text token and so stays a value.
    bool keyword(const char *word) {
        if (peek().type == Token::Ident &&
            peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            ++m_pos;
            return true;
        }
        return false;
    }
    [[noreturn]] void fail(const QString &why) const {
        throw DataError(QStringLiteral("Filtro inválido (\"%1\"): %2.").arg(m_text, why));
    }

    std::unique_ptr<Node> binary(Node::Kind k, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    // A = 1 OR B = 2 AND C = 3 becomes Or(A = 1, And(B = 2, C = 3)), since parseAnd gathers its
    // whole run before this loop looks for the next OR. Equal operators group to the left.
    std::unique_ptr<Node> parseOr() {
        auto n = parseAnd();
        while (keyword("OR"))
            n = binary(Node::Or, std::move(n), parseAnd());
        return n;
    }
    std::unique_ptr<Node> parseAnd() {
        auto n = parseNot();
        while (keyword("AND"))
            n = binary(Node::And, std::move(n), parseNot());
        return n;
    }
    // Negates a single primary or another NOT, so NOT A = 1 AND B = 2 negates only A = 1.
    std::unique_ptr<Node> parseNot() {
        if (keyword("NOT"))
            return binary(Node::Not, parseNot(), nullptr);
        return parsePrimary();
    }
    std::unique_ptr<Node> parsePrimary() {
        if (peek().type == Token::LParen) {
            take();
            auto n = parseOr();
            if (take().type != Token::RParen)
                fail(QStringLiteral("falta \")\""));
            return n;
        }
        // Only a field name may stand on the left: 3 = CODIGO is refused.
        const Token left = take();
        if (left.type != Token::Ident)
            fail(QStringLiteral("esperava o nome de um campo em vez de \"%1\"").arg(left.text));
        auto n = std::make_unique<Node>();
        n->field = left.text;
        if (keyword("IS")) {
            n->kind = keyword("NOT") ? Node::IsNotNull : Node::IsNull;
            if (!keyword("NULL"))
                fail(QStringLiteral("esperava NULL"));
            return n;
        }
        const Token op = take();
        if (op.type != Token::Op)
            fail(QStringLiteral("esperava um operador depois de %1").arg(left.text));
        n->kind = Node::Compare;
        n->op = op.text;
        const Token right = take();
        // Texts stay QString and numbers become double, which decides how compareValues treats
        // them. A bare NULL is refused, so a test for it has to be written with IS NULL.
        if (right.type == Token::Text)
            n->literal = right.text;
        else if (right.type == Token::Number)
            n->literal = right.text.toDouble();
        else if (right.type == Token::Ident &&
                 right.text.compare(u"NULL", Qt::CaseInsensitive) != 0)
            n->rightField = right.text;
        else
            fail(QStringLiteral("esperava um valor depois de %1").arg(op.text));
        return n;
    }

    QString m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

// Negative, zero or positive for less, equal or greater. Numbers come first: when at least one
// side is a non-text value and both convert, the text "10" equals the number 10. Next come dates,
// when either side is a QDate, and last texts, with case counting.
int compareValues(const QVariant &a, const QVariant &b) {
    const bool numA = a.canConvert<double>() && a.typeId() != QMetaType::QString;
    const bool numB = b.canConvert<double>() && b.typeId() != QMetaType::QString;
    if (numA || numB) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        // toDate reads a text in ISO form, year first; the second try accepts the day first.
        QDate x = a.toDate(), y = b.toDate();
        if (!x.isValid())
            x = QDate::fromString(a.toString(), QStringLiteral("dd/MM/yyyy"));
        if (!y.isValid())
            y = QDate::fromString(b.toString(), QStringLiteral("dd/MM/yyyy"));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Trailing blanks do not count, as in SQL (CHAR values come padded).
    auto trimmed = [](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return s;
    };
    return trimmed(a.toString()).compare(trimmed(b.toString()));
}

// And and Or stop as soon as the left side decides, so valueOf may not be called for the fields on
// the right.
bool evaluate(const FilterExpression::Node &n, const FilterExpression::ValueOf &valueOf) {
    using Node = FilterExpression::Node;
    switch (n.kind) {
    case Node::And:
        return evaluate(*n.a, valueOf) && evaluate(*n.b, valueOf);
    case Node::Or:
        return evaluate(*n.a, valueOf) || evaluate(*n.b, valueOf);
    case Node::Not:
        return !evaluate(*n.a, valueOf);
    case Node::IsNull:
        return valueOf(n.field).isNull();
    case Node::IsNotNull:
        return !valueOf(n.field).isNull();
    case Node::Compare:
        break;
    }
    const QVariant left = valueOf(n.field);
    const QVariant right = n.rightField.isEmpty() ? n.literal : valueOf(n.rightField);
    // NULL on either side makes a comparison false, <> included; an enclosing Not then turns that
    // into true.
    if (left.isNull() || right.isNull())
        return false;
    // 'AB*' loses its last character and accepts ABC but not abC. With the other operators the
    // asterisk is an ordinary character. A right-hand field whose value ends in an asterisk works
    // as a prefix too.
    if (n.op == u"=" && right.typeId() == QMetaType::QString && right.toString().endsWith(u'*'))
        return left.toString().startsWith(right.toString().chopped(1));
    const int c = compareValues(left, right);
    if (n.op == u"=")
        return c == 0;
    if (n.op == u"<>")
        return c != 0;
    if (n.op == u"<")
        return c < 0;
    if (n.op == u">")
        return c > 0;
    if (n.op == u"<=")
        return c <= 0;
    return c >= 0;
}

} // namespace

std::shared_ptr<const FilterExpression> FilterExpression::parse(const QString &text) {
    // The constructor is private, which rules out make_shared. parseAll returns a tree or throws,
    // so an expression handed out has a root and matches can dereference it.
    std::shared_ptr<FilterExpression> e(new FilterExpression);
    e->m_root = Parser(text).parseAll();
    return e;
}

bool FilterExpression::matches(const ValueOf &valueOf) const { return evaluate(*m_root, valueOf); }

} // namespace zdb
