#include "core/api/rest_result.h"

#include <QJsonDocument>

QString RestResult::errorText() const
{
    if (!hasError())
        return {};
    if (error.isString())
        return error.toString();
    if (error.isObject()) {
        const QJsonObject o = error.toObject();
        const QString message = o.value(QStringLiteral("message")).toString().trimmed();
        if (!message.isEmpty())
            return message;
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    if (error.isArray())
        return QString::fromUtf8(QJsonDocument(error.toArray()).toJson(QJsonDocument::Compact));
    return error.toVariant().toString();
}
