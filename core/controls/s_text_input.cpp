#include "core/controls/s_text_input.h"

#include "core/controls/s_text.h"

#include "core/lang/lang.h"
#include "core/module/app_template.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr double kDefaultRadius = 6;
constexpr int kSuffixIconBox = 20;

// Both editors take the same look; the frame is painted by the field, so the editor itself
// stays transparent and borderless.
template<typename Editor>
void prepareEditor(Editor *editor, const QString &hint, const STextInputOptions &options, Qt::InputMethodHints keyboard)
{
    editor->setStyleSheet(QStringLiteral("background: transparent; border: none; lineedit-password-character: 8226;"));
    editor->setPlaceholderText(hint);
    editor->setFont(fontWithStyle(editor->font(), options.style));
    editor->setReadOnly(options.readOnly);
    editor->setInputMethodHints(keyboard);
}

} // namespace

STextController::STextController(const QString &text, QObject *parent)
    : QObject(parent)
    , m_value{text, int(text.size()), int(text.size())}
{
}

void STextController::setText(const QString &text)
{
    setValue(TextEditValue{text, int(text.size()), int(text.size())});
}

void STextController::setValue(const TextEditValue &value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit changed();
}

STextInput::FilterChoice STextInput::chooseFilters(const STextInputOptions &options)
{
    const Qt::InputMethodHints numeric = Qt::ImhFormattedNumbersOnly;
    if (options.moneyInput)
        return {{&InputFilters::numberCharacters, &InputFilters::moneyCheck}, numeric};
    if (!options.inputFormatters && options.numberInput)
        return {{&InputFilters::numberCharacters, &InputFilters::numberCheck}, numeric};
    const Qt::InputMethodHints keyboard = options.keyboardType.value_or(
        options.maxLine > 1 ? Qt::ImhMultiLine : Qt::ImhNone);
    return {options.inputFormatters.value_or(QList<InputFilter>{}), keyboard};
}

double STextInput::standardRadius()
{
    if (const auto tmpl = ThemeManager::instance().activeTemplate())
        if (const auto radius = tmpl->girisKose())
            return *radius;
    return kDefaultRadius;
}

STextInput::Border STextInput::standardBorder(bool enabled, bool focused, bool showsError)
{
    const ColorScheme scheme = ModuleManager::getColors();
    const auto tmpl = ThemeManager::instance().activeTemplate();
    if (!enabled)
        return {1, scheme.surface()};
    if (showsError)
        return {focused ? 2.0 : 1.0, scheme.error()};
    if (focused) {
        const auto colour = tmpl ? tmpl->girisOdakRengi() : std::nullopt;
        return {2, colour.value_or(scheme.primary())};
    }
    const auto colour = tmpl ? tmpl->girisKenarRengi(scheme) : std::nullopt;
    return {1, colour.value_or(scheme.outline())};
}

STextInput::STextInput(STextController *controller, STextInputOptions options, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_options(std::move(options))
    , m_choice(chooseFilters(m_options))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);

    m_frame = new QWidget(this);
    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(6);
    outer->addWidget(m_frame);

    const bool decorated = !m_options.inputDecoration;
    if (decorated && !m_options.prefixIcon.isNull()) {
        auto *icon = new QLabel(m_frame);
        icon->setPixmap(m_options.prefixIcon.pixmap(20, 20));
        row->addWidget(icon);
    }
    if (decorated && m_options.prefix)
        row->addWidget(m_options.prefix);

    const QString hint = m_options.inputDecoration ? m_options.inputDecoration->hintText
        : m_options.hintText.isEmpty()             ? QString()
                                                   : Lang::txt(m_options.hintText);
    if (m_options.maxLine > 1) {
        m_multi = new QPlainTextEdit(m_frame);
        prepareEditor(m_multi, hint, m_options, m_choice.keyboard);
        m_multi->document()->setDocumentMargin(0);
        const int line = QFontMetrics(m_multi->font()).lineSpacing();
        m_multi->setMinimumHeight(line * qMax(1, m_options.minLine) + 4);
        m_multi->setMaximumHeight(line * m_options.maxLine + 4);
        if (m_options.maxLength)
            m_choice.filters.append(InputFilters::lengthLimit(*m_options.maxLength));
        row->addWidget(m_multi, 1);
        m_multi->installEventFilter(this);
        setFocusProxy(m_multi);
        connect(m_multi, &QPlainTextEdit::textChanged, this, &STextInput::applyMultiLineFilters);
    } else {
        m_line = new QLineEdit(m_frame);
        prepareEditor(m_line, hint, m_options, m_choice.keyboard);
        if (m_options.obscureText)
            m_line->setEchoMode(QLineEdit::Password);
        if (m_options.maxLength)
            m_line->setMaxLength(*m_options.maxLength);
        m_validator = new InputFilterValidator(m_choice.filters, [this] { return m_last; }, this);
        m_line->setValidator(m_validator);
        row->addWidget(m_line, 1);
        m_line->installEventFilter(this);
        setFocusProxy(m_line);
        connect(m_line, &QLineEdit::textChanged, this, &STextInput::takeEditedText);
        connect(m_line, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            if (m_line->text() == m_last.text)
                m_last.selectionStart = m_last.selectionEnd = now;
        });
        connect(m_line, &QLineEdit::returnPressed, this, [this] {
            if (m_options.onSubmit)
                m_options.onSubmit(m_line->text());
        });
    }

    if (decorated && m_options.suffix)
        row->addWidget(m_options.suffix);
    if (decorated && m_options.suffixIcon) {
        auto *box = new QWidget(m_frame);
        box->setMinimumSize(kSuffixIconBox, kSuffixIconBox);
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(m_options.suffixIcon, 0, Qt::AlignCenter);
        row->addWidget(box);
    }

    if (m_options.maxLength) {
        m_counter = new QLabel(this);
        m_counter->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        QFont small = m_counter->font();
        small.setPixelSize(11);
        m_counter->setFont(small);
        outer->addWidget(m_counter);
    }

    setEnabled(m_options.enabled);
    setAttribute(Qt::WA_Hover);
    if (m_controller)
        connect(m_controller, &STextController::changed, this, &STextInput::showControllerValue);
    showControllerValue();
}

