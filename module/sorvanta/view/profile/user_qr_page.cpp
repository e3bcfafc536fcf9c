#include "module/sorvanta/view/profile/user_qr_page.h"

#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"
#include "core/controls/qr_image.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_badge.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/controls/sutun_akis_duzeni.h"
#include "core/lang/lang.h"
#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/connection_error_panel.h"
#include "module/sorvanta/api/sorvanta_api.h"
#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString txt(const char *key)
{
    return Lang::txt(QString::fromLatin1(key));
}

QLabel *text(const QString &value, int pixelSize, bool bold, const QString &name)
{
    auto *label = new QLabel(value);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QWidget *alert(const char *key, AlertType type, const QString &name)
{
    auto *box = new SAlert(txt(key), type);
    box->setObjectName(name);
    return box;
}

QWidget *column(const QList<QWidget *> &children, int spacing = 10)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child);
    return holder;
}

BoxDecoration rounded(const QColor &fill, double radius)
{
    BoxDecoration decoration;
    decoration.color = fill;
    decoration.borderRadius = radius;
    return decoration;
}

// The shown QR drawn on a white rounded square, whatever the theme.
QWidget *whiteSquare(QWidget *qr)
{
    auto *square = new SDecoratedBox(qr, [] { return rounded(Qt::white, 16); }, QMargins(25, 25, 25, 25));
    square->setObjectName(QStringLiteral("qrKare"));
    square->setFixedSize(250, 250);
    return square;
}

// The square icon box of a definition: a dial pad for keypad entries, a QR otherwise, in the
// primary colours for the member's first definition.
QWidget *iconBox(Icon icon, bool first)
{
    const ColorScheme colors = ThemeApplier::colors();
    auto *glyph = new SIconGlyph(icon, first ? colors.primary() : colors.onSurfaceVariant(), 22);
    glyph->setObjectName(QStringLiteral("tanimIkonu"));
    const QColor fill = first ? colors.primaryContainer() : colors.surfaceVariant();
    auto *box = new SDecoratedBox(glyph, [fill] { return rounded(fill, 8); }, QMargins(9, 9, 9, 9));
    box->setFixedSize(40, 40);
    return box;
}

// One row of the definitions list; a tap only highlights it.
class DefinitionRow : public QWidget
{
public:
    explicit DefinitionRow(const QJsonObject &entry)
    {
        setObjectName(QStringLiteral("qrTanimSatiri"));
        setAttribute(Qt::WA_Hover);
        const QString source = reportValueText(entry.value(QStringLiteral("source")));
        const bool keypad = source.startsWith(QLatin1String("keypad"));
        const bool first = entry.value(QStringLiteral("isFirst")) == QJsonValue(true);
        const ColorScheme colors = ThemeApplier::colors();

        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(12);
        row->addWidget(iconBox(keypad ? Icons::dialpad : Icons::qr_code, first), 0, Qt::AlignTop);

        auto *details = new QVBoxLayout;
        details->setSpacing(4);
        auto *line = new QWidget;
        auto *flow = new SutunAkisDuzeni(6, 4, line);
        const QString device = reportValueText(entry.value(QStringLiteral("deviceName")));
        if (!device.isEmpty()) {
            QLabel *name = text(device, 13, true, QStringLiteral("cihazAdi"));
            name->setWordWrap(false);
            flow->addWidget(name);
        }
        if (first) {
            auto *badge = new SBadge(txt("ilk"), colors.primary(), Icons::star);
            badge->setObjectName(QStringLiteral("ilkRozeti"));
            flow->addWidget(badge);
        }
        if (keypad) {
            QString label = txt("qr_tur_keypad");
            if (source == QLatin1String("keypad_sms"))
                label += QStringLiteral(" · ") + txt("keypad_log_sms_gonderildi");
            else if (source == QLatin1String("keypad_sms_hata"))
                label += QStringLiteral(" · ") + txt("keypad_log_sms_gonderilemedi");
            auto *badge = new SBadge(label, colors.tertiary(), Icons::dialpad);
            badge->setObjectName(QStringLiteral("keypadRozeti"));
            flow->addWidget(badge);
        }
        details->addWidget(line);

        auto *who = new QHBoxLayout;
        who->setSpacing(4);
        who->addWidget(new SIconGlyph(Icons::person, colors.onSurfaceVariant(), 14));
        const QString user = reportValueText(entry.value(QStringLiteral("createdUser")));
        who->addWidget(mutedText(user.isEmpty() ? txt("bilinmiyor") : user, 12, QStringLiteral("olusturan")), 1);
        details->addLayout(who);

        const QString code = reportValueText(entry.value(QStringLiteral("qrCode")));
        if (!code.isEmpty()) {
            auto *mono = new SElidedLabel(code);
            mono->setObjectName(QStringLiteral("qrKodu"));
            QFont font(QStringLiteral("monospace"));
            font.setStyleHint(QFont::Monospace);
            font.setPixelSize(11);
            mono->setFont(font);
            details->addWidget(mono);
        }
        row->addLayout(details, 1);

        auto *when = new QVBoxLayout;
        when->setSpacing(2);
        when->addWidget(new SIconGlyph(Icons::calendar_today, colors.onSurfaceVariant(), 14), 0, Qt::AlignHCenter);
        const QString date = Template::getDate(Template::Any(entry.value(QStringLiteral("createdAt"))),
                                               QStringLiteral("dd-MM-yyyy HH:mm"))
                                 .value_or(QString());
        QLabel *dateLabel = mutedText(date, 11, QStringLiteral("tanimTarihi"));
        dateLabel->setWordWrap(false);
        when->addWidget(dateLabel);
        row->addLayout(when);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(ThemeApplier::colors().primary(), 0.06));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
            update();
        return QWidget::event(event);
    }
};

}  // namespace

