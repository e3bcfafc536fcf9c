#include "core/controls/nav_banner_page.h"

#include "core/api/http_transport.h"
#include "core/controller/account_service.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/controls/s_layout.h"
#include "core/controls/safe_html_view.h"
#include "core/controls/video_player_widget.h"
#include "core/controls/web_view_page.h"
#include "core/module/module_manager.h"
#include "core/module/run_configuration.h"
#include "core/template.h"
#include "core/view/session_view_parts.h"

#include <QJsonDocument>
#include <QMouseEvent>
#include <QNetworkRequest>
#include <QPainter>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

const HttpTimeouts kBannerTimeouts{10'000, 10'000, 15'000};
constexpr int kPlaceholderSize = 60;

QString text(const QJsonObject &banner, const char *key, const QString &fallback = {})
{
    const QJsonValue value = banner.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

QEasingCurve fastOutSlowIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

}  // namespace

// ---- BannerCarousel ----

BannerCarousel::BannerCarousel(QJsonArray banners, bool fullWidth, std::function<void(const QJsonObject &)> onTap,
                               QWidget *parent)
    : QWidget(parent), m_banners(std::move(banners)), m_fullWidth(fullWidth), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("bannerCarousel"));
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_placeholder.load(SAssetImage::resolve(QStringLiteral("assets/png/avatar.png")));
    for (const QJsonValue &value : std::as_const(m_banners)) {
        auto *picture = new NetworkPicture(this);
        connect(picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
        // A stored path or a full address, as the image control resolves it.
        picture->setAddress(Template::imageUrl(text(value.toObject(), "image")));
        m_pictures << picture;
    }
    m_slide.setDuration(kSlideMs);
    m_slide.setStartValue(0.0);
    m_slide.setEndValue(1.0);
    m_slide.setEasingCurve(fastOutSlowIn());
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shift = value.toDouble();
        update();
    });
    connect(&m_slide, &QVariantAnimation::finished, this, [this] {
        m_current = (m_current + 1) % count();
        m_shift = 0;
        update();
    });
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BannerCarousel::next);
    if (count() > 1)
        m_timer.start();
}

void BannerCarousel::next()
{
    if (count() < 2 || m_slide.state() == QAbstractAnimation::Running)
        return;
    m_slide.start();
}

QRectF BannerCarousel::area() const
{
    // The largest 16:9 box the space allows, centred.
    const QSizeF size = QSizeF(16, 9).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
}

QRectF BannerCarousel::slideBox(int offset) const
{
    const QRectF box = area();
    const double itemWidth = box.width() * viewportFraction();
    return {box.left() + (box.width() - itemWidth) / 2 + (offset - m_shift) * itemWidth, box.top(), itemWidth,
            box.height()};
}

int BannerCarousel::bannerAt(int offset) const
{
    const int n = count();
    // Slides from one before the current to two after it, wrapped around the list; a single
    // banner has no neighbours.
    if (n == 0 || (n == 1 && offset != 0))
        return -1;
    return ((m_current + offset) % n + n) % n;
}

QRectF BannerCarousel::slideRect(int banner) const
{
    for (int offset = -1; offset <= 2; ++offset) {
        const QRectF box = slideBox(offset);
        if (bannerAt(offset) == banner && box.intersects(area()))
            return box.intersected(area());
    }
    return {};
}

int BannerCarousel::slideAt(const QPointF &point) const
{
    for (int i = 0; i < count(); ++i) {
        if (slideRect(i).contains(point))
            return i;
    }
    return -1;
}

bool BannerCarousel::showsPlaceholder(int banner) const
{
    const NetworkPicture *picture = m_pictures.value(banner);
    return !picture || picture->state() == NetworkPicture::State::failed
           || picture->state() == NetworkPicture::State::none;
}

void BannerCarousel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int offset = -1; offset <= 2; ++offset) {
        const int banner = bannerAt(offset);
        const QRectF box = slideBox(offset);
        if (banner < 0 || !box.intersects(area()))
            continue;
        painter.save();
        painter.setClipRect(box.intersected(area()));
        const NetworkPicture *picture = m_pictures.value(banner);
        if (picture && picture->state() == NetworkPicture::State::ready) {
            painter.setOpacity(picture->opacity());
            painter.drawImage(box, picture->image());
        } else if (showsPlaceholder(banner)) {
            const QRectF spot(box.center() - QPointF(kPlaceholderSize / 2.0, kPlaceholderSize / 2.0),
                              QSizeF(kPlaceholderSize, kPlaceholderSize));
            painter.drawImage(spot, m_placeholder);
        } else {
            painter.fillRect(box, QColor(0, 0, 0, 12));
        }
        painter.restore();
    }
}

void BannerCarousel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? slideAt(event->position()) : -1;
    event->accept();
}

void BannerCarousel::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    if (pressed >= 0 && slideAt(event->position()) == pressed && m_onTap)
        m_onTap(m_banners.at(pressed).toObject());
}

// ---- NavBannerPage ----

