#pragma once

#include "core/model/parse_object.h"

#include <QString>

// The maker's support account: its member record is never shown as a profile.
class DestekErisimiDurum
{
public:
    static inline const QString kDestekHesabi = QStringLiteral("zyltuyxnanmrfw");

    // True when the record's "username", trimmed and lower-cased, is the support account's name.
    static bool korumaliProfil(const ParseObject &record);
};
