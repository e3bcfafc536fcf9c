#include "core/controls/message_dialog.h"

#include "core/api/rest_result.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QPainter>
#include <QStackedWidget>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kToastMaxWidth = 560;
constexpr int kToastPadH = 16;
constexpr int kToastPadV = 10;
constexpr int kToastGap = 8;
constexpr int kBottomMargin = 24;

QString mapText(const QVariantMap &map);

QString anyText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QVariantMap)
        return mapText(value.toMap());
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &v : value.toList())
            parts << anyText(v);
        return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    if (value.typeId() == QMetaType::QJsonValue || value.typeId() == QMetaType::QJsonObject
        || value.typeId() == QMetaType::QJsonArray)
        return anyText(value.toJsonValue().toVariant());
    if (value.canConvert<QString>())
        return value.toString();
    QString out;
    QDebug(&out).noquote() << value;
    return out;
}

// "{key: value, …}", the usual text form of a map.
QString mapText(const QVariantMap &map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << it.key() + QStringLiteral(": ") + anyText(it.value());
    return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
}

} // namespace

bool MessageDialog::isNone(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QJsonValue) {
        const QJsonValue json = value.toJsonValue();
        return json.isNull() || json.isUndefined();
    }
    return false;
}

QString MessageDialog::textOf(const QVariant &message)
{
    if (isNone(message))
        return Lang::txt(QStringLiteral("islem_basarisiz_oldu"));
    QVariant value = message;
    if (value.typeId() == QMetaType::QJsonValue) {
        const QJsonValue json = value.toJsonValue();
        value = json.isObject() ? QVariant(json.toObject().toVariantMap()) : json.toVariant();
    } else if (value.typeId() == QMetaType::QJsonObject) {
        value = value.toJsonObject().toVariantMap();
    } else if (value.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        value = map;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (const char *key : {"message", "error", "result"}) {
            const auto it = map.constFind(QLatin1String(key));
            if (it != map.cend() && !isNone(it.value()))
                return anyText(it.value());
        }
        return mapText(map);
    }
    return anyText(value);
}

QColor MessageDialog::colorOf(MessageDialogType type)
{
    switch (type) {
    case MessageDialogType::success:
        return QColor(0x4C, 0xAF, 0x50);
    case MessageDialogType::alert:
        return QColor(0xFF, 0x98, 0x00);
    case MessageDialogType::error:
    case MessageDialogType::warning:
        break;
    }
    return QColor(0xF4, 0x43, 0x36);
}

QWidget *MessageDialog::hostWindowFor(QWidget *context)
{
    // A page that closed itself right after raising the toast is hidden by then: the toast goes
    // to the navigator's window instead.
    if (context && context->isVisible())
        return context->window();
    if (QStackedWidget *navigator = ModuleManager::navigatorKey())
        return navigator->window();
    if (context)
        return context->window();
    return QApplication::activeWindow();
}

void MessageDialog::show(const QVariant &message, QWidget *context, MessageDialogType type, int durationMs,
                         std::optional<QColor> extraColor)
{
    QWidget *window = hostWindowFor(context);
    if (!window)
        return;
    ToastHost::of(window)->add(textOf(message), extraColor.value_or(colorOf(type)), durationMs);
}

void MessageDialog::show(const RestResult &message, QWidget *context, MessageDialogType type, int durationMs,
                         std::optional<QColor> extraColor)
{
    show(message.hasError() ? QVariant(message.errorText()) : QVariant(), context, type, durationMs, extraColor);
}

// ---- SToast ----

SToast::SToast(const QString &text, const QColor &background, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_background(background)
{
    setObjectName(QStringLiteral("sToast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
}

int SToast::heightForWidth(int width) const
{
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, width - 2 * kToastPadH, 10000),
                                                    Qt::TextWordWrap | Qt::AlignCenter, m_text);
    return bounds.height() + 2 * kToastPadV;
}

QSize SToast::sizeHint() const
{
    // Measured the way the text is wrapped and painted, so a short message stays on one line.
    const int textWidth = fontMetrics().boundingRect(QRect(0, 0, kToastMaxWidth, 10000), Qt::AlignCenter, m_text).width() + 1;
    const int width = qMin(textWidth + 2 * kToastPadH, kToastMaxWidth);
    return {width, heightForWidth(width)};
}

void SToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(kToastPadH, kToastPadV, -kToastPadH, -kToastPadV),
                     Qt::TextWordWrap | Qt::AlignCenter, m_text);
}

// ---- ToastHost ----

ToastHost::ToastHost(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("toastHost"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
}

ToastHost *ToastHost::of(QWidget *window)
{
    if (auto *host = window->findChild<ToastHost *>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    return new ToastHost(window);
}

SToast *ToastHost::add(const QString &text, const QColor &background, int durationMs)
{
    auto *toast = new SToast(text, background, this);
    QTimer::singleShot(qMax(durationMs, 0), toast, [this, toast] {
        toast->hide();
        toast->deleteLater();
        relayout();
    });
    relayout();
    toast->show();
    show();
    raise();
    return toast;
}

QList<SToast *> ToastHost::toasts() const
{
    QList<SToast *> out;
    for (SToast *toast : findChildren<SToast *>(QString(), Qt::FindDirectChildrenOnly))
        if (!toast->isHidden())
            out << toast;
    return out;
}

void ToastHost::relayout()
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    int bottom = height() - kBottomMargin;
    const QList<SToast *> shown = toasts();
    // Newest at the bottom, older ones above it.
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        SToast *toast = *it;
        const int w = qMin(toast->sizeHint().width(), qMax(width() - 32, 120));
        const int h = toast->heightForWidth(w);
        toast->setGeometry((width() - w) / 2, bottom - h, w, h);
        bottom -= h + kToastGap;
    }
    raise();
}

bool ToastHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        QTimer::singleShot(0, this, [this] { relayout(); });
    return QWidget::eventFilter(watched, event);
}
