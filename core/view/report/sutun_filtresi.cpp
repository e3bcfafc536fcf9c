// The column header, the Excel-style filter window and the filter strip of a report table. The
// filter, sort and grouping themselves are the report state's.

#include "core/controls/my_custom_scroll_behavior.h"
#include "core/view/report/sutun_filtresi.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/lang/lang.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/report/sutun_gorunum.h"
#include "core/view/report/sutun_gruplama.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace SutunGorunum;

namespace {

constexpr int kMaxDepth = 14;

bool explicitlyHidden(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
}

// The child controls of a widget in their order on screen: its layout's order when it has one,
// else the order they were made in. Windows and hidden controls show nothing.
void layoutWidgets(const QLayout *layout, QList<const QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!item)
            continue;
        if (const QWidget *w = item->widget())
            out << w;
        else if (const QLayout *inner = item->layout())
            layoutWidgets(inner, out);
    }
}

QList<const QWidget *> childControls(const QWidget *widget)
{
    QList<const QWidget *> ordered;
    if (const QLayout *layout = widget->layout())
        layoutWidgets(layout, ordered);
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!ordered.contains(child))
            ordered << child;
    }
    QList<const QWidget *> shown;
    for (const QWidget *child : std::as_const(ordered)) {
        if (child->parentWidget() == widget && !child->isWindow() && !explicitlyHidden(child))
            shown << child;
    }
    return shown;
}

// An outlined button with an icon; `active` fills it with the primary container colour.
QPushButton *outlinedButton(const QString &key, Icon icon, bool active, const QString &name,
                            QWidget *parent)
{
    const ThemeData theme = ThemeApplier::current();
    const ColorScheme &scheme = theme.colorScheme;
    const QColor plain = theme.textButton.foreground.isValid() ? theme.textButton.foreground : scheme.primary();
    const QColor foreground = active ? birincilKapUstu(scheme) : plain;
    auto *button = new QPushButton(Lang::txt(key), parent);
    button->setObjectName(name);
    button->setProperty("aktif", active);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(ikon(icon, foreground, 18, parent));
    button->setIconSize(QSize(18, 18));
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 20px; padding: 6px 14px; "
                                         "background-color: %2; color: %3; font-weight: 500; }"
                                         "QPushButton:hover { background-color: %4; }")
                              .arg(css(scheme.outline()),
                                   css(active ? birincilKap(scheme) : QColor(Qt::transparent)),
                                   css(foreground),
                                   css(active ? birincilKap(scheme).darker(105) : withOpacity(plain, 0.08))));
    return button;
}

// A check box in the theme's check box colours: an outlined square, or filled with a tick, or
// filled with a dash for a mixed state.
void paintCheck(QPainter *painter, const QRectF &box, Qt::CheckState state)
{
    const ThemeData theme = ThemeApplier::current();
    const ColorScheme &scheme = theme.colorScheme;
    const QColor fill = theme.checkbox.fillSelected.isValid() ? theme.checkbox.fillSelected : scheme.primary();
    const QColor mark = theme.checkbox.checkColor.isValid() ? theme.checkbox.checkColor : scheme.onPrimary();
    const QColor frame =
        theme.checkbox.fillUnselected.isValid() ? theme.checkbox.fillUnselected : scheme.onSurfaceVariant();
    const double radius = std::min(theme.checkbox.radius, box.width() / 4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (state == Qt::Unchecked) {
        painter->setPen(QPen(frame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
        painter->restore();
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, radius, radius);
    painter->setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    const double s = box.width();
    if (state == Qt::Checked) {
        QPainterPath tick;
        tick.moveTo(box.left() + s * 0.24, box.top() + s * 0.52);
        tick.lineTo(box.left() + s * 0.42, box.top() + s * 0.70);
        tick.lineTo(box.left() + s * 0.77, box.top() + s * 0.32);
        painter->drawPath(tick);
    } else {
        const double y = box.center().y();
        painter->drawLine(QPointF(box.left() + s * 0.25, y), QPointF(box.right() - s * 0.25, y));
    }
    painter->restore();
}

double luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The counts are in the theme's outline colour, unless that colour is too faint to read on the
// dialog (a contrast below 3:1), where the muted text colour stands in.
QColor countColor()
{
    const ColorScheme scheme = ThemeApplier::colors();
    const double a = luminance(scheme.outline());
    const double b = luminance(DialogPanel::background());
    const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return contrast >= 3 ? scheme.outline() : scheme.onSurfaceVariant();
}

constexpr int kCheckInset = 12;
constexpr int kCheckSize = 18;

// The filter window's divider: a thin line in a 20 px box.
class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ThemeData theme = ThemeApplier::current();
        painter.fillRect(QRect(0, height() / 2, width(), 1),
                         theme.divider.color.isValid() ? theme.divider.color : theme.colorScheme.outlineVariant());
    }
};

// The funnel of a column that is not filtered: the outline of the filled funnel with the
// opening left clear (drawn as a path; the icon font has no outlined set).
QPainterPath outlinedFunnel()
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(7, 6);
    path.lineTo(17, 6);
    path.lineTo(11.99, 12.3);
    path.closeSubpath();
    path.moveTo(4.25, 5.61);
    path.cubicTo(6.27, 8.2, 10, 13, 10, 13);
    path.lineTo(10, 19);
    path.cubicTo(10, 19.55, 10.45, 20, 11, 20);
    path.lineTo(13, 20);
    path.cubicTo(13.55, 20, 14, 19.55, 14, 19);
    path.lineTo(14, 13);
    path.cubicTo(14, 13, 17.72, 8.2, 19.74, 5.61);
    path.cubicTo(20.25, 4.95, 19.78, 4, 18.95, 4);
    path.lineTo(5.04, 4);
    path.cubicTo(4.21, 4, 3.74, 4.95, 4.25, 5.61);
    path.closeSubpath();
    return path;
}

