#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Translation lookup: visible texts are keys turned into the current language's text.
// Translations are JSON maps of key -> text, one file per language; "tr" is the fallback.
class Lang
{
public:
    // The translation of the key, named arguments ({name}) filled first, then positional
    // ones ({}) in order. A blank key gives an empty text; "para" gives the text of "TL".
    // A key missing in the current language comes from "tr", else the key itself is shown.
    static QString txt(const QString &key, const QStringList &args = {},
                       const QHash<QString, QString> &namedArgs = {});
    // Makes the language current, reading its file on first use (parsed files are kept).
    static void setLanguage(const QString &code);
    static QString language();

    // The folder the translation files are read from (the compiled-in resources by default);
    // changing it forgets every file read so far.
    static void setSource(const QString &folder);
    static QString defaultSource();

    static inline const QString kFallbackLanguage = QStringLiteral("tr");
};
