#include "core/controls/ai/ai_default_output_renderer.h"

#include "core/controls/ai/ai_rich_text.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A thin bar filled to a fraction over a grey track.
class ScoreBar : public QWidget
{
public:
    ScoreBar(double fraction, QColor color, QWidget *parent)
        : QWidget(parent)
        , m_fraction(fraction)
        , m_color(std::move(color))
    {
        setObjectName(QStringLiteral("aiScoreBar"));
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    double fraction() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF track = rect();
        p.setBrush(withAlpha(QColor(Qt::gray), 0.25));
        p.drawRoundedRect(track, 3, 3);
        QRectF filled = track;
        filled.setWidth(track.width() * m_fraction);
        if (layoutDirection() == Qt::RightToLeft)
            filled.moveRight(track.right());
        p.setBrush(m_color);
        p.drawRoundedRect(filled, 3, 3);
    }

private:
    double m_fraction;
    QColor m_color;
};

QLabel *rowLabel(const QString &label, QWidget *parent)
{
    auto *text = new QLabel(label, parent);
    text->setObjectName(QStringLiteral("aiFieldLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFixedWidth(AiDefaultOutputRenderer::kLabelWidth);
    text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    QFont font = text->font();
    font.setWeight(QFont::DemiBold);
    text->setFont(font);
    return text;
}

QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    return layout;
}

// The text form of a list item: a text as it is, a number as written, null as the empty text.
QString itemText(const JsonNode &item)
{
    switch (item.kind()) {
    case JsonNode::Kind::null: return {};
    case JsonNode::Kind::string: return item.text();
    case JsonNode::Kind::number: return item.numberText();
    default: return item.toCompactJson();
    }
}

// Numbers and flags always count as filled; texts, lists and maps only with content.
bool filled(const JsonNode &value)
{
    switch (value.kind()) {
    case JsonNode::Kind::null: return false;
    case JsonNode::Kind::string: return !value.text().trimmed().isEmpty();
    case JsonNode::Kind::array: return !value.items().empty();
    case JsonNode::Kind::object: return !value.members().empty();
    default: return true;
    }
}

} // namespace

AiDefaultOutputRenderer::AiDefaultOutputRenderer(JsonNode output, QWidget *parent)
    : QWidget(parent)
    , m_output(std::move(output))
{
    build();
}

AiDefaultOutputRenderer::AiDefaultOutputRenderer(const QJsonObject &output, QWidget *parent)
    : AiDefaultOutputRenderer(JsonNode::fromJson(output), parent)
{
}

QString AiDefaultOutputRenderer::humanLabel(const QString &key)
{
    QString spaced;
    spaced.reserve(key.size() * 2);
    for (const QChar c : key) {
        if (c >= u'A' && c <= u'Z')
            spaced += QLatin1Char(' ');
        spaced += c;
    }
    spaced = spaced.trimmed();
    if (!spaced.isEmpty())
        spaced[0] = spaced.at(0).toUpper();
    return spaced;
}

QColor AiDefaultOutputRenderer::badgeColor(const QString &text)
{
    static const QStringList positive{"uygun", "ok", "iyi", "evet", "yes", "good", "high", "success"};
    static const QStringList warning{"kismi", "kısmi", "orta", "warn", "warning", "medium", "review"};
    static const QStringList negative{"uygunsuz", "hayir", "hayır", "no", "kötü", "kotu", "bad", "low", "fail", "danger"};
    // Unicode lower-casing, the same everywhere: a capital I becomes a dotted i.
    const QString word = text.toLower();
    if (positive.contains(word))
        return kPositive;
    if (warning.contains(word))
        return kWarning;
    if (negative.contains(word))
        return kNegative;
    return kNeutral;
}

QColor AiDefaultOutputRenderer::scoreColor(double value)
{
    const double fraction = std::clamp(value / 100, 0.0, 1.0);
    if (fraction >= 0.75)
        return kScoreHigh;
    if (fraction >= 0.5)
        return kScoreMiddle;
    return kScoreLow;
}

