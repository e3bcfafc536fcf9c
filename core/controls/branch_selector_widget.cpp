#include "core/controls/branch_selector_widget.h"

#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"

#include <QLabel>
#include <QVBoxLayout>

BranchSelectorWidget::BranchSelectorWidget(BranchQuery query, BranchBodyBuilder builder, QWidget *parent)
    : QWidget(parent)
    , m_query(std::make_shared<BranchQuery>(std::move(query)))
    , m_builder(std::move(builder))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (auto *holder = Providers::get<BranchNotifier>())
        connect(holder, &BranchNotifier::changed, this, &BranchSelectorWidget::followBranch);
    m_branch = BranchNotifier::current();
    run();
}

void BranchSelectorWidget::refresh()
{
    m_branch = BranchNotifier::current();
    run();
}

void BranchSelectorWidget::followBranch()
{
    const std::optional<ParseObject> chosen = BranchNotifier::current();
    if (sameBranch(chosen, m_branch))
        return;
    m_branch = chosen;
    run();
}

void BranchSelectorWidget::run()
{
    const quint64 generation = ++m_generation;
    showView(loadingView(), Status::loading);
    if (!*m_query) {
        showAnswer(RestResult::failure(QString()));
        return;
    }
    // The query object travels with the callback: a coroutine lambda's captures must outlive
    // its task even when this widget goes first.
    auto query = m_query;
    QCoro::connect((*query)(m_branch), this, [this, generation, query](const RestResult &result) {
        if (generation == m_generation)
            showAnswer(result);
    });
}

void BranchSelectorWidget::showAnswer(const RestResult &result)
{
    if (result.success) {
        QWidget *body = m_builder ? m_builder(this, m_branch, result.data.toObject()) : nullptr;
        showView(body ? body : new QWidget, Status::success);
    } else {
        showView(errorView(result.errorText()), Status::error);
    }
    emit answered();
}

void BranchSelectorWidget::showView(QWidget *view, Status status)
{
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
    m_view = view;
    m_status = status;
    layout()->addWidget(view);
    view->show();
}

QWidget *BranchSelectorWidget::loadingView()
{
    auto *view = SContentPrimaryContainer::progressCard();
    view->setObjectName(QStringLiteral("branchSelectorLoading"));
    return view;
}

QWidget *BranchSelectorWidget::errorView(const QString &message)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("branchSelectorError"));
    auto *column = new QVBoxLayout(view);
    column->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(message, view);
    text->setObjectName(QStringLiteral("branchSelectorErrorText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    SButton::Params params;
    params.label = Lang::txt(QStringLiteral("tekrar_dene"));
    params.onTab = [guard = QPointer<BranchSelectorWidget>(this)] {
        if (guard)
            guard->refresh();
    };
    auto *retry = new SButton(std::move(params), view);
    retry->setObjectName(QStringLiteral("branchSelectorRetry"));
    column->addWidget(retry, 0, Qt::AlignHCenter);
    return view;
}
