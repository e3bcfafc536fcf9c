#pragma once

#include "core/api/core_user_provider.h"
#include "core/model/parse_object.h"

#include <QHash>
#include <QAbstractScrollArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

// The observable map of current member names by member id; each change publishes a new map.
class GuncelAdlar : public QObject
{
    Q_OBJECT
public:
    QHash<QString, QString> value() const { return m_value; }
    void setValue(QHash<QString, QString> value);
signals:
    void changed();

private:
    QHash<QString, QString> m_value;
};

// The state of one open member profile: the member record, the selected tab, the tab shown
// full-screen on narrow windows, and the load state. Its process-wide part is the map of
// current display names: every open page titled with a member follows a rename at once.
class ProfileNavNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static GuncelAdlar &guncelAdlar();
    // The state of the profile the widget lies in (its own or an ancestor's), or null.
    static ProfileNavNotifier *of(const QWidget *insideProfile);

    // The first tab; "home" when none.
    void init(const std::optional<QString> &firstTab);
    // A normal load shows the progress, then the record or the error; a quiet load replaces the
    // record in place and ignores failures. Only the newest answer for the member shown is
    // applied; an answer overtaken by a newer load or for another member is dropped.
    QCoro::Task<> fetchUserData(QString memberId, bool sessiz = false);
    void changePage(const QString &key);
    void mobilePageClose();

    QString currentPage() const { return m_currentPage; }
    QString mobilePage() const { return m_mobilePage; }
    QString userId() const { return m_userId; }
    const ParseObject &userData() const { return m_userData; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> errorText() const { return m_errorText; }
    std::optional<QString> statusKey() const { return m_statusKey; }
    // Changes whenever another record is taken (a reload's answer).
    quint64 recordVersion() const { return m_appliedGeneration; }

    // The scroll view of the profile, moved to the top on every tab change.
    void setScrollArea(QAbstractScrollArea *area) { m_scrollArea = area; }

    // "companyName" for companies, else "nameSurname"; empty when absent.
    static QString displayName(const ParseObject &member);

signals:
    void changed();

private:
    // Takes the record when its load is newer than the one shown and it is for the member shown.
    bool apply(quint64 generation, const QString &memberId, const ParseObject &record);
    void publishName();

    CoreUserProvider m_users;
    QPointer<QAbstractScrollArea> m_scrollArea;
    QString m_currentPage = QStringLiteral("home");
    QString m_mobilePage;
    QString m_userId;
    ParseObject m_userData;
    bool m_isLoading = true;
    std::optional<QString> m_errorText;
    std::optional<QString> m_statusKey;
    std::optional<QString> m_lastUserId;
    quint64 m_generation = 0;        // the last load started
    quint64 m_normalGeneration = 0;  // the last normal load started
    quint64 m_appliedGeneration = 0; // the load whose record is shown
};