UserQrPage::UserQrPage(ParseObject member, QWidget *parent)
    : SRebuildingWidget(parent)
    , m_member(std::move(member))
    , m_price(std::make_unique<STextController>())
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("userQrPage"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &UserQrPage::tick);
    rebuild();
    QCoro::connect(loadData(this), this, [] {});
}

UserQrPage::~UserQrPage()
{
    m_timer->stop();
    m_shownQr.reset();
}

bool UserQrPage::isPremium() const
{
    return m_answer.value(QStringLiteral("user")).toObject().value(QStringLiteral("isPremium")) == QJsonValue(true);
}

std::optional<int> UserQrPage::countdown() const
{
    return m_shownQr ? std::optional<int>(m_countdown) : std::nullopt;
}

QCoro::Task<> UserQrPage::loadData(QPointer<UserQrPage> self)
{
    self->m_loading = true;
    self->m_loadFailure.reset();
    self->rebuild();
    const QString memberId = self->m_member.objectId();
    const SorvantaApi api;
    const RestResult answer = co_await api.initCreateCustomer(memberId);
    if (!self)
        co_return;
    if (!answer.success) {
        // No endless progress: the error panel offers to load again.
        self->m_loadFailure = answer;
        self->m_loading = false;
        self->rebuild();
        co_return;
    }
    const QJsonObject result = answer.resultMap();
    self->m_answer = result;
    if (result.contains(QStringLiteral("product"))) {
        const QJsonValue price = result.value(QStringLiteral("product")).toObject().value(QStringLiteral("productPrice"));
        self->m_price->setText(price.isUndefined() || price.isNull() ? QStringLiteral("0")
                                                                     : Template::toMoney(Template::Any(price)));
    }
    self->m_definitions = result.value(QStringLiteral("qrTanimlamalari")).toArray();
    QPointer<UserQrPage> page = self;
    self->m_kasaBanka.init(ProviderController::toParseItemsList(result.value(QStringLiteral("bankalar")).toArray()),
                           ProviderController::toParseItemsList(result.value(QStringLiteral("hesaplar")).toArray()),
                           ProviderController::toParseItemsList(result.value(QStringLiteral("kasalar")).toArray()),
                           [page] {
                               if (page)
                                   page->rebuild();
                           });
    self->m_loading = false;
    self->rebuild();
}

