#include "core/platform/downloads_folder.h"

#include <QStandardPaths>

namespace {
std::optional<QString> &overridden()
{
    static std::optional<QString> folder;
    return folder;
}
}  // namespace

std::optional<QString> DownloadsFolder::path()
{
    const QString folder =
        overridden() ? *overridden() : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void DownloadsFolder::setOverride(std::optional<QString> folder)
{
    overridden() = std::move(folder);
}
