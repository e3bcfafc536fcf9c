#include "core/mixin/sayfa_donusu_yenileme_mixin.h"

#include "core/mixin/page_mixin.h"

#include <QEvent>
#include <QTimer>

namespace {
constexpr qint64 kMinimumGapMs = 1000;
}

// Hears the page's own show and hide events. The window being minimised or restored
// (spontaneous events) is not a page being covered.
class SayfaDonusuYenilemeMixin::Watcher : public QObject
{
public:
    explicit Watcher(SayfaDonusuYenilemeMixin &owner)
        : m_owner(owner)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_owner.m_pageWidget && !event->spontaneous()) {
            if (event->type() == QEvent::Hide)
                m_owner.visibilityChanged(false);
            else if (event->type() == QEvent::Show)
                m_owner.visibilityChanged(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SayfaDonusuYenilemeMixin &m_owner;
};

SayfaDonusuYenilemeMixin::SayfaDonusuYenilemeMixin(PageMixin &page)
    : m_page(page)
    , m_watcher(std::make_unique<Watcher>(*this))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

SayfaDonusuYenilemeMixin::~SayfaDonusuYenilemeMixin()
{
    dispose();
}

void SayfaDonusuYenilemeMixin::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); });
}

void SayfaDonusuYenilemeMixin::didChangeDependencies(QWidget *pageWidget)
{
    if (pageWidget == m_pageWidget)
        return;
    if (m_pageWidget)
        m_pageWidget->removeEventFilter(m_watcher.get());
    m_pageWidget = pageWidget;
    if (!pageWidget)
        return;
    pageWidget->installEventFilter(m_watcher.get());
    // Covered means: its window shows, the page does not. A page still being built shows in no
    // window yet and is not covered.
    if (!pageWidget->isVisible() && pageWidget->window() != pageWidget && pageWidget->window()->isVisible())
        m_wasHidden = true;
}

void SayfaDonusuYenilemeMixin::visibilityChanged(bool visible)
{
    if (!visible) {
        m_wasHidden = true;
        return;
    }
    if (!m_wasHidden)
        return;
    m_wasHidden = false;
    // After the page has been laid out again.
    QTimer::singleShot(0, m_watcher.get(), [this] { panoyuYenile(); });
}

void SayfaDonusuYenilemeMixin::panoyuYenile()
{
    if (!m_pageWidget)
        return;
    const QDateTime now = m_clock();
    if (m_lastRefresh && m_lastRefresh->msecsTo(now) < kMinimumGapMs)
        return;
    m_lastRefresh = now;
    m_page.refreshContent();
}

void SayfaDonusuYenilemeMixin::dispose()
{
    if (m_pageWidget)
        m_pageWidget->removeEventFilter(m_watcher.get());
    m_pageWidget = nullptr;
}
