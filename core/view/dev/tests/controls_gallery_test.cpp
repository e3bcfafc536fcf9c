#include "core/view/dev/controls_gallery.h"

#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "template/tests/all_templates.h"
#include "tests/support/log_capture.h"
#include "tests/support/app_frame_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

struct GalleryCase
{
    const char *name;
    const char *templateName;
    bool dark;
    const char *language;
};

const GalleryCase kCases[] = {
    {"light", "standart", false, "tr"},
    {"dark", "standart", true, "tr"},
    {"zenit", "zenit", false, "tr"},
    {"arabic", "standart", false, "ar"},
};

void PrintTo(const GalleryCase &c, std::ostream *out)
{
    *out << c.name;
}

constexpr int kSections = 16;

class ControlsGalleryTest : public AppFrameTest<::testing::TestWithParam<GalleryCase>>
{
};

TEST_P(ControlsGalleryTest, RendersEverySectionWithoutWarnings)
{
    const GalleryCase &c = GetParam();
    runTask(ThemeManager::instance().registerTemplates(allTemplates()));
    Providers::install({Providers::of<ThemeNotifier>()});
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ThemeApplier::attach(theme);
    theme->applyTemplate(QString::fromLatin1(c.templateName));
    if (theme->isDarkMode() != c.dark)
        theme->toggleTheme();
    ASSERT_EQ(theme->isDarkMode(), c.dark);
    const bool rightToLeft = QString::fromLatin1(c.language) == QStringLiteral("ar");
    Lang::setLanguage(QString::fromLatin1(c.language));
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    QImage image;
    LogCapture log;
    {
        // A page always lives inside the main window; the bare window here has no layout of its
        // own, so no size constraints reach the platform window.
        QWidget window;
        auto *gallery = new ControlsGalleryPage(&window);
        ControlsGalleryPage &page = *gallery;
        const QSize size(1200, qMin(page.sizeHint().height(), 4000));
        window.resize(size);
        page.setGeometry(QRect(QPoint(0, 0), size));
        window.show();
        QApplication::processEvents();
        image = page.grab().toImage();

        EXPECT_EQ(page.sections().size(), kSections);
        EXPECT_EQ(page.findChildren<QWidget *>(QString::fromLatin1(ControlsGalleryPage::kSectionName)).size(), kSections);
        // Every section fits on the page without scrolling, below the one before it.
        int previousBottom = -1;
        for (QWidget *section : page.sections()) {
            EXPECT_TRUE(section->isVisible());
            const QRect box(section->mapTo(&page, QPoint(0, 0)), section->size());
            EXPECT_GT(box.top(), previousBottom);
            previousBottom = box.bottom();
        }
        if (page.sizeHint().height() <= 4000) {
            EXPECT_LE(previousBottom, page.height());
        }
        // Section titles are translated and start at the reading edge.
        auto *title = page.sections().first()->findChild<QLabel *>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), Lang::txt(QStringLiteral("galeri_metin_alanlari")));
        EXPECT_NE(title->text(), QStringLiteral("galeri_metin_alanlari"));
        EXPECT_EQ(page.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The first field sits at the start edge: on the right in Arabic.
        const QList<STextInput *> fields = page.sections().first()->findChildren<STextInput *>();
        ASSERT_FALSE(fields.isEmpty());
        const QRect first(fields.first()->mapTo(&page, QPoint(0, 0)), fields.first()->size());
        if (rightToLeft)
            EXPECT_GT(first.left(), page.width() / 2);
        else
            EXPECT_LT(first.right(), page.width() / 2);
    }
    QApplication::processEvents();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(image.width(), 1200);
    EXPECT_GT(image.height(), 600);
    // The page follows the mode: a dark page on a dark theme, a light one otherwise.
    EXPECT_EQ(image.pixelColor(2, 2).lightnessF() < 0.5, c.dark);
    const QString dir = TestApp::screenshotDir();
    if (!dir.isEmpty())
        image.save(QStringLiteral("%1/gallery-%2.png").arg(dir, QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Looks, ControlsGalleryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GalleryCase> &info) { return std::string(info.param.name); });

} // namespace
