#include "core/util/destek_dosya_service.h"

#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {

const QStringList kImageExtensions = {"jpg", "jpeg", "png", "gif", "webp", "bmp", "heic", "heif"};
const QStringList kVideoExtensions = {"mp4", "mov", "webm", "m4v", "avi"};
const QStringList kAudioExtensions = {"mp3", "wav", "m4a", "aac", "ogg"};

FilePicker &pickerOverride()
{
    static FilePicker picker;
    return picker;
}

// The text after the last "." lower-cased; without a ".", the whole name or nothing.
QString extensionOf(const QString &name, bool wholeNameWithoutDot)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return wholeNameWithoutDot ? name.toLower() : QString();
    return name.mid(dot + 1).toLower();
}

struct Prepared
{
    QByteArray bytes;
    QString name;
    QString mimeType;
};

// Photos (not GIFs) are re-encoded as JPEG under a ".jpg" name; a photo the decoder cannot
// read goes up unchanged.
Prepared prepare(QByteArray bytes, QString name, const QString &extension, QString mimeType)
{
    if (kImageExtensions.contains(extension) && extension != QLatin1String("gif")) {
        if (std::optional<QByteArray> jpeg = DestekDosyaService::_compressImage(bytes); jpeg && !jpeg->isEmpty())
            return {std::move(*jpeg), DestekDosyaService::jpegName(name), QStringLiteral("image/jpeg")};
    }
    return {std::move(bytes), std::move(name), std::move(mimeType)};
}

// A short notice through the shared toast.
void showNotice(QWidget *page, const QString &text)
{
    MessageDialog::show(text, page, MessageDialogType::error);
}

QString tooLargeText(const QString &name, bool skipped)
{
    return QStringLiteral("'") + name + QStringLiteral("' çok büyük (max ") + QString::number(DestekDosyaService::kMaxBytesMb)
         + (skipped ? QStringLiteral("MB), atlandı.") : QStringLiteral("MB)."));
}

// The system file picker over the shared dialog: several files, images only when asked.
QCoro::Task<QList<PickedFile>> systemPick(QWidget *context, bool imagesOnly)
{
    FilePickRequest request;
    request.multiple = true;
    if (imagesOnly) {
        request.extensions = kImageExtensions;
        request.filterLabel = Lang::txt(QStringLiteral("resimler"));
    }
    co_return co_await SystemFilePicker::pick(context, std::move(request));
}

// A value as text, the way the answer's fields are read: texts as they are, numbers without
// a needless fraction; none when missing.
std::optional<QString> asText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    default:
        return std::nullopt;
    }
}

// The filename of a form part: quotes and line breaks cannot stand inside the quoted value.
QByteArray quotedFileName(const QString &name)
{
    QByteArray n = name.toUtf8();
    n.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + n + '"';
}

} // namespace

void DestekDosyaService::setFilePicker(FilePicker picker)
{
    pickerOverride() = std::move(picker);
}

QString DestekDosyaService::jpegName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return base + QStringLiteral(".jpg");
}

std::optional<QByteArray> DestekDosyaService::_compressImage(const QByteArray &bytes)
{
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    if (image.width() > kMaxImageSide || image.height() > kMaxImageSide) {
        image = image.height() > image.width() ? image.scaledToHeight(kMaxImageSide, Qt::SmoothTransformation)
                                               : image.scaledToWidth(kMaxImageSide, Qt::SmoothTransformation);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image))
        return std::nullopt;
    return out;
}

QString DestekDosyaService::_mimeFor(const QString &extension)
{
    static const QHash<QString, QString> types = {
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"png", "image/png"},      {"gif", "image/gif"},
        {"webp", "image/webp"}, {"heic", "image/heic"}, {"heif", "image/heic"},   {"pdf", "application/pdf"},
        {"mp4", "video/mp4"},   {"mov", "video/quicktime"}, {"webm", "video/webm"}, {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"},   {"m4a", "audio/mp4"},
    };
    return types.value(extension, QStringLiteral("application/octet-stream"));
}

QString DestekDosyaService::_type(const QString &mimeType, const QString &name)
{
    const QString ext = extensionOf(name, true);
    if (mimeType.startsWith(QLatin1String("image/")) || kImageExtensions.contains(ext))
        return QStringLiteral("image");
    if (mimeType.startsWith(QLatin1String("video/")) || kVideoExtensions.contains(ext))
        return QStringLiteral("video");
    if (mimeType.startsWith(QLatin1String("audio/")) || kAudioExtensions.contains(ext))
        return QStringLiteral("audio");
    if (mimeType.contains(QLatin1String("pdf")) || ext == QLatin1String("pdf"))
        return QStringLiteral("pdf");
    return QStringLiteral("document");
}

