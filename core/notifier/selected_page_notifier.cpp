#include "core/notifier/selected_page_notifier.h"

#include "core/controller/ekran_takip_controller.h"

namespace {
const QString kModulePagePrefix = QStringLiteral("extra-");
}

void SelectedPageNotifier::selectPage(const QString &key)
{
    if (key == m_page)
        ++m_reselectCount;
    m_page = key;
    // Screen tracking names a module's page by its menu key alone.
    EkranTakipController::ekran(key.startsWith(kModulePagePrefix) ? key.mid(kModulePagePrefix.size()) : key);
    emit changed();
}

void SelectedPageNotifier::clear()
{
    m_page = QStringLiteral("anasayfa");
}
