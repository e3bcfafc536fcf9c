#include "core/controls/profile_avatar_widget.h"

#include "core/controller/account_service.h"
#include "core/controls/hero_photo_view_route_wrapper.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/storage_upload_widget.h"
#include "core/lang/lang.h"
#include "core/controls/s_avatar.h"
#include "core/module/theme_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"

#include <QCoroTask>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kSquare = 150;
constexpr int kCamera = 28;
constexpr double kRing = 2.5;
constexpr double kInset = 3;

// A tappable frame that clips its one child to a rounded rectangle.
class RoundedFrame : public STappable
{
public:
    RoundedFrame(QWidget *child, double radius)
        : m_radius(radius)
    {
        bareColumn(this)->addWidget(child);
    }

protected:
    double pressShapeRadius() const override { return m_radius; }
    void resizeEvent(QResizeEvent *event) override
    {
        STappable::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }

private:
    double m_radius;
};

QWidget *squarePlaceholder()
{
    const auto tpl = ThemeManager::instance().activeTemplate();
    const bool cornered = tpl && tpl->kartKose().has_value();
    const QColor primary = ThemeApplier::colors().primary();
    auto *icon = cornered ? new SIconGlyph(Icons::person, primary, 56) : new SIconGlyph(Icons::person, Qt::white, 24);
    icon->setFixedSize(cornered ? 56 : 24, cornered ? 56 : 24);
    auto *box = new SDecoratedBox(new SAlign(Qt::AlignCenter, icon), [cornered, primary] {
        BoxDecoration d;
        d.color = cornered ? withOpacity(primary, 0.12) : primary;
        return d;
    });
    box->setObjectName(QStringLiteral("avatarPlaceholder"));
    box->setFixedSize(kSquare, kSquare);
    return box;
}

} // namespace

ProfileAvatarWidget::ProfileAvatarWidget(ProfileAvatarOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(isCircular() ? QStringLiteral("profileAvatarCircle") : QStringLiteral("profileAvatar"));
    if (isCircular()) {
        const int side = qRound(*m_options.size);
        // Room for the camera button, which reaches 2 past the circle's right edge.
        setFixedSize(side + 4, side);
    }
    build();
}

QString ProfileAvatarWidget::initialsOf(const ParseObject &member)
{
    const QString name = member.has(QStringLiteral("uname")) ? member.getString(QStringLiteral("uname"))
                                                             : member.getString(QStringLiteral("nameSurname"));
    return SAvatar::initials(name, QString());
}

QString ProfileAvatarWidget::initials() const
{
    return initialsOf(m_member);
}

QString ProfileAvatarWidget::uploadPath(const ParseObject &member)
{
    return QStringLiteral("update-avatar/") + member.objectId();
}

bool ProfileAvatarWidget::mayUpload()
{
    return !AccountService::yetkiHatasi(QStringLiteral("musteri"), QStringLiteral("st_user_update_avatar"));
}

bool ProfileAvatarWidget::event(QEvent *event)
{
    // Placed into a profile (directly, or inside a part placed later): read its member.
    if ((event->type() == QEvent::ParentChange || event->type() == QEvent::Show) && !m_built)
        build();
    return QWidget::event(event);
}

void ProfileAvatarWidget::build()
{
    const ProfileNavNotifier *state = ProfileNavNotifier::of(this);
    if (!state)
        return;
    m_built = true;
    m_member = state->userData();
    if (isCircular())
        buildCircle();
    else
        buildSquare();
}

QWidget *ProfileAvatarWidget::uploadFor(QWidget *trigger)
{
    StorageUploadOptions upload;
    upload.allowedExtensions = {QStringLiteral("jpg"), QStringLiteral("png")};
    upload.servicePath = QStringLiteral("musteri");
    upload.callPath = uploadPath(m_member);
    QPointer<ProfileAvatarWidget> self(this);
    const QString memberId = m_member.objectId();
    // Whatever the answer, the profile loads the member again (with its progress indicator).
    m_upload = new StorageUploadWidget(trigger, upload, [self, memberId](const std::optional<ParseObject> &) {
        if (!self)
            return;
        if (ProfileNavNotifier *state = ProfileNavNotifier::of(self))
            QCoro::connect(state->fetchUserData(memberId), state, [] {});
    });
    return m_upload;
}

