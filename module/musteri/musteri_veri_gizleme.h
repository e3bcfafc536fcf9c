#pragma once

#include <QString>

// Which personal fields of members the signed-in operator may not see ("gsm", "eposta", "tc",
// "dogumTarihi", "adres"), and whether a value arrived masked from the back end. Every call
// reads the current account; nothing is cached.
class MusteriVeriGizleme
{
public:
    // True when an operator who is not an administrator holds exactly true under
    // "musteri-" + field + "Gizle"; false when nobody is signed in.
    static bool gizli(const QString &field);
    // True when the value holds a "*" or a "•" (the back end masked it).
    static bool maskeli(const QString &value);
};
