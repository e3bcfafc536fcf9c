// The schedule text of the card's period badge and the card's parameter dialog.
#include "core/controls/otomatik_gorev/otomatik_gorev_karti.h"

#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_switch.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/controls/sutun_akis_duzeni.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString txt(const char *key)
{
    return Lang::txt(QString::fromLatin1(key));
}

// Digits only, no sign: the way the schedule's numbers are written.
std::optional<int> wholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch() || text.size() > 9)
        return std::nullopt;
    return text.toInt();
}

// N of an interval field "*/N", as written.
std::optional<QString> interval(const QString &field)
{
    static const QRegularExpression form(QStringLiteral("^\\*/(\\d+)$"));
    const QRegularExpressionMatch match = form.match(field);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

const char *const kGunler[] = {"pazar", "pazartesi", "sali", "carsamba", "persembe", "cuma", "cumartesi", "pazar"};

// The chip texts of the known placeholders.
const QList<QPair<QString, QString>> &yerTutucuTablosu()
{
    static const QList<QPair<QString, QString>> table{
        {QStringLiteral("{{nameSurname}}"), QStringLiteral("ad_soyad")},
        {QStringLiteral("{{packName}}"), QStringLiteral("paket_adi")},
        {QStringLiteral("{{kalanGun}}"), QStringLiteral("kalan_gun")},
        {QStringLiteral("{{kalanKredi}}"), QStringLiteral("kalan_kredi")},
        {QStringLiteral("{{gunSayisi}}"), QStringLiteral("gun_sayisi")},
        {QStringLiteral("{{borc}}"), QStringLiteral("borc_tutari")},
    };
    return table;
}

QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("alanEtiketi"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

// The dialog's working values and text editors; they live while the dialog is open.
struct ParamDurumu
{
    QList<QPair<QString, QJsonValue>> values;
    QHash<QString, QPointer<STextController>> editors;
    QHash<QString, bool> focused;  // the field's editor has had the focus
    QObject editorOwner;

    QJsonValue value(const QString &key) const
    {
        for (const auto &entry : values) {
            if (entry.first == key)
                return entry.second;
        }
        return QJsonValue();
    }
    void set(const QString &key, const QJsonValue &value)
    {
        for (auto &entry : values) {
            if (entry.first == key)
                entry.second = value;
        }
    }
};

// Notes that an editor has had the focus: from then on its selection counts.
class FocusWatch : public QObject
{
public:
    FocusWatch(std::shared_ptr<ParamDurumu> state, QString key, QObject *parent)
        : QObject(parent), m_state(std::move(state)), m_key(std::move(key))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_state->focused.insert(m_key, true);
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<ParamDurumu> m_state;
    QString m_key;
};

// The editor's text with its selection, or with no valid selection before it had the focus.
TextEditValue editorValue(STextInput *input, bool focused)
{
    if (QLineEdit *line = input->lineEdit()) {
        if (!focused)
            return {line->text(), -1, -1};
        if (line->hasSelectedText()) {
            const int start = line->selectionStart();
            return {line->text(), start, start + int(line->selectedText().size())};
        }
        return {line->text(), line->cursorPosition(), line->cursorPosition()};
    }
    QPlainTextEdit *multi = input->textEdit();
    if (!focused)
        return {multi->toPlainText(), -1, -1};
    const QTextCursor cursor = multi->textCursor();
    return {multi->toPlainText(), cursor.selectionStart(), cursor.selectionEnd()};
}

void placeCursor(STextInput *input, int position)
{
    if (QLineEdit *line = input->lineEdit()) {
        line->setCursorPosition(position);
        return;
    }
    QTextCursor cursor = input->textEdit()->textCursor();
    cursor.setPosition(position);
    input->textEdit()->setTextCursor(cursor);
}

QWidget *paramAlanWidget(const OtomatikGorevParamAlan &alan, std::shared_ptr<ParamDurumu> state,
                         DialogSetState redraw)
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("paramAlan_") + alan.key);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QString key = alan.key;
    const QJsonValue value = state->value(key);

    if (alan.type == QLatin1String("bool")) {
        auto *row = new QHBoxLayout;
        row->addWidget(fieldLabel(alan.label), 1);
        auto *toggle = new SSwitch(value.isBool() && value.toBool(), [state, key, redraw](bool wanted) {
            state->set(key, wanted);
            redraw();
        });
        toggle->setObjectName(QStringLiteral("paramSwitch_") + key);
        row->addWidget(toggle);
        column->addLayout(row);
        return block;
    }

    if (alan.type == QLatin1String("select")) {
        column->addWidget(fieldLabel(alan.label));
        QList<SDropDownItem> items;
        for (const OtomatikGorevParamSecenek &option : alan.options)
            items.append(makeDropItem(option.value, option.label));
        // An empty value matches no entry, so the hint shows rather than "tumu".
        const QString shown = reportValueText(value);
        SDropDownOptions options;
        options.bosEkle = true;
        options.emptyLabel = txt("tumu");
        auto *drop = new SDropDown(
            items,
            [state, key, redraw](SDropDownItem picked) {
                state->set(key, picked ? picked->id : QString());
                redraw();
            },
            SDropDownValue(shown), options);
        drop->setObjectName(QStringLiteral("paramSecim_") + key);
        drop->setPlaceholderText(txt("seciniz"));
        column->addWidget(drop);
        return block;
    }

    // "number" and "text"
    const bool number = alan.type == QLatin1String("number");
    column->addWidget(fieldLabel(OtomatikGorevKarti::gosterilenEtiket(alan.label)));
    STextController *controller = state->editors.value(key);
    STextInputOptions options;
    options.minLine = 1;
    options.maxLine = number ? 1 : 4;
    if (number)
        options.keyboardType = Qt::ImhFormattedNumbersOnly;
    options.onChange = [state, key, number](const QString &text) {
        if (number) {
            if (const std::optional<double> read = Template::readPointDecimal(text)) {
                state->set(key, *read);
                return;
            }
        }
        state->set(key, text);
    };
    auto *input = new STextInput(controller, options);
    input->setObjectName(QStringLiteral("paramMetin_") + key);
    QWidget *editor = input->lineEdit() ? static_cast<QWidget *>(input->lineEdit()) : input->textEdit();
    editor->installEventFilter(new FocusWatch(state, key, input));
    if (QPlainTextEdit *multi = input->textEdit()) {
        // One line at first, growing with the text up to four.
        const int line = QFontMetrics(multi->font()).lineSpacing();
        auto fit = [multi, line] {
            const int lines = qBound(1, int(multi->document()->documentLayout()->documentSize().height()), 4);
            multi->setFixedHeight(lines * line + 4);
        };
        QObject::connect(multi->document(), &QTextDocument::contentsChanged, multi, fit);
        QTimer::singleShot(0, multi, fit);
    }
    column->addWidget(input);

    const QStringList placeholders = OtomatikGorevKarti::yerTutucular(alan);
    if (!placeholders.isEmpty()) {
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("yerTutucular"));
        auto *flow = new SutunAkisDuzeni(6, 6, chips);
        flow->addWidget(new SIconGlyph(Icons::touch_app, QColor(0x9E, 0x9E, 0x9E), 14));
        QLabel *hint = mutedText(txt("tiklayarak_ekle"), 11, QStringLiteral("tiklayarakEkle"));
        hint->setWordWrap(false);
        QPalette grey = hint->palette();
        grey.setColor(QPalette::WindowText, QColor(0x9E, 0x9E, 0x9E));
        hint->setPalette(grey);
        flow->addWidget(hint);
        QPointer<STextInput> target(input);
        for (const QString &placeholder : placeholders) {
            SChip::Params chipParams;
            chipParams.icon = Icons::add;
            chipParams.onPressed = [state, key, placeholder, target] {
                STextController *edited = state->editors.value(key);
                if (!target || !edited)
                    return;
                const TextEditValue now = editorValue(target, state->focused.value(key));
                const TextEditValue next = OtomatikGorevKarti::insertAtCursor(now, placeholder);
                edited->setValue(next);
                placeCursor(target, next.selectionEnd);
                state->set(key, next.text);
            };
            auto *chip = new SChip(OtomatikGorevKarti::yerTutucuEtiketi(placeholder), chipParams);
            chip->setObjectName(QStringLiteral("yerTutucu_") + placeholder);
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    return block;
}

// Runs the dialog to its end; a saved map reaches onParamKaydet after the dialog has closed.
QCoro::Task<> paramDialogAc(QPointer<QWidget> context, OtomatikGorevKartiParams params)
{
    auto state = std::make_shared<ParamDurumu>();
    for (const OtomatikGorevParamAlan &alan : params.paramAlanlari) {
        const QJsonValue stored = params.durum.params.value(alan.key);
        const QJsonValue value = stored.isUndefined() || stored.isNull() ? alan.defaultValue : stored;
        state->values.append({alan.key, value});
        if (alan.type == QLatin1String("text") || alan.type == QLatin1String("number")) {
            const QString text = value.isNull() || value.isUndefined() ? QString() : reportValueText(value);
            auto *controller = new STextController(text, &state->editorOwner);
            state->editors.insert(alan.key, controller);
        }
    }
    const QList<OtomatikGorevParamAlan> alanlar = params.paramAlanlari;
    const auto dogrula = params.paramDogrula;

    DialogOptions options;
    options.title = txt("ayarla");
    options.titleIcon = Icons::settings;
    options.onBottomWidget = [state, dogrula](QWidget *dialog, DialogSetState) -> QWidget * {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addStretch(1);
        SButton::Params save;
        save.label = txt("kaydet");
        save.onTab = [state, dogrula, dialog] {
            const QJsonObject map = OtomatikGorevKarti::kaydedilecekParametreler(state->values);
            if (dogrula) {
                if (const std::optional<QString> problem = dogrula(map)) {
                    MessageDialog::show(*problem, dialog);
                    return;
                }
            }
            Manager::closeDialog(dialog, map);
        };
        auto *button = new SButton(save);
        button->setObjectName(QStringLiteral("kaydet"));
        layout->addWidget(button);
        layout->addStretch(1);
        return row;
    };
    DialogBuilder builder = [state, alanlar](QWidget *, DialogSetState redraw) -> QWidget * {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const OtomatikGorevParamAlan &alan : alanlar)
            column->addWidget(new SContentPrimaryContainer(paramAlanWidget(alan, state, redraw)));
        column->addStretch(1);
        return body;
    };
    const QVariant result = co_await Manager::openDialog(std::move(builder), context, std::move(options));
    // The text editors are released a second after the dialog has closed, however it closed.
    QTimer::singleShot(1000, [state] {});
    if (!context || !result.canConvert<QJsonObject>())
        co_return;
    if (params.onParamKaydet)
        params.onParamKaydet(result.toJsonObject());
}

}  // namespace

