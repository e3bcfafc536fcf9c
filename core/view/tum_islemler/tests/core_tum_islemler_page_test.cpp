#include "core/controls/s_text_input.h"
#include "core/controls/yardim_kapsam.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/notifier/tum_islemler_notifier.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "core/view/tum_islemler/core_tum_islem_group.h"
#include "core/view/tum_islemler/core_tum_islem_item.h"
#include "core/view/tum_islemler/core_tum_islemler_page.h"
#include "core/view/tum_islemler/tests/tum_islem_fixture.h"
#include "template/standart_template.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The widgets of a page that are in its tree now (sections of an earlier build have left it).
template<typename T = QWidget>
QList<T *> shown(const QWidget *page, const QString &name)
{
    QList<T *> found;
    for (T *widget : page->findChildren<T *>(name)) {
        if (widget->isVisibleTo(page))
            found.append(widget);
    }
    return found;
}

QStringList groupHeadings(const QWidget *page)
{
    QStringList headings;
    for (QLabel *label : shown<QLabel>(page, QStringLiteral("tumIslemGroupTitle")))
        headings << label->text();
    return headings;
}

QLineEdit *searchLine(const QWidget *page)
{
    auto *input = page->findChild<STextInput *>(QStringLiteral("tumIslemSearch"));
    return input ? input->lineEdit() : nullptr;
}

// Lets sections of an earlier build go away.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class CoreTumIslemlerPageTest : public TumIslemTest
{
protected:
    // Two groups of two operations; "moduller" is translated as "Modüller".
    void twoGroups(PageBuilder builder = {})
    {
        addTumIslemModule(QStringLiteral("uye"))
            .group(QStringLiteral("uyeler"), QStringLiteral("Üye işlemleri"))
            .islem(QStringLiteral("uyeler"), QStringLiteral("İşlem Geçmişi"))
            .islem(QStringLiteral("uyeler"), QStringLiteral("moduller"), false, std::move(builder), true);
        addTumIslemModule(QStringLiteral("kasa"))
            .group(QStringLiteral("kasa"), QStringLiteral("Kasa"))
            .islem(QStringLiteral("kasa"), QStringLiteral("Kasa Raporu"))
            .islem(QStringLiteral("kasa"), QStringLiteral("Gün Sonu"));
    }
};

TEST_F(CoreTumIslemlerPageTest, EmptyGroupIsNotDrawnAndKeepsItsNumber)
{
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("bir"), QStringLiteral("Bir"))
        .group(QStringLiteral("iki"), QStringLiteral("İki"))
        .group(QStringLiteral("uc"), QStringLiteral("Üç"))
        .islem(QStringLiteral("bir"), QStringLiteral("x"))
        .islem(QStringLiteral("iki"), QStringLiteral("gizli"), true)
        .islem(QStringLiteral("uc"), QStringLiteral("y"));
    CoreTumIslemlerPage page;

    EXPECT_EQ(groupHeadings(&page), (QStringList{"1) Bir", "3) Üç"}));
    auto *empty = page.findChild<CoreTumIslemGroup *>(QStringLiteral("tumIslemGroup_iki"));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisibleTo(&page));
    EXPECT_TRUE(shown(&page, QStringLiteral("tumIslemTile_gizli")).isEmpty());
    // No favourites yet: no favourites section.
    EXPECT_TRUE(shown(&page, QStringLiteral("tumIslemFavorites")).isEmpty());
}

