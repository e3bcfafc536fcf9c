#include "core/model/kasa_banka_model.h"

#include "core/template.h"

namespace {

// A flag a lookup record offers unless it says false.
bool missingOrTrue(const ParseObject &record, const QString &key)
{
    const QJsonValue value = record.get(key);
    return value.isUndefined() || value.isNull() || (value.isBool() && value.toBool());
}

}  // namespace

void KasaBankaModel::init(QList<ParseObject> banks, QList<ParseObject> accounts, QList<ParseObject> cashDesks,
                          std::function<void()> onChange)
{
    bankalar = std::move(banks);
    hesaplar = std::move(accounts);
    kasalar = std::move(cashDesks);
    m_onChange = std::move(onChange);
    kasa.reset();
    banka.reset();
    hesap.reset();
    if (kaynak == kNakit && !kasalar.isEmpty())
        kasa = kasalar.first();
}

QList<ParseObject> KasaBankaModel::sunulanBankalar() const
{
    if (kaynak == kNakit)
        return {};
    const QString flag = kaynak == kKrediKarti ? QStringLiteral("pos") : QStringLiteral("eft");
    QList<ParseObject> offered;
    for (const ParseObject &bank : bankalar) {
        if (missingOrTrue(bank, flag))
            offered << bank;
    }
    return offered;
}

void KasaBankaModel::setKaynak(const QString &kind)
{
    if (kind == kaynak)
        return;
    kaynak = kind;
    kasa.reset();
    banka.reset();
    hesap.reset();
    if (kaynak == kNakit && !kasalar.isEmpty())
        kasa = kasalar.first();
    changed();
}

void KasaBankaModel::setKasa(std::optional<ParseObject> desk)
{
    kasa = std::move(desk);
    changed();
}

void KasaBankaModel::setBanka(std::optional<ParseObject> bank)
{
    banka = std::move(bank);
    changed();
}

void KasaBankaModel::setHesap(std::optional<ParseObject> account)
{
    hesap = std::move(account);
    changed();
}

bool KasaBankaModel::tamam() const
{
    if (kaynak == kNakit)
        return kasa.has_value();
    return banka.has_value() && hesap.has_value();
}

bool KasaBankaModel::kontrol(QWidget *context) const
{
    if (tamam())
        return true;
    Template::showToastAlert(context, kaynak == kNakit ? QStringLiteral("kasa_secin")
                                                       : QStringLiteral("banka_ve_hesap_secin"));
    return false;
}

void KasaBankaModel::changed()
{
    if (m_onChange)
        m_onChange();
}
