#include "core/controls/hero_photo_view_route_wrapper.h"
#include "core/controls/modul_sahnesi.h"
#include "core/controls/named_profile_wrapper.h"
#include "core/controls/profile_avatar_widget.h"
#include "core/controls/storage_upload_widget.h"
#include "core/lang/lang.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/platform/file_picker.h"
#include "core/view/profile/core_profile_page.h"
#include "tests/support/signed_in_admin_test.h"
#include "tests/support/member_search_route.h"
#include "tests/support/test_http_server.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QJsonObject memberJson(const QString &id, QJsonObject fields = {})
{
    fields.insert("__className", "_User");
    fields.insert("objectId", id);
    return fields;
}

// ---- Profile avatar ----

struct InitialsCase
{
    const char *name;
    QJsonObject fields;
    QString expected;
};

class ProfileAvatarInitialsTest : public ::testing::TestWithParam<InitialsCase>
{
};

TEST_P(ProfileAvatarInitialsTest, FirstCharactersOfTheFirstTwoWords)
{
    EXPECT_EQ(ProfileAvatarWidget::initialsOf(ParseObject(QStringLiteral("_User"), GetParam().fields)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProfileAvatarInitialsTest,
    ::testing::Values(
        InitialsCase{"threeWordsWithBlanks", {{"uname", "  ali   veli  deli "}}, QStringLiteral("AV")},
        InitialsCase{"oneWord", {{"uname", "zeynep"}}, QStringLiteral("Z")},
        InitialsCase{"dottedI", {{"uname", "irmak ışık"}}, QStringLiteral("II")},
        InitialsCase{"wholeCharacter", {{"uname", QStringLiteral("e\u0301lif can")}}, QStringLiteral("E\u0301C")},
        InitialsCase{"emoji", {{"uname", QStringLiteral("\U0001F44D\U0001F3FD ok")}}, QStringLiteral("\U0001F44D\U0001F3FDO")},
        InitialsCase{"nameSurnameWithoutUname", {{"nameSurname", "Can Öztürk"}}, QStringLiteral("CÖ")},
        InitialsCase{"none", {}, QString()}),
    CaseName());

class ProfileAvatarTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
        server.route("GET", "/api/1001/user/m1", [this](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", memberJson("m1", fields)}});
        });
        host.resize(400, 400);
        state = new ProfileNavNotifier(&host);
    }
    void TearDown() override
    {
        SystemFilePicker::setPicker({});
        SignedInAdminTest::TearDown();
    }
    void load(QJsonObject record)
    {
        fields = std::move(record);
        runTask(state->fetchUserData(QStringLiteral("m1")));
    }

    TestHttpServer server;
    QWidget host;
    ProfileNavNotifier *state = nullptr;
    QJsonObject fields;
};

TEST_F(ProfileAvatarTest, TheCircleDrawsItsInitialsAt0Point3OfItsSize)
{
    load({{"uname", "elif demir"}});
    ProfileAvatarWidget circle({.size = 88}, &host);
    EXPECT_TRUE(circle.isCircular());
    EXPECT_EQ(circle.initials(), QStringLiteral("ED"));
    EXPECT_DOUBLE_EQ(circle.initialsPixelSize(), 26.4);
    EXPECT_EQ(circle.size(), QSize(92, 88));
}

TEST_F(ProfileAvatarTest, UploadIsOfferedOnlyWithTheRightToChangeMemberPhotos)
{
    load({{"uname", "Elif"}});
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"PanelShow", true}}}});
    ProfileAvatarWidget square({}, &host);
    ProfileAvatarWidget circle({.size = 88}, &host);
    EXPECT_EQ(square.uploadControl(), nullptr);
    EXPECT_EQ(circle.uploadControl(), nullptr);
    EXPECT_EQ(square.findChild<QLabel *>(QStringLiteral("resmiGuncelle")), nullptr);

    signInStaff(QJsonObject{{"authorities", QJsonObject{{"musteri-st_user_update_avatar", true}}}});
    ProfileAvatarWidget permitted({}, &host);
    ASSERT_NE(permitted.uploadControl(), nullptr);
    const StorageUploadOptions &options = permitted.uploadControl()->options();
    EXPECT_EQ(options.servicePath, QStringLiteral("musteri"));
    EXPECT_EQ(options.callPath, QStringLiteral("update-avatar/m1"));
    EXPECT_EQ(options.allowedExtensions, (QStringList{"jpg", "png"}));
    EXPECT_TRUE(options.formFields.isEmpty());
    EXPECT_EQ(permitted.findChild<QLabel *>(QStringLiteral("resmiGuncelle"))->text(),
              Lang::txt(QStringLiteral("resmi_guncelle")));
}