// The header's 16 px funnel or arrow button.
class IkonDugmesi : public QWidget
{
public:
    IkonDugmesi(std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("sutunFiltresiDugmesi"));
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
        setToolTip(Lang::txt(QStringLiteral("sutun_filtresi_ipucu")));
    }

    void set(Icon icon, const QColor &color)
    {
        if (icon == m_icon && color == m_color)
            return;
        m_icon = icon;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16);
        if (m_hover)
            painter.fillRect(rect(), withOpacity(m_color, 0.08));
        if (m_icon == Icons::filter_alt_outlined) {
            painter.translate(box.topLeft());
            painter.scale(box.width() / 24.0, box.height() / 24.0);
            painter.fillPath(outlinedFunnel(), m_color);
        } else {
            SIconGlyph::paintGlyph(painter, box, m_icon, m_color);
        }
    }
    void enterEvent(QEnterEvent *) override
    {
        m_hover = true;
        update();
    }
    void leaveEvent(QEvent *) override
    {
        m_hover = false;
        update();
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    Icon m_icon;
    QColor m_color;
    bool m_hover = false;
};

}  // namespace

// ---- SutunFiltresi ----

QString SutunFiltresi::widgetMetni(const QWidget *widget, int depth)
{
    if (!widget || depth > kMaxDepth)
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QString text = label->text();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            return document.toPlainText().trimmed();
        }
        return text.trimmed();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (!button->text().trimmed().isEmpty())
            return button->text().trimmed();
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().trimmed();
    if (const auto *caption = qobject_cast<const SButtonLabel *>(widget))
        return caption->text().trimmed();
    if (const auto *fit = dynamic_cast<const SAutoSizeText *>(widget))
        return fit->text().trimmed();
    const QList<const QWidget *> children = childControls(widget);
    if (children.size() == 1)
        return widgetMetni(children.first(), depth + 1);
    if (children.size() > 1) {
        QStringList texts;
        for (const QWidget *child : children) {
            const QString text = widgetMetni(child, depth + 1);
            if (!text.isEmpty())
                texts << text;
        }
        return texts.join(QLatin1Char(' '));
    }
    const QVariant text = widget->property("text");
    if (text.typeId() == QMetaType::QString)
        return text.toString().trimmed();
    return {};
}

QCoro::Task<bool> SutunFiltresi::tumKayitlarlaCalis(QPointer<QWidget> context, QPointer<ReportNotifier> state,
                                                    Eylem eylem)
{
    if (!context || !state)
        co_return false;
    // The window outlives a redraw of the report page.
    QPointer<QWidget> root = context->window();
    if (!state->sutunFiltresiKullanilabilir()) {
        if (!state->butunKayitlarEkranda()) {
            // "vazgec", Escape or closing the dialog answer no.
            ConfirmDialogButtons buttons;
            buttons.acceptKey = QStringLiteral("sutun_filtresi_tumunu_getir");
            buttons.cancelKey = QStringLiteral("vazgec");
            buttons.quietCancel = true;
            QCoro::Task<bool> question =
                Template::confirmDialog(root, Lang::txt(QStringLiteral("sutun_filtresi_tumu_gerekli_baslik")),
                                        Lang::txt(QStringLiteral("sutun_filtresi_tumu_gerekli_metin")), {}, {}, buttons);
            const bool yes = co_await std::move(question);
            if (!yes || !state)
                co_return false;
        }
        QCoro::Task<bool> loading = state->tumKayitlariGetir();
        const bool usable = co_await std::move(loading);
        if (!usable || !root)
            co_return false;
    }
    if (!root)
        co_return false;
    if (eylem) {
        QCoro::Task<> action = eylem(root.data());
        co_await std::move(action);
    }
    co_return true;
}

