#pragma once

#include <QVariant>
#include <QWidget>
#include <optional>

class NetworkPicture;

enum class ImageFit { fill, contain, cover, fitWidth, fitHeight, none, scaleDown };

struct SImageOptions
{
    QVariant source;                    // stored path or address; none: the empty view
    ImageFit fit = ImageFit::fill;
    std::function<QWidget *()> placeholder;  // replaces the empty and the error view
    std::optional<int> width;
    std::optional<int> height;
    std::optional<bool> thumb;          // handed to Template::imageUrl
    QString key;
};

// A network picture with loading, empty and error views.
class SImage : public QWidget
{
    Q_OBJECT
public:
    enum class View { empty, loading, picture, error, placeholder };

    explicit SImage(SImageOptions options, QWidget *parent = nullptr);

    QString address() const { return m_address; }
    View view() const;
    NetworkPicture *picture() const { return m_picture; }
    QSize sizeHint() const override;

    // Where a picture of this size lands in the box for a fit.
    static QRectF fitted(const QSizeF &image, const QRectF &box, ImageFit fit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void sync();

    SImageOptions m_options;
    QString m_address;
    NetworkPicture *m_picture = nullptr;
    QWidget *m_placeholder = nullptr;
};

// A picture from the application's own resources; a question mark when it cannot be read.
class SAssetImage : public QWidget
{
    Q_OBJECT
public:
    SAssetImage(const QString &path, std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
                ImageFit fit = ImageFit::contain, QWidget *parent = nullptr);
    bool loaded() const { return !m_image.isNull(); }
    QSize sizeHint() const override;

    // ":/assets/…" for "assets/…" when the resource exists, else the path as given.
    static QString resolve(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    std::optional<int> m_width;
    std::optional<int> m_height;
    ImageFit m_fit;
};