TEST_F(ProfileAvatarTest, AnUploadPostsThePictureThenLoadsTheMemberAgainWithItsProgress)
{
    load({{"uname", "Elif"}});
    server.route("POST", "/api/1001/musteri/update-avatar/m1",
                 TestResponse::json(QJsonObject{{"success", true},
                                                {"result", QJsonObject{{"fileName", "avatar/m1.png"}}}}));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QStringList offered;
    SystemFilePicker::setPicker([&](QWidget *, FilePickRequest request) -> QCoro::Task<QList<PickedFile>> {
        offered = request.extensions;
        co_return QList<PickedFile>{{QStringLiteral("yeni.png"), png}};
    });
    ProfileAvatarWidget avatar({}, &host);
    ASSERT_NE(avatar.uploadControl(), nullptr);
    QSignalSpy changes(state, &ProfileNavNotifier::changed);
    fields.insert("avatarUrl", "avatar/m1.png");
    runTask(avatar.uploadControl()->uploadFile());
    EXPECT_EQ(offered, (QStringList{"jpg", "png"}));
    ASSERT_TRUE(waitUntil([&] { return !state->isLoading() && changes.count() >= 2; }));
    const QList<RecordedRequest> &requests = server.requests();
    ASSERT_GE(requests.size(), 3);
    EXPECT_EQ(requests.at(1).method, QByteArray("POST"));
    EXPECT_EQ(requests.at(1).path, QStringLiteral("/api/1001/musteri/update-avatar/m1"));
    EXPECT_TRUE(requests.at(1).header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(requests.at(1).body.contains("filename=\"yeni.png\""));
    EXPECT_EQ(requests.at(2).path, QStringLiteral("/api/1001/user/m1"));
    // A normal reload: the progress first, then the record with its new photo.
    EXPECT_TRUE(changes.first().isEmpty());
    EXPECT_EQ(state->userData().getString(QStringLiteral("avatarUrl")), QStringLiteral("avatar/m1.png"));
}

TEST_F(ProfileAvatarTest, WithoutAPhotoATapDoesNothingInEitherForm)
{
    load({{"uname", "Elif"}});
    ProfileAvatarWidget square({}, &host);
    ProfileAvatarWidget circle({.size = 88}, &host);
    EXPECT_FALSE(square.openPhoto());
    EXPECT_FALSE(circle.openPhoto());
    QTest::mouseClick(&circle, Qt::LeftButton, {}, QPoint(46, 44));
    EXPECT_TRUE(host.findChildren<HeroPhotoViewRouteWrapper *>().isEmpty());
}

// ---- Upload control ----

TEST(StorageUploadTest, PictureModePathsAndTheStoredFile)
{
    EXPECT_TRUE(StorageUploadWidget::pictureMode({"jpg", "png"}));
    EXPECT_TRUE(StorageUploadWidget::pictureMode({"JPG"}));
    EXPECT_FALSE(StorageUploadWidget::pictureMode({"jpg", "pdf"}));
    EXPECT_FALSE(StorageUploadWidget::pictureMode({}));
    StorageUploadOptions options;
    options.callPath = QStringLiteral("custom-upload");
    options.subPath = QStringLiteral("olcumler");
    EXPECT_EQ(StorageUploadWidget::fullCallPath(options), QStringLiteral("custom-upload/olcumler"));
    options.subPath = QString();
    EXPECT_EQ(StorageUploadWidget::fullCallPath(options), QStringLiteral("custom-upload"));
    RestResult map;
    map.success = true;
    map.result = QJsonObject{{"fileName", "a.png"}};
    ASSERT_TRUE(StorageUploadWidget::storedFile(map).has_value());
    EXPECT_EQ(StorageUploadWidget::storedFile(map)->className(), QStringLiteral("Storage"));
    RestResult none;
    none.success = true;
    none.result = QJsonValue();
    EXPECT_FALSE(StorageUploadWidget::storedFile(none).has_value());
}

// ---- Named profile wrapper ----

class WrapperTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
        answerMemberSearch(server, answers, delays);
        server.route("GET", "/api/1001/user/m1",
                     TestResponse::json(QJsonObject{{"success", true}, {"result", memberJson("m1")}}));
        wrapper = new NamedProfileWrapper(QStringLiteral("finans"), &window);
        window.resize(900, 700);
        wrapper->resize(900, 700);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QStringList searched() const
    {
        QStringList texts;
        for (const RecordedRequest &r : server.requests()) {
            if (r.path.endsWith(QLatin1String("/search")))
                texts << r.query.queryItemValue("str", QUrl::FullyDecoded);
        }
        return texts;
    }
    QList<QWidget *> rows() const
    {
        QList<QWidget *> out;
        for (QWidget *row : wrapper->findChildren<QWidget *>(QStringLiteral("namedProfileRow"))) {
            if (row->isVisible())
                out << row;
        }
        return out;
    }
    QString hint() const
    {
        for (QLabel *label : wrapper->findChildren<QLabel *>(QStringLiteral("namedProfileHint"))) {
            if (label->isVisible())
                return label->property("key").toString();
        }
        return {};
    }

    TestHttpServer server;
    QWidget window;
    NamedProfileWrapper *wrapper = nullptr;
    QHash<QString, QJsonArray> answers;
    QHash<QString, int> delays;
};

