#pragma once

#include <QList>
#include <QString>
#include <optional>

// The help pages of the panel, by help code. The help assistant registers them; pages and menus
// ask which help code a page title belongs to.
class YardimController
{
public:
    struct HelpPage
    {
        QString code;
        QString title;
        QString description;
        QString kategori;
    };

    // The help code of a page code or title: the trimmed text itself when it is a registered
    // code, else the code registered for that title (trimmed, case-insensitive); nothing for a
    // blank text, while no help pages are registered, or when nothing matches.
    static std::optional<QString> kodBul(const std::optional<QString> &codeOrTitle);
    // Whether help with a non-empty description exists for the code.
    static bool varMi(const QString &code);

    static void registerPages(const QList<HelpPage> &pages);
    static void reset();
};
