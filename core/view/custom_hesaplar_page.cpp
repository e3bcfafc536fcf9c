#include "core/view/custom_hesaplar_page.h"

#include "core/api/account_provider.h"
#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/saved_account_store.h"
#include "core/controller/setting_controller.h"
#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/template.h"
#include "core/view/custom_login_page.h"
#include "core/view/page_stack.h"

#include <QComboBox>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 350;

// The live channel is closed through its state holder, where that offers a close.
template<typename Notifier>
void closeLiveChannel(Notifier *notifier)
{
    if constexpr (requires { notifier->disconnectExec(); })
        notifier->disconnectExec();
}

void closeLiveChannelOfTheRun()
{
    // A channel that was never made has nothing to close.
    if (!Providers::isCreated<WebSocketNotifier>())
        return;
    if (auto *channel = Providers::get<WebSocketNotifier>())
        closeLiveChannel(channel);
}

QCoro::Task<RestResult> signOutAtBackEnd(AccountModel account)
{
    AccountProvider provider;
    co_return co_await provider.logout(std::move(account));
}

TextStyle lineStyle(const QColor &color, double size, int weight = 400)
{
    TextStyle style;
    style.color = color;
    style.size = size;
    style.weight = weight;
    return style;
}

QString userText(const AccountModel &account, const QString &field)
{
    const QJsonValue value = account.get(field);
    return value.isString() ? value.toString() : QString();
}

}  // namespace

QLabel *loginText(const QString &text, const TextStyle &style)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(fontWithStyle(label->font(), style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    return label;
}

QProgressBar *loginProgress(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    return bar;
}

std::function<void()> CustomHesaplarPage::disconnectStep = closeLiveChannelOfTheRun;
std::function<QCoro::Task<RestResult>(AccountModel)> CustomHesaplarPage::signOutCall = signOutAtBackEnd;

void CustomHesaplarPage::resetCalls()
{
    disconnectStep = closeLiveChannelOfTheRun;
    signOutCall = signOutAtBackEnd;
}

LoginCard::LoginCard(QWidget *parent)
    : QWidget(parent)
{
}

void LoginCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(path, Qt::white);
}

CustomHesaplarPage::CustomHesaplarPage(QWidget *parent)
    : QWidget(parent)
    , m_code(new STextController({}, this))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("customHesaplarPage"));
    // A session that the back end marks as needing administrator validation goes through that
    // step again after every return to this page.
    AccountService::setAdminValidationPassed(false);

    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the cards keep a fixed width
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    loginView();
}

CustomHesaplarPage::~CustomHesaplarPage() = default;

QString CustomHesaplarPage::lockCodeDigest(const QString &code)
{
    return QString::fromLatin1(QCryptographicHash::hash(code.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

void CustomHesaplarPage::restartPanel(QWidget *context)
{
    if (auto *menu = Providers::get<MenuNotifier>())
        menu->clear();
    if (auto *selected = Providers::get<SelectedPageNotifier>())
        selected->clear();
    AccountService::refreshAccount(context);
}

void CustomHesaplarPage::paintBackground(QPainter &painter, const QRect &box)
{
    static const QImage picture(SAssetImage::resolve(QStringLiteral("assets/jpg/bgimage.jpg")));
    if (picture.isNull()) {
        painter.fillRect(box, QColor(0x26, 0x32, 0x38));
    } else {
        const QRectF target = SImage::fitted(QSizeF(picture.size()), QRectF(box), ImageFit::cover);
        painter.save();
        painter.setClipRect(box);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
        painter.restore();
    }
    painter.fillRect(box, QColor(0, 0, 0, qRound(255 * 0.45)));
}

void CustomHesaplarPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No live channel stays open while no account is active.
    if (disconnectStep)
        disconnectStep();
    if (!m_started) {
        m_started = true;
        QPointer<CustomHesaplarPage> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->_initHesaplar();
        });
    }
}

void CustomHesaplarPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, rect());
}

QCoro::Task<> CustomHesaplarPage::_initHesaplar()
{
    QPointer<CustomHesaplarPage> self(this);
    m_hesaplar.clear();
    const std::optional<QStringList> stored = co_await SavedAccountStore::read();
    if (!self)
        co_return;
    for (const QString &text : stored.value_or(QStringList())) {
        // An entry that cannot be read is left out here and left in the list.
        if (auto account = AccountModel::fromJsonText(text))
            m_hesaplar.append(*account);
    }
    if (m_hesaplar.size() == 1 && !autoLoginTried && m_hesaplar.first().lockPasswordEnable != true) {
        autoLoginTried = true;
        _loginAccount(m_hesaplar.first());
        co_return;
    }
    autoLoginTried = true;
    m_loading = false;
    loginView();
}

void CustomHesaplarPage::_loginAccount(AccountModel account)
{
    AccountService::setCurrentTenant(account.accountNo);
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(std::move(account)));
    autoLoginTried = true;
    restartPanel(this);
}

void CustomHesaplarPage::scheduleView()
{
    // A control's handler may be running inside the content that the view replaces.
    if (m_viewScheduled)
        return;
    m_viewScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_viewScheduled = false;
        loginView();
    });
}

void CustomHesaplarPage::loginView()
{
    const bool rtl = LanguageService::isRTLLanguage(LanguageService::currentLanguage());
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("hesaplarIcerik"));
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 32, 16, 24);
    column->setSpacing(12);

    column->addWidget(new SAssetImage(QStringLiteral("assets/png/logo-beyaz.png"), 300), 0, Qt::AlignHCenter);
    QLabel *title = loginText(Lang::txt(QStringLiteral("tesis_yonetim_sistemi")), lineStyle(Qt::white, 22, 700));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    if (!m_loading && m_hesaplar.isEmpty()) {
        QLabel *none = loginText(Lang::txt(QStringLiteral("hesap_yok_ekleyin")), lineStyle(Qt::white, 15));
        none->setObjectName(QStringLiteral("hesapYok"));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none);
    }
    for (const AccountModel &account : std::as_const(m_hesaplar))
        column->addWidget(accountCard(account), 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch();
    if (SettingController::langList.size() > 1)
        row->addWidget(languageChooser());
    auto *add = new SButton({.label = Lang::txt(QStringLiteral("hesap_ekle")),
                             .icon = new SIconGlyph(Icons::add, Qt::white, 20),
                             .onTab = [this] { hesapEkle(); },
                             .width = 180,
                             .height = 44});
    add->setObjectName(QStringLiteral("hesapEkle"));
    row->addWidget(add);
    row->addStretch();
    column->addLayout(row);

    QLabel *version = loginText(Lang::txt(QStringLiteral("versiyon")) + QStringLiteral(": ")
                                    + QString::number(RunConfiguration::current().appVersion),
                                lineStyle(Qt::white, 13));
    version->setObjectName(QStringLiteral("versiyon"));
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);

    if (m_loading) {
        auto *busy = new QWidget;
        busy->setObjectName(QStringLiteral("yukleniyor"));
        busy->setFixedWidth(kCardWidth);
        auto *busyColumn = new QVBoxLayout(busy);
        busyColumn->setContentsMargins(0, 0, 0, 0);
        QLabel *line = loginText(Lang::txt(QStringLiteral("oturum_aciliyor")), lineStyle(Qt::white, 14));
        line->setAlignment(Qt::AlignCenter);
        busyColumn->addWidget(line);
        busyColumn->addWidget(loginProgress(busy));
        column->addWidget(busy, 0, Qt::AlignHCenter);
    }

    QLabel *maker = loginText(Lang::txt(QStringLiteral("yapimci_satiri")), lineStyle(QColor(255, 255, 255, 150), 11, 300));
    maker->setAlignment(Qt::AlignCenter);
    column->addWidget(maker);
    column->addStretch();

    // The page's background shows through the scroll area.
    setSeeThroughWidget(m_scroll, content);
}

