#include "core/view/sistem_duyuru_page.h"

#include "core/api/sistem_api.h"
#include "core/controller/account_service.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/controls/s_layout.h"
#include "core/controls/video_player_widget.h"
#include "core/controls/web_view_page.h"
#include "core/mixin/manager.h"
#include "core/platform/web_origin.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/first_start_page.h"
#include "core/view/session_view_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QUrlQuery>
#include <QVariantAnimation>
#include <QtDebug>

namespace {
constexpr int kFadeMs = 350;
constexpr int kCardMaxWidth = 560;
const QString kDefaultTitle = QStringLiteral("Sistem Duyuruları");
const QString kDefaultButton = QStringLiteral("Anladım");
const QString kWait = QStringLiteral("Lütfen bekleyin...");

bool process_skip = false;

// A flat widget that runs an action when pressed.
class Tappable : public QWidget
{
public:
    explicit Tappable(std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// A gallery thumbnail: the shown one carries a 2-pixel border in the primary colour.
class Thumb : public Tappable
{
public:
    Thumb(std::function<void()> onTap, bool shown) : Tappable(std::move(onTap)), m_shown(shown) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_shown)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeApplier::colors().primary(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    bool m_shown;
};

// A box of fixed aspect ratio (width : height) that fills it with its one child.
class AspectBox : public QWidget
{
public:
    AspectBox(QWidget *child, double ratio) : m_ratio(ratio)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return QSize(480, int(480 / m_ratio)); }

protected:
    // The height follows the width; a scroll area's column does not ask for height-for-width.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int height = int(width() / m_ratio);
        if (height != minimumHeight())
            setFixedHeight(height);
    }

private:
    double m_ratio;
};

// A muted box with a centred icon: the empty or broken picture, the video and web page tiles.
QWidget *iconTile(Icon icon, int size, const QColor &background, const QColor &color)
{
    auto *tile = new QWidget;
    tile->setAutoFillBackground(true);
    QPalette palette = tile->palette();
    palette.setColor(QPalette::Window, background);
    tile->setPalette(palette);
    auto *layout = new QVBoxLayout(tile);
    layout->addWidget(new SIconGlyph(icon, color, size), 0, Qt::AlignCenter);
    return tile;
}

// A chip 8 pixels in from the corner it is laid into.
QWidget *insetChip(QWidget *chip)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(chip);
    return holder;
}

// A small chip with an icon and a text laid over a media item.
QPushButton *chip(const QString &objectName, const QString &text, Icon icon, std::function<void()> onTap)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setIcon(QIcon(AccountStep::glyph(icon, Qt::white, 14)));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString());
    button->setProperty("role", QStringLiteral("chip"));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 0, 150));
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    QObject::connect(button, &QPushButton::clicked, button, [onTap = std::move(onTap)] { onTap(); });
    return button;
}

}  // namespace

// ---- DuyuruBody ----

