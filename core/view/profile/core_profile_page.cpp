#include "core/view/profile/core_profile_page.h"

#include "core/controller/destek_erisimi_durum.h"
#include "core/controller/ekran_takip_controller.h"
#include "core/controller/yardim_controller.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/module_page_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_parts.h"
#include "core/view/hesabim_destek_erisimi.h"
#include "core/view/profile/core_profile_home_page.h"
#include "core/view/profile/core_profile_nav_page.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QScrollArea *verticalScroller(QWidget *content, const QString &name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSeeThroughWidget(scroll, content);
    return scroll;
}

// The tab page of a profile key: the first button of that key, modules in registration order.
struct FoundTab
{
    QWidget *page = nullptr;
    QString moduleName;
    bool found = false;
};

FoundTab buildTab(QWidget *context, const ParseObject &member, const QString &key)
{
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleAboneProfileButonModel &button : module->aboneProfilButtonlari()) {
            if (button.key != key)
                continue;
            FoundTab tab;
            tab.found = true;
            tab.moduleName = module->moduleName();
            tab.page = button.builder ? button.builder(context, member) : nullptr;
            return tab;
        }
    }
    return {};
}

} // namespace

// ---- CoreProfilePage ----

CoreProfilePage::CoreProfilePage(const QString &memberId, const std::optional<QString> &firstTab, QWidget *parent)
    : QWidget(parent)
    , m_state(new ProfileNavNotifier(this))
{
    setObjectName(QStringLiteral("coreProfilePage"));
    m_state->init(firstTab);
    bareColumn(this)->addWidget(new ProfileContent(m_state, this));
    QCoro::connect(m_state->fetchUserData(memberId), m_state, [] {});
}

// ---- ProfileContent ----

ProfileContent::ProfileContent(ProfileNavNotifier *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("profileContent"));
    bareColumn(this);
    connect(state, &ProfileNavNotifier::changed, this, &ProfileContent::refresh);
    refresh();
}

void ProfileContent::paintEvent(QPaintEvent *)
{
    const CustomColors colors = ThemeApplier::customColors();
    QPainter(this).fillRect(rect(), colors.profileBackground.value_or(colors.pageBackground));
}

void ProfileContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void ProfileContent::refresh()
{
    if (!m_state)
        return;
    QString what;
    if (m_state->isLoading())
        what = QStringLiteral("loading");
    else if (m_state->errorText())
        what = QStringLiteral("error");
    else if (DestekErisimiDurum::korumaliProfil(m_state->userData()))
        what = QStringLiteral("support");
    else if (!Template::isMobileView(this))
        what = QStringLiteral("wide");
    else
        what = m_state->mobilePage().isEmpty() ? QStringLiteral("mobile") : QStringLiteral("mobileTab");
    // The navigation and the tab follow the state themselves; only a change of what is shown
    // builds the body anew.
    if (what == m_shown && (what != QLatin1String("error") || m_errorShown == *m_state->errorText()))
        return;
    build(what);
}

void ProfileContent::build(const QString &what)
{
    m_shown = what;
    m_errorShown = m_state->errorText().value_or(QString());
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    QWidget *body = nullptr;
    if (what == QLatin1String("loading")) {
        body = new SAlign(Qt::AlignCenter, new DialogProgressIndicator);
        body->setObjectName(QStringLiteral("profileLoading"));
    } else if (what == QLatin1String("error")) {
        body = errorPanel();
    } else if (what == QLatin1String("support")) {
        body = verticalScroller(new HesabimDestekErisimi(true), QStringLiteral("profileSupport"));
    } else if (what == QLatin1String("mobileTab")) {
        body = mobileTab();
    } else {
        body = layoutView(what == QLatin1String("mobile"));
    }
    m_body = body;
    layout()->addWidget(body);
    showAddedChild(body);
}

