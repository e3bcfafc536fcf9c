#include "core/controller/language_service.h"

// Placeholder bodies; the language service replaces them.

namespace {
QString g_language = QStringLiteral("tr");
}

QString LanguageService::currentLanguage() { return g_language; }
void LanguageService::setCurrentLanguage(const QString &code) { g_language = code; }

QCoro::Task<QString> LanguageService::getSavedLanguage() { co_return g_language; }
void LanguageService::saveLanguage(const QString &code) { g_language = code; }
void LanguageService::changeLanguage(QWidget *, const QLocale &) {}
bool LanguageService::isRTLLanguage(const QString &) { return false; }