std::optional<PrivateFile> DestekDosyaService::readUploadAnswer(const QByteArray &body, const QString &sentName,
                                                                const QString &sentMimeType, qint64 sentBytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject answer = doc.object();
    const QJsonValue success = answer.value(QStringLiteral("success"));
    const QJsonValue status = answer.value(QStringLiteral("status"));
    const bool counts = (success.isBool() && success.toBool()) || (status.isDouble() && status.toDouble() == 1);
    if (!counts)
        return std::nullopt;
    const QJsonValue result = answer.value(QStringLiteral("result"));
    const QJsonObject values = result.isObject() ? result.toObject() : answer;

    PrivateFile file;
    file.key = asText(values.value(QStringLiteral("key"))).value_or(QString());
    if (file.key.isEmpty())
        return std::nullopt;
    file.mimeType = asText(values.value(QStringLiteral("mime"))).value_or(sentMimeType);
    file.name = asText(values.value(QStringLiteral("name"))).value_or(sentName);
    bool ok = false;
    const qint64 size = asText(values.value(QStringLiteral("size"))).value_or(QString()).toLongLong(&ok);
    file.boyut = ok ? size : sentBytes;
    file.type = _type(file.mimeType, sentName);
    return file;
}

QCoro::Task<std::optional<PrivateFile>> DestekDosyaService::_upload(QString servicePath, QString callPath,
                                                                    QByteArray bytes, QString name, QString mimeType,
                                                                    UploadProgress onSendProgress) const
{
    const QUrl url(getToUrl(callPath, servicePath));
    const HeaderList headers = co_await getHeaders();
    // `this` may be gone from here on.

    QNetworkRequest request(url);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    // The form's content type, with its boundary, is set by the network layer.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=" + quotedFileName(name));
    part.setBody(bytes);
    form->append(part);

    const HttpTimeouts timeouts{kConnectTimeoutMs, kUploadTimeoutMs, kUploadTimeoutMs};
    const HttpOutcome out = co_await HttpTransport::postMultipart(request, form, timeouts, std::move(onSendProgress));
    if (!out.ok())
        co_return std::nullopt;
    co_return readUploadAnswer(out.body, name, mimeType, bytes.size());
}

QCoro::Task<QList<PrivateFile>> DestekDosyaService::sec(QWidget *context, bool imagesOnly, QString servicePath,
                                                        QString callPath) const
{
    QPointer<QWidget> page(context);
    const FilePicker picker = pickerOverride() ? pickerOverride() : FilePicker(systemPick);
    const QList<PickedFile> picked = co_await picker(context, imagesOnly);
    // The service holds no state; a local one stands in for `this`, which may be gone.
    const DestekDosyaService service;

    QList<PrivateFile> stored;
    for (const PickedFile &file : picked) {
        if (!file.bytes)
            continue;
        const QString extension = extensionOf(file.name, true);
        Prepared p = prepare(*file.bytes, file.name, extension, _mimeFor(extension));
        if (p.bytes.size() <= kMaxBytes) {
            if (std::optional<PrivateFile> f = co_await service._upload(servicePath, callPath, p.bytes, p.name, p.mimeType))
                stored.append(*f);
        } else if (page) {
            showNotice(page, tooLargeText(p.name, true));
        }
    }
    co_return stored;
}

QCoro::Task<std::optional<PrivateFile>> DestekDosyaService::uploadBytes(QByteArray bytes, QWidget *context, QString name,
                                                                        QString mimeType, UploadProgress onSendProgress,
                                                                        QString callPath) const
{
    const QString extension = extensionOf(name, false);
    Prepared p = prepare(std::move(bytes), std::move(name), extension, std::move(mimeType));
    if (p.bytes.size() <= kMaxBytes)
        co_return co_await _upload(kDestekServicePath, callPath, p.bytes, p.name, p.mimeType, std::move(onSendProgress));
    if (context)
        showNotice(context, tooLargeText(p.name, false));
    co_return std::nullopt;
}

QString DestekDosyaService::indirUrl(const QString &key, const QString &servicePath, const QString &callPath) const
{
    QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(key));
    encoded.replace(QStringLiteral("%20"), QStringLiteral("+"));
    return getToUrl(callPath, servicePath) + QStringLiteral("?key=") + encoded;
}

QCoro::Task<QList<QPair<QString, QString>>> DestekDosyaService::authHeaders() const
{
    const HeaderList headers = co_await getHeaders();
    QList<QPair<QString, QString>> out;
    out.reserve(headers.size());
    for (const auto &h : headers)
        out.append({QString::fromUtf8(h.first), QString::fromUtf8(h.second)});
    co_return out;
}
