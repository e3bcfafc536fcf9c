#include "tests/support/fake_camera_source.h"

#include <QCoroTimer>
#include <QTimer>
#include <QVideoFrame>

void FakeCameraSource::start(QVideoSink *sink)
{
    m_sink = sink;
    if (m_script.staysStarting)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_script.fails)
            emit failed(m_script.error);
        else
            emit started();
    });
}

void FakeCameraSource::feed(const QImage &image)
{
    m_last = image;
    if (m_sink)
        m_sink->setVideoFrame(CameraService::frameOf(image));
}

QCoro::Task<std::optional<QImage>> FakeCameraSource::capture()
{
    ++m_captures;
    QPointer<FakeCameraSource> self(this);
    if (m_script.captureDelayMs > 0) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(m_script.captureDelayMs);
        co_await timer;
    }
    if (!self || m_script.captureGivesNothing || m_last.isNull())
        co_return std::nullopt;
    co_return m_last;
}

void FakeCameraSource::install(std::optional<Script> script)
{
    if (!script) {
        CameraService::setSourceFactory({});
        return;
    }
    CameraService::setSourceFactory([script = *script] {
        auto source = std::make_unique<FakeCameraSource>(script);
        latest = source.get();
        return source;
    });
}
