#include "core/view/profile/core_profile_nav_page.h"

#include "core/controls/profile_avatar_widget.h"
#include "core/controls/responsive_grid.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/theme_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/profile/core_profile_home_page.h"

#include <QCoroTask>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

QWidget *gap(int height)
{
    auto *spacer = new QWidget;
    spacer->setFixedHeight(height);
    return spacer;
}

QWidget *text(const QString &value, int size, int weight, const QColor &color, int maxLines,
              Qt::Alignment align = Qt::AlignHCenter)
{
    auto *label = new ClampedText(value, maxLines);
    QFont f = label->font();
    f.setPixelSize(size);
    f.setWeight(QFont::Weight(weight));
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(align);
    return label;
}

// The trailing arrow of the tab buttons points the way the text runs.
Icon forwardArrow(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? Icon(Icons::arrow_back_ios) : Icon(Icons::arrow_forward_ios);
}

std::optional<int> ageOf(const ParseObject &member)
{
    if (member.get(QStringLiteral("isCompany")).toBool() || !member.has(QStringLiteral("birthday")))
        return std::nullopt;
    const std::optional<QDateTime> birthday = Template::toDate(member.get(QStringLiteral("birthday")));
    if (!birthday)
        return std::nullopt;
    return Template::calculateAge(*birthday);
}

std::optional<QString> branchNameOf(const ParseObject &member)
{
    const std::optional<ParseObject> branch = member.getPointer(QStringLiteral("branch"));
    if (!branch)
        return std::nullopt;
    return branch->getString(QStringLiteral("branchName"));
}

} // namespace

// ---- ProfileNavPage ----

ProfileNavPage::ProfileNavPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("profileNavPage"));
    QWidget *nav = ModulePageManager::getUserProfilePageNavPage ? ModulePageManager::getUserProfilePageNavPage() : nullptr;
    if (!nav)
        nav = new CoreProfileNavPage;
    bareColumn(this)->addWidget(nav);
}

// ---- CoreProfileNavPage ----

CoreProfileNavPage::CoreProfileNavPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("coreProfileNavPage"));
    bareColumn(this);
    attach();
}

const QStringList &CoreProfileNavPage::tedarikciSekmeleri()
{
    static const QStringList keys = {
        "finans",         "finan_hesap_dokum",       "finans_mahsuplar", "finans_cek_senet", "profil_teklifleri",
        "profil_faturalari", "profil_fatura_bilgileri", "stok_hareketleri", "user_evraklar", "user_dosyalari",
        "kullanici_notu", "zv_sms",                  "uyari_guncelle",   "abone_sil",        "bayi_musterileri",
    };
    return keys;
}

bool CoreProfileNavPage::yalnizTedarikci(const ParseObject &member)
{
    if (!member.get(QStringLiteral("isTedarikci")).toBool())
        return false;
    for (const char *flag : {"isCustomer", "isStaff", "isAdmin", "isCoach"}) {
        if (member.get(QLatin1String(flag)).toBool())
            return false;
    }
    return true;
}

QWidget *CoreProfileNavPage::mobileViewPageSelector(const ParseObject &member, QWidget *context, const QString &key)
{
    if (key == QLatin1String("home")) {
        QWidget *home = ModulePageManager::getUserProfileHomePage ? ModulePageManager::getUserProfileHomePage(member)
                                                                  : nullptr;
        return home ? home : new CoreProfileHomePage(member);
    }
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleAboneProfileButonModel &button : module->aboneProfilButtonlari()) {
            if (button.key == key)
                return button.builder ? button.builder(context, member) : nullptr;
        }
    }
    return nullptr;
}

bool CoreProfileNavPage::event(QEvent *event)
{
    // Placed into a profile (directly, or inside a part placed there later).
    if ((event->type() == QEvent::ParentChange || event->type() == QEvent::Show) && !m_state)
        attach();
    return QWidget::event(event);
}

void CoreProfileNavPage::attach()
{
    m_state = ProfileNavNotifier::of(this);
    if (!m_state)
        return;
    connect(m_state, &ProfileNavNotifier::changed, this, &CoreProfileNavPage::rebuild);
    m_mobile = Template::isMobileView(this);
    rebuild();
}