QWidget *ProfileContent::errorPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("profileError"));
    auto *column = new QVBoxLayout(panel);
    column->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(*m_state->errorText());
    text->setObjectName(QStringLiteral("profileErrorText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(QtTheme::css(QColor(Qt::red))));
    column->addWidget(text);
    column->addSpacing(10);
    auto *retry = new QPushButton(QStringLiteral("Tekrar Dene"));
    retry->setObjectName(QStringLiteral("profileRetry"));
    retry->setProperty("role", QStringLiteral("primary"));
    QPointer<ProfileNavNotifier> state = m_state;
    connect(retry, &QPushButton::clicked, panel, [state] {
        if (state)
            QCoro::connect(state->fetchUserData(state->userId()), state.data(), [] {});
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    return panel;
}

QWidget *ProfileContent::layoutView(bool mobile)
{
    auto *area = new QWidget;
    area->setObjectName(mobile ? QStringLiteral("profileMobile") : QStringLiteral("profileWide"));
    auto *row = bareRow(area);
    auto *nav = verticalScroller(new ProfileNavPage, QStringLiteral("profileNavScroll"));
    m_state->setScrollArea(nav);
    if (mobile) {
        row->addWidget(nav, 1);
        return area;
    }
    // Three of twelve columns for the navigation, nine for the tab.
    row->addWidget(nav, 3);
    row->addWidget(new ProfileSubPage(m_state), 9);
    return area;
}

QWidget *ProfileContent::mobileTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("profileMobileTab"));
    auto *column = bareColumn(page);
    const ColorScheme scheme = ThemeApplier::colors();
    QPointer<ProfileNavNotifier> state = m_state;
    auto *close = new SIconButton(Icons::clear, Qt::transparent, [state] {
        if (state)
            state->mobilePageClose();
    }, scheme.onSecondary(), true);
    close->setObjectName(QStringLiteral("profileMobileClose"));
    QFont titleFont = font();
    titleFont.setPixelSize(18);
    QWidget *bar = Template::DefaultAppBar(scheme.secondary(), page, close, nullptr, titleFont,
                                           QStringLiteral("n_") + m_state->mobilePage());
    if (auto *title = bar->findChild<QLabel *>(QStringLiteral("defaultAppBarTitle")))
        title->setStyleSheet(QStringLiteral("color: %1;").arg(QtTheme::css(scheme.onSecondary())));
    column->addWidget(bar);
    column->addWidget(new ProfileSubPage(m_state), 1);
    return page;
}

// ---- ProfileSubPage ----

ProfileSubPage::ProfileSubPage(ProfileNavNotifier *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("profileSubPage"));
    bareColumn(this);
    connect(state, &ProfileNavNotifier::changed, this, &ProfileSubPage::refresh);
    refresh();
}

QString ProfileSubPage::identity() const
{
    if (!m_state)
        return {};
    return QStringLiteral("profile_page_") + m_state->currentPage() + QLatin1Char('_') + m_state->mobilePage()
         + QLatin1Char('_') + m_state->userId();
}

void ProfileSubPage::refresh()
{
    if (!m_state || (identity() == m_builtFor && m_state->recordVersion() == m_builtVersion))
        return;
    m_builtFor = identity();
    m_builtVersion = m_state->recordVersion();
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    const QString key = m_state->currentPage();
    const ParseObject &member = m_state->userData();
    QWidget *page = nullptr;
    if (key == QLatin1String("home")) {
        EkranTakipController::ekran(QStringLiteral("profile_home"));
        page = ModulePageManager::getUserProfileHomePage ? ModulePageManager::getUserProfileHomePage(member) : nullptr;
        if (!page)
            page = new CoreProfileHomePage(member);
    } else if (const FoundTab tab = buildTab(this, member, key); tab.found) {
        const QString code = QStringLiteral("profile_") + key;
        EkranTakipController::ekran(code, tab.moduleName);
        page = tab.page ? tab.page : new QWidget;
        if (YardimController::varMi(code))
            page = new YardimKapsam(code, page);
    } else {
        auto *unknown = new QLabel(QStringLiteral("Bilinmeyen Alan"));
        unknown->setObjectName(QStringLiteral("bilinmeyenAlan"));
        page = new SAlign(Qt::AlignCenter, unknown);
    }
    m_page = page;
    layout()->addWidget(page);
    showAddedChild(page);
}
