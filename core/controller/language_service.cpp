#include "core/controller/language_service.h"

#include "core/lang/lang.h"

#include <QGuiApplication>
#include <QSettings>

namespace {
QString g_language = QStringLiteral("tr");
const QString kSelectedLanguage = QStringLiteral("selected_language");
}

QString LanguageService::currentLanguage() { return g_language; }
void LanguageService::setCurrentLanguage(const QString &code) { g_language = code; }

QCoro::Task<QString> LanguageService::getSavedLanguage()
{
    const QString code = QSettings().value(kSelectedLanguage, QStringLiteral("tr")).toString();
    g_language = code;
    co_return code;
}

void LanguageService::saveLanguage(const QString &code)
{
    QSettings().setValue(kSelectedLanguage, code);
    g_language = code;
}

QString LanguageService::canonicalLanguageCode(const QString &code)
{
    // Language codes withdrawn from ISO 639 that systems still report.
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return replaced.value(code.toLower(), code);
}

QString LanguageService::languageCode(const QLocale &locale)
{
    return canonicalLanguageCode(locale.name().section(QLatin1Char('_'), 0, 0));
}

void LanguageService::changeLanguage(QWidget *, const QLocale &locale)
{
    const QString code = languageCode(locale);
    Lang::setLanguage(code);
    QGuiApplication::setLayoutDirection(isRTLLanguage(code) ? Qt::RightToLeft : Qt::LeftToRight);
    saveLanguage(code);
}

bool LanguageService::isRTLLanguage(const QString &code)
{
    static const QStringList rtl = {QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                    QStringLiteral("ur"), QStringLiteral("ps"), QStringLiteral("ku")};
    return rtl.contains(code.toLower());
}
