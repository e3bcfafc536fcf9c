#include "core/module/language_code.h"

QString languageCodeOf(const QLocale &locale)
{
    return QLocale::languageToCode(locale.language());
}

QString mappedLanguageCode(const QString &code)
{
    const QLocale locale(code);
    if (locale.language() == QLocale::C)
        return code.toLower();
    return languageCodeOf(locale);
}
