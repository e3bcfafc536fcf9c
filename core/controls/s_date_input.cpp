#include "core/controls/s_date_input.h"

#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "core/template.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QDateTime localMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}
}

SDateInput::SDateInput(std::function<void(const QDateTime &)> onChanged, Params params, QWidget *parent)
    : QWidget(parent)
    , m_onChanged(std::move(onChanged))
    , m_params(std::move(params))
{
    const QString &type = m_params.type;
    m_mode = type == QLatin1String("datetime") ? Mode::dateTime
        : type == QLatin1String("date")        ? Mode::date
        : type == QLatin1String("time")        ? Mode::time
                                               : Mode::none;
    m_first = m_params.firstDate.value_or(localMidnight(Template::kDatePickerFirstDate));
    m_last = m_params.lastDate.value_or(localMidnight(Template::kDatePickerLastDate));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_mode == Mode::none)
        return;

    const int defaultWidth = m_mode == Mode::dateTime ? 165 : m_mode == Mode::date ? 140 : 70;
    setMaximumSize(m_params.width.value_or(defaultWidth), kMaxHeight);
    m_field = m_params.controller ? m_params.controller : new QLineEdit;
    m_field->setParent(this);
    m_field->setReadOnly(true);
    m_field->setMaximumHeight(kMaxHeight);
    QFont font = m_field->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    m_field->setFont(font);
    if (m_mode == Mode::time)
        m_field->setAlignment(Qt::AlignCenter);
    m_field->installEventFilter(this);
    layout->addWidget(m_field, 0, m_mode == Mode::time ? Qt::AlignCenter : Qt::Alignment());
    setFocusProxy(m_field);

    if (m_params.initalizedValue && m_params.initalizedValue->isValid()) {
        m_value = Template::local(*m_params.initalizedValue);
        m_field->setText(Template::getDate(m_value, displayPattern()).value_or(QString()));
    }
    applyFrame();
}

QString SDateInput::displayPattern() const
{
    switch (m_mode) {
    case Mode::dateTime:
        return QStringLiteral("dd/MM/yyyy HH:mm");
    case Mode::date:
        return QStringLiteral("dd/MM/yyyy");
    case Mode::time:
        return QStringLiteral("HH:mm");
    case Mode::none:
        break;
    }
    return {};
}

QString SDateInput::reportedPattern() const
{
    switch (m_mode) {
    case Mode::dateTime:
        return QStringLiteral("yyyy-MM-dd HH:mm");
    case Mode::date:
        return QStringLiteral("yyyy-MM-dd");
    case Mode::time:
        return QStringLiteral("HH:mm");
    case Mode::none:
        break;
    }
    return {};
}

bool SDateInput::hasFrame() const
{
    return !(m_mode == Mode::date && m_params.noBorder);
}

double SDateInput::frameRadius() const
{
    const auto tpl = ThemeManager::instance().activeTemplate();
    return tpl && tpl->girisKose() ? *tpl->girisKose() : 4;
}

QColor SDateInput::focusedFrameColor() const
{
    const auto tpl = ThemeManager::instance().activeTemplate();
    if (tpl && tpl->girisOdakRengi())
        return *tpl->girisOdakRengi();
    return ModuleManager::getColors(const_cast<SDateInput *>(this)).primary();
}

int SDateInput::focusedFrameWidth() const
{
    return 2;
}

void SDateInput::applyFrame()
{
    if (!m_field)
        return;
    if (!hasFrame()) {
        m_field->setPlaceholderText(QString());
        m_field->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
        return;
    }
    m_field->setPlaceholderText(m_params.hintText);
    const ColorScheme scheme = ModuleManager::getColors(this);
    QColor disabled = scheme.onSurface();
    disabled.setAlphaF(0.12);
    const int radius = static_cast<int>(frameRadius());
    // Both frames keep the same outer size: the thinner one pads by the difference.
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: %2px; padding: 1px 9px; }"
                       "QLineEdit:focus { border: %3px solid %4; padding: 0px 8px; }"
                       "QLineEdit:disabled { border-color: %5; }")
            .arg(QtTheme::css(scheme.outline()))
            .arg(radius)
            .arg(focusedFrameWidth())
            .arg(QtTheme::css(focusedFrameColor()), QtTheme::css(disabled)));
}

