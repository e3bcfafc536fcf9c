#include "core/controls/calisma_saatleri_editor.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_date_input.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"
#include "core/model/account/ordered_json.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QStringList kShortNames{QStringLiteral("pzt"), QStringLiteral("sal"), QStringLiteral("car"), QStringLiteral("per"),
                              QStringLiteral("cum"), QStringLiteral("cmt"), QStringLiteral("paz")};

std::optional<GunSaatiZaman> readTime(const QJsonValue &value)
{
    const QStringList parts = value.toString().split(QLatin1Char(':'));
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return std::nullopt;
    return GunSaatiZaman{hour, minute};
}

// The day's switch, drawn at 85 % of the standard switch: a track with the thumb at its end
// while on.
class DaySwitch : public STappable
{
public:
    DaySwitch(bool on, std::function<void(bool)> onToggled)
        : m_on(on)
    {
        setFixedSize(44, 26);
        setOnTap([this, onToggled = std::move(onToggled)] {
            if (onToggled)
                onToggled(!m_on);
        });
    }
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ColorScheme scheme = ThemeApplier::colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF track(2, 4, width() - 4, height() - 8);
        painter.setPen(m_on ? Qt::NoPen : QPen(scheme.outline(), 1.5));
        painter.setBrush(m_on ? scheme.primary() : scheme.surfaceVariant());
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const double r = m_on ? 8 : 6;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const bool atEnd = m_on != rtl;
        const QPointF centre(atEnd ? track.right() - track.height() / 2 : track.left() + track.height() / 2,
                             track.center().y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_on ? scheme.onPrimary() : scheme.outline());
        painter.drawEllipse(centre, r, r);
    }

private:
    bool m_on;
};

QLabel *text(const QString &value, const QString &style, QWidget *parent = nullptr)
{
    auto *label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

BoxDecoration chipLook(double fill, double border)
{
    const QColor primary = ThemeApplier::colors().primary();
    BoxDecoration look;
    look.color = withOpacity(primary, fill);
    look.borderColor = withOpacity(primary, border);
    look.borderWidth = 1;
    look.borderRadius = 8;
    return look;
}

} // namespace

const QStringList &CalismaSaatleriEditor::dayKeys()
{
    static const QStringList keys{QStringLiteral("pazartesi"), QStringLiteral("sali"),      QStringLiteral("carsamba"),
                                  QStringLiteral("persembe"),  QStringLiteral("cuma"),      QStringLiteral("cumartesi"),
                                  QStringLiteral("pazar")};
    return keys;
}

QMap<QString, GunSaati> CalismaSaatleriEditor::defaultWeek()
{
    QMap<QString, GunSaati> week;
    for (int i = 0; i < 5; ++i)
        week.insert(dayKeys()[i], GunSaati{true, GunSaatiZaman{6, 0}, GunSaatiZaman{23, 0}});
    week.insert(dayKeys()[5], GunSaati{true, GunSaatiZaman{8, 0}, GunSaatiZaman{22, 0}});
    week.insert(dayKeys()[6], GunSaati{false, std::nullopt, std::nullopt});
    return week;
}

QMap<QString, GunSaati> CalismaSaatleriEditor::readWeek(const QString &text)
{
    QMap<QString, GunSaati> week = defaultWeek();
    if (text.trimmed().isEmpty())
        return week;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return week;
    const QJsonObject stored = document.object();
    for (const QString &key : dayKeys()) {
        const QJsonValue value = stored.value(key);
        if (!value.isObject())
            continue;
        const QJsonObject day = value.toObject();
        GunSaati read;
        read.acik = day.value(QStringLiteral("acik")) == QJsonValue(true);
        if (read.acik) {
            read.acilis = readTime(day.value(QStringLiteral("acilis")));
            read.kapanis = readTime(day.value(QStringLiteral("kapanis")));
        }
        week.insert(key, read);
    }
    return week;
}

QString CalismaSaatleriEditor::timeText(const std::optional<GunSaatiZaman> &time)
{
    if (!time)
        return QStringLiteral("--:--");
    return QStringLiteral("%1:%2").arg(time->hour, 2, 10, QLatin1Char('0')).arg(time->minute, 2, 10, QLatin1Char('0'));
}

QString CalismaSaatleriEditor::writeWeek(const QMap<QString, GunSaati> &week)
{
    // Days in week order: QJsonObject would sort them by name.
    OrderedJsonWriter out;
    for (const QString &key : dayKeys()) {
        const GunSaati day = week.value(key);
        OrderedJsonWriter entry;
        entry.add(QStringLiteral("acik"), day.acik);
        if (day.acik) {
            entry.add(QStringLiteral("acilis"), timeText(day.acilis));
            entry.add(QStringLiteral("kapanis"), timeText(day.kapanis));
        }
        out.addEncoded(key, entry.toJson());
    }
    return QString::fromUtf8(out.toJson());
}

