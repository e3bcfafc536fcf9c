#include "core/view/zorunlu_sifre_degistir_page.h"

#include "core/controller/account_service.h"
#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_box.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_view_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QAbstractButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

constexpr int kCardMaxWidth = 460;
constexpr int kBarHeight = 56;
constexpr int kBadgeSize = 88;
constexpr int kShadowRoom = 8;

// The page's bar: the theme's primary colour, read whenever it paints.
class StepAppBar : public QWidget
{
public:
    StepAppBar() { setFixedHeight(kBarHeight); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeApplier::colors().primary());
    }
};

// An icon action of the bar: the icon in the bar's text colour, a light ring under the mouse,
// faded while disabled; mirrored for right-to-left, as the icon points along the reading way.
class BarIconButton : public QAbstractButton
{
public:
    BarIconButton(Icon icon, QWidget *parent) : QAbstractButton(parent), m_iconName(icon)
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink = ThemeApplier::colors().onPrimary();
        if (isEnabled() && underMouse()) {
            QColor ring = ink;
            ring.setAlphaF(0.15);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ring);
            painter.drawEllipse(rect());
        }
        if (!isEnabled())
            ink.setAlphaF(0.4);
        if (layoutDirection() == Qt::RightToLeft) {
            painter.translate(width(), 0);
            painter.scale(-1, 1);
        }
        SIconGlyph::paintGlyph(painter, QRectF(8, 8, 24, 24), m_iconName, ink);
    }

private:
    Icon m_iconName;
};

// The form's card: the theme's surface on a soft shadow, with room for the shadow around it.
class FormCard : public QWidget
{
public:
    explicit FormCard(QWidget *content)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(kShadowRoom + 24, kShadowRoom + 28, kShadowRoom + 24, kShadowRoom + 28);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        BoxDecoration look;
        look.color = ThemeApplier::colors().surface();
        look.borderRadius = 16;
        look.shadows = {elevationShadow(4, QColor(0, 0, 0, 60))};
        paintBoxDecoration(painter, QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom),
                           look);
    }
};

// The lock icon on a round badge in a light tint of the primary colour.
class IconBadge : public QWidget
{
public:
    IconBadge()
    {
        setFixedSize(kBadgeSize, kBadgeSize);
        auto *icon = new SIconGlyph(Icons::security, ThemeApplier::colors().primary(), 48, this);
        icon->setGeometry((kBadgeSize - 48) / 2, (kBadgeSize - 48) / 2, 48, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = ThemeApplier::colors().primary();
        fill.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
    }
};

}  // namespace

