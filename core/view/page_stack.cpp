#include "core/view/page_stack.h"

#include <QCoro/QCoroSignal>
#include <memory>

// The completion of one pushed page. The pushing coroutine owns it, so it outlives the stack:
// its signal is awaited through a queued connection, and a caller resumes from the event loop.
class RouteCompletion : public QObject
{
    Q_OBJECT
signals:
    void done(const QVariant &result);
};

struct PageStack::Route
{
    QPointer<QWidget> page;
    RouteCompletion *completion = nullptr;
};

PageStack::PageStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

PageStack::~PageStack()
{
    // The awaiting callers resume from the event loop (the completion signal is awaited through a
    // queued connection), after the stack is gone.
    for (Route *route : std::as_const(m_routes)) {
        emit route->completion->done(QVariant());
        delete route;
    }
    m_routes.clear();
}

PageStack *PageStack::of(const QWidget *context)
{
    for (QWidget *widget = const_cast<QWidget *>(context); widget; widget = widget->parentWidget()) {
        if (auto *stack = qobject_cast<PageStack *>(widget))
            return stack;
    }
    return nullptr;
}

QWidget *PageStack::pageOf(const QWidget *context) const
{
    for (const QWidget *widget = context; widget; widget = widget->parentWidget()) {
        if (widget->parentWidget() == this && indexOf(const_cast<QWidget *>(widget)) >= 0)
            return const_cast<QWidget *>(widget);
    }
    return nullptr;
}

void PageStack::setRoot(QWidget *page)
{
    replaceAll(page);
}

QCoro::Task<QVariant> PageStack::push(QWidget *page)
{
    std::unique_ptr<RouteCompletion> completion(new RouteCompletion);
    m_routes.append(new Route{page, completion.get()});
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
    emit pushed(page);
    const QVariant result = co_await qCoro(completion.get(), &RouteCompletion::done);
    co_return result;
}

void PageStack::complete(Route *route, const QVariant &result)
{
    RouteCompletion *completion = route->completion;
    QWidget *page = route->page;
    m_routes.removeOne(route);
    delete route;
    if (page) {
        removeWidget(page);
        emit popped(page);
        page->hide();
        page->deleteLater();
    }
    emit completion->done(result);
}

void PageStack::replaceAll(QWidget *page)
{
    // Pushed pages complete with nothing, the topmost first; the root is simply dropped.
    while (!m_routes.isEmpty())
        complete(m_routes.last(), QVariant());
    while (count() > 0) {
        QWidget *old = widget(0);
        removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    addWidget(page);
    setCurrentWidget(page);
}

bool PageStack::maybePop(const QVariant &result)
{
    if (m_routes.isEmpty())
        return false;
    complete(m_routes.last(), result);
    return true;
}

bool PageStack::popPage(QWidget *page, const QVariant &result)
{
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        if (m_routes.at(i)->page != page)
            continue;
        while (m_routes.size() - 1 > i)
            complete(m_routes.last(), QVariant());
        complete(m_routes.last(), result);
        return true;
    }
    return false;
}

void PageStack::popUntilRoot()
{
    while (maybePop())
        ;
}

bool PageStack::pop(const QWidget *context, const QVariant &result)
{
    PageStack *stack = of(context);
    if (!stack)
        return false;
    QWidget *page = stack->pageOf(context);
    return page && stack->popPage(page, result);
}

#include "page_stack.moc"
