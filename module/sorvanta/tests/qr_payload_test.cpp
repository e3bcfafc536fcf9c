#include "core/controls/qr_image.h"
#include "core/module/run_configuration.h"
#include "core/platform/qr_decoder.h"
#include "module/sorvanta/view/qr/qr_payload.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using Kind = QrPayloadResult::Kind;
using Items = QList<QPair<QString, QString>>;

const QString kBase = QStringLiteral("http://127.0.0.1:8123");

class QrPayloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunConfiguration::current().apiBaseUrl = kBase + QStringLiteral("/api");
        RunConfiguration::current().secondaryApiBaseUrl = RunConfiguration::current().apiBaseUrl;
        RunConfiguration::current().lockerServerHost = QStringLiteral("dolap.local");
        RunConfiguration::current().vendingServerHost = QStringLiteral("otomat.local");
        signInStaff(QJsonObject(), QStringLiteral("1001"));
    }
};

struct PayloadCase
{
    std::string name;
    QString payload;
    Kind kind;
    QString address;  // the light-mode address of a web route; for a pass "v1|request|device|secure"
};

class PayloadTableTest : public QrPayloadTest, public ::testing::WithParamInterface<PayloadCase>
{
};

QString page(const QString &path, const QString &query)
{
    return kBase + QStringLiteral("/1001/") + path + QStringLiteral("?") + query + QStringLiteral("&dark=0&isWebView=1");
}

}  // namespace

