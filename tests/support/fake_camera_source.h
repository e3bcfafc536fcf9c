#pragma once

#include "core/platform/camera_service.h"

#include <QImage>
#include <QPointer>
#include <QVideoSink>

// A camera for tests (CI has none): it starts or fails as told, delivers the frames a test feeds
// and answers captures with the last frame, nothing, or late.
class FakeCameraSource : public CameraSource
{
    Q_OBJECT
public:
    struct Script
    {
        bool fails = false;           // start() reports failed(error)
        bool staysStarting = false;   // start() reports nothing: the camera keeps starting
        QString error = QStringLiteral("camera busy");
        bool captureGivesNothing = false;
        int captureDelayMs = 0;
    };

    explicit FakeCameraSource(Script script) : m_script(std::move(script)) {}

    void start(QVideoSink *sink) override;
    void stop() override { m_sink = nullptr; }
    QCoro::Task<std::optional<QImage>> capture() override;

    // Delivers one frame to the sink, as the camera would.
    void feed(const QImage &image);
    int captures() const { return m_captures; }

    // Makes every new camera service use a fake source with this script; the latest made is
    // `latest` (nullptr once it is gone). Call with no script to bring the system camera back.
    static void install(std::optional<Script> script);
    static inline QPointer<FakeCameraSource> latest;

private:
    Script m_script;
    QPointer<QVideoSink> m_sink;
    QImage m_last;
    int m_captures = 0;
};