void AiDefaultOutputRenderer::build()
{
    setObjectName(QStringLiteral("aiDefaultOutput"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::vector<JsonNode::Member> &members = m_output.members();
    if (members.empty()) {
        auto *empty = new SText(QStringLiteral("(boş yanıt)"), std::nullopt, Qt::AlignLeading, this);
        empty->setObjectName(QStringLiteral("aiEmptyOutput"));
        column->addWidget(empty);
        return;
    }

    // The longest text leads, when it is long enough to be the answer itself.
    const JsonNode::Member *lead = nullptr;
    for (const JsonNode::Member &m : members) {
        if (m.second.isString() && (!lead || m.second.text().size() > lead->second.text().size()))
            lead = &m;
    }
    if (lead && lead->second.text().size() < kLeadMinLength)
        lead = nullptr;
    if (lead) {
        TextStyle style = ThemeApplier::textTheme().bodyMedium;
        style.size = AiRichText::kDefaultFontSize;
        style.height = AiRichText::kLineHeight;
        auto *text = new AiRichText(lead->second.text(), style, this);
        text->setObjectName(QStringLiteral("aiLeadText"));
        column->addWidget(text);
        column->addSpacing(16);
    }

    auto *rows = new QWidget;
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(4);
    for (const JsonNode::Member &m : members) {
        if (&m == lead)
            continue;
        if (QWidget *row = renderField(m.first, m.second))
            rowColumn->addWidget(row);
    }
    if (rowColumn->isEmpty()) {
        delete rows;
        column->addStretch(1);
        return;
    }
    SContentPrimaryContainerOptions card;
    card.margin = QMargins();
    card.key = QStringLiteral("aiOutputRows");
    column->addWidget(new SContentPrimaryContainer(rows, card, this));
}

QWidget *AiDefaultOutputRenderer::renderField(const QString &key, const JsonNode &value)
{
    const QString label = humanLabel(key);
    switch (value.kind()) {
    case JsonNode::Kind::null:
        return nullptr;
    case JsonNode::Kind::number: {
        const QString lower = key.toLower();
        const bool scoreKey = lower.contains(QLatin1String("skor")) || lower.contains(QLatin1String("score"))
                           || lower.contains(QLatin1String("puan"));
        if (scoreKey && value.toDouble() >= 0 && value.toDouble() <= 100)
            return scoreRow(label, value.toDouble());
        return kvRow(label, value.numberText());
    }
    case JsonNode::Kind::boolean:
        return kvRow(label, Lang::txt(value.toBool() ? QStringLiteral("evet") : QStringLiteral("hayir")));
    case JsonNode::Kind::string: {
        const QString text = value.text().trimmed();
        if (text.isEmpty())
            return nullptr;
        if (text.size() <= 24 && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char(' ')))
            return badgeRow(label, text);
        return kvRow(label, text);
    }
    case JsonNode::Kind::array: {
        QStringList items;
        for (const JsonNode &item : value.items()) {
            const QString text = itemText(item);
            if (!text.trimmed().isEmpty())
                items << text;
        }
        return items.isEmpty() ? nullptr : listSection(label, items);
    }
    case JsonNode::Kind::object: {
        const bool anyFilled = std::any_of(value.members().begin(), value.members().end(),
                                           [](const JsonNode::Member &m) { return filled(m.second); });
        return anyFilled ? kvRow(label, value.toCompactJson()) : nullptr;
    }
    }
    return nullptr;
}

QWidget *AiDefaultOutputRenderer::scoreRow(const QString &label, double value)
{
    const QColor color = scoreColor(value);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("aiScoreRow"));
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    auto *line = new QHBoxLayout;
    auto *name = new QLabel(label, row);
    name->setTextFormat(Qt::PlainText);
    QFont font = name->font();
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    line->addWidget(name, 1);
    auto *number = new QLabel(QString::number(std::round(value), 'f', 0) + QStringLiteral("/100"), row);
    number->setObjectName(QStringLiteral("aiScoreValue"));
    number->setProperty("aiColor", color);
    number->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(color.name()));
    line->addWidget(number);
    column->addLayout(line);
    column->addWidget(new ScoreBar(std::clamp(value / 100, 0.0, 1.0), color, row));
    return row;
}

QWidget *AiDefaultOutputRenderer::badgeRow(const QString &label, const QString &text)
{
    const QColor color = badgeColor(text);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("aiBadgeRow"));
    QHBoxLayout *layout = rowLayout(row);
    layout->addWidget(rowLabel(label, row), 0, Qt::AlignTop);
    auto *pill = new QLabel(text, row);
    pill->setObjectName(QStringLiteral("aiBadge"));
    pill->setProperty("aiColor", color);
    pill->setTextFormat(Qt::PlainText);
    pill->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %1; "
                                       "border-radius: 10px; padding: 2px 10px; font-weight: 600; }")
                            .arg(color.name(), withAlpha(color, 0.12).name(QColor::HexArgb)));
    layout->addWidget(pill, 0, Qt::AlignTop);
    layout->addStretch(1);
    return row;
}

QWidget *AiDefaultOutputRenderer::kvRow(const QString &label, const QString &text)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("aiValueRow"));
    QHBoxLayout *layout = rowLayout(row);
    layout->addWidget(rowLabel(label, row), 0, Qt::AlignTop);
    auto *value = new SText(text, std::nullopt, Qt::AlignLeading, row);
    value->setObjectName(QStringLiteral("aiValue"));
    value->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    layout->addWidget(value, 1, Qt::AlignTop);
    return row;
}

QWidget *AiDefaultOutputRenderer::listSection(const QString &label, const QStringList &items)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("aiListSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(4);
    auto *heading = new QLabel(label, section);
    heading->setObjectName(QStringLiteral("aiListHeading"));
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(qMax(1, qRound(ThemeApplier::textTheme().labelMedium.size)));
    heading->setFont(font);
    column->addWidget(heading);
    for (const QString &item : items) {
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        auto *dot = new QLabel(QStringLiteral("●"), section);
        dot->setStyleSheet(QStringLiteral("color: #9E9E9E; font-size: 8px;"));
        line->addWidget(dot, 0, Qt::AlignTop);
        auto *text = new SText(item, std::nullopt, Qt::AlignLeading, section);
        text->setObjectName(QStringLiteral("aiListItem"));
        line->addWidget(text, 1);
        column->addLayout(line);
    }
    return section;
}
