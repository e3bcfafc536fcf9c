#include "core/view/manager_home_page.h"

#include "core/controller/language_service.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/mixin/shell_state.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/kaydirma_ipucu.h"
#include "core/view/left_sidebar.h"
#include "core/view/page_stack.h"
#include "core/view/right_bar_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kAppBarHeight = 55;
constexpr int kCompactSidebar = 47;
constexpr int kRightBarWidth = 250;

// The root page of the page area: shows the page of the selected key, built anew whenever the
// selection changes (choosing the selected entry again raises the counter, so also then).
class PageAreaRoot : public QWidget
{
public:
    explicit PageAreaRoot(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("pageAreaRoot"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        if (auto *selected = Providers::get<SelectedPageNotifier>())
            connect(selected, &SelectedPageNotifier::changed, this, &PageAreaRoot::showSelected);
        QTimer::singleShot(0, this, &PageAreaRoot::showSelected);
    }

    QWidget *content() const { return m_content; }
    QString identity() const { return m_identity; }

    void showSelected()
    {
        auto *selected = Providers::get<SelectedPageNotifier>();
        const QString key = selected ? selected->page() : QStringLiteral("anasayfa");
        const QString identity = key + QLatin1Char('#') + QString::number(selected ? selected->reselectCount() : 0);
        if (identity == m_identity && m_content)
            return;
        m_identity = identity;
        if (m_content) {
            m_content->hide();
            m_content->deleteLater();
        }
        m_content = ManagerHomePage::getPageContent(this, key);
        m_content->setProperty("pageIdentity", identity);
        m_column->addWidget(m_content);
    }

private:
    QVBoxLayout *m_column;
    QPointer<QWidget> m_content;
    QString m_identity;
};

// The panel shown for a page key that nothing resolves.
QWidget *warningPanel()
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *outer = new QWidget;
    outer->setObjectName(QStringLiteral("pageWarning"));
    auto *centre = new QVBoxLayout(outer);
    centre->setAlignment(Qt::AlignCenter);

    class Panel : public QWidget
    {
    public:
        void paintEvent(QPaintEvent *) override
        {
            const ColorScheme scheme = ThemeApplier::colors();
            BoxDecoration decoration;
            decoration.color = withAlphaF(scheme.color(ColorRole::errorContainer), 0.10);
            decoration.borderColor = withAlphaF(scheme.error(), 0.30);
            decoration.borderWidth = 2;
            decoration.borderRadius = 16;
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            paintBoxDecoration(painter, rect(), decoration);
        }
        static QColor withAlphaF(QColor color, double alpha)
        {
            color.setAlphaF(alpha);
            return color;
        }
    };
    auto *panel = new Panel;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addWidget(new SIconGlyph(Icons::warning, scheme.error(), 64), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto text = [](const QString &value, int pixels, const QColor &color, QFont::Weight weight) {
        auto *label = new QLabel(value);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPixelSize(pixels);
        font.setWeight(weight);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
        return label;
    };
    // Shown as they are, untranslated.
    column->addWidget(text(QStringLiteral("Bu sayfa özel sistem modda olduğu için görüntülenemiyor!"), 16,
                           scheme.onSurface(), QFont::Normal));
    column->addSpacing(24);
    column->addWidget(text(QStringLiteral("Devam Etmek İçin Bir Menü Seçin"), 18, scheme.primary(), QFont::DemiBold));
    centre->addWidget(panel);
    return outer;
}

// The app bar's surface: a gradient from start to end, with a soft shadow in light mode when the
// colour set gives no own colour.
class AppBarSurface : public QWidget
{
public:
    explicit AppBarSurface(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("homeAppBar"));
        setFixedHeight(kAppBarHeight);
    }

    static QColor background()
    {
        const CustomColors custom = ThemeApplier::customColors();
        return custom.appBarBackground.value_or(ThemeApplier::colors().primary());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const CustomColors custom = ThemeApplier::customColors();
        const QColor primary = ThemeApplier::colors().primary();
        LinearGradient gradient;
        if (custom.appBarBackground) {
            gradient.colors = {*custom.appBarBackground, *custom.appBarBackground};
        } else {
            QColor end = primary;
            end.setAlphaF(0.85);
            gradient.colors = {primary, end};
        }
        if (layoutDirection() == Qt::RightToLeft)
            std::swap(gradient.begin, gradient.end);
        BoxDecoration decoration;
        decoration.gradient = gradient;
        QPainter painter(this);
        paintBoxDecoration(painter, rect(), decoration);
    }
};

}