void CoreProfileNavPage::changeEvent(QEvent *event)
{
    // A theme or template switch: the template is asked again.
    if (event->type() == QEvent::PaletteChange && m_state && !m_building)
        rebuild();
    QWidget::changeEvent(event);
}

void CoreProfileNavPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The home button's form and the inset follow the window's width class.
    if (m_state && Template::isMobileView(this) != m_mobile) {
        m_mobile = !m_mobile;
        rebuild();
    }
}

QWidget *CoreProfileNavPage::tabButton(const QString &key, const QString &title, Icon icon)
{
    QPointer<ProfileNavNotifier> state = m_state;
    QPointer<CoreProfileNavPage> self(this);
    const bool current = m_state->currentPage() == key;
    // The home button keeps its normal form on a mobile view.
    const bool active = current && !(key == QLatin1String("home") && m_mobile);
    auto tap = [state, self, key, active](bool, const QString &) {
        if (!state)
            return;
        state->changePage(key);
        // The normal form on a mobile view opens the tab full-screen when it has a page.
        if (active || !self || !Template::isMobileView(self))
            return;
        QWidget *page = mobileViewPageSelector(state->userData(), self, key);
        if (page) {
            delete page;
            state->changePage(key);
        }
    };
    const QString label = Lang::txt(QStringLiteral("n_") + title);
    QWidget *button = active ? static_cast<QWidget *>(new SPageNavButtonActive(label, icon, tap, forwardArrow(layoutDirection())))
                             : new SPageNavButton(label, icon, tap, forwardArrow(layoutDirection()));
    button->setObjectName(QStringLiteral("profileTab_") + key);
    return button;
}

QList<QWidget *> CoreProfileNavPage::satirlar()
{
    QList<QWidget *> rows;
    rows << tabButton(QStringLiteral("home"), QStringLiteral("home"), Icons::home) << gap(15);
    const ParseObject &member = m_state->userData();
    const bool supplierOnly = yalnizTedarikci(member);
    for (const auto &[key, button] : ModuleNavManager::profileButtonMap) {
        if (supplierOnly && !tedarikciSekmeleri().contains(key))
            continue;
        if (button.isHidden && button.isHidden(member))
            continue;
        rows << tabButton(key, button.title, button.icon) << gap(15);
    }
    return rows;
}

ProfilMenuBilgisi CoreProfileNavPage::profilMenuBilgisi()
{
    const ParseObject &member = m_state->userData();
    ProfilMenuBilgisi info;
    info.name = member.getString(QStringLiteral("uname"));
    info.branchName = branchNameOf(member);
    const QString title = member.getString(QStringLiteral("title"));
    if (!title.isEmpty())
        info.title = title;
    info.age = ageOf(member);
    if (!member.get(QStringLiteral("isCompany")).toBool())
        info.isWoman = member.get(QStringLiteral("isWoman")).toBool();
    info.isSupplier = member.get(QStringLiteral("isTedarikci")).toBool();
    if (!yalnizTedarikci(member))
        info.statusKey = m_state->statusKey();
    info.buttons = satirlar();
    return info;
}