// ---- Schedule text ----

QString OtomatikGorevKarti::periodLabel(const QString &periyot, const OtomatikGorevDurum &durum)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("none"), QStringLiteral("sistem_tetik")},
        {QStringLiteral("daily"), QStringLiteral("gunluk")},
        {QStringLiteral("daily_night"), QStringLiteral("gunluk_gece")},
        {QStringLiteral("daily_daytime"), QStringLiteral("gunluk_gunduz")},
        {QStringLiteral("weekly"), QStringLiteral("haftalik")},
        {QStringLiteral("weekly_night"), QStringLiteral("haftalik_gece")},
        {QStringLiteral("weekly_daytime"), QStringLiteral("haftalik_gunduz")},
        {QStringLiteral("monthly"), QStringLiteral("aylik")},
        {QStringLiteral("monthly_night"), QStringLiteral("aylik_gece")},
        {QStringLiteral("monthly_daytime"), QStringLiteral("aylik_gunduz")},
    };
    if (periyot != QLatin1String("custom"))
        return named.contains(periyot) ? Lang::txt(named.value(periyot)) : periyot;
    if (durum.customCron.isEmpty())
        return txt("ozel_zamanlama");
    if (const std::optional<QString> readable = cronOkunur(durum.customCron))
        return *readable;
    return txt("ozel_zamanlama") + QStringLiteral(": ") + durum.customCron;
}

