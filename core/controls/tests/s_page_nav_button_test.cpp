#include "core/controls/context_menu.h"
#include "core/controls/press_ripple.h"
#include "core/controls/s_page_nav_button.h"

#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/theme/module_template_manager.h"
#include "tests/support/test_app.h"

#include <QGuiApplication>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Taps = QList<std::pair<bool, QString>>;

NavTapAction recorder(Taps &taps)
{
    return [&taps](bool flag, const QString &title) { taps.append({flag, title}); };
}

// A template that draws every navigation row as a label and keeps the rows it was handed.
class RowTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("row-test"); }
    void setTemplate() override {}
    QWidget *navSatiri(QWidget *, const NavSatiri &row) const override
    {
        rows << row;
        return new QLabel(row.baslik);
    }
    mutable QList<NavSatiri> rows;
};

class PageNavButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override
    {
        ModuleTemplateManager::reset();
        resetApplication();
    }
};

TEST_F(PageNavButtonTest, AClickCallsTheActionWithFalseAndTheTitle)
{
    Taps taps;
    SPageNavButton plain(QStringLiteral("Üyeler"), Icons::people, recorder(taps), Icons::chevron_right);
    SPageNavButtonActive active(QStringLiteral("Profil"), Icons::person, recorder(taps));
    SPageNavButtonSecondary untitled({}, Icons::lock, recorder(taps));
    for (QWidget *button : {static_cast<QWidget *>(&plain), static_cast<QWidget *>(&active),
                            static_cast<QWidget *>(&untitled)}) {
        button->resize(220, 50);
        button->show();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(taps, (Taps{{false, "Üyeler"}, {false, "Profil"}, {false, ""}}));
    EXPECT_EQ(plain.labelWidget()->text(), QStringLiteral("Üyeler"));
}

TEST_F(PageNavButtonTest, SecondaryWithoutActionDoesNotReactAndOffersNoActionToTheTemplate)
{
    SPageNavButtonSecondary button(QStringLiteral("Turnike aç"), Icons::lock_open);
    EXPECT_FALSE(button.isTappable());
    EXPECT_FALSE(static_cast<bool>(button.navSatiri().onTap));
    EXPECT_EQ(button.navSatiri().tur, NavSatirTuru::eylem);

    auto tpl = std::make_shared<RowTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    Taps taps;
    SPageNavButtonSecondary drawn(QStringLiteral("Turnike aç"), Icons::lock_open);
    SPageNavButton current(QStringLiteral("Liste"), Icons::list, recorder(taps), {}, true);
    ASSERT_EQ(tpl->rows.size(), 2);
    EXPECT_FALSE(static_cast<bool>(tpl->rows[0].onTap));
    EXPECT_EQ(tpl->rows[1].tur, NavSatirTuru::aktif);
    // The template's row performs the same call.
    ASSERT_NE(current.templateWidget(), nullptr);
    tpl->rows[1].onTap();
    EXPECT_EQ(taps, (Taps{{false, "Liste"}}));
}

TEST_F(PageNavButtonTest, SecondaryChildReplacesIconAndLabelOnTheSurface)
{
    auto *bar = new QProgressBar;
    SPageNavButtonSecondary button(QStringLiteral("Gönderiliyor"), Icons::send, {}, false, bar);
    button.resize(240, 50);
    button.show();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), &button);
    EXPECT_EQ(button.labelWidget(), nullptr);
    EXPECT_EQ(button.navSatiri().icerik, bar);
}

TEST_F(PageNavButtonTest, ATemplateBackgroundMakesTheVariantFlatAndColoursIt)
{
    SPageNavButtonActive before(QStringLiteral("Profil"), Icons::person, {});
    EXPECT_TRUE(before.currentLook().raised);
    ModuleTemplateManager::lightPalette.pageNavActiveBackground = QColor(0x23, 0x17, 0x40);
    ModuleTemplateManager::lightPalette.pageNavActiveText = QColor(Qt::yellow);
    SPageNavButtonActive active(QStringLiteral("Profil"), Icons::person, {});
    const SPageNavButtonBase::Look look = active.currentLook();
    EXPECT_FALSE(look.raised);
    EXPECT_EQ(look.surface, QColor(0x23, 0x17, 0x40));
    EXPECT_TRUE(look.labelGradient);
    EXPECT_EQ(look.label, QColor(Qt::yellow));
    // Emphasis makes a secondary label bold only when it has an icon.
    EXPECT_TRUE(SPageNavButtonSecondary(QStringLiteral("A"), Icons::lock, {}, true).currentLook().bold);
    EXPECT_FALSE(SPageNavButtonSecondary(QStringLiteral("A"), {}, {}, true).currentLook().bold);
}

TEST_F(PageNavButtonTest, ALongTitleShrinksDownToFivePixelsOnTwoLines)
{
    SPageNavButton button(QStringLiteral("Çok uzun bir gezinme başlığı ki iki satıra bile zor sığıyor ve küçülüyor"),
                          Icons::list, {});
    SAutoSizeText *label = button.labelWidget();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fittedPointSize(400), 14);
    EXPECT_EQ(label->fittedPointSize(40), 5);
}

TEST(ContextMenu, OnlyAPrimaryClickCallsTheActionWithFalseAndTheTitle)
{
    Taps taps;
    ContextMenu titled(new QLabel(QStringLiteral("Kart")), recorder(taps), QStringLiteral("Paketler"));
    ContextMenu untitled(new QLabel(QStringLiteral("Kart")), recorder(taps));
    titled.resize(200, 80);
    untitled.resize(200, 80);
    titled.show();
    untitled.show();
    QTest::mouseClick(&titled, Qt::LeftButton);
    QTest::mouseClick(&untitled, Qt::LeftButton);
    EXPECT_EQ(taps, (Taps{{false, "Paketler"}, {false, ""}}));
    EXPECT_TRUE(titled.ripple()->isActive());

    // A secondary click, a long press and a hover call nothing.
    QTest::mouseClick(&titled, Qt::RightButton);
    const auto send = [&titled](QEvent::Type type, Qt::MouseButtons buttons, quint64 time) {
        QMouseEvent event(type, QPointF(20, 20), titled.mapToGlobal(QPointF(20, 20)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(&titled, &event);
    };
    const quint64 hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    send(QEvent::MouseButtonPress, Qt::LeftButton, 1000);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1000 + hold + 1);
    QTest::mouseMove(&titled, QPoint(30, 30));
    EXPECT_EQ(taps.size(), 2);
}

} // namespace
