#include "core/view/tum_islemler/core_tum_islem_item.h"

#include "core/controls/press_ripple.h"
#include "core/controls/s_button.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/mixin/setting_widgets.h"
#include "core/module/theme_manager.h"
#include "core/notifier/tum_islemler_notifier.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kFavoriStarColor(0xFF, 0xC1, 0x07);  // Material amber 500

// The tile's box: the section colours, fixed height, and the whole box reacts to a press.
class TileBox : public SettingBox
{
public:
    TileBox(std::function<void()> onTap, QWidget *parent = nullptr)
        : SettingBox({}, {}, parent)
        , m_onTap(std::move(onTap))
    {
        setFixedHeight(CoreTumIslemItem::kHeight);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return;
        if (!m_ripple) {
            const BoxDecoration box = decoration();
            m_ripple = PressRipple::over(this, withOpacity(ThemeApplier::colors().onSurface(), 0.12),
                                         box.borderRadius.value_or(0));
        }
        m_ripple->start(event->position());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    PressRipple *m_ripple = nullptr;
};

} // namespace

CoreTumIslemItem::CoreTumIslemItem(TumIslemlerNotifier *notifier, AppModuleTumIslemButonModel islem, int position,
                                   QWidget *parent)
    : QWidget(parent)
    , Manager(this)
    , m_notifier(notifier)
    , m_islem(std::move(islem))
    , m_position(position)
    , m_favori(notifier && notifier->isFavorite(m_islem.title))
{
    setObjectName(QStringLiteral("tumIslemTile_") + m_islem.title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    QWidget *drawn = nullptr;
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        TumIslemKaroBilgisi info;
        info.kod = m_islem.title;
        info.baslik = Lang::txt(m_islem.title);
        info.ikon = m_islem.icon;
        info.favori = m_favori;
        QPointer<CoreTumIslemItem> self(this);
        info.onTap = [self] {
            if (self)
                self->open();
        };
        info.onFavori = [self] {
            if (self)
                self->toggleFavori();
        };
        drawn = tpl->tumIslemKarosu(info);
    }
    if (!drawn) {
        layout->setContentsMargins(10, 10, 10, 10);
        drawn = buildOwnTile();
    }
    layout->addWidget(drawn);
}

QWidget *CoreTumIslemItem::buildOwnTile()
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *box = new TileBox([this] { open(); });
    auto *holder = new QWidget(box);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(5, 5, 5, 5);
    box->column()->addWidget(holder);

    // The centre: icon, a gap of 5 and the title; the box's inner inset of 10 around it.
    auto *centre = new QWidget(holder);
    auto *column = new QVBoxLayout(centre);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new SIconGlyph(m_islem.icon, scheme.onPrimaryContainer(), 30), 0, Qt::AlignHCenter);
    column->addSpacing(5);
    auto *title = SettingWidgets::boxLabel(Lang::txt(m_islem.title), 14, 300);
    title->setObjectName(QStringLiteral("tumIslemTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addStretch(1);
    grid->addWidget(centre, 0, 0);

    auto *number = SettingWidgets::boxLabel(QStringLiteral("(%1)").arg(m_position + 1), 10);
    number->setObjectName(QStringLiteral("tumIslemNumber"));
    grid->addWidget(number, 0, 0, Qt::AlignTop | Qt::AlignLeft);

    auto *star = new QPushButton(holder);
    star->setObjectName(QStringLiteral("tumIslemStar"));
    star->setProperty("favori", m_favori);
    star->setFlat(true);
    star->setCursor(Qt::PointingHandCursor);
    star->setFixedSize(28, 28);
    auto *starRow = new QHBoxLayout(star);
    starRow->setContentsMargins(0, 0, 0, 0);
    starRow->addWidget(new SIconGlyph(m_favori ? Icons::star : Icons::star_border,
                                      m_favori ? kFavoriStarColor : scheme.onSurface(), 20),
                       0, Qt::AlignCenter);
    connect(star, &QPushButton::clicked, this, &CoreTumIslemItem::toggleFavori);
    grid->addWidget(star, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return box;
}

void CoreTumIslemItem::open()
{
    const QString title = Lang::txt(m_islem.title);
    QWidget *page = m_islem.builder ? m_islem.builder(this) : nullptr;
    if (!page)
        page = new QWidget;
    ExternalPageOptions options;
    options.title = title;
    options.noAppBar = m_islem.noAppBar;
    // The opened page runs on its own; the task ends when the page is closed.
    [[maybe_unused]] auto opened =
        Manager::openExtrenalPage(new YardimKapsam(m_islem.title, page), QPointer<QWidget>(this), options);
}

void CoreTumIslemItem::toggleFavori()
{
    if (!m_notifier)
        return;
    // Both finish on their own; the notifier tells the page when the list changed.
    if (m_favori) {
        [[maybe_unused]] auto removing = m_notifier->favoriCikart(m_islem.title);
    } else {
        [[maybe_unused]] auto adding = m_notifier->favoriEkle(m_islem.title);
    }
}
