#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

// A file the image picker hands back: where it lies and its media type.
struct PickedImage
{
    QString path;
    QString mimeType;
};
Q_DECLARE_METATYPE(PickedImage)

// What a page asks the picker for (camera side, size limits...); the desktop camera uses none.
struct ImagePickerOptions
{
    bool preferFrontCamera = false;
};

// Takes photos and videos from a camera for the image picker.
class CameraDelegate
{
public:
    virtual ~CameraDelegate() = default;
    virtual QCoro::Task<std::optional<PickedImage>> takePhoto(ImagePickerOptions options) = 0;
    virtual QCoro::Task<std::optional<PickedImage>> takeVideo(ImagePickerOptions options) = 0;
};

// The platform's image picker. Its desktop implementation has no camera of its own: it has a
// slot for a camera delegate that the application fills.
class ImagePicker
{
public:
    // Whether the picker in use is the desktop implementation, which has the delegate slot.
    static bool isDesktopImplementation();
    static void setDesktopImplementation(bool desktop);  // tests

    static std::shared_ptr<CameraDelegate> cameraDelegate();
    static void setCameraDelegate(std::shared_ptr<CameraDelegate> delegate);
};
