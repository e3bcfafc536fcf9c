#include "core/controls/s_parse_drop_down.h"
#include "core/controls/window_overlay.h"
#include "core/lang/lang.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

ParseObject record(const QString &id, const QString &name, QJsonObject extra = {})
{
    extra.insert("objectId", id);
    extra.insert("name", name);
    return ParseObject("Grup", extra);
}

QList<ParseObject> records(const QStringList &names)
{
    QList<ParseObject> list;
    for (int i = 0; i < names.size(); ++i)
        list.append(record(QStringLiteral("id%1").arg(i), names[i]));
    return list;
}

QStringList labels(const QList<SearchListEntry> &entries)
{
    QStringList out;
    for (const SearchListEntry &e : entries)
        out.append(e.label);
    return out;
}

struct Choices
{
    QList<std::optional<ParseObject>> seen;
    SParseOnChanged callback()
    {
        return [this](std::optional<ParseObject> r) { seen.append(r); };
    }
};

// A window holding one control, shown and laid out so the list can be placed under it.
struct Host
{
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    Host() { window.resize(400, 600); }
    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The control at the top of the shown window.
    void place(QWidget *control)
    {
        layout->addWidget(control);
        layout->addStretch();
        show();
    }
};

QList<ParseObject> sixRecords()
{
    return records({"a1", "a2", "a3", "b1", "b2", "b3"});
}

} // namespace

TEST(RecordLabel, AddsTheAppendedFieldAndTheBracketedSubField)
{
    const ParseObject full("Kategori", QJsonObject{{"objectId", 7},
                                                   {"kategoriAdi", "Yoga"},
                                                   {"kod", "Y1"},
                                                   {"ownerPerson", QJsonObject{{"nameSurname", "Ayşe Kaya"}}}});
    struct Case
    {
        const char *name;
        QString append;
        QStringList extra;
        QString label;
    };
    for (const Case &c : {Case{"plain", {}, {}, "Yoga"}, Case{"appended", "kod", {}, "Yoga Y1"},
                          Case{"bracketed", {}, {"ownerPerson", "nameSurname"}, "Yoga (Ayşe Kaya)"},
                          Case{"both", "kod", {"ownerPerson", "nameSurname"}, "Yoga Y1 (Ayşe Kaya)"},
                          Case{"missing sub-field", {}, {"ownerPerson", "yok"}, "Yoga"},
                          Case{"one name only", {}, {"ownerPerson"}, "Yoga"},
                          Case{"not a map", {}, {"kod", "x"}, "Yoga"},
                          Case{"missing appended field", "yok", {}, "Yoga"}}) {
        EXPECT_EQ(recordLabel(full, "kategoriAdi", c.append, c.extra), c.label) << c.name;
    }
    EXPECT_EQ(recordLabel(full, "yok", "kod", {}), " Y1");
    EXPECT_EQ(recordIdText(full), "7");
}

TEST(SParseDropDown, PlainMenuUpToFiveRecordsSearchListFromSix)
{
    struct Case
    {
        int count;
        bool useSearch;
        bool searchForm;
    };
    for (const Case &c : {Case{0, true, false}, Case{5, true, false}, Case{6, true, true}, Case{40, true, true},
                          Case{6, false, false}, Case{40, false, false}}) {
        QStringList names;
        for (int i = 0; i < c.count; ++i)
            names.append(QStringLiteral("G%1").arg(i));
        SParseDropDownOptions options;
        options.useSearch = c.useSearch;
        SParseDropDown drop(records(names), "name", {}, options);
        EXPECT_EQ(drop.searchForm() != nullptr, c.searchForm) << c.count << " " << c.useSearch;
        EXPECT_EQ(drop.plainMenu() != nullptr, !c.searchForm) << c.count << " " << c.useSearch;
    }
}