ZorunluSifreDegistirPage::ZorunluSifreDegistirPage(QWidget *parent)
    : QWidget(parent), m_newPassword(new STextController({}, this)), m_repeat(new STextController({}, this))
{
    setObjectName(QStringLiteral("zorunluSifreDegistirPage"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // No way back: the password must change first, or the user signs out.
    auto *bar = new StepAppBar;
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 8, 0);
    auto *signOut = new BarIconButton(Icons::logout, bar);
    signOut->setObjectName(QStringLiteral("oturumuKapat"));
    signOut->setToolTip(Lang::txt(QStringLiteral("oturumu_kapat")));
    connect(signOut, &QAbstractButton::clicked, this, [this] { _girisEkraninaDon(); });
    m_signOut = signOut;
    // A spacer as wide as the action keeps the title centred.
    barRow->addSpacing(signOut->width());
    QLabel *barTitle = SessionViewParts::text(Lang::txt(QStringLiteral("sifre_degistirme_zorunlu")), 18, true);
    QtTheme::setTextRole(barTitle, QtTheme::kOnPrimary);
    barRow->addWidget(barTitle, 1);
    barRow->addWidget(signOut);
    page->addWidget(bar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new IconBadge, 0, Qt::AlignHCenter);
    auto *title = SessionViewParts::text(Lang::txt(QStringLiteral("sifre_degistirme_zorunlu")), 22, true);
    title->setObjectName(QStringLiteral("baslik"));
    column->addWidget(title);
    auto *explanation = SessionViewParts::text(Lang::txt(QStringLiteral("varsayilan_sifre_aciklama")), 14);
    explanation->setObjectName(QStringLiteral("aciklama"));
    column->addWidget(explanation);

    const auto passwordField = [&](STextController *controller, const QString &hint) {
        STextInputOptions options;
        options.hintText = hint;
        options.obscureText = true;
        options.onSubmit = [self = QPointer<ZorunluSifreDegistirPage>(this)](const QString &) {
            if (self)
                self->_kaydet();
        };
        auto *input = new STextInput(controller, options);
        input->setObjectName(hint);
        column->addWidget(input);
        return input;
    };
    m_newInput = passwordField(m_newPassword, QStringLiteral("yeni_sifre"));
    m_repeatInput = passwordField(m_repeat, QStringLiteral("yeni_sifre_tekrar"));

    m_saveHolder = new QWidget;
    auto *saveRow = new QVBoxLayout(m_saveHolder);
    saveRow->setContentsMargins(0, 8, 0, 0);
    column->addWidget(m_saveHolder);
    rebuildSaveButton();

    auto *card = new FormCard(content);
    card->setObjectName(QStringLiteral("sifreKarti"));
    card->setMaximumWidth(kCardMaxWidth + 2 * kShadowRoom);
    auto *cardHolder = new QWidget;
    auto *cardRow = new QHBoxLayout(cardHolder);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->addWidget(card, 1, Qt::AlignHCenter);
    page->addWidget(SessionViewParts::centredScroll(cardHolder, 16), 1);
}

ZorunluSifreDegistirPage::~ZorunluSifreDegistirPage() = default;

void ZorunluSifreDegistirPage::rebuildSaveButton()
{
    auto *layout = m_saveHolder->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    SButtonParams params;
    params.height = 48;
    // As wide as the card's content.
    params.width = kCardMaxWidth - 48;
    if (m_busy) {
        params.label = Lang::txt(QStringLiteral("lutfen_bekleyin"));
    } else {
        params.label = Lang::txt(QStringLiteral("sifremi_degistir"));
        params.icon = new SIconGlyph(Icons::lock_reset, Qt::white, 20);
        params.onTab = [self = QPointer<ZorunluSifreDegistirPage>(this)] {
            if (self)
                self->_kaydet();
        };
    }
    m_save = new SButton(params);
    m_save->setObjectName(QStringLiteral("sifremiDegistir"));
    layout->addWidget(m_save);
}

void ZorunluSifreDegistirPage::setBusy(bool busy)
{
    m_busy = busy;
    if (m_signOut)
        m_signOut->setEnabled(!busy);
    rebuildSaveButton();
}

QCoro::Task<> ZorunluSifreDegistirPage::_kaydet()
{
    // One change at a time: a second press or Enter while one runs does nothing.
    if (m_busy)
        co_return;
    const QString username = AccountService::getUsername().trimmed();
    const QString password = m_newPassword->text().trimmed();
    const QString repeat = m_repeat->text().trimmed();
    if (username.isEmpty()) {
        MessageDialog::show(Lang::txt(QStringLiteral("kullanici_adi_bos_olamaz")), this);
        co_return;
    }
    if (password.size() < kMinPasswordLength) {
        MessageDialog::show(Lang::txt(QStringLiteral("sifre_en_az_6_karakter_olmali")), this);
        co_return;
    }
    if (password != repeat) {
        MessageDialog::show(Lang::txt(QStringLiteral("iki_sifre_ayni_olmali")), this);
        co_return;
    }
    setBusy(true);
    changePassword(QPointer<ZorunluSifreDegistirPage>(this), username, password);
}

QCoro::Task<> ZorunluSifreDegistirPage::changePassword(QPointer<ZorunluSifreDegistirPage> self, QString username,
                                                       QString password)
{
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    const QString accountName = account ? account->accountName.value_or(QString()) : QString();
    const QString accountNo = account ? account->accountNo : QString();
    const bool remoteSession = account && account->remoteSession;

    const VelmarindHesabimApi api = self->m_api;
    const RestResult changed =
        co_await api.sifreGuncelle(RunConfiguration::current().defaultStaffPassword, password, username);
    if (!changed.success) {
        MessageDialog::show(changed, self);
        if (self)
            self->setBusy(false);
        co_return;
    }

    // A session opened from outside stays out of the saved-accounts list.
    const LoginOutcome outcome =
        co_await AccountService::relogin(accountName, accountNo, username, password, remoteSession);
    if (!self)
        co_return;
    if (!outcome.ok()) {
        qWarning() << "ZorunluSifreDegistirPage: password changed, re-login failed";
        MessageDialog::show(Lang::txt(QStringLiteral("sifre_guncellendi_yeniden_giris")), self,
                            MessageDialogType::success);
        co_await signOut(self);
        co_return;
    }
    MessageDialog::show(Lang::txt(QStringLiteral("sifre_guncellendi")), self, MessageDialogType::success);
    if (auto *menu = Providers::get<MenuNotifier>())
        menu->clear();
    if (auto *selected = Providers::get<SelectedPageNotifier>())
        selected->clear();
    // Stays busy until the restart replaces the page.
    AccountService::refreshAccount(self);
}

QCoro::Task<> ZorunluSifreDegistirPage::_girisEkraninaDon()
{
    return signOut(QPointer<ZorunluSifreDegistirPage>(this));
}

QCoro::Task<> ZorunluSifreDegistirPage::signOut(QPointer<ZorunluSifreDegistirPage> self)
{
    co_await AccountService::logout();
    if (self)
        AccountService::refreshAccount(self);
}
