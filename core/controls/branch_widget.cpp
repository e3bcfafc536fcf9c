#include "core/controls/branch_widget.h"

#include "core/controls/s_layout.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"

#include <QVBoxLayout>

BranchWidget::BranchWidget(BranchWidgetBuilder builder, QWidget *parent)
    : QWidget(parent)
    , m_builder(std::move(builder))
    , m_branch(BranchNotifier::current())
{
    bareColumn(this);
    if (auto *holder = Providers::get<BranchNotifier>())
        connect(holder, &BranchNotifier::changed, this, &BranchWidget::followBranch);
}

void BranchWidget::showEvent(QShowEvent *event)
{
    if (!m_built)
        build();
    QWidget::showEvent(event);
}

void BranchWidget::followBranch()
{
    const std::optional<ParseObject> chosen = BranchNotifier::current();
    if (sameBranch(chosen, m_branch))
        return;
    m_branch = chosen;
    build();
}

void BranchWidget::build()
{
    m_built = true;
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = m_builder ? m_builder(this, m_branch) : nullptr;
    if (m_body) {
        layout()->addWidget(m_body);
        m_body->show();
    }
}
