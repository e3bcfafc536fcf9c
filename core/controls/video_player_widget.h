#pragma once

#include "core/theme/icons.h"

#include "core/api/provider_controller.h"
#include "core/controls/s_page_nav_button.h"

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAudioOutput;
class QBuffer;
class QLabel;
class QMediaPlayer;
class QSlider;
class QStackedLayout;
class QVideoFrame;
class QVideoSink;

// The player of one network video: playback, looping, volume and the latest picture, shared by
// every view that shows it. The media framework sends no request headers of its own, so a video
// that needs headers is fetched first (only from the panel's own servers, with a time-out and a
// size cap) and played from memory.
class VideoPlayback : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxDownloadBytes = 300LL * 1024 * 1024;

    VideoPlayback(QUrl url, HeaderList headers, QObject *parent = nullptr);
    ~VideoPlayback() override;

    // Loads the video: nothing when it is ready to play, else the failure's text.
    QCoro::Task<std::optional<QString>> initialise();

    void play();
    void pause();
    void seekTo(qint64 ms);
    void setLooping(bool looping);
    void setVolume(double volume);

    qint64 position() const;
    qint64 duration() const;
    bool isPlaying() const;
    double volume() const;
    // Width over height of the picture; 16:9 until the first picture is known.
    double aspectRatio() const;
    QImage frame() const { return m_frame; }
    QMediaPlayer *player() const { return m_player; }
    QUrl url() const { return m_url; }

signals:
    void changed();
    void frameChanged();

private:
    QUrl m_url;
    HeaderList m_headers;
    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    QVideoSink *m_sink;
    QBuffer *m_buffer = nullptr;
    QImage m_frame;
};

// Draws the player's latest picture centred at its aspect ratio; the caller fills the rest.
class VideoPicture : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPicture(VideoPlayback *playback, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<VideoPlayback> m_playback;
};

// The small circular button over a video; inert without an action.
class ControlButton : public STappable
{
    Q_OBJECT
public:
    ControlButton(Icon icon, std::function<void()> onTap, QWidget *parent = nullptr);
    Icon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
};

class VideoControls;

// One video from a network address: bare (the picture alone, playing by itself in a loop, taps
// do nothing) or with controls (play and pause, position, time, volume and mute, full screen).
// The address is used as given. A failed start shows the error view, whose "Tekrar Dene" makes
// a new player for the same address.
class VideoPlayerWidget : public QWidget
{
    Q_OBJECT
public:
    enum class View { loading, error, controls, bare };

    explicit VideoPlayerWidget(QString url, bool withControls = false, bool autoPlay = false,
                               HeaderList headers = {}, QWidget *parent = nullptr);
    ~VideoPlayerWidget() override;

    View view() const;
    VideoPlayback *controller() const { return m_controller; }
    bool isInitialised() const { return m_initialised; }
    bool hasFailed() const { return m_failed; }
    QString errorText() const { return m_errorText; }
    bool controlsShown() const { return m_controlsShown; }
    bool isMuted() const { return m_muted; }
    double volume() const { return m_volume; }
    bool volumeSliderShown() const { return m_volumeSliderShown; }
    VideoControls *controls() const { return m_controls; }

    // Volume v: muted exactly when v is 0.
    void setVolume(double volume);
    void toggleMute();
    void togglePlay();
    void toggleControls();
    void toggleVolumeSlider();
    // Opens the same playback in a full-screen page on the root navigator.
    void openFullscreen();
    // Starts a new player for the same address (the error view's "Tekrar Dene").
    void retry();

    // "mm:ss" within the hour: 75 s gives 01:15, 1 h 2 min 5 s gives 02:05.
    static QString formatDuration(qint64 ms);

private:
    void initController();
    void rebuild();

    QString m_url;
    bool m_withControls;
    bool m_autoPlay;
    HeaderList m_headers;
    QPointer<VideoPlayback> m_controller;
    bool m_initialised = false;
    bool m_failed = false;
    QString m_errorText;
    bool m_controlsShown = true;
    bool m_muted = false;
    double m_volume = 1.0;
    bool m_volumeSliderShown = false;
    quint64 m_generation = 0;
    QStackedLayout *m_stack = nullptr;
    QPointer<QWidget> m_shown;
    QPointer<VideoControls> m_controls;
};

// The controls view of a video, inline or full screen: the picture, and over it an overlay that
// fades in and out with the controls. While the overlay is hidden only the play/pause circle
// reacts; a tap anywhere else shows or hides the controls.
class VideoControls : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<bool()> controlsShown;
        std::function<void()> toggleControls;
        std::function<void()> togglePlay;
        std::function<bool()> volumeSliderShown;
        std::function<void()> toggleVolumeSlider;
        std::function<double()> volume;
        std::function<bool()> showsVolumeOff;  // the volume icon and the mute icon show "off"
        std::function<void(double)> setVolume;
        std::function<void()> toggleMute;
        std::function<void()> topButton;  // full screen, or leaving it
    };

    VideoControls(VideoPlayback *playback, bool fullscreen, Callbacks callbacks, QWidget *parent = nullptr);

    // Reads the state again (after a change of the player or of the owner's marks).
    void refresh();

    QWidget *overlay() const { return m_overlay; }
    ControlButton *topButton() const { return m_topButton; }
    QWidget *playButton() const { return m_playButton; }
    QSlider *positionSlider() const { return m_position; }
    QSlider *volumeSlider() const { return m_volumeSlider; }
    QWidget *volumeIcon() const { return m_volumeIcon; }
    QWidget *muteIcon() const { return m_muteIcon; }
    QWidget *fullVolumeIcon() const { return m_fullVolumeIcon; }
    QWidget *volumeRow() const { return m_volumeRow; }
    QString positionText() const;
    QString durationText() const;
    // The icon names shown now.
    QString playIconName() const;
    QString volumeIconName() const;
    QString muteIconName() const;
    double overlayOpacity() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<VideoPlayback> m_playback;
    bool m_fullscreen;
    Callbacks m_callbacks;
    VideoPicture *m_picture;
    QWidget *m_overlay;
    ControlButton *m_topButton;
    QWidget *m_playButton;
    QWidget *m_volumeRow;
    QWidget *m_muteIcon;
    QWidget *m_fullVolumeIcon;
    QSlider *m_volumeSlider;
    QSlider *m_position;
    QLabel *m_positionText;
    QLabel *m_durationText;
    QWidget *m_volumeIcon;
    bool m_lastShown = true;
};

// The full-screen page of a video: borrows the inline control's player (never releases it) and
// hands volume changes back to the inline control.
class FullscreenVideoPage : public QWidget
{
    Q_OBJECT
public:
    FullscreenVideoPage(VideoPlayback *playback, double volume, std::function<void(double)> onVolumeChanged,
                        QWidget *parent = nullptr);
    ~FullscreenVideoPage() override;

    double volume() const { return m_volume; }
    bool controlsShown() const { return m_controlsShown; }
    VideoControls *controls() const { return m_controls; }
    void setVolume(double volume);
    void toggleMute();
    void close();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<VideoPlayback> m_playback;
    std::function<void(double)> m_onVolumeChanged;
    double m_volume;
    bool m_controlsShown = true;
    bool m_volumeSliderShown = false;
    VideoControls *m_controls;
};
