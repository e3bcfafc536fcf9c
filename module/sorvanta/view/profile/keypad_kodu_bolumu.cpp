#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"

#include "core/controls/message_dialog.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "module/sorvanta/api/sorvanta_api.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString txt(const char *key)
{
    return Lang::txt(QString::fromLatin1(key));
}

// A flag of the status answer counts only when it is exactly true.
bool exactlyTrue(const QJsonObject &map, const char *key)
{
    const QJsonValue value = map.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

QWidget *alert(const char *key, AlertType type, const QString &name)
{
    auto *box = new SAlert(txt(key), type);
    box->setObjectName(name);
    return box;
}

}  // namespace

KeypadKoduBolumu::KeypadKoduBolumu(QString memberId, QWidget *parent)
    : SRebuildingWidget(parent)
    , m_memberId(std::move(memberId))
{
    setObjectName(QStringLiteral("keypadKoduBolumu"));
    rebuild();
    QCoro::connect(yukle(this), this, [] {});
}

QString KeypadKoduBolumu::aralikli(const QString &code)
{
    QStringList characters;
    for (const QChar c : code)
        characters << QString(c);
    return characters.join(QLatin1Char(' '));
}

QCoro::Task<> KeypadKoduBolumu::yukle(QPointer<KeypadKoduBolumu> self)
{
    const QString memberId = self->m_memberId;
    const SorvantaApi api;
    const RestResult answer = co_await api.keypadKoduDurum(memberId);
    if (!self)
        co_return;
    self->m_loading = false;
    if (!answer.success) {
        self->m_error = answer.hasError() ? std::optional<QString>(answer.errorText()) : std::nullopt;
    } else {
        const QJsonObject status = answer.resultMap();
        self->m_aktif = exactlyTrue(status, "aktif");
        self->m_kodVar = exactlyTrue(status, "kodVar");
        self->m_gsmVar = exactlyTrue(status, "gsmVar");
        self->m_smsGonder = self->m_smsGonder && self->m_gsmVar;
        self->m_error.reset();
    }
    self->rebuild();
}