void ProfileAvatarWidget::buildSquare()
{
    auto *column = bareColumn(this);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QString avatar = m_member.getString(QStringLiteral("avatarUrl"));
    QWidget *photo = Template::urlImageWidget(squarePlaceholder(), avatar, Qt::KeepAspectRatio, kSquare, std::nullopt, kSquare);
    const auto tpl = ThemeManager::instance().activeTemplate();
    const double radius = tpl && tpl->kartKose() ? *tpl->kartKose() : 10;
    auto *frame = new RoundedFrame(photo, radius);
    frame->setObjectName(QStringLiteral("avatarPhoto"));
    if (!avatar.isEmpty()) {
        QPointer<ProfileAvatarWidget> self(this);
        frame->setCursor(Qt::PointingHandCursor);
        frame->setOnTap([self] {
            if (self)
                self->openPhoto();
        });
    }
    column->addWidget(frame, 0, Qt::AlignHCenter);
    if (!mayUpload())
        return;
    column->addSpacing(5);
    auto *link = new QLabel(Lang::txt(QStringLiteral("resmi_guncelle")));
    link->setObjectName(QStringLiteral("resmiGuncelle"));
    link->setAlignment(Qt::AlignCenter);
    link->setStyleSheet(QStringLiteral("color: %1;").arg(QtTheme::css(ThemeApplier::colors().primary())));
    column->addWidget(uploadFor(link), 0, Qt::AlignHCenter);
}

void ProfileAvatarWidget::buildCircle()
{
    const QString avatar = m_member.getString(QStringLiteral("avatarUrl"));
    if (!avatar.isEmpty()) {
        m_picture = new NetworkPicture(this);
        connect(m_picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
        m_picture->setAddress(Template::imageUrl(avatar, false));
        setCursor(Qt::PointingHandCursor);
    }
    if (!mayUpload())
        return;
    const QColor background = m_options.cameraBackground.value_or(QColor(Qt::white));
    const QColor iconColor = m_options.cameraIconColor.value_or(withOpacity(QColor(Qt::black), 0.54));
    auto *icon = new SIconGlyph(Icons::photo_camera, iconColor, 14);
    icon->setFixedSize(14, 14);
    auto *badge = new SDecoratedBox(new SAlign(Qt::AlignCenter, icon), [background] {
        BoxDecoration d;
        d.color = background;
        d.borderRadius = kCamera / 2.0;
        d.borderColor = withOpacity(QColor(Qt::black), 0.15);
        d.borderWidth = 1;
        return d;
    });
    badge->setFixedSize(kCamera, kCamera);
    m_camera = uploadFor(badge);
    m_camera->setParent(this);
    m_camera->setObjectName(QStringLiteral("avatarCamera"));
    m_camera->setFixedSize(kCamera, kCamera);
    m_camera->show();
    resizeEvent(nullptr);
}

QRectF ProfileAvatarWidget::circleRect() const
{
    const double side = m_options.size.value_or(0);
    return QRectF(2, 0, side, side);
}

void ProfileAvatarWidget::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    if (m_camera) {
        const QRectF circle = circleRect();
        // 2 past the circle's right edge, 2 above its bottom edge.
        m_camera->move(qRound(circle.right() + 2 - kCamera), qRound(circle.bottom() - 2 - kCamera));
        m_camera->raise();
    }
}

QSize ProfileAvatarWidget::sizeHint() const
{
    if (isCircular())
        return {qRound(*m_options.size) + 4, qRound(*m_options.size)};
    return QWidget::sizeHint();
}

void ProfileAvatarWidget::paintEvent(QPaintEvent *)
{
    if (!isCircular())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle = circleRect();
    const QRectF content = circle.adjusted(kInset, kInset, -kInset, -kInset);
    QPainterPath clip;
    clip.addEllipse(content);
    p.save();
    p.setClipPath(clip);
    p.fillRect(content, m_options.initialsBackground.value_or(withOpacity(QColor(Qt::white), 0.08)));
    const bool photo = m_picture && m_picture->state() == NetworkPicture::State::ready;
    if (photo) {
        // Cover: the picture fills the circle, cut at its longer sides.
        const QImage image = m_picture->image();
        const QSizeF scaled = QSizeF(image.size()).scaled(content.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(content.center().x() - scaled.width() / 2, content.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        p.setOpacity(m_picture->opacity());
        p.drawImage(target, image);
        p.setOpacity(1);
    }
    if (!photo || m_picture->opacity() < 1) {
        QFont f = font();
        // Fractional pixel sizes go through points.
        f.setPointSizeF(initialsPixelSize() * 72.0 / qMax(1, logicalDpiY()));
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(m_options.initialsColor.value_or(QColor(Qt::white)));
        p.setOpacity(photo ? 1 - m_picture->opacity() : 1);
        p.drawText(content, Qt::AlignCenter, initials());
        p.setOpacity(1);
    }
    p.restore();
    QPen ring(m_options.ringColor.value_or(QColor(0xFF, 0x98, 0x00)), kRing);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle.adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2));
}

void ProfileAvatarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (isCircular() && event->button() == Qt::LeftButton) {
        QPainterPath circle;
        circle.addEllipse(circleRect());
        if (circle.contains(event->position()))
            openPhoto();
    }
    QWidget::mouseReleaseEvent(event);
}

bool ProfileAvatarWidget::openPhoto()
{
    const QString avatar = m_member.getString(QStringLiteral("avatarUrl"));
    if (avatar.isEmpty())
        return false;
    HeroPhotoViewRouteWrapper::open(this, Template::imageUrl(avatar, false));
    return true;
}