QWidget *UserQrPage::build()
{
    // The keypad section is kept out of the old content, which is deleted.
    if (m_keypad) {
        m_keypad->hide();
        m_keypad->setParent(this);
    }
    if (m_loading) {
        auto *card = SContentPrimaryContainer::progressCard();
        card->setObjectName(QStringLiteral("qrYukleniyor"));
        return card;
    }
    if (m_loadFailure) {
        SButton::Params retry;
        retry.label = txt("tekrar_dene");
        QPointer<UserQrPage> self(this);
        retry.onTab = [self] {
            if (self)
                QCoro::connect(loadData(self), self.data(), [] {});
        };
        auto *button = new SButton(retry);
        button->setObjectName(QStringLiteral("tekrarDene"));
        auto *panel = new ApiErrorWidget(m_loadFailure, button);
        panel->setObjectName(QStringLiteral("qrHata"));
        return panel;
    }
    if (m_shownQr)
        return qrView();

    const bool premium = isPremium();
    if (premium)
        m_tahsilEdildi = false;
    const QJsonValue branch = m_answer.value(QStringLiteral("branch"));
    const bool qrProduct = branch.isObject() && branch.toObject().contains(QStringLiteral("qrProduct"))
                           && !branch.toObject().value(QStringLiteral("qrProduct")).isNull();
    const int count = int(m_answer.value(QStringLiteral("qrCount")).toDouble(0));
    if (!premium && !qrProduct) {
        QLabel *none = text(txt("subenin_qr_urunu_tanimli_degil"), 14, false, QStringLiteral("qrUrunuYok"));
        none->setAlignment(Qt::AlignCenter);
        return new SContentPrimaryContainer(none);
    }
    if (!premium && count <= 0) {
        auto *icon = new SIconGlyph(Icons::qr_code, ThemeApplier::colors().onSurfaceVariant(), 96);
        QLabel *none = text(txt("qr_kod_tanimlama_hakki_bulunmuyor"), 14, false, QStringLiteral("qrHakkiYok"));
        none->setAlignment(Qt::AlignCenter);
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        layout->addWidget(none);
        return new SContentPrimaryContainer(holder);
    }

    QList<QWidget *> parts;
    QLabel *number = text(QString::number(count), 36, true, QStringLiteral("qrSayisi"));
    number->setAlignment(Qt::AlignCenter);
    QLabel *caption = mutedText(txt("qr_hak_mevcut"), 13, QStringLiteral("qrHakMevcut"));
    caption->setAlignment(Qt::AlignCenter);
    auto *counter = new SContentPrimaryContainer(column({number, caption}, 2));
    counter->setObjectName(QStringLiteral("qrSayaci"));
    parts << counter;
    if (premium) {
        parts << premiumCard();
        if (!AccountService::yetkiHatasi(QStringLiteral("sorvanta"), QStringLiteral("keypadKodu"))) {
            if (!m_keypad)
                m_keypad = new KeypadKoduBolumu(m_member.objectId());
            m_keypad->show();
            parts << m_keypad;
        }
    } else {
        parts << definitionForm();
    }
    if (!m_definitions.isEmpty())
        parts << definitionsList();
    QWidget *body = column(parts, 0);
    qobject_cast<QVBoxLayout *>(body->layout())->addStretch(1);
    return body;
}

QWidget *UserQrPage::premiumCard()
{
    QPointer<UserQrPage> self(this);
    SButton::Params create;
    create.label = txt("qr_olustur");
    create.iconData = Icons::qr_code;
    create.onTab = [self] {
        if (self)
            self->qrTanimala();
    };
    auto *button = new SButton(create);
    button->setObjectName(QStringLiteral("qrOlustur"));
    auto *holder = column({button, alert("bu_islemde_qr_hakki_dusmeyecek", AlertType::info, QStringLiteral("hakDusmez")),
                           alert("qr_tum_oturumlar_kapanir_sifre_sifirlanir", AlertType::danger,
                                 QStringLiteral("oturumlarKapanir"))});
    auto *card = new SContentPrimaryContainer(holder);
    card->setObjectName(QStringLiteral("premiumKarti"));
    return card;
}

QWidget *UserQrPage::definitionForm()
{
    QPointer<UserQrPage> self(this);
    QList<QWidget *> parts;
    SCheckbox::Params freeParams;
    freeParams.label = txt("musteriye_ucretsiz_qr");
    auto *free = new SCheckbox(m_ucretsiz, [self](bool wanted) {
        if (!self)
            return;
        self->m_ucretsiz = wanted;
        self->rebuild();
    }, freeParams);
    free->setObjectName(QStringLiteral("ucretsiz"));
    parts << free;
    if (!m_ucretsiz) {
        parts << text(txt("qr_ucreti"), 13, true, QStringLiteral("qrUcretiEtiketi"));
        STextInputOptions priceOptions;
        priceOptions.moneyInput = true;
        auto *price = new STextInput(m_price.get(), priceOptions);
        price->setObjectName(QStringLiteral("qrUcreti"));
        parts << price;
        parts << text(txt("tahsilat_durumu"), 13, true, QStringLiteral("tahsilatDurumu"));
        SCheckbox::Params collectedParams;
        collectedParams.label = txt("tahsil_edildi");
        auto *collected = new SCheckbox(m_tahsilEdildi, [self](bool wanted) {
            if (!self)
                return;
            self->m_tahsilEdildi = wanted;
            self->rebuild();
        }, collectedParams);
        collected->setObjectName(QStringLiteral("tahsilEdildi"));
        parts << collected;
        if (m_tahsilEdildi)
            parts << m_kasaBanka.getWidget();
    }
    SButton::Params define;
    define.label = txt("qr_tanimla");
    define.iconData = Icons::qr_code;
    define.onTab = [self] {
        if (self)
            self->qrTanimala();
    };
    auto *button = new SButton(define);
    button->setObjectName(QStringLiteral("qrTanimla"));
    parts << button;
    parts << alert("tanimlamada_1_qr_hakki_dusecek", AlertType::info, QStringLiteral("hakDuser"));
    auto *card = new SContentPrimaryContainer(column(parts));
    card->setObjectName(QStringLiteral("tanimFormu"));
    return card;
}