QCoro::Task<> SutunFiltresi::pencere(QPointer<QWidget> context, QPointer<ReportNotifier> state, QString key,
                                     QString name)
{
    if (!context || !state)
        co_return;
    auto *overlay = new DialogOverlay(context->window(), true);
    auto *panel = new SutunFiltresiPenceresi(state, key, name);
    overlay->setPanel(panel, {});
    overlay->open();
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    overlay->deleteLater();
}

QString SutunFiltresi::gorunen(const QString &text)
{
    return text.isEmpty() ? Lang::txt(QStringLiteral("sutun_filtresi_bos")) : text;
}

QStringList SutunFiltresi::degerSirasi(const QList<QPair<QString, int>> &counts)
{
    struct Value
    {
        QString text;
        QString folded;
    };
    std::vector<Value> values;
    values.reserve(counts.size());
    for (const auto &[text, count] : counts)
        values.push_back({text, norm(text)});
    std::stable_sort(values.begin(), values.end(), [](const Value &a, const Value &b) {
        if (a.text.isEmpty() != b.text.isEmpty())
            return b.text.isEmpty();
        return a.folded < b.folded;
    });
    QStringList sorted;
    sorted.reserve(qsizetype(values.size()));
    for (const Value &value : values)
        sorted << value.text;
    return sorted;
}

QString SutunFiltresi::filtreEtiketi(const QString &name, const QStringList &values)
{
    QStringList shown;
    for (const QString &value : values)
        shown << gorunen(value);
    QString list;
    if (shown.size() <= 2)
        list = shown.join(QStringLiteral(", "));
    else
        list = shown.mid(0, 2).join(QStringLiteral(", ")) + QStringLiteral(" +") + QString::number(shown.size() - 2);
    return name + QStringLiteral(" = ") + list;
}

// ---- SutunBaslik ----

