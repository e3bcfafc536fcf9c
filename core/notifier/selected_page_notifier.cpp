#include "core/notifier/selected_page_notifier.h"

void SelectedPageNotifier::clear()
{
    m_page = QStringLiteral("anasayfa");
}
