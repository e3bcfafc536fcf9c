#pragma once

#include <QCoroTask>
#include <QLocale>
#include <QString>

class QWidget;

// The interface language: saved under "selected_language", "tr" by default.
class LanguageService
{
public:
    // The current language code (sent as "x-app-lang-code").
    static QString currentLanguage();
    static void setCurrentLanguage(const QString &code);

    static QCoro::Task<QString> getSavedLanguage();
    static void saveLanguage(const QString &code);
    // Switches the interface to the locale, lays it out in its direction and remembers it.
    static void changeLanguage(QWidget *context, const QLocale &locale);
    static bool isRTLLanguage(const QString &code);
    // A withdrawn language code replaced by its current one ("iw" -> "he").
    static QString canonicalLanguageCode(const QString &code);
    // The language code of a locale, after that replacement.
    static QString languageCode(const QLocale &locale);
};