TEST_F(WrapperTest, TypingWaits350MsAfterTheLastKeyFromTwoCharacters)
{
    QTest::keyClicks(wrapper->searchField(), QStringLiteral("abc"));
    EXPECT_EQ(wrapper->debounce()->interval(), 350);
    EXPECT_TRUE(wrapper->debounce()->isActive());
    ASSERT_TRUE(waitUntil([&] { return !searched().isEmpty(); }));
    QTest::qWait(400);
    EXPECT_EQ(searched(), QStringList{"abc"});
    EXPECT_EQ(server.lastRequest().rawQuery.split('&').contains(QStringLiteral("extraParams")), true);
}

TEST_F(WrapperTest, OneCharacterSendsNothingAndEmptiesTheList)
{
    EXPECT_EQ(hint(), QStringLiteral("aramaya_baslayin"));
    wrapper->searchField()->setText(QStringLiteral(" a "));
    EXPECT_FALSE(wrapper->debounce()->isActive());
    EXPECT_EQ(hint(), QStringLiteral("aramaya_baslayin"));
    wrapper->searchField()->setText(QStringLiteral("ab"));
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !wrapper->isSearching(); }));
    wrapper->searchField()->setText(QStringLiteral("a"));
    QTest::qWait(400);
    EXPECT_EQ(searched(), QStringList{"ab"});
    EXPECT_EQ(hint(), QStringLiteral("kayit_bulunamadi"));
}

TEST_F(WrapperTest, EnterSearchesAtOnceAndTheTimerNoLongerFires)
{
    QTest::keyClicks(wrapper->searchField(), QStringLiteral("ab"));
    ASSERT_TRUE(wrapper->debounce()->isActive());
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    EXPECT_FALSE(wrapper->debounce()->isActive());
    QTest::qWait(400);
    EXPECT_EQ(searched(), QStringList{"ab"});
}

TEST_F(WrapperTest, AnOlderAnswerArrivingLaterIsDropped)
{
    answers.insert("ab", {memberJson("x", {{"nameSurname", "Eski"}})});
    answers.insert("abc", {memberJson("m1", {{"nameSurname", "Yeni"}})});
    delays.insert("ab", 250);
    wrapper->searchField()->setText(QStringLiteral("ab"));
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    wrapper->searchField()->setText(QStringLiteral("abc"));
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 1; }));
    QTest::qWait(350);
    ASSERT_EQ(wrapper->results().size(), 1);
    EXPECT_EQ(wrapper->results().first().objectId(), QStringLiteral("m1"));
}

TEST_F(WrapperTest, ClearingShowsTheStartHintAndKeepsTheFocus)
{
    wrapper->searchField()->setText(QStringLiteral("ab"));
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return hint() == QStringLiteral("kayit_bulunamadi"); }));
    auto *clear = wrapper->findChild<QWidget *>(QStringLiteral("namedProfileClear"));
    ASSERT_TRUE(clear && clear->isVisible());
    EXPECT_EQ(clear->toolTip(), Lang::txt(QStringLiteral("temizle")));
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(hint(), QStringLiteral("aramaya_baslayin"));
    EXPECT_TRUE(wrapper->searchField()->text().isEmpty());
    EXPECT_TRUE(wrapper->searchField()->hasFocus());
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(WrapperTest, ChoosingAMemberShowsTheProfileAtTheTab)
{
    answers.insert("ab", {memberJson(QString(), {{"nameSurname", "Kimliksiz"}}), memberJson("m1", {{"nameSurname", "Elif"}})});
    wrapper->searchField()->setText(QStringLiteral("ab"));
    QTest::keyClick(wrapper->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 2; }));
    // A record without an identifier keeps the search on screen.
    QTest::mouseClick(rows().at(0), Qt::LeftButton);
    EXPECT_EQ(wrapper->profile(), nullptr);
    QTest::mouseClick(rows().at(1), Qt::LeftButton);
    ASSERT_NE(wrapper->profile(), nullptr);
    auto *profile = qobject_cast<CoreProfilePage *>(wrapper->profile());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->state()->currentPage(), QStringLiteral("finans"));
    ASSERT_TRUE(waitUntil([&] { return profile->state()->userId() == QStringLiteral("m1"); }));
}

