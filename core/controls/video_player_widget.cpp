#include "core/controls/video_player_widget.h"

#include "core/api/http_transport.h"
#include "core/controls/s_button.h"
#include "core/controls/s_image.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/platform/web_origin.h"
#include "core/util/one_shot_latch.h"
#include "core/view/session_view_parts.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QBuffer>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QNetworkRequest>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedLayout>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtDebug>
#include <cmath>

namespace {

constexpr int kOverlayFadeMs = 250;
constexpr int kSliderSteps = 100000;
const HttpTimeouts kDownloadTimeouts{15'000, 15'000, 60'000};

QColor white(double alpha)
{
    QColor color(Qt::white);
    color.setAlphaF(alpha);
    return color;
}

QLabel *plainText(const QString &text, int pixelSize, const QColor &color, bool bold = false)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    // A label under the application's style sheet keeps its own colour only through a rule.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    return label;
}

// Text of at most maxLines lines, the last one cut with an ellipsis.
class LineLimitedText : public QWidget
{
public:
    LineLimitedText(QString text, int pixelSize, QColor color, int maxLines)
        : m_text(std::move(text)), m_color(std::move(color)), m_maxLines(maxLines)
    {
        QFont f = font();
        f.setPixelSize(pixelSize);
        setFont(f);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QString text() const { return m_text; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(lines(width).size()) * fontMetrics().lineSpacing(); }
    QSize sizeHint() const override { return {240, heightForWidth(240)}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_color);
        const QStringList shown = lines(width());
        int y = 0;
        for (const QString &line : shown) {
            painter.drawText(QRect(0, y, width(), fontMetrics().lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter, line);
            y += fontMetrics().lineSpacing();
        }
    }

private:
    QStringList lines(int width) const
    {
        QStringList out;
        QTextLayout layout(m_text, font());
        layout.beginLayout();
        while (out.size() < m_maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max(width, 1));
            QString part = m_text.mid(line.textStart(), line.textLength());
            if (out.size() == m_maxLines - 1 && line.textStart() + line.textLength() < m_text.size())
                part = fontMetrics().elidedText(m_text.mid(line.textStart()), Qt::ElideRight, std::max(width, 1));
            out << part.trimmed();
        }
        layout.endLayout();
        return out;
    }

    QString m_text;
    QColor m_color;
    int m_maxLines;
};

// A white icon of the icon font that runs an action while enabled.
class TapIcon : public STappable
{
public:
    TapIcon(Icon icon, int size, std::function<void()> onTap) : m_icon(icon), m_size(size)
    {
        setFixedSize(size + 8, size + 8);
        setOnTap(std::move(onTap));
    }
    void setIcon(Icon icon)
    {
        if (icon != m_icon) {
            m_icon = icon;
            update();
        }
    }
    Icon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SIconGlyph::paintGlyph(painter, QRectF(4, 4, m_size, m_size), m_icon, Qt::white);
    }

private:
    Icon m_icon;
    int m_size;
};

// The play/pause circle: reacts to taps even while the overlay around it is faded out.
class PlayCircle : public STappable
{
public:
    PlayCircle(int diameter, int iconSize, std::function<void()> onTap) : m_iconSize(iconSize)
    {
        setFixedSize(diameter, diameter);
        setOnTap(std::move(onTap));
    }
    void setPlaying(bool playing)
    {
        if (playing != m_playing) {
            m_playing = playing;
            update();
        }
    }
    Icon icon() const { return m_playing ? Icons::pause : Icons::play_arrow; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(white(0.6), 1.5));
        painter.setBrush(white(0.2));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const double offset = (width() - m_iconSize) / 2.0;
        SIconGlyph::paintGlyph(painter, QRectF(offset, offset, m_iconSize, m_iconSize), icon(), Qt::white);
    }

private:
    int m_iconSize;
    bool m_playing = false;
};

