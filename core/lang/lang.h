#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Translation lookup: visible texts are keys turned into the current language's text.
class Lang
{
public:
    // The translation of the key, named arguments ({name}) filled first, then positional ones.
    static QString txt(const QString &key, const QStringList &args = {},
                       const QHash<QString, QString> &namedArgs = {});
    // Loads the translations of a language ("tr" is the fallback for missing keys).
    static void setLanguage(const QString &code);
    static QString language();
};