QWidget *UserQrPage::definitionsList() const
{
    const ColorScheme colors = ThemeApplier::colors();
    auto *title = new QWidget;
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 8);
    titleRow->addWidget(new SIconGlyph(Icons::qr_code_scanner, colors.primary(), 20));
    titleRow->addWidget(text(txt("qr_tanimlamalari"), 15, true, QStringLiteral("tanimlarBasligi")), 1);
    QList<QWidget *> rows;
    for (qsizetype i = 0; i < m_definitions.size(); ++i) {
        if (i > 0)
            rows << new SDivider;
        rows << new DefinitionRow(m_definitions.at(i).toObject());
    }
    SContentPrimaryContainerOptions options;
    options.title = title;
    auto *card = new SContentPrimaryContainer(column(rows, 0), options);
    card->setObjectName(QStringLiteral("qrTanimlamalari"));
    return card;
}

QWidget *UserQrPage::qrView()
{
    const QString code = m_shownQr->value(QStringLiteral("qr")).toString();
    QWidget *square = whiteSquare(new QrImage(code));
    QLabel *hint = text(txt("mobil_uygulamadan_qr_okutun"), 14, false, QStringLiteral("qrOkutun"));
    hint->setAlignment(Qt::AlignCenter);
    QLabel *seconds = text(QString::number(m_countdown), 40, true, QStringLiteral("qrGeriSayim"));
    seconds->setAlignment(Qt::AlignCenter);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setSpacing(12);
    layout->addWidget(square, 0, Qt::AlignHCenter);
    layout->addWidget(hint);
    layout->addWidget(seconds);
    auto *card = new SContentPrimaryContainer(holder);
    card->setObjectName(QStringLiteral("qrGorunumu"));
    QWidget *page = column({card}, 0);
    qobject_cast<QVBoxLayout *>(page->layout())->addStretch(1);
    return page;
}

void UserQrPage::qrTanimala()
{
    if (m_loading)
        return;
    QCoro::connect(define(this), this, [] {});
}

QCoro::Task<> UserQrPage::define(QPointer<UserQrPage> self)
{
    self->m_shownQr.reset();
    self->m_timer->stop();
    self->m_loading = true;
    self->rebuild();
    if (!self->isPremium() && self->m_tahsilEdildi && !self->m_kasaBanka.kontrol(self)) {
        self->m_loading = false;
        self->rebuild();
        co_return;
    }
    const KasaBankaModel &source = self->m_kasaBanka;
    const std::optional<QString> hesapId = source.hesap ? std::optional<QString>(source.hesap->objectId()) : std::nullopt;
    const std::optional<QString> kasaId = source.kasa ? std::optional<QString>(source.kasa->objectId()) : std::nullopt;
    const QString price = self->m_price->text().trimmed();
    const QString kind = source.kaynak;
    const bool collected = self->m_tahsilEdildi;
    const bool free = self->m_ucretsiz;
    const QString memberId = self->m_member.objectId();
    const SorvantaApi api;
    const RestResult answer = co_await api.qrTanimla(hesapId, kasaId, price, kind, collected, free, memberId);
    if (!self)
        co_return;
    self->m_loading = false;
    if (!answer.success) {
        const QVariant error = answer.hasError() ? QVariant(QVariantMap{{QStringLiteral("message"), answer.errorText()}})
                                                 : QVariant();
        Template::showSystemError(self, error);
        self->rebuild();
        co_return;
    }
    self->m_shownQr = answer.resultMap();
    self->m_countdown = kCountdownSeconds;
    self->rebuild();
    self->startTimer();
}

void UserQrPage::startTimer()
{
    m_timer->start();
}

void UserQrPage::tick()
{
    if (!m_shownQr) {
        m_timer->stop();
        return;
    }
    if (m_countdown > 0) {
        --m_countdown;
        if (auto *seconds = content() ? content()->findChild<QLabel *>(QStringLiteral("qrGeriSayim")) : nullptr)
            seconds->setText(QString::number(m_countdown));
        return;
    }
    // One tick after 0 the QR goes, and its text with it.
    m_timer->stop();
    m_shownQr.reset();
    rebuild();
}
