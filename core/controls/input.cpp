#include "core/controls/input.h"

#include "core/controls/s_box.h"
#include "core/controls/s_date_input.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"
#include "core/theme/theme_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr double kOutlineRadius = 4;

QLabel *whiteCaption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font(ThemeFonts::family(QStringLiteral("OpenSans")));
    font.setPixelSize(16);
    font.setWeight(QFont::Light);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The birth-date field and its message; validates at every change of the controller.
class BirthdayField : public QWidget
{
public:
    explicit BirthdayField(STextController *controller)
        : m_controller(controller)
    {
        setObjectName(QStringLiteral("birthdayInput"));
        auto *column = bareColumn(this);
        column->setSpacing(2);
        STextInputOptions options;
        options.hintText = QStringLiteral("dd/mm/yyy");
        options.radius = kOutlineRadius;
        options.inputFormatters = QList<InputFilter>{UpperCaseTextFormatter(), InputFilters::mask(QStringLiteral("##/##/####"))};
        options.keyboardType = Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText;
        // Typing reaches the controller without its change signal: the field reports it here.
        options.onChange = [this](const QString &) { validate(); };
        m_field = new STextInput(controller, std::move(options), this);
        column->addWidget(m_field);
        m_message = new QLabel(Lang::txt(QStringLiteral("hatali_tarih")), this);
        m_message->setObjectName(QStringLiteral("birthdayError"));
        m_message->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(ThemeApplier::colors().error().name()));
        column->addWidget(m_message);
        // A text the page puts into the controller is checked too.
        if (controller)
            connect(controller, &STextController::changed, this, [this] { validate(); });
        validate();
    }

private:
    void validate()
    {
        const bool valid = !m_controller || Input::isValidBirthday(m_controller->text());
        m_field->setShowsError(!valid);
        m_message->setVisible(!valid);
    }

    QPointer<STextController> m_controller;
    STextInput *m_field;
    QLabel *m_message;
};

} // namespace

RaisedGradientButton::RaisedGradientButton(const QString &text, std::function<void()> onPressed, QWidget *parent)
    : SButtonFrame(whiteCaption(text, nullptr), kColor, kColor, SButtonGradientDirection::topToBottom, kWidth,
                   kHeight, 8, std::move(onPressed), parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("raisedGradientButton"));
}

STextInput *Input::TextInput(STextController *controller, InputTextOptions options)
{
    STextInputOptions field;
    field.hintText = options.hintText;
    field.obscureText = options.obscureText;
    field.minLine = options.minLine;
    field.maxLine = options.maxLine;
    field.radius = kOutlineRadius;
    field.onChange = std::move(options.onChange);
    return new STextInput(controller, std::move(field));
}

QWidget *Input::TextInputNoController(const QString &initialText, std::function<void(const QString &)> onChanged,
                                      const QString &hintText, bool obscureText)
{
    STextInputOptions field;
    field.obscureText = obscureText;
    field.inputDecoration = STextInputDecoration{
        .hintText = hintText.isEmpty() ? QString() : Lang::txt(hintText), .radius = kOutlineRadius};
    field.onChange = std::move(onChanged);
    auto *surface = new SDecoratedBox(nullptr, [] {
        BoxDecoration raised;
        raised.color = ThemeApplier::colors().surface();
        raised.borderRadius = 6;
        raised.shadows = {elevationShadow(1, QColor(0, 0, 0, 115))};
        return raised;
    }, QMargins(), QMargins(0, 1, 0, 2));
    surface->setObjectName(QStringLiteral("textInputNoController"));
    // The field owns its text: the controller lives as long as the surface.
    auto *controller = new STextController(initialText, surface);
    surface->column()->addWidget(new STextInput(controller, std::move(field), surface));
    return surface;
}

