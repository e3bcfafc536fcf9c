#include "core/controls/ai/ai_default_output_renderer.h"
#include "core/controls/ai/ai_rich_text.h"
#include "core/lang/lang.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// ---- AiRichText ----

struct TagCase
{
    const char *text;
    bool html;
};

class AiRichTextTags : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(AiRichTextTags, CountsOnlyTheListedOpeningTags)
{
    EXPECT_EQ(AiRichText::htmlIcerir(QString::fromUtf8(GetParam().text)), GetParam().html) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, AiRichTextTags,
                         ::testing::Values(TagCase{"<P>Büyük</P>", true}, TagCase{"satır<br/>sonu", true},
                                           TagCase{"<td class=\"x\">1</td>", true}, TagCase{"<small>", true},
                                           TagCase{"yalnız </b> kapanış", false}, TagCase{"<pre>kod</pre>", false},
                                           TagCase{"<div>blok</div>", false}, TagCase{"a < b ve b > c", false},
                                           TagCase{"<bold>", false}, TagCase{"", false}));

struct PlainCase
{
    const char *text;
    const char *plain;
};

class AiRichTextPlain : public ::testing::TestWithParam<PlainCase>
{
};

TEST_P(AiRichTextPlain, GivesTheOneLinePreview)
{
    EXPECT_EQ(AiRichText::duzMetin(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AiRichTextPlain,
    ::testing::Values(PlainCase{"<p>Bir</p><p>İki</p>", "Bir İki"}, PlainCase{"<b>Not</b>: a<br>b", "Not: a b"},
                      PlainCase{"  düz metin, etiketsiz  ", "  düz metin, etiketsiz  "},
                      PlainCase{"<ul><li>a</li><li>b &amp; c</li></ul>", "a b &amp; c"},
                      PlainCase{"<p>satır\nsatır</p>", "satır\nsatır"},
                      PlainCase{"<p>çok    boşluk</p>\n\n<p>son</p>", "çok boşluk son"}));

TEST(AiRichText, HtmlKeepsOnlyTheListedTagsWithoutTheirAttributes)
{
    const QString safe = AiRichText::guvenliHtml(QStringLiteral(
        "<p style=\"color:red\">A <img src=\"file:///etc/passwd\"><a href=\"http://x\">bağ</a>"
        "<script>alert(1)</script><style>p{}</style><!-- not --><b onclick=\"x\">B</b> 3 < 4</p><br>"));
    EXPECT_EQ(safe, QStringLiteral("<p>A bağ<b>B</b> 3 &lt; 4</p><br/>"));
}

TEST(AiRichText, HtmlViewLoadsNothingAndFollowsNoLink)
{
    AiRichText text(QStringLiteral("<p>Resim: <img src=\"file:///etc/hostname\"> ve <b>kalın</b></p>"));
    ASSERT_TRUE(text.htmlView());
    EXPECT_EQ(text.plainView(), nullptr);
    EXPECT_FALSE(text.htmlView()->openLinks());
    EXPECT_FALSE(text.htmlView()->openExternalLinks());
    EXPECT_FALSE(text.htmlView()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());
    EXPECT_EQ(text.htmlView()->document()->toPlainText(), QStringLiteral("Resim: ve kalın"));
    EXPECT_TRUE(text.htmlView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(text.htmlView()->document()->defaultFont().pixelSize(), 15);

    text.setText(QStringLiteral("artık düz\nmetin"));
    EXPECT_EQ(text.htmlView(), nullptr);
    ASSERT_TRUE(text.plainView());
    EXPECT_EQ(text.plainView()->text(), QStringLiteral("artık düz\nmetin"));
    EXPECT_TRUE(text.plainView()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// ---- AiDefaultOutputRenderer ----

QString colorOf(const QWidget *widget)
{
    return widget->property("aiColor").value<QColor>().name().toUpper();
}

// What the renderer shows, in order: "lead", "score <label> <text> <colour>", "badge <label>
// <text> <colour>", "value <label> <text>", "list <label> <items joined by |>", "empty".
QStringList rows(const AiDefaultOutputRenderer &view)
{
    QStringList out;
    if (view.findChild<QLabel *>(QStringLiteral("aiEmptyOutput")))
        out << QStringLiteral("empty");
    if (view.findChild<AiRichText *>(QStringLiteral("aiLeadText")))
        out << QStringLiteral("lead");
    for (QWidget *row : view.findChildren<QWidget *>()) {
        const QString name = row->objectName();
        const auto label = [row] {
            const QLabel *l = row->findChild<QLabel *>(QStringLiteral("aiFieldLabel"));
            return l ? l->text() : row->findChildren<QLabel *>().value(0)->text();
        };
        if (name == QLatin1String("aiScoreRow")) {
            const QLabel *value = row->findChild<QLabel *>(QStringLiteral("aiScoreValue"));
            out << QStringLiteral("score %1 %2 %3").arg(label(), value->text(), colorOf(value));
        } else if (name == QLatin1String("aiBadgeRow")) {
            const QLabel *badge = row->findChild<QLabel *>(QStringLiteral("aiBadge"));
            out << QStringLiteral("badge %1 %2 %3").arg(label(), badge->text(), colorOf(badge));
        } else if (name == QLatin1String("aiValueRow")) {
            out << QStringLiteral("value %1 %2").arg(label(), row->findChild<QLabel *>(QStringLiteral("aiValue"))->text());
        } else if (name == QLatin1String("aiListSection")) {
            QStringList items;
            for (QLabel *item : row->findChildren<QLabel *>(QStringLiteral("aiListItem")))
                items << item->text();
            out << QStringLiteral("list %1 %2").arg(row->findChild<QLabel *>(QStringLiteral("aiListHeading"))->text(),
                                                    items.join(QLatin1Char('|')));
        }
    }
    return out;
}

QStringList rowsOf(const QByteArray &json)
{
    const std::optional<JsonNode> node = JsonNode::parse(json);
    EXPECT_TRUE(node);
    const AiDefaultOutputRenderer view(node.value_or(JsonNode()));
    return rows(view);
}

struct FieldCase
{
    std::string name;
    QByteArray json;
    QStringList rows;
};

class AiOutputFields : public ::testing::TestWithParam<FieldCase>
{
protected:
    void SetUp() override { Lang::setLanguage(QStringLiteral("tr")); }
};

TEST_P(AiOutputFields, ShowEachValueInItsKindOfRow)
{
    EXPECT_EQ(rowsOf(GetParam().json), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, AiOutputFields,
    ::testing::Values(
        FieldCase{"Empty", "{}", {"empty"}},
        FieldCase{"Score82", R"({"riskSkoru":82})", {"score Risk Skoru 82/100 #4CAF50"}},
        FieldCase{"Puan50", R"({"genelPuan":50})", {"score Genel Puan 50/100 #FFA000"}},
        FieldCase{"Score49Point5", R"({"score":49.5})", {"score Score 50/100 #FF5252"}},
        FieldCase{"Score100", R"({"genelSkor":100})", {"score Genel Skor 100/100 #4CAF50"}},
        FieldCase{"ScoreOutOfRange", R"({"skor":150,"puan":-1})", {"value Skor 150", "value Puan -1"}},
        FieldCase{"PlainNumbers", R"({"adet":42,"oran":5.0,"tutar":0.10})",
                  {"value Adet 42", "value Oran 5.0", "value Tutar 0.1"}},
        FieldCase{"ScoreAsText", R"({"skor":"85"})", {"badge Skor 85 #455A64"}},
        FieldCase{"Badges", R"({"durum":"Uygun","seviye":"ORTA","karar":"hayır","risk":"KÖTÜ"})",
                  {"badge Durum Uygun #388E3C", "badge Seviye ORTA #FF8F00", "badge Karar hayır #D50000",
                   "badge Risk KÖTÜ #D50000"}},
        FieldCase{"TextsThatAreNoBadges", R"({"not":"iyi değil","kod":"abcdefghijklmnopqrstuvwxy","iki":"a\nb"})",
                  {"value Not iyi değil", "value Kod abcdefghijklmnopqrstuvwxy", "value Iki a\nb"}},
        FieldCase{"Flags", R"({"aktif":true,"silindi":false})", {"value Aktif Evet", "value Silindi Hayır"}},
        FieldCase{"Nothing", R"({"a":null,"b":"  ","c":[],"d":{},"e":["", null, " "],"f":{"x":null,"y":""}})", {}},
        FieldCase{"List", R"({"oneriler":["a","",null," b ",3]})", {"list Oneriler a| b |3"}},
        FieldCase{"NestedMap", R"({"detay":{"x":0},"makro":{"b":1,"a":2.0}})",
                  {"value Detay {\"x\":0}", "value Makro {\"b\":1,\"a\":2.0}"}},
        FieldCase{"WrittenOrder", R"({"zeta":"z1","alfa":"a1","orta":"o1"})",
                  {"badge Zeta z1 #455A64", "badge Alfa a1 #455A64", "badge Orta o1 #455A64"}}),
    [](const auto &info) { return info.param.name; });

TEST(AiOutputLead, TheLongestTextFrom80UnitsLeadsWithoutALabel)
{
    const QString a79 = QString(79, QLatin1Char('x'));
    EXPECT_EQ(rowsOf("{\"ozet\":\"" + a79.toUtf8() + "\"}"), QStringList{"value Ozet " + a79});

    const QString a80 = QString(80, QLatin1Char('x'));
    const AiDefaultOutputRenderer eighty(JsonNode::parse(QByteArray("{\"ozet\":\"") + a80.toUtf8() + "\"}").value());
    EXPECT_EQ(rows(eighty), QStringList{"lead"});
    EXPECT_EQ(eighty.findChild<AiRichText *>(QStringLiteral("aiLeadText"))->text(), a80);

    // Two long texts: the longer leads, the other is a row; of equal ones the first leads.
    const QString a120 = QString(120, QLatin1Char('u'));
    const QString a90 = QString(90, QLatin1Char('d'));
    const AiDefaultOutputRenderer two(JsonNode::parse(QStringLiteral(R"({"kisa":"%1","uzun":"%2","esit":"%2"})")
                                                          .arg(a90, a120)).value());
    EXPECT_EQ(two.findChild<AiRichText *>(QStringLiteral("aiLeadText"))->text(), a120);
    EXPECT_EQ(rows(two), (QStringList{"lead", "value Kisa " + a90, "value Esit " + a120}));
}

TEST(AiOutputLabels, HumanLabel)
{
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("riskSkoru"), "Risk Skoru");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("ozet"), "Ozet");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("AIScore"), "A I Score");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("risk_seviyesi"), "Risk_seviyesi");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel(""), "");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("   "), "");
    EXPECT_EQ(AiDefaultOutputRenderer::humanLabel("çalışmaSüresi"), "Çalışma Süresi");
}

TEST(AiOutputScore, BarFollowsTheUnroundedValue)
{
    const AiDefaultOutputRenderer view(QJsonObject{{"skor", 82}});
    QWidget *bar = view.findChild<QWidget *>(QStringLiteral("aiScoreBar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(AiDefaultOutputRenderer::scoreColor(74.99), AiDefaultOutputRenderer::kScoreMiddle);
    EXPECT_EQ(AiDefaultOutputRenderer::scoreColor(75), AiDefaultOutputRenderer::kScoreHigh);
    EXPECT_EQ(AiDefaultOutputRenderer::scoreColor(49.999), AiDefaultOutputRenderer::kScoreLow);
}

} // namespace
