#include "core/platform/web_engine.h"
#include "core/view/html_editor_widget.h"
#include "tests/support/log_capture.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineView>

namespace {

// The editor needs no server: everything it loads is a resource of the program.
class HtmlEditorTest : public ::testing::Test
{
protected:
    void TearDown() override { delete editor; }

    HtmlEditorWidget *make(HtmlEditorOptions options = {})
    {
        options.onChanged = [this](const QString &html) { changes << html; };
        options.onReady = [this] { ++readies; };
        editor = new HtmlEditorWidget(options);
        editor->resize(640, options.height);
        editor->show();
        return editor;
    }

    bool ready() { return waitInEventLoop([this] { return editor->isReady(); }, 8000); }
    QString content() { return QCoro::waitFor(editor->getContent()); }
    void set(const QString &html) { QCoro::waitFor(editor->setContent(html)); }
    QVariant script(const QString &code) { return runScript(editor->page(), code); }

    // Keys as the user types them, into whatever the page has focused.
    void type(const QString &text)
    {
        QWidget *target = editor->view()->focusProxy();
        target->setFocus();
        QTest::keyClicks(target, text);
    }

    HtmlEditorWidget *editor = nullptr;
    QStringList changes;
    int readies = 0;
};

TEST_F(HtmlEditorTest, ReadyWithoutANetworkAndTheInitialHtmlArrivesAfterTheDelay)
{
    LogCapture log;
    make({.initialHtml = QStringLiteral("<p><strong>Merhaba</strong> dünya</p>"), .height = 300});
    EXPECT_TRUE(editor->isLoading());
    EXPECT_EQ(content(), "");
    set(QStringLiteral("<p>erken</p>"));
    EXPECT_TRUE(log.lines().contains("Editor not ready yet"));

    ASSERT_TRUE(ready());
    QElapsedTimer sinceReady;
    sinceReady.start();
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(editor->isLoading());
    EXPECT_EQ(content(), "");
    ASSERT_TRUE(waitInEventLoop([this] { return content().contains("Merhaba"); }));
    EXPECT_GE(sinceReady.elapsed(), 400);
    EXPECT_EQ(content(), "<p><strong>Merhaba</strong> dünya</p>");
    EXPECT_TRUE(changes.isEmpty());
    pause(300);  // the engine draws the new content
    saveScreenshot(editor, QStringLiteral("viewer-html-editor"));
}

TEST_F(HtmlEditorTest, EmptyParagraphAndBlankTextReadBackEmpty)
{
    make();
    ASSERT_TRUE(ready());
    set(QStringLiteral("<h2>Başlık</h2><p>metin</p>"));
    EXPECT_EQ(content(), "<h2>Başlık</h2><p>metin</p>");
    set(QStringLiteral("<p></p>"));
    EXPECT_EQ(content(), "");
    set(QStringLiteral("<p>yine</p>"));
    set(QStringLiteral("   "));
    EXPECT_EQ(content(), "");
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(HtmlEditorTest, TypingIsReportedAndSetContentIsNot)
{
    make();
    ASSERT_TRUE(ready());
    script("document.querySelector('.ql-editor').focus()");
    type(QStringLiteral("ab"));
    ASSERT_TRUE(waitInEventLoop([this] { return !changes.isEmpty() && changes.last().contains("ab"); }));
    EXPECT_EQ(editor->lastContent(), changes.last());
    const int reported = int(changes.size());
    set(QStringLiteral("<p>dışarıdan</p>"));
    pause(100);
    EXPECT_EQ(changes.size(), reported);
    EXPECT_EQ(content(), "<p>dışarıdan</p>");
}

TEST_F(HtmlEditorTest, SourceModeReportsEveryKeystrokeAndReadsTheRawText)
{
    make();
    ASSERT_TRUE(ready());
    set(QStringLiteral("<p>a</p>"));
    script("document.getElementById('btn-source').click()");
    ASSERT_TRUE(waitInEventLoop([this] {
        return script("document.body.classList.contains('source-mode')").toBool();
    }));
    script("var s = document.getElementById('source-editor'); s.focus(); s.setSelectionRange(s.value.length, s.value.length)");
    type(QStringLiteral("<x>"));
    ASSERT_TRUE(waitInEventLoop([this] { return changes.size() == 3; }));
    EXPECT_EQ(changes, QStringList({"<p>a</p><", "<p>a</p><x", "<p>a</p><x>"}));
    // The raw text, not what the editor would make of it.
    EXPECT_EQ(content(), "<p>a</p><x>");

    set(QString());
    EXPECT_EQ(script("document.getElementById('source-editor').value").toString(), "");
    EXPECT_EQ(content(), "");
}

TEST_F(HtmlEditorTest, PlaceholderWithQuotesAndBackslashesCannotBreakThePage)
{
    const QString placeholder = QStringLiteral("Müşteri'nin \\ \"notu\" </style></script>");
    const QString page = HtmlEditorWidget::pageHtml(placeholder);
    EXPECT_FALSE(page.contains("</style></script>\""));
    EXPECT_EQ(page.count("</script>"), 2);
    make({.placeholder = placeholder});
    ASSERT_TRUE(ready());
    EXPECT_EQ(script("document.querySelector('.ql-editor').dataset.placeholder").toString(), placeholder);
    EXPECT_EQ(HtmlEditorWidget::pageHtml({}).count(QStringLiteral("İçerik yazın...")), 1);
}

}  // namespace