TEST_P(PayloadTableTest, EachPayloadHasExactlyTheOutcomeOfItsGrammar)
{
    const PayloadCase &c = GetParam();
    const QrPayloadResult result = QrPayload::parse(c.payload);
    ASSERT_EQ(result.kind, c.kind);
    if (c.kind == Kind::web) {
        EXPECT_EQ(QrPayload::webAddress(result.route, false), c.address);
    }
    if (c.kind == Kind::turnstile) {
        const QrTurnstilePass &p = result.pass;
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4").arg(p.firstGeneration ? "v1" : "v3", p.requestId, p.deviceId, p.secureCode),
                  c.address);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, PayloadTableTest,
    ::testing::Values(
        PayloadCase{"current", "3t-R1-D7-S9", Kind::turnstile, "v3|R1|D7|S9"},
        PayloadCase{"firstGeneration", "p-R1-D7-S9", Kind::turnstile, "v1|R1|D7|S9"},
        PayloadCase{"extraPartsIgnored", "p-R1-D7-S9-X", Kind::turnstile, "v1|R1|D7|S9"},
        PayloadCase{"passTooShort", "p-R1-D7", Kind::tooShort, {}},
        PayloadCase{"upperCasePrefix", "P-R1-D7-S9", Kind::invalid, {}},
        PayloadCase{"dotDotDevice", "3t-R1-..-S9", Kind::invalid, {}},
        PayloadCase{"shopBlankValue", "m-A--C-D-E", Kind::web,
                    page("nuvra-market/qr-odeme",
                         "&params1=A&params2=none&params3=C&params4=D&params5=E&version=v1")},
        PayloadCase{"shopWhiteSpace", "3m- -B-C-D-E", Kind::web,
                    page("nuvra-market/qr-odeme",
                         "&params1=none&params2=B&params3=C&params4=D&params5=E&version=v3")},
        PayloadCase{"shopTooShort", "m-A-B-C-D", Kind::tooShort, {}},
        PayloadCase{"attendance", "y-R-D-S-X-Y", Kind::web,
                    page("pt-asistan/turkine-yoklama", "&requestId=R&deviceId=D&secureCode=S&params1=R&params2=D"
                                                       "&params3=S&params4=X&params5=Y&version=v1")},
        PayloadCase{"attendanceV3", "y3-R-D-S", Kind::web,
                    page("pt-asistan/turkine-yoklama", "&requestId=R&deviceId=D&secureCode=S&version=v3")},
        PayloadCase{"attendanceTooShort", "y-R-D-S-X", Kind::tooShort, {}},
        PayloadCase{"locker", "c-P1-S1", Kind::web,
                    page("dolap-mobile/cabinet-control", "&secureCode=S1&panelId=P1&version=v1")},
        PayloadCase{"lockerV3", "3c-P1-S1", Kind::web,
                    page("dolap-mobile/cabinet-control",
                         "&secureCode=S1&panelId=P1&version=v3&targetServer=dolap.local")},
        PayloadCase{"lockerTooShort", "3c-P1", Kind::tooShort, {}},
        PayloadCase{"vending", "ot-ABC", Kind::web, page("otomat-mobile/start/v1/ABC", "&targetServer=otomat.local")},
        PayloadCase{"vendingV3", "3ot-A B/C", Kind::web,
                    page("otomat-mobile/start/v3/A%20B%2FC", "&targetServer=otomat.local")},
        PayloadCase{"vendingEmptyCode", "ot-", Kind::invalid, {}},
        PayloadCase{"vendingDotDot", "ot-..", Kind::invalid, {}},
        PayloadCase{"vendingControl", QStringLiteral("ot-A%1B").arg(QChar(0x07)), Kind::invalid, {}},
        PayloadCase{"vendingTooShort", "3ot", Kind::tooShort, {}},
        PayloadCase{"vendingAddress", "https://otomat.example.invalid/Otomat/ABC", Kind::web,
                    page("otomat-mobile/start/ABC", "&targetServer=otomat.local")},
        PayloadCase{"vendingAddressUpperScheme", "HTTP://x.invalid/a/otomat/K-1?x=1#y", Kind::web,
                    page("otomat-mobile/start/K-1", "&targetServer=otomat.local")},
        PayloadCase{"vendingEncodedSlash", "https://x.invalid/otomat/a%2Fb", Kind::web,
                    page("otomat-mobile/start/a%2Fb", "&targetServer=otomat.local")},
        PayloadCase{"vendingEncodedDotDot", "https://x.invalid/otomat/%2E%2E", Kind::invalid, {}},
        PayloadCase{"vendingTrailingSlash", "https://x.invalid/otomat/", Kind::invalid, {}},
        PayloadCase{"addressWithoutOtomat", "https://x.invalid/a/b", Kind::invalid, {}},
        PayloadCase{"addressWithoutPath", "https://x.invalid", Kind::invalid, {}},
        PayloadCase{"otherScheme", "ftp://x.invalid/otomat/ABC", Kind::invalid, {}},
        PayloadCase{"mail", "mailto:otomat@x.invalid", Kind::invalid, {}},
        PayloadCase{"plainText", "merhaba", Kind::invalid, {}},
        PayloadCase{"empty", "", Kind::empty, {}},
        PayloadCase{"tooLong", "ot-" + QString(4094, QLatin1Char('a')), Kind::invalid, {}},
        PayloadCase{"longestKept", "ot-" + QString(4093, QLatin1Char('a')), Kind::web,
                    page("otomat-mobile/start/v1/" + QString(4093, QLatin1Char('a')), "&targetServer=otomat.local")}),
    [](const auto &info) { return info.param.name; });

TEST_F(QrPayloadTest, DarkModeEndsEveryAddressWithDarkOneThenTheWebViewItem)
{
    const QrPayloadResult result = QrPayload::parse(QStringLiteral("c-P1-S1"));
    EXPECT_TRUE(QrPayload::webAddress(result.route, true).endsWith("&version=v1&dark=1&isWebView=1"));
}

TEST(QrPayloadSafeNull, BlankBecomesNoneAndAnythingElseStaysUntrimmed)
{
    EXPECT_EQ(QrPayload::safeNull(""), "none");
    EXPECT_EQ(QrPayload::safeNull(" \t"), "none");
    EXPECT_EQ(QrPayload::safeNull(" a "), " a ");
}

