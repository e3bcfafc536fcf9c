#include "core/platform/image_picker.h"

namespace {
bool g_desktop = true;

std::shared_ptr<CameraDelegate> &delegateSlot()
{
    static std::shared_ptr<CameraDelegate> delegate;
    return delegate;
}
}  // namespace

bool ImagePicker::isDesktopImplementation() { return g_desktop; }
void ImagePicker::setDesktopImplementation(bool desktop) { g_desktop = desktop; }
std::shared_ptr<CameraDelegate> ImagePicker::cameraDelegate() { return delegateSlot(); }
void ImagePicker::setCameraDelegate(std::shared_ptr<CameraDelegate> delegate) { delegateSlot() = std::move(delegate); }
