#include "core/controller/destek_erisimi_durum.h"

bool DestekErisimiDurum::korumaliProfil(const ParseObject &record)
{
    return record.getString(QStringLiteral("username")).trimmed().toLower() == kDestekHesabi;
}
