#include "core/view/custom_login_page.h"

#include "core/controller/account_service.h"
#include "core/controller/setting_controller.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "core/view/custom_hesaplar_page.h"
#include "core/view/page_stack.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QCoro::Task<LoginOutcome> signInAtBackEnd(QString accountName, QString accountNo, QString user, QString password)
{
    co_return co_await AccountService::login(std::move(accountName), std::move(accountNo), std::move(user),
                                             std::move(password));
}

const QColor kInk(0x26, 0x32, 0x38);

}  // namespace

CustomLoginPage::LoginCall CustomLoginPage::loginCall = signInAtBackEnd;

void CustomLoginPage::resetCalls()
{
    loginCall = signInAtBackEnd;
}

CustomLoginPage::CustomLoginPage(QWidget *parent)
    : QWidget(parent)
    , m_tesisKodu(new STextController({}, this))
    , m_username(new STextController({}, this))
    , m_password(new STextController({}, this))
    , m_lockCode(new STextController({}, this))
{
    setObjectName(QStringLiteral("customLoginPage"));
    loginView();
}

CustomLoginPage::~CustomLoginPage() = default;

void CustomLoginPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CustomHesaplarPage::paintBackground(painter, rect());
}

void CustomLoginPage::loginView()
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // The app bar: back to the saved-accounts page, and the title.
    auto *bar = new QWidget;
    bar->setFixedHeight(56);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 16, 0);
    auto *back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("geri"));
    back->setFlat(true);
    back->setFixedSize(40, 40);
    back->setCursor(Qt::PointingHandCursor);
    auto *arrow = new SIconGlyph(layoutDirection() == Qt::RightToLeft ? Icons::arrow_forward
                                                                       : Icons::arrow_back,
                                 Qt::white, 24, back);
    arrow->setGeometry(8, 8, 24, 24);
    connect(back, &QPushButton::clicked, this, [this] { PageStack::pop(this); });
    barRow->addWidget(back);
    TextStyle titleStyle;
    titleStyle.size = 18;
    titleStyle.weight = 700;
    titleStyle.color = Qt::white;
    barRow->addWidget(loginText(Lang::txt(QStringLiteral("sifreyle_hesap_ekle")), titleStyle), 1);
    page->addWidget(bar);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto *center = new QVBoxLayout(holder);
    center->setContentsMargins(16, 24, 16, 24);
    center->addStretch();

    auto *card = new LoginCard;
    card->setObjectName(QStringLiteral("girisKarti"));
    card->setMaximumWidth(450);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(24, 28, 24, 28);
    m_cardPages = new QStackedWidget(card);
    cardColumn->addWidget(m_cardPages);

    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("girisFormu"));
    form->setMaximumWidth(350);
    auto *formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(12);
    const auto field = [&](STextController *controller, const QString &hint, bool hidden,
                           std::function<void(const QString &)> onSubmit) {
        STextInputOptions options;
        options.hintText = hint;
        options.obscureText = hidden;
        options.onSubmit = std::move(onSubmit);
        auto *input = new STextInput(controller, options, form);
        input->setObjectName(hint);
        formColumn->addWidget(input);
        return input;
    };
    const auto submit = [this](const QString &) { onSubmit(); };
    field(m_tesisKodu, QStringLiteral("tesis_kodu"), false, {});
    // Enter in the user name does nothing: the password comes next.
    field(m_username, QStringLiteral("username"), false, {});
    field(m_password, QStringLiteral("password"), true, submit);
    TextStyle captionStyle;
    captionStyle.color = kInk;
    m_lockBox = new SCheckbox(m_lockEnabled, [this](bool wanted) { setLockEnabled(wanted); },
                              {.label = Lang::txt(QStringLiteral("giris_ekranina_sifre_belirle")),
                               .labelStyle = captionStyle});
    m_lockBox->setObjectName(QStringLiteral("kilitKutusu"));
    formColumn->addWidget(m_lockBox);
    m_lockField = field(m_lockCode, QStringLiteral("giris_ekran_sifresi"), true, submit);
    m_lockField->setVisible(m_lockEnabled);
    auto *signIn = new SButton({.label = Lang::txt(QStringLiteral("giris_yap")),
                                .icon = new SIconGlyph(Icons::login, Qt::white, 20),
                                .onTab = [this] { onSubmit(); },
                                .width = 350,
                                .height = 46});
    signIn->setObjectName(QStringLiteral("girisYap"));
    formColumn->addWidget(signIn);
    auto *formHolder = new QWidget;
    auto *formRow = new QHBoxLayout(formHolder);
    formRow->setContentsMargins(0, 0, 0, 0);
    formRow->addWidget(form);
    m_cardPages->addWidget(formHolder);

    auto *busy = new QWidget;
    busy->setObjectName(QStringLiteral("oturumAciliyor"));
    auto *busyColumn = new QVBoxLayout(busy);
    busyColumn->addStretch();
    TextStyle lineStyle;
    lineStyle.color = kInk;
    QLabel *line = loginText(Lang::txt(QStringLiteral("oturum_aciliyor")), lineStyle);
    line->setAlignment(Qt::AlignCenter);
    busyColumn->addWidget(line);
    busyColumn->addWidget(loginProgress(busy));
    busyColumn->addStretch();
    m_cardPages->addWidget(busy);

    auto *cardRow = new QHBoxLayout;
    cardRow->addStretch(0);
    cardRow->addWidget(card, 1);
    cardRow->addStretch(0);
    center->addLayout(cardRow);
    center->addStretch();
    // The page's background shows through the scroll area.
    setSeeThroughWidget(scroll, holder);
    page->addWidget(scroll, 1);
}

