#include "core/controller/language_service.h"

namespace {
QString g_language = QStringLiteral("tr");
}

QString LanguageService::currentLanguage() { return g_language; }
void LanguageService::setCurrentLanguage(const QString &code) { g_language = code; }