// Payloads made of the grammar's pieces and of hostile characters: each gets exactly one
// outcome, and every address stays on the back end with every value encoded.
TEST_F(QrPayloadTest, FuzzedPayloadsNeverLeaveTheBackEndOrCarryRawValues)
{
    QRandomGenerator random(20250304);
    const QStringList prefixes{"p", "3t", "m", "3m", "y", "y3", "c", "3c", "ot", "3ot", "P", "x", "", "https:",
                               "http://h.invalid/otomat/", "https://h.invalid/Otomat/a/"};
    const QList<QString> pieces{"a", "Z9", "..", ".", "", " ", "%2E%2E", "%2F", "/", "?", "#", "&", "=", "+", "%",
                                "targetServer=evil.invalid", "..%2F..", "ç", "İ", "\u200f", QString(QChar(0x01)),
                                "\n", "http://evil.invalid", "@evil.invalid", "\\", ";", "'", "\""};
    const QUrl base(kBase);
    static const QRegularExpression unreserved(QStringLiteral("^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$"));
    int web = 0;
    for (int n = 0; n < 4000; ++n) {
        QString payload = prefixes.at(random.bounded(prefixes.size()));
        const int parts = random.bounded(8);
        for (int i = 0; i < parts; ++i) {
            QString part;
            for (int k = random.bounded(4); k >= 0; --k)
                part += pieces.at(random.bounded(pieces.size()));
            payload += (payload.startsWith(QLatin1String("http")) ? QStringLiteral("/") : QStringLiteral("-")) + part;
        }
        const QrPayloadResult result = QrPayload::parse(payload);
        const QString context = payload.toHtmlEscaped();
        if (result.kind == Kind::turnstile) {
            EXPECT_TRUE(QrPayload::usableSegment(result.pass.deviceId)) << context.toStdString();
            continue;
        }
        if (result.kind != Kind::web)
            continue;
        ++web;
        const QString address = QrPayload::webAddress(result.route, random.bounded(2) == 1);
        const QUrl url(address, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << context.toStdString();
        EXPECT_EQ(url.scheme(), base.scheme());
        EXPECT_EQ(url.host(), base.host()) << context.toStdString();
        EXPECT_EQ(url.port(), base.port()) << context.toStdString();
        EXPECT_FALSE(address.contains("/../") || address.contains("/./")) << context.toStdString();
        const QString path = address.section(QLatin1Char('?'), 0, 0).mid(kBase.size() + 1);
        for (const QString &segment : path.split(QLatin1Char('/'))) {
            EXPECT_TRUE(unreserved.match(segment).hasMatch()) << context.toStdString();
            EXPECT_NE(QUrl::fromPercentEncoding(segment.toLatin1()), "..") << context.toStdString();
        }
        const QString query = address.section(QLatin1Char('?'), 1);
        ASSERT_TRUE(query.startsWith(QLatin1Char('&'))) << context.toStdString();
        ASSERT_TRUE(query.endsWith(QLatin1String("&isWebView=1"))) << context.toStdString();
        int targets = 0;
        for (const QString &item : query.mid(1).split(QLatin1Char('&'))) {
            const QStringList pair = item.split(QLatin1Char('='));
            ASSERT_EQ(pair.size(), 2) << context.toStdString();
            EXPECT_TRUE(unreserved.match(pair.at(0)).hasMatch() && unreserved.match(pair.at(1)).hasMatch())
                << context.toStdString();
            if (pair.at(0) == QLatin1String("targetServer")) {
                ++targets;
                EXPECT_TRUE(pair.at(1) == "dolap.local" || pair.at(1) == "otomat.local") << context.toStdString();
            }
        }
        EXPECT_LE(targets, 1) << context.toStdString();
    }
    EXPECT_GT(web, 100) << "the generator reaches the web routes";
}

// Codes drawn with libqrencode (as the panel draws them) read back through the reader's decoder.
TEST(QrDecoderTest, CodesDrawnWithLibqrencodeDecodeToTheirPayloads)
{
    const QStringList payloads{"3t-R1-D7-S9", "m-A--C-D-E", "https://otomat.example.invalid/otomat/ABC",
                               QStringLiteral("y-Çağrı-İç-Şş-X-Y"), "ot-" + QString(300, QLatin1Char('7'))};
    for (const QString &payload : payloads) {
        const QImage modules = QrImage::modules(payload);
        ASSERT_FALSE(modules.isNull());
        const QImage frame = modules.scaled(modules.size() * 6, Qt::KeepAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QrDecoder::decode(frame), QStringList{payload}) << payload.toStdString();
    }
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(QrDecoder::decode(blank).isEmpty());
    EXPECT_TRUE(QrDecoder::decode(QImage()).isEmpty());
}
