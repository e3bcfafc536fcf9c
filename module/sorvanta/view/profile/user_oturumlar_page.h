#pragma once

#include "core/api/rest_result.h"
#include "core/controls/s_rebuilding_widget.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <optional>

// The member's open sign-ins on the back end, a tab of the member profile: when each began and
// was last resumed, on which device, from which application and platform. The row's cross and
// the button that would close every session are shown without an operation.
class UserOturumlarPage : public SRebuildingWidget
{
    Q_OBJECT
public:
    explicit UserOturumlarPage(ParseObject member, QWidget *parent = nullptr);

    bool isLoading() const { return !m_answer.has_value(); }
    const QList<QJsonObject> &sessions() const { return m_sessions; }

    // The texts of one entry's first five columns.
    static QStringList satir(const QJsonObject &entry);

protected:
    QWidget *build() override;

private:
    void load();
    static QCoro::Task<> loadSessions(QPointer<UserOturumlarPage> self, quint64 generation);

    ParseObject m_member;
    std::optional<RestResult> m_answer;  // none while the request runs
    QList<QJsonObject> m_sessions;
    quint64 m_generation = 0;
};
