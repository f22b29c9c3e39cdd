#include "platform/report/Expression.h"

#include "platform/format/NumberFormat.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <optional>

namespace zrep {

// The base class gets the message as UTF-8 bytes for what(), while m_message keeps the QString, so
// message() needs no conversion back.
ExpressionError::ExpressionError(const QString &message, int position)
    : std::runtime_error(message.toStdString()), m_message(message), m_position(position) {}

namespace {

// ---- decimal numbers: an integer count of 10^-8 ---------------------------------------------

__extension__ typedef __int128 Raw; // GCC and Clang
constexpr int Places = 8;
// 1 is stored as 100000000 and 0.05 as 5000000. Scale must stay 10 to the power Places: fromDigits
// pads to Places digits while multiply, divide and the integer cases of fromVariant use Scale, so
// changing one alone would mix two units.
constexpr Raw Scale = 100'000'000;

[[noreturn]] void tooLarge() {
    throw ExpressionError(QStringLiteral("valor grande demais para o cálculo"));
}

Raw magnitude(Raw v) { return v < 0 ? -v : v; }

// num / den rounded half away from zero.
Raw divideRounded(Raw num, Raw den) {
    Raw q = num / den;
    const Raw r = magnitude(num % den);
    // Comparing r with |den| - r asks whether twice the remainder reaches the divisor, without
    // doubling r, which could overflow. The direction comes from the signs of the operands because
    // q has no sign when it is 0: -1 / 2 gives q = 0 and r = 1 and ends at -1, while 5 / 2 goes
    // from 2 to 3.
    if (r != 0 && r >= magnitude(den) - r)
        q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

Raw powerOfTen(int n) {
    Raw p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Digits "123" and "4567" (with the sign) as a decimal, rounded half up to eight places.
Raw fromDigits(bool negative, const QString &integer, QString fraction) {
    // 28 integer digits and 8 places make at most 36 digits, which stay below the Raw limit of
    // about 1.7 * 10^38, so the loop below needs no overflow check. Leading zeros count towards
    // the 28.
    if (integer.size() > 28)
        tooLarge();
    bool roundUp = false;
    if (fraction.size() > Places) {
        // The ninth decimal alone decides the rounding, and it must be read before truncate drops
        // it: "123456785" is cut to 12345678 and ends as 12345679.
        roundUp = fraction.at(Places) >= u'5';
        fraction.truncate(Places);
    }
    fraction = fraction.leftJustified(Places, u'0');
    Raw v = 0;
    // "1" and "5" arrive here as "1" and "50000000", giving 150000000, which is 1.5. Subtracting
    // '0' needs ASCII digits, which is why tokenize and readNumber refuse the other Unicode
    // digits.
    for (QChar c : integer + fraction)
        v = v * 10 + (c.unicode() - u'0');
    if (roundUp)
        ++v;
    // The sign comes last, so a negative number is rounded by its magnitude, away from zero.
    return negative ? -v : v;
}

// A binary floating-point value on its first 15 significant digits, as the screens show it.
Raw fromDouble(double d) {
    if (!std::isfinite(d))
        tooLarge();
    if (d == 0)
        return 0;
    // A count returned by exactUnits is used directly as units of 10^-8; the digit route below
    // takes the remaining values.
    if (const std::optional<qint64> units = zfmt::exactUnits(d))
        return *units;
    const QString sci = QString::number(std::abs(d), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype e = sci.indexOf(u'e');
    QString digits = sci.left(e).remove(u'.');
    const int exponent = sci.mid(e + 1).toInt();
    // Exponent 27 means 28 integer digits, the same limit as in fromDigits.
    if (exponent > 27)
        tooLarge();
    int intDigits = exponent + 1;
    // Below 1 the zeros after the point have to be put back. On this route 0.05 has the digits
    // 500000000000000 and exponent -2, so intDigits is -1, one zero goes in front and the fraction
    // starts with 05.
    if (intDigits <= 0) {
        digits.prepend(QString(-intDigits, u'0'));
        intDigits = 0;
    }
    // A large number has more integer places than the 15 digits kept: 10^20 needs 21, so six zeros
    // are added.
    if (digits.size() < intDigits)
        digits.append(QString(intDigits - digits.size(), u'0'));
    return fromDigits(d < 0, digits.left(intDigits), digits.mid(intDigits));
}

QString digitsOf(Raw v) {
    QString s;
    Raw m = magnitude(v);
    // The body runs once even for 0, which gives "0" and not an empty string.
    do {
        s.prepend(QChar(u'0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    return s;
}

double toDouble(Raw v) {
    // below 2^53 both are exact doubles and their quotient is the nearest to the decimal
    constexpr Raw Exact = Raw(1) << 53;
    if (magnitude(v) < Exact)
        return double(static_cast<qint64>(v)) / double(Scale);
    // From 2^53 on the count itself may not fit a double exactly, and converting it and then
    // dividing would round twice. Going through the decimal text rounds once.
    const QString digits = digitsOf(v).rightJustified(Places + 1, u'0');
    const QString text = (v < 0 ? QStringLiteral("-") : QString()) +
                         digits.left(digits.size() - Places) + u'.' + digits.right(Places);
    return text.toDouble();
}

Raw add(Raw a, Raw b) {
    Raw r;
    if (__builtin_add_overflow(a, b, &r))
        tooLarge();
    return r;
}

Raw multiply(Raw a, Raw b) {
    Raw r;
    // The raw product counts units of 10^-16 until the division brings it back: 2 * 0.5 is
    // 200000000 * 50000000 = 10^16, then 10^8, which is 1. The overflow test therefore stops
    // results from about 1.7 * 10^22 on, well before the result itself would fill a Raw.
    if (__builtin_mul_overflow(a, b, &r))
        tooLarge();
    return divideRounded(r, Scale);
}

Raw divide(Raw a, Raw b) {
    if (b == 0)
        throw ExpressionError(QStringLiteral("divisão por zero"));
    Raw r;
    // Scaling the dividend first keeps eight places in the quotient: 2 / 3 becomes 2 * 10^16 / (3
    // * 10^8), rounded to 66666667, which is 0.66666667.
    if (__builtin_mul_overflow(a, Scale, &r))
        tooLarge();
    return divideRounded(r, b);
}

// A text as a number: optional sign, digits, an optional "." or "," and decimals.
std::optional<Raw> readNumber(const QString &text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+'))
        ++i;
    QString integer, fraction;
    for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i)
        integer += t.at(i);
    if (i < t.size() && (t.at(i) == u'.' || t.at(i) == u',')) {
        for (++i; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i)
            fraction += t.at(i);
    }
    // The whole trimmed text must be used up, so "1.234,56" stops at the comma and is no number,
    // and neither is a lone sign. ",5" and "5," are accepted as 0.5 and 5.
    if (i != t.size() || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return fromDigits(negative, integer.isEmpty() ? QStringLiteral("0") : integer, fraction);
}

// ---- values ---------------------------------------------------------------------------------

struct Value {
    // kind tells which of the members below holds the value. The three factories fill the members
    // by position, so a new member or another order here must be carried into them.
    enum Kind { Empty, Number, Text, Flag } kind = Empty;
    Raw number = 0;
    QString text;
    bool flag = false;

    static Value ofNumber(Raw n) { return {Number, n, {}, false}; }
    static Value ofText(QString t) { return {Text, 0, std::move(t), false}; }
    static Value ofFlag(bool f) { return {Flag, 0, {}, f}; }
};

Value fromVariant(const QVariant &v) {
    // Empty is not the same as an empty text: compare takes it as 0 against a number, and unary
    // minus and ARRED hand it on unchanged.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Value::ofNumber(fromDouble(v.toDouble()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Value::ofNumber(Raw(v.toLongLong()) * Scale);
    case QMetaType::Bool:
        return Value::ofFlag(v.toBool());
    case QMetaType::QDate:
        // ISO text puts the year first, then month and day, so compare, which knows no dates,
        // still sorts them by time: 2026-01-05 comes before 2026-02-01.
        return Value::ofText(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return Value::ofText(v.toDateTime().toString(Qt::ISODate));
    case QMetaType::QByteArray:
        return v.toByteArray().isEmpty() ? Value()
                                         : Value::ofText(QString::fromUtf8(v.toByteArray()));
    default:
        return Value::ofText(v.toString());
    }
}

QString textOf(const Value &v) {
    switch (v.kind) {
    case Value::Empty:
        return {};
    case Value::Number:
        return zfmt::formatGeneral(toDouble(v.number));
    case Value::Text:
        return v.text;
    case Value::Flag:
        return v.flag ? QStringLiteral("Sim") : QStringLiteral("Não");
    }
    return {};
}

Raw numberOf(const Value &v) {
    switch (v.kind) {
    case Value::Empty:
        return 0;
    case Value::Number:
        return v.number;
    case Value::Flag:
        return v.flag ? Scale : 0;
    case Value::Text:
        // Blank text counts as 0, as Empty does; other text must pass readNumber or the
        // calculation stops with an error.
        if (v.text.trimmed().isEmpty())
            return 0;
        if (const auto n = readNumber(v.text))
            return *n;
        throw ExpressionError(QStringLiteral("o texto \"%1\" não é um número").arg(v.text));
    }
    return 0;
}

bool truth(const Value &v) {
    switch (v.kind) {
    case Value::Empty:
        return false;
    case Value::Number:
        return v.number != 0;
    case Value::Text:
        // Text is judged by presence and not by content, so '0' is true while the number 0 is
        // false.
        return !v.text.trimmed().isEmpty();
    case Value::Flag:
        return v.flag;
    }
    return false;
}

QString withoutTrailingBlanks(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// <0, 0, >0. Numbers against numbers (an empty value or a text that reads as one counts);
// otherwise texts, trailing blanks ignored, as the database compares them.
int compare(const Value &a, const Value &b) {
    const auto numeric = [](const Value &v) -> std::optional<Raw> {
        if (v.kind == Value::Number || v.kind == Value::Flag)
            return numberOf(v);
        if (v.kind == Value::Text)
            return readNumber(v.text);
        return std::nullopt;
    };
    const bool aNumber = a.kind == Value::Number || a.kind == Value::Flag;
    const bool bNumber = b.kind == Value::Number || b.kind == Value::Flag;
    // One number or flag is enough to try the numeric way, so '10,0' equals 10. Two texts stay
    // texts, and '10' sorts before '9'. Blank text does not read as a number, so against 0 it
    // falls through to the text comparison, unlike Empty.
    if (aNumber || bNumber) {
        const std::optional<Raw> x = a.kind == Value::Empty ? Raw(0) : numeric(a);
        const std::optional<Raw> y = b.kind == Value::Empty ? Raw(0) : numeric(b);
        if (x && y)
            return *x < *y ? -1 : *x > *y ? 1 : 0;
    }
    return withoutTrailingBlanks(textOf(a)).compare(withoutTrailingBlanks(textOf(b)));
}

} // namespace

// ---- the tree -------------------------------------------------------------------------------

struct Expression::Node {
    // kind decides which members count: literal for Literal, field (an index into the expression's
    // m_fields) for Field, op for Arithmetic and Comparison. args holds the operands in written
    // order: condition, value and optional else for If, value and optional places for Round.
    enum Kind { Literal, Field, Negate, Arithmetic, Comparison, If, Round } kind = Literal;
    Value literal;
    size_t field = 0;
    QString op;
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using NodePtr = std::unique_ptr<Expression::Node>;

struct Token {
    // text is filled for Number, Text, Name and Op; a Text has lost its quotes, and an Op has ×
    // and ÷ already turned into * and /.
    enum Kind { End, Number, Text, Name, Op, Open, Close, Separator, Dot } kind = End;
    QString text;
    int position = 0; // 1-based
};

bool nameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Signs are left as Op tokens, so a negative number is built by Parser::unary. The list ends with
// an End token, which the parser looks at but does not take; this keeps m_at inside the vector.
std::vector<Token> tokenize(const QString &s) {
    std::vector<Token> out;
    qsizetype i = 0;
    const auto fail = [](const QString &what, qsizetype at) -> void {
        throw ExpressionError(QStringLiteral("%1 na posição %2").arg(what).arg(at + 1),
                              int(at + 1));
    };
    while (i < s.size()) {
        const QChar c = s.at(i);
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.position = int(start + 1);
        if (c.isDigit() && c.unicode() < 128) {
            while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
                ++i;
            // A point belongs to the number just when a digit follows, so "8." gives a Number and
            // a Dot. A comma is a separator here, and "8,5" is three tokens.
            if (i + 1 < s.size() && s.at(i) == u'.' && s.at(i + 1).isDigit()) {
                ++i;
                while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
                    ++i;
            }
            t.kind = Token::Number;
            t.text = s.mid(start, i - start);
        } else if (nameStart(c)) {
            while (i < s.size() && nameChar(s.at(i)))
                ++i;
            t.kind = Token::Name;
            t.text = s.mid(start, i - start);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            // The text runs to the next quote of the same kind, so the other kind may stand inside
            // it. An unclosed text is reported at its opening quote, not at the end.
            while (i < s.size() && s.at(i) != c)
                t.text += s.at(i++);
            if (i >= s.size())
                fail(QStringLiteral("texto sem aspas de fechamento"), start);
            ++i;
            t.kind = Token::Text;
        } else if (c == u'(' || c == u')') {
            t.kind = c == u'(' ? Token::Open : Token::Close;
            ++i;
        } else if (c == u';' || c == u',') {
            t.kind = Token::Separator;
            ++i;
        } else if (c == u'.') {
            t.kind = Token::Dot;
            ++i;
        } else if (c == u'<' || c == u'>') {
            ++i;
            if (i < s.size() && (s.at(i) == u'=' || (c == u'<' && s.at(i) == u'>')))
                ++i;
            t.kind = Token::Op;
            t.text = s.mid(start, i - start);
        } else if (QStringLiteral("+-*/=×÷").contains(c)) {
            t.kind = Token::Op;
            t.text = c == u'×' ? QStringLiteral("*") : c == u'÷' ? QStringLiteral("/") : QString(c);
            ++i;
        } else {
            fail(QStringLiteral("caractere inesperado \"%1\"").arg(c), start);
        }
        out.push_back(std::move(t));
    }
    Token end;
    // One past the last character, so an error about something missing at the end points there.
    end.position = int(s.size() + 1);
    out.push_back(end);
    return out;
}

// Recursive descent with a method for each precedence level. Each of them starts at the current
// token and leaves m_at on the first token it did not use. New fields are appended to the caller's
// vector, which must outlive the parser.
class Parser {
public:
    Parser(const QString &text, std::vector<Expression::FieldRef> &fields)
        : m_tokens(tokenize(text)), m_fields(fields) {}

    NodePtr parse() {
        if (peek().kind == Token::End)
            throw ExpressionError(QStringLiteral("expressão vazia"), 1);
        NodePtr n = comparison();
        // A < B < C ends up here, since comparison takes at most one operator and leaves the
        // second one over.
        if (peek().kind != Token::End)
            fail(QStringLiteral("sobra \"%1\" depois da expressão").arg(spelling(peek())));
        return n;
    }

private:
    std::vector<Token> m_tokens;
    size_t m_at = 0;
    std::vector<Expression::FieldRef> &m_fields;

    const Token &peek() const { return m_tokens[m_at]; }
    Token take() { return m_tokens[m_at++]; }
    bool isOp(std::initializer_list<const char *> ops) const {
        if (peek().kind != Token::Op)
            return false;
        for (const char *o : ops)
            if (peek().text == QLatin1String(o))
                return true;
        return false;
    }

    static QString spelling(const Token &t) {
        switch (t.kind) {
        case Token::End:
            return QStringLiteral("fim");
        case Token::Open:
            return QStringLiteral("(");
        case Token::Close:
            return QStringLiteral(")");
        case Token::Separator:
            return QStringLiteral(";");
        case Token::Dot:
            return QStringLiteral(".");
        case Token::Text:
            return u'\'' + t.text + u'\'';
        default:
            return t.text;
        }
    }

    [[noreturn]] void fail(const QString &what) const {
        throw ExpressionError(QStringLiteral("%1 na posição %2").arg(what).arg(peek().position),
                              peek().position);
    }

    static NodePtr node(Expression::Node::Kind kind, QString op = {}) {
        auto n = std::make_unique<Expression::Node>();
        n->kind = kind;
        n->op = std::move(op);
        return n;
    }

    NodePtr comparison() {
        NodePtr left = sum();
        if (!isOp({"=", "<>", "<", ">", "<=", ">="}))
            return left;
        NodePtr n = node(Expression::Node::Comparison, take().text);
        n->args.push_back(std::move(left));
        n->args.push_back(sum());
        return n;
    }

    NodePtr sum() {
        NodePtr left = product();
        // Each new node takes the tree so far as its left operand, which groups from the left: 10
        // - 4 - 3 becomes (10 - 4) - 3 = 3. product does the same.
        while (isOp({"+", "-"})) {
            NodePtr n = node(Expression::Node::Arithmetic, take().text);
            n->args.push_back(std::move(left));
            n->args.push_back(product());
            left = std::move(n);
        }
        return left;
    }

    NodePtr product() {
        NodePtr left = unary();
        while (isOp({"*", "/"})) {
            NodePtr n = node(Expression::Node::Arithmetic, take().text);
            n->args.push_back(std::move(left));
            n->args.push_back(unary());
            left = std::move(n);
        }
        return left;
    }

    NodePtr unary() {
        // The call to itself lets minus signs nest. The sign binds tighter than * and /, so -A * B
        // negates A first.
        if (isOp({"-"})) {
            take();
            NodePtr n = node(Expression::Node::Negate);
            n->args.push_back(unary());
            return n;
        }
        if (isOp({"+"}))
            take();
        return primary();
    }

    NodePtr primary() {
        // The reference stays valid across take(), which just moves m_at; the token vector does
        // not change after construction.
        const Token &t = peek();
        switch (t.kind) {
        case Token::Number: {
            NodePtr n = node(Expression::Node::Literal);
            const QString text = take().text;
            const qsizetype dot = text.indexOf(u'.');
            n->literal = Value::ofNumber(fromDigits(false, dot < 0 ? text : text.left(dot),
                                                    dot < 0 ? QString() : text.mid(dot + 1)));
            return n;
        }
        case Token::Text: {
            NodePtr n = node(Expression::Node::Literal);
            n->literal = Value::ofText(take().text);
            return n;
        }
        case Token::Open: {
            take();
            NodePtr n = comparison();
            expect(Token::Close, QStringLiteral(")"));
            return n;
        }
        case Token::Name:
            return name();
        default:
            fail(QStringLiteral("esperado um valor e não \"%1\"").arg(spelling(t)));
        }
    }

    void expect(Token::Kind kind, const QString &what) {
        if (peek().kind != kind)
            fail(QStringLiteral("esperado \"%1\" e não \"%2\"").arg(what, spelling(peek())));
        take();
    }

    NodePtr name() {
        const QString first = take().text;
        // The parenthesis alone makes the name a function, so a field may also be called SE.
        if (peek().kind == Token::Open)
            return function(first);
        Expression::FieldRef ref{QString(), first};
        if (peek().kind == Token::Dot) {
            take();
            if (peek().kind != Token::Name)
                fail(QStringLiteral("esperado o nome de um campo depois de \"%1.\"").arg(first));
            ref = {first, take().text};
        }
        NodePtr n = node(Expression::Node::Field);
        n->field = fieldIndex(ref);
        return n;
    }

    size_t fieldIndex(const Expression::FieldRef &ref) {
        // The first spelling is kept: in VALOR + valor both nodes get the same index, and the
        // field is looked up once.
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].pipeline.compare(ref.pipeline, Qt::CaseInsensitive) == 0 &&
                m_fields[i].field.compare(ref.field, Qt::CaseInsensitive) == 0)
                return i;
        m_fields.push_back(ref);
        return m_fields.size() - 1;
    }

    NodePtr function(const QString &name) {
        const int at = peek().position;
        take(); // (
        std::vector<NodePtr> args;
        if (peek().kind != Token::Close) {
            args.push_back(comparison());
            while (peek().kind == Token::Separator) {
                take();
                args.push_back(comparison());
            }
        }
        expect(Token::Close, QStringLiteral(")"));
        const QString upper = name.toUpper();
        NodePtr n;
        // The argument counts checked here let evaluateNode use args[0] and args[1] of an If, and
        // args[0] of a Round, without testing for them.
        if (upper == QLatin1String("SE")) {
            if (args.size() < 2 || args.size() > 3)
                throw ExpressionError(
                    QStringLiteral("SE pede condição, valor e, se quiser, senão (posição %1)")
                        .arg(at),
                    at);
            n = node(Expression::Node::If);
        } else if (upper == QLatin1String("ARRED")) {
            if (args.empty() || args.size() > 2)
                throw ExpressionError(
                    QStringLiteral("ARRED pede o valor e, se quiser, as casas (posição %1)")
                        .arg(at),
                    at);
            n = node(Expression::Node::Round);
        } else {
            throw ExpressionError(QStringLiteral("função desconhecida \"%1\" na posição %2")
                                      .arg(name)
                                      .arg(at - name.size()),
                                  int(at - name.size()));
        }
        n->args = std::move(args);
        return n;
    }
};

// fields must run parallel to the list the parser filled, since Field nodes index it without a
// range check.
Value evaluateNode(const Expression::Node &n, const std::vector<QVariant> &fields) {
    using enum Expression::Node::Kind;
    switch (n.kind) {
    case Literal:
        return n.literal;
    case Field:
        return fromVariant(fields[n.field]);
    case Negate: {
        const Value v = evaluateNode(*n.args[0], fields);
        return v.kind == Value::Empty ? v : Value::ofNumber(-numberOf(v));
    }
    case Arithmetic: {
        const Value a = evaluateNode(*n.args[0], fields);
        const Value b = evaluateNode(*n.args[1], fields);
        const QChar op = n.op.at(0);
        // Text has to be looked for before numberOf runs: '2' + '3' gives "23", while '2' * '3'
        // gives 6. Empty beside a number stays arithmetic, and beside a text it adds nothing.
        if (op == u'+' && (a.kind == Value::Text || b.kind == Value::Text))
            return Value::ofText(textOf(a) + textOf(b));
        const Raw x = numberOf(a), y = numberOf(b);
        switch (op.unicode()) {
        case u'+':
            return Value::ofNumber(add(x, y));
        case u'-':
            return Value::ofNumber(add(x, -y));
        case u'*':
            return Value::ofNumber(multiply(x, y));
        default:
            return Value::ofNumber(divide(x, y));
        }
    }
    case Comparison: {
        // Just the sign of c has a meaning, since the text comparison may return other values than
        // -1 and 1.
        const int c = compare(evaluateNode(*n.args[0], fields), evaluateNode(*n.args[1], fields));
        const QString &op = n.op;
        return Value::ofFlag(op == u'='                  ? c == 0
                             : op == QLatin1String("<>") ? c != 0
                             : op == u'<'                ? c < 0
                             : op == u'>'                ? c > 0
                             : op == QLatin1String("<=") ? c <= 0
                                                         : c >= 0);
    }
    case If:
        // The branch not chosen is not evaluated, so SE(B <> 0; A / B) does not divide when B is 0
        // and gives an empty value.
        if (truth(evaluateNode(*n.args[0], fields)))
            return evaluateNode(*n.args[1], fields);
        return n.args.size() > 2 ? evaluateNode(*n.args[2], fields) : Value();
    case Round: {
        const Value v = evaluateNode(*n.args[0], fields);
        if (v.kind == Value::Empty)
            return v;
        int places = 2;
        if (n.args.size() > 1) {
            const Raw p = numberOf(evaluateNode(*n.args[1], fields));
            // p still counts units of 10^-8. The remainder test refuses fractions such as 1.5, and
            // the range keeps the exponent given to powerOfTen between 0 and 8.
            if (p % Scale != 0 || p < 0 || p > Places * Scale)
                throw ExpressionError(
                    QStringLiteral("ARRED arredonda de 0 a %1 casas decimais").arg(Places));
            places = int(p / Scale);
        }
        // unit is the size of the last place kept. With 2 places it is 10^6, so 2.345, stored as
        // 234500000, gives 234.5, rounds to 235 and returns as 235000000, which is 2.35.
        const Raw unit = powerOfTen(Places - places);
        return Value::ofNumber(divideRounded(numberOf(v), unit) * unit);
    }
    }
    return {};
}

} // namespace

Expression::Expression(const QString &text) : m_text(text) {
    Parser parser(text, m_fields);
    // Field nodes under m_root hold indexes into m_fields, so the two belong together and must not
    // be changed separately.
    m_root = parser.parse();
}

// These are defined here because unique_ptr needs the complete Node to destroy it. A moved-from
// Expression has no tree, so evaluate must not be called on it.
Expression::~Expression() = default;
Expression::Expression(Expression &&) noexcept = default;
Expression &Expression::operator=(Expression &&) noexcept = default;

QVariant Expression::evaluate(const Lookup &lookup) const {
    std::vector<QVariant> values;
    values.reserve(m_fields.size());
    // The listed fields are all looked up before evaluation starts, also those in an SE branch
    // that is then not taken.
    for (const FieldRef &f : m_fields)
        values.push_back(lookup(f));
    const Value v = evaluateNode(*m_root, values);
    switch (v.kind) {
    case Value::Empty:
        return {};
    case Value::Number:
        return toDouble(v.number);
    case Value::Text:
    // A comparison that is the whole expression leaves as "Sim" or "Não", not as a bool.
    case Value::Flag:
        return textOf(v);
    }
    return {};
}

} // namespace zrep