TEST_F(CoreTumIslemlerPageTest, QuickTypingSearchesOnceAfterTheLastChange)
{
    twoGroups();
    CoreTumIslemlerPage page;
    auto *timer = page.findChild<QTimer *>(QStringLiteral("tumIslemSearchTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 200);
    QSignalSpy searched(page.notifier(), &TumIslemlerNotifier::changed);

    QTest::keyClicks(searchLine(&page), QStringLiteral("ISL"));
    EXPECT_EQ(searched.count(), 0);
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(waitUntil([&] { return searched.count() == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(searched.count(), 1);
    settle();

    // Only the results remain, in the search section; the typed text and focus survive the build.
    EXPECT_EQ(titlesOf(page.notifier()->aramaSonuclari()), QStringList{"İşlem Geçmişi"});
    EXPECT_EQ(shown(&page, QStringLiteral("tumIslemTile_İşlem Geçmişi")).size(), 1);
    EXPECT_TRUE(groupHeadings(&page).isEmpty());
    EXPECT_EQ(searchLine(&page)->text(), QStringLiteral("ISL"));

    // Blanks only: the groups come back and the results are empty.
    searchLine(&page)->selectAll();
    QTest::keyClicks(searchLine(&page), QStringLiteral("  "));
    ASSERT_TRUE(waitUntil([&] { return searched.count() == 2; }));
    settle();
    EXPECT_TRUE(page.notifier()->aramaSonuclari().isEmpty());
    EXPECT_EQ(groupHeadings(&page), (QStringList{"1) Üye işlemleri", "2) Kasa"}));
}

TEST_F(CoreTumIslemlerPageTest, CollapsingTheSearchSectionHidesTheSearchBox)
{
    twoGroups();
    auto page = std::make_unique<CoreTumIslemlerPage>();
    auto *toggle = page->findChild<QPushButton *>(QStringLiteral("sectionToggle_ayar_arama"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(searchLine(page.get())->isVisibleTo(page.get()));

    QTest::mouseClick(toggle, Qt::LeftButton);
    settle();
    EXPECT_FALSE(page->findChild<STextInput *>(QStringLiteral("tumIslemSearch"))->isVisibleTo(page.get()));
    EXPECT_TRUE(page->content()->isCollapsed(QStringLiteral("ayar_arama")));
    EXPECT_EQ(QSettings().value(QStringLiteral("collapsedKeys")).toString(), QStringLiteral("ayar_arama"));
    // The groups stay.
    EXPECT_EQ(groupHeadings(page.get()).size(), 2);

    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("sectionToggle_ayar_arama")), Qt::LeftButton);
    settle();
    EXPECT_TRUE(page->findChild<STextInput *>(QStringLiteral("tumIslemSearch"))->isVisibleTo(page.get()));

    // A new page starts open whatever was saved.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("sectionToggle_ayar_arama")), Qt::LeftButton);
    page = std::make_unique<CoreTumIslemlerPage>();
    EXPECT_FALSE(page->content()->isCollapsed(QStringLiteral("ayar_arama")));
    EXPECT_TRUE(searchLine(page.get())->isVisibleTo(page.get()));
}

TEST_F(CoreTumIslemlerPageTest, StarAddsAFavouriteShownLastUntilTheNextVisit)
{
    twoGroups();
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"Gün Sonu"});
    CoreTumIslemlerPage page;
    const QList<QWidget *> favorites = shown(&page, QStringLiteral("tumIslemFavorites"));
    ASSERT_EQ(favorites.size(), 1);

    auto *tile = shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_İşlem Geçmişi")).value(0);
    ASSERT_NE(tile, nullptr);
    auto *star = tile->findChild<QPushButton *>(QStringLiteral("tumIslemStar"));
    EXPECT_FALSE(star->property("favori").toBool());
    QTest::mouseClick(star, Qt::LeftButton);
    settle();

    const auto favoriteTitles = [&page] {
        QStringList titles;
        for (auto *item : shown<CoreTumIslemItem>(&page, QString())) {
            if (shown(&page, QStringLiteral("tumIslemFavorites")).value(0)->isAncestorOf(item))
                titles << item->islem().title;
        }
        return titles;
    };
    EXPECT_EQ(favoriteTitles(), (QStringList{"Gün Sonu", "İşlem Geçmişi"}));
    EXPECT_EQ(QSettings().value(TumIslemlerNotifier::kFavoriKey).toStringList(),
              (QStringList{"Gün Sonu", "İşlem Geçmişi"}));
    // Every tile of the operation now shows the filled star.
    for (auto *item : shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_İşlem Geçmişi")))
        EXPECT_TRUE(item->findChild<QPushButton *>(QStringLiteral("tumIslemStar"))->property("favori").toBool());

    CoreTumIslemlerPage reopened;
    const auto reopenedTitles = [&reopened] {
        QStringList titles;
        QWidget *section = shown(&reopened, QStringLiteral("tumIslemFavorites")).value(0);
        for (auto *item : shown<CoreTumIslemItem>(&reopened, QString())) {
            if (section->isAncestorOf(item))
                titles << item->islem().title;
        }
        return titles;
    };
    EXPECT_EQ(reopenedTitles(), (QStringList{"İşlem Geçmişi", "Gün Sonu"}));
}

TEST_F(CoreTumIslemlerPageTest, PressingATileOpensItsPageWithTheTranslatedTitle)
{
    QPointer<QWidget> builtFor;
    twoGroups([&builtFor](QWidget *context) {
        builtFor = context;
        auto *body = new QLabel(QStringLiteral("modül sayfası"));
        body->setObjectName(QStringLiteral("openedBody"));
        return body;
    });
    PageStack stack;
    auto *page = new CoreTumIslemlerPage;
    stack.setRoot(page);
    stack.resize(1280, 800);
    stack.show();

    auto *tile = shown<CoreTumIslemItem>(page, QStringLiteral("tumIslemTile_moduller")).value(0);
    ASSERT_NE(tile, nullptr);
    auto *box = tile->findChild<SettingBox *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);

    ASSERT_EQ(stack.depth(), 2);
    auto *outside = qobject_cast<OutsidePage *>(stack.currentWidget());
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(outside->shownTitle().isEmpty());  // the operation has no header strip
    EXPECT_EQ(builtFor.data(), tile);
    auto *scope = outside->findChild<YardimKapsam *>();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->code(), QStringLiteral("moduller"));
    EXPECT_NE(scope->findChild<QLabel *>(QStringLiteral("openedBody")), nullptr);
    EXPECT_TRUE(stack.maybePop());

    // An operation with the header strip shows the translated title.
    auto *other = shown<CoreTumIslemItem>(page, QStringLiteral("tumIslemTile_Kasa Raporu")).value(0);
    QTest::mouseClick(other->findChild<SettingBox *>(), Qt::LeftButton);
    ASSERT_EQ(stack.depth(), 2);
    EXPECT_EQ(qobject_cast<OutsidePage *>(stack.currentWidget())->shownTitle(), QStringLiteral("Kasa Raporu"));
}

TEST_F(CoreTumIslemlerPageTest, TileTitleIsTranslated)
{
    twoGroups();
    CoreTumIslemlerPage page;
    auto *tile = shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_moduller")).value(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->findChild<QLabel *>(QStringLiteral("tumIslemTitle"))->text(), QStringLiteral("Modüller"));
    EXPECT_EQ(tile->findChild<QLabel *>(QStringLiteral("tumIslemNumber"))->text(), QStringLiteral("(2)"));
}

// A template that draws the search box around the page's line edit but no groups.
class SearchOnlyTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("arama-test"); }
    void setTemplate() override {}
    QWidget *tumIslemArama(QWidget *, QLineEdit *searchField,
                           const std::function<void(const QString &)> &onChanged) const override
    {
        auto *frame = new QWidget;
        frame->setObjectName(QStringLiteral("templateSearch"));
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(searchField);
        searchField->show();
        QObject::connect(searchField, &QLineEdit::textEdited, frame, onChanged);
        return frame;
    }
    QWidget *tumIslemGrubu(QWidget *, const TumIslemGrupBilgisi &info) const override
    {
        asked.append(info.baslik);
        return nullptr;
    }
    mutable QStringList asked;
};

