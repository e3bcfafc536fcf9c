#include "core/controls/ozet_karti.h"

#include "core/controls/context_menu.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_layout.h"
#include "core/module/theme_manager.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>

namespace {
QLabel *line(const QString &text, int size, int weight, const std::optional<QColor> &color)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    // A label aligns by its text's own direction: a figure stays at the start edge in Arabic too.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    label->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    QString style = QStringLiteral("font-size: %1px; font-weight: %2;").arg(size).arg(weight);
    if (color)
        style += QStringLiteral(" color: %1;").arg(QtTheme::css(*color));
    label->setStyleSheet(style);
    return label;
}
}

OzetKarti::OzetKarti(OzetKartiBilgisi bilgi, QWidget *parent)
    : QWidget(parent)
    , m_bilgi(std::move(bilgi))
{
    setObjectName(QStringLiteral("ozetKarti"));
    bareColumn(this);
    rebuild();
}

QString OzetKarti::figureText(const OzetKartiBilgisi &bilgi)
{
    return bilgi.birim.isEmpty() ? bilgi.deger : bilgi.deger + QLatin1Char(' ') + bilgi.birim;
}

std::optional<QString> OzetKarti::secondaryLine(const OzetKartiBilgisi &bilgi)
{
    return bilgi.altMetinGoster ? bilgi.altMetin : std::nullopt;
}

std::optional<QColor> OzetKarti::secondaryColor(const OzetKartiBilgisi &bilgi, const QColor &errorColor)
{
    if (bilgi.altMetinRengi)
        return bilgi.altMetinRengi;
    if (bilgi.kartTuru == OzetKartiTuru::vurgulu)
        return errorColor;
    return std::nullopt;
}

void OzetKarti::rebuild()
{
    m_building = true;
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    QWidget *drawn = nullptr;
    if (const auto active = ThemeManager::instance().activeTemplate())
        drawn = active->ozetKarti(this, m_bilgi);
    m_templateWidget = drawn;
    m_shown = drawn ? drawn : standardCard();
    layout()->addWidget(m_shown);
    m_building = false;
}

QWidget *OzetKarti::standardCard()
{
    const ColorScheme scheme = ThemeApplier::colors();
    const std::optional<QString> secondary = secondaryLine(m_bilgi);
    const std::optional<QColor> accent = secondaryColor(m_bilgi, scheme.error());

    auto *row = new QWidget;
    auto *layout = bareRow(row);
    const QColor iconColor = m_bilgi.renk;
    auto *iconBox = new SDecoratedBox(new SIconGlyph(m_bilgi.ikon, iconColor, 22), [iconColor] {
        BoxDecoration look;
        look.color = withOpacity(iconColor, 0.12);
        look.borderRadius = 10;
        return look;
    }, QMargins(10, 10, 10, 10));
    layout->addWidget(iconBox, 0, Qt::AlignVCenter);
    layout->addSpacing(12);
    auto *texts = new QWidget;
    auto *column = bareColumn(texts);
    auto *figure = line(figureText(m_bilgi), 19, 700, secondary ? accent : std::nullopt);
    figure->setObjectName(QStringLiteral("ozetDeger"));
    column->addWidget(figure);
    QLabel *below = secondary ? line(*secondary, 11, 700, accent) : line(m_bilgi.etiket, 11, 400, std::nullopt);
    below->setObjectName(secondary ? QStringLiteral("ozetAltMetin") : QStringLiteral("ozetEtiket"));
    column->addWidget(below);
    layout->addWidget(texts, 1);
    if (m_bilgi.onTap) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        auto *chevron = new SIconGlyph(rtl ? Icons::chevron_left : Icons::chevron_right, scheme.onSurfaceVariant(), 14);
        chevron->setObjectName(QStringLiteral("ozetChevron"));
        layout->addWidget(chevron, 0, Qt::AlignVCenter);
    }
    QWidget *face = row;
    if (m_bilgi.onTap) {
        const TemplateAction onTap = m_bilgi.onTap;
        face = new ContextMenu(row, [onTap](bool, const QString &) { onTap(); });
    }
    return new SContentPrimaryContainer(face);
}

void OzetKarti::changeEvent(QEvent *event)
{
    // A theme or template switch: ask the template again.
    if (event->type() == QEvent::PaletteChange && !m_building)
        rebuild();
    QWidget::changeEvent(event);
}

EsitSatir::EsitSatir(QList<EsitHucre> hucreler, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("esitSatir"));
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (const EsitHucre &hucre : hucreler) {
        if (!hucre.kontrol)
            continue;
        if (!hucre.gorunur) {
            // Kept for the owner's sake, but it takes no place.
            hucre.kontrol->setParent(this);
            hucre.kontrol->hide();
            continue;
        }
        m_shown.append(hucre);
        m_policies.append(hucre.kontrol->sizePolicy().horizontalPolicy());
        m_layout->addWidget(hucre.kontrol);
    }
    if (m_shown.isEmpty())
        setFixedSize(0, 0);
    arrange();
}

QSize EsitSatir::sizeHint() const
{
    return m_shown.isEmpty() ? QSize(0, 0) : QWidget::sizeHint();
}

QSize EsitSatir::minimumSizeHint() const
{
    return m_shown.isEmpty() ? QSize(0, 0) : QWidget::minimumSizeHint();
}

void EsitSatir::arrange()
{
    const bool wide = Template::windowWidth(this) >= kWideFrom;
    if (m_arranged && wide == m_sideBySide)
        return;
    m_arranged = true;
    m_sideBySide = wide;
    m_layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (int i = 0; i < m_shown.size(); ++i) {
        // Side by side the weights alone share the width, whatever each control would like.
        QWidget *cell = m_shown[i].kontrol;
        QSizePolicy policy = cell->sizePolicy();
        policy.setHorizontalPolicy(wide ? QSizePolicy::Ignored : m_policies[i]);
        cell->setSizePolicy(policy);
        m_layout->setStretch(i, wide ? qMax(0, m_shown[i].agirlik) : 0);
    }
}

void EsitSatir::resizeEvent(QResizeEvent *event)
{
    arrange();
    QWidget::resizeEvent(event);
}

void EsitSatir::showEvent(QShowEvent *event)
{
    arrange();
    QWidget::showEvent(event);
}
