#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

// A navigator: a stack of pages of which only the top one shows. Pushing a page gives a task
// that completes with the value the page was closed with; when the stack itself goes away every
// open page completes with an empty value, so no awaiting caller is left hanging.
//
// The application frame holds the root stack; every page area of the panel holds one of its own.
class PageStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);
    ~PageStack() override;

    // The stack that holds the given widget (the nearest one around it, or the widget itself when
    // it is a stack); nullptr when none.
    static PageStack *of(const QWidget *context);
    // The page of this stack that holds the given widget; nullptr when it lies in none.
    QWidget *pageOf(const QWidget *context) const;

    // Sets the first page: it cannot be popped and completes nobody. Replaces every page.
    void setRoot(QWidget *page);
    // Shows the page on top and takes it over; the task completes when it is popped.
    QCoro::Task<QVariant> push(QWidget *page);
    // Replaces every page, the root included, by this one (nothing can go back to them).
    void replaceAll(QWidget *page);

    // Closes the top page with the result, unless it is the root; false when nothing was closed.
    bool maybePop(const QVariant &result = {});
    // Closes the given page and every page above it; the given page completes with the result,
    // the ones above with nothing. The root cannot be closed.
    bool popPage(QWidget *page, const QVariant &result = {});
    // Closes every page above the root, the topmost first.
    void popUntilRoot();
    bool canPop() const { return count() > 1; }
    int depth() const { return count(); }

    // Closes the page that holds the context on its stack with the result (the page-level
    // "go back"); false when the context lies on no stack or in its root page.
    static bool pop(const QWidget *context, const QVariant &result = {});

signals:
    void pushed(QWidget *page);
    void popped(QWidget *page);

private:
    struct Route;
    void complete(Route *route, const QVariant &result);
    QList<Route *> m_routes;  // one per pushed page, bottom first
};
