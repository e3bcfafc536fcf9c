#include "localbackend/routes_media.h"

#include "localbackend/demo_media.h"
#include "localbackend/record_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <functional>

namespace {

const QString kStorage = QStringLiteral("/storage/");
const QString kThumb = QStringLiteral("/thumb/");

struct DemoFile
{
    QString path;
    std::function<QByteArray()> make;
};

const QList<DemoFile> &demoFileTable()
{
    static const QList<DemoFile> files{
        {"demo/kapak.png", [] { return DemoMedia::picture(QStringLiteral("Sorvanta"), {960, 540}, QColor(0x1e, 0x88, 0xe5)); }},
        {"demo/banner1.png", [] { return DemoMedia::picture(QStringLiteral("Yeni dönem kampanyası"), {1280, 720}, QColor(0x43, 0xa0, 0x47)); }},
        {"demo/banner2.png", [] { return DemoMedia::picture(QStringLiteral("Tanıtım videosu"), {1280, 720}, QColor(0xfb, 0x8c, 0x00)); }},
        {"demo/banner3.png", [] { return DemoMedia::picture(QStringLiteral("Kulüp sayfası"), {1280, 720}, QColor(0x8e, 0x24, 0xaa)); }},
        {"demo/belge.pdf", [] { return DemoMedia::pdf(QStringLiteral("Sorvanta demo belgesi")); }},
        {"demo/tanitim.avi", [] { return DemoMedia::video(); }},
        {"private/demo/fatura.pdf", [] { return DemoMedia::pdf(QStringLiteral("Fatura 12")); }},
    };
    return files;
}

QByteArray contentTypeOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("pdf"))
        return "application/pdf";
    if (suffix == QLatin1String("avi"))
        return "video/x-msvideo";
    return "application/octet-stream";
}

QByteArray headerValue(const RawHeaders &headers, const QByteArray &name)
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

MediaReply notFound()
{
    return {404, QByteArrayLiteral("{\"success\":false,\"error\":\"Bulunamadı\"}"), "application/json", {}};
}

// A whole file, or the part a "Range: bytes=a-b" header asks for (players ask for parts).
MediaReply fileReply(const QByteArray &data, const QByteArray &contentType, const QByteArray &range)
{
    MediaReply reply{200, data, contentType, {{"Accept-Ranges", "bytes"}}};
    static const QRegularExpression pattern(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(range).trimmed());
    if (!match.hasMatch() || data.isEmpty())
        return reply;
    const qint64 size = data.size();
    qint64 first = match.captured(1).isEmpty() ? -1 : match.captured(1).toLongLong();
    qint64 last = match.captured(2).isEmpty() ? size - 1 : match.captured(2).toLongLong();
    if (first < 0) {
        first = std::max<qint64>(0, size - last);
        last = size - 1;
    }
    last = std::min(last, size - 1);
    if (first > last)
        return {416, {}, contentType, {{"Content-Range", QByteArray("bytes */") + QByteArray::number(size)}}};
    reply.status = 206;
    reply.body = data.mid(first, last - first + 1);
    reply.headers.append({"Content-Range", QByteArray("bytes ") + QByteArray::number(first) + '-'
                                               + QByteArray::number(last) + '/' + QByteArray::number(size)});
    return reply;
}

QByteArray thumbnailOf(const QByteArray &png)
{
    QImage image;
    if (!image.loadFromData(png))
        return png;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.scaledToWidth(std::min(640, image.width()), Qt::SmoothTransformation).save(&buffer, "PNG");
    return out;
}

}  // namespace

QStringList MediaRoutes::demoFiles()
{
    QStringList paths;
    for (const DemoFile &file : demoFileTable())
        paths << file.path;
    return paths;
}

bool MediaRoutes::prepare(const QString &folder)
{
    m_folder = folder;
    return QDir().mkpath(folder);
}

bool MediaRoutes::makeIfMissing(const QString &path) const
{
    const QString target = QDir(m_folder).filePath(path);
    if (QFileInfo::exists(target))
        return true;
    for (const DemoFile &file : demoFileTable()) {
        if (file.path != path)
            continue;
        QFile out(target);
        return QDir().mkpath(QFileInfo(target).absolutePath()) && out.open(QIODevice::WriteOnly)
               && out.write(file.make()) >= 0;
    }
    return false;
}

