#pragma once

#include "core/notifier/tum_islemler_notifier.h"

#include <QWidget>

// One group section of the all-operations page at its position in the group list: the active
// template's group when it draws one, else a box headed "<position + 1>) <title>" over the
// tiles. A group without operations shows nothing but keeps its number.
class CoreTumIslemGroup : public QWidget
{
    Q_OBJECT
public:
    CoreTumIslemGroup(TumIslemlerNotifier *notifier, int position, CoreTumIslemGroupModel group,
                      QWidget *parent = nullptr);

    const CoreTumIslemGroupModel &group() const { return m_group; }

private:
    CoreTumIslemGroupModel m_group;
};