QCoro::Task<QString> Input::changeValueBox(QPointer<QWidget> context, QString caption, QString currentValue,
                                           std::optional<QString> title)
{
    auto controller = std::make_shared<QPointer<STextController>>();
    DialogOptions options;
    options.title = title.value_or(Lang::txt(QStringLiteral("yeni_deger_belirleyin")));
    options.autoSize = true;
    options.scrollable = false;
    options.barrierDismissible = false;
    const int width = int(Template::windowWidth(context) < 576 ? Template::windowWidth(context)
                                                                : Template::getResponsiveWidth(context, 3));
    const QVariant answer = co_await Manager::openDialog(
        [caption, currentValue, controller, width](QWidget *dialog, DialogSetState) -> QWidget * {
            auto *body = new QWidget;
            body->setObjectName(QStringLiteral("changeValueBox"));
            body->setFixedWidth(qMax(width, 200));
            auto *column = new QVBoxLayout(body);
            column->addWidget(new SText(caption));
            auto *text = new STextController(currentValue, body);
            *controller = text;
            auto *field = new STextInput(text, {});
            field->setObjectName(QStringLiteral("changeValueField"));
            auto *fieldBox = new QWidget(body);
            fieldBox->setFixedHeight(70);
            bareColumn(fieldBox)->addWidget(field, 0, Qt::AlignVCenter);
            column->addWidget(fieldBox);
            column->addSpacing(10);
            QPointer<QWidget> dialogGuard(dialog);
            auto *update = ButtonGrandient(Lang::txt(QStringLiteral("guncelle")), [dialogGuard, text = QPointer(text)] {
                if (dialogGuard && text)
                    Manager::closeDialog(dialogGuard, text->text().trimmed());
            }, false);
            update->setObjectName(QStringLiteral("changeValueUpdate"));
            column->addWidget(update, 0, Qt::AlignHCenter);
            return body;
        },
        context, std::move(options));
    co_return answer.isValid() ? answer.toString() : kNoValue;
}

RaisedGradientButton *Input::ButtonGrandient(const QString &text, std::function<void()> onPressed, bool translateText)
{
    return new RaisedGradientButton(translateText ? Lang::txt(text) : text, std::move(onPressed));
}

QWidget *Input::DateTimeInput(QLineEdit *controller, std::function<void(const QDateTime &)> onChanged)
{
    SDateInputParams params;
    params.type = QStringLiteral("time");
    params.controller = controller;
    auto *field = new SDateInput(std::move(onChanged), std::move(params));
    field->setMaximumSize(70, 45);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("dateTimeInput"));
    bareColumn(box)->addWidget(field, 0, Qt::AlignCenter);
    return box;
}

QWidget *Input::parseItemsDropDown(QList<ParseObject> items, QString captionField,
                                   std::function<void(std::optional<ParseObject>)> onChanged,
                                   std::optional<ParseObject> selected, bool hepsiEkle)
{
    QList<SDropDownItem> entries;
    for (const ParseObject &record : items)
        entries.append(makeDropItem(record.objectId(), record.toJson().value(captionField).toString()));
    // No selected record shows the hint, not the all-entry: no entry has the empty identifier
    // among the records.
    SDropDownValue value = selected ? selected->objectId() : QString();
    auto *drop = new SDropDown(
        entries,
        [items, onChanged](SDropDownItem picked) {
            if (!onChanged)
                return;
            if (!picked) {
                onChanged(std::nullopt);
                return;
            }
            for (const ParseObject &record : items) {
                if (record.objectId() == picked->id)
                    onChanged(record);
            }
        },
        value, {.bosEkle = hepsiEkle, .emptyLabel = Lang::txt(QStringLiteral("hepsi"))});
    drop->setLineLayout(48, std::nullopt, std::nullopt);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("parseItemsDropDown"));
    box->setFixedHeight(50);
    bareColumn(box)->addWidget(drop, 0, Qt::AlignVCenter);
    return box;
}

QWidget *Input::dropDown(QList<DropDownModel> items, std::function<void(const DropDownModel &)> onChanged,
                         std::optional<DropDownModel> selected)
{
    // Entries are told apart by their place: two items may carry the same value.
    QList<SDropDownItem> entries;
    SDropDownValue value;
    for (qsizetype i = 0; i < items.size(); ++i) {
        entries.append(makeDropItem(QString::number(i), items[i].label));
        if (selected && *selected == items[i] && std::holds_alternative<std::monostate>(value))
            value = entries.last();
    }
    return new SDropDown(entries, [items, onChanged](SDropDownItem picked) {
        if (picked && onChanged)
            onChanged(items.value(picked->id.toInt()));
    }, value);
}

std::optional<DropDownModel> Input::detectDropSelected(const QList<DropDownModel> &items, const QString &value)
{
    for (const DropDownModel &item : items) {
        if (item.value == value)
            return item;
    }
    return std::nullopt;
}

bool Input::isValidBirthday(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return false;
    // A date that would roll over (31/02) is not the date that was typed.
    const QDate date = Template::calendarDate(year, month, day);
    return date.isValid() && date.day() == day && date.month() == month && date.year() == year;
}

QWidget *Input::birthdayInput(STextController *controller)
{
    return new BirthdayField(controller);
}

QWidget *Input::sizedbox()
{
    auto *space = new QWidget;
    space->setFixedSize(0, 15);
    return space;
}
