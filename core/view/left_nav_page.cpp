#include "core/view/left_nav_page.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/module/theme_manager.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QString kHomeKey = QStringLiteral("anasayfa");
const QString kAllOperationsKey = QStringLiteral("ayarlar");
const QString kModulePagePrefix = QStringLiteral("extra-");

constexpr int kIconSize = 22;
constexpr QRgb kBadgeRed = 0xFFF44336;

QFont weighted(QFont font, int weight, double letterSpacing)
{
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// A vertical gap of fixed height.
QWidget *gap(int height)
{
    auto *w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

// One line of text cut with an ellipsis, aligned to the start.
class ElidedText : public QWidget
{
public:
    ElidedText(QString text, const QFont &font, QColor color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_text(std::move(text))
        , m_color(std::move(color))
    {
        setFont(font);
        setObjectName(QStringLiteral("elidedText"));
        setAccessibleName(m_text);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(fontMetrics().height());
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_color);
        painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    QColor m_color;
};

// A horizontal rule of fixed size, centred or at the start of its row.
class Rule : public QWidget
{
public:
    Rule(int width, QColor color, double radius, Qt::Alignment alignment, QMargins insets)
        : m_ruleWidth(width)
        , m_color(std::move(color))
        , m_radius(radius)
        , m_alignment(alignment)
        , m_insets(insets)
    {
        setObjectName(QStringLiteral("navRule"));
        setFixedHeight(insets.top() + 1 + insets.bottom());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect area = rect().marginsRemoved(visualMargins(m_insets, layoutDirection()));
        const int w = m_ruleWidth > 0 ? std::min(m_ruleWidth, area.width()) : area.width();
        int x = area.left();
        if (m_alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - w) / 2;
        else if (layoutDirection() == Qt::RightToLeft)
            x = area.right() + 1 - w;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(QRectF(x, area.top(), w, 1), m_radius, m_radius);
    }

private:
    int m_ruleWidth;  // 0: the whole width
    QColor m_color;
    double m_radius;
    Qt::Alignment m_alignment;
    QMargins m_insets;
};

// A circular social-media button: the brand mark in a thin ring.
class SocialButton : public STappable
{
public:
    SocialButton(Icon icon, QWidget *parent = nullptr)
        : STappable(parent)
        , m_icon(icon)
    {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor iconColor = ThemeApplier::customColors().navButtonIcon;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withAlpha(iconColor, 0.3), 1));
        painter.setBrush(isHovered() ? withAlpha(iconColor, 0.08) : QColor(Qt::transparent));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        const QRectF mark(QPointF(8.5, 8.5), QSizeF(15, 15));
        SIconGlyph::paintGlyph(painter, mark, m_icon, iconColor);
    }

private:
    Icon m_icon;
};

// The social-media block lays its buttons in a column when narrower than 100, else in a row
// under a title.
class SocialBlock : public QWidget
{
public:
    SocialBlock(QWidget *column, QWidget *row)
        : m_column(column)
        , m_row(row)
    {
        setObjectName(QStringLiteral("socialBlock"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(column);
        layout->addWidget(row);
        choose(width());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        choose(width());
    }

private:
    void choose(int available)
    {
        const bool narrow = available < 100;
        m_column->setVisible(narrow);
        m_row->setVisible(!narrow);
    }
    QWidget *m_column;
    QWidget *m_row;
};

// The heading text of a title key: blank gives nothing, "para" the currency.
QString headingText(const QString &titleKey)
{
    if (titleKey.trimmed().isEmpty())
        return {};
    if (titleKey == QLatin1String("para"))
        return Lang::txt(QStringLiteral("TL"));
    return Lang::txt(titleKey);
}

// A badge text read as a decimal whole number; anything else shows no badge.
int badgeNumber(const std::optional<QString> &text)
{
    if (!text)
        return 0;
    bool ok = false;
    const int value = text->toInt(&ok, 10);
    return ok ? value : 0;
}
}

LeftNavBadge::LeftNavBadge(const QString &text, bool compact, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_compact(compact)
{
    setObjectName(QStringLiteral("navBadge"));
    setAccessibleName(text);
    setFixedSize(sizeHint());
}

QFont LeftNavBadge::textFont() const
{
    QFont f = font();
    f.setPointSizeF(m_compact ? 6 : 11);
    f.setWeight(m_compact ? QFont::Bold : QFont::DemiBold);
    return f;
}

QSize LeftNavBadge::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    if (m_compact) {
        const int side = std::max(metrics.horizontalAdvance(m_text), metrics.height()) + 2 * 4;
        return {side, side};
    }
    return {metrics.horizontalAdvance(m_text) + 2 * 6, metrics.height() + 2 * 3};
}

void LeftNavBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kBadgeRed));
    const QRectF box(rect());
    if (m_compact)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, std::min(12.0, box.height() / 2), std::min(12.0, box.height() / 2));
    painter.setPen(Qt::white);
    QFont f = textFont();
    // Scaled down to fit the box.
    const QFontMetricsF metrics(f);
    const double room = box.width() - (m_compact ? 2 : 4);
    const double advance = metrics.horizontalAdvance(m_text);
    if (advance > room && advance > 0)
        f.setPointSizeF(std::max(1.0, f.pointSizeF() * room / advance));
    painter.setFont(f);
    painter.drawText(box, Qt::AlignCenter, m_text);
}

