#pragma once

#include <QJsonObject>
#include <QString>

// A file stored on the server through the support file upload.
struct PrivateFile
{
    QString key;       // the storage key the server gave; used to download the file
    QString name;      // the file name as stored
    QString mimeType;
    QString type;      // "image", "video", "audio", "pdf" or "document"
    qint64 boyut = 0;  // size in bytes

    // {"key", "name", "mimeType", "type", "boyut"}: stored in the record the file belongs to.
    QJsonObject toMeta() const;

    bool operator==(const PrivateFile &other) const = default;
};
