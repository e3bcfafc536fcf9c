#include "module/sorvanta/view/qr/kod_oku_content.h"

#include "core/controls/s_image.h"
#include "core/controls/web_view_page.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/platform/camera_service.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/page_stack.h"
#include "core/view/session_view_parts.h"
#include "module/geciskontrol/api/turnstile_api.h"
#include "core/platform/qr_decoder.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

qint64 nowMs()
{
    if (KodOkuContent::clock)
        return KodOkuContent::clock();
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

QCoro::Task<> openPanelWebView(QPointer<QWidget> context, QString address, QString title)
{
    ExternalPageOptions options;
    options.noAppBar = true;  // the web page has its own bar with the title
    auto *page = new WebViewPage(std::move(address), std::move(title));
    co_await Manager::openExtrenalPage(page, context, options);
}

KodOkuContent::WebPageOpener &webPageOpener()
{
    static KodOkuContent::WebPageOpener opener;
    return opener;
}

// The camera's picture cropped to cover the area, a large white focus mark in its centre and,
// while a code is handled, a dimming veil with a progress ring.
class Preview : public QWidget
{
public:
    Preview(CameraService *camera, QWidget *veil) : m_camera(camera), m_veil(veil)
    {
        setObjectName(QStringLiteral("kameraOnizleme"));
        veil->setParent(this);
        veil->hide();
    }
    void setCamera(CameraService *camera) { m_camera = camera; }

protected:
    void resizeEvent(QResizeEvent *) override { m_veil->setGeometry(rect()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QImage frame = m_camera ? m_camera->lastFrame() : QImage();
        if (!frame.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(SImage::fitted(frame.size(), QRectF(rect()), ImageFit::cover), frame);
        }
        // The focus mark: four white corners around the middle.
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(width(), height()) * 0.6;
        const QRectF box(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
        const qreal arm = side / 5;
        QPen pen(Qt::white, 6);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        for (const QPointF &corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const qreal dx = corner.x() < box.center().x() ? arm : -arm;
            const qreal dy = corner.y() < box.center().y() ? arm : -arm;
            painter.drawLine(corner, corner + QPointF(dx, 0));
            painter.drawLine(corner, corner + QPointF(0, dy));
        }
    }

private:
    QPointer<CameraService> m_camera;
    QWidget *m_veil;
};

class Veil : public QWidget
{
public:
    Veil()
    {
        setObjectName(QStringLiteral("mesgulKatmani"));
        auto *column = new QVBoxLayout(this);
        column->addWidget(SessionViewParts::busyCircle(48, Qt::white, 4.0), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 140));
    }
};

// Releases the camera in the background once the reader is gone: a camera still starting is
// waited for in short steps (a bounded number), then stopped and disposed of.
void releaseCamera(QPointer<CameraService> camera, int step)
{
    if (!camera)
        return;
    const KodOkuContent::Timing &timing = KodOkuContent::timing();
    if (camera->state() == CameraService::State::starting && step < timing.releaseMaxSteps) {
        QTimer::singleShot(timing.releaseStepMs, camera, [camera, step] { releaseCamera(camera, step + 1); });
        return;
    }
    camera->stop();
    camera->deleteLater();
}

}  // namespace

KodOkuContent::Timing &KodOkuContent::timing()
{
    static Timing values;
    return values;
}

KodOkuContent::WebPageOpener KodOkuContent::setWebPageOpener(WebPageOpener opener)
{
    WebPageOpener previous = webPageOpener();
    webPageOpener() = std::move(opener);
    return previous;
}

KodOkuContent::KodOkuContent(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("kodOkuContent"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Manager::getAppBar(this, QVariant(), Lang::txt(QStringLiteral("kod_oku"))));

    auto *body = new QWidget;
    m_views = new QStackedLayout(body);
    auto *waiting = new QLabel(Lang::txt(QStringLiteral("kamera_izni_bekleniyor")));
    waiting->setObjectName(QStringLiteral("kameraBekleniyor"));
    waiting->setAlignment(Qt::AlignCenter);
    m_waiting = waiting;
    m_veil = new Veil;
    m_preview = new Preview(nullptr, m_veil);
    m_views->addWidget(m_waiting);
    m_views->addWidget(m_preview);
    column->addWidget(body, 1);
    refresh();
}

KodOkuContent::~KodOkuContent()
{
    if (!m_camera)
        return;
    // The release does not hold up the closing: the camera leaves the page and goes on its own.
    disconnect(m_camera, nullptr, this, nullptr);
    m_camera->setParent(nullptr);
    releaseCamera(m_camera, 0);
}

void KodOkuContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_startQueued)
        return;
    m_startQueued = true;
    // After the first drawing, and only while the page is still shown.
    QPointer<KodOkuContent> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->startCamera();
    });
}