ManagerHomePage::ManagerHomePage(QWidget *parent)
    : QWidget(parent)
    , Manager(this)
{
    setObjectName(QStringLiteral("managerHomePage"));
    m_layout = Providers::get<TemplateNotifier>();
    m_pageArea = new PageStack(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageArea->setRoot(new PageAreaRoot(m_pageArea));
    if (m_layout)
        connect(m_layout, &TemplateNotifier::changed, this, &ManagerHomePage::rebuild);
    // The layout is decided once the page has its real size (first shown, then every resize).
}

ManagerHomePage::~ManagerHomePage() = default;

QWidget *ManagerHomePage::getPageContent(QWidget *context, const QString &pageKey)
{
    if (pageKey == QLatin1String("anasayfa") && ModulePageManager::getHomeContentPage) {
        if (QWidget *page = ModulePageManager::getHomeContentPage())
            return page;
    }
    if (pageKey == QLatin1String("ayarlar") && ModulePageManager::getTumIslemlerPage) {
        if (QWidget *page = ModulePageManager::getTumIslemlerPage())
            return page;
    }
    for (const std::unique_ptr<AppModule> &module : ModuleManager::extraModule) {
        for (const AppModuleNavButonModel &button : module->mainNavButonlari()) {
            if (QStringLiteral("extra-") + button.key == pageKey && button.getNavPage) {
                if (QWidget *page = button.getNavPage(context))
                    return page;
            }
        }
    }
    return warningPanel();
}

void ManagerHomePage::closeOldCurrentState()
{
    m_pageArea->popUntilRoot();
}

QWidget *ManagerHomePage::currentContent() const
{
    auto *root = dynamic_cast<PageAreaRoot *>(m_pageArea->widget(0));
    return root ? root->content() : nullptr;
}

QString ManagerHomePage::currentContentIdentity() const
{
    auto *root = dynamic_cast<PageAreaRoot *>(m_pageArea->widget(0));
    return root ? root->identity() : QString();
}

bool ManagerHomePage::isRightBarShown() const
{
    return m_layout && m_layout->rightNav && ModuleManager::issetRightBar();
}

void ManagerHomePage::updateLayoutFlags()
{
    const QString size = Template::widthClass(Template::windowWidth(this));
    ShellState::isMobileLayout = ShellState::isTabletLayout = ShellState::isDesktopLayout = false;
    if (size == QLatin1String("xs") || size == QLatin1String("sm"))
        ShellState::isMobileLayout = true;
    else if (size == QLatin1String("md"))
        ShellState::isTabletLayout = true;
    else
        ShellState::isDesktopLayout = true;

    // Going mobile closes an open right bar once; growing back does not reopen it.
    if (ShellState::isMobileLayout && m_previousMobile != true) {
        QPointer<ManagerHomePage> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->m_layout && self->m_layout->rightNav)
                self->m_layout->setRightNav(false);
        });
    }
    m_previousMobile = ShellState::isMobileLayout;

    if (size == QLatin1String("xs")) {
        Template::mContentPadding = QMargins();
        Template::divPadding = QMargins(5, 0, 5, 0);
    } else {
        Template::mContentPadding = QMargins(15, 0, 0, 0);
        Template::divPadding = QMargins(15, 0, 15, 0);
    }
}

void ManagerHomePage::rebuild()
{
    if (!isVisible())
        return;
    m_rtl = LanguageService::isRTLLanguage(LanguageService::canonicalLanguageCode(LanguageService::currentLanguage()));
    setLayoutDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    ShellState::homeContext = this;
    updateLayoutFlags();

    const std::optional<CustomColors> custom = ModuleManager::getCustomColors(this);
    m_framed = custom && custom->framedLayout.value_or(false) && ShellState::isDesktopLayout;
    if (!m_framed)
        updateLayoutFlags();  // the standard layout starts with the flags again
    Template::mContentPadding = QMargins(15, 15, 15, 0);

    buildAppBar();
    ensureSidebar();
    ensureRightBar();
    relayout();
}

