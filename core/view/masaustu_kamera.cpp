#include "core/view/masaustu_kamera.h"

#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/platform/camera_service.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"
#include "core/view/first_start_page.h"
#include "core/view/session_view_parts.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

bool g_installed = false;
constexpr int kPreviewWidth = 560;
constexpr int kPreviewHeight = 420;

// The live picture, mirrored like a mirror and cropped to fill its rounded box.
class CameraPreview : public QWidget
{
public:
    explicit CameraPreview(CameraService *camera) : m_camera(camera)
    {
        setObjectName(QStringLiteral("kameraOnizleme"));
        connect(camera, &CameraService::frameChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QImage frame = m_camera ? m_camera->lastFrame() : QImage();
        if (frame.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 8, 8);
        painter.setClipPath(clip);
        painter.drawImage(SImage::fitted(frame.size(), QRectF(rect()), ImageFit::cover), frame.mirrored(true, false));
    }

private:
    QPointer<CameraService> m_camera;
};

// The rounded box on a light translucent grey that holds the preview.
class PreviewBox : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(158, 158, 158, 40));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

}  // namespace

// ---- MasaustuKamera ----

void MasaustuKamera::kaydet()
{
    if (g_installed || !ImagePicker::isDesktopImplementation())
        return;
    ImagePicker::setCameraDelegate(std::make_shared<MasaustuKamera>());
    g_installed = true;
}

bool MasaustuKamera::installed() { return g_installed; }

void MasaustuKamera::resetForTests()
{
    g_installed = false;
    ImagePicker::setCameraDelegate(nullptr);
}

QCoro::Task<std::optional<PickedImage>> MasaustuKamera::takePhoto(ImagePickerOptions)
{
    QPointer<QWidget> context = ModuleManager::navigatorKey();
    if (!context)
        co_return std::nullopt;
    QPointer<DialogOverlay> overlay = new DialogOverlay(context, false);
    auto *panel = new DialogPanel;
    panel->setObjectName(QStringLiteral("kameraPenceresi"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 20, 24, 16);
    column->addWidget(new KameraPenceresi);
    overlay->setPanel(panel, DialogOverlay::Sizing{});
    overlay->open();
    if (overlay && overlay->isOpen())
        co_await qCoro(overlay.data(), &QDialog::finished);
    if (!overlay)
        co_return std::nullopt;
    const QVariant value = overlay->hasValue() ? overlay->value() : QVariant();
    overlay->deleteLater();
    if (!value.canConvert<PickedImage>())
        co_return std::nullopt;
    co_return value.value<PickedImage>();
}

QCoro::Task<std::optional<PickedImage>> MasaustuKamera::takeVideo(ImagePickerOptions)
{
    co_return std::nullopt;
}

// ---- KameraPenceresi ----

KameraPenceresi::KameraPenceresi(QWidget *parent)
    : QWidget(parent), m_camera(new CameraService(this))
{
    setObjectName(QStringLiteral("kameraPenceresiGovdesi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *title = new QLabel(Lang::txt(QStringLiteral("kamera")));
    title->setObjectName(QStringLiteral("baslik"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    column->addWidget(title);

    auto *box = new PreviewBox;
    box->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_preview = new QStackedLayout(box);
    QWidget *starting = SessionViewParts::busyCircle(36);
    auto *startingHolder = new QWidget;
    auto *startingColumn = new QVBoxLayout(startingHolder);
    startingColumn->addWidget(starting, 0, Qt::AlignCenter);
    m_preview->addWidget(startingHolder);
    m_preview->addWidget(new CameraPreview(m_camera));
    m_message = SessionViewParts::text(QString(), 14);
    m_message->setObjectName(QStringLiteral("kameraMesaji"));
    m_message->setContentsMargins(24, 24, 24, 24);
    m_preview->addWidget(m_message);
    column->addWidget(box);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    m_cancel = SessionViewParts::textButton(Lang::txt(QStringLiteral("vazgec")), this, [this] { close(QVariant()); });
    m_cancel->setObjectName(QStringLiteral("vazgec"));
    // On the dialog's surface the text takes the primary colour.
    m_cancel->setStyleSheet(QStringLiteral("QPushButton[role=\"text\"] { color: %1; }")
                                .arg(ThemeApplier::colors().primary().name()));
    m_capture = new QPushButton(Lang::txt(QStringLiteral("fotograf_cek")));
    m_capture->setObjectName(QStringLiteral("fotografCek"));
    m_capture->setProperty("role", QStringLiteral("primary"));
    m_capture->setIcon(QIcon(AccountStep::glyph(Icons::photo_camera, ThemeApplier::colors().onPrimary())));
    m_capture->setCursor(Qt::PointingHandCursor);
    connect(m_capture, &QPushButton::clicked, this, &KameraPenceresi::cek);
    actions->addWidget(m_cancel);
    actions->addWidget(m_capture);
    column->addLayout(actions);

    connect(m_camera, &CameraService::started, this, [this] {
        m_ready = true;
        refresh();
    });
    connect(m_camera, &CameraService::failed, this, [this](const QString &error) {
        qWarning().noquote() << QStringLiteral("[MasaustuKamera] kamera açılamadı: ") + error;
        refresh();
    });
    refresh();
    m_camera->start();
}

KameraPenceresi::~KameraPenceresi() = default;

void KameraPenceresi::refresh()
{
    const bool failedToStart = m_camera->state() == CameraService::State::failed;
    if (!m_errorText.isEmpty() || failedToStart) {
        m_message->setText(m_errorText.isEmpty() ? Lang::txt(QStringLiteral("kamera_acilamadi")) : m_errorText);
        m_preview->setCurrentWidget(m_message);
    } else {
        m_preview->setCurrentIndex(m_ready ? 1 : 0);
    }
    m_cancel->setEnabled(!m_capturing);
    m_capture->setEnabled(m_ready && m_errorText.isEmpty() && !m_capturing);
}

void KameraPenceresi::cek()
{
    if (m_capturing)
        return;
    QCoro::connect(capture(), this, [] {});
}

QCoro::Task<> KameraPenceresi::capture()
{
    m_capturing = true;
    refresh();
    QPointer<KameraPenceresi> self(this);
    const std::optional<QByteArray> jpeg = co_await m_camera->takeJpeg();
    if (!self)
        co_return;
    std::optional<PickedImage> photo;
    if (jpeg && !jpeg->isEmpty()) {
        const QString path = QDir::tempPath() + QStringLiteral("/kamera_")
                             + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".jpg");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(*jpeg) == jpeg->size())
            photo = PickedImage{path, QStringLiteral("image/jpeg")};
        else
            qWarning().noquote() << QStringLiteral("[MasaustuKamera] fotoğraf çekilemedi: ") + file.errorString();
    }
    // A window that was closed meanwhile takes nothing more.
    if (DialogOverlay *overlay = DialogOverlay::of(this); overlay && !overlay->isOpen())
        co_return;
    if (photo) {
        close(QVariant::fromValue(*photo));
        co_return;
    }
    // Nothing came: the window stays, with only "vazgec" left.
    m_capturing = false;
    m_errorText = Lang::txt(QStringLiteral("kamera_acilamadi"));
    refresh();
}

void KameraPenceresi::close(const QVariant &value)
{
    DialogOverlay *overlay = DialogOverlay::of(this);
    if (!overlay)
        return;
    if (value.isValid())
        overlay->closeWith(value);
    else
        overlay->dismiss();
}
