#include "host/generated_plugins.h"

#include "core/platform/platform_services.h"

namespace {

struct Plugin
{
    const char *name;
    const char *kind;
    bool active;
};

// Firebase services, the macOS updater and the native macOS control look have no counterpart
// here; they keep their places in the order, inactive.
const Plugin kPlugins[] = {
    {"SystemColors", "system colours of interface elements", true},
    {"SoftwareUpdate", "software update", false},
    {"Camera", "camera", true},
    {"Connectivity", "network connectivity monitor", true},
    {"DeviceInfo", "device information", true},
    {"DynamicColor", "system accent and dynamic colours", true},
    {"FilePicker", "file picker", true},
    {"FileSelector", "file and folder selector", true},
    {"FirebaseAnalytics", "analytics", false},
    {"FirebaseCore", "outside service set-up shared by analytics and messaging", false},
    {"FirebaseMessaging", "push messaging", false},
    {"InAppWebView", "full-featured in-app web view", true},
    {"Location", "location", true},
    {"NativeControls", "native macOS look of controls", false},
    {"WindowAppearance", "window appearance utilities", true},
    {"BarcodeScanner", "barcode and QR-code scanner on the camera", true},
    {"PackageInfo", "application package information", true},
    {"PathProvider", "standard folder paths", true},
    {"Printing", "printing and PDF output", true},
    {"ScreenRetriever", "screen information", true},
    {"SharedPreferences", "key-value preference store", true},
    {"UrlLauncher", "link opener", true},
    {"VideoPlayer", "video playback", true},
    {"WebView", "system web view", true},
    {"WindowManager", "window management", true},
};

}

void registerGeneratedPlugins()
{
    for (const Plugin &plugin : kPlugins)
        PlatformServices::registerService({QString::fromLatin1(plugin.name), QString::fromLatin1(plugin.kind),
                                           plugin.active});
}

QStringList generatedPluginNames()
{
    QStringList names;
    for (const Plugin &plugin : kPlugins)
        names << QString::fromLatin1(plugin.name);
    return names;
}
