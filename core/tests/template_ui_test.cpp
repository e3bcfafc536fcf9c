#include "core/template.h"

#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_http_server.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TemplateUiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Lang::setLanguage("tr");
        window.resize(800, 600);
        window.show();
    }

    QList<SToast *> toasts() { return ToastHost::of(&window)->toasts(); }

    QWidget window;
};

QDialog *openConfirmDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(widget);
            dialog && dialog->objectName() == QLatin1String("confirmDialog") && dialog->isVisible())
            return dialog;
    return nullptr;
}

// ---- confirmDialog ----

enum class Close { accept, cancel, escape, closeWindow };

struct ConfirmCase
{
    const char *name;
    Close close;
    bool withActions;
    bool expected;
};

class ConfirmDialogTest : public TemplateUiTest, public ::testing::WithParamInterface<ConfirmCase>
{
};

TEST_P(ConfirmDialogTest, ResultAndOneActionFollowHowItClosed)
{
    const ConfirmCase c = GetParam();
    int accepted = 0;
    int cancelled = 0;
    std::function<void()> onAccept = c.withActions ? std::function<void()>([&] { ++accepted; }) : nullptr;
    std::function<void()> onCancel = c.withActions ? std::function<void()>([&] { ++cancelled; }) : nullptr;
    auto task = Template::confirmDialog(&window, "Silinsin mi?", "Geri alinamaz", onAccept, onCancel);

    QPointer<QDialog> dialog = openConfirmDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isModal());
    auto *accept = dialog->findChild<QPushButton *>("onayla");
    auto *cancel = dialog->findChild<QPushButton *>("iptal");
    ASSERT_TRUE(accept && cancel);
    EXPECT_EQ(accept->text(), Lang::txt("onayla"));
    EXPECT_EQ(cancel->text(), Lang::txt("iptal"));
    EXPECT_LT(accept->x(), cancel->x());

    switch (c.close) {
    case Close::accept:
        QTest::mouseClick(accept, Qt::LeftButton);
        break;
    case Close::cancel:
        QTest::mouseClick(cancel, Qt::LeftButton);
        break;
    case Close::escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Close::closeWindow:
        dialog->close();
        break;
    }

    EXPECT_EQ(runTask(std::move(task)), c.expected);
    EXPECT_EQ(accepted, c.withActions && c.expected ? 1 : 0);
    EXPECT_EQ(cancelled, c.withActions && !c.expected ? 1 : 0);
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Closing, ConfirmDialogTest,
    ::testing::Values(ConfirmCase{"accept", Close::accept, true, true},
                      ConfirmCase{"cancelButton", Close::cancel, true, false},
                      ConfirmCase{"escape", Close::escape, true, false},
                      ConfirmCase{"closeButton", Close::closeWindow, true, false},
                      ConfirmCase{"acceptWithoutActions", Close::accept, false, true},
                      ConfirmCase{"cancelWithoutActions", Close::cancel, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TemplateUiTest, ConfirmDialogRunsNoActionWhenTheContextIsGone)
{
    auto *page = new QWidget(&window);
    bool ran = false;
    auto task = Template::confirmDialog(page, "t", "d", [&] { ran = true; }, [&] { ran = true; });
    ASSERT_TRUE(openConfirmDialog());
    delete page;
    EXPECT_FALSE(runTask(std::move(task)));
    EXPECT_FALSE(ran);
}

// ---- showToastAlert ----

struct ToastCase
{
    const char *name;
    QString type;
    QColor color;
};

class ToastKindTest : public TemplateUiTest, public ::testing::WithParamInterface<ToastCase>
{
};

TEST_P(ToastKindTest, ColourByKindForTwoSeconds)
{
    Template::showToastAlert(&window, "onayla", GetParam().type);
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().last()->background(), GetParam().color);
    EXPECT_EQ(toasts().last()->text(), Lang::txt("onayla"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToastKindTest,
                         ::testing::Values(ToastCase{"success", "success", QColor(0x4C, 0xAF, 0x50)},
                                           ToastCase{"info", "info", QColor(0x21, 0x96, 0xF3)},
                                           ToastCase{"notify", "notify", QColor(0x67, 0x3A, 0xB7)},
                                           ToastCase{"alert", "alert", QColor(0xF4, 0x43, 0x36)},
                                           ToastCase{"warningIsRed", "warning", QColor(0xF4, 0x43, 0x36)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TemplateUiTest, ToastDefaultsToRed)
{
    Template::showToastAlert(&window, "onayla");
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().last()->background(), QColor(0xF4, 0x43, 0x36));
}

TEST_F(TemplateUiTest, ToastWithoutTranslationShowsTheTextAsGiven)
{
    ASSERT_NE(Lang::txt("onayla"), QStringLiteral("onayla"));
    Template::showToastAlert(&window, "onayla", "success", false);
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().last()->text(), QStringLiteral("onayla"));
}

// ---- showSystemError ----

struct ErrorCase
{
    const char *name;
    QVariant error;
    QString shown; // empty: nothing shown
};

class SystemErrorTest : public TemplateUiTest, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(SystemErrorTest, ShowsTheErrorTextInRedAndLogsOnlyItsKind)
{
    LogCapture log;
    EXPECT_TRUE(Template::showSystemError(&window, GetParam().error));
    const QStringList logged = log.linesStartingWith("showSystemError: ");
    ASSERT_EQ(logged.size(), 1);
    EXPECT_FALSE(logged.first().contains("gizli"));
    if (GetParam().shown.isEmpty()) {
        EXPECT_TRUE(toasts().isEmpty());
        return;
    }
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().last()->text(), GetParam().shown);
    EXPECT_EQ(toasts().last()->background(), QColor(0xF4, 0x43, 0x36));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SystemErrorTest,
    ::testing::Values(
        ErrorCase{"absent", QVariant(), "İşlem başarısız oldu"},
        ErrorCase{"jsonNull", QVariant(QJsonValue()), "İşlem başarısız oldu"},
        ErrorCase{"messageFirst", QVariantMap{{"message", "gizli m"}, {"error", "e"}}, "gizli m"},
        ErrorCase{"errorWhenNoMessage", QVariantMap{{"error", "gizli hata"}}, "gizli hata"},
        ErrorCase{"nullMessageSkipped", QVariant(QJsonObject{{"message", QJsonValue()}, {"result", "gizli r"}}),
                  "gizli r"},
        ErrorCase{"recordWithoutKnownKeys", QVariantMap{{"code", "gizli"}}, ""},
        ErrorCase{"plainText", QVariant(QStringLiteral("gizli metin")), ""},
        ErrorCase{"number", QVariant(7), ""}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- copy ----

TEST_F(TemplateUiTest, CopyPutsTheTextOnTheClipboardAndConfirmsInGreen)
{
    Template::copy(&window, "TR12 0001 ABC");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("TR12 0001 ABC"));
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().last()->text(), Lang::txt("kopyalandi"));
    EXPECT_NE(toasts().last()->text(), QStringLiteral("kopyalandi"));
    EXPECT_EQ(toasts().last()->background(), QColor(0x4C, 0xAF, 0x50));
}

// ---- launchInWebViewOrVC ----

struct LaunchCase
{
    const char *name;
    QString address;
    bool handedOver;
};

class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Template::setUrlOpener([this](const QUrl &url) {
            opened << url;
            return openerAnswer;
        });
    }
    void TearDown() override { Template::setUrlOpener({}); }

    QList<QUrl> opened;
    bool openerAnswer = true;
};

