#include "core/notifier/profile_nav_notifier.h"

void GuncelAdlar::setValue(QHash<QString, QString> value)
{
    m_value = std::move(value);
    emit changed();
}

GuncelAdlar &ProfileNavNotifier::guncelAdlar()
{
    static GuncelAdlar names;
    return names;
}