void STextInput::setShowsError(bool showsError)
{
    if (m_showsError == showsError)
        return;
    m_showsError = showsError;
    update();
}

QString STextInput::editorText() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void STextInput::showControllerValue()
{
    if (!m_controller)
        return;
    const TextEditValue value = m_controller->value();
    m_settingOwnValue = true;
    if (m_line) {
        m_validator->setBypass(true);
        if (m_line->text() != value.text)
            m_line->setText(value.text);
        m_validator->setBypass(false);
        m_line->setSelection(value.selectionStart, value.selectionEnd - value.selectionStart);
        if (value.selectionStart == value.selectionEnd)
            m_line->setCursorPosition(value.selectionEnd);
    } else if (m_multi->toPlainText() != value.text) {
        const QSignalBlocker block(m_multi);
        m_multi->setPlainText(value.text);
    }
    m_last = value;
    m_settingOwnValue = false;
    updateCounter();
}

void STextInput::takeEditedText(const QString &text)
{
    if (text == m_last.text)
        return;  // a filter took the whole edit back
    m_last = TextEditValue{text, m_line->cursorPosition(), m_line->cursorPosition()};
    updateCounter();
    if (m_settingOwnValue)
        return;
    if (m_controller) {
        const QSignalBlocker block(m_controller);
        m_controller->setValue(m_last);
    }
    if (m_options.onChange)
        m_options.onChange(text);
}

void STextInput::applyMultiLineFilters()
{
    const QString edited = m_multi->toPlainText();
    if (edited == m_last.text)
        return;
    const int cursor = m_multi->textCursor().position();
    const TextEditValue kept = InputFilters::applyAll(m_choice.filters, m_last, TextEditValue{edited, cursor, cursor});
    if (kept.text != edited) {
        const QSignalBlocker block(m_multi);
        m_multi->setPlainText(kept.text);
        QTextCursor c = m_multi->textCursor();
        c.setPosition(qBound(0, kept.selectionStart, int(kept.text.size())));
        c.setPosition(qBound(0, kept.selectionEnd, int(kept.text.size())), QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
    }
    if (kept.text == m_last.text)
        return;  // refused
    m_last = kept;
    updateCounter();
    if (m_controller) {
        const QSignalBlocker block(m_controller);
        m_controller->setValue(m_last);
    }
    if (m_options.onChange)
        m_options.onChange(kept.text);
}

void STextInput::updateCounter()
{
    if (m_counter && m_options.maxLength)
        m_counter->setText(QStringLiteral("%1/%2").arg(editorText().size()).arg(*m_options.maxLength));
}

STextInput::Border STextInput::currentBorder() const
{
    if (m_options.inputDecoration)
        return {m_options.inputDecoration->borderWidth, m_options.inputDecoration->borderColor.value_or(Qt::transparent)};
    const QWidget *editor = m_line ? static_cast<QWidget *>(m_line) : m_multi;
    return standardBorder(isEnabled(), editor->hasFocus(), m_showsError);
}

QColor STextInput::fillColor() const
{
    if (m_options.inputDecoration)
        return m_options.inputDecoration->fillColor.value_or(Qt::transparent);
    return m_options.bgColor.value_or(ModuleManager::getColors().surface());
}

void STextInput::paintEvent(QPaintEvent *)
{
    const Border border = currentBorder();
    const double radius = m_options.inputDecoration ? m_options.inputDecoration->radius
                                                    : m_options.radius.value_or(standardRadius());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = border.width / 2;
    const QRectF box = QRectF(m_frame->geometry()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, fillColor());
    if (border.width > 0 && border.color.alpha() > 0) {
        painter.setPen(QPen(border.color, border.width));
        painter.drawPath(path);
    }
}

bool STextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

void STextInput::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_options.autoFocus && !m_focusTaken) {
        m_focusTaken = true;
        setFocus(Qt::OtherFocusReason);
    }
}