// The overlay's vertical gradient.
class GradientOverlay : public QWidget
{
public:
    GradientOverlay(double top, double bottom) : m_top(top), m_bottom(bottom) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0, 0, 0, int(255 * m_top)));
        gradient.setColorAt(1.0 / 3, Qt::transparent);
        gradient.setColorAt(2.0 / 3, Qt::transparent);
        gradient.setColorAt(1, QColor(0, 0, 0, int(255 * m_bottom)));
        painter.fillRect(rect(), gradient);
    }

private:
    double m_top;
    double m_bottom;
};

QSlider *thinSlider(int grooveHeight, int handleRadius)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setStyleSheet(QStringLiteral("QSlider { background: transparent; min-height: %3px; }"
                                         "QSlider::groove:horizontal { height: %1px; background: rgba(255,255,255,77); }"
                                         "QSlider::sub-page:horizontal { background: white; }"
                                         "QSlider::handle:horizontal { background: white; width: %2px; height: %2px;"
                                         " margin: -%4px 0; border-radius: %5px; }")
                              .arg(grooveHeight)
                              .arg(handleRadius * 2)
                              .arg(handleRadius * 4)
                              .arg(handleRadius - grooveHeight / 2)
                              .arg(handleRadius));
    slider->setCursor(Qt::PointingHandCursor);
    return slider;
}

Icon volumeIconFor(double volume, bool off)
{
    if (off || volume == 0)
        return Icons::volume_off;
    return volume >= 0.5 ? Icons::volume_up : Icons::volume_down;
}

}  // namespace

// ---- VideoPlayback ----

VideoPlayback::VideoPlayback(QUrl url, HeaderList headers, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_headers(std::move(headers))
    , m_player(new QMediaPlayer(this))
    , m_audio(new QAudioOutput(this))
    , m_sink(new QVideoSink(this))
{
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        m_frame = frame.toImage();
        emit frameChanged();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, &VideoPlayback::changed);
    connect(m_player, &QMediaPlayer::durationChanged, this, &VideoPlayback::changed);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &VideoPlayback::changed);
}

VideoPlayback::~VideoPlayback()
{
    m_player->stop();
}

QCoro::Task<std::optional<QString>> VideoPlayback::initialise()
{
    QPointer<VideoPlayback> self(this);
    // Only web addresses: a stored record never makes the player read a local file.
    if (!WebOrigin::isWebAddress(m_url))
        co_return Lang::txt(QStringLiteral("gecersiz_adres"));
    if (!m_headers.isEmpty() && WebOrigin::isPanelOrigin(m_url)) {
        QNetworkRequest request(m_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        for (const auto &header : m_headers)
            request.setRawHeader(header.first, header.second);
        const HttpOutcome outcome = co_await HttpTransport::download(request, kDownloadTimeouts, kMaxDownloadBytes);
        if (!self)
            co_return std::nullopt;
        if (!outcome.ok())
            co_return outcome.message.isEmpty() ? QStringLiteral("HTTP %1").arg(outcome.status) : outcome.message;
        m_buffer = new QBuffer(this);
        m_buffer->setData(outcome.body);
        m_buffer->open(QIODevice::ReadOnly);
        m_player->setSourceDevice(m_buffer, m_url);
    } else {
        if (!m_headers.isEmpty())
            qInfo() << "VideoPlayer: request headers go only to the panel's servers; this video plays without them";
        m_player->setSource(m_url);
    }

    // Ready once the media is loaded; the first error before that is the failure.
    OneShotLatch latch;
    std::optional<QString> failure;
    bool ready = false;
    auto settle = [&latch] { QMetaObject::invokeMethod(&latch, &OneShotLatch::open, Qt::QueuedConnection); };
    auto check = [&, settle](QMediaPlayer::MediaStatus status) {
        if (ready || failure)
            return;
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
            || status == QMediaPlayer::EndOfMedia) {
            if (status != QMediaPlayer::BufferedMedia || m_player->duration() > 0) {
                ready = true;
                settle();
            }
        } else if (status == QMediaPlayer::InvalidMedia) {
            failure = m_player->errorString();
            settle();
        }
    };
    connect(m_player, &QMediaPlayer::mediaStatusChanged, &latch, check);
    connect(m_player, &QMediaPlayer::errorOccurred, &latch, [&, settle](QMediaPlayer::Error, const QString &text) {
        if (ready || failure)
            return;
        failure = text;
        settle();
    });
    connect(this, &QObject::destroyed, &latch, settle);
    check(m_player->mediaStatus());
    if (!latch.isOpen())
        co_await qCoro(&latch, &OneShotLatch::opened);
    if (!self)
        co_return std::nullopt;
    if (failure)
        co_return failure->isEmpty() ? m_player->errorString() : *failure;
    co_return std::nullopt;
}

