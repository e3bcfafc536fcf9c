#pragma once

#include <QString>

// The one search key of the panel: the Turkish i forms ("İ", "I", "ı", "i") all become "i",
// then the text is lower-cased with the language-independent rule. Folding before lower-casing
// keeps "İ" from turning into "i" + combining dot. Other letters (ş, ç, ğ, ö, ü, accents) stay
// themselves, so "sisli" does not find "Şişli".
QString turkishSearchKey(const QString &text);

// True when the search key of the text contains the search key of the needle.
bool turkishContains(const QString &text, const QString &needle);
