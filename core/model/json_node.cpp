#include "core/model/json_node.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

const std::vector<JsonNode> kNoItems;
const std::vector<JsonNode::Member> kNoMembers;

bool isJsonSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The shortest decimal text of a double, in the form a person reads: fixed notation between
// 1e-6 and 1e21, else an exponent without padding zeros ("1e-7", "1e+21").
QString shortestText(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0 && e + 2 < text.size()) {
        qsizetype firstDigit = e + 2;
        while (firstDigit + 1 < text.size() && text.at(firstDigit) == QLatin1Char('0'))
            text.remove(firstDigit, 1);
    }
    return text;
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace

// A strict recursive-descent reader of RFC 8259 JSON.
class JsonNodeReader
{
public:
    explicit JsonNodeReader(QStringView text) : m_text(text) {}

    std::optional<JsonNode> document()
    {
        JsonNode node;
        skipSpace();
        if (!value(node, 0))
            return std::nullopt;
        skipSpace();
        if (m_at != m_text.size())
            return std::nullopt;
        return node;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_at); }
    void skipSpace()
    {
        while (!atEnd() && isJsonSpace(m_text.at(m_at)))
            ++m_at;
    }
    bool literal(QLatin1String word)
    {
        if (m_text.mid(m_at).startsWith(word)) {
            m_at += word.size();
            return true;
        }
        return false;
    }

    bool value(JsonNode &out, int depth)
    {
        if (depth > JsonNode::kMaxDepth || atEnd())
            return false;
        const QChar c = peek();
        if (c == u'{')
            return object(out, depth);
        if (c == u'[')
            return array(out, depth);
        if (c == u'"') {
            out.m_kind = JsonNode::Kind::string;
            return string(out.m_text);
        }
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            return number(out);
        if (literal(QLatin1String("true"))) {
            out.m_kind = JsonNode::Kind::boolean;
            out.m_bool = true;
            return true;
        }
        if (literal(QLatin1String("false"))) {
            out.m_kind = JsonNode::Kind::boolean;
            return true;
        }
        return literal(QLatin1String("null"));
    }

    // The elements of an object or an array up to the closing character, each read by `element`.
    template<typename Element>
    bool sequence(QChar close, Element element)
    {
        ++m_at;  // the opening character
        skipSpace();
        if (peek() == close) {
            ++m_at;
            return true;
        }
        while (true) {
            skipSpace();
            if (!element())
                return false;
            skipSpace();
            if (peek() == u',') {
                ++m_at;
                continue;
            }
            if (peek() != close)
                return false;
            ++m_at;
            return true;
        }
    }

    bool object(JsonNode &out, int depth)
    {
        auto members = std::make_shared<std::vector<JsonNode::Member>>();
        QHash<QString, std::size_t> places;
        const bool read = sequence(u'}', [&] {
            QString key;
            if (peek() != u'"' || !string(key))
                return false;
            skipSpace();
            if (peek() != u':')
                return false;
            ++m_at;
            skipSpace();
            JsonNode member;
            if (!value(member, depth + 1))
                return false;
            const auto known = places.constFind(key);
            if (known != places.cend()) {
                (*members)[*known].second = std::move(member);
            } else {
                places.insert(key, members->size());
                members->emplace_back(std::move(key), std::move(member));
            }
            return true;
        });
        out.m_kind = JsonNode::Kind::object;
        out.m_members = std::move(members);
        return read;
    }

    bool array(JsonNode &out, int depth)
    {
        auto items = std::make_shared<std::vector<JsonNode>>();
        const bool read = sequence(u']', [&] {
            JsonNode item;
            if (!value(item, depth + 1))
                return false;
            items->push_back(std::move(item));
            return true;
        });
        out.m_kind = JsonNode::Kind::array;
        out.m_items = std::move(items);
        return read;
    }

    bool string(QString &out)
    {
        ++m_at;  // '"'
        while (!atEnd()) {
            const QChar c = m_text.at(m_at++);
            if (c == u'"')
                return true;
            if (c.unicode() < 0x20)
                return false;
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (atEnd())
                return false;
            const QChar e = m_text.at(m_at++);
            switch (e.unicode()) {
            case '"': out += u'"'; break;
            case '\\': out += u'\\'; break;
            case '/': out += u'/'; break;
            case 'b': out += u'\b'; break;
            case 'f': out += u'\f'; break;
            case 'n': out += u'\n'; break;
            case 'r': out += u'\r'; break;
            case 't': out += u'\t'; break;
            case 'u': {
                if (m_at + 4 > m_text.size())
                    return false;
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigit(m_text.at(m_at++));
                    if (digit < 0)
                        return false;
                    code = code * 16 + digit;
                }
                out += QChar(char16_t(code));
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool digits()
    {
        const qsizetype start = m_at;
        while (!atEnd() && peek() >= u'0' && peek() <= u'9')
            ++m_at;
        return m_at > start;
    }

    bool number(JsonNode &out)
    {
        const qsizetype start = m_at;
        if (peek() == u'-')
            ++m_at;
        if (peek() == u'0')
            ++m_at;
        else if (!digits())
            return false;
        bool whole = true;
        if (peek() == u'.') {
            ++m_at;
            whole = false;
            if (!digits())
                return false;
        }
        if (peek() == u'e' || peek() == u'E') {
            ++m_at;
            whole = false;
            if (peek() == u'+' || peek() == u'-')
                ++m_at;
            if (!digits())
                return false;
        }
        const QStringView literal = m_text.mid(start, m_at - start);
        out.m_kind = JsonNode::Kind::number;
        out.m_text = literal.toString();
        out.m_number = QLocale::c().toDouble(literal);
        // A whole literal too long for a 64-bit integer is read as a real number, as the value is.
        bool fits = false;
        if (whole)
            (void)literal.toLongLong(&fits);
        out.m_wholeLiteral = whole && fits;
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

std::optional<JsonNode> JsonNode::parse(QStringView text)
{
    return JsonNodeReader(text).document();
}

std::optional<JsonNode> JsonNode::parse(const QByteArray &utf8)
{
    return parse(QString::fromUtf8(utf8));
}

JsonNode JsonNode::fromJson(const QJsonValue &value)
{
    JsonNode node;
    switch (value.type()) {
    case QJsonValue::Bool:
        node.m_kind = Kind::boolean;
        node.m_bool = value.toBool();
        break;
    case QJsonValue::Double:
        node.m_kind = Kind::number;
        node.m_number = value.toDouble();
        break;
    case QJsonValue::String:
        node.m_kind = Kind::string;
        node.m_text = value.toString();
        break;
    case QJsonValue::Array: {
        auto items = std::make_shared<std::vector<JsonNode>>();
        for (const QJsonValue &item : value.toArray())
            items->push_back(fromJson(item));
        node.m_kind = Kind::array;
        node.m_items = std::move(items);
        break;
    }
    case QJsonValue::Object: {
        auto members = std::make_shared<std::vector<Member>>();
        const QJsonObject map = value.toObject();
        for (auto it = map.begin(); it != map.end(); ++it)
            members->emplace_back(it.key(), fromJson(it.value()));
        node.m_kind = Kind::object;
        node.m_members = std::move(members);
        break;
    }
    default:
        break;
    }
    return node;
}

const std::vector<JsonNode> &JsonNode::items() const
{
    return m_items ? *m_items : kNoItems;
}

const std::vector<JsonNode::Member> &JsonNode::members() const
{
    return m_members ? *m_members : kNoMembers;
}

const JsonNode *JsonNode::member(QStringView key) const
{
    for (const Member &m : members()) {
        if (m.first == key)
            return &m.second;
    }
    return nullptr;
}

QString JsonNode::numberText() const
{
    if (m_kind != Kind::number)
        return {};
    if (m_wholeLiteral)
        return QString::number(m_text.toLongLong());
    if (!std::isfinite(m_number))
        return m_text;
    const bool whole = m_number == std::trunc(m_number);
    // A value from a decoded QJsonValue has no literal: whole values read as whole numbers.
    if (m_text.isEmpty() && whole && std::fabs(m_number) < 9007199254740992.0)
        return QString::number(qint64(m_number));
    QString text = shortestText(m_number);
    if (whole && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString JsonNode::toCompactJson() const
{
    switch (m_kind) {
    case Kind::null: return QStringLiteral("null");
    case Kind::boolean: return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::number: return numberText();
    case Kind::string: return quoted(m_text);
    case Kind::array: {
        QStringList parts;
        for (const JsonNode &item : items())
            parts << item.toCompactJson();
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case Kind::object: {
        QStringList parts;
        for (const Member &m : members())
            parts << quoted(m.first) + QLatin1Char(':') + m.second.toCompactJson();
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    }
    return {};
}

QJsonValue JsonNode::toJson() const
{
    switch (m_kind) {
    case Kind::null: return QJsonValue::Null;
    case Kind::boolean: return m_bool;
    case Kind::number: return m_number;
    case Kind::string: return m_text;
    case Kind::array: {
        QJsonArray list;
        for (const JsonNode &item : items())
            list.append(item.toJson());
        return list;
    }
    case Kind::object: {
        QJsonObject map;
        for (const Member &m : members())
            map.insert(m.first, m.second.toJson());
        return map;
    }
    }
    return {};
}
