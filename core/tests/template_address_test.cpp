#include "core/controller/account_service.h"
#include "core/controller/setting_controller.h"
#include "core/template.h"

#include <gtest/gtest.h>

namespace {
class TemplateAddressTest : public ::testing::Test
{
protected:
    void SetUp() override { SettingController::mediaServerUrl = QStringLiteral("https://media.test/storage"); }
    void TearDown() override { SettingController::mediaServerUrl = QStringLiteral("/storage"); }

    static void signIn(const QString &token)
    {
        AccountService::setCurrentAccount(std::make_shared<AccountModel>(
            QStringLiteral("1234"), QDateTime::currentDateTime(), token, ParseObject(QStringLiteral("_User"))));
    }
};
}

TEST_F(TemplateAddressTest, PrivateAndSecretPathsCompareExactly)
{
    EXPECT_TRUE(Template::fileIsPrivate("private/"));
    EXPECT_FALSE(Template::fileIsPrivate("private"));
    EXPECT_FALSE(Template::fileIsPrivate("Private/a.png"));
    EXPECT_TRUE(Template::fileIsSecret("secret/"));
    EXPECT_FALSE(Template::fileIsSecret("secret"));
}

TEST_F(TemplateAddressTest, ImageAddresses)
{
    signIn("r:ab+c/d");
    const QString absolute = "https://cdn.test/storage/a/storage/b.png";
    struct Case
    {
        QString reference;
        std::optional<bool> thumb;
        QString expected;
    } cases[] = {
        {"   ", std::nullopt, ""},
        {absolute, std::nullopt, "https://cdn.test/thumb/a/thumb/b.png"},
        {absolute, true, "https://cdn.test/thumb/a/thumb/b.png"},
        {absolute, false, absolute},
        {"uye/a.png", std::nullopt, "https://media.test/storage/uye/a.png"},
        // Paths never take the thumbnail form; the token is a percent-encoded query value.
        {"secret/storage/a.png", true, "https://media.test/storage/secret/storage/a.png?token=r%3Aab%2Bc%2Fd"},
        {"private/a.png", std::nullopt, "https://media.test/storage/private/a.png?token=r%3Aab%2Bc%2Fd"},
        {"Private/a.png", std::nullopt, "https://media.test/storage/Private/a.png"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Template::imageUrl(c.reference, c.thumb), c.expected) << c.reference.toStdString();
}

TEST_F(TemplateAddressTest, FileAddressesNeverUseTheThumbnail)
{
    EXPECT_EQ(Template::fileUrl("https://cdn.test/storage/a.pdf"), "https://cdn.test/storage/a.pdf");
    EXPECT_EQ(Template::fileUrl(" "), "");
    // With nobody signed in a private file's address ends in an empty token.
    EXPECT_EQ(Template::fileUrl("private/a.pdf"), "https://media.test/storage/private/a.pdf?token=");
}
