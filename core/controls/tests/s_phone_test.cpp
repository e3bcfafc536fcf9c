#include "core/controls/my_custom_scroll_behavior.h"
#include "core/controls/s_phone.h"
#include "core/controls/search_input_delegate.h"
#include "core/module/run_configuration.h"
#include "core/template.h"
#include "tests/support/caught_addresses.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct PhoneHost
{
    QWidget window;
    SPhone *phone;
    explicit PhoneHost(const QString &number)
    {
        phone = new SPhone(TextStyle{}, number, &window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(phone);
        window.resize(700, 500);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void chooseOption(const QString &key)
    {
        QTest::mouseClick(phone, Qt::LeftButton, {}, QPoint(2, phone->height() / 2));
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
        QWidget *option = shownInDialog<QWidget>(QStringLiteral("phoneOption_") + key);
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    }
};

TEST(SPhone, BlankNumberDrawsNothingAndTakesNoTap)
{
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral("-")}) {
        PhoneHost host(blank);
        EXPECT_EQ(host.phone->shownText(), QString());
        EXPECT_EQ(host.phone->size(), QSize(0, 0));
        host.phone->openOptions();
        QTest::mouseClick(host.phone, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(openDialogOverlay(), nullptr);
    }
}

TEST(SPhone, CopiesExactlyTheShownNationalForm)
{
    PhoneHost host(QStringLiteral("05321234567"));
    EXPECT_EQ(host.phone->shownText(), QStringLiteral("+90 532 123 45 67"));
    QGuiApplication::clipboard()->clear();
    host.chooseOption(QStringLiteral("copy"));
    EXPECT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("+90 532 123 45 67"));
}

TEST(SPhone, WhatsAppGetsTheDigitsOnlyOnTheConfiguredAddress)
{
    CaughtAddresses caught;
    RunConfiguration::current().whatsAppChatUrl = QStringLiteral("http://127.0.0.1:9/chat");
    PhoneHost host(QStringLiteral(" (0532) 123-45 67 "));
    host.chooseOption(QStringLiteral("whatsapp"));
    ASSERT_TRUE(waitUntil([&] { return caught.urls.size() == 1; }));
    EXPECT_EQ(caught.urls.first().toString(), QStringLiteral("http://127.0.0.1:9/chat/905321234567"));

    // A system that cannot open it: the dialog is closed and nothing else happens.
    caught.answer = false;
    host.chooseOption(QStringLiteral("whatsapp"));
    EXPECT_TRUE(waitUntil([&] { return caught.urls.size() == 2; }));
    EXPECT_EQ(openDialogOverlay(), nullptr);
}

TEST(SearchInputDelegate, ListGoesOnePixelUnderTheFieldAndAsWideAsIt)
{
    const QRect list = SearchInputDelegate::childRect(QRect(20, 30, 300, 40), 200);
    EXPECT_EQ(list.size(), QSize(300, 200));
    EXPECT_EQ(list.left(), 20);
    EXPECT_EQ(list.top() - 30, 41);
}

// The pointer as the window system delivers it: a press on the widget, a slow drag upwards of
// 200 pixels, a release.
void dragUp(QWidget *target, QPoint at)
{
    const auto send = [target](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int step = 0; step < 20; ++step) {
        at.ry() -= 10;
        QTest::qWait(5);  // the scroller measures the drag's speed
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

TEST(MyCustomScrollBehavior, DraggingAListWithTheMouseScrollsIt)
{
    MyCustomScrollBehavior::install();
    QWidget window;
    auto *list = new QListWidget(&window);
    for (int i = 0; i < 200; ++i)
        list->addItem(QStringLiteral("Üye %1").arg(i));
    list->setGeometry(0, 0, 300, 300);
    window.resize(300, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(list->verticalScrollBar()->value(), 0);
    dragUp(list->viewport(), QPoint(150, 250));
    EXPECT_TRUE(waitUntil([list] { return list->verticalScrollBar()->value() > 0; }, 2000));
}

TEST(MyCustomScrollBehavior, ADragOnAControlWithItsOwnDraggingDoesNotScroll)
{
    MyCustomScrollBehavior::install();
    QWidget window;
    auto *area = new QScrollArea(&window);
    auto *content = new QWidget;
    content->setFixedSize(280, 2000);
    auto *header = new QWidget(content);
    header->setGeometry(0, 200, 280, 80);
    header->setProperty(MyCustomScrollBehavior::kNoDragScroll, true);
    area->setWidget(content);
    area->setGeometry(0, 0, 300, 300);
    window.resize(300, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dragUp(header, QPoint(100, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    dragUp(content, QPoint(100, 150));
    EXPECT_TRUE(waitUntil([area] { return area->verticalScrollBar()->value() > 0; }, 2000));
}

TEST(MyCustomScrollBehavior, HeadersTextEditorsAndMarkedAreasKeepTheirOwnDragging)
{
    QWidget window;
    QListWidget list(&window);
    QHeaderView header(Qt::Horizontal, &window);
    QPlainTextEdit editor(&window);
    QWidget marked(&window);
    marked.setProperty(MyCustomScrollBehavior::kNoDragScroll, true);
    QListWidget inside(&marked);
    EXPECT_TRUE(MyCustomScrollBehavior::dragScrolls(&list));
    EXPECT_FALSE(MyCustomScrollBehavior::dragScrolls(&header));
    EXPECT_FALSE(MyCustomScrollBehavior::dragScrolls(&editor));
    EXPECT_FALSE(MyCustomScrollBehavior::dragScrolls(&inside));
}

} // namespace
