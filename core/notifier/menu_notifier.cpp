#include "core/notifier/menu_notifier.h"

std::optional<QString> MenuNotifier::getBadge(const QString &key) const
{
    const auto it = badges.constFind(key);
    if (it == badges.cend())
        return std::nullopt;
    return *it;
}

void MenuNotifier::setMenuBadge(const QString &key, const QString &text)
{
    badges.insert(key, text);
    emit changed();
}

void MenuNotifier::clear()
{
    badges.clear();
    selectedMenu = QStringLiteral("anasayfa");
}
