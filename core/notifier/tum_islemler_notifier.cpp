#include "core/notifier/tum_islemler_notifier.h"

#include "core/lang/lang.h"
#include "core/module/module_manager.h"

#include <QSettings>

TumIslemlerNotifier::TumIslemlerNotifier(QObject *parent)
    : QObject(parent)
{
}

void TumIslemlerNotifier::fetch()
{
    m_groups.clear();
    m_islemler.clear();
    const auto findGroup = [this](const QString &code) -> CoreTumIslemGroupModel * {
        for (CoreTumIslemGroupModel &group : m_groups) {
            if (group.code == code)
                return &group;
        }
        return nullptr;
    };
    // The first declaration of a code names the group; later ones only add to it.
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleTumGroupModel &declared : module->tumIslemButtonGrubu()) {
            if (!findGroup(declared.code))
                m_groups.append(CoreTumIslemGroupModel{declared.code, declared.title, {}});
        }
    }
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleTumIslemButonModel &islem : module->tumIslemButtonlari()) {
            CoreTumIslemGroupModel *group = findGroup(islem.groupCode);
            if (!group || answersHidden(islem.isHidden))
                continue;
            group->islemler.append(islem);
            m_islemler.append(islem);
        }
    }
    // The task finishes on its own; nothing waits for it.
    [[maybe_unused]] auto loading = initFavoriler();
}

QCoro::Task<> TumIslemlerNotifier::initFavoriler()
{
    m_favoriKeys = QSettings().value(kFavoriKey).toStringList();
    m_favoriler.clear();
    for (const AppModuleTumIslemButonModel &islem : std::as_const(m_islemler)) {
        if (m_favoriKeys.contains(islem.title))
            m_favoriler.append(islem);
    }
    emit changed();
    co_return;
}

void TumIslemlerNotifier::search(const QString &text)
{
    m_aramaSonuclari.clear();
    if (!text.trimmed().isEmpty()) {
        const QString needle = normalize(text);
        for (const AppModuleTumIslemButonModel &islem : std::as_const(m_islemler)) {
            if (normalize(Lang::txt(islem.title)).contains(needle) || normalize(islem.title).contains(needle))
                m_aramaSonuclari.append(islem);
        }
    }
    emit changed();
}

bool TumIslemlerNotifier::isFavorite(const QString &key) const
{
    return m_favoriKeys.contains(key);
}

QCoro::Task<> TumIslemlerNotifier::favoriEkle(QString key)
{
    if (m_favoriKeys.contains(key))
        co_return;
    m_favoriKeys.append(key);
    // Shown last until the page is opened again; then it takes its place in gathering order.
    for (const AppModuleTumIslemButonModel &islem : std::as_const(m_islemler)) {
        if (islem.title == key) {
            m_favoriler.append(islem);
            break;
        }
    }
    storeFavoriler();
    emit changed();
}

QCoro::Task<> TumIslemlerNotifier::favoriCikart(QString key)
{
    m_favoriKeys.removeOne(key);
    m_favoriler.removeIf([&key](const AppModuleTumIslemButonModel &islem) { return islem.title == key; });
    storeFavoriler();
    emit changed();
    co_return;
}

void TumIslemlerNotifier::storeFavoriler() const
{
    QSettings().setValue(kFavoriKey, m_favoriKeys);
}

QString TumIslemlerNotifier::normalize(const QString &text)
{
    // Lower-casing is language-independent: "I" becomes "i" and "İ" becomes "i" + U+0307, the
    // combining dot that is removed below.
    QString folded = text.toLower();
    static const std::pair<char16_t, char16_t> kFolds[] = {
        {u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'}, {u'ş', u's'}, {u'ö', u'o'},
        {u'ü', u'u'}, {u'â', u'a'}, {u'î', u'i'}, {u'û', u'u'},
    };
    for (const auto &[from, to] : kFolds)
        folded.replace(QChar(from), QChar(to));
    folded.remove(QChar(0x0307));
    return folded;
}
