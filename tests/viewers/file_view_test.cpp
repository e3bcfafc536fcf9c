#include "core/controls/file_view.h"
#include "core/controls/image_cache.h"
#include "core/controls/pdf_view_page.h"
#include "core/controls/s_layout.h"
#include "core/controls/video_player_widget.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/view/page_stack.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

namespace {

struct KindCase
{
    const char *name;
    std::optional<FileType> type;
};

class FileKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(FileKindTest, KindComesFromTheWholeNamesEnding)
{
    EXPECT_EQ(FileView::getFileType(GetParam().name), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileKindTest,
    ::testing::Values(KindCase{"PHOTO.JPG", FileType::image}, KindCase{"logo.svg", FileType::image},
                      KindCase{"https://m.test/storage/a.webp", FileType::image}, KindCase{"fatura.Pdf", FileType::pdf},
                      KindCase{"klip.webm", FileType::video}, KindCase{"notes.TXT", FileType::document},
                      KindCase{"tablo.xlsx", FileType::document}, KindCase{"scan.jpg?v=2", FileType::unknown},
                      KindCase{"film.mkv", FileType::unknown}, KindCase{"foto.heic", FileType::unknown},
                      KindCase{"", std::nullopt}));

TEST(FileDocumentTest, NameColourAndIconByEnding)
{
    EXPECT_EQ(FileView::documentTypeName("notes.TXT"), "Text");
    EXPECT_EQ(FileView::documentColor("notes.TXT"), QColor::fromRgb(0x9E9E9E));
    EXPECT_EQ(FileView::documentTypeName("a.docx"), "Word");
    EXPECT_EQ(FileView::documentIcon("a.pptx"), Icons::slideshow);
    EXPECT_EQ(FileView::documentColor("a.xls"), QColor::fromRgb(0x4CAF50));
}

class FileViewTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        stack = show(new PageStack, QSize(900, 700));
        home = new QWidget;
        stack->setRoot(home);
        ModuleManager::setNavigatorKey(stack);
        new QHBoxLayout(home);
    }
    void TearDown() override
    {
        ModuleManager::setNavigatorKey(nullptr);
        ViewerTest::TearDown();
    }

    FileView *place(FileView *view)
    {
        home->layout()->addWidget(view);
        return view;
    }

    PageStack *stack = nullptr;
    QWidget *home = nullptr;
};

TEST_F(FileViewTest, EveryKindHasItsViewAndTheEmptyOneTakesTheWholeSpace)
{
    place(new FileView("demo/resim.png", 160, 200));
    place(new FileView("fatura.pdf", 160, 200));
    place(new FileView("tanitim.mp4", 160, 200));
    place(new FileView("notes.TXT", 160, 200));
    place(new FileView("scan.jpg?v=2", 160, 200));
    FileView *empty = place(new FileView("", 160, 200));
    ASSERT_TRUE(waitInEventLoop([&] {
        auto *image = home->findChild<SImage *>("dosyaResmi");
        return image && image->view() == SImage::View::picture;
    }));
    // The picture is the thumbnail of the stored path on the media server.
    EXPECT_EQ(home->findChild<SImage *>("dosyaResmi")->address(), base() + "/storage/demo/resim.png");
    EXPECT_NE(home->findChild<QWidget *>("pdfKutusu"), nullptr);
    EXPECT_NE(home->findChild<QWidget *>("videoKutusu"), nullptr);
    EXPECT_NE(home->findChild<QWidget *>("belgeKutusu"), nullptr);
    auto *unsupported = home->findChild<QWidget *>("desteklenmeyenDosya");
    ASSERT_NE(unsupported, nullptr);
    EXPECT_EQ(unsupported->findChild<QLabel *>("mesaj")->text(), Lang::txt("unsupported_file_type"));
    EXPECT_EQ(empty->findChild<QLabel *>("mesaj")->text(), Lang::txt("no_file"));
    pause(600);  // the picture fades in
    saveScreenshot(home, QStringLiteral("viewer-file-views"));

    // Without a name the size given is not applied: the empty view fills its space.
    QWidget *box = show(new QWidget, QSize(400, 300));
    auto *alone = new FileView("", 160, 200);
    bareColumn(box)->addWidget(alone);
    ASSERT_TRUE(waitInEventLoop([&] { return alone->isVisible(); }));
    EXPECT_EQ(alone->size(), QSize(400, 300));
}

TEST_F(FileViewTest, PictureOpensTheFullSizeFileInAZoomableDialog)
{
    FileView *view = place(new FileView("demo/resim.png", 160, 200));
    QTest::mouseClick(view, Qt::LeftButton);
    ZoomableImage *image = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] { return (image = inOpenWindow<ZoomableImage>()) != nullptr; }));
    ASSERT_TRUE(waitInEventLoop([&] { return image->picture()->state() == NetworkPicture::State::ready; }));
    EXPECT_EQ(image->picture()->address(), base() + "/storage/demo/resim.png");
    image->zoomBy(100, image->rect().center());
    EXPECT_DOUBLE_EQ(image->scale(), ZoomableImage::kMaxScale);
    image->zoomBy(0.001, image->rect().center());
    EXPECT_DOUBLE_EQ(image->scale(), ZoomableImage::kMinScale);
}

TEST_F(FileViewTest, PdfAndVideoOpenWithTheNameAsTheRecordHoldsIt)
{
    const QString pdf = base() + "/storage/demo/belge.pdf";
    place(new FileView(pdf, 160, 200))->openPdf();
    PdfViewPage *page = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] { return (page = stack->findChild<PdfViewPage *>()) != nullptr; }));
    EXPECT_EQ(page->url(), pdf);
    stack->maybePop();

    const QString video = base() + "/storage/demo/tanitim.avi";
    place(new FileView(video, 160, 200))->openVideoPlayer();
    VideoPlayerWidget *player = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] { return (player = inOpenWindow<VideoPlayerWidget>()) != nullptr; }));
    ASSERT_TRUE(waitInEventLoop([&] { return player->view() == VideoPlayerWidget::View::bare; }, 10000));
    EXPECT_EQ(player->controller()->url().toString(), video);
}

}  // namespace