TEST_F(CoreTumIslemlerPageTest, TemplateSearchBoxWithoutTemplateGroupsShowsNoResults)
{
    twoGroups();
    auto tpl = std::make_shared<SearchOnlyTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    CoreTumIslemlerPage page;
    ASSERT_EQ(shown(&page, QStringLiteral("templateSearch")).size(), 1);
    // Without template groups the page draws its own.
    EXPECT_EQ(groupHeadings(&page).size(), 2);

    auto *line = page.findChild<QLineEdit *>(QStringLiteral("tumIslemSearch"));
    ASSERT_NE(line, nullptr);
    QSignalSpy searched(page.notifier(), &TumIslemlerNotifier::changed);
    QTest::keyClicks(line, QStringLiteral("islem"));
    ASSERT_TRUE(waitUntil([&] { return searched.count() >= 1; }));
    settle();

    EXPECT_EQ(page.content()->searchController()->text(), QStringLiteral("islem"));
    EXPECT_EQ(titlesOf(page.notifier()->aramaSonuclari()), QStringList{"İşlem Geçmişi"});
    EXPECT_TRUE(tpl->asked.contains(QStringLiteral("Arama sonuçları")));
    EXPECT_TRUE(shown<CoreTumIslemItem>(&page, QString()).isEmpty());
    EXPECT_TRUE(groupHeadings(&page).isEmpty());
    EXPECT_EQ(shown(&page, QStringLiteral("templateSearch")).size(), 1);
}