LeftNavButton::LeftNavButton(LeftNavButtonParams params, QWidget *parent)
    : STappable(parent)
    , m_params(std::move(params))
{
    setObjectName(QStringLiteral("navEntry_") + m_params.pageKey);
    const CustomColors colors = ThemeApplier::customColors();
    const bool selected = m_params.selected;
    const QString label = Lang::txt(QStringLiteral("m_") + m_params.titleKey);
    setAccessibleName(label);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8 + 4, 5 + 10, 8 + 4, 5 + 10);
    row->setSpacing(0);
    m_icon = new SIconGlyph(m_params.icon, selected ? colors.navButtonActiveIcon : colors.navButtonIcon, kIconSize);
    m_icon->setObjectName(QStringLiteral("navIcon"));
    m_icon->setFixedSize(kIconSize, kIconSize);

    if (m_params.compact) {
        row->addStretch();
        row->addWidget(m_icon);
        row->addStretch();
        if (m_params.badge > 0) {
            m_badge = new LeftNavBadge(QString::number(m_params.badge), true, this);
            m_badge->raise();
        }
    } else {
        row->addWidget(m_icon);
        row->addSpacing(5);
        m_label = new SAutoSizeText(label, 1, 5, 14, 1);
        m_label->setObjectName(QStringLiteral("navLabel"));
        const int weight = m_params.flat ? (selected ? 600 : 500) : (selected ? 400 : 300);
        m_label->setFont(weighted(m_label->font(), weight, 0.2));
        m_label->setTextColor(selected ? colors.navButtonActiveText : colors.navButtonText);
        m_label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addWidget(m_label, 1);
        if (m_params.badge > 0) {
            row->addSpacing(6);
            m_badge = new LeftNavBadge(QString::number(m_params.badge), false);
            row->addWidget(m_badge, 0, Qt::AlignVCenter);
        }
    }

    auto action = m_params.onTap;
    const bool inert = m_params.isSubParent && selected;  // a selected sub-parent does nothing
    setOnTap([action, inert] {
        if (!inert && action)
            action();
    });
}

void LeftNavButton::resizeEvent(QResizeEvent *event)
{
    STappable::resizeEvent(event);
    placeCompactBadge();
}

void LeftNavButton::placeCompactBadge()
{
    if (!m_badge || !m_params.compact)
        return;
    // Over the icon's corner: its end edge 8 beyond the icon's, its top 6 above the icon's.
    layout()->activate();
    const QRect icon = m_icon->geometry();
    const QSize size = m_badge->size();
    const int x = layoutDirection() == Qt::RightToLeft ? icon.left() - 8 : icon.right() + 1 + 8 - size.width();
    m_badge->move(x, icon.top() - 6);
}

void LeftNavButton::paintEvent(QPaintEvent *)
{
    const CustomColors colors = ThemeApplier::customColors();
    const bool selected = m_params.selected;
    const bool flat = m_params.flat;
    const QRectF box = QRectF(rect()).adjusted(8, 5, -8, -5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    BoxDecoration decoration;
    decoration.color = selected ? colors.navButtonActiveBackground : colors.navButtonBackground;
    decoration.borderRadius = flat ? 10 : 5;
    if (selected && !flat) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        decoration.gradient = LinearGradient{QPointF(rtl ? 1 : -1, -1), QPointF(rtl ? -1 : 1, 1),
                                             {colors.navButtonActiveBackground,
                                              withAlpha(colors.navButtonActiveBackground, 0.82)}};
        decoration.shadows << BoxShadow{QColor::fromRgba(0x1A000000), QPointF(0, 2), 8, 0};
    }
    paintBoxDecoration(painter, box, decoration);

    if (!selected && isHovered()) {
        const double radius = flat ? 10 : 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_params.dark ? QColor::fromRgba(0x0DFFFFFF) : QColor::fromRgba(0x08000000));
        painter.drawRoundedRect(box, radius, radius);
    }
}

