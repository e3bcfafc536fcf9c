#include "core/controls/video_player_widget.h"
#include "core/lang/lang.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

class VideoPlayerTest : public ViewerTest
{
protected:
    QString videoUrl() const { return base() + "/storage/demo/tanitim.avi"; }

    VideoPlayerWidget *player(bool withControls, bool autoPlay = false, HeaderList headers = {},
                              const QString &url = {})
    {
        return show(new VideoPlayerWidget(url.isEmpty() ? videoUrl() : url, withControls, autoPlay, headers),
                    QSize(480, 270));
    }

    static bool ready(VideoPlayerWidget *widget)
    {
        return waitInEventLoop([widget] { return widget->view() != VideoPlayerWidget::View::loading; }, 10000);
    }

    static void tap(QWidget *widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
};

TEST_F(VideoPlayerTest, BareVideoPlaysByItselfInALoopAndTakesNoTaps)
{
    VideoPlayerWidget *widget = player(false, false);
    EXPECT_EQ(widget->view(), VideoPlayerWidget::View::loading);
    ASSERT_TRUE(ready(widget));
    EXPECT_EQ(widget->view(), VideoPlayerWidget::View::bare);
    VideoPlayback *playback = widget->controller();
    ASSERT_TRUE(waitInEventLoop([&] { return playback->isPlaying() && !playback->frame().isNull(); }));
    EXPECT_EQ(playback->player()->loops(), QMediaPlayer::Infinite);
    EXPECT_EQ(playback->duration(), 2000);

    tap(widget);
    EXPECT_TRUE(playback->isPlaying());
    // Past the end it starts again.
    ASSERT_TRUE(waitInEventLoop([&] { return playback->position() > 1500; }, 4000));
    ASSERT_TRUE(waitInEventLoop([&] { return playback->position() < 1000; }, 4000));
    EXPECT_TRUE(playback->isPlaying());
}

TEST_F(VideoPlayerTest, ControlsWithoutAutoPlayWaitForThePlayButton)
{
    VideoPlayerWidget *widget = player(true, false);
    ASSERT_TRUE(ready(widget));
    ASSERT_EQ(widget->view(), VideoPlayerWidget::View::controls);
    VideoControls *controls = widget->controls();
    EXPECT_FALSE(widget->controller()->isPlaying());
    EXPECT_EQ(controls->playIconName(), "play_arrow");
    EXPECT_EQ(controls->durationText(), "00:02");
    tap(controls->playButton());
    ASSERT_TRUE(waitInEventLoop([&] { return widget->controller()->isPlaying(); }));
    ASSERT_TRUE(waitInEventLoop([&] { return !widget->controller()->frame().isNull(); }));
    saveScreenshot(widget, QStringLiteral("viewer-video-controls"));
    tap(controls->playButton());
    EXPECT_TRUE(waitInEventLoop([&] { return !widget->controller()->isPlaying(); }));
}

TEST_F(VideoPlayerTest, AutoPlayStartsAsSoonAsReady)
{
    VideoPlayerWidget *widget = player(true, true);
    ASSERT_TRUE(ready(widget));
    EXPECT_TRUE(waitInEventLoop([&] { return widget->controller()->isPlaying(); }));
}

TEST_F(VideoPlayerTest, FailedAddressShowsTheErrorAndRetryMakesANewPlayer)
{
    VideoPlayerWidget *widget = player(true, true, {}, base() + "/storage/demo/yok.avi");
    ASSERT_TRUE(ready(widget));
    ASSERT_EQ(widget->view(), VideoPlayerWidget::View::error);
    EXPECT_FALSE(widget->errorText().isEmpty());
    saveScreenshot(widget, QStringLiteral("viewer-video-error"));
    const VideoPlayback *first = widget->controller();
    const int asked = int(requestsTo("/storage/demo/yok.avi").size());

    auto *retry = widget->findChild<QPushButton *>("tekrarDene");
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(widget->view(), VideoPlayerWidget::View::loading);
    EXPECT_NE(widget->controller(), first);
    ASSERT_TRUE(ready(widget));
    EXPECT_EQ(widget->view(), VideoPlayerWidget::View::error);
    EXPECT_GT(requestsTo("/storage/demo/yok.avi").size(), asked);
}

TEST_F(VideoPlayerTest, OnlyWebAddressesArePlayed)
{
    VideoPlayerWidget *widget = player(false, false, {}, "file:///etc/hostname.avi");
    ASSERT_TRUE(ready(widget));
    EXPECT_EQ(widget->view(), VideoPlayerWidget::View::error);
    EXPECT_EQ(widget->errorText(), Lang::txt("gecersiz_adres"));
}

TEST_F(VideoPlayerTest, VolumeSliderAtZeroMutesAndUnmutingGivesFullVolume)
{
    VideoPlayerWidget *widget = player(true);
    ASSERT_TRUE(ready(widget));
    VideoControls *controls = widget->controls();
    EXPECT_FALSE(controls->volumeRow()->isVisibleTo(widget));
    tap(controls->volumeIcon());
    ASSERT_TRUE(widget->volumeSliderShown());
    EXPECT_TRUE(controls->volumeRow()->isVisibleTo(widget));

    controls->volumeSlider()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_TRUE(widget->isMuted());
    EXPECT_DOUBLE_EQ(widget->volume(), 0.0);
    EXPECT_DOUBLE_EQ(widget->controller()->volume(), 0.0);
    EXPECT_EQ(controls->volumeIconName(), "volume_off");
    EXPECT_EQ(controls->muteIconName(), "volume_off");
    tap(controls->muteIcon());
    EXPECT_FALSE(widget->isMuted());
    EXPECT_DOUBLE_EQ(widget->volume(), 1.0);

    widget->setVolume(0.3);
    tap(controls->muteIcon());
    EXPECT_TRUE(widget->isMuted());
    tap(controls->muteIcon());
    EXPECT_DOUBLE_EQ(widget->volume(), 1.0);
}

TEST_F(VideoPlayerTest, HiddenControlsTakeNoTapsButThePlayCircleDoes)
{
    VideoPlayerWidget *widget = player(true);
    ASSERT_TRUE(ready(widget));
    VideoControls *controls = widget->controls();
    tap(controls->volumeIcon());
    ASSERT_TRUE(widget->volumeSliderShown());

    // A tap outside the buttons hides the controls and closes the volume slider.
    tap(controls, QPoint(20, controls->height() / 2));
    EXPECT_FALSE(widget->controlsShown());
    EXPECT_FALSE(widget->volumeSliderShown());
    EXPECT_TRUE(waitInEventLoop([&] { return controls->overlayOpacity() == 0.0; }));
    EXPECT_FALSE(controls->topButton()->isEnabled());
    EXPECT_FALSE(controls->positionSlider()->isEnabled());
    EXPECT_FALSE(controls->volumeIcon()->isEnabled());
    tap(controls->playButton());
    EXPECT_TRUE(waitInEventLoop([&] { return widget->controller()->isPlaying(); }));

    // Shown again, the slider stays closed.
    tap(controls, QPoint(20, controls->height() / 2));
    EXPECT_TRUE(widget->controlsShown());
    EXPECT_FALSE(widget->volumeSliderShown());
}

TEST_F(VideoPlayerTest, FullScreenSharesThePlayerAndHandsTheVolumeBack)
{
    VideoPlayerWidget *widget = player(true);
    ASSERT_TRUE(ready(widget));
    tap(widget->controls()->topButton());
    FullscreenVideoPage *page = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<FullscreenVideoPage *>(window); found && found->isVisible())
                page = found;
        }
        return page != nullptr;
    }));
    EXPECT_DOUBLE_EQ(page->volume(), 1.0);
    page->controls()->volumeSlider()->triggerAction(QAbstractSlider::SliderToMinimum);
    QPointer<FullscreenVideoPage> guard(page);
    tap(page->controls()->topButton());
    ASSERT_TRUE(waitInEventLoop([&] { return guard.isNull(); }));
    EXPECT_TRUE(widget->isMuted());
    EXPECT_DOUBLE_EQ(widget->controller()->volume(), 0.0);
    EXPECT_EQ(widget->controls()->volumeIconName(), "volume_off");
    EXPECT_NE(widget->controller(), nullptr);
}

