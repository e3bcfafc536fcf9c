#pragma once

#include <QString>

// The interface language: saved under "selected_language", "tr" by default.
class LanguageService
{
public:
    static QString currentLanguage();
    static void setCurrentLanguage(const QString &code);
};