QWidget *KeypadKoduBolumu::build()
{
    if (m_loading || (!m_error && !m_aktif)) {
        auto *nothing = new QWidget;
        nothing->setObjectName(QStringLiteral("keypadBos"));
        nothing->setFixedHeight(0);
        return nothing;
    }
    QPointer<KeypadKoduBolumu> self(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *title = new QLabel(txt("keypad_kodu"));
    title->setObjectName(QStringLiteral("keypadBaslik"));
    QFont bold = title->font();
    bold.setPixelSize(16);
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *description = mutedText(txt("keypad_kodu_aciklama"), 12, QStringLiteral("keypadAciklama"));
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);

    if (m_error) {
        auto *error = new SAlert(*m_error, AlertType::danger);
        error->setObjectName(QStringLiteral("keypadHata"));
        column->addWidget(error);
    } else {
        column->addWidget(m_kodVar ? alert("keypad_kodu_tanimli", AlertType::success, QStringLiteral("keypadDurum"))
                                   : alert("keypad_kodu_yok", AlertType::info, QStringLiteral("keypadDurum")));
        if (m_gsmVar) {
            SCheckbox::Params params;
            params.label = txt("keypad_kodu_sms_gonder");
            auto *sms = new SCheckbox(m_smsGonder, [self](bool wanted) {
                if (!self)
                    return;
                self->m_smsGonder = wanted;
                self->rebuild();
            }, params);
            sms->setObjectName(QStringLiteral("keypadSms"));
            column->addWidget(sms);
        } else {
            QLabel *noPhone = mutedText(txt("keypad_kod_sms_gsm_yok"), 12, QStringLiteral("keypadGsmYok"));
            column->addWidget(noPhone);
        }
        SButton::Params params;
        params.label = txt(m_kodVar ? "keypad_yeni_kod_olustur" : "keypad_kod_olustur");
        params.iconData = Icons::dialpad;
        params.width = 280;
        if (!m_busy) {
            params.onTab = [self] {
                if (self && !self->m_busy)
                    QCoro::connect(olustur(self), self.data(), [] {});
            };
        }
        auto *button = new SButton(params);
        button->setObjectName(QStringLiteral("keypadOlustur"));
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    return new SContentPrimaryContainer(body);
}

QCoro::Task<> KeypadKoduBolumu::olustur(QPointer<KeypadKoduBolumu> self)
{
    if (self->m_kodVar) {
        ConfirmDialogButtons buttons;
        buttons.acceptKey = QStringLiteral("keypad_yeni_kod_olustur");
        buttons.cancelKey = QStringLiteral("vazgec");
        buttons.quietCancel = true;
        const QString title = txt("keypad_yeni_kod_onay_baslik");
        const QString text = txt("keypad_yeni_kod_onay_metin");
        const std::function<void()> nothing;
        const bool yes = co_await Template::confirmDialog(self, title, text, nothing, nothing, buttons);
        if (!self || !yes || self->m_busy)
            co_return;
    }
    self->m_busy = true;
    self->rebuild();
    const QString memberId = self->m_memberId;
    const bool sms = self->m_smsGonder;
    const SorvantaApi api;
    const RestResult answer = co_await api.keypadKoduOlustur(memberId, sms);
    if (!self)
        co_return;
    self->m_busy = false;
    if (!answer.success) {
        MessageDialog::show(answer, self);
        self->rebuild();
        co_return;
    }
    const QJsonObject result = answer.resultMap();
    const QJsonValue kod = result.value(QStringLiteral("kod"));
    const QString code = kod.isString() ? kod.toString() : kod.isDouble() ? QString::number(kod.toInteger()) : QString();
    const QString outcome = result.value(QStringLiteral("sms")).toString();
    self->m_kodVar = true;
    self->rebuild();
    co_await kodGoster(self.data(), code, outcome);
}

QCoro::Task<> KeypadKoduBolumu::kodGoster(QPointer<QWidget> context, QString kod, QString sms)
{
    DialogOptions options;
    options.title = txt("keypad_kodu");
    options.titleIcon = Icons::dialpad;
    options.barrierDismissible = false;
    options.autoSize = true;
    options.scrollable = false;
    options.onBottomWidget = [](QWidget *dialog, DialogSetState) -> QWidget * {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addStretch(1);
        SButton::Params close;
        close.label = txt("kapat");
        close.onTab = [dialog] { Manager::closeDialog(dialog); };
        auto *button = new SButton(close);
        button->setObjectName(QStringLiteral("kapat"));
        layout->addWidget(button);
        layout->addStretch(1);
        return row;
    };
    // The code lives only in this dialog: it goes with it.
    DialogBuilder builder = [kod, sms](QWidget *, DialogSetState) -> QWidget * {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(24, 16, 24, 16);
        column->setSpacing(12);
        auto *code = new QLabel(aralikli(kod));
        code->setObjectName(QStringLiteral("keypadKod"));
        code->setTextFormat(Qt::PlainText);
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        code->setAlignment(Qt::AlignCenter);
        QFont font = code->font();
        font.setPixelSize(34);
        font.setWeight(QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        code->setFont(font);
        QPalette palette = code->palette();
        palette.setColor(QPalette::WindowText, ThemeApplier::colors().primary());
        code->setPalette(palette);
        column->addWidget(code);
        auto *once = new QLabel(txt("keypad_kod_bir_kez_gorunur"));
        once->setObjectName(QStringLiteral("birKezGorunur"));
        once->setAlignment(Qt::AlignCenter);
        once->setWordWrap(true);
        column->addWidget(once);
        if (sms == QLatin1String("gonderildi"))
            column->addWidget(alert("keypad_kod_sms_gonderildi", AlertType::success, QStringLiteral("smsDurumu")));
        else if (sms == QLatin1String("gonderilemedi"))
            column->addWidget(alert("keypad_kod_sms_gonderilemedi", AlertType::danger, QStringLiteral("smsDurumu")));
        else if (sms == QLatin1String("gsm_yok"))
            column->addWidget(alert("keypad_kod_sms_gsm_yok", AlertType::warning, QStringLiteral("smsDurumu")));
        return body;
    };
    co_await Manager::openDialog(std::move(builder), context, std::move(options));
}