QWidget *openTimePicker(QWidget *anchor, QTime initial, std::function<void(QTime)> onPicked)
{
    // A popup window: it closes on a click outside and never blocks the event loop.
    auto *popup = new QWidget(anchor, Qt::Popup);
    popup->setObjectName(QStringLiteral("timePicker"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(popup);
    auto *time = new QTimeEdit(initial.isValid() ? initial : QTime(9, 0));
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    time->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    column->addWidget(time);
    auto *confirm = new QPushButton(Lang::txt(QStringLiteral("tamam")));
    confirm->setObjectName(QStringLiteral("timePickerConfirm"));
    QObject::connect(confirm, &QPushButton::clicked, popup, [popup, time, onPicked = std::move(onPicked)] {
        const QTime picked(time->time().hour(), time->time().minute());
        popup->close();
        if (onPicked)
            onPicked(picked);
    });
    column->addWidget(confirm);
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    time->setFocus();
    return popup;
}

void SDateInput::openPicker()
{
    if (!m_field)
        return;
    if (!m_picker) {
        // A popup window: it closes on a click outside and never blocks the event loop.
        m_picker = new QWidget(this, Qt::Popup);
        auto *column = new QVBoxLayout(m_picker);
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        if (m_mode != Mode::time) {
            m_calendar = new QCalendarWidget;
            m_calendar->setLocale(turkish);
            m_calendar->setFirstDayOfWeek(turkish.firstDayOfWeek());
            m_calendar->setDateRange(m_first.date(), m_last.date());
            column->addWidget(m_calendar);
            if (m_mode == Mode::date) {
                connect(m_calendar, &QCalendarWidget::clicked, this, [this] { confirm(); });
                connect(m_calendar, &QCalendarWidget::activated, this, [this] { confirm(); });
            }
        }
        if (m_mode != Mode::date) {
            m_time = new QTimeEdit;
            m_time->setDisplayFormat(QStringLiteral("HH:mm"));
            m_time->setLocale(turkish);
            column->addWidget(m_time);
        }
        m_confirm = new QPushButton(Lang::txt(QStringLiteral("tamam")));
        connect(m_confirm, &QPushButton::clicked, this, [this] { confirm(); });
        column->addWidget(m_confirm);
    }
    const QDateTime shown = m_value.isValid() ? m_value : QDateTime::currentDateTime();
    if (m_calendar)
        m_calendar->setSelectedDate(qBound(m_first.date(), shown.date(), m_last.date()));
    if (m_time)
        m_time->setTime(QTime(shown.time().hour(), shown.time().minute()));
    m_picker->adjustSize();
    m_picker->move(m_field->mapToGlobal(QPoint(0, m_field->height())));
    m_picker->show();
    if (m_calendar)
        m_calendar->setFocus();
    else
        m_time->setFocus();
}

void SDateInput::confirm()
{
    QString report;
    const QString time = m_time ? m_time->time().toString(QStringLiteral("HH:mm")) : QString();
    const QString date = m_calendar ? m_calendar->selectedDate().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    switch (m_mode) {
    case Mode::dateTime:
        report = date + QLatin1Char(' ') + time;
        break;
    case Mode::date:
        report = date;
        break;
    case Mode::time:
        report = time;
        break;
    case Mode::none:
        return;
    }
    if (m_picker)
        m_picker->hide();
    acceptReport(report);
}

void SDateInput::acceptReport(const QString &text)
{
    if (!m_field)
        return;
    QDateTime value;
    if (m_mode == Mode::time) {
        const QTime time = QTime::fromString(text, reportedPattern());
        if (time.isValid())
            value = QDateTime(QDate(1970, 1, 1), time, Qt::LocalTime);
    } else {
        value = QDateTime::fromString(text, reportedPattern());
        if (value.isValid())
            value.setTimeSpec(Qt::LocalTime);
        // The picker keeps choices inside the limits; a report from elsewhere is held to them too.
        if (value.isValid() && (value.date() < m_first.date() || value.date() > m_last.date()))
            value = QDateTime();
    }
    if (!value.isValid())
        return;
    m_value = value;
    m_field->setText(Template::getDate(value, displayPattern()).value_or(QString()));
    if (m_onChanged)
        m_onChanged(value);
}

bool SDateInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && m_field->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            openPicker();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4) {
                openPicker();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SDateInput::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Theme and template changes show at the next build of the frame.
    if (event->type() == QEvent::PaletteChange)
        applyFrame();
}
