#include "core/view/first_start_page.h"

#include "core/api/sistem_api.h"
#include "core/controller/account_service.h"
#include "core/controls/message_dialog.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_view_parts.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr int kFadeMs = 400;
constexpr int kCardMaxWidth = 460;
constexpr int kCardPadding = 28;
constexpr int kCardRadius = 20;

// The tinted box under the explanation: a light primary fill and a thin primary border.
class InfoBox : public QWidget
{
public:
    InfoBox() = default;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor primary = ThemeApplier::colors().primary();
        BoxDecoration decoration;
        QColor fill = primary;
        fill.setAlphaF(0.08);
        QColor border = primary;
        border.setAlphaF(0.35);
        decoration.color = fill;
        decoration.borderColor = border;
        decoration.borderWidth = 1;
        decoration.borderRadius = 12;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBoxDecoration(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), decoration);
    }
};

// One line of the info box: a 16 px icon and a 13 pt text.
QWidget *infoRow(Icon icon, const QString &key)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new SIconGlyph(icon, ThemeApplier::colors().primary(), 16), 0, Qt::AlignTop);
    auto *label = new QLabel(Lang::txt(key));
    label->setObjectName(key);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(13);
    label->setFont(font);
    layout->addWidget(label, 1);
    return row;
}

// The round 80 px badge with the preparation icon.
class Badge : public QWidget
{
public:
    Badge()
    {
        setFixedSize(80, 80);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SIconGlyph(Icons::autorenew, ThemeApplier::colors().primary(), 40), 0,
                          Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor tint = ThemeApplier::colors().primary();
        tint.setAlphaF(0.12);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(rect());
    }
};

// The page background: a soft gradient from the surface into a light primary tint.
class GradientBackground : public QWidget
{
public:
    GradientBackground() = default;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ColorScheme scheme = ThemeApplier::colors();
        QColor tint = scheme.primary();
        tint.setAlphaF(0.06);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, scheme.surface());
        gradient.setColorAt(1, tint);
        QPainter painter(this);
        painter.fillRect(rect(), scheme.surface());
        painter.fillRect(rect(), gradient);
    }
};
}  // namespace

StepCard::StepCard(int radius, int padding, QWidget *parent)
    : QWidget(parent), m_radius(radius), m_column(new QVBoxLayout(this))
{
    // Room around the box for its shadow.
    m_column->setContentsMargins(padding + 8, padding + 8, padding + 8, padding + 8);
}

void StepCard::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ThemeApplier::colors();
    BoxDecoration decoration;
    decoration.color = scheme.surface();
    decoration.borderRadius = m_radius;
    QColor shadow = scheme.shadow();
    shadow.setAlphaF(0.12);
    decoration.shadows = {BoxShadow{shadow, QPointF(0, 4), 16, 0}};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBoxDecoration(painter, QRectF(rect()).adjusted(8, 8, -8, -8), decoration);
}

void AccountStep::leaveAccount(QWidget *context)
{
    AccountService::setCurrentAccount(nullptr);
    AccountService::refreshAccount(context);
}

QVariantAnimation *AccountStep::fadeIn(QWidget *widget, int durationMs)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto *animation = new QVariantAnimation(widget);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant &value) { effect->setOpacity(value.toDouble()); });
    // The effect renders the whole subtree off-screen: drop it once fully shown.
    QObject::connect(animation, &QVariantAnimation::finished, widget,
                     [widget] { widget->setGraphicsEffect(nullptr); });
    animation->start();
    return animation;
}

QPixmap AccountStep::glyph(Icon icon, const QColor &color, int size)
{
    return SIconGlyph::pixmap(icon, color, size);
}

QWidget *AccountStep::centredCard(QWidget *card)
{
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(card, 100);
    layout->addStretch(1);
    return SessionViewParts::centredScroll(row, 16);
}

FirstStartPage::FirstStartPage(QWidget *parent) : QWidget(parent), m_api(std::make_unique<SistemApi>())
{
    setObjectName(QStringLiteral("firstStartPage"));
    const ColorScheme scheme = ThemeApplier::colors();

    auto *close = SessionViewParts::textButton(QString(), this, [this] { AccountStep::leaveAccount(this); },
                                               Icons::close);
    close->setObjectName(QStringLiteral("kapat"));
    QFont titleFont = font();
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    QWidget *appBar = Template::DefaultAppBar(scheme.surface(), this, close, nullptr, titleFont,
                                              QStringLiteral("sistem_hazirlik"));

    auto *background = new GradientBackground;
    auto *backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *card = buildCard();
    backgroundLayout->addWidget(AccountStep::centredCard(card));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(appBar);
    outer->addWidget(background, 1);

    m_fade = AccountStep::fadeIn(card, kFadeMs);
}

FirstStartPage::~FirstStartPage() = default;

QWidget *FirstStartPage::buildCard()
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *card = new StepCard(kCardRadius, kCardPadding);
    card->setObjectName(QStringLiteral("ilkKullanimKarti"));
    card->setMaximumWidth(kCardMaxWidth + 16);
    QVBoxLayout *column = card->column();
    column->setSpacing(16);
    column->addWidget(new Badge, 0, Qt::AlignHCenter);

    QLabel *title = SessionViewParts::text(Lang::txt(QStringLiteral("sistem_guncelleme_gerekli")), 20, true);
    title->setObjectName(QStringLiteral("sistem_guncelleme_gerekli"));
    column->addWidget(title);
    QColor muted = scheme.onSurface();
    muted.setAlphaF(0.65);
    QLabel *explanation = SessionViewParts::text(Lang::txt(QStringLiteral("sistem_hazirlama_aciklamasi")), 14, false, muted);
    explanation->setObjectName(QStringLiteral("sistem_hazirlama_aciklamasi"));
    column->addWidget(explanation);

    auto *info = new InfoBox;
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(14, 12, 14, 12);
    infoColumn->setSpacing(8);
    infoColumn->addWidget(infoRow(Icons::autorenew, QStringLiteral("sistem_hazirlanacak")));
    infoColumn->addWidget(infoRow(Icons::schedule, QStringLiteral("islem_birkac_dakika_surebilir")));
    infoColumn->addWidget(infoRow(Icons::info_outline, QStringLiteral("islem_sirasinda_sayfayi_kapatmayin")));
    column->addWidget(info);

    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("sistemiHazirla"));
    m_button->setProperty("role", QStringLiteral("primary"));
    m_button->setMinimumHeight(46);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QPushButton::clicked, this, [this] { initSystem(); });
    column->addWidget(m_button);
    syncButton();
    return card;
}

void FirstStartPage::syncButton()
{
    if (m_preparing) {
        m_button->setText(Lang::txt(QStringLiteral("lutfen_bekleyin")));
        m_button->setIcon(QIcon());
        m_button->setEnabled(false);
        return;
    }
    m_button->setText(Lang::txt(QStringLiteral("sistemi_hemen_hazirla")));
    m_button->setIcon(QIcon(AccountStep::glyph(Icons::autorenew, ThemeApplier::colors().onPrimary())));
    m_button->setEnabled(true);
}

void FirstStartPage::initSystem()
{
    if (m_preparing)
        return;
    m_preparing = true;
    syncButton();
    QCoro::connect(m_api->sistemHazirla(), this, [this](const RestResult &result) {
        if (result.success) {
            AccountService::refreshAccount(this);
        } else {
            MessageDialog::show(result, this, MessageDialogType::error);
        }
        m_preparing = false;
        if (m_button)
            syncButton();
    });
}
