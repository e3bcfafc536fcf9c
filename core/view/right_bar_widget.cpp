#include "core/view/right_bar_widget.h"

RightBarWidget::RightBarWidget(const QList<RightBarItem> &items, QWidget *homeContext, QWidget *parent)
    : QWidget(parent)
    , m_homeContext(homeContext)
{
    Q_UNUSED(items);
    setObjectName(QStringLiteral("rightBar"));
}