TEST_F(VideoPlayerTest, HeadersGoOnlyToThePanelsServer)
{
    const HeaderList headers{{"x-parse-session-token", "token"}};
    VideoPlayerWidget *own = player(false, false, headers);
    ASSERT_TRUE(ready(own));
    EXPECT_EQ(own->view(), VideoPlayerWidget::View::bare);
    ASSERT_FALSE(requestsTo("/storage/demo/tanitim.avi").isEmpty());
    EXPECT_EQ(requestsTo("/storage/demo/tanitim.avi").first().header("x-parse-session-token"), "token");

    server->clearRequests();
    VideoPlayerWidget *other = player(false, false, headers, otherOrigin() + "/storage/demo/tanitim.avi");
    ASSERT_TRUE(ready(other));
    ASSERT_FALSE(requestsTo("/storage/demo/tanitim.avi").isEmpty());
    for (const RecordedRequest &request : requestsTo("/storage/demo/tanitim.avi"))
        EXPECT_FALSE(request.hasHeader("x-parse-session-token"));
}

TEST_F(VideoPlayerTest, UnknownDurationLeavesThePositionAtZero)
{
    VideoPlayback playback{QUrl(), {}};
    VideoControls::Callbacks callbacks;
    callbacks.controlsShown = [] { return true; };
    callbacks.volumeSliderShown = [] { return false; };
    callbacks.volume = [] { return 1.0; };
    callbacks.showsVolumeOff = [] { return false; };
    VideoControls controls(&playback, false, callbacks);
    EXPECT_EQ(controls.positionSlider()->value(), 0);
    EXPECT_EQ(controls.durationText(), "00:00");
    controls.positionSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(playback.position(), 0);
}

struct DurationCase
{
    qint64 ms;
    const char *text;
};

class FormatDurationTest : public ::testing::TestWithParam<DurationCase>
{
};

TEST_P(FormatDurationTest, MinutesAndSecondsWithinTheHour)
{
    EXPECT_EQ(VideoPlayerWidget::formatDuration(GetParam().ms), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, FormatDurationTest,
                         ::testing::Values(DurationCase{0, "00:00"}, DurationCase{999, "00:00"},
                                           DurationCase{75'000, "01:15"}, DurationCase{3'599'000, "59:59"},
                                           DurationCase{3'725'000, "02:05"}, DurationCase{-5'000, "00:00"}));

}  // namespace
