#include "core/template.h"

#include "core/client_template.h"
#include "core/controls/image_cache.h"
#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"

#include <QClipboard>
#include <QCoroSignal>
#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

namespace {

constexpr int kToastDurationMs = 2000;
constexpr int kErrorToastDurationMs = 3000;
const QColor kMaterialRed = QColor::fromRgba(0xFFF44336);

QColor toastColor(const QString &type)
{
    if (type == QLatin1String("success"))
        return QColor::fromRgba(0xFF4CAF50);
    if (type == QLatin1String("info"))
        return QColor::fromRgba(0xFF2196F3);
    if (type == QLatin1String("notify"))
        return QColor::fromRgba(0xFF673AB7);
    return kMaterialRed;
}

void showToast(QWidget *context, const QString &text, const QColor &color, int durationMs)
{
    MessageDialog::show(QVariant(text), context, MessageDialogType::error, durationMs, color);
}

// The error as a keyed record, or nothing when it is not one.
std::optional<QVariantMap> recordOf(const QVariant &error)
{
    switch (error.typeId()) {
    case QMetaType::QVariantMap:
        return error.toMap();
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = error.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    case QMetaType::QJsonObject:
        return error.toJsonObject().toVariantMap();
    case QMetaType::QJsonValue:
        if (error.toJsonValue().isObject())
            return error.toJsonValue().toObject().toVariantMap();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QPushButton *dialogButton(const QString &key, QRgb background, QWidget *parent)
{
    auto *button = new QPushButton(Lang::txt(key), parent);
    button->setObjectName(key);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; font-size: 18px;"
                                         " border: none; border-radius: 6px; padding: 0 16px; }"
                                         "QPushButton:focus { border: 2px solid white; }")
                              .arg(QColor::fromRgba(background).name()));
    return button;
}

QLabel *dialogText(const QString &text, int weight, bool dark, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    label->setPalette(palette);
    return label;
}

// Digits and at most one ".", with a digit on at least one side of it; empty is allowed so the
// field can be cleared. Anything else is refused and the previous text stays.
class DecimalValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
        if (input.isEmpty() || decimal.match(input).hasMatch())
            return Acceptable;
        return Invalid;
    }
};

// The box of urlImageWidget: paints the picture's loading veil and spinner, then the picture;
// on failure it shows the fallback element instead.
class UrlImage : public QWidget
{
public:
    UrlImage(QWidget *fallback, const QString &address, Qt::AspectRatioMode fit, std::optional<int> width,
             std::optional<int> height)
        : m_fallback(fallback)
        , m_fit(fit)
        , m_width(width)
        , m_height(height)
    {
        setObjectName(QStringLiteral("urlImage"));
        if (m_fallback) {
            m_fallback->setParent(this);
            m_fallback->hide();
        }
        if (m_width)
            setFixedWidth(*m_width);
        if (m_height)
            setFixedHeight(*m_height);
        QObject::connect(&m_picture, &NetworkPicture::changed, this, [this] {
            if (m_fallback && m_picture.state() == NetworkPicture::State::failed) {
                m_fallback->setGeometry(rect());
                m_fallback->show();
            }
            updateGeometry();
            update();
        });
        m_picture.setAddress(address);
    }

    QSize sizeHint() const override
    {
        const QSize own = m_picture.state() == NetworkPicture::State::ready ? m_picture.image().size()
                          : m_fallback                                      ? m_fallback->sizeHint()
                                                                            : QSize(0, 0);
        return {m_width.value_or(own.width()), m_height.value_or(own.height())};
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (m_fallback)
            m_fallback->setGeometry(rect());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        switch (m_picture.state()) {
        case NetworkPicture::State::loading: {
            painter.fillRect(rect(), QColor::fromRgba(0x1F000000));
            const int side = qMax(8, qMin(qMin(width(), height()) / 3, 36));
            QRect ring(0, 0, side, side);
            ring.moveCenter(rect().center());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor::fromRgba(0xFFF44336), 3));
            painter.drawArc(ring, -m_picture.spinnerAngle() * 16, 90 * 16);
            break;
        }
        case NetworkPicture::State::ready: {
            const QImage image = m_picture.image();
            const QSize size = image.size().scaled(this->size(), m_fit);
            QRect target(QPoint(0, 0), size);
            target.moveCenter(rect().center());
            painter.setOpacity(m_picture.opacity());
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(target, image);
            break;
        }
        case NetworkPicture::State::none:
        case NetworkPicture::State::failed:
            break;
        }
    }

private:
    NetworkPicture m_picture;
    QPointer<QWidget> m_fallback;
    Qt::AspectRatioMode m_fit;
    std::optional<int> m_width;
    std::optional<int> m_height;
};

Template::UrlOpener &urlOpener()
{
    static Template::UrlOpener opener;
    return opener;
}

} // namespace

