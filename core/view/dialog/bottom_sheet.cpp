#include "core/view/dialog/bottom_sheet.h"

#include "core/controls/s_glyph.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QCoroSignal>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The grab bar at the sheet's top.
class SheetHandle : public QWidget
{
public:
    explicit SheetHandle(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("bottomSheetHandle"));
        setFixedHeight(24);
        setCursor(Qt::SizeVerCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(ThemeApplier::colors().onSurfaceVariant(), 0.4));
        QRectF bar(0, 0, 32, 4);
        bar.moveCenter(QRectF(rect()).center());
        p.drawRoundedRect(bar, 2, 2);
    }
};

} // namespace

BottomSheet::BottomSheet(QWidget *content, BottomSheetOptions options, QWidget *parent)
    : DialogPanel(parent)
    , m_options(options)
    , m_share(std::clamp(options.initialShare, options.minShare, options.maxShare))
    , m_handle(new SheetHandle(this))
{
    setObjectName(QStringLiteral("bottomSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_handle);
    if (content)
        column->addWidget(content, 1);
    m_handle->installEventFilter(this);
}

QCoro::Task<QVariant> BottomSheet::open(QWidget *content, QPointer<QWidget> context, BottomSheetOptions options)
{
    if (!context) {
        delete content;
        co_return QVariant();
    }
    auto *overlay = new DialogOverlay(context, true);
    auto *sheet = new BottomSheet(content, options);
    DialogOverlay::Sizing sizing;
    sizing.atBottom = true;
    sizing.max.setWidth(options.maxWidth);
    sizing.minWidth = options.maxWidth;
    overlay->setPanel(sheet, sizing);
    overlay->open();
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    const QVariant value = overlay->value();
    overlay->deleteLater();
    co_return value;
}

int BottomSheet::windowHeight() const
{
    return parentWidget() ? parentWidget()->height() : 0;
}

void BottomSheet::setShare(double share)
{
    const double kept = std::clamp(share, m_options.minShare, m_options.maxShare);
    if (kept == m_share)
        return;
    m_share = kept;
    updateGeometry();
}

QSize BottomSheet::sizeHint() const
{
    return {m_options.maxWidth, int(windowHeight() * m_share)};
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return DialogPanel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragFrom = m_share;
        m_dragStartY = static_cast<QMouseEvent *>(event)->globalPosition().y();
        return true;
    case QEvent::MouseMove:
        if (m_dragFrom && windowHeight() > 0) {
            const double moved = static_cast<QMouseEvent *>(event)->globalPosition().y() - m_dragStartY;
            setShare(*m_dragFrom - moved / windowHeight());
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        return true;
    default:
        return DialogPanel::eventFilter(watched, event);
    }
}
