#include "core/view/left_sidebar.h"

#include "core/controller/account_service.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/view/app_start.h"
#include "core/view/left_nav_page.h"
#include "core/view/page_stack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kLogo = QStringLiteral("assets/png/zenit-logo-beyaz.png");
const QString kCompactLogo = QStringLiteral("assets/png/sorvanta-logo-white.png");
const QString kColoredLogo = QStringLiteral("assets/logo/zenit-logo-colored.png");
constexpr int kLogoBoxHeight = 55;

// An application asset by its "assets/" path; a null image when the build does not carry it.
QImage assetImage(const QString &path)
{
    return QImage(QStringLiteral(":/") + path);
}

QWidget *gap(int height)
{
    auto *w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

// The built-in logo box of the framed layout: the logo contained in its height, centred, with a
// faint line below.
class LogoBox : public QWidget
{
public:
    LogoBox(QImage logo, int logoHeight)
        : m_logo(std::move(logo))
        , m_logoHeight(logoHeight)
    {
        setObjectName(QStringLiteral("sidebarLogo"));
        setFixedHeight(kLogoBoxHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(0x14000000));
        if (m_logo.isNull())
            return;
        const QRect area(0, 5, width(), std::min(m_logoHeight, height() - 6));
        const QSize fitted = m_logo.size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.x() + (area.width() - fitted.width()) / 2,
                           area.y() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
        painter.drawImage(target, m_logo);
    }

private:
    QImage m_logo;
    int m_logoHeight;
};

bool liveChannelConnected()
{
    const WebSocketNotifier *channel = Providers::get<WebSocketNotifier>();
    return channel && channel->isConnected();
}

// The outlined account icon of the compact user box, in the colour of the live channel's state.
class ConnectionIcon : public QWidget
{
public:
    ConnectionIcon()
    {
        setObjectName(QStringLiteral("connectionIcon"));
        setFixedSize(14, 14);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SIconGlyph::paintGlyph(painter, rect(), Icons::person_outline,
                               QColor::fromRgba(liveChannelConnected() ? LeftSidebarUserBox::kConnected
                                                                       : LeftSidebarUserBox::kDisconnected));
    }
};
}

LeftSidebarUserBox::LeftSidebarUserBox(bool compact, std::function<void()> onTap, QWidget *parent)
    : STappable(parent)
    , m_compact(compact)
{
    setObjectName(QStringLiteral("userBox"));
    setOnTap(std::move(onTap));
    auto *outer = new QVBoxLayout(this);
    // 10 around the box, 10 inside it above and below, 8 from the start edge.
    outer->setContentsMargins(visualMargins(QMargins(10 + (compact ? 0 : 8), 20, 10, 20), layoutDirection()));
    outer->setSpacing(2);
    if (compact) {
        m_icon = new ConnectionIcon;
        outer->addWidget(m_icon, 0, Qt::AlignCenter);
    } else {
        auto *account = new SAutoSizeText(accountNumber(), 1, 7, 12, 1);
        account->setObjectName(QStringLiteral("accountNumber"));
        QFont f = account->font();
        f.setWeight(QFont::DemiBold);
        account->setFont(f);
        account->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_accountLine = account;
        auto *user = new SAutoSizeText(userName(), 1, 6, 10, 1);
        user->setObjectName(QStringLiteral("userName"));
        QFont uf = user->font();
        uf.setBold(true);
        user->setFont(uf);
        user->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_userLine = user;
        outer->addWidget(account);
        outer->addWidget(user);
    }
    // Only the connection colour follows the live channel.
    if (auto *channel = Providers::get<WebSocketNotifier>())
        connect(channel, &WebSocketNotifier::changed, this, &LeftSidebarUserBox::refresh);
    refresh();
}

QColor LeftSidebarUserBox::accentColor() const
{
    return QColor::fromRgba(liveChannelConnected() ? kConnected : kDisconnected);
}