std::optional<QString> OtomatikGorevKarti::cronOkunur(const QString &expression)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList fields = expression.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (fields.size() == 5)
        fields.prepend(QStringLiteral("0"));
    if (fields.size() != 6)
        return std::nullopt;
    const QString &minute = fields.at(1);
    const QString &hour = fields.at(2);
    const QString &dayOfMonth = fields.at(3);
    const QString &month = fields.at(4);
    const QString &weekday = fields.at(5);
    const QString any = QStringLiteral("*");
    if (month != any)
        return std::nullopt;

    if (dayOfMonth == any && weekday == any) {
        if (const std::optional<QString> n = interval(minute); n && hour == any)
            return Lang::txt(QStringLiteral("otomatik_gorev_her_n_dakika"), {}, {{QStringLiteral("n"), *n}});
        if (minute == QLatin1String("0") && hour == any)
            return txt("otomatik_gorev_saat_basi");
        if (const std::optional<QString> n = interval(hour); n && minute == QLatin1String("0"))
            return Lang::txt(QStringLiteral("otomatik_gorev_her_n_saat"), {}, {{QStringLiteral("n"), *n}});
    }

    const std::optional<int> m = wholeNumber(minute);
    const std::optional<int> h = wholeNumber(hour);
    if (!m || !h || *m > 59 || *h > 23)
        return std::nullopt;
    const QString time = twoDigits(*h) + QLatin1Char(':') + twoDigits(*m);

    if (dayOfMonth == any) {
        if (weekday == any)
            return txt("her_gun") + QLatin1Char(' ') + time;
        if (weekday == QLatin1String("1-5"))
            return txt("hafta_ici") + QLatin1Char(' ') + time;
        if (const std::optional<int> day = wholeNumber(weekday); day && *day <= 7) {
            return Lang::txt(QStringLiteral("otomatik_gorev_her_gun_adi"), {},
                             {{QStringLiteral("gun"), txt(kGunler[*day])}})
                 + QLatin1Char(' ') + time;
        }
        return std::nullopt;
    }
    if (weekday != any)
        return std::nullopt;
    if (dayOfMonth == QLatin1String("L"))
        return txt("otomatik_gorev_ayin_son_gunu") + QLatin1Char(' ') + time;
    if (const std::optional<int> day = wholeNumber(dayOfMonth); day && *day >= 1 && *day <= 31) {
        return Lang::txt(QStringLiteral("otomatik_gorev_ayin_gunu"), {}, {{QStringLiteral("gun"), QString::number(*day)}})
             + QLatin1Char(' ') + time;
    }
    return std::nullopt;
}