DuyuruBody::DuyuruBody(ParseObject announcement, bool confirming, std::function<void()> onConfirm, QWidget *parent)
    : QWidget(parent), m_announcement(std::move(announcement))
{
    setObjectName(QStringLiteral("duyuruBody"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (!gallery().isEmpty())
        column->addWidget(buildGallery());
    QStringList galleryImages;
    for (const QJsonValue &value : gallery())
        galleryImages << value.toObject().value(QStringLiteral("url")).toString();
    if (!description().isEmpty()) {
        auto *view = new SafeHtmlView(lineBreaksToHtml(description()), 0.8, galleryImages);
        view->setObjectName(QStringLiteral("aciklama"));
        column->addWidget(view);
    }
    if (!htmlContent().isEmpty()) {
        auto *view = new SafeHtmlView(lineBreaksToHtml(htmlContent()), 0.8, galleryImages);
        view->setObjectName(QStringLiteral("htmlIcerik"));
        column->addWidget(view);
    }
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("onayla"));
    button->setProperty("role", QStringLiteral("primary"));
    button->setMinimumHeight(46);
    if (confirming) {
        button->setText(kWait);
        button->setEnabled(false);
    } else {
        button->setText(buttonLabel());
        button->setIcon(QIcon(AccountStep::glyph(Icons::check, ThemeApplier::colors().onPrimary())));
        connect(button, &QPushButton::clicked, this, [onConfirm = std::move(onConfirm)] { onConfirm(); });
    }
    column->addWidget(button);
}

QJsonObject DuyuruBody::params() const { return m_announcement.getMap(QStringLiteral("parametreler")); }
QJsonArray DuyuruBody::gallery() const { return params().value(QStringLiteral("gallery")).toArray(); }
QString DuyuruBody::description() const { return m_announcement.getString(QStringLiteral("description")); }
QString DuyuruBody::htmlContent() const { return params().value(QStringLiteral("htmlcontent")).toString(); }

QString DuyuruBody::buttonLabel() const
{
    const QJsonValue label = m_announcement.get(QStringLiteral("buttonLabel"));
    return label.isString() ? label.toString() : kDefaultButton;
}

QString DuyuruBody::lineBreaksToHtml(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    return out;
}

QString DuyuruBody::buildUrl(const QString &address)
{
    if (address.isEmpty())
        return address;
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return address;
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> replacements = {
        {QStringLiteral("ac"), AccountService::currentTenant().value_or(QString())},
        {QStringLiteral("ui"), AccountService::getId()},
    };
    // A replaced parameter keeps its place (its first one); new ones go to the end.
    QList<QPair<QString, QString>> out;
    QStringList done;
    for (const auto &item : items) {
        auto replacement = std::find_if(replacements.begin(), replacements.end(),
                                        [&](const auto &r) { return r.first == item.first; });
        if (replacement == replacements.end()) {
            out << item;
        } else if (!done.contains(item.first)) {
            out << *replacement;
            done << item.first;
        }
    }
    for (const auto &r : replacements)
        if (!done.contains(r.first))
            out << r;
    QStringList parts;
    for (const auto &item : out)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(item.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void DuyuruBody::handleItemTap(QWidget *context, const QString &html, const QString &link)
{
    if (!html.isEmpty()) {
        DialogOptions options;
        options.scrollable = true;
        QCoro::connect(Manager::openDialog(
                           [html](QWidget *, DialogSetState) -> QWidget * {
                               auto *view = new SafeHtmlView(html, 1.0);
                               view->setObjectName(QStringLiteral("galeriHtml"));
                               return view;
                           },
                           context, options),
                       context, [](const QVariant &) {});
        return;
    }
    if (!link.isEmpty())
        SafeHtmlView::openLink(link);
}

void DuyuruBody::openIframe(QWidget *context, const QString &url)
{
    DialogOptions options;
    options.scrollable = false;
    const QString address = buildUrl(url);
    QCoro::connect(Manager::openDialog(
                       [address](QWidget *, DialogSetState) -> QWidget * {
                           auto *page = new WebViewPage(address, QString(), true);
                           page->setObjectName(QStringLiteral("galeriSayfasi"));
                           return page;
                       },
                       context, options),
                   context, [](const QVariant &) {});
}

QWidget *DuyuruBody::buildGallery()
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("galeri"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_pager = new QStackedWidget;
    m_pager->setObjectName(QStringLiteral("galeriSayfalari"));
    const QJsonArray items = gallery();
    // Only the item shown holds its player or page; the others wait as empty pages.
    for (int i = 0; i < items.size(); ++i)
        m_pager->addWidget(i == m_shown ? buildMediaWidget(items[i].toObject()) : new QWidget);
    column->addWidget(new AspectBox(m_pager, 16.0 / 9.0));
    if (items.size() > 1) {
        auto *strip = new QWidget;
        strip->setObjectName(QStringLiteral("kucukResimler"));
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (int i = 0; i < items.size(); ++i) {
            QWidget *thumb = buildThumb(items[i].toObject(), i);
            m_thumbs << thumb;
            row->addWidget(thumb);
        }
        row->addStretch(1);
        column->addWidget(strip);
    }
    m_actionHolder = new QWidget;
    auto *actionLayout = new QVBoxLayout(m_actionHolder);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_actionHolder);
    refreshItemAction();
    return holder;
}

QWidget *DuyuruBody::buildMediaWidget(const QJsonObject &item)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QString type = item.value(QStringLiteral("type")).toString(QStringLiteral("image"));
    const QString url = item.value(QStringLiteral("url")).toString();
    const QString html = item.value(QStringLiteral("html")).toString();
    const QString link = item.value(QStringLiteral("link")).toString();
    QPointer<DuyuruBody> self(this);
    const bool hasAction = !html.isEmpty() || !link.isEmpty();
    auto itemAction = [self, html, link] {
        if (self)
            handleItemTap(self, html, link);
    };
    QColor muted = scheme.onSurface();
    muted.setAlphaF(0.08);

    if (type == QLatin1String("video")) {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("video"));
        auto *layout = new QGridLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(filledArea(Qt::black, new VideoPlayerWidget(url, true, true)), 0, 0);
        if (hasAction)
            layout->addWidget(insetChip(chip(QStringLiteral("detay"), QStringLiteral("Detay"),
                                             Icons::open_in_new, itemAction)),
                              0, 0, Qt::AlignTop | Qt::AlignLeft);
        return holder;
    }
    if (type == QLatin1String("iframe")) {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("iframe"));
        auto *layout = new QGridLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto open = [self, url] {
            if (self)
                openIframe(self, url);
        };
        layout->addWidget(new WebViewPage(buildUrl(url), QString(), true), 0, 0);
        // The page takes no input in place: a tap anywhere opens it in the dialog.
        auto *layer = new Tappable(open);
        layer->setObjectName(QStringLiteral("sayfaKatmani"));
        layout->addWidget(layer, 0, 0);
        layout->addWidget(insetChip(chip(QStringLiteral("tamEkran"), QStringLiteral("Tam Ekran"),
                                         Icons::open_in_full, open)),
                          0, 0, Qt::AlignTop | Qt::AlignRight);
        return holder;
    }
    auto *tile = new Tappable(hasAction ? std::function<void()>(itemAction) : std::function<void()>());
    tile->setObjectName(QStringLiteral("resim"));
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    if (WebOrigin::isWebAddress(url)) {
        SImageOptions options;
        options.source = url;
        options.fit = ImageFit::cover;
        options.thumb = false;
        options.placeholder = [muted, scheme] { return iconTile(Icons::broken_image, 48, muted, scheme.outline()); };
        auto *image = new SImage(options);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(image);
    } else {
        layout->addWidget(iconTile(Icons::broken_image, 48, muted, scheme.outline()));
    }
    return tile;
}

