#include "core/view/admin_validate.h"

#include "core/controller/account_service.h"
#include "core/controls/message_dialog.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

namespace {

constexpr int kCardMaxWidth = 460;
constexpr int kCardPadding = 24;
constexpr int kCodeLength = 5;
const QColor kSuccessGreen(0x2e, 0x9d, 0x5b);

QLabel *textLabel(const QString &text, int pixelSize, bool bold, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The track under a coloured mark: the same colour, faint.
QColor faint(QColor color)
{
    color.setAlphaF(0.18);
    return color;
}

// Arrows point the way the text runs.
Icon directional(Icon icon)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return icon;
    if (icon == Icons::arrow_forward)
        return Icons::arrow_back;
    if (icon == Icons::arrow_back)
        return Icons::arrow_forward;
    return icon;
}

QIcon glyphIcon(Icon icon, const QColor &color)
{
    return QIcon(SIconGlyph::pixmap(directional(icon), color, 18, 2));
}

// A flat text link with an optional icon.
QPushButton *linkButton(const QString &name, const QString &text, std::function<void()> onTap,
                        Icon icon = {})
{
    auto *button = new QPushButton(text);
    if (!icon.isNull())
        button->setIcon(glyphIcon(icon, ThemeApplier::colors().primary()));
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("role", QStringLiteral("link"));
    QObject::connect(button, &QPushButton::clicked, button, [onTap = std::move(onTap)] { onTap(); });
    return button;
}

// The wizard's full-width action; a busy button shows its busy text, no icon, and takes no press.
SButton *actionButton(const QString &name, const QString &text, Icon icon, std::function<void()> onTap,
                      bool busy = false, const QString &busyText = {})
{
    SButton::Params p;
    p.label = busy ? Lang::txt(busyText) : Lang::txt(text);
    p.iconData = busy ? Icon() : directional(icon);
    p.onTab = busy ? std::function<void()>() : std::move(onTap);
    p.width = kCardMaxWidth - 48;
    p.height = 48;
    auto *button = new SButton(p);
    button->setObjectName(name);
    return button;
}

// A circular badge with the step's icon, on a faint disc of the icon's colour.
class StepIcon : public QWidget
{
public:
    StepIcon(Icon icon, QColor color, int size)
        : m_icon(icon)
        , m_color(std::move(color))
    {
        setObjectName(QStringLiteral("adminAdimIkonu"));
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(faint(m_color));
        p.drawEllipse(QRectF(rect()));
        const double inset = width() * 0.22;
        SIconGlyph::paintGlyph(p, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_icon, m_color);
    }

private:
    Icon m_icon;
    QColor m_color;
};

QWidget *badge(Icon icon, const QColor &color, int size = 64)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(new StepIcon(icon, color, size));
    row->addStretch();
    return holder;
}

// A card at most 460 wide holding one step.
class CardWrapper : public QWidget
{
public:
    explicit CardWrapper(QWidget *content)
    {
        // A fixed width lets wrapped texts inside know their height up front.
        setFixedWidth(kCardMaxWidth);
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
        l->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ColorScheme c = ThemeApplier::colors();
        p.setPen(QPen(c.outlineVariant(), 1));
        p.setBrush(c.surface());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

// ---- countdown ring ----

AdminCountdownRing::AdminCountdownRing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("adminGeriSayim"));
    setFixedSize(kSize, kSize);
}

void AdminCountdownRing::setState(int remainingSeconds, bool expired, const QString &text)
{
    m_remaining = remainingSeconds;
    m_expired = expired;
    m_text = text;
    update();
}

double AdminCountdownRing::fraction() const
{
    if (m_expired)
        return 0;
    return std::clamp(m_remaining / kScaleSeconds, 0.0, 1.0);
}

void AdminCountdownRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme c = ThemeApplier::colors();
    const QColor accent = m_expired ? c.error() : c.primary();
    const QRectF box = QRectF(rect()).adjusted(5, 5, -5, -5);
    p.setPen(QPen(faint(accent), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(box);
    const double part = fraction();
    if (part > 0) {
        p.setPen(QPen(accent, 6, Qt::SolidLine, Qt::RoundCap));
        // Starts at the top; right to left runs the other way round.
        const int span = int(std::lround(part * 360 * 16)) * (layoutDirection() == Qt::RightToLeft ? 1 : -1);
        p.drawArc(box, 90 * 16, span);
    }
    QFont f = font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(m_expired ? c.error() : c.onSurface());
    p.drawText(QRectF(0, 18, width(), 30), Qt::AlignCenter, m_text);
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(c.onSurfaceVariant());
    p.drawText(QRectF(0, 48, width(), 18), Qt::AlignCenter, Lang::txt(QStringLiteral("kalan_sure")));
}

// ---- step indicator ----

namespace {
double filledBars(int step)
{
    return std::clamp(step - 1, 0, 2);
}
} // namespace

AdminStepIndicator::AdminStepIndicator(int step, int fromStep, QWidget *parent)
    : QWidget(parent)
    , m_step(step)
    , m_barLevel(filledBars(step))
{
    setObjectName(QStringLiteral("adminAdimlar"));
    setMinimumSize(sizeHint());
    if (fromStep > 0 && filledBars(fromStep) != m_barLevel) {
        auto *anim = new QVariantAnimation(this);
        anim->setDuration(300);
        anim->setEasingCurve(QEasingCurve::InOutCubic);
        anim->setStartValue(filledBars(fromStep));
        anim->setEndValue(m_barLevel);
        connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_barLevel = v.toDouble();
            update();
        });
        m_barLevel = filledBars(fromStep);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void AdminStepIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme c = ThemeApplier::colors();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double gap = 70;
    const double startX = width() / 2.0 - gap;
    const double cy = height() / 2.0;
    auto centerOf = [&](int i) {
        const double x = startX + gap * i;
        return rtl ? width() - x : x;
    };
    for (int i = 0; i < 2; ++i) {
        const double a = centerOf(i), b = centerOf(i + 1);
        const double dir = b > a ? 1 : -1;
        const QPointF from(a + dir * 22, cy), to(b - dir * 22, cy);
        p.setPen(QPen(faint(c.primary()), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const double fill = std::clamp(m_barLevel - i, 0.0, 1.0);
        if (fill > 0) {
            p.setPen(QPen(c.primary(), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, from + (to - from) * fill);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int number = i + 1;
        const bool done = number < m_step;
        const bool current = number == m_step;
        const double d = current ? 36 : 30;
        const QRectF circle(centerOf(i) - d / 2, cy - d / 2, d, d);
        p.setPen(current ? QPen(c.primary(), 2) : Qt::NoPen);
        p.setBrush(done ? c.primary() : current ? c.primaryContainer() : faint(c.primary()));
        p.drawEllipse(circle);
        if (done) {
            SIconGlyph::paintGlyph(p, circle.adjusted(6, 6, -6, -6), Icons::check, c.onPrimary());
        } else {
            QFont f = font();
            f.setPixelSize(14);
            f.setBold(current);
            p.setFont(f);
            p.setPen(current ? c.onPrimaryContainer() : c.onSurfaceVariant());
            p.drawText(circle, Qt::AlignCenter, QString::number(number));
        }
    }
}

// ---- page ----

std::function<QDateTime()> AdminValidate::clock = [] { return QDateTime::currentDateTime(); };

void AdminValidate::resetClock()
{
    clock = [] { return QDateTime::currentDateTime(); };
}

AdminValidate::AdminValidate(bool fromWebView, QWidget *parent)
    : QWidget(parent)
    , m_fromWebView(fromWebView)
    , m_email(new STextController({}, this))
    , m_code(new STextController({}, this))
    , m_name(new STextController({}, this))
    , m_surname(new STextController({}, this))
    , m_phone(new STextController({}, this))
{
    setObjectName(QStringLiteral("adminValidate"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (!m_fromWebView) {
        auto *bar = new QWidget;
        bar->setObjectName(QStringLiteral("adminAppBar"));
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(8, 8, 8, 8);
        auto *close = new SIconButton(Icons::close, Qt::transparent, [this] { _close(); });
        close->setObjectName(QStringLiteral("adminKapat"));
        auto *title = textLabel(Lang::txt(QStringLiteral("admin_dogrulamasi")), 18, true);
        title->setObjectName(QStringLiteral("adminBaslik"));
        row->addWidget(close);
        row->addWidget(title, 1);
        // Keeps the title centred against the close button.
        row->addSpacing(close->sizeHint().width());
        outer->addWidget(bar);
    }
    auto *body = new QWidget;
    m_frame = new QVBoxLayout(body);
    m_frame->setContentsMargins(16, 16, 16, 16);
    outer->addWidget(body, 1);
    _rebuild();
    _initialCheck();
}

AdminValidate::~AdminValidate()
{
    if (m_timer)
        m_timer->stop();
}

void AdminValidate::_toast(const QString &text)
{
    MessageDialog::show(Lang::txt(text), this, MessageDialogType::error, 3000);
}

void AdminValidate::_fadeIn()
{
    if (!m_content)
        return;
    auto *effect = new QGraphicsOpacityEffect(m_content);
    m_content->setGraphicsEffect(effect);
    m_fadeAnim = new QPropertyAnimation(effect, "opacity", effect);
    m_fadeAnim->setDuration(400);
    m_fadeAnim->setEasingCurve(QEasingCurve::OutCubic);
    m_fadeAnim->setStartValue(0.0);
    m_fadeAnim->setEndValue(1.0);
    connect(m_fadeAnim, &QPropertyAnimation::finished, effect, [content = m_content] {
        if (content)
            content->setGraphicsEffect(nullptr);
    });
    m_fadeAnim->start();
}

void AdminValidate::_goStep(int step)
{
    m_step = step;
    _rebuild();
    _fadeIn();
}

QCoro::Task<> AdminValidate::_initialCheck()
{
    QPointer<AdminValidate> self(this);
    _fadeIn();
    const RestResult r = co_await m_api.dogrulamaKontrol();
    if (!self)
        co_return;
    if (r.success) {
        const QJsonValue status = r.result.toObject().value(QStringLiteral("status"));
        // Only the number 1 counts; a text "1" or true does not.
        m_alreadyValidated = status.isDouble() && status.toDouble() == 1;
    } else {
        m_error = r.errorText();
    }
    m_checking = false;
    _rebuild();
    _fadeIn();
}

QString AdminValidate::_keyName() const
{
    return m_channel == QLatin1String("email") ? m_email->text().trimmed() : m_phoneValue;
}

std::optional<qint64> AdminValidate::validitySeconds(const QJsonValue &value)
{
    QString text;
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d != std::floor(d))
            return std::nullopt;
        return qint64(d);
    }
    if (!value.isString())
        return std::nullopt;
    text = value.toString().trimmed();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QCoro::Task<> AdminValidate::_sendValidateRequest()
{
    const QString keyName = _keyName();
    const QString channel = m_channel;
    if (keyName.isEmpty()) {
        _toast(channel == QLatin1String("email") ? QStringLiteral("email_giriniz") : QStringLiteral("gsm_giriniz"));
        co_return;
    }
    QPointer<AdminValidate> self(this);
    m_requesting = true;
    if (m_step == 1)
        _rebuild();
    const RestResult r = co_await m_api.sendValidateRequest(keyName, channel);
    if (!self)
        co_return;
    m_requesting = false;
    if (!r.success) {
        _toast(r.errorText());
        _rebuild();
        co_return;
    }
    const QJsonObject result = r.result.toObject();
    const QJsonValue uuid = result.value(QStringLiteral("uuid"));
    m_requestId = uuid.isString() ? uuid.toString() : uuid.isDouble() ? QString::number(uuid.toDouble(), 'g', 17) : QString();
    // Without a usable validity the earlier deadline and countdown stay as they were.
    if (const std::optional<qint64> seconds = validitySeconds(result.value(QStringLiteral("expiryDate"))))
        _startCountdown(clock().addSecs(*seconds));
    _goStep(2);
}

void AdminValidate::_startCountdown(QDateTime deadline)
{
    if (m_timer)
        m_timer->deleteLater();
    m_deadline = deadline;
    _updateRemaining(deadline);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &AdminValidate::refreshCountdown);
    if (m_remaining > 0)
        m_timer->start();
}

void AdminValidate::refreshCountdown()
{
    if (m_deadline)
        _updateRemaining(*m_deadline);
}

bool AdminValidate::countdownRunning() const
{
    return m_timer && m_timer->isActive();
}

void AdminValidate::_updateRemaining(QDateTime deadline)
{
    const qint64 ms = clock().msecsTo(deadline);
    m_remaining = ms <= 0 ? 0 : int(ms / 1000);
    if (m_remaining == 0 && m_timer)
        m_timer->stop();
    if (m_step != 2)
        return;
    // The button under the code changes when the code expires; otherwise only the ring moves.
    if (m_remaining == 0)
        _rebuild();
    else if (m_ring)
        m_ring->setState(m_remaining, isCodeExpired(), _countdownText());
}

QString AdminValidate::countdownTextOf(int remainingSeconds)
{
    return QStringLiteral("%1:%2")
        .arg(remainingSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(remainingSeconds % 60, 2, 10, QLatin1Char('0'));
}

QString AdminValidate::_countdownText() const
{
    return countdownTextOf(m_remaining);
}

QCoro::Task<> AdminValidate::_sendValidate()
{
    if (m_verifying)
        co_return;
    const QString code = m_code->text().trimmed();
    if (code.size() < kCodeLength) {
        _toast(QStringLiteral("gecerli_kod_giriniz"));
        co_return;
    }
    if (isCodeExpired()) {
        _toast(QStringLiteral("kod_suresi_doldu"));
        co_return;
    }
    QPointer<AdminValidate> self(this);
    m_verifying = true;
    _rebuild();
    const RestResult r = co_await m_api.sendValidate(code, _keyName(), m_channel, m_requestId);
    if (!self)
        co_return;
    m_verifying = false;
    if (r.success) {
        _goStep(3);
        co_return;
    }
    _toast(r.errorText());
    _rebuild();
}

QCoro::Task<> AdminValidate::_sendUserInfoRequest()
{
    if (m_saving)
        co_return;
    const QString name = m_name->text().trimmed();
    const QString surname = m_surname->text().trimmed();
    if (name.isEmpty() || surname.isEmpty()) {
        _toast(QStringLiteral("ad_soyad_giriniz"));
        co_return;
    }
    QPointer<AdminValidate> self(this);
    m_saving = true;
    _rebuild();
    const RestResult r = co_await m_api.updateInfo(name, surname);
    if (!self)
        co_return;
    m_saving = false;
    if (!r.success) {
        _toast(r.errorText());
        _rebuild();
        co_return;
    }
    if (m_fromWebView) {
        _goStep(4);
        co_return;
    }
    AccountService::refreshAccount(this);
}

void AdminValidate::_postpone()
{
    AccountService::setAdminValidationPassed(true);
    AccountService::refreshAccount(this);
}

void AdminValidate::_close()
{
    AccountService::setCurrentAccount(nullptr);
    AccountService::refreshAccount(this);
}

// ---- views ----

void AdminValidate::_rebuild()
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_ring = nullptr;
    auto *content = new QWidget;
    auto *col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    if (m_checking) {
        auto *spinner = new QProgressBar;
        spinner->setObjectName(QStringLiteral("adminYukleniyor"));
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedWidth(120);
        col->addStretch();
        col->addWidget(spinner, 0, Qt::AlignCenter);
        col->addStretch();
    } else {
        if (!m_alreadyValidated) {
            auto *indicator = new AdminStepIndicator(m_step, m_shownStep);
            m_shownStep = m_step;
            col->addWidget(indicator, 0, Qt::AlignHCenter);
        }
        auto *card = new CardWrapper(_buildBody());
        col->addWidget(card, 0, Qt::AlignHCenter);
        col->addStretch();
    }
    m_content = content;
    m_frame->addWidget(content);
    // At once, not on the layout's next pass, so what was built is what the page shows.
    content->show();
}

QWidget *AdminValidate::_buildBody()
{
    if (m_alreadyValidated)
        return _allReadyValidated();
    if (m_error)
        return _validateErrorView();
    switch (m_step) {
    case 1:
        return _step1();
    case 2:
        return _step2();
    case 3:
        return _step3();
    default:
        return _stepSuccess();
    }
}

QWidget *AdminValidate::_step1()
{
    const ColorScheme c = ThemeApplier::colors();
    const bool email = m_channel == QLatin1String("email");
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminAdim1"));
    auto *col = new QVBoxLayout(w);
    col->setSpacing(14);
    col->addWidget(badge(Icons::shield, c.primary()));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("admin_dogrulamasi")), 20, true));
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    auto *accountNo = textLabel(account ? account->accountNo : QString(), 13, false);
    accountNo->setObjectName(QStringLiteral("adminHesapNo"));
    col->addWidget(accountNo);
    if (email) {
        STextInputOptions o;
        o.hintText = QStringLiteral("email_adresiniz");
        o.keyboardType = Qt::ImhEmailCharactersOnly;
        auto *input = new STextInput(m_email, o);
        input->setObjectName(QStringLiteral("adminEmail"));
        col->addWidget(input);
    } else {
        // One country only: Turkey, +90 and exactly ten national digits.
        STextInputOptions o;
        o.numberInput = true;
        o.maxLength = 10;
        o.keyboardType = Qt::ImhDialableCharactersOnly;
        auto *prefix = new QLabel(QStringLiteral("🇹🇷 +90"));
        prefix->setObjectName(QStringLiteral("adminUlke"));
        prefix->setToolTip(QStringLiteral("Türkiye"));
        o.prefix = prefix;
        auto *invalid = new QLabel(QStringLiteral("Invalid Mobile Number"));
        invalid->setObjectName(QStringLiteral("adminTelefonHata"));
        QPalette pal = invalid->palette();
        pal.setColor(QPalette::WindowText, c.error());
        invalid->setPalette(pal);
        auto showValidity = [invalid, this] {
            const int n = m_phone->text().size();
            invalid->setVisible(n > 0 && n != 10);
        };
        o.onChange = [this, showValidity](const QString &digits) {
            m_phoneValue = digits.isEmpty() ? QString() : QStringLiteral("+90") + digits;
            showValidity();
        };
        auto *input = new STextInput(m_phone, o);
        input->setObjectName(QStringLiteral("adminTelefon"));
        if (input->counter())
            input->counter()->hide();
        col->addWidget(input);
        col->addWidget(invalid);
        showValidity();
    }
    auto *alert = new SAlert(Lang::txt(email ? QStringLiteral("email_bir_hesap_icin_kullanilir")
                                             : QStringLiteral("gsm_no_bir_hesap_icin_kullanilir")),
                             AlertType::warning);
    // The box is as wide as the card's content; its wrapped text needs the height for that width.
    const int contentWidth = kCardMaxWidth - 2 * kCardPadding - col->contentsMargins().left() - col->contentsMargins().right();
    if (alert->layout() && alert->layout()->hasHeightForWidth())
        alert->setMinimumHeight(alert->layout()->heightForWidth(contentWidth));
    col->addWidget(alert);
    col->addWidget(actionButton(QStringLiteral("adminDevam"), QStringLiteral("devam"), Icons::arrow_forward,
                                [this] { _sendValidateRequest(); }, m_requesting, QStringLiteral("lutfen_bekleyin")));
    auto *sw = linkButton(QStringLiteral("adminKanal"),
                          Lang::txt(email ? QStringLiteral("gsm_no_ile_dogrula") : QStringLiteral("email_ile_dogrula")),
                          [this] {
                              m_channel = m_channel == QLatin1String("email") ? QStringLiteral("gsm")
                                                                              : QStringLiteral("email");
                              _rebuild();
                          },
                          email ? Icons::phone_android : Icons::email);
    col->addWidget(sw, 0, Qt::AlignHCenter);
    if (!m_fromWebView)
        col->addWidget(linkButton(QStringLiteral("adminErtele"), Lang::txt(QStringLiteral("daha_sonra_dogrulayacagim")),
                                  [this] { _postpone(); }),
                       0, Qt::AlignHCenter);
    return w;
}

QWidget *AdminValidate::_step2()
{
    const ColorScheme c = ThemeApplier::colors();
    const bool email = m_channel == QLatin1String("email");
    const bool expired = isCodeExpired();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminAdim2"));
    auto *col = new QVBoxLayout(w);
    col->setSpacing(14);
    col->addWidget(badge(Icons::security, c.primary()));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("dogrulama_kodu")), 20, true));
    const QString target = email ? m_email->text() : m_phoneValue;
    auto *sentence = textLabel(Lang::txt(email ? QStringLiteral("email") : QStringLiteral("gsm_no")) + QStringLiteral(": <b>")
                                   + target.toHtmlEscaped() + QStringLiteral("</b> ")
                                   + Lang::txt(QStringLiteral("adresine_kod_gonderildi")).toHtmlEscaped(),
                               14, false);
    sentence->setTextFormat(Qt::RichText);
    sentence->setObjectName(QStringLiteral("adminHedef"));
    col->addWidget(sentence);
    m_ring = new AdminCountdownRing;
    m_ring->setState(m_remaining, expired, _countdownText());
    col->addWidget(m_ring, 0, Qt::AlignHCenter);

    STextInputOptions o;
    o.numberInput = true;
    o.maxLength = kCodeLength;
    o.keyboardType = Qt::ImhDigitsOnly;
    STextInputDecoration d;
    d.hintText = QStringLiteral("·····");
    d.borderColor = expired ? c.error() : c.outline();
    d.borderWidth = expired ? 2 : 1;
    d.radius = 8;
    o.inputDecoration = d;
    o.onSubmit = [this](const QString &) { _sendValidate(); };
    auto *code = new STextInput(m_code, o);
    code->setObjectName(QStringLiteral("adminKod"));
    code->setProperty("expired", expired);
    if (code->counter())
        code->counter()->hide();  // five boxes' worth of dots already say the length
    if (QLineEdit *line = code->lineEdit()) {
        line->setAlignment(Qt::AlignCenter);
        QPalette pal = line->palette();
        if (expired)
            pal.setColor(QPalette::Text, c.error());
        line->setPalette(pal);
    }
    col->addWidget(code);
    if (expired)
        col->addWidget(actionButton(QStringLiteral("adminTekrarGonder"), QStringLiteral("tekrar_gonder"),
                                    Icons::refresh, [this] { _sendValidateRequest(); }));
    else
        col->addWidget(actionButton(QStringLiteral("adminDogrula"), QStringLiteral("dogrula"), Icons::verified,
                                    [this] { _sendValidate(); }, m_verifying, QStringLiteral("dogrulaniyor")));
    col->addWidget(linkButton(QStringLiteral("adminGeri"), Lang::txt(QStringLiteral("geri")), [this] { _goStep(1); }, Icons::arrow_back), 0,
                   Qt::AlignHCenter);
    return w;
}

