#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QVideoFrame;
class QVideoSink;

// Where a camera's pictures come from: the system's camera, or frames a test feeds.
class CameraSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts sending frames to the sink; answers with started() or failed(text), never at once.
    virtual void start(QVideoSink *sink) = 0;
    virtual void stop() = 0;
    // A still picture, or nothing.
    virtual QCoro::Task<std::optional<QImage>> capture() = 0;

signals:
    void started();
    void failed(const QString &error);
};

// The default camera of the system: QCamera into a capture session, frames to the sink, stills
// through an image capture.
class SystemCameraSource : public CameraSource
{
    Q_OBJECT
public:
    explicit SystemCameraSource(QObject *parent = nullptr);
    ~SystemCameraSource() override;

    void start(QVideoSink *sink) override;
    void stop() override;
    QCoro::Task<std::optional<QImage>> capture() override;

private:
    struct Session;
    std::unique_ptr<Session> m_session;
};

// The desk's camera: one picture source shown through a video sink (the preview; a code reader
// decodes the same frames) and still pictures as JPEG.
class CameraService : public QObject
{
    Q_OBJECT
public:
    enum class State { idle, starting, active, failed };
    using SourceFactory = std::function<std::unique_ptr<CameraSource>()>;

    explicit CameraService(QObject *parent = nullptr);
    ~CameraService() override;

    void start();
    void stop();
    State state() const { return m_state; }
    QString error() const { return m_error; }
    QVideoSink *sink() const { return m_sink; }
    // The newest frame as a picture; null before the first.
    QImage lastFrame() const { return m_frame; }

    // A still picture as high-quality JPEG bytes, or nothing.
    QCoro::Task<std::optional<QByteArray>> takeJpeg();

    // Replaces the system's camera for every service made afterwards (tests); an empty factory
    // brings the system's camera back.
    static void setSourceFactory(SourceFactory factory);
    // A frame holding the picture, as a camera would deliver it.
    static QVideoFrame frameOf(const QImage &image);

signals:
    void started();
    void failed(const QString &error);
    void frameChanged();

private:
    std::unique_ptr<CameraSource> m_source;
    QVideoSink *m_sink;
    State m_state = State::idle;
    QString m_error;
    QImage m_frame;
};