// ---- Parameter rules ----

QStringList OtomatikGorevKarti::yerTutucular(const OtomatikGorevParamAlan &alan)
{
    if (!alan.placeholders.isEmpty())
        return alan.placeholders;
    static const QRegularExpression marker(QStringLiteral("\\{\\{?(\\w+)\\}?\\}"));
    QStringList found;
    QRegularExpressionMatchIterator it = marker.globalMatch(alan.label);
    while (it.hasNext()) {
        const QString placeholder = QStringLiteral("{{") + it.next().captured(1) + QStringLiteral("}}");
        if (!found.contains(placeholder))
            found << placeholder;
    }
    return found;
}

QString OtomatikGorevKarti::gosterilenEtiket(const QString &label)
{
    static const QRegularExpression dash(QStringLiteral("\\s[—-]\\s"));
    QRegularExpressionMatchIterator it = dash.globalMatch(label);
    while (it.hasNext()) {
        const qsizetype at = it.next().capturedStart();
        if (at > 0)
            return label.left(at).trimmed();
    }
    return label;
}

QString OtomatikGorevKarti::yerTutucuEtiketi(const QString &placeholder)
{
    for (const auto &[known, key] : yerTutucuTablosu()) {
        if (known == placeholder)
            return Lang::txt(key);
    }
    return placeholder;
}

TextEditValue OtomatikGorevKarti::insertAtCursor(const TextEditValue &value, const QString &placeholder)
{
    QString text = value.text;
    if (value.selectionStart >= 0 && value.selectionEnd >= 0) {
        const int start = std::clamp(std::min(value.selectionStart, value.selectionEnd), 0, int(text.size()));
        const int end = std::clamp(std::max(value.selectionStart, value.selectionEnd), 0, int(text.size()));
        text.replace(start, end - start, placeholder);
        const int cursor = start + int(placeholder.size());
        return {text, cursor, cursor};
    }
    text += placeholder;
    return {text, int(text.size()), int(text.size())};
}

QJsonObject OtomatikGorevKarti::kaydedilecekParametreler(const QList<QPair<QString, QJsonValue>> &values)
{
    QJsonObject map;
    for (const auto &[key, value] : values) {
        if (value.isNull() || value.isUndefined())
            continue;
        if (value.isString() && value.toString().trimmed().isEmpty())
            continue;
        map.insert(key, value);
    }
    return map;
}

void OtomatikGorevKarti::paramDialog()
{
    QCoro::connect(paramDialogAc(this, m_params), this, [] {});
}