void VideoPlayback::play() { m_player->play(); }
void VideoPlayback::pause() { m_player->pause(); }
void VideoPlayback::seekTo(qint64 ms) { m_player->setPosition(ms); }
void VideoPlayback::setLooping(bool looping) { m_player->setLoops(looping ? QMediaPlayer::Infinite : 1); }

void VideoPlayback::setVolume(double volume)
{
    m_audio->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    emit changed();
}

qint64 VideoPlayback::position() const { return m_player->position(); }
qint64 VideoPlayback::duration() const { return m_player->duration(); }
bool VideoPlayback::isPlaying() const { return m_player->playbackState() == QMediaPlayer::PlayingState; }
double VideoPlayback::volume() const { return m_audio->volume(); }

double VideoPlayback::aspectRatio() const
{
    if (m_frame.isNull() || m_frame.height() == 0)
        return 16.0 / 9.0;
    return double(m_frame.width()) / m_frame.height();
}

// ---- VideoPicture ----

VideoPicture::VideoPicture(VideoPlayback *playback, QWidget *parent)
    : QWidget(parent), m_playback(playback)
{
    setObjectName(QStringLiteral("videoPicture"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (playback)
        connect(playback, &VideoPlayback::frameChanged, this, qOverload<>(&QWidget::update));
}

void VideoPicture::paintEvent(QPaintEvent *)
{
    if (!m_playback)
        return;
    const QImage frame = m_playback->frame();
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(SImage::fitted(frame.size(), rect(), ImageFit::contain), frame);
}

// ---- ControlButton ----

ControlButton::ControlButton(Icon icon, std::function<void()> onTap, QWidget *parent)
    : STappable(parent), m_icon(icon)
{
    setFixedSize(36, 36);
    setOnTap(std::move(onTap));
}

void ControlButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, int(255 * 0.35)));
    painter.drawEllipse(QRectF(rect()));
    SIconGlyph::paintGlyph(painter, QRectF(8, 8, 20, 20), m_icon, Qt::white);
}


// ---- VideoControls ----