// A template that draws the groups and tiles itself, as labels, and records what it was given.
class TileTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("karo-test"); }
    void setTemplate() override {}
    QWidget *tumIslemGrubu(QWidget *, const TumIslemGrupBilgisi &info) const override
    {
        groups.append(info);
        auto *group = new QWidget;
        group->setObjectName(QStringLiteral("templateGroup"));
        auto *layout = new QVBoxLayout(group);
        for (QWidget *tile : info.karolar)
            layout->addWidget(tile);
        return group;
    }
    QWidget *tumIslemKarosu(const TumIslemKaroBilgisi &info) const override
    {
        tiles.append(info);
        return new QLabel(info.baslik);
    }
    mutable QList<TumIslemGrupBilgisi> groups;
    mutable QList<TumIslemKaroBilgisi> tiles;
};

TEST_F(CoreTumIslemlerPageTest, TemplateDrawsGroupsAndTilesFromTheirDescriptions)
{
    twoGroups();
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"Gün Sonu"});
    auto tpl = std::make_shared<TileTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    CoreTumIslemlerPage page;

    ASSERT_EQ(tpl->groups.size(), 3);
    const TumIslemGrupBilgisi &favorites = tpl->groups[0];
    EXPECT_EQ(favorites.baslik, QStringLiteral("Favoriler"));
    EXPECT_EQ(favorites.ikon, Icons::star);
    EXPECT_EQ(favorites.renk, QColor(0xFF, 0xA0, 0x00));
    EXPECT_EQ(favorites.karolar.size(), 1);
    EXPECT_EQ(tpl->groups[1].baslik, QStringLiteral("Üye işlemleri"));
    EXPECT_EQ(tpl->groups[1].ikon, Icons::dashboard);
    EXPECT_FALSE(tpl->groups[1].renk.has_value());
    EXPECT_EQ(tpl->groups[1].karolar.size(), 2);
    // The favourites section is the template's element, named for the page.
    EXPECT_EQ(shown(&page, QStringLiteral("templateGroup")).size(), 2);
    EXPECT_EQ(shown(&page, QStringLiteral("tumIslemFavorites")).size(), 1);

    // Tiles: favourites first, then the groups' tiles in order.
    QStringList described;
    for (const TumIslemKaroBilgisi &tile : std::as_const(tpl->tiles))
        described << QStringLiteral("%1|%2|%3").arg(tile.kod, tile.baslik).arg(tile.favori);
    EXPECT_EQ(described, (QStringList{"Gün Sonu|Gün Sonu|1", "İşlem Geçmişi|İşlem Geçmişi|0",
                                      "moduller|Modüller|0", "Kasa Raporu|Kasa Raporu|0", "Gün Sonu|Gün Sonu|1"}));

    // The favourite action of a tile adds it to the favourites.
    const TemplateAction addFavourite = tpl->tiles[1].onFavori;
    tpl->groups.clear();
    addFavourite();
    settle();
    EXPECT_TRUE(page.notifier()->isFavorite(QStringLiteral("İşlem Geçmişi")));
    ASSERT_FALSE(tpl->groups.isEmpty());
    EXPECT_EQ(tpl->groups[0].karolar.size(), 2);
}

