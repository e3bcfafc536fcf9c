#include "core/controls/s_expandable_text.h"

#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

SExpandableText::SExpandableText(QString text, std::optional<TextStyle> style, QWidget *parent)
    : STappable(parent)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("sExpandableText"));
    setOnTap([this] { openDialog(); });
    setFont(fontWithStyle(font(), style));
    if (style && style->color.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, style->color);
        setPalette(p);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QStringList SExpandableText::linesAt(int width) const
{
    QStringList lines;
    if (width <= 0)
        return lines;
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int start = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == kMaxLines - 1) {
            // The last line takes the rest of the text, cut with an ellipsis.
            const QString rest = m_text.mid(start).simplified();
            lines << fontMetrics().elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << m_text.mid(line.textStart(), line.textLength()).trimmed();
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return lines;
}

QStringList SExpandableText::shownLines() const
{
    return linesAt(width());
}

int SExpandableText::heightForWidth(int width) const
{
    return qMax(1, int(linesAt(width).size())) * fontMetrics().lineSpacing();
}

QSize SExpandableText::sizeHint() const
{
    const int natural = fontMetrics().horizontalAdvance(m_text) + 2;
    const int width = qMin(natural, 320);
    return {width, heightForWidth(width)};
}

QSize SExpandableText::minimumSizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

void SExpandableText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    int y = 0;
    const int line = fontMetrics().lineSpacing();
    for (const QString &text : shownLines()) {
        painter.drawText(QRect(0, y, width(), line), Qt::AlignLeading | Qt::AlignVCenter, text);
        y += line;
    }
}

void SExpandableText::openDialog()
{
    auto *overlay = new DialogOverlay(this, true);
    overlay->setObjectName(QStringLiteral("expandableTextDialog"));
    auto *panel = new DialogPanel;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 20, 24, 20);
    auto *whole = new SText(m_text, TextStyle{.size = 12});
    whole->setObjectName(QStringLiteral("expandableTextWhole"));
    whole->setWordWrap(true);
    column->addWidget(new DialogScrollArea(whole, panel));
    DialogOverlay::Sizing sizing;
    sizing.max = QSize(560, 600);
    overlay->setPanel(panel, sizing);
    connect(overlay, &QDialog::finished, overlay, &QObject::deleteLater);
    overlay->open();
}
