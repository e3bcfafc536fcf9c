#include "core/view/core_page.h"

#include "core/controller/account_service.h"
#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/template_notifier.h"

#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kRightBarWideLimit = 1300;
constexpr int kMenuGap = 15;

// Spans of a column: the same on sm and md, its own on lg and on xl.
GridSpans columnSpans(int smallAndMedium, int large, int extraLarge)
{
    GridSpans spans;
    spans.sm = smallAndMedium;
    spans.md = smallAndMedium;
    spans.lg = large;
    spans.xl = extraLarge;
    return spans;
}

// One cell of the row holding the given view.
QWidget *cell(const QString &name, QWidget *view)
{
    auto *holder = new QWidget;
    holder->setObjectName(name);
    auto *column = bareColumn(holder);
    column->setAlignment(Qt::AlignTop);
    if (view)
        column->addWidget(view);
    return holder;
}

SAutoSizeText *menuText(const QString &text, double minSize, double maxSize, int weight, const QColor &color,
                        Qt::LayoutDirection direction)
{
    auto *label = new SAutoSizeText(text, 2, minSize, maxSize, 1);
    QFont font = label->font();
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    if (color.isValid())
        label->setTextColor(color);
    label->setAlignment(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter));
    return label;
}
}

CorePage::CorePage(CorePageOptions options, QWidget *parent)
    : QWidget(parent)
    , Manager(this)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("corePage"));
    m_notPermitted = AccountService::yetkiHatasi(m_options.moduleCode, m_options.rightKey);
    auto *layout = bareColumn(this);
    layout->addWidget(getPage(this, m_notPermitted ? nullptr : buildContent(), m_notPermitted));
    if (!m_notPermitted) {
        if (auto *layoutState = Providers::get<TemplateNotifier>())
            connect(layoutState, &TemplateNotifier::changed, this, &CorePage::applySpans);
    }
}

bool CorePage::rightBarWide() const
{
    const auto *layoutState = Providers::get<TemplateNotifier>();
    return layoutState && layoutState->rightNav && width() <= kRightBarWideLimit;
}

GridSpans CorePage::menuSpans(bool rightBarWide)
{
    return columnSpans(4, rightBarWide ? 4 : 3, rightBarWide ? 3 : 2);
}

GridSpans CorePage::bodySpans(bool rightBarWide)
{
    return columnSpans(8, rightBarWide ? 8 : 9, rightBarWide ? 9 : 10);
}

Icon CorePage::moduleIcon(const QString &moduleCode)
{
    for (const auto &module : ModuleManager::extraModule) {
        if (module->moduleName() != moduleCode)
            continue;
        for (const AppModuleNavButonModel &entry : module->mainNavButonlari()) {
            if (!entry.isLabel)
                return entry.icon;
        }
        return {};
    }
    return {};
}

QWidget *CorePage::buildContent()
{
    const QList<QWidget *> nav = m_options.getNav ? m_options.getNav(this) : QList<QWidget *>();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("corePageContent"));
    m_grid = new ResponsiveGridLayout(content);
    m_menu = cell(QStringLiteral("corePageMenu"), buildMenu(nav));
    m_body = cell(QStringLiteral("corePageBody"),
                  m_options.getBody ? m_options.getBody(this, m_options.pageKey) : nullptr);
    applySpans();
    return content;
}

QWidget *CorePage::buildMenu(const QList<QWidget *> &nav)
{
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        ModulMenuBilgisi info;
        info.baslik = Lang::txt(m_options.title);
        info.altBaslik = m_options.subtitle;
        info.ikon = m_options.icon ? m_options.icon : moduleIcon(m_options.moduleCode);
        info.sahne = m_options.menuSahnesi ? m_options.menuSahnesi(this) : nullptr;
        info.ogeler = nav;
        if (QWidget *own = tpl->modulMenusu(this, info))
            return own;
        // The template declined: the scene is not part of the classic menu.
        if (info.sahne && !info.sahne->parent())
            delete info.sahne;
    }
    return classicMenu(nav);
}

QWidget *CorePage::classicMenu(const QList<QWidget *> &nav)
{
    const TextStyle titleStyle = ModuleManager::getTextTheme(this).titleLarge;
    auto *inner = new QWidget;
    auto *column = bareColumn(inner);
    column->setAlignment(Qt::AlignTop);
    auto *title = menuText(Lang::txt(m_options.title), 5, 35, titleStyle.weight, titleStyle.color, layoutDirection());
    title->setObjectName(QStringLiteral("corePageTitle"));
    column->addWidget(title);
    if (m_options.longTitle) {
        auto *longTitle = menuText(*m_options.longTitle, 5, 13, 300, titleStyle.color, layoutDirection());
        longTitle->setObjectName(QStringLiteral("corePageLongTitle"));
        column->addWidget(longTitle);
    }
    column->addSpacing(kMenuGap);
    for (QWidget *entry : nav)
        column->addWidget(entry);
    return new SContentPrimaryContainer(inner);
}

void CorePage::applySpans()
{
    if (!m_grid)
        return;
    const bool wide = rightBarWide();
    if (m_appliedWide == wide)
        return;
    m_appliedWide = wide;
    // The row is laid anew with the spans of the new state.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    m_grid->addWidget(m_menu, menuSpans(wide));
    m_grid->addWidget(m_body, bodySpans(wide));
}

void CorePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applySpans();
}

CorePageNavItem::CorePageNavItem(QString id, std::function<bool()> isHidden, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_id(std::move(id))
    , m_hidden(isHidden && isHidden())
{
    auto *column = bareColumn(this);
    if (m_hidden) {
        // Takes no room: nothing inside, and left out of any layout.
        delete child;
        setFixedSize(0, 0);
        setVisible(false);
        return;
    }
    if (child) {
        m_child = child;
        column->addWidget(child);
        if (!child->inherits("AccordionMenu"))
            column->addSpacing(kGap);
    }
}