TEST_F(CoreTumIslemlerPageTest, TileMirrorsRightToLeft)
{
    twoGroups();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CoreTumIslemlerPage page;
    page.resize(1280, 800);
    page.show();
    settle();
    auto *tile = shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_Gün Sonu")).value(0);
    ASSERT_NE(tile, nullptr);
    const QWidget *star = tile->findChild<QPushButton *>(QStringLiteral("tumIslemStar"));
    const QWidget *number = tile->findChild<QLabel *>(QStringLiteral("tumIslemNumber"));
    EXPECT_LT(star->mapTo(tile, QPoint()).x(), number->mapTo(tile, QPoint()).x());
    // The second tile of the row lies to the left of the first.
    auto *first = shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_Kasa Raporu")).value(0);
    EXPECT_LT(tile->mapTo(&page, QPoint()).x(), first->mapTo(&page, QPoint()).x());
}

TEST_F(CoreTumIslemlerPageTest, StarFarDownKeepsTheScrollPosition)
{
    auto &module = addTumIslemModule(QStringLiteral("a"));
    for (int g = 0; g < 8; ++g) {
        const QString code = QStringLiteral("g%1").arg(g);
        module.group(code, code);
        for (int i = 0; i < 6; ++i)
            module.islem(code, QStringLiteral("%1-%2").arg(code).arg(i));
    }
    CoreTumIslemlerPage page;
    page.resize(700, 500);
    page.show();
    settle();
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("tumIslemScroll"));
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 1000);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const int before = scroll->verticalScrollBar()->value();

    auto *tile = shown<CoreTumIslemItem>(&page, QStringLiteral("tumIslemTile_g7-5")).value(0);
    QTest::mouseClick(tile->findChild<QPushButton *>(QStringLiteral("tumIslemStar")), Qt::LeftButton);
    settle();

    // The favourites section above grew the list; the view did not jump to the top.
    EXPECT_EQ(shown(&page, QStringLiteral("tumIslemFavorites")).size(), 1);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), before);
}

TEST_F(CoreTumIslemlerPageTest, ClosingThePageCancelsAPendingSearch)
{
    twoGroups();
    auto page = std::make_unique<CoreTumIslemlerPage>();
    QPointer<TumIslemlerNotifier> notifier = page->notifier();
    QTest::keyClicks(searchLine(page.get()), QStringLiteral("kasa"));
    page.reset();
    EXPECT_TRUE(notifier.isNull());
    QTest::qWait(300);  // the timer went with the page: nothing runs on a gone state
}

TEST_F(CoreTumIslemlerPageTest, RegistryBuildsThisPageAsTheAllOperationsPage)
{
    ModuleRunArguments arguments;
    runTask(ModuleManager::run(std::move(arguments)));
    ASSERT_TRUE(ModulePageManager::getTumIslemlerPage);
    std::unique_ptr<QWidget> page(ModulePageManager::getTumIslemlerPage());
    EXPECT_NE(qobject_cast<CoreTumIslemlerPage *>(page.get()), nullptr);
}

TEST_F(CoreTumIslemlerPageTest, ScreenshotAtDesktopWidthFollowsTheTheme)
{
    twoGroups();
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"Kasa Raporu"});
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<StandartTemplate>()}));
    Providers::install({Providers::of<ThemeNotifier>()});
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ThemeApplier::attach(theme);
    CoreTumIslemlerPage page;
    page.resize(1280, 800);
    page.show();
    const QString dir = TestApp::screenshotDir();
    ASSERT_FALSE(dir.isEmpty());

    for (const bool dark : {false, true}) {
        if (theme->isDarkMode() != dark)
            theme->toggleTheme();
        settle();
        // The headings take the colour of the theme in force.
        const QLabel *heading = shown<QLabel>(&page, QStringLiteral("tumIslemGroupTitle")).value(0);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), ThemeApplier::colors().onPrimaryContainer());
        const QString path = dir + (dark ? QStringLiteral("/tum_islemler-dark.png") : QStringLiteral("/tum_islemler.png"));
        ASSERT_TRUE(page.grab().save(path)) << path.toStdString();
    }
}

} // namespace
