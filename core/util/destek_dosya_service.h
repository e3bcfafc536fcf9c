#pragma once

#include "core/api/provider_controller.h"
#include "core/model/private_file.h"
#include "core/platform/file_picker.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QCoroTask>
#include <functional>
#include <optional>

class QWidget;

// Picks several files (images only when asked); an empty list when cancelled or failed.
using FilePicker = std::function<QCoro::Task<QList<PickedFile>>(QWidget *context, bool imagesOnly)>;

// Attaches files to a server-side record: picks files (or takes bytes), shrinks photos,
// refuses files over the size limit and uploads each as a multipart form.
class DestekDosyaService : public ApiRequest
{
public:
    static constexpr qint64 kMaxBytes = 62'914'560;  // 60 MB; a file of exactly this size goes up
    static constexpr int kMaxBytesMb = 60;
    static constexpr int kMaxImageSide = 2048;
    static constexpr int kJpegQuality = 75;
    static constexpr int kUploadTimeoutMs = 60'000;
    static inline const QString kDestekServicePath = QStringLiteral("teknik-destek");

    // Picks files and uploads them one after another; the stored files in pick order.
    QCoro::Task<QList<PrivateFile>> sec(QWidget *context, bool imagesOnly, QString servicePath,
                                        QString callPath) const;
    // Uploads bytes to the support service path; none when refused or failed.
    QCoro::Task<std::optional<PrivateFile>> uploadBytes(QByteArray bytes, QWidget *context, QString name,
                                                        QString mimeType, UploadProgress onSendProgress,
                                                        QString callPath) const;
    // The download address of a stored file.
    QString indirUrl(const QString &key, const QString &servicePath, const QString &callPath) const;
    // The request headers as texts, for viewers that fetch the download address.
    QCoro::Task<QList<QPair<QString, QString>>> authHeaders() const;

    // JPEG (quality 75) of the decoded image, its longer side at most 2048 px; none when the
    // bytes are no image the decoder reads.
    static std::optional<QByteArray> _compressImage(const QByteArray &bytes);
    static QString _mimeFor(const QString &extension);
    static QString _type(const QString &mimeType, const QString &name);
    // Posts one file; none for every answer that is not a stored file and for every failure.
    QCoro::Task<std::optional<PrivateFile>> _upload(QString servicePath, QString callPath, QByteArray bytes,
                                                    QString name, QString mimeType,
                                                    UploadProgress onSendProgress = {}) const;

    // The name of a file re-encoded as JPEG: "plan.png" -> "plan.jpg", ".png" -> ".png.jpg".
    static QString jpegName(const QString &name);
    // Reads an upload answer into a stored file.
    static std::optional<PrivateFile> readUploadAnswer(const QByteArray &body, const QString &sentName,
                                                       const QString &sentMimeType, qint64 sentBytes);

    // Replaces the system file picker (tests); an empty picker restores it.
    static void setFilePicker(FilePicker picker);
};