LeftNavPage::LeftNavPage(QString layoutName, bool compact, std::function<void(const QString &)> onEntryChosen,
                         QWidget *parent)
    : QWidget(parent)
    , m_layoutName(std::move(layoutName))
    , m_compact(compact)
    , m_onEntryChosen(std::move(onEntryChosen))
{
    setObjectName(QStringLiteral("leftNavPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void LeftNavPage::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    // The entries change between their wide and compact forms at once.
    m_compact = compact;
    rebuild();
}

LeftNavButton *LeftNavPage::entry(const QString &pageKey) const
{
    if (!m_content)
        return nullptr;
    return m_content->findChild<LeftNavButton *>(QStringLiteral("navEntry_") + pageKey);
}

QList<LeftNavButton *> LeftNavPage::entries() const
{
    if (!m_content)
        return {};
    return m_content->findChildren<LeftNavButton *>();
}

void LeftNavPage::changeEvent(QEvent *event)
{
    // A theme or template switch: draw the entries in the new colours.
    if (event->type() == QEvent::PaletteChange && !m_building)
        rebuild();
    QWidget::changeEvent(event);
}

void LeftNavPage::rebuild()
{
    m_building = true;
    m_menu = Providers::get<MenuNotifier>();
    if (m_content) {
        // The entry that was tapped may still be handling its press.
        m_content->hide();
        m_content->deleteLater();
    }
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    for (QWidget *item : getNavItems())
        column->addWidget(item);
    column->addStretch();
    m_content = content;
    layout()->addWidget(content);
    m_building = false;
}

QList<QWidget *> LeftNavPage::getNavItems()
{
    const QString selectedKey = m_menu ? m_menu->selectedMenu : kHomeKey;
    const bool flat = _duz();
    const ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    const bool dark = theme && theme->isDarkMode();
    QPointer<LeftNavPage> self(this);
    const auto select = [self](const QString &key) {
        return [self, key] {
            if (self)
                self->setPageEnable(key);
        };
    };

    QList<QWidget *> items;
    items << getButton(selectedKey, kHomeKey, kHomeKey, Icons::home, dark, select(kHomeKey), 0, false);

    for (const auto &[key, nav] : ModuleNavManager::mainNavButtonMap) {
        if (answersHidden(nav.isHidden))
            continue;
        if (nav.isLabel) {
            items << heading(nav.title, flat);
            continue;
        }
        const QString pageKey = kModulePagePrefix + key;
        const bool subParent = nav.isSubParent.value_or(false);
        const int badge = badgeNumber(m_menu ? m_menu->getBadge(key) : std::nullopt);
        std::function<void()> onTap;
        if (subParent) {
            onTap = [self, pageKey] {
                if (self)
                    self->setMenuEnable(pageKey, true);
            };
        } else {
            onTap = select(pageKey);
        }
        items << getButton(selectedKey, pageKey, nav.title, nav.icon, dark, onTap, badge, subParent);
    }

    const bool allOperations = isShowTumIslemler();
    if (allOperations) {
        items << gap(8) << divider() << gap(8);
        items << getButton(selectedKey, kAllOperationsKey, QStringLiteral("yonetim"), Icons::settings, dark,
                           select(kAllOperationsKey), 0, false);
    }
    items << _sosyalMedya(!allOperations);
    items << gap(16);
    return items;
}

QWidget *LeftNavPage::getButton(const QString &selectedKey, const QString &pageKey, const QString &titleKey,
                                Icon icon, bool dark, std::function<void()> onTap, int badge,
                                bool isSubParent)
{
    LeftNavButtonParams params;
    params.pageKey = pageKey;
    params.titleKey = titleKey;
    params.icon = icon;
    params.selected = pageKey == selectedKey;
    params.compact = m_compact;
    params.flat = _duz();
    params.dark = dark;
    params.isSubParent = isSubParent;
    params.badge = badge;
    params.onTap = std::move(onTap);
    return new LeftNavButton(std::move(params));
}

void LeftNavPage::setPageEnable(const QString &pageKey)
{
    qInfo().noquote() << QStringLiteral("🔄 setPageEnable called: ") + pageKey;
    QPointer<LeftNavPage> self(this);
    if (m_onEntryChosen)
        m_onEntryChosen(pageKey);
    if (self) {
        if (m_menu)
            m_menu->selectedMenu = pageKey;
        if (auto *selected = Providers::get<SelectedPageNotifier>())
            selected->selectPage(pageKey);
        if (self)
            self->rebuild();
    }
    if (!ShellState::isDesktopLayout) {
        // Closes the open sidebar of a mobile or tablet layout.
        if (auto *layout = Providers::get<TemplateNotifier>())
            layout->setLeftNavMobileToogle();
    }
}

void LeftNavPage::setMenuEnable(const QString &pageKey, bool isSubParent)
{
    // Only marks the entry: the page area keeps its page.
    if (m_menu)
        m_menu->selectedMenu = pageKey;
    rebuild();
    if (!ShellState::isDesktopLayout && !isSubParent) {
        if (auto *layout = Providers::get<TemplateNotifier>())
            layout->setLeftNavMobileToogle();
    }
}

bool LeftNavPage::isShowTumIslemler()
{
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleTumIslemButonModel &tile : module->tumIslemButtonlari()) {
            if (!answersHidden(tile.isHidden))
                return true;
        }
    }
    return false;
}