QWidget *DuyuruBody::buildThumb(const QJsonObject &item, int index)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QString type = item.value(QStringLiteral("type")).toString(QStringLiteral("image"));
    const QString url = item.value(QStringLiteral("url")).toString();
    QPointer<DuyuruBody> self(this);
    const bool shown = index == m_shown;
    auto *thumb = new Thumb(
        [self, index] {
            if (self)
                self->showItem(index);
        },
        shown);
    thumb->setObjectName(QStringLiteral("kucukResim"));
    thumb->setFixedSize(80, 56);
    auto *layout = new QGridLayout(thumb);
    layout->setContentsMargins(2, 2, 2, 2);
    QColor tint = scheme.primary();
    tint.setAlphaF(0.1);
    if (type == QLatin1String("image") && WebOrigin::isWebAddress(url)) {
        SImageOptions options;
        options.source = url;
        options.fit = ImageFit::cover;
        auto *image = new SImage(options);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(image, 0, 0);
    } else {
        layout->addWidget(iconTile(Icon(), 1, tint, tint), 0, 0);
    }
    const Icon icon = type == QLatin1String("video")    ? Icons::play_arrow
                      : type == QLatin1String("iframe") ? Icons::language
                                                        : Icons::image;
    auto *glyph = new SIconGlyph(icon, shown ? scheme.primary() : scheme.onSurface(), 20);
    glyph->setObjectName(icon.name());
    layout->addWidget(glyph, 0, 0, Qt::AlignCenter);
    thumb->setProperty("secili", shown);
    return thumb;
}

