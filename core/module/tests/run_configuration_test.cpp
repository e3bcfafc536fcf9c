#include "core/module/run_configuration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A settings file with the given text in the folder; its path.
QString settingsFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// One setting of the file: its value when the file names it, else the built-in one.
struct SettingCase
{
    std::string name;
    QByteArray text;
    QString RunConfiguration::*field;
    QString value;
    QString fallback;
};

class FileSettingTest : public ::testing::TestWithParam<SettingCase>
{
};

TEST_P(FileSettingTest, TheFileNamesTheValueElseTheBuiltInOneStays)
{
    const SettingCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString withValue = settingsFile(dir, "with.conf", c.text);
    EXPECT_EQ(RunConfiguration::fromSettingsFile(withValue).*c.field, c.value);
    const QString without = settingsFile(dir, "without.conf", "[api]\nprimary=http://127.0.0.1:9/api\n");
    EXPECT_EQ(RunConfiguration::fromSettingsFile(without).*c.field, c.fallback);
    EXPECT_EQ(RunConfiguration::fromSettingsFile(QString()).*c.field, c.fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FileSettingTest,
    ::testing::Values(
        SettingCase{"defaultStaffPassword", "[account]\ndefaultStaffPassword=9876\n",
                    &RunConfiguration::defaultStaffPassword, "9876", "1234"},
        SettingCase{"bannerService", "[banner]\nurl=http://127.0.0.1:9/banner/liste\n",
                    &RunConfiguration::bannerServiceUrl, "http://127.0.0.1:9/banner/liste", ""},
        SettingCase{"mediaServer", "[media]\nurl=http://127.0.0.1:9/storage\n", &RunConfiguration::mediaServerUrl,
                    "http://127.0.0.1:9/storage", "http://127.0.0.1:8780/storage"}),
    [](const auto &info) { return info.param.name; });

TEST(RunConfigurationTest, NoBannerServiceIsInForceUntilAFileNamesOne)
{
    EXPECT_TRUE(RunConfiguration::current().bannerServiceUrl.isEmpty());
}

// scripts/run puts the local back end's port into every address on 127.0.0.1:8780, so the
// shipped local configuration keeps each outside address there, the media server too.
TEST(RunConfigurationTest, TheLocalConfigurationKeepsEveryAddressOnTheLocalBackEnd)
{
    const RunConfiguration c = RunConfiguration::fromSettingsFile(QStringLiteral(SORVANTA_LOCAL_CONF));
    const QUrl api(c.apiBaseUrl);
    EXPECT_EQ(api.host(), "127.0.0.1");
    EXPECT_EQ(api.port(), 8780);
    EXPECT_EQ(c.mediaServerUrl, "http://127.0.0.1:8780/storage");
    for (const QString &address : {c.secondaryApiBaseUrl, c.aiBaseUrl, c.bannerServiceUrl, c.instagramUrl,
                                   c.facebookUrl, c.whatsAppChatUrl})
        EXPECT_EQ(QUrl(address).host(), "127.0.0.1") << address.toStdString();
    EXPECT_EQ(c.lockerServerHost, "127.0.0.1");
    EXPECT_EQ(c.vendingServerHost, "127.0.0.1");
    for (const ProbeTarget &probe : c.probeTargets)
        EXPECT_EQ(probe.host, "127.0.0.1");
}

} // namespace
