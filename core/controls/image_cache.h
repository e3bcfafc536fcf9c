#pragma once

#include <QDateTime>
#include <QImage>
#include <QNetworkDiskCache>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QCoroTask>
#include <optional>

// The disk cache of the shared network manager. It keeps pictures only, and keys every entry
// by the address without its "token" query item, so the session token never reaches the disk.
class ImageDiskCache : public QNetworkDiskCache
{
    Q_OBJECT
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QNetworkCacheMetaData metaData(const QUrl &url) override;
    void updateMetaData(const QNetworkCacheMetaData &metaData) override;
    QIODevice *data(const QUrl &url) override;
    bool remove(const QUrl &url) override;
    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override;
};

// Network pictures through the shared network manager and its disk cache.
class ImageCache
{
public:
    static constexpr int kMaxAgeDays = 50;

    // A start-up step: puts the disk cache (in the user's cache folder) on the shared network
    // manager once, and drops entries older than 50 days. Calling it again only prunes.
    static ImageDiskCache *open(const QDateTime &now = QDateTime::currentDateTime());
    static QString directory();
    // Removes cached files last written before the cut-off; answers how many went.
    static int prune(const QDateTime &cutoff);
    // The address a cache entry is stored under: the address less its "token" query item.
    static QUrl cacheKey(const QUrl &address);

    // Loads a picture, from the cache when it holds one. No picture (error status, undecodable
    // data, connection failure): nullopt.
    static QCoro::Task<std::optional<QImage>> load(QString address);
};

// One network picture as a control shows it: loading, shown (fading in over 500 ms) or failed.
// A new address starts a new load; the answer of an older one is dropped.
class NetworkPicture : public QObject
{
    Q_OBJECT
public:
    enum class State { none, loading, ready, failed };
    static constexpr int kFadeMs = 500;

    explicit NetworkPicture(QObject *parent = nullptr);

    void setAddress(const QString &address);
    QString address() const { return m_address; }
    State state() const { return m_state; }
    QImage image() const { return m_image; }
    double opacity() const { return m_opacity; }
    int spinnerAngle() const { return m_angle; }

signals:
    void changed();

private:
    void finish(quint64 generation, std::optional<QImage> image);

    QString m_address;
    State m_state = State::none;
    QImage m_image;
    double m_opacity = 0;
    int m_angle = 0;
    quint64 m_generation = 0;
    QPointer<QObject> m_spinner;
};