TEST(SParseDropDown, GrowingTheListSwitchesTheForm)
{
    SParseDropDown drop(records({"a", "b"}), "name", {});
    ASSERT_NE(drop.plainMenu(), nullptr);
    drop.setItems(records({"a", "b", "c", "d", "e", "f"}));
    EXPECT_NE(drop.searchForm(), nullptr);
    drop.setItems(records({"a"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(drop.plainMenu(), nullptr);
    EXPECT_EQ(drop.searchForm(), nullptr);
}

TEST(SParseDropDown, PlainMenuOffersTheAllEntryButShowsTheHintWithoutAChoice)
{
    Lang::setLanguage("tr");
    Choices choices;
    SParseDropDown drop(records({"Sabah", "Akşam"}), "name", choices.callback());
    SDropDown *menu = drop.plainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->count(), 3);
    EXPECT_EQ(menu->itemText(0), Lang::txt("hepsi"));
    EXPECT_EQ(menu->itemText(0), "Hepsi");
    EXPECT_EQ(menu->shownText(), SDropDown::kHint);

    emit menu->activated(0);
    emit menu->activated(2);
    ASSERT_EQ(choices.seen.size(), 2);
    EXPECT_FALSE(choices.seen[0].has_value());
    ASSERT_TRUE(choices.seen[1].has_value());
    EXPECT_EQ(choices.seen[1]->objectId(), "id1");
    EXPECT_EQ(menu->shownText(), SDropDown::kHint) << "the owner keeps the value";
}

TEST(SParseDropDown, PlainMenuRecognisesASeparatelyLoadedSelection)
{
    SParseDropDownOptions options;
    options.selectedItem = record("id1", "another copy");
    SParseDropDown drop(records({"Sabah", "Akşam"}), "name", {}, options);
    EXPECT_EQ(drop.plainMenu()->shownText(), "Akşam");

    drop.setSelectedItem(record("nope", "x"));
    EXPECT_EQ(drop.plainMenu()->shownText(), SDropDown::kHint);

    SParseDropDownOptions bare;
    bare.hepsiEkle = false;
    SParseDropDown empty({}, "name", {}, bare);
    EXPECT_FALSE(empty.plainMenu()->isEnabled());
    EXPECT_EQ(empty.plainMenu()->shownText(), SDropDown::kHint);
}

TEST(SParseDropDownWithSearch, ShowsTheEntriesForTheSearchText)
{
    Lang::setLanguage("tr");
    const QList<ParseObject> items = records({"İstanbul", "Irmak", "Şişli", "Ankara", "Kadıköy", "Izmir"});
    SParseDropDownWithSearch drop(items, "name", {});
    const QString all = Lang::txt("hepsi");
    const QString none = Lang::txt("sonuc_bulunamadi");
    struct Case
    {
        QString text;
        QStringList shown;
    };
    const QList<Case> cases{
        {"", {all, "İstanbul", "Irmak", "Şişli", "Ankara", "Kadıköy", "Izmir"}},
        {"   ", {all, "İstanbul", "Irmak", "Şişli", "Ankara", "Kadıköy", "Izmir"}},
        {"ISTANBUL", {"İstanbul"}},
        {"istanbul", {"İstanbul"}},
        {"İstanbul", {"İstanbul"}},
        {"ırmak", {"Irmak"}},
        {"Irmak", {"Irmak"}},
        {"sisli", {none}},
        {"şiş", {"Şişli"}},
        {"  kadik ", {"Kadıköy"}},
        {"i", {"İstanbul", "Irmak", "Şişli", "Kadıköy", "Izmir"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(labels(drop.entriesFor(c.text)), c.shown) << c.text.toStdString();
}

TEST(SParseDropDownWithSearch, AllEntryNoResultLineAndHighlight)
{
    Lang::setLanguage("tr");
    SParseDropDownWithSearch noRecords({}, "name", {});
    EXPECT_EQ(labels(noRecords.entriesFor("")), (QStringList{"Hepsi", "Sonuç bulunamadı"}));
    EXPECT_TRUE(noRecords.entriesFor("")[0].highlighted) << "no choice highlights the all-entry";

    SParseDropDownOptions off;
    off.hepsiEkle = false;
    SParseDropDownWithSearch withoutAll(records({"a", "b"}), "name", {}, off);
    for (const SearchListEntry &e : withoutAll.entriesFor(""))
        EXPECT_FALSE(e.highlighted);
    EXPECT_EQ(withoutAll.entriesFor("").size(), 2);

    SParseDropDownOptions stranger;
    stranger.selectedItem = record("unknown", "x");
    SParseDropDownWithSearch notAmong(records({"a", "b"}), "name", {}, stranger);
    for (const SearchListEntry &e : notAmong.entriesFor(""))
        EXPECT_FALSE(e.highlighted) << e.label.toStdString();
    EXPECT_EQ(notAmong.shownLabel(), SDropDown::kHint);

    SParseDropDownOptions chosen;
    chosen.selectedItem = record("id1", "copy");
    SParseDropDownWithSearch found(records({"a", "b"}), "name", {}, chosen);
    EXPECT_EQ(found.shownLabel(), "b");
    EXPECT_FALSE(found.entriesFor("")[0].highlighted);
    EXPECT_TRUE(found.entriesFor("")[2].highlighted);
}

TEST(SParseDropDownWithSearch, SearchMatchesTheAppendedPartsOfALabel)
{
    const ParseObject r("K", QJsonObject{{"objectId", "1"},
                                         {"name", "Pilates"},
                                         {"kod", "P-9"},
                                         {"owner", QJsonObject{{"nameSurname", "Işıl"}}}});
    SParseDropDownOptions options;
    options.labelAppendInParams = "kod";
    options.extraVal = {"owner", "nameSurname"};
    options.hepsiEkle = false;
    SParseDropDownWithSearch drop({r}, "name", {}, options);
    EXPECT_EQ(labels(drop.entriesFor("p-9")), QStringList{"Pilates P-9 (Işıl)"});
    EXPECT_EQ(labels(drop.entriesFor("IŞIL")), QStringList{"Pilates P-9 (Işıl)"});
}

TEST(SParseDropDownWithSearch, TypingFiltersAtOnceAndTheAllEntryHidesWhileTextIsTyped)
{
    Lang::setLanguage("tr");
    Host host;
    auto *drop = new SParseDropDownWithSearch(records({"İstanbul", "Irmak", "Şişli", "Ankara", "Bursa", "Van"}), "name", {});
    host.place(drop);

    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(drop->isOpen());
    QListWidget *list = drop->searchList()->list();
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text(), "Hepsi");
    EXPECT_TRUE(drop->searchList()->searchBox()->hasFocus());

    QTest::keyClicks(drop->searchList()->searchBox(), "ISTAN");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "İstanbul");

    drop->searchList()->searchBox()->clear();
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text(), "Hepsi");
}

TEST(SParseDropDownWithSearch, KeyboardMovesPicksAndCloses)
{
    Choices choices;
    Host host;
    auto *drop = new SParseDropDownWithSearch(sixRecords(), "name", choices.callback());
    host.place(drop);
    drop->setFocus();

    QTest::keyClick(drop, Qt::Key_Return);
    ASSERT_TRUE(drop->isOpen());
    QLineEdit *box = drop->searchList()->searchBox();
    // The all-entry is current; two steps down is the second record.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Enter);
    ASSERT_EQ(choices.seen.size(), 1);
    EXPECT_EQ(choices.seen[0]->objectId(), "id1");
    EXPECT_FALSE(drop->isOpen());
    EXPECT_EQ(drop->shownLabel(), SDropDown::kHint) << "the owner has not set the choice";

    QTest::keyClick(drop, Qt::Key_Down);
    ASSERT_TRUE(drop->isOpen());
    QTest::keyClick(drop->searchList()->searchBox(), Qt::Key_Escape);
    EXPECT_FALSE(drop->isOpen());
    EXPECT_EQ(choices.seen.size(), 1) << "closing reports nothing";
    EXPECT_TRUE(drop->hasFocus());

    QTest::keyClick(drop, Qt::Key_Space);
    ASSERT_TRUE(drop->isOpen());
    QTest::keyClick(drop->searchList()->searchBox(), Qt::Key_Tab);
    EXPECT_FALSE(drop->isOpen()) << "tabbing away leaves no list behind";
    EXPECT_TRUE(drop->hasFocus());
}

TEST(SParseDropDownWithSearch, ClickingTheAllEntryReportsNothingAndTheSearchTextSurvivesClosing)
{
    Choices choices;
    Host host;
    auto *drop = new SParseDropDownWithSearch(sixRecords(), "name", choices.callback());
    host.place(drop);

    QTest::mouseClick(drop, Qt::LeftButton);
    QListWidget *list = drop->searchList()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(choices.seen.size(), 1);
    EXPECT_FALSE(choices.seen[0].has_value());
    EXPECT_FALSE(drop->isOpen());

    QTest::mouseClick(drop, Qt::LeftButton);
    QTest::keyClicks(drop->searchList()->searchBox(), "b");
    QTest::mouseClick(drop, Qt::LeftButton); // the field again closes the list
    EXPECT_FALSE(drop->isOpen());
    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(drop->isOpen());
    EXPECT_EQ(drop->searchList()->searchBox()->text(), "b");
    EXPECT_EQ(drop->searchList()->list()->count(), 3);
}

TEST(SParseDropDownWithSearch, ClosesOnAnOutsideClickAndWhenItsScrollAreaScrolls)
{
    Choices choices;
    Host host;
    auto *other = new QWidget;
    other->setFixedHeight(40);
    auto *area = new QScrollArea;
    area->setWidgetResizable(false);
    auto *content = new QWidget;
    content->resize(300, 2000);
    auto *drop = new SParseDropDownWithSearch(sixRecords(), "name", choices.callback(), {}, content);
    drop->setGeometry(10, 10, 250, 36);
    area->setWidget(content);
    host.layout->addWidget(other);
    host.layout->addWidget(area, 1);
    host.show();

    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(drop->isOpen());
    QPointer<WindowOverlay> overlay = drop->overlay();
    EXPECT_EQ(overlay->parentWidget(), &host.window);
    EXPECT_GE(overlay->geometry().top() + WindowOverlay::kShadow, drop->mapTo(&host.window, QPoint(0, drop->height())).y());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(drop->isOpen());

    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(drop->isOpen());
    area->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(drop->isOpen());
    EXPECT_TRUE(choices.seen.isEmpty());
}

TEST(SParseDropDownWithSearch, RemovingTheControlRemovesTheList)
{
    Host host;
    auto *drop = new SParseDropDownWithSearch(sixRecords(), "name", {});
    host.layout->addWidget(drop);
    host.show();
    QTest::mouseClick(drop, Qt::LeftButton);
    QPointer<WindowOverlay> overlay = drop->overlay();
    ASSERT_TRUE(overlay);
    delete drop;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
}

TEST(SParseDropDownWithSearch, NotLaidOutYetAClickDoesNothing)
{
    SParseDropDownWithSearch drop(sixRecords(), "name", {});
    drop.open();
    EXPECT_FALSE(drop.isOpen());
}

TEST(SParseDropDown, TheOwnerMayRebuildFromInsideTheCallback)
{
    Host host;
    SParseDropDown *drop = nullptr;
    QList<std::optional<ParseObject>> seen;
    drop = new SParseDropDown(sixRecords(), "name", [&](std::optional<ParseObject> r) {
        seen.append(r);
        drop->setSelectedItem(r);
        drop->setItems(records({"x"})); // the search form goes away while it reports
    });
    host.place(drop);
    SParseDropDownWithSearch *form = drop->searchForm();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form, Qt::LeftButton);
    ASSERT_TRUE(form->isOpen());
    QTest::keyClick(form->searchList()->searchBox(), Qt::Key_Down);
    QTest::keyClick(form->searchList()->searchBox(), Qt::Key_Return);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0]->objectId(), "id0");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(drop->plainMenu(), nullptr);
    EXPECT_EQ(drop->plainMenu()->count(), 2);
    EXPECT_EQ(drop->plainMenu()->shownText(), "x") << "the new list holds the chosen identifier";

    // The plain menu rebuilt from its own callback keeps working and shows the owner's choice.
    drop->setItems(records({"x", "y"}));
    emit drop->plainMenu()->activated(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(seen.last()->objectId(), "id1");
    EXPECT_EQ(drop->plainMenu()->shownText(), SDropDown::kHint) << "the owner's new list lacks the choice";
    drop->setItems(records({"x", "y"}));
    drop->setSelectedItem(record("id1", "copy"));
    EXPECT_EQ(drop->plainMenu()->shownText(), "y");
}

