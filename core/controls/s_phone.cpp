#include "core/controls/s_phone.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/mixin/manager.h"
#include "core/module/run_configuration.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QString kCopy = QStringLiteral("copy");
const QString kWhatsApp = QStringLiteral("whatsapp");

// One option of the dialog: icon, 12 pixels, fixed text; a click closes the dialog with its key.
class PhoneOption : public STappable
{
public:
    PhoneOption(QWidget *dialog, Icon icon, const QColor &iconColor, const QString &text, const QString &key)
    {
        setObjectName(QStringLiteral("phoneOption_") + key);
        setOnTap([guard = QPointer<QWidget>(dialog), key] {
            if (guard)
                Manager::closeDialog(guard, key);
        });
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(24, 10, 24, 10);
        row->setSpacing(12);
        row->addWidget(new SIconGlyph(icon, iconColor, 22, this));
        auto *label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label, 1);
    }
};

} // namespace

SPhone::SPhone(TextStyle style, QString phone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sPhone"));
    const QString formatted = Template::toPhone(phone);
    if (formatted.isEmpty() || formatted == QLatin1String("-")) {
        setFixedSize(0, 0);
        return;
    }
    m_shown = formatted;
    setCursor(Qt::PointingHandCursor);
    m_text = new SAutoSizeText(formatted, 1, 7, 14, 1, this);
    m_text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_text->setSizesInPixels(true);
    if (style.color.isValid())
        m_text->setTextColor(style.color);
    QFont f = m_text->font();
    f.setWeight(static_cast<QFont::Weight>(style.weight));
    m_text->setFont(f);
    bareColumn(this)->addWidget(m_text);
}

QSize SPhone::sizeHint() const
{
    return m_text ? m_text->sizeHint() : QSize(0, 0);
}

QString SPhone::whatsAppAddress(const QString &shownNumber)
{
    QString digits;
    for (const QChar c : shownNumber) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return RunConfiguration::current().whatsAppChatUrl + QLatin1Char('/') + digits;
}

void SPhone::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_shown.isEmpty() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openOptions();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SPhone::openOptions()
{
    if (!m_shown.isEmpty())
        runOptions(this, m_shown);
}

QCoro::Task<> SPhone::runOptions(QPointer<SPhone> self, QString shown)
{
    DialogOptions options;
    options.title = shown;
    options.autoSize = true;
    options.scrollable = false;
    const QVariant chosen = co_await Manager::openDialog(
        [](QWidget *dialog, DialogSetState) -> QWidget * {
            auto *body = new QWidget;
            auto *column = bareColumn(body);
            // The option texts are fixed, as on every platform's share sheet.
            column->addWidget(new PhoneOption(dialog, Icons::content_copy, ThemeApplier::colors().onSurface(),
                                              QStringLiteral("Kopyala"), kCopy));
            column->addWidget(new PhoneOption(dialog, Icons::chat, QColor(0x25, 0xD3, 0x66), QStringLiteral("WhatsApp"),
                                              kWhatsApp));
            return body;
        },
        self.data(), std::move(options));
    if (!self)
        co_return;
    if (chosen.toString() == kCopy)
        Template::copy(self, shown, QStringLiteral("numara_kopyalandi"));
    else if (chosen.toString() == kWhatsApp)
        Template::launchInWebViewOrVC(whatsAppAddress(shown));
}
