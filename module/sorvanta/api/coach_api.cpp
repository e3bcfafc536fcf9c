#include "module/sorvanta/api/coach_api.h"

QCoro::Task<RestResult> CoachApi::getCoachList() const
{
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.get(QStringLiteral("sorvanta-panel/staff"), QStringLiteral("coach-list"));
}
