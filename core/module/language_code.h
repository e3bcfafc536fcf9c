#pragma once

#include <QLocale>
#include <QString>

// The language code of a locale, withdrawn codes replaced ("iw" is "he").
QString languageCodeOf(const QLocale &locale);
// The same for a code given as text; a code the locale tables do not know stays as it is,
// in lower case.
QString mappedLanguageCode(const QString &code);
