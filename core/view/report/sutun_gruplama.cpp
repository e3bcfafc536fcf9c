// Column grouping's controls: the strip columns are dropped on, its chips, and the group row the
// report table paints. The grouping itself is the report state's.

#include "core/view/report/sutun_gruplama.h"

#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"
#include "core/view/report/sutun_gorunum.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace SutunGorunum;

namespace {

bool g_dokunmatik = false;
// The control a column is being dragged from, while the drag runs.
QPointer<QWidget> g_kaynak;

}  // namespace

// ---- SutunGruplama ----

bool SutunGruplama::dokunmatik(const QWidget *)
{
    return g_dokunmatik;
}

void SutunGruplama::dokunmatikAyarla(bool on)
{
    g_dokunmatik = on;
}

QPixmap SutunGruplama::suruklemeGorseli(const QWidget *context, const QString &name)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QColor fill = ikincilKap(scheme);
    const QColor on = ikincilKapUstu(scheme);
    QFont font = context ? context->font() : QApplication::font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics = context ? QFontMetrics(font, context) : QFontMetrics(font);
    // Room around the chip for its shadow (elevation 4).
    constexpr int shadow = 6;
    constexpr int padding = 12;
    const int textWidth = std::min(metrics.horizontalAdvance(name), 320);
    const QSize chip(padding + 16 + 6 + textWidth + padding, std::max(metrics.height(), 16) + 16);
    const QSize size(chip.width() + 2 * shadow, chip.height() + 2 * shadow);
    const qreal ratio = context ? context->devicePixelRatioF() : qApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(shadow, shadow - 2, chip.width(), chip.height());
    for (int i = shadow; i > 0; --i) {
        QColor shade(0, 0, 0, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(box.adjusted(-i + 2, -i + 4, i - 2, i), 8 + i, 8 + i);
    }
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);
    SIconGlyph::paintGlyph(painter, QRectF(box.left() + padding, box.center().y() - 8, 16, 16),
                           Icons::account_tree, on);
    painter.setFont(font);
    painter.setPen(on);
    painter.drawText(QRectF(box.left() + padding + 16 + 6, box.top(), textWidth, box.height()),
                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                     metrics.elidedText(name, Qt::ElideRight, textWidth));
    return picture;
}

QMimeData *SutunGruplama::mimeVerisi(const QString &key)
{
    auto *data = new QMimeData;
    data->setData(kMimeTuru, key.toUtf8());
    return data;
}

QString SutunGruplama::anahtar(const QMimeData *data)
{
    if (!data || !data->hasFormat(kMimeTuru))
        return {};
    return QString::fromUtf8(data->data(kMimeTuru));
}

void SutunGruplama::surukle(QWidget *source, const QString &key, const QString &name, const QPoint &grabbedAt)
{
    if (!source || key.isEmpty())
        return;
    QPointer<QWidget> guard(source);
    auto *drag = new QDrag(source);
    drag->setMimeData(mimeVerisi(key));
    const QPixmap picture = suruklemeGorseli(source, name);
    drag->setPixmap(picture);
    const QSize logical = picture.deviceIndependentSize().toSize();
    drag->setHotSpot(QPoint(std::clamp(grabbedAt.x(), 0, std::max(logical.width() - 1, 0)),
                            std::clamp(grabbedAt.y(), 0, std::max(logical.height() - 1, 0))));
    // The dragged control shows faintly, under a grabbing hand, until the drag ends.
    auto *effect = new QGraphicsOpacityEffect(source);
    effect->setOpacity(0.4);
    source->setGraphicsEffect(effect);
    const bool hadCursor = source->testAttribute(Qt::WA_SetCursor);
    const QCursor cursor = source->cursor();
    source->setCursor(Qt::ClosedHandCursor);
    g_kaynak = source;
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    g_kaynak = nullptr;
    if (!guard)
        return;
    guard->setGraphicsEffect(nullptr);
    if (hadCursor)
        guard->setCursor(cursor);
    else
        guard->unsetCursor();
}

// ---- GruplamaCipi ----

namespace {

SChip::Params grupCipi(ReportNotifier *state, const QString &key)
{
    SChip::Params params;
    params.onDeleted = [guard = QPointer<ReportNotifier>(state), key] {
        if (guard)
            guard->gruplamaKaldir(key);
    };
    return params;
}

}  // namespace

