#include "core/module/core_auth_model.h"

#include <algorithm>
#include <iterator>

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

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kFinalSigma = 0x03C2;

// Letters that have case (by their general category).
bool isCased(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase
           || category == QChar::Letter_Titlecase;
}

// Characters the case context looks through: marks, format characters, modifiers and the
// apostrophes and dots that may stand inside a word.
bool isCaseIgnorable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    static constexpr char32_t kInsideWord[] = {0x0027, 0x002E, 0x003A, 0x00B7, 0x0387, 0x055F,
                                               0x05F4, 0x2018, 0x2019, 0x2024, 0x2027, 0xFE13,
                                               0xFE52, 0xFE55, 0xFF07, 0xFF0E, 0xFF1A};
    return std::find(std::begin(kInsideWord), std::end(kInsideWord), c) != std::end(kInsideWord);
}

// A capital sigma ends a word when a cased letter stands before it and none follows it.
bool endsWord(const QList<uint> &text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0 && isCaseIgnorable(text.at(before)))
        --before;
    if (before < 0 || !isCased(text.at(before)))
        return false;
    qsizetype after = at + 1;
    while (after < text.size() && isCaseIgnorable(text.at(after)))
        ++after;
    return after >= text.size() || !isCased(text.at(after));
}

// The default (language-independent) full lower-casing: "I" becomes "i", "İ" becomes "i" +
// U+0307 and a word-final capital sigma becomes the final sigma. Qt maps every character but
// that last one, which depends on its neighbours.
QString defaultLowerCase(const QString &text)
{
    if (!text.contains(QChar(kCapitalSigma)))
        return text.toLower();
    const QList<uint> codePoints = text.toUcs4();
    QString lower;
    lower.reserve(text.size());
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints.at(i);
        if (c == kCapitalSigma && endsWord(codePoints, i))
            lower.append(QChar(kFinalSigma));
        else
            lower.append(QString::fromUcs4(&c, 1).toLower());
    }
    return lower;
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
    const QString generated = _generateNameFromCode(code);
    name = options.name.value_or(QStringLiteral("rl_") + generated);
    if (addDescription.value_or(false))
        description = QStringLiteral("rl_des_") + generated;
}

QString CoreAuthModel::_generateNameFromCode(const QString &code)
{
    QString split;
    split.reserve(code.size() + 8);
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (i > 0 && isCapital(c) && isSmall(code.at(i - 1)))
            split.append(QLatin1Char('_'));
        split.append(c);
    }
    // Not the Turkish lower-casing: the folding below undoes what the default one does to "İ".
    QString lower = defaultLowerCase(split);
    lower.replace(QChar(0x00E7), QLatin1Char('c'));
    lower.replace(QChar(0x011F), QLatin1Char('g'));
    lower.replace(QChar(0x0131), QLatin1Char('i'));
    lower.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
    lower.replace(QChar(0x00F6), QLatin1Char('o'));
    lower.replace(QChar(0x015F), QLatin1Char('s'));
    lower.replace(QChar(0x00FC), QLatin1Char('u'));
    return lower;
}