void CustomLoginPage::setLockEnabled(bool enabled)
{
    m_lockEnabled = enabled;
    m_lockBox->setValue(enabled);
    m_lockField->setVisible(enabled);
}

void CustomLoginPage::setBusy(bool busy)
{
    m_busy = busy;
    m_cardPages->setCurrentIndex(busy ? 1 : 0);
}

void CustomLoginPage::onSubmit()
{
    // One sign-in at a time: the form is gone while one runs, Enter included.
    if (m_busy)
        return;
    const QString tesisKodu = m_tesisKodu->text().trimmed();
    const QString username = m_username->text().trimmed();
    const QString password = m_password->text().trimmed();
    if (tesisKodu.isEmpty() || username.isEmpty() || password.isEmpty()) {
        Template::showToastAlert(this, QStringLiteral("butun_alanlari_doldurun"));
        return;
    }
    if (m_lockEnabled && m_lockCode->text().trimmed().isEmpty()) {
        Template::showToastAlert(this, QStringLiteral("giris_ekran_sifre_belirleyin"));
        return;
    }
    setBusy(true);
    giris(tesisKodu, username, password);
}

QCoro::Task<> CustomLoginPage::giris(QString tesisKodu, QString username, QString password)
{
    QPointer<CustomLoginPage> self(this);
    const LoginOutcome outcome =
        co_await loginCall(SettingController::savedClubName, std::move(tesisKodu), std::move(username),
                           std::move(password));
    if (!self)
        co_return;
    if (outcome.ok()) {
        if (const auto account = AccountService::currentAccount()) {
            account->lockPasswordEnable = m_lockEnabled;
            account->autoSleepMode = false;
            // The digest of whatever the field holds, so a code typed before unticking stays.
            account->lockPassword = CustomHesaplarPage::lockCodeDigest(m_lockCode->text());
            co_await account->saveConfig();
            if (!self)
                co_return;
        }
        CustomHesaplarPage::restartPanel(this);
        co_return;
    }
    setBusy(false);
    const QString error = outcome.error.value_or(QString());
    if (error.isEmpty()) {
        Template::showToastAlert(this, QStringLiteral("bilgiler_hatali"));
        co_return;
    }
    qWarning().noquote() << "CustomLoginPage: sign-in failed:" << error;
    Template::showToastAlert(this, error, QStringLiteral("alert"), false);
}