SutunBaslik::SutunBaslik(ReportNotifier *state, const QString &key, const QString &name, bool centred,
                         QWidget *textControl, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_key(key)
    , m_name(name)
    , m_centred(centred)
    , m_textControl(textControl)
{
    setObjectName(QStringLiteral("sutunBaslik_") + key);
    // Dragging a header moves it onto the grouping strip; it never scrolls the table.
    setProperty(MyCustomScrollBehavior::kNoDragScroll, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_tapArea = new QWidget(this);
    m_tapArea->setObjectName(QStringLiteral("baslikMetni"));
    auto *inner = new QHBoxLayout(m_tapArea);
    inner->setContentsMargins(0, 0, 0, 0);
    if (textControl) {
        textControl->setParent(m_tapArea);
        // Taps on the text are the header's.
        textControl->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(textControl);
    }
    QPointer<SutunBaslik> self(this);
    m_button = new IkonDugmesi(
        [self] {
            if (self)
                QCoro::connect(self->ikonDokunusu(), self.data(), [] {});
        },
        this);
    if (centred) {
        row->addStretch();
        row->addWidget(m_tapArea);
        row->addWidget(m_button);
        row->addStretch();
    } else {
        row->addWidget(m_tapArea, 1);
        row->addWidget(m_button);
    }
    if (state)
        connect(state, &ReportNotifier::changed, this, &SutunBaslik::yenile);
    yenile();
}

Icon SutunBaslik::ikon() const
{
    if (!m_state)
        return Icons::filter_alt_outlined;
    if (m_state->sutunFiltresi(m_key))
        return Icons::filter_alt;
    if (m_state->siralamaSutunu == m_key)
        return m_state->artan ? Icons::arrow_upward : Icons::arrow_downward;
    return Icons::filter_alt_outlined;
}

QColor SutunBaslik::ikonRengi() const
{
    const bool marked = m_state && (m_state->sutunFiltresi(m_key) || m_state->siralamaSutunu == m_key);
    if (marked)
        return ThemeApplier::colors().secondary();
    return withOpacity(palette().color(QPalette::WindowText), 0.55);
}

bool SutunBaslik::suruklenebilir() const
{
    return m_state && !SutunGruplama::dokunmatik(this) && m_state->sutunFiltresiKullanilabilir();
}

void SutunBaslik::yenile()
{
    const bool supported = m_state && m_state->sutunFiltresiDestekli();
    m_button->setVisible(supported);
    static_cast<IkonDugmesi *>(m_button)->set(ikon(), ikonRengi());
    m_tapArea->setToolTip(supported ? Lang::txt(QStringLiteral("sutun_siralama_tikla_ipucu")) : QString());
    if (supported)
        m_tapArea->setCursor(Qt::PointingHandCursor);
    else
        m_tapArea->unsetCursor();
}

QCoro::Task<> SutunBaslik::siralamaDokunusu()
{
    QPointer<ReportNotifier> state = m_state;
    const QString key = m_key;
    if (!state || !state->sutunFiltresiDestekli())
        co_return;
    if (!state->sutunFiltresiKullanilabilir()) {
        // Named first: no temporaries live across the suspension.
        SutunFiltresi::Eylem sort = [state, key](QWidget *) -> QCoro::Task<> {
            if (state)
                state->siralamaAyarla(key, true);
            co_return;
        };
        QCoro::Task<bool> loading = SutunFiltresi::tumKayitlarlaCalis(this, state, std::move(sort));
        co_await std::move(loading);
        co_return;
    }
    if (state->siralamaSutunu == key && state->artan)
        state->siralamaAyarla(key, false);
    else if (state->siralamaSutunu == key)
        state->siralamaAyarla(std::nullopt);
    else
        state->siralamaAyarla(key, true);
}

QCoro::Task<> SutunBaslik::ikonDokunusu()
{
    QPointer<ReportNotifier> state = m_state;
    const QString key = m_key;
    const QString name = m_name;
    if (!state || !state->sutunFiltresiDestekli())
        co_return;
    SutunFiltresi::Eylem open = [state, key, name](QWidget *root) -> QCoro::Task<> {
        QCoro::Task<> window = SutunFiltresi::pencere(root, state, key, name);
        co_await std::move(window);
    };
    QCoro::Task<bool> loading = SutunFiltresi::tumKayitlarlaCalis(this, state, std::move(open));
    co_await std::move(loading);
}

void SutunBaslik::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_dragged = false;
        m_pressAt = event->position().toPoint();
    }
    event->accept();
}

void SutunBaslik::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || m_dragged || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!suruklenebilir())
        return;
    m_dragged = true;
    m_pressed = false;
    SutunGruplama::surukle(this, m_key, m_name, m_pressAt);
}

void SutunBaslik::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && !m_dragged && event->button() == Qt::LeftButton &&
                     m_tapArea->geometry().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        QCoro::connect(siralamaDokunusu(), this, [] {});
}

void SutunBaslik::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new theme or template: the icon's colours follow.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_button)
        yenile();
}

// ---- SutunFiltresiSeridi ----

SutunFiltresiSeridi::SutunFiltresiSeridi(ReportNotifier *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("sutunFiltresiSeridi"));
    m_flow = new SutunAkisDuzeni(6, 6, this);
    m_flow->setContentsMargins(0, 0, 0, 6);
    if (state)
        connect(state, &ReportNotifier::changed, this, &SutunFiltresiSeridi::yenile);
    yenile();
}

void SutunFiltresiSeridi::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_flow) {
        m_signature.clear();
        yenile();
    }
}

bool SutunFiltresiSeridi::gorunur(const ReportNotifier *state)
{
    return state && state->sutunFiltresiKullanilabilir() && state->sutunFiltresiVar();
}

QString SutunFiltresiSeridi::ad(const QString &key) const
{
    return m_state ? m_state->sutunAdi(key) : key;
}

QList<SChip *> SutunFiltresiSeridi::cipler() const
{
    return m_flow->widgetler<SChip>();
}

