#include "core/notifier/profile_nav_notifier.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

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

ProfileNavNotifier *ProfileNavNotifier::of(const QWidget *insideProfile)
{
    for (const QWidget *w = insideProfile; w; w = w->parentWidget()) {
        if (auto *state = w->findChild<ProfileNavNotifier *>(QString(), Qt::FindDirectChildrenOnly))
            return state;
    }
    return nullptr;
}

void ProfileNavNotifier::init(const std::optional<QString> &firstTab)
{
    m_currentPage = firstTab.value_or(QStringLiteral("home"));
}

QString ProfileNavNotifier::displayName(const ParseObject &member)
{
    const bool company = member.get(QStringLiteral("isCompany")).toBool();
    return member.getString(company ? QStringLiteral("companyName") : QStringLiteral("nameSurname"));
}

QCoro::Task<> ProfileNavNotifier::fetchUserData(QString memberId, bool sessiz)
{
    QPointer<ProfileNavNotifier> self(this);
    const quint64 generation = ++m_generation;
    if (!sessiz) {
        m_normalGeneration = generation;
        m_userId = memberId;
        m_isLoading = true;
        m_errorText.reset();
        if (m_lastUserId != memberId) {
            m_statusKey.reset();
            m_lastUserId = memberId;
        }
        emit changed();
    }
    const RestResult result = co_await m_users.getUserWithId(memberId);
    if (!self)
        co_return;
    const bool answered = result.success && result.resultObject.has_value();
    if (sessiz) {
        if (answered && self->apply(generation, memberId, *result.resultObject))
            emit self->changed();
        co_return;
    }
    // A newer normal load replaced this one (another member or a retry): it decides.
    if (generation != self->m_normalGeneration)
        co_return;
    if (answered)
        self->apply(generation, memberId, *result.resultObject);
    else
        self->m_errorText = QStringLiteral("Bir hata oluştu: ") + result.errorText();
    self->m_isLoading = false;
    emit self->changed();
}

bool ProfileNavNotifier::apply(quint64 generation, const QString &memberId, const ParseObject &record)
{
    if (generation <= m_appliedGeneration || memberId != m_userId)
        return false;
    m_appliedGeneration = generation;
    m_userData = record;
    publishName();
    return true;
}

void ProfileNavNotifier::publishName()
{
    const QString name = displayName(m_userData);
    const QHash<QString, QString> current = guncelAdlar().value();
    if (name.isEmpty() || current.value(m_userId) == name)
        return;
    QHash<QString, QString> next = current;
    next.insert(m_userId, name);
    guncelAdlar().setValue(std::move(next));
}

void ProfileNavNotifier::changePage(const QString &key)
{
    m_currentPage = key;
    m_mobilePage = key;
    if (m_scrollArea)
        m_scrollArea->verticalScrollBar()->setValue(0);
    emit changed();
}

void ProfileNavNotifier::mobilePageClose()
{
    m_mobilePage.clear();
    emit changed();
}