bool LeftNavPage::_duz()
{
    const auto active = ThemeManager::instance().activeTemplate();
    return active && active->duzMenu();
}

QWidget *LeftNavPage::heading(const QString &titleKey, bool flat)
{
    const QString text = headingText(titleKey);
    const ColorScheme scheme = ThemeApplier::colors();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("navHeading"));
    box->setAccessibleName(text);
    auto *column = new QVBoxLayout(box);
    column->setSpacing(0);
    if (flat) {
        column->setContentsMargins(visualMargins(QMargins(18, 14, 16, 4), layoutDirection()));
        if (m_compact) {
            column->addWidget(new Rule(18, withAlpha(scheme.onSurface(), 0.2), 0, Qt::AlignHCenter, QMargins()));
        } else {
            QFont f = weighted(font(), 500, 0.3);
            f.setPointSizeF(11.5);
            column->addWidget(new ElidedText(text, f, withAlpha(scheme.onSurface(), 0.5)));
        }
        return box;
    }
    const QColor textColor = ThemeApplier::customColors().navButtonText;
    column->setContentsMargins(16, 8, 16, 8);
    column->addWidget(gap(8));
    auto *title = new SAutoSizeText(text, 1, 12, 14, 1);
    title->setFont(weighted(title->font(), 600, 0));
    title->setTextColor(textColor);
    title->setAlignment((m_compact ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter);
    column->addWidget(title);
    column->addWidget(gap(4));
    column->addWidget(new Rule(32, textColor, 2, m_compact ? Qt::AlignHCenter : Qt::AlignLeading, QMargins()));
    return box;
}

QWidget *LeftNavPage::divider()
{
    return new Rule(0, withAlpha(ThemeApplier::colors().outline(), 0.3), 0, Qt::AlignLeading, QMargins(16, 0, 16, 0));
}

QWidget *LeftNavPage::_sosyalMedya(bool withDivider)
{
    const RunConfiguration &config = RunConfiguration::current();
    const Icon instagramIcon = Icons::photo_camera;
    const Icon facebookIcon = Icons::facebook;
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (withDivider) {
        column->addWidget(gap(8));
        column->addWidget(divider());
    }
    column->addWidget(gap(8));

    auto *narrow = new QWidget;
    auto *narrowColumn = new QVBoxLayout(narrow);
    narrowColumn->setContentsMargins(0, 0, 0, 0);
    narrowColumn->setSpacing(6);
    narrowColumn->addWidget(_sosyalMedyaDugmesi(QStringLiteral("instagram"), instagramIcon, config.instagramUrl), 0,
                            Qt::AlignHCenter);
    narrowColumn->addWidget(_sosyalMedyaDugmesi(QStringLiteral("facebook"), facebookIcon, config.facebookUrl), 0,
                            Qt::AlignHCenter);

    auto *wide = new QWidget;
    auto *wideColumn = new QVBoxLayout(wide);
    wideColumn->setContentsMargins(12, 0, 12, 0);
    wideColumn->setSpacing(6);
    QFont titleFont = weighted(font(), 500, 0.3);
    titleFont.setPointSizeF(11.5);
    wideColumn->addWidget(new ElidedText(Lang::txt(QStringLiteral("sosyal_medya")), titleFont,
                                         withAlpha(ThemeApplier::customColors().navButtonText, 0.6)));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_sosyalMedyaDugmesi(QStringLiteral("instagram"), instagramIcon, config.instagramUrl));
    buttons->addWidget(_sosyalMedyaDugmesi(QStringLiteral("facebook"), facebookIcon, config.facebookUrl));
    buttons->addStretch();
    wideColumn->addLayout(buttons);

    column->addWidget(new SocialBlock(narrow, wide));
    return block;
}

QWidget *LeftNavPage::_sosyalMedyaDugmesi(const QString &nameKey, Icon icon, const QString &link)
{
    auto *button = new SocialButton(icon);
    button->setObjectName(QStringLiteral("social_") + nameKey);
    button->setAccessibleName(Lang::txt(nameKey));
    button->setOnTap([link] {
        // Opens in the system's browser; a failure to open is ignored.
        Template::launchInWebViewOrVC(link);
    });
    return button;
}
