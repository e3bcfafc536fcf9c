#include "core/notifier/menu_notifier.h"

void MenuNotifier::clear()
{
    badges.clear();
    selectedMenu = QStringLiteral("anasayfa");
}
