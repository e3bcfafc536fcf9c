#pragma once

#include "module/sorvanta/view/qr/qr_payload.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/platform/camera_service.h"
class QStackedLayout;

// The camera code reader: a full page that reads QR codes with the desk's camera and carries
// out what a code stands for: a turnstile pass it sends itself, or the back-end page of a shop
// approval, an attendance, a locker or a vending start, opened in the embedded web view. One
// code is handled at a time; codes read meanwhile are dropped. The payloads, the identifiers and
// the secure codes are never written to the log.
class KodOkuContent : public QWidget
{
    Q_OBJECT
public:
    explicit KodOkuContent(QWidget *parent = nullptr);
    ~KodOkuContent() override;

    // The reader's times; tests shorten them.
    struct Timing
    {
        int decodeIntervalMs = 150;  // frames are decoded at most this often
        int resumeDelayMs = 1000;    // scanning resumes this long after a toast
        int releaseStepMs = 100;     // a camera still starting is waited for in these steps...
        int releaseMaxSteps = 50;    // ... at most this many
    };
    static Timing &timing();
    // The clock of the decoding interval (milliseconds); empty: a steady clock.
    static inline std::function<qint64()> clock;

    // Opens a web page and completes when it is closed; tests replace it. Answers the previous
    // opener; an empty one brings the panel's web view page back.
    using WebPageOpener = std::function<QCoro::Task<>(QPointer<QWidget> context, QString address, QString title)>;
    static WebPageOpener setWebPageOpener(WebPageOpener opener);

    bool isBusy() const { return m_busy; }
    bool isCameraReady() const { return m_cameraReady; }
    CameraService *camera() const { return m_camera; }

    // One capture's codes: the first is handled when the reader is not busy, the rest dropped.
    void takeCodes(const QStringList &codes);

    // Handles one payload; completes when the handling it waits for is over (at once for a pass
    // or a code that cannot be used, after the web page closed for a web route).
    static QCoro::Task<> parseQrCode(QPointer<KodOkuContent> page, QString payload);
    // Stops the camera and opens the route's page on the back end; nothing when the reader went
    // away meanwhile.
    static QCoro::Task<> openWebView(QPointer<KodOkuContent> page, QrWebRoute route);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startCamera();
    void onFrame();
    void setBusy(bool busy);
    // A toast, then scanning again after the resume delay.
    void failAndResume(const QString &text);
    void closePage();
    void refresh();
    static QCoro::Task<> pass(QPointer<KodOkuContent> page, QrTurnstilePass pass);

    QPointer<CameraService> m_camera;
    bool m_cameraReady = false;
    bool m_busy = false;
    bool m_startQueued = false;
    qint64 m_lastDecode = -1;
    QStackedLayout *m_views = nullptr;
    QWidget *m_waiting = nullptr;
    QWidget *m_preview = nullptr;
    QWidget *m_veil = nullptr;
};

// The reader as a page of its own: the module's hidden app-bar entry opens it full-page.
class KodOku : public QWidget
{
    Q_OBJECT
public:
    explicit KodOku(QWidget *parent = nullptr);
};