QCoro::Task<bool> Template::confirmDialog(QWidget *context, QString title, QString description,
                                          std::function<void()> onAccept, std::function<void()> onCancel,
                                          ConfirmDialogButtons choices)
{
    QPointer<QWidget> guard(context);
    const bool dark = ThemeApplier::current().isDark();

    // Parentless so that the dialog cannot be destroyed under the waiting coroutine; it closes
    // itself (as a refusal) when the context goes away.
    auto *dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    dialog->setObjectName(QStringLiteral("confirmDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : Qt::white);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    if (context)
        QObject::connect(context, &QObject::destroyed, dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(40, 24, 40, 24);
    if (!title.isEmpty())
        layout->addWidget(dialogText(title, 700, dark, dialog));
    if (!description.isEmpty())
        layout->addWidget(dialogText(description, 300, dark, dialog));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 20, 20, 20);
    QPushButton *accept = dialogButton(choices.acceptKey, ClientTemplate::colorPrimary().rgba(), dialog);
    QPushButton *cancel = nullptr;
    if (choices.quietCancel) {
        cancel = new QPushButton(Lang::txt(choices.cancelKey), dialog);
        cancel->setObjectName(choices.cancelKey);
        cancel->setProperty("role", QStringLiteral("text"));
        cancel->setMinimumHeight(40);
        buttons->addWidget(cancel);
        buttons->addWidget(accept);
    } else {
        cancel = dialogButton(choices.cancelKey, 0xFFF44336, dialog);
        buttons->addWidget(accept);
        buttons->addWidget(cancel);
    }
    layout->addLayout(buttons);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    accept->setDefault(true);
    accept->setFocus();

    dialog->open();
    const int code = co_await qCoro(dialog, &QDialog::finished);
    dialog->deleteLater();

    const bool accepted = code == QDialog::Accepted;
    if (guard) {
        if (accepted) {
            if (onAccept)
                onAccept();
        } else if (onCancel) {
            onCancel();
        }
    }
    co_return accepted;
}

void Template::showToastAlert(QWidget *context, const QString &message, const QString &type, bool useTranslate)
{
    showToast(context, useTranslate ? Lang::txt(message) : message, toastColor(type), kToastDurationMs);
}

bool Template::showSystemError(QWidget *context, const QVariant &error)
{
    // The error may carry personal data from the server: only its kind goes to the log.
    const bool absent = MessageDialog::isNone(error);
    const std::optional<QVariantMap> record = absent ? std::nullopt : recordOf(error);
    const char *kind = absent ? "absent" : record ? "record" : error.typeName();
    qWarning().noquote() << QStringLiteral("showSystemError: ") + QString::fromLatin1(kind ? kind : "unknown");

    if (absent) {
        showToast(context, Lang::txt(QStringLiteral("islem_basarisiz_oldu")), kMaterialRed, kErrorToastDurationMs);
        return true;
    }
    if (!record)
        return true;
    for (const char *key : {"message", "error", "result"}) {
        const auto it = record->constFind(QLatin1String(key));
        if (it == record->cend() || MessageDialog::isNone(it.value()))
            continue;
        showToast(context, MessageDialog::textOf(it.value()), kMaterialRed, kErrorToastDurationMs);
        break;
    }
    return true;
}

void Template::copy(QWidget *context, const QString &text, const QString &message)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setText(text);
    showToastAlert(context, message, QStringLiteral("success"));
}

namespace {
bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

Template::LaunchResult launch(const QUrl &url, const QString &failure)
{
    const Template::UrlOpener &opener = urlOpener();
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        return {false, failure};
    return {true, {}};
}
}  // namespace

Template::LaunchResult Template::launchInWebViewOrVC(const QString &address)
{
    const QString failure = QStringLiteral("Could not launch ") + address;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return {false, failure};
    const QString scheme = url.scheme().toLower();
    const bool contact = (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) && !url.path().isEmpty();
    if (!isWebScheme(url) && !contact)
        return {false, failure};
    return launch(url, failure);
}

Template::LaunchResult Template::launchWebAddress(const QString &address)
{
    const QString failure = QStringLiteral("Could not launch ") + address;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url))
        return {false, failure};
    return launch(url, failure);
}

Template::LaunchResult Template::openLocalFile(const QString &path)
{
    return launch(QUrl::fromLocalFile(path), QStringLiteral("Could not open ") + path);
}

Template::UrlOpener Template::setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(urlOpener());
    urlOpener() = std::move(opener);
    return previous;
}

QLineEdit *Template::DefaultInput(QLineEdit *controller, const QString &hintText, bool numberInput)
{
    QLineEdit *field = controller ? controller : new QLineEdit;
    field->setPlaceholderText(hintText.isEmpty() ? QString() : Lang::txt(hintText));
    if (numberInput) {
        field->setValidator(new DecimalValidator(field));
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    } else {
        field->setValidator(nullptr);
        field->setInputMethodHints(Qt::ImhNone);
    }
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; border-radius: 4px; padding: 4px; }"));
    return field;
}

QWidget *Template::DefaultAppBar(const QColor &color, QWidget *context, QWidget *leading, QWidget *action,
                                 const QFont &style, const QString &title)
{
    auto *bar = new QWidget(context);
    bar->setObjectName(QStringLiteral("defaultAppBar"));
    bar->setFixedHeight(40);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, color);
    bar->setPalette(palette);

    // All three share one cell so the title stays centred on the bar whatever the sides hold;
    // AlignLeft/AlignRight follow the layout direction.
    auto *layout = new QGridLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString trimmed = title.trimmed();
    auto *label = new QLabel(trimmed.isEmpty() ? QString() : Lang::txt(trimmed), bar);
    label->setObjectName(QStringLiteral("defaultAppBarTitle"));
    label->setFont(style);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 0, 0, Qt::AlignCenter);
    if (leading)
        layout->addWidget(leading, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (action)
        layout->addWidget(action, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    return bar;
}

QWidget *Template::urlImageWidget(QWidget *fallback, const QString &reference, std::optional<Qt::AspectRatioMode> fit,
                                  std::optional<int> height, std::optional<bool> thumb, std::optional<int> width)
{
    const QString address = imageUrl(reference, thumb);
    if (address.trimmed().isEmpty())
        return fallback;
    return new UrlImage(fallback, address, fit.value_or(Qt::IgnoreAspectRatio), width, height);
}
