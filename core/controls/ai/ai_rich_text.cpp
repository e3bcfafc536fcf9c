#include "core/controls/ai/ai_rich_text.h"

#include "core/controls/s_text.h"
#include "core/view/sistem_duyuru_page.h"

#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QRegularExpression &tagPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(<(b|i|u|br|p|ul|ol|li|h4|table|tr|td|th|small)(\s[^>]*)?/?>)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QSet<QString> &allowedTags()
{
    static const QSet<QString> tags{"b", "i", "u", "br", "p", "ul", "ol", "li", "h4", "table", "tr", "td", "th", "small"};
    return tags;
}

QString escapedAngles(QStringView text)
{
    QString out = text.toString();
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

} // namespace

// ---- AiRichText ----

AiRichText::AiRichText(QString text, std::optional<TextStyle> style, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_style(std::move(style))
{
    setObjectName(QStringLiteral("aiRichText"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    showText();
}

void AiRichText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    showText();
}

void AiRichText::showText()
{
    const bool html = htmlIcerir(m_text);
    if (html) {
        delete m_plain;
        if (!m_html) {
            // No pictures are allowed, and no link survives the cleaning.
            m_html = new SafeHtmlView(QString(), 1.0, {}, this);
            m_html->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            layout()->addWidget(m_html);
        }
        const double size = m_style && m_style->size > 0 ? m_style->size : kDefaultFontSize;
        m_html->showHtml(guvenliHtml(m_text), size, kLineHeight);
        return;
    }
    delete m_html;
    if (!m_plain) {
        m_plain = new SText(QString(), m_style, Qt::AlignLeading, this);
        m_plain->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        m_plain->setContextMenuPolicy(Qt::DefaultContextMenu);
        layout()->addWidget(m_plain);
    }
    m_plain->setText(m_text);
}

bool AiRichText::hasHeightForWidth() const
{
    return true;
}

int AiRichText::heightForWidth(int width) const
{
    if (m_html)
        return m_html->heightForWidth(width);
    return m_plain ? m_plain->heightForWidth(width) : 0;
}

bool AiRichText::htmlIcerir(const QString &text)
{
    return tagPattern().match(text).hasMatch();
}

QString AiRichText::duzMetin(const QString &text)
{
    if (!htmlIcerir(text))
        return text;
    static const QRegularExpression lineBreak(QStringLiteral(R"(<br\s*/?>)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blockEnd(QStringLiteral(R"(</(p|li|tr|h4|table|ul|ol)>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyTag(QStringLiteral(R"(<[^>]+>)"));
    static const QRegularExpression spaces(QStringLiteral(R"(\s{2,})"));
    QString plain = text;
    plain.replace(lineBreak, QStringLiteral(" "));
    plain.replace(blockEnd, QStringLiteral(" "));
    plain.remove(anyTag);
    plain.replace(spaces, QStringLiteral(" "));
    return plain.trimmed();
}

QString AiRichText::guvenliHtml(const QString &text)
{
    static const QRegularExpression markup(QStringLiteral(R"(<!--.*?(-->|$)|<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = markup.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < at)
            continue;  // inside content already dropped
        out += escapedAngles(QStringView(text).mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        const QString name = m.captured(3).toLower();
        if (name.isEmpty())
            continue;  // a comment
        const bool closing = !m.captured(2).isEmpty();
        if (allowedTags().contains(name)) {
            out += name == QLatin1String("br") ? QStringLiteral("<br/>")
                                               : QStringLiteral("<%1%2>").arg(closing ? QStringLiteral("/") : QString(), name);
            continue;
        }
        // What a script, a style or a head holds is never text to show.
        if (!closing && (name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("head")
                         || name == QLatin1String("title"))) {
            const QRegularExpression end(QStringLiteral("</%1\\s*>").arg(name), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch closeTag = end.match(text, at);
            at = closeTag.hasMatch() ? closeTag.capturedEnd() : text.size();
        }
    }
    out += escapedAngles(QStringView(text).mid(at));
    return out;
}
