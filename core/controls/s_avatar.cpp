#include "core/controls/s_avatar.h"

#include "core/controls/hero_photo_view_route_wrapper.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_glyph.h"
#include "core/template.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

constexpr int kDefaultSize = 50;
constexpr int kDefaultShape = 45;

// The first character of a text, a whole surrogate pair when it is one.
// The first user-perceived character: a letter with its combining marks, an emoji sequence.
QString firstCharacter(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text.left(1);
}

} // namespace

QString SAvatar::initials(const QString &name, const QString &blank)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(space, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return blank;
    QString letters = firstCharacter(parts.at(0));
    if (parts.size() >= 2)
        letters += firstCharacter(parts.at(1));
    // The language-independent mapping: "i" and "ı" both become "I" (a Turkish locale would
    // give "İ"), ç ğ ö ş ü their capitals.
    return letters.toUpper();
}

QColor SAvatar::familyColor(bool isWoman)
{
    return isWoman ? QColor(0xE9, 0x1E, 0x63) : QColor(0x21, 0x96, 0xF3);
}

SAvatar::SAvatar(SAvatarOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("sAvatar"));
    if (!m_options.avatarUrl.isEmpty())
        m_address = Template::imageUrl(m_options.avatarUrl, true);
    if (m_address.trimmed().isEmpty())
        m_address.clear();
    setFixedSize(m_options.width.value_or(kDefaultSize), m_options.height.value_or(kDefaultSize));
    if (!m_address.isEmpty()) {
        m_picture = new NetworkPicture(this);
        connect(m_picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
        m_picture->setAddress(m_address);
    }
    if (previewable()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    setAccessibleName(m_options.uname);
}

QSize SAvatar::sizeHint() const
{
    return {m_options.width.value_or(kDefaultSize), m_options.height.value_or(kDefaultSize)};
}

QString SAvatar::previewAddress() const
{
    return m_options.avatarUrl.isEmpty() ? QString() : Template::imageUrl(m_options.avatarUrl, false);
}

bool SAvatar::showsInitials() const
{
    return !m_picture || m_picture->state() == NetworkPicture::State::failed;
}

bool SAvatar::isLoading() const
{
    return m_picture && m_picture->state() == NetworkPicture::State::loading;
}

bool SAvatar::previewable() const
{
    // Only the picture form reacts to taps.
    return m_picture && !m_options.noPreview;
}

QRectF SAvatar::shapeRect() const
{
    // The picture form leaves a 5-unit edge, the text form a 1-unit edge.
    const int inset = m_picture ? 5 : 1;
    const double w = m_options.width ? *m_options.width - inset : kDefaultShape;
    const double h = m_options.height ? *m_options.height - inset : kDefaultShape;
    return QRectF((width() - w) / 2.0, (height() - h) / 2.0, w, h);
}

void SAvatar::paintInitials(QPainter &painter, const QRectF &shape, const QColor &color) const
{
    const QString text = initials(m_options.uname);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    // The largest size from 14 down to 10 that fits on one line.
    for (int size = 14; size >= 10; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= shape.width() * 0.8)
            break;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(shape, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void SAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor family = familyColor(m_options.isWoman);
    const QRectF shape = shapeRect();
    const double ringWidth = m_picture ? 3 : 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(family, 0.1));
    painter.drawEllipse(shape);

    QPainterPath oval;
    oval.addEllipse(shape);
    if (m_picture) {
        painter.save();
        painter.setClipPath(oval);
        switch (m_picture->state()) {
        case NetworkPicture::State::ready: {
            // Cover the shape: scale to fill and crop the overflow.
            const QImage image = m_picture->image();
            const QSizeF scaled = QSizeF(image.size()).scaled(shape.size(), Qt::KeepAspectRatioByExpanding);
            painter.setOpacity(m_picture->opacity());
            painter.drawImage(QRectF(shape.center().x() - scaled.width() / 2, shape.center().y() - scaled.height() / 2,
                                     scaled.width(), scaled.height()),
                              image);
            break;
        }
        case NetworkPicture::State::loading: {
            painter.fillRect(shape, withAlpha(Qt::black, 0.12));
            paintSpinner(painter, shape.center(), qMin(shape.width(), shape.height()) / 5, family, 2,
                         m_picture->spinnerAngle());
            break;
        }
        case NetworkPicture::State::failed:
        case NetworkPicture::State::none:
            paintInitials(painter, shape, family);
            break;
        }
        painter.restore();
    } else {
        paintInitials(painter, shape, family);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(family, 0.3), ringWidth));
    painter.drawEllipse(shape.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void SAvatar::openPreview()
{
    HeroPhotoViewRouteWrapper::open(this, previewAddress());
}

void SAvatar::mouseReleaseEvent(QMouseEvent *event)
{
    if (previewable() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openPreview();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SAvatar::keyPressEvent(QKeyEvent *event)
{
    if (previewable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        openPreview();
        return;
    }
    QWidget::keyPressEvent(event);
}

SAvatarItem::SAvatarItem(const std::optional<QVariantMap> &record, std::optional<int> width, std::optional<int> height,
                         bool noPreview, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!record) {
        setFixedSize(0, 0);
        return;
    }
    SAvatarOptions options;
    options.uname = record->value(QStringLiteral("uname")).toString();
    options.avatarUrl = record->value(QStringLiteral("avatarUrl")).toString();
    options.isWoman = record->value(QStringLiteral("isWoman")).toBool();
    options.width = width;
    options.height = height;
    options.noPreview = noPreview;
    m_avatar = new SAvatar(options, this);
    layout->addWidget(m_avatar);
}