VideoControls::VideoControls(VideoPlayback *playback, bool fullscreen, Callbacks callbacks, QWidget *parent)
    : QWidget(parent), m_playback(playback), m_fullscreen(fullscreen), m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("videoControls"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);

    m_picture = new VideoPicture(playback, this);
    m_overlay = new GradientOverlay(fullscreen ? 0.5 : 0.4, fullscreen ? 0.75 : 0.7);
    m_overlay->setParent(this);
    m_overlay->setObjectName(QStringLiteral("videoOverlay"));
    auto *effect = new QGraphicsOpacityEffect(m_overlay);
    effect->setOpacity(1.0);
    m_overlay->setGraphicsEffect(effect);

    auto *column = new QVBoxLayout(m_overlay);
    column->setContentsMargins(12, 12, 12, 8);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    m_topButton = new ControlButton(fullscreen ? Icons::fullscreen_exit : Icons::fullscreen,
                                    [this] {
                                        if (m_callbacks.topButton)
                                            m_callbacks.topButton();
                                    });
    m_topButton->setObjectName(QStringLiteral("tamEkranDugmesi"));
    if (fullscreen) {
        top->addWidget(m_topButton);
        top->addStretch(1);
    } else {
        top->addStretch(1);
        top->addWidget(m_topButton);
    }
    column->addLayout(top);
    column->addStretch(1);

    auto *play = new PlayCircle(fullscreen ? 64 : 56, fullscreen ? 36 : 32, [this] { m_callbacks.togglePlay(); });
    m_playButton = play;
    m_playButton->setObjectName(QStringLiteral("oynatDuraklat"));
    column->addWidget(m_playButton, 0, Qt::AlignCenter);
    column->addStretch(1);

    m_volumeRow = new QWidget;
    m_volumeRow->setObjectName(QStringLiteral("sesSatiri"));
    auto *volumeRow = new QHBoxLayout(m_volumeRow);
    volumeRow->setContentsMargins(0, 0, 0, 0);
    m_muteIcon = new TapIcon(Icons::volume_mute, 18, [this] { m_callbacks.toggleMute(); });
    m_muteIcon->setObjectName(QStringLiteral("sessiz"));
    m_volumeSlider = thinSlider(2, 5);
    m_volumeSlider->setObjectName(QStringLiteral("sesKaydirici"));
    m_volumeSlider->setRange(0, 1000);
    auto volumeMoved = [this] { m_callbacks.setVolume(std::clamp(m_volumeSlider->sliderPosition() / 1000.0, 0.0, 1.0)); };
    connect(m_volumeSlider, &QSlider::actionTriggered, this, volumeMoved);
    connect(m_volumeSlider, &QSlider::sliderMoved, this, volumeMoved);
    m_fullVolumeIcon = new TapIcon(Icons::volume_up, 18, [this] { m_callbacks.setVolume(1.0); });
    m_fullVolumeIcon->setObjectName(QStringLiteral("tamSes"));
    volumeRow->addWidget(m_muteIcon);
    volumeRow->addWidget(m_volumeSlider, 1);
    volumeRow->addWidget(m_fullVolumeIcon);
    column->addWidget(m_volumeRow);

    m_position = thinSlider(2, 6);
    m_position->setObjectName(QStringLiteral("konum"));
    m_position->setRange(0, kSliderSteps);
    auto seek = [this] {
        if (!m_playback)
            return;
        const qint64 duration = m_playback->duration();
        const double value = std::clamp(double(m_position->sliderPosition()) / kSliderSteps, 0.0, 1.0);
        m_playback->seekTo(duration < 1 ? 0 : qint64(std::llround(value * double(duration))));
    };
    connect(m_position, &QSlider::actionTriggered, this, seek);
    connect(m_position, &QSlider::sliderMoved, this, seek);
    column->addWidget(m_position);

    auto *times = new QHBoxLayout;
    const int textSize = fullscreen ? 13 : 12;
    m_positionText = plainText(QStringLiteral("00:00"), textSize, Qt::white);
    m_positionText->setObjectName(QStringLiteral("gecenSure"));
    m_durationText = plainText(QStringLiteral("/ 00:00"), textSize, white(0.5));
    m_durationText->setObjectName(QStringLiteral("toplamSure"));
    times->addWidget(m_positionText);
    times->addSpacing(4);
    times->addWidget(m_durationText);
    times->addStretch(1);
    m_volumeIcon = new TapIcon(Icons::volume_up, fullscreen ? 22 : 20, [this] { m_callbacks.toggleVolumeSlider(); });
    m_volumeIcon->setObjectName(QStringLiteral("sesSimgesi"));
    times->addWidget(m_volumeIcon);
    column->addLayout(times);

    if (playback)
        connect(playback, &VideoPlayback::changed, this, &VideoControls::refresh);
    m_lastShown = m_callbacks.controlsShown();
    refresh();
}

