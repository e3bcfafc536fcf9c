#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A JSON value as its text wrote it: object members in the order they came, and every number
// with the literal it came in. QJsonObject sorts its keys and reads 5.0 as the integer 5, so a
// view that shows a server's map as written (an AI result) reads the answer's text through
// this; the decoded QJsonValue stays what the rest of the program passes around.
class JsonNode
{
public:
    enum class Kind { null, boolean, number, string, array, object };
    using Member = std::pair<QString, JsonNode>;

    JsonNode() = default;  // null

    // The JSON text parsed; nothing when it is not valid JSON. Nesting deeper than kMaxDepth
    // counts as invalid. A key given twice keeps its first place and its last value.
    static std::optional<JsonNode> parse(QStringView text);
    static std::optional<JsonNode> parse(const QByteArray &utf8);
    // A decoded value: members in the object's own (sorted) order, numbers without literals.
    static JsonNode fromJson(const QJsonValue &value);

    static constexpr int kMaxDepth = 256;

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::null; }
    bool isBool() const { return m_kind == Kind::boolean; }
    bool isNumber() const { return m_kind == Kind::number; }
    bool isString() const { return m_kind == Kind::string; }
    bool isArray() const { return m_kind == Kind::array; }
    bool isObject() const { return m_kind == Kind::object; }

    bool toBool() const { return m_bool; }
    double toDouble() const { return m_number; }
    // A string's text, or a number's literal as written (empty for a number made from a QJsonValue).
    const QString &text() const { return m_text; }
    // The elements of an array; empty for any other kind.
    const std::vector<JsonNode> &items() const;
    // The members of an object in their order; empty for any other kind.
    const std::vector<Member> &members() const;
    // The value of an object's member, or nullptr.
    const JsonNode *member(QStringView key) const;

    // A number as a person reads it: a literal without fraction or exponent as a whole number;
    // any other in the shortest decimal form that reads back to the same value, with ".0" when
    // that value is whole. Empty for other kinds.
    QString numberText() const;
    // Compact JSON text with the members in their order and numbers as numberText writes them.
    QString toCompactJson() const;
    QJsonValue toJson() const;

private:
    Kind m_kind = Kind::null;
    bool m_bool = false;
    bool m_wholeLiteral = false;  // a number written without fraction or exponent
    double m_number = 0;
    QString m_text;
    std::shared_ptr<const std::vector<JsonNode>> m_items;
    std::shared_ptr<const std::vector<Member>> m_members;

    friend class JsonNodeReader;
};