GruplamaCipi::GruplamaCipi(ReportNotifier *state, const QString &key, int position, QWidget *parent)
    : SChip(state ? state->sutunAdi(key) : key, grupCipi(state, key), parent)
    , m_state(state)
    , m_key(key)
    , m_position(position)
{
    setObjectName(QStringLiteral("gruplamaCipi_") + key);
    setAcceptDrops(true);
    if (!SutunGruplama::dokunmatik(this))
        setCursor(Qt::OpenHandCursor);
}

bool GruplamaCipi::kabul(const QMimeData *data) const
{
    const QString key = SutunGruplama::anahtar(data);
    return !key.isEmpty() && key != m_key;
}

void GruplamaCipi::dragEnterEvent(QDragEnterEvent *event)
{
    if (!kabul(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_hover = true;
    update();
}

void GruplamaCipi::dragMoveEvent(QDragMoveEvent *event)
{
    if (kabul(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GruplamaCipi::dragLeaveEvent(QDragLeaveEvent *)
{
    m_hover = false;
    update();
}

void GruplamaCipi::dropEvent(QDropEvent *event)
{
    m_hover = false;
    update();
    if (!kabul(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QString key = SutunGruplama::anahtar(event->mimeData());
    if (QPointer<ReportNotifier> state = m_state) {
        const int position = m_position;
        // The strip may make its chips anew: the change comes after this event.
        QTimer::singleShot(0, state, [state, key, position] {
            if (state)
                state->gruplamaEkle(key, position);
        });
    }
}

void GruplamaCipi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressAt = event->position().toPoint();
    }
    SChip::mousePressEvent(event);
}

void GruplamaCipi::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || SutunGruplama::dokunmatik(this))
        return;
    if ((event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressed = false;
    SutunGruplama::surukle(this, m_key, label(), m_pressAt);
}

QColor GruplamaCipi::frameColor() const
{
    return m_hover ? ThemeApplier::colors().secondary() : SChip::frameColor();
}

// ---- GruplamaSeridi ----

GruplamaSeridi::GruplamaSeridi(ReportNotifier *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("gruplamaSeridi"));
    setAcceptDrops(true);
    m_flow = new SutunAkisDuzeni(4, 6, this);
    // The box's inside, and 6 px of space below it.
    m_flow->setContentsMargins(10, 6, 10, 6 + 6);
    if (state)
        connect(state, &ReportNotifier::changed, this, &GruplamaSeridi::yenile);
    yenile();
}

bool GruplamaSeridi::gorunur(const QWidget *context, const ReportNotifier *state)
{
    if (!state || !state->sutunFiltresiKullanilabilir())
        return false;
    return state->gruplamaVar() || !SutunGruplama::dokunmatik(context);
}

QList<GruplamaCipi *> GruplamaSeridi::cipler() const
{
    return m_flow->widgetler<GruplamaCipi>();
}

void GruplamaSeridi::yenile()
{
    ReportNotifier *state = m_state;
    if (!state)
        return;
    QStringList signature{Lang::language(), QString::number(ThemeApplier::colors().isDark())};
    for (const QString &key : std::as_const(state->gruplamaSutunlari))
        signature << key + QLatin1Char('\x1f') + state->sutunAdi(key);
    if (signature == m_signature)
        return;
    if (g_kaynak && isAncestorOf(g_kaynak)) {
        // A chip of this strip is being dragged: it stays until the drag is over.
        QTimer::singleShot(50, this, &GruplamaSeridi::yenile);
        return;
    }
    m_signature = signature;
    m_flow->temizle();
    m_openAll = nullptr;
    m_closeAll = nullptr;
    m_remove = nullptr;
    m_hint = nullptr;

    const ColorScheme scheme = ThemeApplier::colors();
    QPointer<ReportNotifier> guard = state;
    if (state->gruplamaSutunlari.isEmpty()) {
        const QColor muted = withOpacity(scheme.onSurface(), 0.85);
        auto *hint = new QWidget(this);
        hint->setObjectName(QStringLiteral("gruplamaIpucu"));
        auto *row = new QHBoxLayout(hint);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(8);
        auto *icon = new SIconGlyph(Icons::account_tree, muted, 18, hint);
        icon->setFixedSize(18, 18);
        row->addWidget(icon);
        auto *label = new SElidedLabel(Lang::txt(QStringLiteral("sutun_gruplama_birak")), hint);
        label->setObjectName(QStringLiteral("ipucu"));
        QFont font = label->font();
        font.setPixelSize(14);
        font.setWeight(QFont::Medium);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, muted);
        label->setPalette(palette);
        row->addWidget(label, 1);
        hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_hint = label;
        m_flow->addWidget(hint);
        updateGeometry();
        update();
        return;
    }

    auto *tree = new SIconGlyph(Icons::account_tree, scheme.secondary(), 16, this);
    tree->setFixedSize(16, 16);
    m_flow->addWidget(tree);
    const Icon chevron = layoutDirection() == Qt::RightToLeft ? Icons::chevron_left : Icons::chevron_right;
    for (int i = 0; i < state->gruplamaSutunlari.size(); ++i) {
        if (i > 0) {
            auto *arrow = new SIconGlyph(chevron, withOpacity(scheme.onSurface(), 0.7), 16, this);
            arrow->setFixedSize(16, 16);
            m_flow->addWidget(arrow);
        }
        m_flow->addWidget(new GruplamaCipi(state, state->gruplamaSutunlari.at(i), i, this));
    }
    auto *gap = new QWidget(this);
    gap->setFixedSize(8, 1);
    m_flow->addWidget(gap);
    QPushButton *openAll = metinDugmesi(QStringLiteral("sutun_gruplama_tumunu_ac"), QStringLiteral("tumunuAc"), this);
    connect(openAll, &QPushButton::clicked, this, [guard] {
        if (guard)
            guard->tumGruplariAcKapa(true);
    });
    QPushButton *closeAll =
        metinDugmesi(QStringLiteral("sutun_gruplama_tumunu_kapat"), QStringLiteral("tumunuKapat"), this);
    connect(closeAll, &QPushButton::clicked, this, [guard] {
        if (guard)
            guard->tumGruplariAcKapa(false);
    });
    QPushButton *remove =
        metinDugmesi(QStringLiteral("sutun_gruplama_kaldir"), QStringLiteral("gruplamayiKaldir"), this);
    remove->setIcon(ikon(Icons::layers_clear, scheme.primary(), 16, this));
    remove->setIconSize(QSize(16, 16));
    connect(remove, &QPushButton::clicked, this, [guard] {
        if (guard)
            guard->gruplamayiTemizle();
    });
    m_openAll = openAll;
    m_closeAll = closeAll;
    m_remove = remove;
    for (QPushButton *button : {openAll, closeAll, remove})
        m_flow->addWidget(button);
    updateGeometry();
    update();
}

void GruplamaSeridi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = ThemeApplier::colors();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - 6);
    painter.setBrush(withOpacity(ikincilKap(scheme), m_hover ? 0.6 : 0.18));
    painter.setPen(QPen(m_hover ? scheme.secondary() : withOpacity(scheme.onSurface(), 0.25), 1));
    painter.drawRoundedRect(box, 8, 8);
}

void GruplamaSeridi::dragEnterEvent(QDragEnterEvent *event)
{
    if (SutunGruplama::anahtar(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_hover = true;
    update();
}

void GruplamaSeridi::dragMoveEvent(QDragMoveEvent *event)
{
    if (SutunGruplama::anahtar(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_hover) {
        m_hover = true;
        update();
    }
}

void GruplamaSeridi::dragLeaveEvent(QDragLeaveEvent *)
{
    m_hover = false;
    update();
}

void GruplamaSeridi::dropEvent(QDropEvent *event)
{
    m_hover = false;
    update();
    const QString key = SutunGruplama::anahtar(event->mimeData());
    if (key.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (QPointer<ReportNotifier> state = m_state) {
        // The strip makes its chips anew: the change comes after this event.
        QTimer::singleShot(0, state, [state, key] {
            if (state)
                state->gruplamaEkle(key);
        });
    }
}

void GruplamaSeridi::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange ||
         event->type() == QEvent::PaletteChange) &&
        m_flow) {
        m_signature.clear();
        yenile();
    }
}

// ---- RaporGrupSatiri ----

double RaporGrupSatiri::opaklik(int level)
{
    return std::clamp(0.55 - 0.15 * level, 0.15, 0.55);
}

QColor RaporGrupSatiri::arkaPlan(const ColorScheme &scheme, int level)
{
    return withOpacity(ikincilKap(scheme), opaklik(level));
}

QColor RaporGrupSatiri::icerikRengi(const ColorScheme &scheme)
{
    return ikincilKapUstu(scheme);
}

QString RaporGrupSatiri::kayitMetni(const RaporGrubu &group)
{
    return Lang::txt(QStringLiteral("sutun_gruplama_kayit"))
        .replace(QStringLiteral("{sayi}"), QString::number(group.count));
}

QString RaporGrupSatiri::toplamMetni(const ReportNotifier *state, const RaporGrubu &group)
{
    QStringList parts;
    for (const auto &[key, sum] : group.sums) {
        const QString name = state ? state->sutunAdi(key) : key;
        parts << name + QStringLiteral(": ") + Template::toMoney(Template::Any(sum));
    }
    return parts.join(QStringLiteral("   "));
}

ReportCell RaporGrupSatiri::hucre(const ReportNotifier *state, std::shared_ptr<const RaporGrubu> group)
{
    ReportCell cell;
    if (!group)
        return cell;
    cell.kind = ReportCell::Kind::text;
    const QString count = kayitMetni(*group);
    const QString sums = toplamMetni(state, *group);
    cell.text = group->etiket() + QStringLiteral("  ") + count;
    if (!sums.isEmpty())
        cell.text += QStringLiteral("  ") + sums;
    cell.paintHeight = kYukseklik;
    cell.paint = [group, count, sums](QPainter *painter, const QRect &rect, Qt::LayoutDirection direction) {
        ciz(painter, rect, *group, count, sums, direction);
    };
    return cell;
}

void RaporGrupSatiri::ciz(QPainter *painter, const QRect &rect, const RaporGrubu &group, const QString &count,
                          const QString &sums, Qt::LayoutDirection direction)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QColor on = icerikRengi(scheme);
    painter->save();
    painter->fillRect(rect, arkaPlan(scheme, group.level));
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), withOpacity(scheme.outlineVariant(), 0.6));

    // Laid out left to right, then mirrored for right-to-left windows.
    const auto place = [&](const QRect &box) { return QStyle::visualRect(direction, rect, box); };
    const int start = rect.left() + 6 + 22 * group.level;
    const int end = rect.right() + 1 - 10;
    int x = start;
    const int middle = rect.top() + rect.height() / 2;
    const Icon chevron = group.open ? Icons::expand_more
                                    : (direction == Qt::RightToLeft ? Icons::chevron_left : Icons::chevron_right);
    painter->setRenderHint(QPainter::Antialiasing);
    SIconGlyph::paintGlyph(*painter, place(QRect(x, middle - 10, 20, 20)), chevron, on);
    x += 20 + 4;

    // Measured on the painter's own device, so that the measure is the drawing's.
    const QFont base = painter->font();
    QFont bold = base;
    bold.setWeight(QFont::Bold);
    QFont small = base;
    small.setPixelSize(12);
    QFont sumFont = small;
    sumFont.setWeight(QFont::DemiBold);
    QPaintDevice *device = painter->device();
    const QFontMetrics boldMetrics(bold, device);
    const QFontMetrics sumMetrics(sumFont, device);

    const QString label = group.etiket();
    const int countWidth = int(std::ceil(QFontMetricsF(small, device).horizontalAdvance(count))) + 1;
    const int fixed = 8 + countWidth + (sums.isEmpty() ? 0 : 12);
    const int free = std::max(end - x - fixed, 0);
    // The label takes what it needs of its share; with sums the two share the room.
    const int labelShare = sums.isEmpty() ? free : free / 2;
    // Whole pixels up: a text exactly as wide as its box is not cut.
    const int natural = int(std::ceil(QFontMetricsF(bold, device).horizontalAdvance(label))) + 1;
    const int labelWidth = std::min(natural, labelShare);
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter);

    painter->setPen(on);
    painter->setFont(bold);
    painter->drawText(place(QRect(x, rect.top(), labelWidth, rect.height())), int(leading | Qt::TextSingleLine),
                      boldMetrics.elidedText(label, Qt::ElideRight, labelWidth));
    x += labelWidth + 8;

    painter->setFont(small);
    painter->setPen(withOpacity(on, 0.8));
    painter->drawText(place(QRect(x, rect.top(), countWidth + 1, rect.height())), int(leading | Qt::TextSingleLine),
                      count);
    x += countWidth + 12;

    if (!sums.isEmpty()) {
        const int sumWidth = std::max(end - x, 0);
        painter->setFont(sumFont);
        painter->setPen(on);
        painter->drawText(place(QRect(x, rect.top(), sumWidth, rect.height())), int(leading | Qt::TextSingleLine),
                          sumMetrics.elidedText(sums, Qt::ElideRight, sumWidth));
    }
    painter->restore();
}