void DuyuruBody::showItem(int index)
{
    if (!m_pager || index < 0 || index >= m_pager->count() || index == m_shown)
        return;
    // The item left releases its player or page; the one shown builds its own.
    const QJsonArray items = gallery();
    auto replace = [this](int at, QWidget *next) {
        QWidget *old = m_pager->widget(at);
        m_pager->insertWidget(at, next);
        m_pager->removeWidget(old);
        // Out of the tree at once; freed later, as a button of it may be the sender.
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    };
    replace(m_shown, new QWidget);
    replace(index, buildMediaWidget(items[index].toObject()));
    m_shown = index;
    m_pager->setCurrentIndex(index);
    // Redraw the strip so the shown item's thumbnail carries the border.
    for (int i = 0; i < m_thumbs.size(); ++i) {
        QWidget *old = m_thumbs[i];
        QWidget *fresh = buildThumb(items[i].toObject(), i);
        old->parentWidget()->layout()->replaceWidget(old, fresh);
        old->setParent(nullptr);
        old->deleteLater();
        m_thumbs[i] = fresh;
    }
    refreshItemAction();
}

void DuyuruBody::refreshItemAction()
{
    QLayout *layout = m_actionHolder->layout();
    while (QLayoutItem *old = layout->takeAt(0)) {
        if (QWidget *w = old->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete old;
    }
    const QJsonObject item = gallery().at(m_shown).toObject();
    const QString type = item.value(QStringLiteral("type")).toString(QStringLiteral("image"));
    const QString url = item.value(QStringLiteral("url")).toString();
    const QString html = item.value(QStringLiteral("html")).toString();
    const QString link = item.value(QStringLiteral("link")).toString();
    QString text;
    Icon icon;
    std::function<void()> action;
    QPointer<DuyuruBody> self(this);
    if (type == QLatin1String("iframe")) {
        text = QStringLiteral("Sayfayı Aç");
        icon = Icons::language;
        action = [self, url] {
            if (self)
                openIframe(self, url);
        };
    } else if (!html.isEmpty() || !link.isEmpty()) {
        text = html.isEmpty() ? QStringLiteral("Bağlantıya Git") : QStringLiteral("İçeriği Görüntüle");
        icon = html.isEmpty() ? Icons::open_in_new : Icons::article;
        action = [self, html, link] {
            if (self)
                handleItemTap(self, html, link);
        };
    } else {
        return;
    }
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("ogeEylemi"));
    button->setProperty("role", QStringLiteral("outlined"));
    button->setMinimumHeight(44);
    button->setIcon(QIcon(AccountStep::glyph(icon, ThemeApplier::colors().primary())));
    connect(button, &QPushButton::clicked, this, [action] { action(); });
    layout->addWidget(button);
}

// ---- SistemDuyuruPage ----

bool SistemDuyuruPage::skipThisRun() { return process_skip; }
void SistemDuyuruPage::resetSkipThisRun() { process_skip = false; }