void SutunFiltresiSeridi::yenile()
{
    ReportNotifier *state = m_state;
    if (!state)
        return;
    QStringList signature{Lang::language(), QString::number(state->items.size()),
                          QString::number(state->loadedItems.size())};
    for (const SutunFiltresiGirdisi &filter : std::as_const(state->sutunFiltreleri))
        signature << filter.key + QLatin1Char('\x1f') + ad(filter.key) + QLatin1Char('\x1f') +
                         filter.values.join(QLatin1Char('\x1e'));
    if (state->siralamaSutunu)
        signature << QStringLiteral("sort:") + *state->siralamaSutunu + (state->artan ? "+" : "-") +
                         ad(*state->siralamaSutunu);
    if (signature == m_signature)
        return;
    m_signature = signature;
    m_flow->temizle();
    m_badge = nullptr;
    m_clear = nullptr;

    QPointer<ReportNotifier> guard = state;
    QPointer<SutunFiltresiSeridi> self(this);
    for (const SutunFiltresiGirdisi &filter : std::as_const(state->sutunFiltreleri)) {
        const QString key = filter.key;
        const QString name = ad(key);
        SChip::Params params;
        params.icon = Icons::filter_alt;
        params.iconColor = ThemeApplier::colors().secondary();
        params.onPressed = [self, guard, key, name] {
            if (self && guard)
                QCoro::connect(SutunFiltresi::pencere(self.data(), guard, key, name), self.data(), [] {});
        };
        params.onDeleted = [guard, key] {
            if (guard)
                guard->sutunFiltresiAyarla(key, std::nullopt);
        };
        auto *chip = new SChip(SutunFiltresi::filtreEtiketi(name, filter.values), params, this);
        chip->setObjectName(QStringLiteral("filtreCipi_") + key);
        m_flow->addWidget(chip);
    }
    if (state->siralamaSutunu) {
        const QString key = *state->siralamaSutunu;
        const QString name = ad(key);
        SChip::Params params;
        params.icon = state->artan ? Icons::arrow_upward : Icons::arrow_downward;
        params.iconColor = ThemeApplier::colors().secondary();
        params.onPressed = [self, guard, key, name] {
            if (self && guard)
                QCoro::connect(SutunFiltresi::pencere(self.data(), guard, key, name), self.data(), [] {});
        };
        params.onDeleted = [guard] {
            if (guard)
                guard->siralamaAyarla(std::nullopt);
        };
        auto *chip = new SChip(Lang::txt(QStringLiteral("sutun_filtresi_siralama")) + QStringLiteral(": ") + name,
                               params, this);
        chip->setObjectName(QStringLiteral("siralamaCipi"));
        m_flow->addWidget(chip);
    }
    const ColorScheme scheme = ThemeApplier::colors();
    if (!state->sutunFiltreleri.isEmpty()) {
        auto *badge = new QLabel(Lang::txt(QStringLiteral("sutun_filtresi_gosterilen"))
                                     .replace(QStringLiteral("{gosterilen}"), QString::number(state->items.size()))
                                     .replace(QStringLiteral("{toplam}"), QString::number(state->loadedItems.size())),
                                 this);
        badge->setObjectName(QStringLiteral("gosterilenSayac"));
        badge->setTextFormat(Qt::PlainText);
        const QColor on = ikincilKapUstu(scheme);
        badge->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border-radius: 12px; "
                                            "padding: 4px 10px; font-size: 13px; font-weight: 600; }")
                                 .arg(css(ikincilKap(scheme)), css(on)));
        m_badge = badge;
        m_flow->addWidget(badge);
    }
    QPushButton *clear = metinDugmesi(QStringLiteral("sutun_filtresi_temizle"), QStringLiteral("temizle"), this);
    clear->setIcon(ikon(Icons::filter_alt_off, scheme.primary(), 16, this));
    clear->setIconSize(QSize(16, 16));
    connect(clear, &QPushButton::clicked, this, [guard] {
        if (guard)
            guard->sutunFiltreleriniTemizle();
    });
    m_clear = clear;
    m_flow->addWidget(clear);
    updateGeometry();
}

// ---- The filter window ----

// The window's list of values: one row per value the search shows, with its tick and count.
class SutunDegerModeli : public QAbstractListModel
{
public:
    static constexpr int DegerRolu = Qt::UserRole + 1;
    static constexpr int SayiRolu = Qt::UserRole + 2;

    explicit SutunDegerModeli(SutunFiltresiPenceresi *window)
        : QAbstractListModel(window)
        , m_window(window)
    {
    }

    void yenile()
    {
        beginResetModel();
        endResetModel();
    }
    void isaretlerDegisti()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_window->gorunenDegerler().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const QString &value = m_window->gorunenDegerler().at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return SutunFiltresi::gorunen(value);
        case Qt::CheckStateRole:
            return m_window->secili(value) ? Qt::Checked : Qt::Unchecked;
        case DegerRolu:
            return value;
        case SayiRolu:
            return m_window->sayi(value);
        default:
            return {};
        }
    }

private:
    SutunFiltresiPenceresi *m_window;
};