struct RowCase
{
    const char *name;
    QJsonObject fields;
    QString title;
    QString detail;
};

class WrapperRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(WrapperRowTest, NameAndDetailLine)
{
    const ParseObject record(QStringLiteral("_User"), GetParam().fields);
    const QString title = GetParam().title == QLatin1String("(isimsiz)")
                              ? QStringLiteral("(") + Lang::txt(QStringLiteral("isimsiz")) + QStringLiteral(")")
                              : GetParam().title;
    EXPECT_EQ(NamedProfileWrapper::rowName(record), title);
    EXPECT_EQ(NamedProfileWrapper::rowDetail(record), GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WrapperRowTest,
    ::testing::Values(
        RowCase{"companyWithoutName", {{"isCompany", true}, {"companyName", ""}, {"nameSurname", "Ali"}}, "(isimsiz)", ""},
        RowCase{"companyFlagAsText", {{"isCompany", "true"}, {"companyName", "X"}, {"nameSurname", "Ali"}}, "Ali", ""},
        RowCase{"accountOnly", {{"nameSurname", "Ali"}, {"accountNo", " 123 "}}, "Ali", "#123"},
        RowCase{"phoneAndAccount", {{"nameSurname", "Ali"}, {"phone", " 555 "}, {"accountNo", "9"}}, "Ali",
                QStringLiteral("555 \u2022 #9")},
        RowCase{"telefonOnly", {{"nameSurname", "Ali"}, {"telefon", "444"}}, "Ali", "444"},
        RowCase{"emptyGsmHidesTheOthers", {{"nameSurname", "Ali"}, {"gsm", ""}, {"phone", "555"}}, "Ali", ""}),
    CaseName());

// ---- Module scene ----

QImage render(ModulSahneTuru kind, int height)
{
    ModulSahnesi scene(kind);
    scene.resize(ModulSahnesi::kWidth, height);
    QImage image(ModulSahnesi::kWidth + 20, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    scene.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(ModulSahnesiTest, OnlyAnotherKindRepaints)
{
    const SahnePainter first(ModulSahneTuru::gecis);
    EXPECT_FALSE(SahnePainter(ModulSahneTuru::gecis).shouldRepaint(first));
    EXPECT_TRUE(SahnePainter(ModulSahneTuru::tesis).shouldRepaint(first));
    ModulSahnesi scene(ModulSahneTuru::gecis);
    EXPECT_EQ(scene.recordings(), 1);
    scene.setKind(ModulSahneTuru::gecis);
    EXPECT_EQ(scene.recordings(), 1);
    scene.setKind(ModulSahneTuru::stok);
    EXPECT_EQ(scene.recordings(), 2);
    EXPECT_EQ(scene.width(), 120);
}

class ModulSahnesiKindTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ModulSahnesiKindTest, DrawsWithinItsFixedAreaWhateverTheBoxHeight)
{
    const auto kind = static_cast<ModulSahneTuru>(GetParam());
    const QImage shortBox = render(kind, 80);
    const QImage tallBox = render(kind, 200);
    QRect painted;
    for (int y = 0; y < shortBox.height(); ++y) {
        for (int x = 0; x < shortBox.width(); ++x) {
            if (qAlpha(shortBox.pixel(x, y)) > 0)
                painted |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_GE(painted.left(), 4);
    EXPECT_LE(painted.right(), ModulSahnesi::kWidth);  // the box clips what reaches past it
    EXPECT_GE(painted.top(), 24);
    EXPECT_LE(painted.bottom(), 79);
    // Nothing scales with the box: the tall box shows the same drawing.
    EXPECT_EQ(tallBox.copy(0, 0, shortBox.width(), shortBox.height()), shortBox);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ModulSahnesiKindTest, ::testing::Range(0, 26));

} // namespace
