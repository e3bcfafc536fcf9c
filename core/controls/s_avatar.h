#pragma once

#include <QColor>
#include <QVariantMap>
#include <QWidget>
#include <optional>

class NetworkPicture;

struct SAvatarOptions
{
    QString avatarUrl;            // stored path or address; empty: no picture
    QString uname;                // source of the initials
    bool isWoman = false;         // pink family when on, blue when off
    std::optional<int> width;     // 50 when not given
    std::optional<int> height;    // 50 when not given
    bool noPreview = false;       // when on, the picture does not open the viewer
};

// The round picture of a person, falling back to the person's initials.
class SAvatar : public QWidget
{
    Q_OBJECT
public:
    explicit SAvatar(SAvatarOptions options, QWidget *parent = nullptr);

    // Up to two initials: the first user-perceived character of each of the first two words,
    // upper-cased; `blank` for a blank name.
    static QString initials(const QString &name, const QString &blank = QStringLiteral("?"));
    // Pink or blue.
    static QColor familyColor(bool isWoman);

    // The thumbnail address shown; empty for the text avatar.
    QString address() const { return m_address; }
    // The full-size address the viewer opens.
    QString previewAddress() const;
    // Whether the initials are drawn (no picture, or the picture could not be loaded).
    bool showsInitials() const;
    bool isLoading() const;
    NetworkPicture *picture() const { return m_picture; }
    QSize sizeHint() const override;

    // Opens the photo viewer on the navigator of the context's window (tests and callers).
    void openPreview();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool previewable() const;
    QRectF shapeRect() const;
    void paintInitials(QPainter &painter, const QRectF &shape, const QColor &color) const;

    SAvatarOptions m_options;
    QString m_address;
    NetworkPicture *m_picture = nullptr;
};

// An avatar from the record the server sends ("avatarUrl", "uname", "isWoman"); no record:
// an empty box of no size.
class SAvatarItem : public QWidget
{
    Q_OBJECT
public:
    explicit SAvatarItem(const std::optional<QVariantMap> &record, std::optional<int> width = std::nullopt,
                         std::optional<int> height = std::nullopt, bool noPreview = false, QWidget *parent = nullptr);
    SAvatar *avatar() const { return m_avatar; }

private:
    SAvatar *m_avatar = nullptr;
};