QString LeftSidebarUserBox::accountNumber() const
{
    const auto account = AccountService::currentAccount();
    return account ? account->accountNo : QString();
}

QString LeftSidebarUserBox::userName() const
{
    return AccountService::getUsername();
}

void LeftSidebarUserBox::refresh()
{
    const QColor accent = accentColor();
    if (auto *account = static_cast<SAutoSizeText *>(m_accountLine))
        account->setTextColor(accent);
    if (auto *user = static_cast<SAutoSizeText *>(m_userLine))
        user->setTextColor(ThemeApplier::customColors().navButtonText);
    if (m_icon)
        m_icon->update();
    setProperty("connected", liveChannelConnected());
    update();
}

void LeftSidebarUserBox::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QColor base = scheme.isSet(ColorRole::surfaceVariant) ? scheme.surfaceVariant() : scheme.surface();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    BoxDecoration box;
    box.gradient = LinearGradient{QPointF(rtl ? 1 : -1, -1), QPointF(rtl ? -1 : 1, 1),
                                  {withAlpha(base, 0.3), withAlpha(base, 0.1)}};
    box.borderColor = withAlpha(scheme.outline(), 0.2);
    box.borderWidth = 1;
    box.borderRadius = 10;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(10, 10, -10, -10);
    paintBoxDecoration(painter, area, box);
    if (isHovered()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(scheme.onSurface(), 0.05));
        painter.drawRoundedRect(area, 10, 10);
    }
}

