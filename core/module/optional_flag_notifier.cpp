#include "core/module/optional_flag_notifier.h"

void OptionalFlagNotifier::setValue(std::optional<bool> value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit changed();
}