namespace {

constexpr int kTileHeight = 44;

// One value's tile: the check box, the value in at most two lines (the empty value in
// italics) and its count at the end.
class DegerDelegesi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {0, kTileHeight}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ColorScheme scheme = ThemeApplier::colors();
        const QRect r = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        painter->save();
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(r, withOpacity(scheme.onSurface(), 0.05));
        // The check box.
        const QRect box = QStyle::visualRect(
            direction, r, QRect(r.left() + kCheckInset, r.center().y() - kCheckSize / 2 + 1, kCheckSize, kCheckSize));
        paintCheck(painter, box, index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Checked : Qt::Unchecked);

        // The count at the end.
        QFont countFont = option.font;
        countFont.setPixelSize(12);
        const QString count = QString::number(index.data(SutunDegerModeli::SayiRolu).toInt());
        const int countWidth = QFontMetrics(countFont, painter->device()).horizontalAdvance(count);
        const QRect countRect = QStyle::visualRect(
            direction, r, QRect(r.right() - 12 - countWidth, r.top(), countWidth + 1, r.height()));
        painter->setFont(countFont);
        painter->setPen(countColor());
        painter->drawText(countRect, int(Qt::AlignVCenter | Qt::AlignRight), count);

        // The value, at most two lines.
        QFont titleFont = option.font;
        titleFont.setItalic(index.data(SutunDegerModeli::DegerRolu).toString().isEmpty());
        const int left = r.left() + kCheckInset + kCheckSize + 16;
        const int right = r.right() - 12 - countWidth - 12;
        const QRect titleRect =
            QStyle::visualRect(direction, r, QRect(left, r.top(), std::max(right - left, 0), r.height()));
        painter->setFont(titleFont);
        painter->setPen(scheme.onSurface());
        drawTwoLines(painter, titleRect, index.data(Qt::DisplayRole).toString(), titleFont, direction);
        painter->restore();
    }

private:
    static void drawTwoLines(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
                             Qt::LayoutDirection direction)
    {
        const QFontMetrics metrics(font, painter->device());
        QTextLayout layout(text, font, painter->device());
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textOption.setTextDirection(direction);
        layout.setTextOption(textOption);
        QStringList lines;
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(rect.width());
            if (lines.size() == 1) {
                // The second line takes the rest, cut with an ellipsis.
                lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, rect.width());
                break;
            }
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        const int height = int(lines.size()) * metrics.height();
        int y = rect.top() + (rect.height() - height) / 2;
        const Qt::Alignment alignment = QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter);
        for (const QString &line : std::as_const(lines)) {
            painter->drawText(QRect(rect.left(), y, rect.width(), metrics.height()),
                              int(alignment | Qt::TextSingleLine),
                              line);
            y += metrics.height();
        }
    }
};

// The tristate "all" tile: a tap never cycles by itself, the window decides the new state. It is
// drawn like the value tiles below it.
class HepsiKutusu : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

    QSize sizeHint() const override
    {
        return {kCheckInset + kCheckSize + 16 + fontMetrics().horizontalAdvance(text()) + 12, 40};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ColorScheme scheme = ThemeApplier::colors();
        const Qt::LayoutDirection direction = layoutDirection();
        const QRect r = rect();
        if (underMouse())
            painter.fillRect(r, withOpacity(scheme.onSurface(), 0.05));
        paintCheck(&painter,
                   QStyle::visualRect(direction, r,
                                      QRect(r.left() + kCheckInset, r.center().y() - kCheckSize / 2 + 1, kCheckSize,
                                            kCheckSize)),
                   checkState());
        const QRect textRect = QStyle::visualRect(
            direction, r,
            QRect(r.left() + kCheckInset + kCheckSize + 16, r.top(), r.width() - kCheckInset - kCheckSize - 28,
                  r.height()));
        painter.setPen(scheme.onSurface());
        painter.setFont(font());
        painter.drawText(textRect,
                         int(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine),
                         fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
    }

    void nextCheckState() override {}
    // The whole tile takes the tap, not only the box and its caption.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

}  // namespace

