#pragma once

#include "core/model/parse_object.h"

#include <QList>
#include <QString>

// The payment source of pages that take money: cash ("nakit"), card or transfer, with the
// cash desks, banks and bank accounts to choose from. Every page state holder carries one.
class KasaBankaModel
{
public:
    static inline const QString kNakit = QStringLiteral("nakit");

    QString kaynak = kNakit;       // the source kind
    QList<ParseObject> kasalar;    // cash desks
    QList<ParseObject> bankalar;   // banks
    QList<ParseObject> hesaplar;   // bank accounts
};
