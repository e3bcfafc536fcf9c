#include "core/view/dialog/dialog_overlay.h"

#include "core/controls/s_box.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_parts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

DialogOverlay::DialogOverlay(QWidget *caller, bool dismissible)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_caller(caller)
    , m_callerWindow(caller ? caller->window() : nullptr)
    , m_dismissible(dismissible)
{
    setObjectName(QStringLiteral("dialogOverlay"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The text direction is the caller's, not whatever the application default is.
    if (caller)
        setLayoutDirection(caller->layoutDirection());
    if (caller)
        connect(caller, &QObject::destroyed, this, &DialogOverlay::dismiss);
    if (m_callerWindow)
        m_callerWindow->installEventFilter(this);
    coverCaller();
}

DialogOverlay::~DialogOverlay() = default;

void DialogOverlay::setPanel(QWidget *panel, Sizing sizing)
{
    m_panel = panel;
    m_sizing = sizing;
    panel->setParent(this);
    placePanel();
}

void DialogOverlay::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    placePanel();
}

void DialogOverlay::open()
{
    m_open = true;
    coverCaller();
    // Without a parent widget the window system still learns whose dialog this is: it stays
    // above the caller's window and out of the task bar.
    if (m_callerWindow && m_callerWindow->windowHandle()) {
        create();
        windowHandle()->setTransientParent(m_callerWindow->windowHandle());
    }
    QDialog::open();
    placePanel();
    if (m_panel)
        m_panel->setFocus();
}

void DialogOverlay::closeWith(const QVariant &value)
{
    finish(true, value);
}

void DialogOverlay::dismiss()
{
    finish(false, QVariant());
}

void DialogOverlay::finish(bool withValue, const QVariant &value)
{
    if (!m_open)
        return;
    m_open = false;
    m_hasValue = withValue;
    m_value = value;
    done(withValue ? QDialog::Accepted : QDialog::Rejected);
}

void DialogOverlay::reject()
{
    if (m_dismissible)
        dismiss();
}

DialogOverlay *DialogOverlay::of(QWidget *insideDialog)
{
    for (QWidget *w = insideDialog; w; w = w->parentWidget()) {
        if (auto *overlay = qobject_cast<DialogOverlay *>(w))
            return overlay;
    }
    return nullptr;
}

QColor DialogOverlay::scrimColor()
{
    return QColor(0, 0, 0, 138);
}

void DialogOverlay::coverCaller()
{
    QRect area;
    if (m_callerWindow && !m_callerWindow->size().isEmpty())
        area = m_callerWindow->geometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        setGeometry(area);
}

void DialogOverlay::placePanel()
{
    if (!m_panel)
        return;
    // A sheet may take the whole window; a dialog keeps clear of its edges.
    const QRect room = m_sizing.atBottom
                           ? rect()
                           : rect().adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);
    const int maxWidth = qMax(0, qMin(m_sizing.max.width(), room.width()));
    const int maxHeight = qMax(0, qMin(m_sizing.max.height(), room.height()));
    QSize size;
    if (m_sizing.fill) {
        size = {maxWidth, maxHeight};
    } else {
        const QSize hint = m_panel->sizeHint();
        const int width = qBound(qMin(m_sizing.minWidth, maxWidth), hint.width(), maxWidth);
        const int height = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(width) : hint.height();
        size = {width, qBound(0, height, maxHeight)};
    }
    QRect box(QPoint(0, 0), size);
    box.moveCenter(rect().center());
    if (m_sizing.atBottom)
        box.moveBottom(rect().bottom());
    m_panel->setGeometry(box);
    update();
}

bool DialogOverlay::event(QEvent *event)
{
    // A panel whose content changed asks for a new size.
    if (event->type() == QEvent::LayoutRequest)
        placePanel();
    return QDialog::event(event);
}

bool DialogOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_callerWindow && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        coverCaller();
    return QDialog::eventFilter(watched, event);
}

void DialogOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), scrimColor());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_panel && m_panel->isVisible()) {
        const ThemeData theme = ThemeApplier::current();
        BoxDecoration shadow;
        shadow.borderRadius = DialogPanel::kRadius;
        shadow.shadows = {elevationShadow(theme.dialog.elevation, QColor(0, 0, 0, 90))};
        paintBoxDecoration(painter, QRectF(m_panel->geometry()), shadow);
    }
}

void DialogOverlay::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placePanel();
}

void DialogOverlay::mousePressEvent(QMouseEvent *event)
{
    m_pressOutside = !m_panel || !m_panel->geometry().contains(event->position().toPoint());
    event->accept();
}

void DialogOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    const bool outside = !m_panel || !m_panel->geometry().contains(event->position().toPoint());
    const bool tapOutside = m_pressOutside && outside && event->button() == Qt::LeftButton;
    m_pressOutside = false;
    event->accept();
    if (tapOutside && m_dismissible)
        dismiss();
}
