#include "core/api/provider_controller.h"

// Placeholder bodies; the REST client replaces them.

QString ProviderController::toUrl(const QString &, const QString &, const std::optional<QString> &, bool) const { return {}; }
QCoro::Task<HeaderList> ProviderController::getHeaders() const { co_return HeaderList(); }
QCoro::Task<HeaderList> ProviderController::getRemoteHeaders() const { co_return HeaderList(); }
QCoro::Task<QString> ProviderController::getUserAgent() const { co_return QString(); }
std::optional<ParseObject> ProviderController::toParseObject(const QJsonObject &json) { return ParseObject::fromJson(json); }
QList<ParseObject> ProviderController::toParseItemsList(const QJsonArray &) { return {}; }
QString ProviderController::getWsServerUrl() const { return {}; }

QCoro::Task<RestResult> ApiRequest::get(QString, QString, QJsonObject, RequestOptions) const { co_return RestResult(); }
QCoro::Task<RestResult> ApiRequest::post(QString, QString, std::optional<QJsonObject>, RequestOptions) const { co_return RestResult(); }
QCoro::Task<RestResult> ApiRequest::put(QString, QString, QJsonObject) const { co_return RestResult(); }
QCoro::Task<RestResult> ApiRequest::patch(QString, QString, QJsonObject) const { co_return RestResult(); }
QCoro::Task<RestResult> ApiRequest::del(QString, QString, QJsonObject, std::optional<QString>) const { co_return RestResult(); }
QCoro::Task<RestResult> ApiRequest::customPost(QString, QJsonObject) const { co_return RestResult(); }
QString ApiRequest::getToUrl(const QString &, const QString &, const std::optional<QString> &, bool) const { return {}; }
QString ApiRequest::getToCustomUrl(const QString &) const { return {}; }
QByteArray ApiRequest::encodeQuery(const QJsonObject &) { return {}; }
