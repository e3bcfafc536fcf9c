#include "core/controls/s_expandable_text.h"

#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QVBoxLayout>

SExpandableText::SExpandableText(QString text, std::optional<TextStyle> style, QWidget *parent)
    : STappable(parent)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("sExpandableText"));
    setOnTap([this] { openDialog(); });
    m_lines = new ClampedText(m_text, kMaxLines, this);
    m_lines->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lines->setFont(fontWithStyle(m_lines->font(), style));
    if (style && style->color.isValid()) {
        QPalette p = m_lines->palette();
        p.setColor(QPalette::WindowText, style->color);
        m_lines->setPalette(p);
    }
    bareColumn(this)->addWidget(m_lines);
}

QStringList SExpandableText::shownLines() const
{
    return m_lines->shownLines(m_lines->width());
}

int SExpandableText::heightForWidth(int width) const
{
    return m_lines->heightForWidth(width);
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
