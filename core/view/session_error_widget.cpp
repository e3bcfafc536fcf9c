#include "core/view/session_error_widget.h"

#include "core/controller/account_service.h"
#include "core/controller/setting_controller.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/providers.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/app_start.h"
#include "core/view/session_view_parts.h"

#include <QVBoxLayout>
#include <QtDebug>

namespace {
constexpr int kCardMaxWidth = 300;
constexpr int kGap = 20;
}  // namespace

SessionErrorWidget::SessionErrorWidget(QWidget *parent)
    : QWidget(parent),
      m_password(new STextController({}, this)),
      m_user(new STextController(AccountService::getUsername(), this)),
      m_facility(new STextController(AccountService::isAccountLogged() ? AccountService::accountNo() : QString(), this))
{
    setObjectName(QStringLiteral("sessionErrorWidget"));
    const ColorScheme scheme = ThemeApplier::colors();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(10);
    column->addWidget(new SIconGlyph(Icons::gpp_maybe, scheme.error(), 120), 0, Qt::AlignHCenter);
    column->addWidget(SessionViewParts::text(Lang::txt(QStringLiteral("oturumunuz_kapanmis")), 25, true));
    column->addWidget(SessionViewParts::text(Lang::txt(QStringLiteral("yeniden_giris_yapin")), 14));

    m_cardContent = new QWidget;
    new QVBoxLayout(m_cardContent);
    auto *card = new SContentPrimaryContainer(m_cardContent);
    card->setMaximumWidth(kCardMaxWidth);
    column->addWidget(card, 0, Qt::AlignHCenter);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(SessionViewParts::centredScroll(content));
    rebuildCard();
}

void SessionErrorWidget::rebuildCard()
{
    auto *layout = static_cast<QVBoxLayout *>(m_cardContent->layout());
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    layout->setSpacing(kGap);
    if (m_busy) {
        layout->addWidget(SessionViewParts::busyBar());
        return;
    }
    STextInputOptions facility;
    facility.hintText = QStringLiteral("tesis_kodu");
    facility.readOnly = true;
    m_facilityInput = new STextInput(m_facility, facility);
    STextInputOptions user;
    user.hintText = QStringLiteral("username");
    m_userInput = new STextInput(m_user, user);
    STextInputOptions password;
    password.hintText = QStringLiteral("password");
    password.obscureText = true;
    m_passwordInput = new STextInput(m_password, password);
    layout->addWidget(m_facilityInput);
    layout->addWidget(m_userInput);
    layout->addWidget(m_passwordInput);

    SButtonParams submit;
    submit.label = Lang::txt(QStringLiteral("giris_yap"));
    // The card's content width: its 300 px less the card's padding and margins.
    submit.width = kCardMaxWidth - 70;
    submit.onTab = [self = QPointer<SessionErrorWidget>(this)] {
        if (self)
            self->onSubmit();
    };
    auto *button = new SButton(submit);
    button->setObjectName(QStringLiteral("girisYap"));
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(new SDivider);
    auto *home = SessionViewParts::textButton(Lang::txt(QStringLiteral("anasayfaya_don")), this,
                                              [this] { anasayfayaDon(); }, Icons::home);
    home->setObjectName(QStringLiteral("anasayfayaDon"));
    layout->addWidget(home, 0, Qt::AlignHCenter);
}

void SessionErrorWidget::setBusy(bool busy)
{
    m_busy = busy;
    rebuildCard();
}

void SessionErrorWidget::onSubmit()
{
    if (m_busy)
        return;
    const QString facility = m_facility->text().trimmed();
    const QString user = m_user->text().trimmed();
    const QString password = m_password->text().trimmed();
    if (facility.isEmpty() || user.isEmpty() || password.isEmpty()) {
        Template::showToastAlert(this, QStringLiteral("butun_alanlari_doldurun"));
        return;
    }
    setBusy(true);
    giris(QPointer<SessionErrorWidget>(this), facility, user, password);
}

QCoro::Task<> SessionErrorWidget::giris(QPointer<SessionErrorWidget> self, QString facility, QString user,
                                        QString password)
{
    const LoginOutcome outcome = co_await AccountService::relogin(SettingController::savedClubName, facility, user,
                                                                  password, false);
    if (!self)
        co_return;
    if (outcome.ok()) {
        if (auto *menu = Providers::get<MenuNotifier>())
            menu->clear();
        if (auto *selected = Providers::get<SelectedPageNotifier>())
            selected->clear();
        AccountService::refreshAccount(self);
        co_return;
    }
    if (outcome.error) {
        // The server's text is shown, not logged: it may name the user.
        qWarning() << "SessionErrorWidget: re-login failed";
        Template::showToastAlert(self, *outcome.error, QStringLiteral("alert"), false);
    } else {
        Template::showToastAlert(self, QStringLiteral("bilgiler_hatali"));
    }
    self->setBusy(false);
}

void SessionErrorWidget::anasayfayaDon()
{
    AccountService::setCurrentAccount(nullptr);
    AppStart::updateCheckDone = true;
    QWidget *context = ShellState::homeContext ? ShellState::homeContext.data() : this;
    AccountService::refreshAccount(context);
}
