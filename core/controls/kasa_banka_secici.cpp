// The input block of the payment source (KasaBankaModel::getWidget), built on the choice cards
// and record drop-downs of the controls.
#include "core/model/kasa_banka_model.h"

#include "core/controls/s_checkbox.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/lang/lang.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The record field the choices show.
const QString kEtiket = QStringLiteral("name");

QWidget *secim(const QString &captionKey, const QString &name, QList<ParseObject> records,
               std::optional<ParseObject> selected, SParseOnChanged onChanged)
{
    auto *block = new QWidget;
    block->setObjectName(name);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *caption = new QLabel(Lang::txt(captionKey));
    caption->setObjectName(QStringLiteral("secimEtiketi"));
    column->addWidget(caption);
    SParseDropDownOptions options;
    options.hepsiEkle = false;
    options.useBorder = true;
    options.selectedItem = std::move(selected);
    column->addWidget(new SParseDropDown(std::move(records), kEtiket, std::move(onChanged), options));
    return block;
}

// The block itself: rebuilt in place whenever the kind changes, so it is right even when the
// owner's change callback draws nothing anew.
class KasaBankaSecici : public QWidget
{
public:
    KasaBankaSecici(KasaBankaModel *model, QWidget *parent) : QWidget(parent), m_model(model)
    {
        setObjectName(QStringLiteral("kasaBankaSecici"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        build();
    }

private:
    void build()
    {
        if (m_body) {
            m_body->hide();
            m_body->deleteLater();
        }
        m_body = new QWidget(this);
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        QPointer<KasaBankaSecici> self(this);
        KasaBankaModel *model = m_model;

        auto *kinds = new QHBoxLayout;
        kinds->setSpacing(8);
        const QList<QPair<QString, QString>> kindList{{KasaBankaModel::kNakit, QStringLiteral("nakit")},
                                                      {KasaBankaModel::kKrediKarti, QStringLiteral("kredi_karti")},
                                                      {KasaBankaModel::kEft, QStringLiteral("havale_eft")}};
        for (const auto &[kind, key] : kindList) {
            SCheckCard::Params params;
            params.label = Lang::txt(key);
            params.expand = true;
            auto *card = new SCheckCard(
                model->kaynak == kind,
                [self, model, kind](bool) {
                    if (!self)
                        return;
                    model->setKaynak(kind);
                    if (self)
                        QMetaObject::invokeMethod(self, [self] {
                            if (self)
                                self->build();
                        }, Qt::QueuedConnection);
                },
                params);
            card->setObjectName(QStringLiteral("kaynak_") + kind);
            kinds->addWidget(card, 1);
        }
        column->addLayout(kinds);

        if (model->kaynak == KasaBankaModel::kNakit) {
            column->addWidget(secim(QStringLiteral("kasa"), QStringLiteral("kasaSecimi"), model->kasalar, model->kasa,
                                    [model](std::optional<ParseObject> desk) { model->setKasa(std::move(desk)); }));
        } else {
            column->addWidget(secim(QStringLiteral("banka"), QStringLiteral("bankaSecimi"), model->sunulanBankalar(),
                                    model->banka,
                                    [model](std::optional<ParseObject> bank) { model->setBanka(std::move(bank)); }));
            column->addWidget(secim(QStringLiteral("hesap"), QStringLiteral("hesapSecimi"), model->hesaplar,
                                    model->hesap,
                                    [model](std::optional<ParseObject> account) { model->setHesap(std::move(account)); }));
        }
        m_column->addWidget(m_body);
    }

    KasaBankaModel *m_model;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_body;
};

}  // namespace

QWidget *KasaBankaModel::getWidget(QWidget *parent)
{
    return new KasaBankaSecici(this, parent);
}
