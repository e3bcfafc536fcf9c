#include "core/module/run_configuration.h"

#include <QFile>
#include <QTemporaryDir>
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

TEST(RunConfigurationTest, DefaultStaffPasswordComesFromTheAccountSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString withValue = settingsFile(dir, "with.conf", "[account]\ndefaultStaffPassword=9876\n");
    EXPECT_EQ(RunConfiguration::fromSettingsFile(withValue).defaultStaffPassword, "9876");
    const QString without = settingsFile(dir, "without.conf", "[api]\nprimary=http://127.0.0.1:9/api\n");
    EXPECT_EQ(RunConfiguration::fromSettingsFile(without).defaultStaffPassword, "1234");
    EXPECT_EQ(RunConfiguration::fromSettingsFile(QString()).defaultStaffPassword, "1234");
}

} // namespace

namespace {

TEST(RunConfigurationTest, BannerServiceIsUnsetUnlessTheFileNamesOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString withValue = settingsFile(dir, "banner.conf", "[banner]\nurl=http://127.0.0.1:9/banner/liste\n");
    EXPECT_EQ(RunConfiguration::fromSettingsFile(withValue).bannerServiceUrl, "http://127.0.0.1:9/banner/liste");
    EXPECT_TRUE(RunConfiguration::fromSettingsFile(QString()).bannerServiceUrl.isEmpty());
    EXPECT_TRUE(RunConfiguration::current().bannerServiceUrl.isEmpty());
}

} // namespace
