#pragma once

#include <QPointer>
#include <QWidget>

class NetworkPicture;

// The full-screen page that shows one picture at full size. Escape or the close button takes
// the page off the navigator again.
class HeroPhotoViewRouteWrapper : public QWidget
{
    Q_OBJECT
public:
    explicit HeroPhotoViewRouteWrapper(const QString &address, QWidget *parent = nullptr);

    // Pushes a viewer on the navigator of the main window (or shows it as its own full-screen
    // window when there is no navigator); answers the page.
    static HeroPhotoViewRouteWrapper *open(QWidget *context, const QString &address);

    QString address() const { return m_address; }
    NetworkPicture *picture() const { return m_picture; }
    void close();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_address;
    NetworkPicture *m_picture = nullptr;
    QPointer<QWidget> m_previous;  // the page shown before, restored on close
};
