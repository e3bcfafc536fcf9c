#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class PageMixin;

// Reloads a module home page's content when the page shows again after another page covered
// it (a page stack hides the pages below the top one), at most once a second. The clock can be
// replaced so that the one-second rule is testable without waiting.
class SayfaDonusuYenilemeMixin
{
public:
    using Clock = std::function<QDateTime()>;

    explicit SayfaDonusuYenilemeMixin(PageMixin &page);
    virtual ~SayfaDonusuYenilemeMixin();
    SayfaDonusuYenilemeMixin(const SayfaDonusuYenilemeMixin &) = delete;
    SayfaDonusuYenilemeMixin &operator=(const SayfaDonusuYenilemeMixin &) = delete;

    // Follows the visibility of the page widget; following the same widget again does nothing.
    // A page connected while it is covered reloads when it shows.
    void didChangeDependencies(QWidget *pageWidget);
    // Reloads the content unless the page is gone or the last reload was less than a second ago.
    void panoyuYenile();
    // Stops following the page.
    void dispose();

    void setClock(Clock clock);
    bool wasHidden() const { return m_wasHidden; }
    std::optional<QDateTime> lastRefresh() const { return m_lastRefresh; }

private:
    class Watcher;
    void visibilityChanged(bool visible);

    PageMixin &m_page;
    QPointer<QWidget> m_pageWidget;
    std::unique_ptr<Watcher> m_watcher;
    bool m_wasHidden = false;
    std::optional<QDateTime> m_lastRefresh;
    Clock m_clock;
};
