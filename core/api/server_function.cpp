#include "core/api/provider_controller.h"

// Placeholder bodies; the server-function client replaces them.

QString ProviderController::getFunctionUrl(const QString &) const { return {}; }
QCoro::Task<RestResult> ProviderController::function(QString, QJsonObject) const { co_return RestResult(); }