std::function<QDateTime()> &NavBannerPage::clock()
{
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

NavBannerPage::NavBannerPage(QString code, bool fullWidth, QWidget *parent)
    : QWidget(parent), Manager(this), m_code(std::move(code)), m_fullWidth(fullWidth)
{
    setObjectName(QStringLiteral("navBannerPage"));
    bareColumn(this);
    if (RunConfiguration::current().bannerServiceUrl.isEmpty()) {
        // No service: the area takes no space and asks for nothing.
        m_loading = false;
        setFixedSize(0, 0);
        return;
    }
    m_shown = SessionViewParts::busyBar();
    m_shown->setObjectName(QStringLiteral("bannerYukleniyor"));
    layout()->addWidget(m_shown);
    QCoro::connect(loadBanners(m_code), this, [this](const QJsonArray &banners) {
        m_loading = false;
        m_banners = banners;
        showBanners();
    });
}

void NavBannerPage::showBanners()
{
    delete m_shown;
    m_shown = nullptr;
    if (m_banners.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    QPointer<NavBannerPage> self(this);
    m_carousel = new BannerCarousel(m_banners, m_fullWidth, [self](const QJsonObject &banner) {
        if (self)
            self->openBanner(banner);
    });
    m_shown = m_carousel;
    layout()->addWidget(m_carousel);
}

QCoro::Task<QJsonArray> NavBannerPage::loadBanners(QString code)
{
    const QString service = RunConfiguration::current().bannerServiceUrl;
    if (service.isEmpty())
        co_return QJsonArray();
    const QString tenant = AccountService::accountNo();
    const QString key = tenant + QLatin1Char('-') + code;
    const auto cached = ModuleManager::bannerItems.constFind(key);
    if (cached != ModuleManager::bannerItems.cend() && !cached->isExpired(clock()()))
        co_return cached->items;

    QUrl address(service);
    QString query = address.query(QUrl::FullyEncoded);
    query += (query.isEmpty() ? QString() : QStringLiteral("&")) + QStringLiteral("account=")
             + QString::fromLatin1(QUrl::toPercentEncoding(tenant)) + QStringLiteral("&code=")
             + QString::fromLatin1(QUrl::toPercentEncoding(code));
    address.setQuery(query, QUrl::StrictMode);
    // A plain request: the panel's session, tenant, device and language headers stay home.
    const HttpOutcome outcome = co_await HttpTransport::send(QNetworkRequest(address), "GET", {}, kBannerTimeouts);
    if (!outcome.ok()) {
        qInfo() << "NavBannerPage: the banner list did not load, status" << outcome.status;
        co_return QJsonArray();
    }
    const QJsonDocument answer = QJsonDocument::fromJson(outcome.body);
    if (!answer.isArray()) {
        qInfo() << "NavBannerPage: the banner list is not a list";
        co_return QJsonArray();
    }
    ModuleManager::bannerItems.insert(key, BannerCache(code, answer.array(), clock()()));
    co_return answer.array();
}

void NavBannerPage::openBanner(const QJsonObject &banner)
{
    const QString type = text(banner, "type", QStringLiteral("link"));
    const QString title = text(banner, "title");
    const QString url = text(banner, "url");
    DialogOptions options;
    options.title = title;
    DialogBuilder body;
    if (type == QLatin1String("video")) {
        const QString video = text(banner, "videourl");
        options.scrollable = false;
        body = [video](QWidget *, DialogSetState) -> QWidget * {
            QWidget *area = filledArea(Qt::black, new VideoPlayerWidget(video));
            area->setMinimumSize(480, 270);
            return area;
        };
        const QString buttonText = text(banner, "buttonText");
        if (!buttonText.isEmpty()) {
            options.onBottomWidget = [buttonText, url](QWidget *, DialogSetState) -> QWidget * {
                SButtonParams params;
                params.label = buttonText;
                params.onTab = [url] { Template::launchWebAddress(url); };
                auto *button = new SButton(params);
                button->setObjectName(QStringLiteral("bannerButonu"));
                auto *bar = new QWidget;
                auto *row = new QHBoxLayout(bar);
                row->setContentsMargins(8, 8, 8, 8);
                row->addWidget(button, 0, Qt::AlignCenter);
                return bar;
            };
        }
    } else if (type == QLatin1String("dialog")) {
        const QString html = text(banner, "html");
        body = [html](QWidget *, DialogSetState) -> QWidget * { return new SafeHtmlView(html, 1.0); };
    } else if (type == QLatin1String("webview")) {
        // WebViewPage sends the panel's headers only to its own servers, whatever the banner says.
        const bool selfServer = text(banner, "selfServer", QStringLiteral("no")) == QLatin1String("ok");
        options.scrollable = false;
        body = [url, selfServer](QWidget *, DialogSetState) -> QWidget * {
            QWidget *page = selfServer ? static_cast<QWidget *>(new WebViewPage(url, QString(), true))
                                       : new RemoteWebViewPage(url);
            page->setMinimumSize(640, 420);
            return page;
        };
    } else {
        Template::launchWebAddress(url);
        return;
    }
    QCoro::connect(openDialog(std::move(body), this, std::move(options)), this, [](const QVariant &) {});
}
