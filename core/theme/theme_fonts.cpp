#include "core/theme/theme_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace {
struct FontFiles
{
    const char *themeFamily;
    const char *folder;
    QStringList files;
};

const FontFiles kFonts[] = {
    {"OpenSans", "/usr/share/fonts/truetype/open-sans/",
     {"OpenSans-Regular.ttf", "OpenSans-Italic.ttf", "OpenSans-Light.ttf", "OpenSans-Semibold.ttf",
      "OpenSans-Bold.ttf", "OpenSans-ExtraBold.ttf"}},
    {"Roboto", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/",
     {"Roboto-Regular.ttf", "Roboto-Italic.ttf", "Roboto-Light.ttf", "Roboto-Medium.ttf", "Roboto-Bold.ttf",
      "Roboto-Black.ttf"}},
    {"MaterialIcons", "/usr/share/fonts/truetype/material-design-icons-iconfont/", {"MaterialIcons-Regular.ttf"}},
};

QHash<QString, QString> &loadedFamilies()
{
    static QHash<QString, QString> families;
    return families;
}
}

void ThemeFonts::load()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const FontFiles &font : kFonts) {
        for (const QString &file : font.files) {
            const QString path = QString::fromLatin1(font.folder) + file;
            if (!QFile::exists(path))
                continue;
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                loadedFamilies().insert(QString::fromLatin1(font.themeFamily), families.first());
        }
    }
}

QString ThemeFonts::family(const QString &themeFamily)
{
    return loadedFamilies().value(themeFamily, themeFamily);
}

QStringList ThemeFonts::families(const QString &themeFamily, const QStringList &fallback)
{
    QStringList out{family(themeFamily)};
    for (const QString &name : fallback)
        out << family(name);
    return out;
}
