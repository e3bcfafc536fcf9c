#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <optional>

class RecordStore;

using RawHeaders = QList<QPair<QByteArray, QByteArray>>;

// An answer that is not a JSON record: a file, a page or a plain JSON list.
struct MediaReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType;
    RawHeaders headers;
};

// The media the panel's viewers show: stored files under /storage/ and their thumbnails under
// /thumb/ (private and secret files only with "?token=" of a live session), the pages the web
// views open (one shows the headers it was sent), and the navigation banners' list. The files
// are drawn by the back end the first time they are asked for and kept beside the data file.
class MediaRoutes
{
public:
    // The folder the media files are kept in; false when it cannot be made.
    bool prepare(const QString &folder);
    QString folder() const { return m_folder; }

    // The answer to a request these routes serve, or nothing. `origin` is the back end's own
    // address, as the pages and lists link to it.
    std::optional<MediaReply> answer(const QString &method, const QString &path, const QUrlQuery &query,
                                     const RawHeaders &headers, const RecordStore &store, const QString &origin);

    // What the header page was last sent: names and values, the session token only as whether it
    // belongs to a live session ("x-parse-session-token": true or false).
    QJsonObject lastPageHeaders() const { return m_lastPageHeaders; }

    // The stored files the demo has, by storage path.
    static QStringList demoFiles();
    // The banner list of the demo club, its addresses on `origin`.
    static QJsonArray demoBanners(const QString &origin);

private:
    bool makeIfMissing(const QString &path) const;
    std::optional<MediaReply> storedFile(const QString &path, bool thumbnail, const QUrlQuery &query,
                                         const RawHeaders &headers, const RecordStore &store) const;

    QString m_folder;
    QJsonObject m_lastPageHeaders;
};
