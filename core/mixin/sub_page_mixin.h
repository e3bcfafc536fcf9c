#pragma once

#include "core/api/rest_result.h"
#include "core/mixin/page_key.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QWidget>
#include <optional>

class BranchSelectorWidget;

// Holds a branch-bound body and carries the key of the branch it was built for
// ("keepalive_" followed by the branch's id, or "keepalive_default"). The body lives as long
// as the wrapper, whatever its surroundings show; a new branch gets a new wrapper.
class KeepAliveWrapper : public QWidget
{
    Q_OBJECT
public:
    KeepAliveWrapper(const QString &key, QWidget *child, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    QWidget *child() const { return m_child; }

    static QString keyFor(const std::optional<ParseObject> &branch);

private:
    QString m_key;
    QPointer<QWidget> m_child;
};

// The content page of a module home page: it loads per chosen branch and builds its body from
// the answer. The page class supplies the query and the body; build() gives the branch-bound
// view, registered under the home page's key when the page has one, else under its own.
class SubPageMixin
{
public:
    SubPageMixin() = default;
    virtual ~SubPageMixin();
    SubPageMixin(const SubPageMixin &) = delete;
    SubPageMixin &operator=(const SubPageMixin &) = delete;

    // The load for a branch (nothing for all branches).
    virtual QCoro::Task<RestResult> query(std::optional<ParseObject> branch) = 0;
    // The body from the branch and the answer's data map.
    virtual QWidget *getBody(QWidget *context, const std::optional<ParseObject> &branch, const QJsonObject &data) = 0;
    // Whether each branch's body is kept in its own wrapper.
    virtual bool keepAlive() const { return false; }

    // The branch-bound view; `pageKey` is the key the home page handed to its body, if any.
    BranchSelectorWidget *build(QWidget *context, PageKeyPtr pageKey = nullptr);
    // Asks the view under the key to load again.
    void refresh();

    PageKeyPtr ownKey() const { return m_ownKey; }

private:
    PageKeyPtr m_ownKey = std::make_shared<PageKey>();
    PageKeyPtr m_usedKey;
};
