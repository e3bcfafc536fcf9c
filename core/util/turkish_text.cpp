#include "core/util/turkish_text.h"

QString turkishSearchKey(const QString &text)
{
    QString folded = text;
    folded.replace(QChar(0x0130), QLatin1Char('i')); // İ
    folded.replace(QLatin1Char('I'), QLatin1Char('i'));
    folded = folded.toLower();
    folded.replace(QChar(0x0131), QLatin1Char('i')); // ı
    return folded;
}

bool turkishContains(const QString &text, const QString &needle)
{
    return turkishSearchKey(text).contains(turkishSearchKey(needle));
}
