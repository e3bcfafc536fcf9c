#pragma once

#include <QString>
#include <optional>

// The user's downloads folder, where exported files go. Tests point it at a folder of their own.
class DownloadsFolder
{
public:
    // The folder, or nothing when the system names none.
    static std::optional<QString> path();
    // Replaces the system's folder; nothing brings it back. An empty text means "no folder".
    static void setOverride(std::optional<QString> folder);
};