void KodOkuContent::startCamera()
{
    m_camera = new CameraService(this);
    static_cast<Preview *>(m_preview)->setCamera(m_camera);
    connect(m_camera, &CameraService::frameChanged, this, &KodOkuContent::onFrame);
    m_cameraReady = true;
    refresh();
    m_camera->start();
}

void KodOkuContent::onFrame()
{
    m_preview->update();
    if (m_busy || !m_camera)
        return;
    const qint64 now = nowMs();
    if (m_lastDecode >= 0 && now - m_lastDecode < timing().decodeIntervalMs)
        return;
    m_lastDecode = now;
    const QStringList codes = QrDecoder::decode(m_camera->lastFrame());
    if (!codes.isEmpty())
        takeCodes(codes);
}

void KodOkuContent::takeCodes(const QStringList &codes)
{
    for (const QString &code : codes) {
        if (m_busy)
            continue;
        setBusy(true);
        QCoro::connect(parseQrCode(this, code), this, [] {});
    }
}

void KodOkuContent::setBusy(bool busy)
{
    m_busy = busy;
    refresh();
}

void KodOkuContent::refresh()
{
    m_views->setCurrentWidget(m_cameraReady ? m_preview : m_waiting);
    m_veil->setVisible(m_busy);
    if (m_busy)
        m_veil->raise();
}

void KodOkuContent::failAndResume(const QString &text)
{
    Template::showToastAlert(this, text, QStringLiteral("alert"), false);
    QPointer<KodOkuContent> self(this);
    QTimer::singleShot(timing().resumeDelayMs, this, [self] {
        if (self)
            self->setBusy(false);
    });
}

void KodOkuContent::closePage()
{
    PageStack::pop(this);
}

QCoro::Task<> KodOkuContent::parseQrCode(QPointer<KodOkuContent> page, QString payload)
{
    if (!page)
        co_return;
    const QrPayloadResult result = QrPayload::parse(payload);
    if (result.kind == QrPayloadResult::Kind::empty) {
        page->setBusy(false);
        co_return;
    }
    page->setBusy(true);
    if (result.kind == QrPayloadResult::Kind::invalid || result.kind == QrPayloadResult::Kind::tooShort) {
        page->failAndResume(Lang::txt(QStringLiteral("gecersiz_qr_kod")));
        co_return;
    }
    if (result.kind == QrPayloadResult::Kind::turnstile) {
        // The pass is sent and answered on its own; the handling of the code is over.
        QCoro::connect(pass(page, result.pass), page.data(), [] {});
        co_return;
    }
    co_await openWebView(page, result.route);
    // The reader closes with the web page; it does not scan again.
    if (page)
        page->closePage();
}

QCoro::Task<> KodOkuContent::pass(QPointer<KodOkuContent> page, QrTurnstilePass pass)
{
    const TurnstileApi api;
    RestResult answer;
    if (pass.firstGeneration) {
        answer = co_await api.turnstilePassV1(pass.deviceId, pass.requestId, pass.secureCode);
    } else {
        answer = co_await api.turnstilePass(pass.deviceId, pass.requestId, pass.secureCode);
    }
    if (!page)
        co_return;
    if (!answer.success) {
        page->failAndResume(answer.errorText());
        co_return;
    }
    const QString message = answer.resultMap().value(QStringLiteral("message")).toString();
    if (!message.isEmpty())
        Template::showToastAlert(page, message, QStringLiteral("success"), false);
    page->closePage();
}

QCoro::Task<> KodOkuContent::openWebView(QPointer<KodOkuContent> page, QrWebRoute route)
{
    if (!page)
        co_return;
    if (page->m_camera)
        page->m_camera->stop();
    if (!page || !page->isVisible())
        co_return;
    const QString address = QrPayload::webAddress(route, ThemeApplier::current().isDark());
    const QString title = Lang::txt(route.titleKey);
    WebPageOpener opener = webPageOpener();
    if (!opener)
        opener = openPanelWebView;
    co_await opener(page.data(), address, title);
}

KodOku::KodOku(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("kodOku"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new KodOkuContent);
}
