#include "core/controls/code_block.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/template.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kOuter = 8;
constexpr int kPadding = 12;
constexpr int kInner = 8;
constexpr int kCopyRoom = 24;
}

CodeBlock::CodeBlock(const QString &code, QWidget *parent)
    : QWidget(parent)
    , m_code(code)
{
    setObjectName(QStringLiteral("codeBlock"));
    setMinimumHeight(kMinHeight + 2 * kOuter);
    auto *column = new QVBoxLayout(this);
    // The copy button stands in the top end corner: the code keeps clear of it.
    column->setContentsMargins(visualMargins(QMargins(kPadding + kInner, kOuter + kPadding + kInner,
                                                      kPadding + kInner + kCopyRoom, kOuter + kPadding + kInner),
                                             layoutDirection()));
    m_text = new QLabel(code, this);
    m_text->setObjectName(QStringLiteral("codeText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setWordWrap(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(14);
    m_text->setFont(mono);
    m_text->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Code reads left to right whatever the interface language.
    m_text->setLayoutDirection(Qt::LeftToRight);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    column->addWidget(m_text);
    column->addStretch(1);
    const QPointer<CodeBlock> self(this);
    m_copy = new SIconButton(Icons::content_copy, Qt::transparent, [self] {
        if (self)
            Template::copy(self, self->m_code, QStringLiteral("kod_kopyalandi"));
    }, QColor(255, 255, 255, 179), true, this);
    m_copy->setObjectName(QStringLiteral("codeCopy"));
}

void CodeBlock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize copy = m_copy->sizeHint();
    const int x = layoutDirection() == Qt::RightToLeft ? kPadding : width() - kPadding - copy.width();
    m_copy->setGeometry(x, kOuter + 4, copy.width(), copy.height());
    m_copy->raise();
}

void CodeBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0, kOuter, 0, -kOuter), 8, 8);
    painter.fillPath(path, kBackground);
}
