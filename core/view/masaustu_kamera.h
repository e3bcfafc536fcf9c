#pragma once

#include "core/platform/image_picker.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

class CameraService;
class QPushButton;
class QStackedLayout;
class QLabel;

// The desktop camera of the image picker: takes a photo in the camera window and hands it back
// as a JPEG file in the temporary folder. Videos are not offered.
class MasaustuKamera : public CameraDelegate
{
public:
    // Installs the camera into the picker's delegate slot, once per run, when the picker is the
    // desktop implementation; otherwise it tries again at the next call.
    static void kaydet();
    static bool installed();
    static void resetForTests();

    // Shows the camera window over the root navigator; nothing when there is none.
    QCoro::Task<std::optional<PickedImage>> takePhoto(ImagePickerOptions options) override;
    QCoro::Task<std::optional<PickedImage>> takeVideo(ImagePickerOptions options) override;
};

// The camera window: a live preview and the button that takes the photo. Closes with the
// photo's file (a PickedImage) or with nothing ("vazgec"); a tap outside does not close it.
class KameraPenceresi : public QWidget
{
    Q_OBJECT
public:
    explicit KameraPenceresi(QWidget *parent = nullptr);
    ~KameraPenceresi() override;

    bool isReady() const { return m_ready; }
    bool isCapturing() const { return m_capturing; }
    QString errorText() const { return m_errorText; }
    CameraService *camera() const { return m_camera; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *captureButton() const { return m_capture; }

    // Takes the photo (a second press while one is taken does nothing).
    void cek();

private:
    QCoro::Task<> capture();
    void refresh();
    void close(const QVariant &value);

    CameraService *m_camera;
    bool m_ready = false;
    bool m_capturing = false;
    QString m_errorText;
    QStackedLayout *m_preview = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_capture = nullptr;
};
