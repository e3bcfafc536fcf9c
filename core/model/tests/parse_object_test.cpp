#include "core/model/parse_object.h"

#include <QJsonObject>
#include <gtest/gtest.h>

TEST(ParseObject, NeedsAClassNameToBeARecord)
{
    EXPECT_FALSE(ParseObject::fromJson(QJsonObject{{"objectId", "a"}}));
    EXPECT_FALSE(ParseObject::fromJson(QJsonObject{{"__className", QJsonValue()}, {"objectId", "a"}}));
    const auto record = ParseObject::fromJson(QJsonObject{{"__className", "Uye"}, {"objectId", "a1"}, {"ad", "Ali"}});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->className(), "Uye");
    EXPECT_EQ(record->objectId(), "a1");
    EXPECT_EQ(record->getString("ad"), "Ali");
    EXPECT_EQ(record->toJson().value("__className").toString(), "Uye");
}

TEST(ParseObject, ReadsDatesInEveryFormTheBackEndSends)
{
    const QDateTime expected(QDate(2024, 1, 2), QTime(3, 4, 5, 123), Qt::UTC);
    const ParseObject record(QStringLiteral("Uye"),
                             QJsonObject{{"asObject", QJsonObject{{"__type", "Date"}, {"iso", "2024-01-02T03:04:05.123Z"}}},
                                         {"micro", "2024-01-02T03:04:05.123456Z"},
                                         {"blank", "2024-01-02 03:04:05.123Z"},
                                         {"broken", "yesterday"},
                                         {"number", 5}});
    for (const char *key : {"asObject", "micro", "blank"}) {
        const auto date = record.getDate(QString::fromLatin1(key));
        ASSERT_TRUE(date) << key;
        EXPECT_EQ(date->toUTC(), expected) << key;
    }
    EXPECT_FALSE(record.getDate("broken"));
    EXPECT_FALSE(record.getDate("number"));
    EXPECT_FALSE(record.getDate("missing"));
}

TEST(ParseObject, PointersAndEmbeddedRecords)
{
    const ParseObject record(
        QStringLiteral("Satis"),
        QJsonObject{{"uye", QJsonObject{{"__type", "Pointer"}, {"className", "Uye"}, {"objectId", "u1"}}},
                    {"paket", QJsonObject{{"__className", "Paket"}, {"objectId", "p1"}, {"ad", "Aylık"}}}});
    const auto member = record.getPointer("uye");
    ASSERT_TRUE(member);
    EXPECT_EQ(member->className(), "Uye");
    EXPECT_EQ(member->objectId(), "u1");
    const auto package = record.getPointer("paket");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->getString("ad"), "Aylık");
}
