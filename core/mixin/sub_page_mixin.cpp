#include "core/mixin/sub_page_mixin.h"

#include "core/controls/branch_selector_widget.h"

#include <QVBoxLayout>

KeepAliveWrapper::KeepAliveWrapper(const QString &key, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_key(key)
    , m_child(child)
{
    setObjectName(key);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child)
        layout->addWidget(child);
}

QString KeepAliveWrapper::keyFor(const std::optional<ParseObject> &branch)
{
    return QStringLiteral("keepalive_") + (branch ? branch->objectId() : QStringLiteral("default"));
}

SubPageMixin::~SubPageMixin() = default;

BranchSelectorWidget *SubPageMixin::build(QWidget *context, PageKeyPtr pageKey)
{
    Q_UNUSED(context);
    m_usedKey = pageKey ? std::move(pageKey) : m_ownKey;
    // The builder may outlive this object only together with the view, which the page owns.
    auto *view = new BranchSelectorWidget(
        [this](std::optional<ParseObject> branch) { return query(std::move(branch)); },
        [this](QWidget *ctx, const std::optional<ParseObject> &branch, const QJsonObject &data) -> QWidget * {
            QWidget *body = getBody(ctx, branch, data);
            if (!keepAlive())
                return body;
            return new KeepAliveWrapper(KeepAliveWrapper::keyFor(branch), body);
        });
    m_usedKey->attach(view);
    return view;
}

void SubPageMixin::refresh()
{
    if (!m_usedKey)
        return;
    if (auto *view = m_usedKey->current<BranchSelectorWidget>())
        view->refresh();
}