CalismaSaatleriEditor::CalismaSaatleriEditor(const QString &initialValue, std::function<void(const QString &)> onChanged,
                                             QWidget *parent)
    : QWidget(parent)
    , m_week(readWeek(initialValue))
    , m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("calismaSaatleriEditor"));
    auto *inner = new QWidget;
    auto *column = bareColumn(inner);
    column->setSpacing(8);

    auto *quick = new QHBoxLayout;
    quick->setSpacing(8);
    const auto chip = [](Icon icon, const QString &key, std::function<void()> action) {
        auto *face = new STappable;
        face->setOnTap(action);
        face->setObjectName(QStringLiteral("quick_") + key);
        auto *row = new QHBoxLayout(face);
        row->setContentsMargins(8, 6, 8, 6);
        row->setSpacing(6);
        const QColor primary = ThemeApplier::colors().primary();
        row->addWidget(new SIconGlyph(icon, primary, 14, face));
        auto *label = text(QString(), QStringLiteral("font-size: 11px; font-weight: 600; color: %1;").arg(primary.name()), face);
        const QString full = Lang::txt(key);
        label->setText(full);
        label->setToolTip(full);
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(label, 1);
        return new SDecoratedBox(face, [] { return chipLook(0.06, 0.20); });
    };
    quick->addWidget(chip(Icons::content_copy, QStringLiteral("hafta_ici_ayni_yap"), [this] { sameOnWeekdays(); }), 1);
    quick->addWidget(chip(Icons::date_range, QStringLiteral("tum_hafta_ayni"), [this] { sameAllWeek(); }), 1);
    column->addLayout(quick);

    m_days = new QWidget(inner);
    bareColumn(m_days)->setSpacing(4);
    column->addWidget(m_days);
    rebuildDays();

    auto *frame = new SDecoratedBox(inner, [] {
        BoxDecoration look = chipLook(0.03, 0.20);
        look.borderRadius = 10;
        return look;
    }, QMargins(12, 12, 12, 12));
    bareColumn(this)->addWidget(frame);
}

void CalismaSaatleriEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstReported)
        return;
    m_firstReported = true;
    // The owner learns the week it will store after the editor's first frame.
    QTimer::singleShot(0, this, &CalismaSaatleriEditor::report);
}

void CalismaSaatleriEditor::report()
{
    if (m_onChanged) {
        const auto onChanged = m_onChanged;
        onChanged(writeWeek(m_week));
    }
}

void CalismaSaatleriEditor::setOpen(const QString &day, bool open)
{
    GunSaati &entry = m_week[day];
    entry.acik = open;
    if (open && !entry.acilis) {
        entry.acilis = GunSaatiZaman{9, 0};
        entry.kapanis = GunSaatiZaman{22, 0};
    }
    rebuildDays();
    report();
}

void CalismaSaatleriEditor::setTime(const QString &day, bool opening, GunSaatiZaman time)
{
    GunSaati &entry = m_week[day];
    (opening ? entry.acilis : entry.kapanis) = time;
    rebuildDays();
    report();
}

void CalismaSaatleriEditor::sameOnWeekdays()
{
    const GunSaati monday = m_week.value(dayKeys()[0]);
    for (int i = 1; i < 5; ++i)
        m_week[dayKeys()[i]] = monday;
    rebuildDays();
    report();
}

void CalismaSaatleriEditor::sameAllWeek()
{
    const GunSaati monday = m_week.value(dayKeys()[0]);
    for (int i = 1; i < 7; ++i)
        m_week[dayKeys()[i]] = monday;
    rebuildDays();
    report();
}

void CalismaSaatleriEditor::rebuildDays()
{
    QLayout *layout = m_days->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (int i = 0; i < dayKeys().size(); ++i)
        layout->addWidget(dayRow(i));
}

QWidget *CalismaSaatleriEditor::dayRow(int index)
{
    const QString key = dayKeys()[index];
    const GunSaati day = m_week.value(key);
    const ColorScheme scheme = ThemeApplier::colors();
    auto *rowWidget = new QWidget;
    rowWidget->setObjectName(QStringLiteral("day_") + key);
    auto *row = bareRow(rowWidget);
    row->setSpacing(6);
    const bool weekend = index >= 5;
    auto *name = text(Lang::txt(kShortNames[index]),
                      QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
                          .arg(QtTheme::css(weekend ? scheme.primary() : withOpacity(scheme.onSurface(), 0.85))));
    name->setFixedWidth(40);
    row->addWidget(name);
    auto *toggle = new DaySwitch(day.acik, [this, key](bool on) { setOpen(key, on); });
    toggle->setObjectName(QStringLiteral("switch_") + key);
    row->addWidget(toggle);
    if (day.acik) {
        row->addWidget(timeChip(key, true), 1);
        row->addWidget(text(QStringLiteral("→"), QStringLiteral("color: %1;").arg(QtTheme::css(withOpacity(scheme.onSurface(), 0.4)))));
        row->addWidget(timeChip(key, false), 1);
    } else {
        auto *closed = text(Lang::txt(QStringLiteral("kapali")),
                            QStringLiteral("font-size: 12px; font-style: italic; color: %1;")
                                .arg(QtTheme::css(withOpacity(scheme.onSurface(), 0.4))));
        closed->setObjectName(QStringLiteral("closed_") + key);
        row->addWidget(closed, 1);
    }
    return rowWidget;
}

QWidget *CalismaSaatleriEditor::timeChip(const QString &day, bool opening)
{
    const GunSaati entry = m_week.value(day);
    const std::optional<GunSaatiZaman> time = opening ? entry.acilis : entry.kapanis;
    QPointer<CalismaSaatleriEditor> self(this);
    auto *face = new STappable;
    face->setOnTap([self, face, day, opening, time] {
        const QTime start = time ? QTime(time->hour, time->minute) : QTime(9, 0);
        openTimePicker(face, start, [self, day, opening](QTime picked) {
            if (self)
                self->setTime(day, opening, GunSaatiZaman{picked.hour(), picked.minute()});
        });
    });
    face->setObjectName((opening ? QStringLiteral("opening_") : QStringLiteral("closing_")) + day);
    auto *label = text(timeText(time), QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
                                           .arg(ThemeApplier::colors().primary().name()),
                       face);
    label->setObjectName(QStringLiteral("timeText"));
    label->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(face);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(label);
    return new SDecoratedBox(face, [] { return chipLook(0.07, 0.30); });
}