QWidget *AdminValidate::_step3()
{
    const ColorScheme c = ThemeApplier::colors();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminAdim3"));
    auto *col = new QVBoxLayout(w);
    col->setSpacing(12);
    col->addWidget(badge(Icons::how_to_reg, c.primary()));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("bilgilerinizi_guncelleyin")), 20, true));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("admin_bilgileri_aciklamasi")), 13, false));
    auto field = [&](const QString &label, const QString &hint, STextController *controller, const QString &name) {
        auto *l = textLabel(Lang::txt(label) + QStringLiteral(":"), 13, true);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        col->addWidget(l);
        STextInputOptions o;
        o.hintText = hint;
        auto *input = new STextInput(controller, o);
        input->setObjectName(name);
        col->addWidget(input);
    };
    field(QStringLiteral("ad"), QStringLiteral("adiniz"), m_name, QStringLiteral("adminAd"));
    field(QStringLiteral("soyad"), QStringLiteral("soyadiniz"), m_surname, QStringLiteral("adminSoyad"));
    auto *row = new QHBoxLayout;
    auto *back = new QPushButton(Lang::txt(QStringLiteral("geri")));
    back->setObjectName(QStringLiteral("adminGeri"));
    back->setProperty("role", QStringLiteral("outlined"));
    back->setIcon(glyphIcon(Icons::arrow_back, ThemeApplier::colors().primary()));
    connect(back, &QPushButton::clicked, this, [this] { _goStep(2); });
    auto *save = actionButton(QStringLiteral("adminTamamla"), QStringLiteral("tamamla"), Icons::check,
                              [this] { _sendUserInfoRequest(); }, m_saving, QStringLiteral("kaydediliyor"));
    row->addWidget(back, 1);
    row->addWidget(save, 2);
    col->addLayout(row);
    return w;
}

