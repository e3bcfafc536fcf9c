#include "core/controls/s_image.h"

#include "core/controls/image_cache.h"
#include "core/controls/s_glyph.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QFile>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kViewSize = 30;
constexpr int kViewPadding = 8;

} // namespace

QRectF SImage::fitted(const QSizeF &image, const QRectF &box, ImageFit fit)
{
    if (image.isEmpty())
        return box;
    QSizeF size;
    switch (fit) {
    case ImageFit::fill:
        return box;
    case ImageFit::contain:
        size = image.scaled(box.size(), Qt::KeepAspectRatio);
        break;
    case ImageFit::cover:
        size = image.scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case ImageFit::fitWidth:
        size = QSizeF(box.width(), image.height() * box.width() / image.width());
        break;
    case ImageFit::fitHeight:
        size = QSizeF(image.width() * box.height() / image.height(), box.height());
        break;
    case ImageFit::none:
        size = image;
        break;
    case ImageFit::scaleDown:
        size = image.width() > box.width() || image.height() > box.height()
                 ? image.scaled(box.size(), Qt::KeepAspectRatio) : image;
        break;
    }
    return {box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height()};
}

SImage::SImage(SImageOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    if (!m_options.key.isEmpty())
        setObjectName(m_options.key);
    if (m_options.source.isValid() && !m_options.source.isNull()) {
        const QString path = m_options.source.canConvert<QString>() ? m_options.source.toString() : QString();
        m_address = Template::imageUrl(path, m_options.thumb);
    }
    if (m_address.trimmed().isEmpty())
        m_address.clear();
    if (!m_address.isEmpty()) {
        m_picture = new NetworkPicture(this);
        connect(m_picture, &NetworkPicture::changed, this, &SImage::sync);
        m_picture->setAddress(m_address);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_options.width)
        setFixedWidth(*m_options.width);
    if (m_options.height)
        setFixedHeight(*m_options.height);
    sync();
}

SImage::View SImage::view() const
{
    if (!m_picture)
        return m_options.placeholder ? View::placeholder : View::empty;
    switch (m_picture->state()) {
    case NetworkPicture::State::ready:
        return View::picture;
    case NetworkPicture::State::loading:
        return View::loading;
    case NetworkPicture::State::failed:
    case NetworkPicture::State::none:
        break;
    }
    return m_options.placeholder ? View::placeholder : View::error;
}

void SImage::sync()
{
    if (view() == View::placeholder && !m_placeholder && m_options.placeholder) {
        m_placeholder = m_options.placeholder();
        if (m_placeholder)
            layout()->addWidget(m_placeholder);
    }
    update();
}

QSize SImage::sizeHint() const
{
    const View v = view();
    if (v == View::empty)
        return {m_options.width.value_or(kViewSize), m_options.height.value_or(m_options.width.value_or(kViewSize))};
    if (v == View::error)
        return {m_options.width.value_or(kViewSize), m_options.height.value_or(kViewSize)};
    if (v == View::picture && !m_picture->image().isNull() && !m_options.width && !m_options.height)
        return m_picture->image().size();
    return {m_options.width.value_or(kViewSize), m_options.height.value_or(kViewSize)};
}

void SImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ColorScheme scheme = ThemeApplier::colors();
    const View v = view();
    if (v == View::empty || v == View::error) {
        painter.fillRect(rect(), v == View::empty ? scheme.primary() : scheme.secondary());
        const QRectF inner = QRectF(rect()).adjusted(kViewPadding, kViewPadding, -kViewPadding, -kViewPadding);
        const double glyph = v == View::empty ? (m_options.width ? *m_options.width / 2.0 : 15.0) : qMin(inner.width(), inner.height());
        paintGlyph(painter, QRectF(inner.center().x() - glyph / 2, inner.center().y() - glyph / 2, glyph, glyph),
                   v == View::empty ? Glyph::image : Glyph::photo, scheme.onSecondary());
        return;
    }
    if (v == View::loading) {
        painter.fillRect(rect(), withAlpha(Qt::black, 0.12));
        paintSpinner(painter, QRectF(rect()).center(), qMin(8.0, qMin(width(), height()) / 3.0), scheme.primary(), 2,
                     m_picture->spinnerAngle());
        return;
    }
    if (v == View::picture) {
        painter.setClipRect(rect());
        painter.setOpacity(m_picture->opacity());
        const QImage image = m_picture->image();
        painter.drawImage(fitted(image.size(), QRectF(rect()), m_options.fit), image);
    }
}

// ---- SAssetImage ----

QString SAssetImage::resolve(const QString &path)
{
    const QString resource = QStringLiteral(":/") + path;
    return QFile::exists(resource) ? resource : path;
}

SAssetImage::SAssetImage(const QString &path, std::optional<int> width, std::optional<int> height, ImageFit fit,
                         QWidget *parent)
    : QWidget(parent)
    , m_image(resolve(path))
    , m_width(width)
    , m_height(height)
    , m_fit(fit)
{
    if (width)
        setFixedWidth(*width);
    if (height)
        setFixedHeight(*height);
}

QSize SAssetImage::sizeHint() const
{
    const QSize natural = m_image.isNull() ? QSize(24, 24) : m_image.size();
    return {m_width.value_or(natural.width()), m_height.value_or(natural.height())};
}

void SAssetImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_image.isNull()) {
        const double s = qMin(24, qMin(width(), height()));
        paintGlyph(painter, QRectF(width() / 2.0 - s / 2, height() / 2.0 - s / 2, s, s), Glyph::question,
                   palette().color(QPalette::WindowText));
        return;
    }
    painter.drawImage(SImage::fitted(m_image.size(), QRectF(rect()), m_fit), m_image);
}