QWidget *CoreProfileNavPage::getTop()
{
    const ParseObject &member = m_state->userData();
    auto *top = new QWidget;
    top->setObjectName(QStringLiteral("profileTop"));
    auto *column = bareColumn(top);
    auto *avatar = new ProfileAvatarWidget({}, top);
    avatar->setMaximumHeight(185);
    column->addWidget(avatar, 0, Qt::AlignHCenter);

    auto *facts = new QWidget;
    auto *grid = new ResponsiveGridLayout(facts);
    const ColorScheme scheme = ThemeApplier::colors();
    const QColor nameColor = scheme.onPrimaryContainer();
    const GridSpans full;
    if (member.get(QStringLiteral("isTedarikci")).toBool()) {
        auto *label = new QLabel(Lang::txt(QStringLiteral("tedarikci")));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: white; font-weight: 700;"));
        auto *tile = new SDecoratedBox(label, [] {
            BoxDecoration d;
            d.color = QColor(Qt::green).darker(150);
            d.borderRadius = 10;
            return d;
        }, QMargins(3, 3, 3, 3));
        tile->setObjectName(QStringLiteral("profileSupplier"));
        grid->addWidget(tile, full);
    }
    QWidget *name = text(member.getString(QStringLiteral("uname")), 18, 300, nameColor, 2);
    name->setObjectName(QStringLiteral("profileName"));
    grid->addWidget(name, full);
    if (const std::optional<QString> branch = branchNameOf(member)) {
        QWidget *branchLine = text(*branch, 10, 700, nameColor, 1);
        branchLine->setObjectName(QStringLiteral("profileBranch"));
        grid->addWidget(branchLine, full);
    }
    const QString title = member.getString(QStringLiteral("title"));
    if (!title.isEmpty()) {
        QWidget *titleLine = text(title, 18, 400, Template::colorRed, 2);
        titleLine->setObjectName(QStringLiteral("profileTitle"));
        grid->addWidget(titleLine, full);
    }
    if (!member.get(QStringLiteral("isCompany")).toBool()) {
        GridSpans half;
        half.md = 6;
        if (const std::optional<int> age = ageOf(member)) {
            QWidget *ageLine = text(QString::number(*age) + QLatin1Char(' ') + Lang::txt(QStringLiteral("yasinda")), 16,
                                    300, nameColor, 1);
            ageLine->setObjectName(QStringLiteral("profileAge"));
            grid->addWidget(ageLine, half);
        }
        const bool woman = member.get(QStringLiteral("isWoman")).toBool();
        auto *gender = new QWidget;
        gender->setObjectName(QStringLiteral("profileGender"));
        auto *row = bareRow(gender);
        row->setAlignment(Qt::AlignCenter);
        auto *icon = new SIconGlyph(woman ? Icons::female : Icons::male,
                                    woman ? QColor(0xE9, 0x1E, 0x63) : Template::mColorContentButtonBg, 18);
        icon->setFixedSize(18, 18);
        row->addWidget(icon);
        row->addSpacing(4);
        row->addWidget(text(Lang::txt(woman ? QStringLiteral("kadin") : QStringLiteral("erkek")), 16, 300,
                            Template::mColorContentH, 1, Qt::AlignLeading));
        grid->addWidget(gender, half);
    }
    column->addWidget(facts);
    return top;
}

void CoreProfileNavPage::rebuild()
{
    if (!m_state || m_building)
        return;
    const QScopedValueRollback<bool> building(m_building, true);
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_templateWidget = nullptr;
    QWidget *content = nullptr;
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        // The drawing is placed here at once, so that the controls in it find this profile.
        auto *holder = new QWidget(this);
        bareColumn(holder);
        ProfilMenuBilgisi info = profilMenuBilgisi();
        if (QWidget *drawn = tpl->profilMenusu(holder, info)) {
            auto *column = static_cast<QVBoxLayout *>(holder->layout());
            column->addWidget(drawn);
            column->addStretch(1);
            m_templateWidget = drawn;
            content = holder;
        } else {
            qDeleteAll(info.buttons);
            delete holder;
        }
    }
    if (!content) {
        auto *inner = new QWidget(this);
        auto *column = bareColumn(inner);
        column->setAlignment(Qt::AlignTop);
        column->addWidget(getTop());
        column->addSpacing(10);
        for (QWidget *row : satirlar())
            column->addWidget(row);
        column->addStretch(1);
        const bool narrow = ShellState::isMobileLayout || ShellState::isTabletLayout;
        SContentPrimaryContainerOptions options;
        options.padding = narrow ? QMargins(8, 8, 8, 8) : Template::divPadding;
        content = new SContentPrimaryContainer(inner, options, this);
        content->setObjectName(QStringLiteral("profileNavCard"));
    }
    m_content = content;
    layout()->addWidget(content);
    showAddedChild(content);
}
