#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// Client of the back end's automatic tasks ("autotask"): the task list with each task's state,
// running one now, switching one on or off (with its parameters), one task's run history and
// the automatic-operation log. Every operation hands back the verb's answer unchanged.
class AutoTaskApi : public ApiRequest
{
public:
    static inline const QString kService = QStringLiteral("autotask");
    static constexpr int kHistoryLimit = 30;

    // "results": one object per task with the keys of OtomatikGorevDurum.
    QCoro::Task<RestResult> otomatikGorevler() const;
    QCoro::Task<RestResult> otomatikGorevCalistir(QString taskCode) const;
    // The switch sends no parameters; a parameter save sends the current on/off value with the
    // whole map.
    QCoro::Task<RestResult> otomatikGorevToggle(QString taskCode, bool enabled,
                                                std::optional<QJsonObject> params = std::nullopt) const;
    // The newest runs of one task, at most kHistoryLimit.
    QCoro::Task<RestResult> otomatikGorevGecmis(QString taskCode) const;
    // The automatic-operation log with the caller's query as it is.
    QCoro::Task<RestResult> loglar(QJsonObject query) const;
};