QString VideoControls::positionText() const { return m_positionText->text(); }
QString VideoControls::durationText() const { return m_durationText->text().mid(2); }
QString VideoControls::playIconName() const { return static_cast<PlayCircle *>(m_playButton)->icon().name(); }
QString VideoControls::volumeIconName() const { return static_cast<TapIcon *>(m_volumeIcon)->icon().name(); }
QString VideoControls::muteIconName() const { return static_cast<TapIcon *>(m_muteIcon)->icon().name(); }

double VideoControls::overlayOpacity() const
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_overlay->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void VideoControls::refresh()
{
    const bool shown = m_callbacks.controlsShown();
    const qint64 position = m_playback ? m_playback->position() : 0;
    const qint64 duration = m_playback ? m_playback->duration() : 0;
    static_cast<PlayCircle *>(m_playButton)->setPlaying(m_playback && m_playback->isPlaying());

    if (!m_position->isSliderDown()) {
        const double value = duration < 1 ? 0.0 : std::clamp(double(position) / double(duration), 0.0, 1.0);
        const QSignalBlocker block(m_position);
        m_position->setValue(int(std::llround(value * kSliderSteps)));
    }
    m_positionText->setText(VideoPlayerWidget::formatDuration(position));
    m_durationText->setText(QStringLiteral("/ ") + VideoPlayerWidget::formatDuration(duration));

    const double volume = m_callbacks.volume();
    static_cast<TapIcon *>(m_volumeIcon)->setIcon(volumeIconFor(volume, m_callbacks.showsVolumeOff()));
    static_cast<TapIcon *>(m_muteIcon)->setIcon(volume == 0 ? Icons::volume_off : Icons::volume_mute);
    if (!m_volumeSlider->isSliderDown()) {
        const QSignalBlocker block(m_volumeSlider);
        m_volumeSlider->setValue(int(std::llround(std::clamp(volume, 0.0, 1.0) * 1000)));
    }
    m_volumeRow->setVisible(m_callbacks.volumeSliderShown());

    // Hidden controls take no taps, except the play/pause circle.
    for (QWidget *control : {static_cast<QWidget *>(m_topButton), static_cast<QWidget *>(m_position), m_volumeIcon,
                             m_volumeRow})
        control->setEnabled(shown);

    if (shown != m_lastShown) {
        m_lastShown = shown;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_overlay->graphicsEffect());
        auto *fade = new QVariantAnimation(this);
        fade->setDuration(kOverlayFadeMs);
        fade->setStartValue(effect->opacity());
        fade->setEndValue(shown ? 1.0 : 0.0);
        connect(fade, &QVariantAnimation::valueChanged, effect, [effect](const QVariant &v) { effect->setOpacity(v.toDouble()); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void VideoControls::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_callbacks.toggleControls();
}

void VideoControls::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    m_overlay->setGeometry(rect());
}

// ---- VideoPlayerWidget ----

VideoPlayerWidget::VideoPlayerWidget(QString url, bool withControls, bool autoPlay, HeaderList headers, QWidget *parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_withControls(withControls)
    , m_autoPlay(autoPlay)
    , m_headers(std::move(headers))
{
    setObjectName(QStringLiteral("videoPlayerWidget"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    initController();
    rebuild();
}

VideoPlayerWidget::~VideoPlayerWidget()
{
    // The player goes with the control; a full-screen page that borrowed it closes.
    delete m_controller.data();
}

VideoPlayerWidget::View VideoPlayerWidget::view() const
{
    if (m_failed)
        return View::error;
    if (!m_initialised)
        return View::loading;
    return m_withControls ? View::controls : View::bare;
}

QString VideoPlayerWidget::formatDuration(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2")
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void VideoPlayerWidget::initController()
{
    const quint64 generation = ++m_generation;
    // The failed player is released before the next one starts.
    delete m_controller.data();
    m_controller = new VideoPlayback(QUrl(m_url), m_headers, this);
    m_controller->setLooping(true);
    m_controller->setVolume(m_volume);
    QCoro::connect(m_controller->initialise(), this, [this, generation](const std::optional<QString> &failure) {
        if (generation != m_generation || !m_controller)
            return;
        if (failure) {
            m_failed = true;
            m_errorText = *failure;
        } else {
            m_initialised = true;
            if (!m_withControls || m_autoPlay)
                m_controller->play();
        }
        rebuild();
    });
}

void VideoPlayerWidget::retry()
{
    m_failed = false;
    m_initialised = false;
    m_errorText.clear();
    initController();
    rebuild();
}

void VideoPlayerWidget::rebuild()
{
    const View wanted = view();
    const QString name = wanted == View::error     ? QStringLiteral("videoHata")
                         : wanted == View::loading ? QStringLiteral("videoYukleniyor")
                         : wanted == View::controls ? QStringLiteral("videoKontroller")
                                                    : QStringLiteral("videoYalin");
    if (m_shown && m_shown->objectName() == name) {
        if (m_controls)
            m_controls->refresh();
        return;
    }
    QWidget *view = nullptr;
    switch (wanted) {
    case View::loading: {
        view = filledArea(Qt::black);
        auto *column = new QVBoxLayout(view);
        column->addStretch(1);
        column->addWidget(SessionViewParts::busyCircle(36, Qt::white, 4.0), 0, Qt::AlignCenter);
        column->addSpacing(16);
        column->addWidget(plainText(QStringLiteral("Video yükleniyor..."), 16, Qt::white), 0, Qt::AlignCenter);
        column->addStretch(1);
        break;
    }
    case View::error: {
        view = filledArea(Qt::black);
        auto *column = new QVBoxLayout(view);
        column->setContentsMargins(16, 16, 16, 16);
        column->addStretch(1);
        column->addWidget(new SIconGlyph(Icons::error, Qt::red, 64), 0, Qt::AlignCenter);
        column->addSpacing(16);
        column->addWidget(plainText(QStringLiteral("Video yüklenemedi"), 18, Qt::white, true), 0, Qt::AlignCenter);
        column->addSpacing(8);
        auto *text = new LineLimitedText(m_errorText, 12, white(0.7), 3);
        text->setObjectName(QStringLiteral("hataMetni"));
        column->addWidget(text);
        column->addSpacing(16);
        auto *retryButton = new QPushButton(QStringLiteral("Tekrar Dene"));
        retryButton->setObjectName(QStringLiteral("tekrarDene"));
        retryButton->setIcon(QIcon(SIconGlyph::pixmap(Icons::refresh, Qt::black, 18, devicePixelRatioF())));
        retryButton->setCursor(Qt::PointingHandCursor);
        connect(retryButton, &QPushButton::clicked, this, &VideoPlayerWidget::retry);
        column->addWidget(retryButton, 0, Qt::AlignCenter);
        column->addStretch(1);
        break;
    }
    case View::controls: {
        QPointer<VideoPlayerWidget> self(this);
        VideoControls::Callbacks callbacks;
        callbacks.controlsShown = [this] { return m_controlsShown; };
        callbacks.toggleControls = [this] { toggleControls(); };
        callbacks.togglePlay = [this] { togglePlay(); };
        callbacks.volumeSliderShown = [this] { return m_volumeSliderShown; };
        callbacks.toggleVolumeSlider = [this] { toggleVolumeSlider(); };
        callbacks.volume = [this] { return m_volume; };
        callbacks.showsVolumeOff = [this] { return m_muted; };
        callbacks.setVolume = [this](double v) { setVolume(v); };
        callbacks.toggleMute = [this] { toggleMute(); };
        callbacks.topButton = [this] { openFullscreen(); };
        m_controls = new VideoControls(m_controller, false, callbacks);
        view = m_controls;
        break;
    }
    case View::bare:
        // The picture alone; it takes no taps.
        view = new VideoPicture(m_controller);
        break;
    }
    view->setObjectName(name);
    if (m_shown) {
        m_stack->removeWidget(m_shown);
        m_shown->deleteLater();
    }
    m_shown = view;
    m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
}

void VideoPlayerWidget::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    m_muted = m_volume == 0;
    if (m_controller)
        m_controller->setVolume(m_volume);
    if (m_controls)
        m_controls->refresh();
}

void VideoPlayerWidget::toggleMute()
{
    // Unmuting always gives full volume: muting keeps no volume of its own.
    if (m_muted)
        setVolume(m_volume == 0 ? 1.0 : m_volume);
    else
        setVolume(0);
}

void VideoPlayerWidget::togglePlay()
{
    if (!m_controller)
        return;
    if (m_controller->isPlaying())
        m_controller->pause();
    else
        m_controller->play();
}

void VideoPlayerWidget::toggleControls()
{
    m_controlsShown = !m_controlsShown;
    if (!m_controlsShown)
        m_volumeSliderShown = false;
    if (m_controls)
        m_controls->refresh();
}

void VideoPlayerWidget::toggleVolumeSlider()
{
    if (!m_controlsShown)
        return;
    m_volumeSliderShown = !m_volumeSliderShown;
    if (m_controls)
        m_controls->refresh();
}

void VideoPlayerWidget::openFullscreen()
{
    if (!m_controlsShown || !m_controller)
        return;
    QPointer<VideoPlayerWidget> self(this);
    auto *page = new FullscreenVideoPage(m_controller, m_volume, [self](double volume) {
        if (self)
            self->setVolume(volume);
    });
    page->show();
}

// ---- FullscreenVideoPage ----

FullscreenVideoPage::FullscreenVideoPage(VideoPlayback *playback, double volume,
                                         std::function<void(double)> onVolumeChanged, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_playback(playback)
    , m_onVolumeChanged(std::move(onVolumeChanged))
    , m_volume(volume)
{
    setObjectName(QStringLiteral("fullscreenVideoPage"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    VideoControls::Callbacks callbacks;
    callbacks.controlsShown = [this] { return m_controlsShown; };
    callbacks.toggleControls = [this] {
        m_controlsShown = !m_controlsShown;
        if (!m_controlsShown)
            m_volumeSliderShown = false;
        m_controls->refresh();
    };
    callbacks.togglePlay = [this] {
        if (!m_playback)
            return;
        if (m_playback->isPlaying())
            m_playback->pause();
        else
            m_playback->play();
    };
    callbacks.volumeSliderShown = [this] { return m_volumeSliderShown; };
    callbacks.toggleVolumeSlider = [this] {
        if (!m_controlsShown)
            return;
        m_volumeSliderShown = !m_volumeSliderShown;
        m_controls->refresh();
    };
    callbacks.volume = [this] { return m_volume; };
    // The page keeps no muted mark of its own.
    callbacks.showsVolumeOff = [] { return false; };
    callbacks.setVolume = [this](double v) { setVolume(v); };
    callbacks.toggleMute = [this] { toggleMute(); };
    callbacks.topButton = [this] { close(); };
    m_controls = new VideoControls(playback, true, callbacks);
    layout->addWidget(m_controls);
    // The page borrows the player: when its owner releases it, the page closes.
    if (playback)
        connect(playback, &QObject::destroyed, this, &FullscreenVideoPage::close);
}

FullscreenVideoPage::~FullscreenVideoPage() = default;

void FullscreenVideoPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!isFullScreen())
        showFullScreen();
}

void FullscreenVideoPage::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_playback)
        m_playback->setVolume(m_volume);
    if (m_onVolumeChanged)
        m_onVolumeChanged(m_volume);
    m_controls->refresh();
}

void FullscreenVideoPage::toggleMute()
{
    setVolume(m_volume == 0 ? 1.0 : 0.0);
}

void FullscreenVideoPage::close()
{
    QWidget::close();
}
