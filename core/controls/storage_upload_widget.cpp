#include "core/controls/storage_upload_widget.h"

#include "core/api/http_transport.h"
#include "core/api/provider_controller.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QProgressBar>
#include <QStackedLayout>

namespace {

const QStringList kPictureExtensions = {"jpg", "jpeg", "png", "gif", "webp", "bmp", "heic", "heif"};
constexpr int kConnectMs = 15'000;
constexpr int kTransferMs = 60'000;

// A value of a form field as text; a missing value is sent as "null".
QByteArray fieldText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().toUtf8();
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    case QJsonValue::Object:
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    case QJsonValue::Array:
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    default:
        return "null";
    }
}

// A quoted form-data name: quotes and line breaks cannot stand inside the quoted value.
QByteArray quoted(const QString &text)
{
    QByteArray n = text.toUtf8();
    n.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + n + '"';
}

QHttpPart textPart(const QString &name, const QByteArray &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=" + quoted(name));
    part.setBody(value);
    return part;
}

// Posts the form and reads the answer as every REST call is read.
QCoro::Task<RestResult> postForm(QString servicePath, QString callPath, QJsonObject fields, PickedFile file,
                                 std::function<void(qint64, qint64)> progress)
{
    const ApiRequest request;
    const QUrl url(request.getToUrl(callPath, servicePath));
    const HeaderList headers = co_await request.getHeaders();
    QNetworkRequest http(url);
    for (const auto &h : headers)
        http.setRawHeader(h.first, h.second);

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        form->append(textPart(it.key(), fieldText(it.value())));
    QHttpPart filePart;
    const QString mime = QMimeDatabase().mimeTypeForFile(file.name, QMimeDatabase::MatchExtension).name();
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=" + quoted(file.name));
    filePart.setRawHeader("Content-Type", mime.toUtf8());
    filePart.setBody(file.bytes.value_or(QByteArray()));
    form->append(filePart);

    const HttpOutcome out
        = co_await HttpTransport::postMultipart(http, form, {kConnectMs, kTransferMs, kTransferMs}, std::move(progress));
    if (!out.ok()) {
        RestResult failed = RestResult::failure(out.kind == TransportErrorKind::BadResponse
                                                    ? QStringLiteral("HTTP %1").arg(out.status)
                                                    : ProviderController::transportFailureMessage(out));
        failed.statusCode = out.status;
        co_return failed;
    }
    RestResult result = ApiRequest::parseAnswer(out.body);
    result.statusCode = out.status;
    co_return result;
}

} // namespace

StorageUploadWidget::StorageUploadWidget(QWidget *trigger, StorageUploadOptions options, Done onUploaded, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_onUploaded(std::move(onUploaded))
{
    setObjectName(QStringLiteral("storageUpload"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    QPointer<StorageUploadWidget> self(this);
    m_tap = STappable::around(trigger, [self] {
        if (self)
            QCoro::connect(self->uploadFile(), self.data(), [] {});
    }, this);
    m_tap->setObjectName(QStringLiteral("storageUploadTrigger"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("storageUploadProgress"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(4);
    m_stack->addWidget(m_tap);
    m_stack->addWidget(m_progress);
}

bool StorageUploadWidget::pictureMode(const QStringList &extensions)
{
    if (extensions.isEmpty())
        return false;
    for (const QString &ext : extensions) {
        if (!kPictureExtensions.contains(ext.toLower()))
            return false;
    }
    return true;
}

QString StorageUploadWidget::fullCallPath(const StorageUploadOptions &options)
{
    if (options.subPath && !options.subPath->isEmpty())
        return options.callPath + QLatin1Char('/') + *options.subPath;
    return options.callPath;
}

std::optional<ParseObject> StorageUploadWidget::storedFile(const RestResult &result)
{
    if (result.resultObject)
        return result.resultObject;
    if (!result.result.isObject())
        return std::nullopt;
    const QJsonObject map = result.result.toObject();
    const QString className = map.value(QStringLiteral("__className")).toString();
    return ParseObject(className.isEmpty() ? QStringLiteral("Storage") : className, map);
}

void StorageUploadWidget::setUploading(bool uploading)
{
    m_uploading = uploading;
    m_stack->setCurrentWidget(uploading ? static_cast<QWidget *>(m_progress) : m_tap);
}

QCoro::Task<> StorageUploadWidget::uploadFile()
{
    if (m_uploading)
        co_return;
    QPointer<StorageUploadWidget> self(this);
    const StorageUploadOptions options = m_options;
    const bool pictures = pictureMode(options.allowedExtensions);
    qInfo().noquote() << "StorageUploadWidget: Dosya seçimi başlıyor...";
    FilePickRequest request;
    request.extensions = options.allowedExtensions;
    if (pictures)
        request.filterLabel = Lang::txt(QStringLiteral("resimler"));
    const QList<PickedFile> picked = co_await SystemFilePicker::pick(this, request);
    if (!self)
        co_return;
    if (picked.isEmpty()) {
        qInfo().noquote() << "StorageUploadWidget: Dosya seçimi iptal edildi";
        co_return;
    }
    // Neither the file's name nor the fields are written to the log: they may be personal.
    qInfo().noquote() << "StorageUploadWidget: Dosya seçildi";
    self->setUploading(true);
    QJsonObject fields = options.formFields;
    if (options.connectedUserId && !options.connectedUserId->isEmpty())
        fields.insert(QStringLiteral("connectedUserId"), *options.connectedUserId);
    const QString callPath = fullCallPath(options);
    qInfo().noquote() << "StorageUploadWidget: Upload başlıyor -" << fields.size() << "alan";
    auto progress = [self](qint64 sent, qint64 total) {
        if (!self)
            return;
        const double share = total < 1 ? 0 : double(sent) / double(total);
        qDebug().noquote() << "StorageUploadWidget: Upload Progress -"
                           << QString::number(share * 100, 'f', 1) + QLatin1Char('%');
    };
    const RestResult result = co_await postForm(options.servicePath, callPath, fields, picked.first(), progress);
    if (!self)
        co_return;
    self->setUploading(false);
    const Done done = self->m_onUploaded;
    if (result.success) {
        qInfo().noquote() << "StorageUploadWidget: Upload başarılı";
        if (done)
            done(storedFile(result));
    } else {
        qWarning().noquote() << "StorageUploadWidget: Upload hatası -" << result.errorText();
        if (done)
            done(std::nullopt);
    }
}
