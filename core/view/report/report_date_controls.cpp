#include "core/view/report/report_date_controls.h"

#include "core/controller/account_service.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/template.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kGap = 6;
constexpr int kTypeWidth = 160;
constexpr int kPickerWidth = 120;
constexpr int kMonthWidth = 120;
constexpr int kMonthHeight = 35;

QList<SDropDownItem> translatedChoices(const QStringList &values)
{
    QList<SDropDownItem> items;
    for (const QString &value : values)
        items.append(makeDropItem(value, Lang::txt(QStringLiteral("f_") + value)));
    return items;
}

// A field text ("2024-05-01 00:00:00.000") as the picker shows it.
QString shownDay(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<QDateTime> value = Template::toDate(text);
    return value ? value->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
}  // namespace

ReportDateControls::ReportDateControls(ReportDateRange range, ReportDateOptions options, OnChange onChange,
                                       QWidget *parent)
    : QWidget(parent)
    , m_range(std::move(range))
    , m_options(options)
    , m_onChange(std::move(onChange))
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(kGap);
    // The bar lays its filters side by side; none of them grows.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rebuild();
}

void ReportDateControls::setRange(ReportDateRange range)
{
    m_range = std::move(range);
    rebuild();
}

void ReportDateControls::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

bool ReportDateControls::restrictedToToday(const ReportDateOptions &options)
{
    return options.sadeceBugunFinansKontrol && AccountService::sadeceBugunFinans();
}

void ReportDateControls::report(const ReportDateChange &change)
{
    // The owner may rebuild the bar from here: nothing of this object is touched afterwards.
    const OnChange onChange = m_onChange;
    if (onChange)
        onChange(change);
}

QWidget *ReportDateControls::datePicker(const QString &name, const QString &hintKey, const QString &text,
                                        std::function<ReportDateChange(const QDate &)> pick)
{
    auto *field = new QLineEdit;
    field->setText(shownDay(text));
    const QString hint = Lang::txt(hintKey);
    Template::getDateTimeWidget(field, hint, [this, pick = std::move(pick)](const QDateTime &picked) {
        report(pick(picked.date()));
    });
    auto *frame = new SInputDecoration(hint, field, 40, kPickerWidth);
    frame->setObjectName(name);
    return frame;
}

void ReportDateControls::rebuild()
{
    // Old controls may be the sender of the pick that led here: they go later.
    for (QWidget *old : std::as_const(m_controls)) {
        old->hide();
        old->deleteLater();
    }
    m_controls.clear();

    if (restrictedToToday(m_options))
        return;

    const QString type = m_range.dateFilter;
    const bool full = !m_options.disableTimeSelect && !m_options.showOnlySingleTime;
    auto add = [this](QWidget *control) {
        m_row->addWidget(control);
        showAddedChild(control);
        m_controls.append(control);
    };

    if (full && (type != ReportDates::kAll || m_options.quickRangesInAllMode)) {
        const qsizetype count = m_options.gelecekTarihSecimi ? ReportDates::kQuickKeys.size() : 3;
        for (const QString &key : ReportDates::kQuickKeys.first(count)) {
            auto *button = new QPushButton(Lang::txt(key));
            button->setObjectName(QStringLiteral("quick_") + key);
            button->setProperty("role", QStringLiteral("text"));
            button->setCursor(Qt::PointingHandCursor);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            connect(button, &QPushButton::clicked, this, [this, key] {
                report(ReportDates::quickRange(m_range, key, m_clock()));
            });
            add(button);
        }
    }

    if (full) {
        auto *chooser = new SDropDown(
            translatedChoices(ReportDates::typeChoices(m_options.hideAllDateSelect)),
            [this](SDropDownItem item) {
                if (!item)
                    return;
                if (const auto change = ReportDates::chooseType(m_range, item->id, m_clock()))
                    report(*change);
            },
            SDropDownValue(type));
        auto *frame = new SInputDecoration(Lang::txt(QStringLiteral("tarih_turu")), chooser, 40, kTypeWidth);
        frame->setObjectName(QStringLiteral("dateType"));
        add(frame);
    }

    if (!m_options.disableTimeSelect && type == ReportDates::kOneDate) {
        add(datePicker(QStringLiteral("singleDate"), QStringLiteral("tarih"), m_range.startText,
                       [this](const QDate &day) { return ReportDates::pickSingleDay(m_range, day); }));
    }

    if (full && type == ReportDates::kMonth) {
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months.append(QString::number(m));
        SDropDownOptions options;
        options.useBorder = true;
        auto *chooser = new SDropDown(
            translatedChoices(months),
            [this](SDropDownItem item) {
                if (!item)
                    return;
                if (const auto change = ReportDates::chooseMonth(m_range, item->id, m_clock()))
                    report(*change);
            },
            SDropDownValue(m_range.selectedMount), options);
        chooser->setObjectName(QStringLiteral("month"));
        chooser->setFixedSize(kMonthWidth, kMonthHeight);
        add(chooser);
    }

    if (type == ReportDates::kTwoDate || type == ReportDates::kMonth) {
        add(datePicker(QStringLiteral("startDate"), QStringLiteral("baslama_tarih"), m_range.startText,
                       [this](const QDate &day) { return ReportDates::pickStart(m_range, day); }));
        add(datePicker(QStringLiteral("endDate"), QStringLiteral("bitis_tarih"), m_range.endText,
                       [this](const QDate &day) { return ReportDates::pickEnd(m_range, day); }));
    }
}
