#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "template/modern_template.h"
#include "template/standart_template.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
QWidget *withRole(QWidget *widget, const char *property, const char *value)
{
    widget->setProperty(property, QString::fromLatin1(value));
    return widget;
}

// A small page with the styled roles: title and body text, an input, the three button roles, an
// icon button, a card holding a check box and a progress bar, and a divider.
std::unique_ptr<QWidget> samplePage()
{
    auto page = std::make_unique<QWidget>();
    withRole(page.get(), "role", "page");
    auto *column = new QVBoxLayout(page.get());
    column->addWidget(withRole(new QLabel(QStringLiteral("Üye kaydı")), "textStyle", "titleLarge"));
    column->addWidget(withRole(new QLabel(QStringLiteral("Yeni üyenin bilgilerini girin.")), "textStyle", "bodyMedium"));
    auto *input = new QLineEdit;
    input->setPlaceholderText(QStringLiteral("Ad soyad"));
    column->addWidget(input);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(withRole(new QPushButton(QStringLiteral("Kaydet")), "role", "primary"));
    buttons->addWidget(withRole(new QPushButton(QStringLiteral("Vazgeç")), "role", "text"));
    buttons->addWidget(withRole(new QPushButton(QStringLiteral("Onayla")), "role", "confirm"));
    auto *disabled = new QPushButton(QStringLiteral("Kapalı"));
    disabled->setEnabled(false);
    buttons->addWidget(withRole(disabled, "role", "primary"));
    auto *icon = new QToolButton;
    icon->setText(QStringLiteral("★"));
    buttons->addWidget(withRole(icon, "role", "icon"));
    column->addLayout(buttons);

    auto *card = new QFrame;
    withRole(card, "role", "card");
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->addWidget(withRole(new QLabel(QStringLiteral("Kart başlığı")), "textStyle", "titleMedium"));
    auto *check = new QCheckBox(QStringLiteral("SMS gönder"));
    check->setChecked(true);
    cardColumn->addWidget(check);
    auto *progress = new QProgressBar;
    progress->setValue(60);
    cardColumn->addWidget(progress);
    column->addWidget(card);
    column->addWidget(withRole(new QFrame, "role", "divider"));
    column->addWidget(withRole(new QLabel(QStringLiteral("Alt bilgi")), "textStyle", "labelSmall"));
    page->resize(480, 380);
    return page;
}

class ThemeScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(ThemeScreenshotTest, SamplePageUnderTwoTemplatesLightAndDark)
{
    runTask(ThemeManager::instance().registerTemplates(
        {std::make_shared<ModernTemplate>(), std::make_shared<StandartTemplate>()}));
    Providers::install({Providers::of<ThemeNotifier>()});
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ThemeApplier::attach(theme);
    const std::unique_ptr<QWidget> page = samplePage();
    page->show();

    const QString dir = TestApp::screenshotDir();
    for (const QString &name : {QStringLiteral("standart"), QStringLiteral("modern")}) {
        theme->applyTemplate(name);
        for (const bool dark : {false, true}) {
            if (theme->isDarkMode() != dark)
                theme->toggleTheme();
            const QImage image = page->grab().toImage();
            const QString file = QStringLiteral("%1/theme-%2-%3.png").arg(dir, name, dark ? "dark" : "light");
            ASSERT_TRUE(image.save(file)) << file.toStdString();
            // The page is filled with the template's page background of that mode.
            EXPECT_EQ(image.pixelColor(2, 2), ThemeApplier::customColors().pageBackground) << file.toStdString();
        }
    }
}
}
