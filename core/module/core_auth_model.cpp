#include "core/module/core_auth_model.h"

namespace {
bool isCapital(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QChar(0x00C7) /* Ç */
           || c == QChar(0x011E) /* Ğ */ || c == QChar(0x0130) /* İ */ || c == QChar(0x00D6) /* Ö */
           || c == QChar(0x015E) /* Ş */ || c == QChar(0x00DC) /* Ü */;
}

bool isSmall(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QChar(0x00E7) /* ç */
           || c == QChar(0x011F) /* ğ */ || c == QChar(0x0131) /* ı */ || c == QChar(0x00F6) /* ö */
           || c == QChar(0x015F) /* ş */ || c == QChar(0x00FC) /* ü */;
}
}

CoreAuthModel::CoreAuthModel(QString code_, Options options)
    : code(std::move(code_))
    , subGropCode(std::move(options.subGropCode))
    , icon(std::move(options.icon))
    , addDescription(options.addDescription)
    , isV1Used(options.isV1Used)
    , authGroup(options.authGroup)
    , iconType(options.iconType)
    , extraModuleCode(std::move(options.extraModuleCode))
    , getUserAuthPage(std::move(options.getUserAuthPage))
    , isHidden(std::move(options.isHidden))
{
    const QString generated = generateNameFromCode(code);
    name = options.name.value_or(QStringLiteral("rl_") + generated);
    if (addDescription.value_or(false))
        description = QStringLiteral("rl_des_") + generated;
}

QString CoreAuthModel::generateNameFromCode(const QString &code)
{
    QString split;
    split.reserve(code.size() + 8);
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (i > 0 && isCapital(c) && isSmall(code.at(i - 1)))
            split.append(QLatin1Char('_'));
        split.append(c);
    }
    // The default (not the Turkish) lower-casing: "I" becomes "i", "İ" becomes "i" + U+0307.
    QString lower = split.toLower();
    lower.replace(QChar(0x00E7), QLatin1Char('c'));
    lower.replace(QChar(0x011F), QLatin1Char('g'));
    lower.replace(QChar(0x0131), QLatin1Char('i'));
    lower.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
    lower.replace(QChar(0x00F6), QLatin1Char('o'));
    lower.replace(QChar(0x015F), QLatin1Char('s'));
    lower.replace(QChar(0x00FC), QLatin1Char('u'));
    return lower;
}
