#include "core/controls/hero_photo_view_route_wrapper.h"

#include "core/controls/image_cache.h"
#include "core/controls/s_glyph.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

HeroPhotoViewRouteWrapper::HeroPhotoViewRouteWrapper(const QString &address, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
    , m_picture(new NetworkPicture(this))
{
    setObjectName(QStringLiteral("heroPhotoView"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    auto *closeButton = new QPushButton(Lang::txt(QStringLiteral("kapat")), this);
    closeButton->setObjectName(QStringLiteral("heroPhotoClose"));
    layout->addWidget(closeButton, 0, Qt::AlignTop | Qt::AlignTrailing);
    layout->addStretch(1);
    connect(closeButton, &QPushButton::clicked, this, &HeroPhotoViewRouteWrapper::close);
    connect(m_picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    m_picture->setAddress(address);
}

HeroPhotoViewRouteWrapper *HeroPhotoViewRouteWrapper::open(QWidget *, const QString &address)
{
    QStackedWidget *navigator = ModuleManager::navigatorKey();
    auto *page = new HeroPhotoViewRouteWrapper(address);
    if (navigator) {
        page->m_previous = navigator->currentWidget();
        navigator->addWidget(page);
        navigator->setCurrentWidget(page);
    } else {
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->showFullScreen();
    }
    page->setFocus();
    return page;
}

void HeroPhotoViewRouteWrapper::close()
{
    auto *navigator = qobject_cast<QStackedWidget *>(parentWidget());
    if (!navigator) {
        QWidget::close();
        return;
    }
    if (m_previous && navigator->indexOf(m_previous) >= 0)
        navigator->setCurrentWidget(m_previous);
    navigator->removeWidget(this);
    deleteLater();
}

void HeroPhotoViewRouteWrapper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HeroPhotoViewRouteWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    switch (m_picture->state()) {
    case NetworkPicture::State::ready: {
        const QImage image = m_picture->image();
        QSizeF size = image.size();
        if (size.width() > width() || size.height() > height())
            size = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        painter.setOpacity(m_picture->opacity());
        painter.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), image);
        break;
    }
    case NetworkPicture::State::loading: {
        paintSpinner(painter, QRectF(rect()).center(), 16, Qt::white, 3, m_picture->spinnerAngle());
        break;
    }
    case NetworkPicture::State::failed:
    case NetworkPicture::State::none:
        paintGlyph(painter, QRectF(width() / 2.0 - 24, height() / 2.0 - 24, 48, 48), Glyph::photo, Qt::white);
        break;
    }
}