SistemDuyuruPage::SistemDuyuruPage(QWidget *parent) : QWidget(parent), m_api(std::make_unique<SistemApi>())
{
    setObjectName(QStringLiteral("sistemDuyuruPage"));
    const ColorScheme scheme = ThemeApplier::colors();

    auto *appBar = new QWidget;
    appBar->setObjectName(QStringLiteral("duyuruAppBar"));
    appBar->setAutoFillBackground(true);
    QPalette barPalette = appBar->palette();
    barPalette.setColor(QPalette::Window, scheme.primary());
    appBar->setPalette(barPalette);
    appBar->setFixedHeight(52);
    auto *bar = new QHBoxLayout(appBar);
    bar->setContentsMargins(8, 0, 12, 0);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("kapat"));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(QIcon(AccountStep::glyph(Icons::close, scheme.onPrimary(), 22)));
    close->setIconSize(QSize(22, 22));
    connect(close, &QPushButton::clicked, this, [this] { AccountStep::leaveAccount(this); });
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("baslik"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont titleFont = font();
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_badge = new QLabel;
    m_badge->setObjectName(QStringLiteral("duyuruSayisi"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setMinimumWidth(close->sizeHint().width());
    // Under the application's style sheet a label does not inherit its parent's palette: the bar's
    // texts take the theme's text-on-primary role.
    for (QLabel *label : {m_title, m_badge})
        QtTheme::setTextRole(label, QtTheme::kOnPrimary);
    bar->addWidget(close);
    bar->addWidget(m_title, 1);
    bar->addWidget(m_badge);

    m_body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(appBar);
    outer->addWidget(m_body, 1);
    rebuild();
    load();
}

SistemDuyuruPage::~SistemDuyuruPage() = default;

QString SistemDuyuruPage::title() const
{
    if (m_loading || !m_current)
        return kDefaultTitle;
    const QJsonValue title = m_current->get(QStringLiteral("title"));
    return title.isString() ? title.toString() : kDefaultTitle;
}

void SistemDuyuruPage::showTitle()
{
    const QString full = title();
    m_title->setToolTip(full);
    m_title->setText(m_title->fontMetrics().elidedText(full, Qt::ElideRight, std::max(m_title->width(), 200)));
}

void SistemDuyuruPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showTitle();
}

void SistemDuyuruPage::rebuild()
{
    showTitle();
    m_badge->setText(m_count > 1 ? QString::number(m_count) + QStringLiteral(" duyuru") : QString());

    QLayout *layout = m_body->layout();
    while (QLayoutItem *old = layout->takeAt(0)) {
        if (QWidget *w = old->widget()) {
            // Out of the tree at once, so lookups see only the new view; freed later since a
            // button of it may be the sender.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete old;
    }
    if (m_loading) {
        static_cast<QVBoxLayout *>(layout)->addWidget(SessionViewParts::busyCircle(40), 0, Qt::AlignCenter);
        return;
    }
    if (!m_current) {
        layout->addWidget(new QWidget);
        return;
    }
    auto *card = new StepCard(16, 20);
    card->setObjectName(QStringLiteral("duyuruKarti"));
    card->setMaximumWidth(kCardMaxWidth + 16);
    card->column()->addWidget(new DuyuruBody(*m_current, m_confirming, [this] { confirm(); }));
    layout->addWidget(AccountStep::centredCard(card));
}

void SistemDuyuruPage::load()
{
    m_loading = true;
    rebuild();
    const quint64 generation = ++m_generation;
    QCoro::connect(m_api->okunmayanDuyuruAl(), this, [this, generation](const RestResult &result) {
        if (generation != m_generation)
            return;
        m_loading = false;
        if (result.success && result.items.isEmpty()) {
            if (!m_confirmedOnce) {
                // Opened for the step but nothing to show: the back end keeps asking for a step it
                // has no content for. Restart once; the session flow then skips the step.
                if (process_skip) {
                    qInfo() << "SistemDuyuruPage: no announcement again, staying";
                    rebuild();
                    return;
                }
                process_skip = true;
            }
            AccountService::refreshAccount(this);
            return;
        }
        if (result.success) {
            m_current = result.items.first();
            m_count = int(result.items.size());
        }
        rebuild();
        if (result.success && m_current)
            m_fade = AccountStep::fadeIn(m_body, kFadeMs);
    });
}

void SistemDuyuruPage::confirm()
{
    if (m_confirming || !m_current)
        return;
    m_confirming = true;
    m_confirmedOnce = true;
    rebuild();
    QCoro::connect(m_api->duyuruOkundu(m_current->objectId()), this, [this](const RestResult &) {
        // The answer is not examined: the reload decides what is shown.
        m_confirming = false;
        load();
    });
}
