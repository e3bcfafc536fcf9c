#include "core/util/turkish_text.h"

QString turkishSearchKey(const QString &text)
{
    // One pass, char by char: outside the i forms, lower-casing a single UTF-16 unit never
    // changes the length. Surrogate pairs take the general path below.
    QString fast(text.size(), Qt::Uninitialized);
    QChar *out = fast.data();
    bool simple = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x0130) || c == QLatin1Char('I') || c == QChar(0x0131)) {
            out[i] = QLatin1Char('i');
        } else if (c.isSurrogate()) {
            simple = false;
            break;
        } else {
            out[i] = c.toLower();
        }
    }
    if (simple)
        return fast;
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