TEST(SParseDropDownWithSearch, OpeningCentresTheChosenEntry)
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("Kayıt %1").arg(i));
    SParseDropDownOptions options;
    options.selectedItem = record("id40", "copy");
    Host host;
    auto *drop = new SParseDropDownWithSearch(records(names), "name", {}, options);
    host.place(drop);
    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(drop->isOpen());
    QListWidget *list = drop->searchList()->list();
    const QRect chosen = list->visualItemRect(list->item(41)); // the all-entry comes first
    EXPECT_TRUE(list->viewport()->rect().contains(chosen.center()));
    EXPECT_NEAR(chosen.center().y(), list->viewport()->height() / 2, chosen.height());
    EXPECT_LE(drop->overlay()->height(), 320 + 2 * WindowOverlay::kShadow);
}

namespace {

// The text either form shows on the control.
QString shownOn(const SParseDropDown &drop)
{
    return drop.plainMenu() ? drop.plainMenu()->shownText() : drop.searchForm()->shownLabel();
}

struct AllEntryCase
{
    const char *name;
    int records;         // two: the plain menu; six: the form with search list
    bool allEntryForNone;
    bool hepsiEkle;
    std::optional<QString> selectedId;
    QString shown;       // "Hepsi", a record's label or the hint
};

class AllEntryForNoneTest : public ::testing::TestWithParam<AllEntryCase>
{
};

TEST_P(AllEntryForNoneTest, ShowsTheAllEntryOnlyWhileNothingIsChosen)
{
    Lang::setLanguage("tr");
    const AllEntryCase &c = GetParam();
    SParseDropDownOptions options;
    options.allEntryForNone = c.allEntryForNone;
    options.hepsiEkle = c.hepsiEkle;
    if (c.selectedId)
        options.selectedItem = record(*c.selectedId, "copy");
    const QList<ParseObject> items = c.records == 2 ? records({"a1", "a2"}) : sixRecords();
    SParseDropDown drop(items, "name", {}, options);
    EXPECT_EQ(shownOn(drop), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllEntryForNoneTest,
    ::testing::Values(AllEntryCase{"plainNothingChosen", 2, true, true, std::nullopt, "Hepsi"},
                      AllEntryCase{"searchNothingChosen", 6, true, true, std::nullopt, "Hepsi"},
                      AllEntryCase{"plainChosen", 2, true, true, QString("id1"), "a2"},
                      AllEntryCase{"searchChosen", 6, true, true, QString("id4"), "b2"},
                      AllEntryCase{"plainStranger", 2, true, true, QString("nope"), SDropDown::kHint},
                      AllEntryCase{"searchStranger", 6, true, true, QString("nope"), SDropDown::kHint},
                      AllEntryCase{"plainWithoutAllEntry", 2, true, false, std::nullopt, SDropDown::kHint},
                      AllEntryCase{"searchWithoutAllEntry", 6, true, false, std::nullopt, SDropDown::kHint},
                      AllEntryCase{"plainNotAsked", 2, false, true, std::nullopt, SDropDown::kHint},
                      AllEntryCase{"searchNotAsked", 6, false, true, std::nullopt, SDropDown::kHint}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