SutunFiltresiPenceresi::SutunFiltresiPenceresi(ReportNotifier *state, const QString &key, const QString &name,
                                               QWidget *parent)
    : DialogPanel(parent)
    , m_state(state)
    , m_key(key)
{
    setObjectName(QStringLiteral("sutunFiltresiPenceresi"));
    // The values and how many rows the other columns' filters keep of each.
    const QList<QPair<QString, int>> counts = state->degerSayilari(key);
    for (const auto &[text, count] : counts)
        m_counts.insert(text, count);
    m_values = SutunFiltresi::degerSirasi(counts);
    const SutunFiltresiGirdisi *filter = state->sutunFiltresi(key);
    m_hadFilter = filter != nullptr;
    m_selection = filter ? filter->values : m_values;
    m_selected = QSet<QString>(m_selection.begin(), m_selection.end());
    m_visible = m_values;

    const ColorScheme scheme = ThemeApplier::colors();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(0);

    auto *title = new SElidedLabel(name, this);
    title->setObjectName(QStringLiteral("baslik"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    title->setMaximumWidth(kGenislik);
    column->addWidget(title);
    column->addSpacing(16);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("icerik"));
    content->setFixedWidth(kGenislik);
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    // Sort buttons.
    const bool sortedHere = state->siralamaSutunu == key;
    auto *sortRow = new QHBoxLayout;
    sortRow->setSpacing(8);
    QPointer<SutunFiltresiPenceresi> self(this);
    const auto sortButton = [&](bool ascending) {
        QPushButton *button = outlinedButton(
            ascending ? QStringLiteral("sutun_filtresi_artan") : QStringLiteral("sutun_filtresi_azalan"),
            ascending ? Icons::arrow_upward : Icons::arrow_downward,
            sortedHere && state->artan == ascending, ascending ? QStringLiteral("artan") : QStringLiteral("azalan"),
            content);
        connect(button, &QPushButton::clicked, this, [self, ascending] {
            if (!self || !self->m_state)
                return;
            self->m_state->siralamaAyarla(self->m_key, ascending);
            self->bitir();
        });
        sortRow->addWidget(button, 1);
    };
    sortButton(true);
    sortButton(false);
    body->addLayout(sortRow);
    if (sortedHere) {
        QPushButton *remove =
            metinDugmesi(QStringLiteral("sutun_filtresi_siralamayi_kaldir"), QStringLiteral("siralamayiKaldir"), content);
        connect(remove, &QPushButton::clicked, this, [self] {
            if (!self || !self->m_state)
                return;
            self->m_state->siralamaAyarla(std::nullopt);
            self->bitir();
        });
        body->addWidget(remove, 0, Qt::AlignLeading);
    }
    body->addSpacing(8);

    // Grouping button.
    const bool grouped = state->gruplamaSutunlari.contains(key);
    QPushButton *group =
        outlinedButton(grouped ? QStringLiteral("sutun_gruplama_cikar") : QStringLiteral("sutun_gruplama_grupla"),
                       Icons::account_tree, grouped, QStringLiteral("grupla"), content);
    connect(group, &QPushButton::clicked, this, [self, grouped] {
        if (!self || !self->m_state)
            return;
        if (grouped)
            self->m_state->gruplamaKaldir(self->m_key);
        else
            self->m_state->gruplamaEkle(self->m_key);
        self->bitir();
    });
    body->addWidget(group);
    body->addWidget(new Divider(content));

    // Search.
    m_search = new QLineEdit(content);
    m_search->setObjectName(QStringLiteral("arama"));
    m_search->setPlaceholderText(Lang::txt(QStringLiteral("arama")));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(ikon(Icons::search, scheme.onSurfaceVariant(), 20, this),
                        QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(38);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 2px 6px; "
                                           "background: transparent; color: %2; }"
                                           "QLineEdit:focus { border: 2px solid %3; }")
                                .arg(css(scheme.outline()), css(scheme.onSurface()), css(scheme.primary())));
    connect(m_search, &QLineEdit::textChanged, this, &SutunFiltresiPenceresi::aramaYap);
    body->addWidget(m_search);
    body->addSpacing(6);

    // The "all" tile.
    m_all = new HepsiKutusu(Lang::txt(QStringLiteral("sutun_filtresi_hepsi")), content);
    m_all->setObjectName(QStringLiteral("hepsi"));
    m_all->setTristate(true);
    QFont allFont = m_all->font();
    allFont.setWeight(QFont::DemiBold);
    m_all->setFont(allFont);
    m_all->setMinimumHeight(40);
    m_all->setAttribute(Qt::WA_Hover);
    m_all->setCursor(Qt::PointingHandCursor);
    connect(m_all, &QCheckBox::clicked, this, &SutunFiltresiPenceresi::hepsiniDegistir);
    body->addWidget(m_all);

    // The values.
    m_model = new SutunDegerModeli(this);
    m_list = new QListView(content);
    m_list->setObjectName(QStringLiteral("degerler"));
    m_list->setFixedHeight(kListeYuksekligi);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setItemDelegate(new DegerDelegesi(m_list));
    m_list->setModel(m_model);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setCursor(Qt::PointingHandCursor);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        degerDegistir(index.data(SutunDegerModeli::DegerRolu).toString());
    });
    body->addWidget(m_list);
    // A window lower than the dialog scrolls its content; the title and actions stay. The room
    // kept for its scroll bar comes out of the end margin.
    auto *scroll = new DialogScrollArea(content, this);
    column->addWidget(scroll, 1);
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    column->setContentsMargins(24, 20, std::max(24 - bar, 8), 16);
    column->addSpacing(16);

    // Actions.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch();
    if (m_hadFilter) {
        QPushButton *remove = metinDugmesi(QStringLiteral("sutun_filtresi_kaldir"), QStringLiteral("kaldir"), this);
        connect(remove, &QPushButton::clicked, this, [self] {
            if (!self || !self->m_state)
                return;
            self->m_state->sutunFiltresiAyarla(self->m_key, std::nullopt);
            self->bitir();
        });
        actions->addWidget(remove);
    }
    QPushButton *cancel = metinDugmesi(QStringLiteral("iptal"), QStringLiteral("iptal"), this);
    connect(cancel, &QPushButton::clicked, this, [self] {
        if (self)
            self->bitir();
    });
    actions->addWidget(cancel);
    m_apply = new QPushButton(Lang::txt(QStringLiteral("sutun_filtresi_uygula")), this);
    m_apply->setObjectName(QStringLiteral("uygula"));
    m_apply->setProperty("role", QStringLiteral("primary"));
    m_apply->setCursor(Qt::PointingHandCursor);
    connect(m_apply, &QPushButton::clicked, this, [self] {
        if (!self || !self->m_state || self->m_selection.isEmpty())
            return;
        const bool everything = std::all_of(self->m_values.cbegin(), self->m_values.cend(),
                                            [&](const QString &value) { return self->m_selected.contains(value); });
        if (everything)
            self->m_state->sutunFiltresiAyarla(self->m_key, std::nullopt);
        else
            self->m_state->sutunFiltresiAyarla(self->m_key, self->m_selection);
        self->bitir();
    });
    actions->addWidget(m_apply);
    actions->setContentsMargins(0, 0, 24 - std::max(24 - bar, 8), 0);
    column->addLayout(actions);
    yenile();
}