std::optional<MediaReply> MediaRoutes::storedFile(const QString &path, bool thumbnail, const QUrlQuery &query,
                                                  const RawHeaders &headers, const RecordStore &store) const
{
    // Only the demo's own files: nothing outside the media folder can be named.
    if (!demoFiles().contains(path))
        return notFound();
    if (path.startsWith(QLatin1String("private/")) || path.startsWith(QLatin1String("secret/"))) {
        const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        if (token.isEmpty() || !store.session(token))
            return MediaReply{401, QByteArrayLiteral("{\"success\":false,\"error\":\"session_error\"}"),
                              "application/json", {}};
    }
    QFile file(QDir(m_folder).filePath(path));
    if (!makeIfMissing(path) || !file.open(QIODevice::ReadOnly))
        return notFound();
    QByteArray data = file.readAll();
    if (thumbnail && path.endsWith(QLatin1String(".png")))
        data = thumbnailOf(data);
    return fileReply(data, contentTypeOf(path), headerValue(headers, "range"));
}

std::optional<MediaReply> MediaRoutes::answer(const QString &method, const QString &path, const QUrlQuery &query,
                                              const RawHeaders &headers, const RecordStore &store,
                                              const QString &origin)
{
    if (method != QLatin1String("GET") && method != QLatin1String("HEAD"))
        return std::nullopt;
    if (path.startsWith(kStorage))
        return storedFile(path.mid(kStorage.size()), false, query, headers, store);
    if (path.startsWith(kThumb))
        return storedFile(path.mid(kThumb.size()), true, query, headers, store);
    if (path == QLatin1String("/sayfa/basliklar")) {
        QJsonObject seen;
        for (const auto &header : headers) {
            const QString name = QString::fromLatin1(header.first).toLower();
            if (name == QLatin1String("x-parse-session-token"))
                seen.insert(name, bool(store.session(QString::fromUtf8(header.second))));
            else
                seen.insert(name, QString::fromUtf8(header.second));
        }
        m_lastPageHeaders = seen;
        // The same server under another name: another origin for the page's link.
        QString other = origin;
        other.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        return MediaReply{200, DemoMedia::headerPage(headers, other), "text/html; charset=utf-8", {}};
    }
    if (path == QLatin1String("/sayfa/diger"))
        return MediaReply{200,
                          DemoMedia::simplePage(QStringLiteral("İkinci sayfa"),
                                                QStringLiteral("Bu sayfa bağlantı ile açıldı.")),
                          "text/html; charset=utf-8", {}};
    if (path == QLatin1String("/sayfa/duyuru"))
        return MediaReply{200,
                          DemoMedia::simplePage(QStringLiteral("Yeni sürüm notları"),
                                                QStringLiteral("Panelin yeni sürümünde video oynatıcı, PDF görüntüleyici ve "
                                                               "gömülü sayfalar panelin içinde açılır.")),
                          "text/html; charset=utf-8", {}};
    if (path == QLatin1String("/banner/liste")) {
        const bool known = !query.queryItemValue(QStringLiteral("account")).isEmpty();
        const QJsonArray banners = known ? demoBanners(origin) : QJsonArray{};
        return MediaReply{200, QJsonDocument(banners).toJson(QJsonDocument::Compact), "application/json", {}};
    }
    return std::nullopt;
}

QJsonArray MediaRoutes::demoBanners(const QString &origin)
{
    return QJsonArray{
        QJsonObject{{"type", "link"}, {"image", origin + "/storage/demo/banner1.png"}, {"url", origin + "/sayfa/diger"}},
        QJsonObject{{"type", "video"},
                    {"image", origin + "/storage/demo/banner2.png"},
                    {"title", "Tanıtım videosu"},
                    {"videourl", origin + "/storage/demo/tanitim.avi"},
                    {"buttonText", "Ayrıntılar"},
                    {"url", origin + "/sayfa/diger"}},
        QJsonObject{{"type", "webview"},
                    {"image", origin + "/storage/demo/banner3.png"},
                    {"title", "Kulüp sayfası"},
                    {"url", origin + "/sayfa/basliklar"},
                    {"selfServer", "ok"}},
        QJsonObject{{"type", "dialog"},
                    {"image", origin + "/storage/demo/yok.png"},
                    {"title", "Duyuru"},
                    {"html", "<h3>Yeni dönem</h3><p>Kayıtlar <b>başladı</b>.</p>"}},
    };
}
