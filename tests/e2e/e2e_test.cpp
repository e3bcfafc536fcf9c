#include "app/app_main.h"
#include "core/api/account_provider.h"
#include "core/controller/account_service.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/view/custom_hesaplar_page.h"
#include "core/view/custom_login_page.h"
#include "core/view/manager_home_page.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The local back end as its own process on a free loopback port, with its own data file.
class Backend
{
public:
    explicit Backend(const QString &dataFile)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(SORVANTA_LOCALBACKEND_PATH),
                        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataFile,
                         QStringLiteral("--quiet")});
        waitUntil([this] {
            m_output += m_process.readAll();
            const int at = m_output.indexOf("listening on http://127.0.0.1:");
            if (at < 0 || m_output.indexOf('\n', at) < 0)
                return false;
            const int start = at + int(qstrlen("listening on http://127.0.0.1:"));
            m_port = m_output.mid(start, m_output.indexOf('\n', at) - start).trimmed().toInt();
            return true;
        }, 10000);
    }
    ~Backend() { stop(); }

    int port() const { return m_port; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // "METHOD path" of every request the back end saw, websocket operations as "WS op:<name>".
    QStringList requests()
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(base() + QStringLiteral("/__test/requests"))));
        waitUntil([reply] { return reply->isFinished(); });
        QStringList lines;
        const QJsonArray entries = QJsonDocument::fromJson(reply->readAll()).object().value("results").toArray();
        for (const QJsonValue &entry : entries)
            lines << entry.toObject().value("method").toString() + QLatin1Char(' ') +
                         entry.toObject().value("path").toString();
        reply->deleteLater();
        return lines;
    }
    bool saw(const QString &line, int timeoutMs = 10000)
    {
        return waitUntil([&] { return requests().contains(line); }, timeoutMs);
    }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_port = 0;
};

class EndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        CustomHesaplarPage::autoLoginTried = false;
        backend = std::make_unique<Backend>(dir.filePath(QStringLiteral("club.sqlite")));
        ASSERT_GT(backend->port(), 0);
        // The panel's run configuration: every address on the back end, a keychain service of
        // this test's own.
        keychainService = QStringLiteral("SorvantaE2E-%1").arg(QRandomGenerator::global()->generate());
        configFile = dir.filePath(QStringLiteral("panel.conf"));
        QFile file(configFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[api]\nprimary=%1/api\nsecondary=%1/api\nai=%1/ai/api\n"
                                  "[keychain]\nservice=%2\n[probes]\nsize=1\n1\\host=127.0.0.1\n1\\port=%3\n")
                       .arg(backend->base(), keychainService)
                       .arg(backend->port())
                       .toUtf8());
        file.close();
        qputenv("SORVANTA_CONFIG", configFile.toUtf8());
        RunConfiguration::current().apiBaseUrl = backend->base() + QStringLiteral("/api");
        RunConfiguration::current().secondaryApiBaseUrl = backend->base() + QStringLiteral("/api");
        RunConfiguration::current().keychainService = keychainService;
    }
    void TearDown() override
    {
        resetApplication();
        qunsetenv("SORVANTA_CONFIG");
        backend.reset();
    }

    // A saved, unlocked demo account, signed in through the panel's own session call.
    void saveDemoAccount()
    {
        const LoginOutcome outcome = runTask(AccountService::login(QString(), QStringLiteral("1001"),
                                                                   QStringLiteral("admin"), QStringLiteral("admin123")));
        ASSERT_TRUE(outcome.ok()) << outcome.error.value_or(QString()).toStdString();
        AccountService::setCurrentAccount(nullptr);
    }

    template<typename T>
    T *shown(const QString &name = {}, int timeoutMs = 15000)
    {
        T *found = nullptr;
        waitUntil([&] {
            QMainWindow *frame = applicationFrame();
            found = frame ? frame->findChild<T *>(name) : nullptr;
            return found && found->isVisible();
        }, timeoutMs);
        return found;
    }

    QTemporaryDir dir;
    std::unique_ptr<Backend> backend;
    QString keychainService;
    QString configFile;
};

void press(QWidget *control)
{
    ASSERT_NE(control, nullptr);
    if (auto *button = qobject_cast<SButtonBase *>(control))
        QTest::mouseClick(button->frame(), Qt::LeftButton);
}

void type(QWidget *page, const QString &field, const QString &text)
{
    auto *input = page->findChild<STextInput *>(field);
    ASSERT_NE(input, nullptr) << field.toStdString();
    QLineEdit *edit = input->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, text);
}

TEST_F(EndToEndTest, FirstSignInReachesTheHomeAndTheLiveChannel)
{
    runTask(appMain({}));
    applicationFrame()->resize(1280, 800);
    auto *accounts = shown<CustomHesaplarPage>();
    ASSERT_NE(accounts, nullptr);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-saved-accounts"));
    press(accounts->findChild<QWidget *>(QStringLiteral("hesapEkle")));

    auto *login = shown<CustomLoginPage>();
    ASSERT_NE(login, nullptr);
    type(login, QStringLiteral("tesis_kodu"), QStringLiteral("1001"));
    type(login, QStringLiteral("username"), QStringLiteral("admin"));
    type(login, QStringLiteral("password"), QStringLiteral("admin123"));
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-sign-in"));
    press(login->findChild<QWidget *>(QStringLiteral("girisYap")));

    ASSERT_NE(shown<ManagerHomePage>(), nullptr);
    EXPECT_TRUE(backend->saw(QStringLiteral("POST /api/1001/session/login")));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/session/become")));
    EXPECT_TRUE(backend->saw(QStringLiteral("WS op:connect")));
    // Coming back to the front checks the channel with a ping when none was sent yet.
    auto *channel = Providers::get<WebSocketNotifier>();
    ASSERT_TRUE(waitUntil([channel] { return channel->isConnected(); }));
    channel->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_TRUE(backend->saw(QStringLiteral("WS op:ping")));
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-home"));
}

TEST_F(EndToEndTest, SecondStartOfTheProgramOpensTheSavedAccount)
{
    saveDemoAccount();
    const QStringList before = backend->requests();
    ASSERT_FALSE(before.contains(QStringLiteral("GET /api/1001/session/become")));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SORVANTA_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/session/become"), 20000));
    EXPECT_TRUE(backend->saw(QStringLiteral("WS op:connect"), 20000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
}

TEST_F(EndToEndTest, RevokedSessionShowsTheReloginForm)
{
    saveDemoAccount();
    // The back end forgets the saved session, as after a sign-out elsewhere.
    std::shared_ptr<AccountModel> saved;
    {
        const LoginOutcome again = runTask(AccountService::login(QString(), QStringLiteral("1001"),
                                                                 QStringLiteral("admin"), QStringLiteral("admin123")));
        ASSERT_TRUE(again.ok());
        saved = again.account;
        AccountService::setCurrentAccount(nullptr);
    }
    runTask(AccountProvider().logout(*saved));

    runTask(appMain({}));
    EXPECT_NE(shown<QWidget>(QStringLiteral("sessionErrorWidget")), nullptr);
    EXPECT_EQ(applicationFrame()->findChild<ManagerHomePage *>(), nullptr);
}

TEST_F(EndToEndTest, StoppedBackEndShowsTheConnectionErrorPanel)
{
    saveDemoAccount();
    backend->stop();
    runTask(appMain({}));
    EXPECT_NE(shown<QWidget>(QStringLiteral("apiErrorWidget"), 30000), nullptr);
    EXPECT_EQ(applicationFrame()->findChild<ManagerHomePage *>(), nullptr);
}

}
