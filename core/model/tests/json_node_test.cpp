#include "core/model/json_node.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList keysOf(const JsonNode &node)
{
    QStringList keys;
    for (const JsonNode::Member &m : node.members())
        keys << m.first;
    return keys;
}

TEST(JsonNode, KeepsMemberOrderAndTheLastOfATwiceGivenKey)
{
    const std::optional<JsonNode> node = JsonNode::parse(QByteArray(R"({"z":1,"a":{"y":true,"b":null},"m":"x","z":2})"));
    ASSERT_TRUE(node);
    EXPECT_EQ(keysOf(*node), (QStringList{"z", "a", "m"}));
    EXPECT_EQ(node->member(u"z")->numberText(), "2");
    EXPECT_EQ(keysOf(*node->member(u"a")), (QStringList{"y", "b"}));
    EXPECT_TRUE(node->member(u"a")->member(u"b")->isNull());
    EXPECT_EQ(node->member(u"m")->text(), "x");
    EXPECT_EQ(node->member(u"yok"), nullptr);
    EXPECT_EQ(node->toCompactJson(), R"({"z":2,"a":{"y":true,"b":null},"m":"x"})");
}

struct NumberCase
{
    const char *literal;
    const char *text;
};

class JsonNodeNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(JsonNodeNumber, ReadsAsWritten)
{
    const std::optional<JsonNode> node = JsonNode::parse(QByteArray("[") + GetParam().literal + "]");
    ASSERT_TRUE(node);
    ASSERT_EQ(node->items().size(), 1u);
    EXPECT_EQ(node->items().front().numberText(), GetParam().text) << GetParam().literal;
}

INSTANTIATE_TEST_SUITE_P(Literals, JsonNodeNumber,
                         ::testing::Values(NumberCase{"5", "5"}, NumberCase{"5.0", "5.0"}, NumberCase{"-0", "0"},
                                           NumberCase{"49.5", "49.5"}, NumberCase{"0.10", "0.1"},
                                           NumberCase{"1e2", "100.0"}, NumberCase{"1e-7", "1e-7"},
                                           NumberCase{"2.5E+21", "2.5e+21"}, NumberCase{"0.1234", "0.1234"},
                                           NumberCase{"12345678901234567890", "12345678901234567000.0"}));

TEST(JsonNode, NumbersFromADecodedValueReadWholeOrShortest)
{
    const JsonNode node = JsonNode::fromJson(QJsonObject{{"b", 5.0}, {"a", 0.25}});
    EXPECT_EQ(keysOf(node), (QStringList{"a", "b"}));
    EXPECT_EQ(node.member(u"b")->numberText(), "5");
    EXPECT_EQ(node.member(u"a")->numberText(), "0.25");
    EXPECT_EQ(node.toJson(), QJsonValue(QJsonObject{{"b", 5}, {"a", 0.25}}));
}

TEST(JsonNode, RefusesWhatIsNotJson)
{
    for (const char *text : {"", "{", "{\"a\":}", "[1,]", "{\"a\" 1}", "01", "1.", "-", "\"\\x\"", "tru", "[1] 2",
                             "\"a\nb\"", "{\"a\":1,}", "\"\\u12\""}) {
        EXPECT_FALSE(JsonNode::parse(QByteArray(text))) << text;
    }
    EXPECT_TRUE(JsonNode::parse(QByteArray(" \"\\u00e7\\n\" ")));
    EXPECT_EQ(JsonNode::parse(QByteArray("\"\\u00e7\\n\""))->text(), QStringLiteral("ç\n"));
    // Deep nesting is refused rather than followed down the stack.
    const QByteArray deep = QByteArray(JsonNode::kMaxDepth + 10, '[') + QByteArray(JsonNode::kMaxDepth + 10, ']');
    EXPECT_FALSE(JsonNode::parse(deep));
}

// Random documents read the same through QJsonDocument and this reader.
QJsonValue randomValue(QRandomGenerator &random, int depth)
{
    switch (random.bounded(depth > 3 ? 4 : 6)) {
    case 0: return QJsonValue::Null;
    case 1: return random.bounded(2) == 1;
    case 2: return double(random.bounded(-100000, 100000)) / double(1 + random.bounded(1000));
    case 3: {
        QString text;
        for (int i = random.bounded(8); i > 0; --i)
            text += QChar(char16_t(random.bounded(1, 0x2FF)));
        return text;
    }
    case 4: {
        QJsonArray list;
        for (int i = random.bounded(4); i > 0; --i)
            list.append(randomValue(random, depth + 1));
        return list;
    }
    default: {
        QJsonObject map;
        for (int i = random.bounded(5); i > 0; --i)
            map.insert(QStringLiteral("k%1").arg(random.bounded(50)), randomValue(random, depth + 1));
        return map;
    }
    }
}

TEST(JsonNode, AgreesWithQtOnRandomDocuments)
{
    QRandomGenerator random(20240501);
    for (int round = 0; round < 300; ++round) {
        QJsonObject map;
        for (int i = random.bounded(6); i > 0; --i)
            map.insert(QStringLiteral("k%1").arg(i), randomValue(random, 0));
        const QByteArray text = QJsonDocument(map).toJson(round % 2 ? QJsonDocument::Compact : QJsonDocument::Indented);
        const std::optional<JsonNode> node = JsonNode::parse(text);
        ASSERT_TRUE(node) << text.constData();
        EXPECT_EQ(node->toJson(), QJsonValue(map)) << text.constData();
        // Garbage cut from the same text never crashes the reader.
        (void)JsonNode::parse(text.left(random.bounded(int(text.size()) + 1)));
    }
}

} // namespace
