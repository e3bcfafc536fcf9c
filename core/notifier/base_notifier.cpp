#include "core/notifier/base_notifier.h"

#include "core/template.h"

#include <QBoxLayout>
#include <QWidget>

BaseNotifier::BaseNotifier(QObject *parent)
    : QObject(parent)
{
}

void BaseNotifier::setLoadingStatus(bool loading)
{
    m_loading = loading;
    emit changed();
}

bool BaseNotifier::isMobileLayout(const QWidget *context)
{
    return context && Template::isMobileView(context);
}

QWidget *BaseNotifier::row(QWidget *context, QWidget *label, QWidget *field, const RowOptions &options)
{
    auto *result = new QWidget(context);
    result->setObjectName(QStringLiteral("gridRow"));
    if (options.md)
        result->setProperty("md", *options.md);

    // Label cell: fixed height; the inset is a leading spacer so that it follows the layout
    // direction (right to left puts it on the right).
    auto *labelCell = new QWidget(result);
    labelCell->setObjectName(QStringLiteral("gridRowLabel"));
    labelCell->setFixedHeight(kRowHeight);
    auto *labelLayout = new QHBoxLayout(labelCell);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelLayout->setSpacing(0);
    if (options.secondItem && !isMobileLayout(context))
        labelLayout->addSpacing(kSecondItemInset);
    if (label)
        labelLayout->addWidget(label, 1);

    auto *fieldCell = new QWidget(result);
    fieldCell->setObjectName(QStringLiteral("gridRowField"));
    auto *fieldLayout = new QHBoxLayout(fieldCell);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(0);
    if (field)
        fieldLayout->addWidget(field);
    if (options.rightHeightType == RowSize::auto_)
        fieldCell->setFixedHeight(kRowHeight);

    // Widths follow the column spans alone, not the cells' contents.
    for (QWidget *cell : {labelCell, fieldCell}) {
        QSizePolicy policy = cell->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        cell->setSizePolicy(policy);
    }

    auto *rowLayout = new QHBoxLayout(result);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(labelCell, qMax(0, options.leftSize), Qt::AlignTop);
    rowLayout->addWidget(fieldCell, qMax(0, options.rightSize), Qt::AlignTop);
    return result;
}
