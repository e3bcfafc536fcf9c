#include "core/controls/numeric_counter_field.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

constexpr int kCircle = 32;
constexpr int kTapArea = 44;  // 22 from the centre
constexpr int kSign = 16;
constexpr int kFieldWidth = 64;

// The round minus or plus button: primary tints while it can be pressed, faint ones otherwise.
class CounterButton : public STappable
{
public:
    CounterButton(Icon sign, std::function<void()> onPress, QWidget *parent)
        : STappable(parent)
        , m_sign(sign)
    {
        setFixedSize(kTapArea, kTapArea);
        setOnTap(std::move(onPress));
        // Pressing must not take the focus from the number being typed.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor primary = ThemeApplier::colors().primary();
        const bool on = isEnabled();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(QPointF((width() - kCircle) / 2.0, (height() - kCircle) / 2.0), QSizeF(kCircle, kCircle));
        painter.setPen(QPen(withOpacity(primary, on ? 0.30 : 0.12), 1));
        painter.setBrush(withOpacity(primary, on ? 0.08 : 0.03));
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        const QRectF sign(circle.center() - QPointF(kSign / 2.0, kSign / 2.0), QSizeF(kSign, kSign));
        SIconGlyph::paintGlyph(painter, sign, m_sign, on ? primary : withOpacity(primary, 0.35));
    }

private:
    Icon m_sign;
};

} // namespace

NumericCounterField::NumericCounterField(QString label, Icon icon, int value, std::function<void(int)> onChanged,
                                         Range range, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_value(value)
    , m_onChanged(std::move(onChanged))
    , m_range(range)
{
    setObjectName(QStringLiteral("numericCounterField"));
    const ColorScheme scheme = ThemeApplier::colors();
    auto *row = bareRow(this);
    row->addWidget(new SIconGlyph(icon, withOpacity(scheme.onSurface(), 0.65), 18, this));
    row->addSpacing(10);
    auto *caption = new QLabel(m_label, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(QStringLiteral("font-size: 13px;"));
    row->addWidget(caption, 1);

    m_decrease = new CounterButton(Icons::remove, [this] { step(-1); }, this);
    m_decrease->setObjectName(QStringLiteral("counterDecrease"));
    row->addWidget(m_decrease);

    m_field = new QLineEdit(QString::number(value));
    m_field->setObjectName(QStringLiteral("counterValue"));
    m_field->setFrame(false);
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_field));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setTextMargins(4, 8, 4, 8);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 14px; "
                                          "font-weight: 600; color: %1; }")
                               .arg(scheme.onSurface().name()));
    connect(m_field, &QLineEdit::textEdited, this, &NumericCounterField::typed);
    // Enter and leaving the field both end the edit; Enter also lets the focus go.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        commit();
        m_field->clearFocus();
    });
    m_field->installEventFilter(this);
    auto *box = new SDecoratedBox(m_field, [] {
        const QColor primary = ThemeApplier::colors().primary();
        BoxDecoration look;
        look.color = withOpacity(primary, 0.04);
        look.borderColor = withOpacity(primary, 0.25);
        look.borderWidth = 1;
        look.borderRadius = 8;
        return look;
    });
    box->setFixedWidth(kFieldWidth);
    row->addSpacing(6);
    row->addWidget(box, 0, Qt::AlignVCenter);
    row->addSpacing(6);

    m_increase = new CounterButton(Icons::add, [this] { step(+1); }, this);
    m_increase->setObjectName(QStringLiteral("counterIncrease"));
    row->addWidget(m_increase);
    updateButtons();
}

bool NumericCounterField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::FocusOut)
        commit();
    return QWidget::eventFilter(watched, event);
}

void NumericCounterField::setValue(int value)
{
    m_value = value;
    if (!m_field->hasFocus())
        m_field->setText(QString::number(value));
    updateButtons();
}

int NumericCounterField::clamp(qint64 number) const
{
    return int(std::clamp<qint64>(number, m_range.lowest, m_range.highest));
}

void NumericCounterField::step(int direction)
{
    bool ok = false;
    const qint64 typedNumber = m_field->text().trimmed().toLongLong(&ok);
    const qint64 base = ok ? typedNumber : m_value;
    const int number = clamp(base + qint64(direction) * m_range.step);
    m_field->setText(QString::number(number));
    m_field->end(false);
    report(number);
}

void NumericCounterField::typed(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (ok)
        report(clamp(number));
}

void NumericCounterField::commit()
{
    bool ok = false;
    qint64 read = m_field->text().trimmed().toLongLong(&ok);
    const int number = clamp(ok ? read : 0);
    if (QString::number(number) != m_field->text()) {
        m_field->setText(QString::number(number));
        m_field->end(false);
    }
    report(number);
}

void NumericCounterField::report(int number)
{
    if (number != m_value && m_onChanged) {
        const auto onChanged = m_onChanged;
        onChanged(number);
    }
}

void NumericCounterField::updateButtons()
{
    m_decrease->setEnabled(m_value > m_range.lowest);
    m_increase->setEnabled(m_value < m_range.highest);
}
