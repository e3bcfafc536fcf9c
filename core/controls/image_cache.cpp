#include "core/controls/image_cache.h"

#include "core/api/http_transport.h"

#include <QDir>
#include <memory>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <QVariantAnimation>
#include <QCoroNetworkReply>

namespace {

constexpr int kTransferTimeoutMs = 30'000;

bool isPicture(const QNetworkCacheMetaData &metaData)
{
    for (const auto &[name, value] : metaData.rawHeaders())
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            return value.trimmed().toLower().startsWith("image/");
    return false;
}

} // namespace

// ---- ImageDiskCache ----

QNetworkCacheMetaData ImageDiskCache::metaData(const QUrl &url)
{
    return QNetworkDiskCache::metaData(ImageCache::cacheKey(url));
}

void ImageDiskCache::updateMetaData(const QNetworkCacheMetaData &metaData)
{
    QNetworkCacheMetaData keyed = metaData;
    keyed.setUrl(ImageCache::cacheKey(metaData.url()));
    QNetworkDiskCache::updateMetaData(keyed);
}

QIODevice *ImageDiskCache::data(const QUrl &url)
{
    return QNetworkDiskCache::data(ImageCache::cacheKey(url));
}

bool ImageDiskCache::remove(const QUrl &url)
{
    return QNetworkDiskCache::remove(ImageCache::cacheKey(url));
}

QIODevice *ImageDiskCache::prepare(const QNetworkCacheMetaData &metaData)
{
    // The manager is shared with the REST calls: their answers never go to disk.
    if (!isPicture(metaData))
        return nullptr;
    QNetworkCacheMetaData keyed = metaData;
    keyed.setUrl(ImageCache::cacheKey(metaData.url()));
    return QNetworkDiskCache::prepare(keyed);
}

// ---- ImageCache ----

QString ImageCache::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QUrl ImageCache::cacheKey(const QUrl &address)
{
    QUrlQuery query(address);
    if (!query.hasQueryItem(QStringLiteral("token")))
        return address;
    query.removeAllQueryItems(QStringLiteral("token"));
    QUrl key = address;
    if (query.isEmpty())
        key.setQuery(QString());
    else
        key.setQuery(query);
    return key;
}

int ImageCache::prune(const QDateTime &cutoff)
{
    int removed = 0;
    QDirIterator it(directory(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).lastModified() < cutoff && QFile::remove(path))
            ++removed;
    }
    return removed;
}

ImageDiskCache *ImageCache::open(const QDateTime &now)
{
    QNetworkAccessManager *network = HttpTransport::network();
    auto *cache = qobject_cast<ImageDiskCache *>(network->cache());
    if (!cache) {
        QDir().mkpath(directory());
        cache = new ImageDiskCache(network);
        cache->setCacheDirectory(directory());
        network->setCache(cache);
    }
    prune(now.addDays(-kMaxAgeDays));
    return cache;
}

QCoro::Task<std::optional<QImage>> ImageCache::load(QString address)
{
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty())
        co_return std::nullopt;
    // A stored picture is used as it is until it ages out of the cache (see open()).
    if (QAbstractNetworkCache *cache = HttpTransport::network()->cache()) {
        const std::unique_ptr<QIODevice> stored(cache->data(url));
        QImage image;
        if (stored && image.loadFromData(stored->readAll()))
            co_return image;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = HttpTransport::network()->get(request);
    co_await reply;
    reply->deleteLater();
    // The address may carry the session token: it is not logged.
    if (reply->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    QImage image;
    if (!image.loadFromData(reply->readAll()))
        co_return std::nullopt;
    co_return image;
}

// ---- NetworkPicture ----

NetworkPicture::NetworkPicture(QObject *parent)
    : QObject(parent)
{
}

void NetworkPicture::setAddress(const QString &address)
{
    if (address == m_address && m_state != State::none)
        return;
    m_address = address;
    m_image = QImage();
    m_opacity = 0;
    const quint64 generation = ++m_generation;
    if (address.trimmed().isEmpty()) {
        m_state = State::none;
        emit changed();
        return;
    }
    m_state = State::loading;
    if (!m_spinner) {
        auto *spin = new QVariantAnimation(this);
        spin->setStartValue(0);
        spin->setEndValue(360);
        spin->setDuration(1000);
        spin->setLoopCount(-1);
        connect(spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_angle = v.toInt();
            emit changed();
        });
        m_spinner = spin;
        spin->start();
    }
    emit changed();
    QPointer<NetworkPicture> self(this);
    QCoro::connect(ImageCache::load(address), this, [self, generation](std::optional<QImage> image) {
        if (self)
            self->finish(generation, std::move(image));
    });
}

void NetworkPicture::finish(quint64 generation, std::optional<QImage> image)
{
    if (generation != m_generation)
        return;  // an older address answered late
    delete m_spinner.data();
    if (!image) {
        m_state = State::failed;
        emit changed();
        return;
    }
    m_image = std::move(*image);
    m_state = State::ready;
    auto *fade = new QVariantAnimation(this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(kFadeMs);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_opacity = v.toDouble();
        emit changed();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    emit changed();
}
