#include "core/platform/camera_service.h"

#include "core/util/one_shot_latch.h"

#include <QBuffer>
#include <QCamera>
#include <QCoroSignal>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
CameraService::SourceFactory &sourceFactory()
{
    static CameraService::SourceFactory factory;
    return factory;
}
}  // namespace

// ---- SystemCameraSource ----

struct SystemCameraSource::Session
{
    QCamera camera;
    QMediaCaptureSession session;
    QImageCapture capture;

    explicit Session(const QCameraDevice &device) : camera(device) {}
};

SystemCameraSource::SystemCameraSource(QObject *parent) : CameraSource(parent) {}
SystemCameraSource::~SystemCameraSource() = default;

void SystemCameraSource::start(QVideoSink *sink)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("No camera device")); });
        return;
    }
    m_session = std::make_unique<Session>(device);
    m_session->capture.setFileFormat(QImageCapture::JPEG);
    m_session->capture.setQuality(QImageCapture::HighQuality);
    m_session->session.setCamera(&m_session->camera);
    m_session->session.setVideoSink(sink);
    m_session->session.setImageCapture(&m_session->capture);
    connect(&m_session->camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { emit failed(text); });
    connect(&m_session->camera, &QCamera::activeChanged, this, [this](bool active) {
        if (active)
            emit started();
    });
    m_session->camera.start();
}

void SystemCameraSource::stop()
{
    if (m_session)
        m_session->camera.stop();
    m_session.reset();
}

QCoro::Task<std::optional<QImage>> SystemCameraSource::capture()
{
    if (!m_session || !m_session->capture.isReadyForCapture())
        co_return std::nullopt;
    QPointer<SystemCameraSource> self(this);
    OneShotLatch latch;
    std::optional<QImage> picture;
    const int id = m_session->capture.capture();
    auto settle = [&latch] { QMetaObject::invokeMethod(&latch, &OneShotLatch::open, Qt::QueuedConnection); };
    connect(&m_session->capture, &QImageCapture::imageCaptured, &latch, [&, id, settle](int taken, const QImage &image) {
        if (taken == id) {
            picture = image;
            settle();
        }
    });
    connect(&m_session->capture, &QImageCapture::errorOccurred, &latch,
            [id, settle](int taken, QImageCapture::Error, const QString &) {
                if (taken == id || taken == -1)
                    settle();
            });
    connect(this, &QObject::destroyed, &latch, settle);
    if (id < 0)
        co_return std::nullopt;
    co_await qCoro(&latch, &OneShotLatch::opened);
    if (!self)
        co_return std::nullopt;
    co_return picture;
}

// ---- CameraService ----

CameraService::CameraService(QObject *parent)
    : QObject(parent), m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        m_frame = frame.toImage();
        emit frameChanged();
    });
}

CameraService::~CameraService()
{
    if (m_source)
        m_source->stop();
}

void CameraService::setSourceFactory(SourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

void CameraService::start()
{
    if (m_state == State::starting || m_state == State::active)
        return;
    m_source = sourceFactory() ? sourceFactory()() : std::make_unique<SystemCameraSource>();
    m_state = State::starting;
    m_error.clear();
    connect(m_source.get(), &CameraSource::started, this, [this] {
        m_state = State::active;
        emit started();
    });
    connect(m_source.get(), &CameraSource::failed, this, [this](const QString &error) {
        m_state = State::failed;
        m_error = error;
        emit failed(error);
    });
    m_source->start(m_sink);
}

void CameraService::stop()
{
    if (m_source)
        m_source->stop();
    m_source.reset();
    m_state = State::idle;
}

QCoro::Task<std::optional<QByteArray>> CameraService::takeJpeg()
{
    if (!m_source || m_state != State::active)
        co_return std::nullopt;
    QPointer<CameraService> self(this);
    const std::optional<QImage> picture = co_await m_source->capture();
    if (!self || !picture || picture->isNull())
        co_return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture->save(&buffer, "JPEG", 92) || jpeg.isEmpty())
        co_return std::nullopt;
    co_return jpeg;
}

QVideoFrame CameraService::frameOf(const QImage &image)
{
    // ARGB32 lies in memory as B, G, R, A on the platforms the panel runs on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(argb.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), argb.constScanLine(y),
                    std::min<qsizetype>(frame.bytesPerLine(0), argb.bytesPerLine()));
    frame.unmap();
    return frame;
}
