#pragma once

#include "core/module/app_module_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One group of the all-operations page with its visible operations, in the order they were
// gathered.
struct CoreTumIslemGroupModel
{
    QString code;
    QString title;  // a translation key, or a text the module translated already
    QList<AppModuleTumIslemButonModel> islemler;
};

// The state of the all-operations page: the groups and operations every registered module
// offers, the current search results and the user's favourites. It lives as long as its page.
class TumIslemlerNotifier : public QObject
{
    Q_OBJECT
public:
    // The preference holding the favourite title keys, in the order they were added.
    static inline const QString kFavoriKey = QStringLiteral("tum_islemler_favoriler");

    explicit TumIslemlerNotifier(QObject *parent = nullptr);

    const QList<CoreTumIslemGroupModel> &groups() const { return m_groups; }
    const QStringList &favoriKeys() const { return m_favoriKeys; }
    // Every operation placed in a group, in gathering order.
    const QList<AppModuleTumIslemButonModel> &islemler() const { return m_islemler; }
    const QList<AppModuleTumIslemButonModel> &aramaSonuclari() const { return m_aramaSonuclari; }
    const QList<AppModuleTumIslemButonModel> &favoriler() const { return m_favoriler; }

    // Gathers the groups and operations of every module, then loads the favourites.
    void fetch();
    // Reads the stored favourites and picks their visible operations in gathering order.
    QCoro::Task<> initFavoriler();
    // Fills the results with the visible operations whose translated title or title key
    // contains the text; a blank text gives no results.
    void search(const QString &text);
    bool isFavorite(const QString &key) const;
    QCoro::Task<> favoriEkle(QString key);
    QCoro::Task<> favoriCikart(QString key);

    // The form in which titles and search texts are compared: lower case, Turkish letters and
    // circumflexes folded to their plain Latin letters, so "ISLEM" finds "İşlem".
    static QString normalize(const QString &text);

signals:
    void changed();

private:
    void storeFavoriler() const;

    QList<CoreTumIslemGroupModel> m_groups;
    QStringList m_favoriKeys;
    QList<AppModuleTumIslemButonModel> m_islemler;
    QList<AppModuleTumIslemButonModel> m_aramaSonuclari;
    QList<AppModuleTumIslemButonModel> m_favoriler;
};
