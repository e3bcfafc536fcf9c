#include "core/controls/ai/ai_rich_text.h"

#include "core/controls/s_text.h"

#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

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

// ---- AiHtmlView ----

AiHtmlView::AiHtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    document()->setDocumentMargin(0);
}

void AiHtmlView::showHtml(const QString &html, double fontSize, double lineHeight)
{
    QFont font = this->font();
    font.setPixelSize(qMax(1, qRound(fontSize)));
    document()->setDefaultFont(font);
    setHtml(html);
    // The whole text at the body's line height.
    QTextCursor cursor(document());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(lineHeight * 100, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
    fitHeight();
}

QVariant AiHtmlView::loadResource(int, const QUrl &)
{
    return {};
}

int AiHtmlView::heightForWidth(int width) const
{
    QTextDocument *doc = document();
    const qreal previous = doc->textWidth();
    doc->setTextWidth(width);
    const int height = int(std::ceil(doc->size().height()));
    doc->setTextWidth(previous);
    return height;
}

QSize AiHtmlView::sizeHint() const
{
    const int width = qMax(200, viewport()->width());
    return {width, heightForWidth(width)};
}

QSize AiHtmlView::minimumSizeHint() const
{
    return {0, height()};
}

void AiHtmlView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    fitHeight();
}

void AiHtmlView::fitHeight()
{
    document()->setTextWidth(viewport()->width());
    const int height = int(std::ceil(document()->size().height()));
    if (height != this->height())
        setFixedHeight(height);
}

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
            m_html = new AiHtmlView(this);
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