void ManagerHomePage::buildAppBar()
{
    const bool mobileNavOpen = m_layout && m_layout->leftNavMobile;
    const bool withLeading = !m_framed;
    // A resize only changes the room of the items; the bar is built again when its parts change.
    const QString shape = QStringLiteral("%1|%2|%3").arg(withLeading).arg(ShellState::isDesktopLayout).arg(mobileNavOpen);
    if (shape == m_appBarShape && m_appBar) {
        m_appBarItems->setMaximumWidth(int(Template::windowWidth(this) * 0.85));
        return;
    }
    m_appBarShape = shape;
    delete m_appBar;

    const ColorScheme scheme = ThemeApplier::colors();
    const CustomColors custom = ThemeApplier::customColors();
    const QColor foreground = custom.appBarForeground.value_or(scheme.onPrimary());
    auto *bar = new AppBarSurface(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    if (withLeading) {
        if (ShellState::isDesktopLayout) {
            auto *logoBox = new QWidget(bar);
            logoBox->setObjectName(QStringLiteral("appBarLogo"));
            logoBox->setFixedWidth(200);
            auto *logoLayout = new QHBoxLayout(logoBox);
            logoLayout->setContentsMargins(12, 10, 0, 10);
            auto *logo = new SAssetImage(QStringLiteral("assets/png/zenit-logo-beyaz.png"), std::nullopt, 35,
                                         ImageFit::contain, logoBox);
            logoLayout->addWidget(logo, 0, Qt::AlignLeading | Qt::AlignVCenter);
            logoLayout->addStretch();
            row->addWidget(logoBox);
        } else {
            auto *menu = new QPushButton(bar);
            menu->setObjectName(QStringLiteral("appBarMenu"));
            menu->setFlat(true);
            menu->setCursor(Qt::PointingHandCursor);
            menu->setFixedSize(kAppBarHeight, kAppBarHeight);
            auto *iconLayout = new QHBoxLayout(menu);
            iconLayout->setContentsMargins(0, 0, 0, 0);
            auto *glyph = new SIconGlyph(mobileNavOpen ? Icons::close : Icons::menu, foreground,
                                         28, menu);
            glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
            iconLayout->addWidget(glyph, 0, Qt::AlignCenter);
            connect(menu, &QPushButton::clicked, this, [this] {
                if (m_layout)
                    m_layout->setLeftNavMobileToogle();
            });
            row->addWidget(menu);
        }
    }
    row->addStretch(1);

    auto *items = new QWidget;
    items->setObjectName(QStringLiteral("appBarItemRow"));
    auto *itemRow = new QHBoxLayout(items);
    itemRow->setContentsMargins(0, 0, 0, 0);
    itemRow->setSpacing(0);
    itemRow->addStretch(1);
    for (const AppModuleAppBarButonModel &item : ModuleManager::getAppBatItems()) {
        QWidget *view = item.builder ? item.builder(this) : nullptr;
        if (!view)
            continue;
        itemRow->addWidget(view, 0, Qt::AlignVCenter);
        itemRow->addSpacing(10);
    }
    if (!ModuleManager::getRightBar().isEmpty()) {
        const QColor toggleColor = custom.appBarForeground.value_or(Qt::white);
        auto *toggle = new SIconButton(Icons::view_sidebar, QColor(255, 255, 255, 38), [this] {
            if (m_layout)
                m_layout->setRightNav(!m_layout->rightNav);
        }, toggleColor, true, items);
        toggle->setObjectName(QStringLiteral("rightBarToggle"));
        toggle->setToolTip(QStringLiteral("Sağ Panel"));
        itemRow->addSpacing(4);
        itemRow->addWidget(toggle, 0, Qt::AlignVCenter);
        itemRow->addSpacing(4);
    }
    itemRow->addSpacing(12);
    m_appBarItems = new KaydirmaIpucu(items, AppBarSurface::background(), foreground, bar);
    m_appBarItems->setMaximumWidth(int(Template::windowWidth(this) * 0.85));
    m_appBarItems->setFixedHeight(kAppBarHeight);
    row->addWidget(m_appBarItems, 0);
    m_appBar = bar;
    m_appBar->show();
}

void ManagerHomePage::ensureSidebar()
{
    if (m_sidebar && m_sidebar->framed() != m_framed) {
        delete m_sidebar;
        m_sidebar = nullptr;
    }
    if (!m_sidebar) {
        QPointer<ManagerHomePage> self(this);
        m_sidebar = new LeftSidebar(m_framed, [self] {
            if (self)
                self->closeOldCurrentState();
        }, this);
        m_sidebar->installEventFilter(this);
    }
    const bool mobileNavOpen = m_layout && m_layout->leftNavMobile;
    const bool compact = ShellState::isDesktopLayout ? (m_layout ? m_layout->leftNavSmall : true) : mobileNavOpen;
    m_sidebar->apply(mobileNavOpen, compact);
    // On narrow layouts the sidebar exists only while the mobile navigation is open.
    m_sidebar->setVisible(ShellState::isDesktopLayout || mobileNavOpen);
}

void ManagerHomePage::ensureRightBar()
{
    if (!isRightBarShown()) {
        delete m_rightBar;
        m_rightBar = nullptr;
        return;
    }
    if (!m_rightBar) {
        m_rightBar = new RightBarWidget(ModuleManager::getRightBar(), this, this);
        m_rightBar->show();
    }
}

void ManagerHomePage::relayout()
{
    const int w = width();
    const int h = height();
    // Rectangles are computed left to right and mirrored for right-to-left languages.
    auto place = [this, w](QWidget *widget, QRect rect) {
        if (!widget)
            return;
        if (m_rtl)
            rect.moveLeft(w - rect.left() - rect.width());
        widget->setGeometry(rect);
    };
    const bool desktop = ShellState::isDesktopLayout;
    const int inset = desktop ? kCompactSidebar : 0;

    if (m_framed) {
        // The sidebar over the full height; the column beside it holds the app bar and the row.
        place(m_appBar, QRect(inset, 0, w - inset, kAppBarHeight));
        const int rowTop = kAppBarHeight;
        const int rowWidth = w - inset;
        const int areaWidth = m_rightBar ? rowWidth - kRightBarWidth : rowWidth;
        place(m_pageArea, QRect(inset, rowTop, std::max(areaWidth, 0), h - rowTop));
        place(m_rightBar, QRect(inset + areaWidth, rowTop, kRightBarWidth, h - rowTop));
        place(m_sidebar, QRect(0, 0, m_sidebar->width(), h));
    } else {
        place(m_appBar, QRect(0, 0, w, kAppBarHeight));
        const int top = kAppBarHeight;
        const int bodyHeight = h - top;
        const int rowWidth = w - inset;
        const bool rightInRow = desktop && m_rightBar;
        const int areaWidth = rightInRow ? rowWidth - kRightBarWidth : rowWidth;
        place(m_pageArea, QRect(inset, top, std::max(areaWidth, 0), bodyHeight));
        // On narrow layouts the right bar lies over the page at the end edge.
        place(m_rightBar, rightInRow ? QRect(inset + areaWidth, top, kRightBarWidth, bodyHeight)
                                     : QRect(w - kRightBarWidth, top, kRightBarWidth, bodyHeight));
        place(m_sidebar, QRect(0, top, m_sidebar->width(), bodyHeight));
    }
    if (m_rightBar)
        m_rightBar->raise();
    m_sidebar->raise();
}

void ManagerHomePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        rebuild();
}

void ManagerHomePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rebuild();
}

void ManagerHomePage::changeEvent(QEvent *event)
{
    // A theme change restyles the application palette: the app bar is drawn anew in its colours.
    if (event->type() == QEvent::PaletteChange && m_appBar) {
        m_appBarShape.clear();
        QTimer::singleShot(0, this, &ManagerHomePage::rebuild);
    }
    QWidget::changeEvent(event);
}

bool ManagerHomePage::eventFilter(QObject *watched, QEvent *event)
{
    // The sidebar animates its own width; keep it on its edge while it does.
    if (watched == m_sidebar && event->type() == QEvent::Resize && m_rtl)
        QTimer::singleShot(0, this, &ManagerHomePage::relayout);
    return QWidget::eventFilter(watched, event);
}