QWidget *AdminValidate::_stepSuccess()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminBasarili"));
    auto *col = new QVBoxLayout(w);
    col->addWidget(badge(Icons::verified, kSuccessGreen));
    auto *title = textLabel(Lang::txt(QStringLiteral("tebrikler")), 22, true);
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, kSuccessGreen);
    title->setPalette(pal);
    col->addWidget(title);
    col->addWidget(textLabel(Lang::txt(QStringLiteral("hesabiniz_dogrulanidi")), 15, false));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("sayfayi_kapatabilirsiniz")), 13, false));
    return w;
}

QWidget *AdminValidate::_allReadyValidated()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminZatenDogrulanmis"));
    auto *col = new QVBoxLayout(w);
    col->addWidget(badge(Icons::verified, kSuccessGreen));
    col->addWidget(textLabel(Lang::txt(QStringLiteral("hesabiniz_daha_once_dogrulanidi")), 16, true));
    if (m_fromWebView)
        col->addWidget(textLabel(Lang::txt(QStringLiteral("sayfayi_kapatabilirsiniz")), 13, false));
    else
        col->addWidget(linkButton(QStringLiteral("adminErtele"), Lang::txt(QStringLiteral("devam_et")),
                                  [this] { _postpone(); }),
                       0, Qt::AlignHCenter);
    return w;
}

QWidget *AdminValidate::_validateErrorView()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adminHataGorunumu"));
    auto *col = new QVBoxLayout(w);
    col->addWidget(badge(Icons::warning, ThemeApplier::colors().error()));
    auto *text = textLabel(m_error.value_or(QString()), 15, true);
    text->setObjectName(QStringLiteral("adminHata"));
    col->addWidget(text);
    return w;
}
