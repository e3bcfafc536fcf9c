#pragma once

#include "core/model/parse_object.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The payment source of pages that take money: cash ("nakit"), card ("kk") or transfer ("eft"),
// with the cash desks, banks and bank accounts to choose from. Every page state holder carries
// one.
class KasaBankaModel
{
public:
    static inline const QString kNakit = QStringLiteral("nakit");
    static inline const QString kKrediKarti = QStringLiteral("kk");
    static inline const QString kEft = QStringLiteral("eft");

    QString kaynak = kNakit;       // the source kind
    QList<ParseObject> kasalar;    // cash desks
    QList<ParseObject> bankalar;   // banks
    QList<ParseObject> hesaplar;   // bank accounts
    std::optional<ParseObject> kasa;
    std::optional<ParseObject> banka;
    std::optional<ParseObject> hesap;

    // Keeps the lists and the change callback, clears the choices and, for cash, chooses the
    // first cash desk.
    void init(QList<ParseObject> banks, QList<ParseObject> accounts, QList<ParseObject> cashDesks,
              std::function<void()> onChange);
    // The banks offered for the current kind: for card those whose "pos" is missing or true, for
    // transfer those whose "eft" is missing or true.
    QList<ParseObject> sunulanBankalar() const;
    // Changes the kind: the choices are cleared (cash chooses its first desk again).
    void setKaynak(const QString &kind);
    void setKasa(std::optional<ParseObject> desk);
    void setBanka(std::optional<ParseObject> bank);
    void setHesap(std::optional<ParseObject> account);

    // Whether the source is complete: cash needs a desk, card and transfer a bank and an
    // account. Otherwise shows "kasa_secin" or "banka_ve_hesap_secin" as a toast.
    bool kontrol(QWidget *context) const;
    // Whether the source is complete, without a toast.
    bool tamam() const;

    // The input block: the kind as three choice cards, then the desk or the bank and account
    // choices. Every change calls the change callback. The model must outlive the block.
    QWidget *getWidget(QWidget *parent = nullptr);

private:
    void changed();

    std::function<void()> m_onChange;
};