SutunFiltresiPenceresi::~SutunFiltresiPenceresi() = default;

void SutunFiltresiPenceresi::degerDegistir(const QString &value)
{
    if (m_selected.contains(value)) {
        m_selected.remove(value);
        m_selection.removeAll(value);
    } else {
        m_selected.insert(value);
        m_selection.append(value);
    }
    m_model->isaretlerDegisti();
    yenile();
}

void SutunFiltresiPenceresi::hepsiniDegistir()
{
    const bool all = !m_visible.isEmpty() &&
                     std::all_of(m_visible.cbegin(), m_visible.cend(),
                                 [this](const QString &value) { return m_selected.contains(value); });
    for (const QString &value : std::as_const(m_visible)) {
        if (all) {
            m_selected.remove(value);
            m_selection.removeAll(value);
        } else if (!m_selected.contains(value)) {
            m_selected.insert(value);
            m_selection.append(value);
        }
    }
    m_model->isaretlerDegisti();
    yenile();
}

void SutunFiltresiPenceresi::aramaYap(const QString &text)
{
    m_searchText = text;
    const QString wanted = SutunFiltresi::norm(text);
    m_visible.clear();
    for (const QString &value : std::as_const(m_values)) {
        if (wanted.isEmpty() || SutunFiltresi::norm(SutunFiltresi::gorunen(value)).contains(wanted))
            m_visible << value;
    }
    m_model->yenile();
    yenile();
}

void SutunFiltresiPenceresi::yenile()
{
    int ticked = 0;
    for (const QString &value : std::as_const(m_visible)) {
        if (m_selected.contains(value))
            ++ticked;
    }
    Qt::CheckState state = Qt::Unchecked;
    if (!m_visible.isEmpty() && ticked == m_visible.size())
        state = Qt::Checked;
    else if (ticked > 0)
        state = Qt::PartiallyChecked;
    m_all->setCheckState(state);
    m_apply->setEnabled(!m_selection.isEmpty());
}

void SutunFiltresiPenceresi::bitir()
{
    if (DialogOverlay *overlay = DialogOverlay::of(this))
        overlay->closeWith(true);
}
