#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>

// The value rules of a report's client-side column filter, sort and grouping: text folding,
// Turkish-formatted numbers and dates read from cell texts, and the one comparison of two cells.
// The report state sorts and groups with them; the column filter controls show with them.
class SutunDegerleri
{
public:
    // Everything the comparison needs of one cell, worked out once: comparing two keys costs no
    // parsing, so a sort reads each cell once whatever the number of comparisons.
    struct Anahtar
    {
        bool empty = false;
        std::optional<double> rawNumber;
        std::optional<qint64> rawDate;   // ms since the epoch
        std::optional<qint64> textDate;  // seconds of local wall-clock time
        std::optional<double> textNumber;
        QString folded;
    };

    // "İ", "I" and "ı" become "i", then lower case, then trimmed.
    static QString norm(const QString &text);
    // A Turkish-formatted amount: currency signs, "%", "TL" and blanks dropped, "." groups
    // thousands and "," starts the decimals ("1.234,56 TL" is 1234.56, "12.5" is 125).
    static std::optional<double> metinSayi(const QString &text);
    // A day-first date ("05.03.2024", "5/3/2024 14:07"); what follows the date is ignored, and
    // days or months past their range run on into the next month or year.
    static std::optional<QDateTime> metinTarih(const QString &text);
    // Orders two cells by their raw values and texts: empty cells last, then raw numbers, raw
    // dates, dates in the texts, amounts in the texts, and folded text by character code.
    // Negative when A comes first.
    static int karsilastir(const QJsonValue &rawA, const QJsonValue &rawB, const QString &textA,
                           const QString &textB);

    static Anahtar anahtar(const QJsonValue &raw, const QString &text);
    static int karsilastir(const Anahtar &a, const Anahtar &b);
};
