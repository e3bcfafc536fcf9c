#pragma once

#include "core/api/rest_result.h"
#include "core/model/parse_object.h"
#include "core/platform/file_picker.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QCoroTask>
#include <functional>
#include <optional>

class QProgressBar;
class QStackedLayout;
class STappable;

struct StorageUploadOptions
{
    QStringList allowedExtensions;            // without dots; empty: every file
    QString servicePath;                      // "storage", "chat", "musteri", "sozlesme"
    QString callPath;                         // "upload/<folder>", "custom-upload", "update-avatar/<id>"
    std::optional<QString> subPath;           // appended after a "/" when not empty
    std::optional<QString> connectedUserId;   // sent as "connectedUserId" when not empty
    QJsonObject formFields;                   // extra text fields, in front of the file
};

// The upload control: shows its trigger; a tap picks one file of the allowed kinds and uploads it
// as a multipart form, with an indeterminate progress bar in the trigger's place meanwhile, then
// hands the stored-file record of the answer to the owner, or nothing when the upload failed.
// A cancelled pick calls nobody; an upload that ends after the control is gone calls nobody.
class StorageUploadWidget : public QWidget
{
    Q_OBJECT
public:
    using Done = std::function<void(const std::optional<ParseObject> &stored)>;

    StorageUploadWidget(QWidget *trigger, StorageUploadOptions options, Done onUploaded, QWidget *parent = nullptr);

    bool isUploading() const { return m_uploading; }
    const StorageUploadOptions &options() const { return m_options; }
    // Picture mode: every allowed extension, in lower case, is a picture extension.
    static bool pictureMode(const QStringList &extensions);
    // The call path with the sub-path.
    static QString fullCallPath(const StorageUploadOptions &options);
    // The stored file of a successful answer: its record, else its result map as a record of the
    // class that map names, "Storage" when it names none.
    static std::optional<ParseObject> storedFile(const RestResult &result);

    // What a tap does.
    QCoro::Task<> uploadFile();

private:
    void setUploading(bool uploading);

    StorageUploadOptions m_options;
    Done m_onUploaded;
    QStackedLayout *m_stack = nullptr;
    STappable *m_tap = nullptr;
    QProgressBar *m_progress = nullptr;
    bool m_uploading = false;
};
