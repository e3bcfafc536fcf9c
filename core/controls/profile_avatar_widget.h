#pragma once

#include "core/model/parse_object.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

class NetworkPicture;
#include "core/controls/storage_upload_widget.h"

struct ProfileAvatarOptions
{
    std::optional<double> size;               // the circle's diameter; none: the square form
    std::optional<QColor> ringColor;          // orange
    std::optional<QColor> cameraBackground;   // white
    std::optional<QColor> cameraIconColor;    // black at 54 percent
    std::optional<QColor> initialsBackground; // white at 8 percent
    std::optional<QColor> initialsColor;      // white
};

// The photo of the member whose profile it lies in, read from the profile's state when it is
// placed there (the profile rebuilds it; it does not listen). The square form is a photo with an
// upload link under it; the circular form shows the member's initials until a photo loads and
// carries a small camera button. Only a user with the right "st_user_update_avatar" of "musteri"
// gets the upload; a tap on a photo opens it full-screen, a tap without a photo does nothing.
class ProfileAvatarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileAvatarWidget(ProfileAvatarOptions options = {}, QWidget *parent = nullptr);

    bool isCircular() const { return m_options.size.has_value(); }
    const ParseObject &member() const { return m_member; }
    // The initials of the circular form.
    QString initials() const;
    // The size the initials are drawn at: 0.3 of the diameter.
    double initialsPixelSize() const { return m_options.size.value_or(0) * 0.3; }
    // The upload control, or null without the right (or before the member is known).
    StorageUploadWidget *uploadControl() const { return m_upload; }
    // Opens the photo full-screen when there is one; answers whether it did.
    bool openPhoto();

    // The initials of a member record: "uname", else "nameSurname".
    static QString initialsOf(const ParseObject &member);
    // The upload's call path for a member.
    static QString uploadPath(const ParseObject &member);
    static bool mayUpload();

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void buildSquare();
    void buildCircle();
    QWidget *uploadFor(QWidget *trigger);
    QRectF circleRect() const;

    ProfileAvatarOptions m_options;
    ParseObject m_member;
    bool m_built = false;
    NetworkPicture *m_picture = nullptr;
    QPointer<StorageUploadWidget> m_upload;
    QPointer<QWidget> m_camera;
};