QWidget *CustomHesaplarPage::accountCard(const AccountModel &account)
{
    auto *card = new LoginCard;
    card->setObjectName(QStringLiteral("hesapKarti"));
    card->setFixedWidth(kCardWidth);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(4);

    const QColor ink(0x26, 0x32, 0x38);
    auto *top = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    // The account's own texts may be Latin in a right-to-left page: they still align right.
    const Qt::Alignment align = Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    QLabel *name = loginText(account.accountName.value_or(QString()), lineStyle(ink, 16, 700));
    name->setObjectName(QStringLiteral("hesapAdi"));
    name->setAlignment(align);
    lines->addWidget(name);
    const auto labelled = [&](const QString &key, const QString &value) {
        QLabel *line = loginText(Lang::txt(key) + QStringLiteral(": ") + value, lineStyle(ink, 13));
        line->setObjectName(key);
        line->setAlignment(align);
        lines->addWidget(line);
    };
    labelled(QStringLiteral("tesis_kodu"), account.accountNo);
    labelled(QStringLiteral("ad_soyad"), userText(account, QStringLiteral("nameSurname")));
    labelled(QStringLiteral("kullanici_adi"), userText(account, QStringLiteral("username")));
    top->addLayout(lines, 1);
    if (account.lockPasswordEnable == true) {
        auto *lock = new SIconGlyph(Icons::lock, ink, 22);
        lock->setObjectName(QStringLiteral("kilit"));
        top->addWidget(lock, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const int buttonWidth = (kCardWidth - 32 - 10) / 2;
    QPointer<CustomHesaplarPage> self(this);
    auto *remove = new SButton({.label = Lang::txt(QStringLiteral("oturumu_kapat")),
                                .icon = new SIconGlyph(Icons::close, Qt::white, 18),
                                .onTab = [self, account] {
                                    if (self)
                                        self->hesapKapat(account);
                                },
                                .bgColor = QColor(0xE5, 0x39, 0x35),
                                .width = buttonWidth,
                                .height = 40});
    remove->setObjectName(QStringLiteral("oturumuKapat"));
    auto *open = new SButton({.label = Lang::txt(QStringLiteral("giris_yap")),
                              .icon = new SIconGlyph(Icons::login, Qt::white, 18),
                              .onTab = [self, account] {
                                  if (self)
                                      self->girisYap(account);
                              },
                              .width = buttonWidth,
                              .height = 40});
    open->setObjectName(QStringLiteral("girisYap"));
    buttons->addWidget(remove);
    buttons->addWidget(open);
    column->addSpacing(8);
    column->addLayout(buttons);
    return card;
}

QWidget *CustomHesaplarPage::languageChooser()
{
    auto *chooser = new QComboBox;
    chooser->setObjectName(QStringLiteral("dilSecimi"));
    chooser->setMinimumWidth(96);  // the flag glyph is wider than the font metrics say
    chooser->setMaximumWidth(120);
    const QList<QLocale> locales = SettingController::getSupportedLocales();
    const QString current = LanguageService::languageCode(QLocale(LanguageService::currentLanguage()));
    int selected = 0;
    for (int i = 0; i < SettingController::langList.size(); ++i) {
        const QString code = SettingController::langList.at(i);
        chooser->addItem(SettingController::getLanguageFlag(code) + QLatin1Char(' ') + code.toUpper(), code.toLower());
        if (i < locales.size() && LanguageService::languageCode(locales.at(i)) == current)
            selected = i;
    }
    chooser->setCurrentIndex(selected);
    connect(chooser, &QComboBox::activated, this, [this, chooser](int index) {
        LanguageService::changeLanguage(this, QLocale(chooser->itemData(index).toString()));
        scheduleView();
    });
    return chooser;
}

QCoro::Task<> CustomHesaplarPage::girisYap(AccountModel account)
{
    QPointer<CustomHesaplarPage> self(this);
    if (account.lockPasswordEnable != true) {
        // After the tap has been handled: the restart replaces the page under the button.
        QTimer::singleShot(0, this, [self, account] {
            if (self)
                self->_loginAccount(account);
        });
        co_return;
    }
    m_code->setText({});
    const std::optional<QString> answer = co_await askLockCode(this, m_code);
    if (!self || !answer)
        co_return;
    // A wrong code opens nothing and says nothing.
    if (lockCodeDigest(*answer) == account.lockPassword.value_or(QString()))
        self->_loginAccount(account);
}

QCoro::Task<std::optional<QString>> CustomHesaplarPage::askLockCode(QPointer<QWidget> context,
                                                                   QPointer<STextController> code)
{
    // Parentless so that the dialog cannot be destroyed under the waiting coroutine; it closes
    // itself (unanswered) when the page goes away. Being modal, a click outside cannot close it.
    auto *dialog = new QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setObjectName(QStringLiteral("hesapGuvenlikKoduDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    if (context) {
        QObject::connect(context, &QObject::destroyed, dialog, &QDialog::reject);
        dialog->setLayoutDirection(context->layoutDirection());
    }
    // A quarter of the window, the whole width on a narrow one.
    dialog->setFixedWidth(qRound(Template::getResponsiveWidth(context, 3)));
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, Qt::white);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);

    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(14);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(loginText(Lang::txt(QStringLiteral("hesap_guvenlik_kodu")), lineStyle(QColor(0x26, 0x32, 0x38), 16, 700)),
                        1);
    auto *close = new QPushButton(dialog);
    close->setObjectName(QStringLiteral("kapat"));
    close->setFlat(true);
    // Enter in the field must not reach it as the dialog's default button.
    close->setAutoDefault(false);
    close->setFixedSize(32, 32);
    close->setToolTip(Lang::txt(QStringLiteral("kapat")));
    auto *closeGlyph = new SIconGlyph(Icons::close, QColor(0x26, 0x32, 0x38), 20, close);
    closeGlyph->setGeometry(6, 6, 20, 20);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    STextInputOptions options;
    options.obscureText = true;
    options.autoFocus = true;
    auto *field = new STextInput(code, options, dialog);
    field->setObjectName(QStringLiteral("kilitKodu"));
    column->addWidget(field);

    std::optional<QString> answer;
    auto *accept = new SButtonGrandient(
        QStringLiteral("giris_yap"),
        [dialog, code, &answer] {
            answer = code ? code->text().trimmed() : QString();
            dialog->accept();
        },
        {.translateText = true});
    accept->setObjectName(QStringLiteral("girisYap"));
    column->addWidget(accept, 0, Qt::AlignHCenter);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);

    dialog->adjustSize();
    if (context)
        dialog->move(context->window()->geometry().center() - dialog->rect().center());
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return std::nullopt;
    co_return answer;
}

QCoro::Task<> CustomHesaplarPage::hesapKapat(AccountModel account)
{
    QPointer<CustomHesaplarPage> self(this);
    const bool confirmed = co_await Template::confirmDialog(this, Lang::txt(QStringLiteral("dikkat")),
                                                            Lang::txt(QStringLiteral("hesap_kapatilacak")));
    if (!confirmed || !self)
        co_return;
    m_loading = true;
    scheduleView();
    // The account leaves this machine whatever the back end answers.
    co_await signOutCall(account);
    co_await AccountService::clearAccount(account);
    if (!self)
        co_return;
    co_await self->_initHesaplar();
}

QCoro::Task<> CustomHesaplarPage::hesapEkle()
{
    PageStack *stack = PageStack::of(this);
    if (!stack)
        co_return;
    co_await stack->push(new CustomLoginPage);
}