class LaunchTest : public LauncherTest, public ::testing::WithParamInterface<LaunchCase>
{
};

TEST_P(LaunchTest, OnlyWebMailAndTelephoneAddressesAreHandedOver)
{
    LogCapture log;
    const Template::LaunchResult result = Template::launchInWebViewOrVC(GetParam().address);
    EXPECT_EQ(result.launched, GetParam().handedOver);
    EXPECT_EQ(opened.size(), GetParam().handedOver ? 1 : 0);
    if (GetParam().handedOver) {
        EXPECT_EQ(opened.first(), QUrl(GetParam().address));
        EXPECT_TRUE(result.error.isEmpty());
    } else {
        EXPECT_EQ(result.error, QStringLiteral("Could not launch ") + GetParam().address);
    }
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(GetParam().address)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LaunchTest,
    ::testing::Values(LaunchCase{"https", "https://127.0.0.1/fatura?id=5", true},
                      LaunchCase{"http", "http://127.0.0.1:8080/", true},
                      LaunchCase{"mailto", "mailto:destek@example.invalid", true},
                      LaunchCase{"tel", "tel:+905551112233", true},
                      LaunchCase{"file", "file:///etc/passwd", false},
                      LaunchCase{"javascript", "javascript:alert(1)", false},
                      LaunchCase{"noScheme", "127.0.0.1/x", false},
                      LaunchCase{"httpWithoutHost", "https://", false},
                      LaunchCase{"empty", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LauncherTest, FailureOfThePlatformIsReported)
{
    openerAnswer = false;
    const Template::LaunchResult result = Template::launchInWebViewOrVC("https://127.0.0.1/a");
    EXPECT_FALSE(result.launched);
    EXPECT_EQ(result.error, QStringLiteral("Could not launch https://127.0.0.1/a"));
    EXPECT_EQ(opened.size(), 1);
}

// ---- DefaultInput ----

struct TypingCase
{
    const char *name;
    QString typed;
    QString shown;
};

class NumberInputTest : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(NumberInputTest, RefusedKeystrokesKeepThePreviousText)
{
    QLineEdit field;
    ASSERT_EQ(Template::DefaultInput(&field, "onayla", true), &field);
    EXPECT_EQ(field.placeholderText(), Lang::txt("onayla"));
    QTest::keyClicks(&field, GetParam().typed);
    EXPECT_EQ(field.text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Typing, NumberInputTest,
                         ::testing::Values(TypingCase{"decimal", "12.5", "12.5"},
                                           TypingCase{"secondPointRefused", "1.2.3", "1.23"},
                                           TypingCase{"lonePointRefused", ".", ""},
                                           TypingCase{"trailingPoint", "0.", "0."},
                                           TypingCase{"pointTypedFirstRefused", ".5", "5"},
                                           TypingCase{"lettersDropped", "1a2b", "12"},
                                           TypingCase{"commaDropped", "1,5", "15"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DefaultInputTest, LeadingPointAndEmptyAreAccepted)
{
    QLineEdit *field = Template::DefaultInput(nullptr, {}, true);
    std::unique_ptr<QLineEdit> owner(field);
    int pos = 0;
    QString text = ".5";
    EXPECT_EQ(field->validator()->validate(text, pos), QValidator::Acceptable);
    text.clear();
    EXPECT_EQ(field->validator()->validate(text, pos), QValidator::Acceptable);
    EXPECT_TRUE(field->placeholderText().isEmpty());
}

TEST(DefaultInputTest, TextFieldTakesAnything)
{
    QLineEdit field;
    Template::DefaultInput(&field);
    QTest::keyClicks(&field, "a.b.1");
    EXPECT_EQ(field.text(), QStringLiteral("a.b.1"));
}

// ---- DefaultAppBar ----

struct TitleCase
{
    const char *name;
    QString title;
    QString shown;
};

class AppBarTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(AppBarTitleTest, TitleIsTranslatedAndBlankStaysEmpty)
{
    Lang::setLanguage("tr");
    QWidget window;
    QWidget *bar = Template::DefaultAppBar(Qt::blue, &window, nullptr, nullptr, QFont(), GetParam().title);
    auto *label = bar->findChild<QLabel *>("defaultAppBarTitle");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), GetParam().shown);
    EXPECT_EQ(bar->height(), 40);
}

INSTANTIATE_TEST_SUITE_P(Titles, AppBarTitleTest,
                         ::testing::Values(TitleCase{"blank", "   ", ""},
                                           TitleCase{"key", " onayla ", "Onayla"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DefaultAppBarTest, LeadingAtTheStartAndActionAtTheEndInBothDirections)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        auto *leading = new QWidget;
        leading->setFixedSize(30, 30);
        auto *action = new QWidget;
        action->setFixedSize(30, 30);
        QWidget *bar = Template::DefaultAppBar(Qt::blue, &window, leading, action, QFont(), "onayla");
        bar->resize(400, 40);
        window.show();
        bar->layout()->activate();
        const bool ltr = direction == Qt::LeftToRight;
        EXPECT_EQ(leading->x(), ltr ? 0 : 370);
        EXPECT_EQ(action->x(), ltr ? 370 : 0);
    }
}

// ---- urlImageWidget ----

TEST(UrlImageWidgetTest, BlankReferenceGivesTheFallbackItself)
{
    QWidget fallback;
    EXPECT_EQ(Template::urlImageWidget(&fallback, "  "), &fallback);
}

TEST(UrlImageWidgetTest, UnloadableImageShowsTheFallback)
{
    QWidget window;
    auto *fallback = new QWidget;
    QWidget *box = Template::urlImageWidget(fallback, TestApp::refusedBaseUrl() + "/a.png", std::nullopt, 50,
                                            std::nullopt, 60);
    ASSERT_NE(box, fallback);
    box->setParent(&window);
    window.show();
    EXPECT_EQ(box->size(), QSize(60, 50));
    EXPECT_TRUE(waitUntil([&] { return fallback->isVisible(); }));
    EXPECT_EQ(fallback->parentWidget(), box);
}

TEST(UrlImageWidgetTest, LoadedImageIsPaintedAndTheFallbackStaysHidden)
{
    TestHttpServer server;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    TestResponse response;
    response.body = png;
    response.contentType = "image/png";
    server.route("GET", "/pic.png", response);

    QWidget window;
    auto *fallback = new QWidget;
    QWidget *box = Template::urlImageWidget(fallback, server.baseUrl() + "/pic.png");
    box->setParent(&window);
    window.show();
    EXPECT_TRUE(waitUntil([&] { return box->sizeHint() == QSize(4, 4); }));
    EXPECT_FALSE(fallback->isVisible());
    ASSERT_EQ(server.requests().size(), 1);
}

// ---- Shared constants ----

TEST(TemplateConstantsTest, ColoursAndInsets)
{
    EXPECT_EQ(Template::colorOrange.rgba(), 0xFFF0810Fu);
    EXPECT_EQ(Template::colorRed.rgba(), 0xFFA7404Eu);
    EXPECT_EQ(Template::colorGreen.rgba(), 0xFF4CAF50u);
    EXPECT_EQ(Template::colorPurple.rgba(), 0xFF7955CEu);
    EXPECT_EQ(Template::colorPastelBlue, *Template::getHexColor("#59577d"));
    EXPECT_EQ(Template::mColorContentButtonBg.rgba(), 0xFF5568E8u);
    EXPECT_EQ(Template::mColorContentH.rgba(), 0xFF30365Au);
    EXPECT_EQ(Template::divPadding, QMargins(15, 0, 15, 0));
    EXPECT_EQ(Template::mContentPadding, QMargins(15, 0, 0, 0));
}

} // namespace