LeftSidebar::LeftSidebar(bool framed, std::function<void()> onEntryChosen, QWidget *parent)
    : QWidget(parent)
    , m_framed(framed)
    , m_onEntryChosen(std::move(onEntryChosen))
{
    setObjectName(QStringLiteral("leftSidebar"));
    setAttribute(Qt::WA_Hover);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    m_headerSlot->setSpacing(0);
    column->addLayout(m_headerSlot);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("sidebarScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    std::function<void()> chosen = m_onEntryChosen;
    m_navigation = new LeftNavPage(QStringLiteral("columun"), m_compact, [chosen](const QString &) {
        if (chosen)
            chosen();
    });
    setSeeThroughWidget(m_scroll, m_navigation);  // the sidebar paints behind
    column->addWidget(m_scroll, 1);

    m_bottomSlot = new QVBoxLayout;
    m_bottomSlot->setContentsMargins(0, 0, 0, 0);
    m_bottomSlot->setSpacing(0);
    column->addLayout(m_bottomSlot);
    column->addWidget(gap(10));

    m_animation = new QPropertyAnimation(this, "sidebarWidth", this);
    m_animation->setDuration(kAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    m_picture = new NetworkPicture(this);
    connect(m_picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    rebuildFrame();
}

LeftSidebar::~LeftSidebar() = default;

void LeftSidebar::apply(bool mobileNavOpen, bool compact)
{
    // The home page applies the layout state on every resize: the header and footer are built
    // again only when what they show changes.
    const bool changed = !m_applied || mobileNavOpen != m_mobileNavOpen || compact != m_compact;
    m_mobileNavOpen = mobileNavOpen;
    m_compact = compact;
    // An open sidebar of a narrow layout shows the full labels.
    m_navigation->setCompact(mobileNavOpen ? false : compact);
    if (changed)
        rebuildFrame();

    const int target = widthFor(ShellState::isDesktopLayout, compact);
    if (!m_applied) {
        m_applied = true;
        m_targetWidth = target;
        setFixedWidth(target);
        return;
    }
    if (target == m_targetWidth)
        return;
    m_targetWidth = target;
    m_animation->stop();
    m_animation->setStartValue(width());
    m_animation->setEndValue(target);
    m_animation->start();
}

int LeftSidebar::widthFor(bool desktop, bool compact)
{
    if (desktop)
        return compact ? 47 : 200;
    return compact ? 200 : 0;
}

void LeftSidebar::setSidebarWidth(int width)
{
    setFixedWidth(width);
}

SolMenuBasligi LeftSidebar::solMenuBasligi()
{
    SolMenuBasligi record;
    record.compact = m_compact;
    const auto account = AccountService::currentAccount();
    const QString nameSurname =
        account ? account->userData.getString(QStringLiteral("nameSurname")).trimmed() : QString();
    record.displayName = nameSurname.isEmpty() ? AccountService::getUsername() : nameSurname;
    if (account)
        record.accountName = account->accountName.value_or(QString()).isEmpty() ? account->accountNo
                                                                                : *account->accountName;
    record.logo = kLogo;
    record.compactLogo = kCompactLogo;
    record.webSocket = Providers::get<WebSocketNotifier>();
    record.isConnected = [] { return liveChannelConnected(); };
    QPointer<LeftSidebar> self(this);
    record.openAccountPage = [self] {
        if (self)
            self->openAccountPage();
    };
    return record;
}

void LeftSidebar::rebuildFrame()
{
    m_building = true;
    // The parts of the previous build; the one that was tapped may still be handling its press.
    for (QVBoxLayout *slot : {m_headerSlot, m_bottomSlot}) {
        while (QLayoutItem *item = slot->takeAt(0)) {
            if (QWidget *w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
    }
    m_header = nullptr;
    m_userBox = nullptr;
    m_footer = nullptr;

    const auto active = ThemeManager::instance().activeTemplate();
    const SolMenuBasligi record = solMenuBasligi();
    bool templateHeader = false;
    if (m_framed) {
        QWidget *header = active ? active->solMenuBasligi(this, record) : nullptr;
        templateHeader = header != nullptr;
        if (!header) {
            header = new QWidget;
            auto *headerColumn = new QVBoxLayout(header);
            headerColumn->setContentsMargins(0, 0, 0, 0);
            headerColumn->setSpacing(0);
            headerColumn->addWidget(gap(10));
            headerColumn->addWidget(builtInHeader());
            headerColumn->addWidget(gap(10));
        }
        header->setObjectName(header->objectName().isEmpty() ? QStringLiteral("sidebarHeader") : header->objectName());
        m_headerSlot->addWidget(header);
        m_header = header;
    }

    if (!templateHeader) {
        QPointer<LeftSidebar> self(this);
        m_userBox = new LeftSidebarUserBox(m_compact, [self] {
            if (self)
                self->openAccountPage();
        });
        m_bottomSlot->addWidget(m_userBox);
        m_bottomSlot->addWidget(gap(5));
    }

    QWidget *footer = active ? active->solMenuAlti(this, record, [] { hesapDegistir(); }) : nullptr;
    if (!footer)
        footer = accountSwitch();
    m_bottomSlot->addWidget(footer);
    m_footer = footer;
    m_building = false;
}

void LeftSidebar::changeEvent(QEvent *event)
{
    // A theme or template switch: the header and footer are asked again, in the new colours.
    if (event->type() == QEvent::PaletteChange && !m_building)
        rebuildFrame();
    QWidget::changeEvent(event);
}

QWidget *LeftSidebar::builtInHeader()
{
    const bool colored = ThemeApplier::customColors().coloredLogo.value_or(false);
    return new LogoBox(assetImage(colored ? kColoredLogo : kLogo), m_compact ? 40 : kLogoBoxHeight);
}

QWidget *LeftSidebar::accountSwitch()
{
    const QColor error = ThemeApplier::colors().error();
    auto *row = new STappable;
    row->setObjectName(QStringLiteral("accountSwitch"));
    row->setAccessibleName(Lang::txt(QStringLiteral("hesap_degistir")));
    row->setOnTap([] { hesapDegistir(); });
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(6);
    layout->addStretch();
    auto *icon = new SIconGlyph(Icons::logout, error, 20);
    icon->setFixedSize(20, 20);
    layout->addWidget(icon);
    if (!m_compact) {
        auto *label = new QLabel(Lang::txt(QStringLiteral("hesap_degistir")));
        label->setObjectName(QStringLiteral("accountSwitchLabel"));
        QFont f = label->font();
        f.setPixelSize(14);
        f.setWeight(QFont::Medium);
        label->setFont(f);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, error);
        label->setPalette(p);
        label->setWordWrap(false);
        label->setMinimumWidth(1);  // a narrow sidebar cuts the label rather than growing
        layout->addWidget(label);
    }
    layout->addStretch();
    return row;
}

void LeftSidebar::openAccountPage()
{
    QPointer<QWidget> context = ShellState::homeContext ? ShellState::homeContext.data() : this;
    QCoro::connect(Manager::openNamedPage(context, QStringLiteral("hesabim")), this, [](const QVariant &) {});
}

void LeftSidebar::hesapDegistir()
{
    AccountService::setCurrentAccount(nullptr);
    if (auto *menu = Providers::get<MenuNotifier>())
        menu->clear();
    if (auto *selected = Providers::get<SelectedPageNotifier>())
        selected->clear();
    AppStart::updateCheckDone = true;
    if (auto *navigator = qobject_cast<PageStack *>(ModuleManager::navigatorKey()))
        navigator->replaceAll(new AppStart);
}

LeftSidebar::ImageSource LeftSidebar::imageSourceOf(const QString &path)
{
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")))
        return ImageSource::network;
    if (path.startsWith(QLatin1String("assets/")))
        return ImageSource::asset;
    return ImageSource::file;
}

void LeftSidebar::showBackgroundImage(const QString &path)
{
    if (path == m_imagePath)
        return;
    m_imagePath = path;
    m_image = QImage();
    if (path.isEmpty()) {
        m_picture->setAddress(QString());
        return;
    }
    switch (imageSourceOf(path)) {
    case ImageSource::network:
        m_picture->setAddress(path);  // through the image cache; nothing is drawn until it arrives
        break;
    case ImageSource::asset:
        m_picture->setAddress(QString());
        m_image = assetImage(path);
        break;
    case ImageSource::file:
        m_picture->setAddress(QString());
        m_image = QImage(path);
        break;
    }
    update();
}

QImage LeftSidebar::backgroundImage() const
{
    if (!m_imagePath.isEmpty() && imageSourceOf(m_imagePath) == ImageSource::network)
        return m_picture->state() == NetworkPicture::State::ready ? m_picture->image() : QImage();
    return m_image;
}

void LeftSidebar::paintEvent(QPaintEvent *)
{
    const CustomColors colors = ThemeApplier::customColors();
    showBackgroundImage(colors.leftNavImage.value_or(QString()));
    QPainter painter(this);
    painter.fillRect(rect(), colors.leftNavBackground);
    const QImage image = backgroundImage();
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    // Cover the sidebar, tinted with the background colour over the picture only.
    const qreal ratio = devicePixelRatioF();
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF covered = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        layerPainter.drawImage(QRectF(QPointF((width() - covered.width()) / 2, (height() - covered.height()) / 2),
                                      covered),
                               image);
        layerPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        layerPainter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), withAlpha(colors.leftNavBackground, 0.35));
    }
    if (m_picture->state() == NetworkPicture::State::ready)
        painter.setOpacity(m_picture->opacity());
    painter.drawImage(QPointF(0, 0), layer);
}

void LeftSidebar::setNavigationCompact(bool small)
{
    if (auto *layout = Providers::get<TemplateNotifier>())
        layout->setLeftNavSmallStatus(small);
}

void LeftSidebar::enterEvent(QEnterEvent *event)
{
    // Widens over the page area on desktop, once the current event is over.
    if (ShellState::isDesktopLayout)
        QTimer::singleShot(0, this, [] { setNavigationCompact(false); });
    QWidget::enterEvent(event);
}

void LeftSidebar::leaveEvent(QEvent *event)
{
    if (ShellState::isDesktopLayout)
        QTimer::singleShot(0, this, [] { setNavigationCompact(true); });
    QWidget::leaveEvent(event);
}
