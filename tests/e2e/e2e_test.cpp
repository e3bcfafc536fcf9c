#include "app/app_main.h"
#include "core/controls/ai/ai_result_dialog.h"
#include "core/controls/qr_image.h"
#include "core/api/account_provider.h"
#include "core/controller/account_service.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/mixin/manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/view/custom_hesaplar_page.h"
#include "core/view/custom_login_page.h"
#include "core/view/manager_home_page.h"
#include "core/view/report/demo_report_hosts.h"
#include "core/view/report/core_report_filters_widget.h"
#include "core/view/report/report_content.h"
#include "core/view/report/report_export.h"
#include "core/view/report/sutun_filtresi.h"
#include "core/view/report/tests/report_test_helpers.h"
#include "core/platform/downloads_folder.h"
#include "tests/support/xlsx_reader.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/controls/responsive_table.h"
#include "core/controls/branch_selector_widget.h"
#include "core/lang/lang.h"
#include "module/branch/controls/branch_app_bar_selector.h"
#include "core/controls/video_player_widget.h"
#include "core/controls/web_view_page.h"
#include "core/view/sistem_duyuru_page.h"
#include "core/controller/setting_controller.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "core/view/profile/core_profile_page.h"
#include "core/platform/qr_decoder.h"
#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"
#include "module/sorvanta/view/profile/user_qr_page.h"
#include "module/usersearch/user_select_popup.h"
#include "tests/support/widget_input.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QListView>
#include <QScopeGuard>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/prctl.h>

namespace {

// A child started by a test ends with the test program, also when the test program dies.
void endWithThisProcess(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// The local back end as its own process on a free loopback port, with its own data file.
class Backend
{
public:
    explicit Backend(const QString &dataFile)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        endWithThisProcess(m_process);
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
    // The last line the back end printed that starts with the prefix, without the prefix.
    QString printed(const QString &prefix)
    {
        m_output += m_process.readAll();
        QString found;
        for (const QByteArray &line : m_output.split('\n')) {
            if (line.startsWith(prefix.toUtf8()))
                found = QString::fromUtf8(line.mid(prefix.toUtf8().size())).trimmed();
        }
        return found;
    }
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
    // Sends a test control call and waits for its answer.
    void control(const QString &path, const QJsonObject &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(base() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        waitUntil([reply] { return reply->isFinished(); });
        reply->deleteLater();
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
        // The pointer stays off the window, so the sidebar does not widen under it.
        QCursor::setPos(5000, 5000);
        backend = std::make_unique<Backend>(dir.filePath(QStringLiteral("club.sqlite")));
        ASSERT_GT(backend->port(), 0);
        // The panel's run configuration: every address on the back end (its media storage too),
        // a keychain service of this test's own.
        keychainService = QStringLiteral("SorvantaE2E-%1").arg(QRandomGenerator::global()->generate());
        configFile = dir.filePath(QStringLiteral("panel.conf"));
        QFile file(configFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[api]\nprimary=%1/api\nsecondary=%1/api\nai=%1/ai/api\n[media]\nurl=%1/storage\n"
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

    // Starts the program and signs the demo administrator in through the account and sign-in
    // pages; screenshots of both pages when asked.
    void signInThroughThePages(bool screenshots);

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
    pressControl(control);
}

void type(QWidget *page, const QString &field, const QString &text)
{
    auto *input = page->findChild<STextInput *>(field);
    ASSERT_NE(input, nullptr) << field.toStdString();
    QLineEdit *edit = input->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, text);
}

void EndToEndTest::signInThroughThePages(bool screenshots)
{
    runTask(appMain({}));
    applicationFrame()->resize(1280, 800);
    auto *accounts = shown<CustomHesaplarPage>();
    ASSERT_NE(accounts, nullptr);
    if (screenshots)
        saveScreenshot(applicationFrame(), QStringLiteral("e2e-saved-accounts"));
    press(accounts->findChild<QWidget *>(QStringLiteral("hesapEkle")));

    auto *login = shown<CustomLoginPage>();
    ASSERT_NE(login, nullptr);
    type(login, QStringLiteral("tesis_kodu"), QStringLiteral("1001"));
    type(login, QStringLiteral("username"), QStringLiteral("admin"));
    type(login, QStringLiteral("password"), QStringLiteral("admin123"));
    if (screenshots)
        saveScreenshot(applicationFrame(), QStringLiteral("e2e-sign-in"));
    press(login->findChild<QWidget *>(QStringLiteral("girisYap")));
}

TEST_F(EndToEndTest, FirstSignInReachesTheHomeAndTheLiveChannel)
{
    signInThroughThePages(true);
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

// From the manager home the demo sales report opens as a full page and lists the back end's rows.
TEST_F(EndToEndTest, DemoReportOpensFromTheHomeAndListsItsRows)
{
    signInThroughThePages(false);
    auto *home = shown<ManagerHomePage>();
    ASSERT_NE(home, nullptr);
    QPointer<DemoAutoReportPage> report = new DemoAutoReportPage;
    QCoro::connect(Manager::openExtrenalPage(report, home), home, [](const QVariant &) {});
    ASSERT_TRUE(waitUntil([&] { return report && report->isVisible(); }, 10000));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/rapor/ornek-satislar")));
    ASSERT_TRUE(waitUntil([&] {
        ReportNotifier *state = report ? report->reportState() : nullptr;
        return state && !state->loading && !state->items.isEmpty();
    }, 10000));
    QTest::qWait(100);
    ReportContent *content = report->findChild<ReportContent *>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->table(), nullptr);
    EXPECT_TRUE(content->table()->isVisible());
    EXPECT_EQ(content->table()->model()->rowCount(), report->reportState()->items.size());
    EXPECT_FALSE(report->reportState()->error());
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-report"));
}

// The sign-in loads the club's branches: the app bar offers them after the all-entry, and
// branch-bound content loads again for each branch chosen there.
TEST_F(EndToEndTest, SignInFillsTheBranchChooserAndBranchBoundContentFollowsIt)
{
    signInThroughThePages(false);
    auto *home = shown<ManagerHomePage>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/branch")));
    auto *chooser = shown<BranchAppBarSelector>(QStringLiteral("branchSelector"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->dropDown(), nullptr);
    SDropDown *menu = chooser->dropDown()->plainMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (int i = 0; i < menu->count(); ++i)
        entries << menu->itemText(i);
    EXPECT_EQ(entries, (QStringList{Lang::txt(QStringLiteral("hepsi")), "Kadıköy Şube", "Merkez Şube"}));
    EXPECT_EQ(menu->shownText(), SDropDown::kHint);  // all branches, nothing chosen yet

    QStringList loadedFor;
    auto *content = new BranchSelectorWidget(
        [&loadedFor](std::optional<ParseObject> branch) -> QCoro::Task<RestResult> {
            loadedFor << (branch ? branch->objectId() : QStringLiteral("all"));
            RestResult ok;
            ok.success = true;
            co_return ok;
        },
        [](QWidget *, const std::optional<ParseObject> &, const QJsonObject &) { return new QWidget; }, home);
    ASSERT_TRUE(waitUntil([&] { return content->status() == BranchSelectorWidget::Status::success; }));
    emit menu->activated(2);
    ASSERT_TRUE(waitUntil([&] { return loadedFor.size() == 2; }));
    EXPECT_EQ(loadedFor, (QStringList{"all", "br_merkez"}));
    ASSERT_TRUE(waitUntil([&] {
        SDropDown *shownMenu = chooser->dropDown() ? chooser->dropDown()->plainMenu() : nullptr;
        return shownMenu && shownMenu->shownText() == QStringLiteral("Merkez Şube");
    }));
    delete content;
    QTest::qWait(100);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-branch-chooser"));
}

// Against the back end's demo sales: a header press loads every sale after the question, the
// filter window keeps one sale state, the same window groups by branch, and the grouped, filtered
// rows go to a spreadsheet in the downloads folder.
TEST_F(EndToEndTest, DemoReportFiltersGroupsAndExportsItsRows)
{
    using namespace ReportTestHelpers;
    QTemporaryDir downloads;
    DownloadsFolder::setOverride(downloads.path());
    ReportExport::setClock([] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)); });
    auto restore = qScopeGuard([] {
        DownloadsFolder::setOverride(std::nullopt);
        ReportExport::setClock({});
    });
    signInThroughThePages(false);
    auto *home = shown<ManagerHomePage>();
    ASSERT_NE(home, nullptr);
    QPointer<DemoAutoReportPage> report = new DemoAutoReportPage;
    QCoro::connect(Manager::openExtrenalPage(report, home), home, [](const QVariant &) {});
    ASSERT_TRUE(waitUntil([&] {
        ReportNotifier *state = report ? report->reportState() : nullptr;
        return state && state->initialized && !state->loading && !state->items.isEmpty();
    }, 10000));
    ReportNotifier *state = report->reportState();
    ASSERT_LT(state->items.size(), state->totalCount) << "the first page holds only part of the sales";
    const int total = state->totalCount;

    auto header = [&](const QString &key) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return report->findChild<SutunBaslik *>(QStringLiteral("sutunBaslik_") + key);
    };
    auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };

    // Sorting a column first asks to load every sale, then lists them all.
    ASSERT_TRUE(waitUntil([&] { return header("satisDurumu") != nullptr; }));
    QWidget *text = header("satisDurumu")->findChild<QWidget *>(QStringLiteral("baslikMetni"));
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton);
    QPushButton *yes = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && (yes = w->findChild<QPushButton *>(QStringLiteral("sutun_filtresi_tumunu_getir"))))
                return true;
        }
        return false;
    }));
    QTest::mouseClick(yes, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state->sutunFiltresiKullanilabilir() && !state->loading; }, 10000));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/rapor/ornek-satislar")));
    ASSERT_TRUE(waitUntil([&] { return state->siralamaSutunu == QStringLiteral("satisDurumu"); }));
    EXPECT_EQ(state->items.size(), total);

    // The filter window of the sale state keeps only the first of its values.
    settle();
    QTest::mouseClick(header("satisDurumu")->ikonDugmesi(), Qt::LeftButton);
    SutunFiltresiPenceresi *window = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        DialogOverlay *overlay = openOverlay();
        return overlay && (window = qobject_cast<SutunFiltresiPenceresi *>(overlay->panel()));
    }));
    const QList<QPair<QString, int>> counts = state->degerSayilari(QStringLiteral("satisDurumu"));
    ASSERT_GE(counts.size(), 2);
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("hepsi")), Qt::LeftButton);
    EXPECT_FALSE(window->uygulaDugmesi()->isEnabled()) << "nothing ticked, nothing to apply";
    QListView *list = window->liste();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    const QString kept = list->model()->index(0, 0).data(Qt::UserRole + 1).toString();
    QTest::mouseClick(window->uygulaDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state->sutunFiltresi(QStringLiteral("satisDurumu")) != nullptr; }));
    int keptCount = 0;
    for (const auto &[value, count] : counts) {
        if (value == kept)
            keptCount = count;
    }
    EXPECT_EQ(state->items.size(), keptCount);
    EXPECT_EQ(state->totalCount, keptCount);

    // The branch column's window groups by it.
    settle();
    QTest::mouseClick(header("subeAdi")->ikonDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return inDialog<QPushButton>(QStringLiteral("grupla")) != nullptr; }));
    QTest::mouseClick(inDialog<QPushButton>(QStringLiteral("grupla")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state->gruplamaVar(); }));
    ASSERT_TRUE(state->gorunenSatirlar().first().isGroup());
    settle();
    QTest::qWait(100);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-report-grouped"));

    // The rows on screen go to the spreadsheet: the header, then each branch's group line above
    // its sales.
    auto *bar = report->findChild<CoreReportFiltersWidget *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bar->exportButton() && bar->exportButton()->isVisible(); }));
    QTest::mouseClick(bar->exportButton(), Qt::LeftButton);
    for (const QString choice : {"excel", "gosterilen"}) {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = inDialog<QAbstractButton>("alert_" + choice)) != nullptr; }));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList files;
    ASSERT_TRUE(waitUntil([&] {
        files = QDir(downloads.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        return !files.isEmpty();
    }, 10000));
    // Named after the report's title and the moment of the export.
    EXPECT_EQ(files, QStringList{ReportExport::slug(state->model()->printTitle()) + "-05-03-2025-14-07-009.xlsx"});
    const XlsxContent sheet = XlsxContent::read(downloads.filePath(files.first()));
    const int groups = int(std::count_if(state->gorunenSatirlar().begin(), state->gorunenSatirlar().end(),
                                         [](const ReportEntry &entry) { return entry.isGroup(); }));
    ASSERT_EQ(sheet.rows.size(), 1 + keptCount + groups);
    EXPECT_EQ(sheet.rows.at(0), state->model()->printHeaders());
    EXPECT_TRUE(sheet.rows.at(1).at(0).startsWith(state->sutunAdi(QStringLiteral("subeAdi")) + QStringLiteral(": ")));
}

// A page of the running panel that runs an AI skill for the demo member, as a module's page will.
class AiSkillHost : public QWidget
{
public:
    AiSkillHost()
    {
        auto *button = new QPushButton(QStringLiteral("Analiz"), this);
        button->setObjectName(QStringLiteral("aiHostButton"));
        connect(button, &QPushButton::clicked, this, [this] {
            QCoro::connect(AiResultDialog::show(this, QJsonObject{{"userId", "uye_1"}},
                                                QStringLiteral("musteri.churnRiskAnaliz"), QStringLiteral("Üye analizi")),
                           this, [this](const AiDialogResult &result) { last = result; });
        });
    }
    std::optional<AiDialogResult> last;
};

AiResultDialog *openAiDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *overlay = qobject_cast<DialogOverlay *>(window);
        if (overlay && overlay->isOpen())
            if (auto *dialog = qobject_cast<AiResultDialog *>(overlay->panel()))
                return dialog;
    }
    return nullptr;
}

// From a page of the running panel the AI dialog streams a skill of the back end's AI service.
TEST_F(EndToEndTest, AiSkillStreamsFromAPageOfThePanel)
{
    signInThroughThePages(false);
    auto *home = shown<ManagerHomePage>();
    ASSERT_NE(home, nullptr);
    backend->control(QStringLiteral("/__test/ai"), QJsonObject{{"mode", "slow"}, {"delayMs", 40}});
    QPointer<AiSkillHost> host = new AiSkillHost;
    QCoro::connect(Manager::openExtrenalPage(host, home), home, [](const QVariant &) {});
    ASSERT_TRUE(waitUntil([&] { return host && host->isVisible(); }, 10000));
    press(host->findChild<QWidget *>(QStringLiteral("aiHostButton")));

    AiResultDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = openAiDialog();
        return dialog && dialog->state() == AiResultDialog::DialogState::awaitingConfirmation && !dialog->metaLoading();
    }, 10000));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /ai/api/1001/ai/skill/musteri.churnRiskAnaliz")));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /ai/api/1001/ai/calls")));
    auto *start = dialog->findChild<QPushButton *>(QStringLiteral("aiStartButton"));
    ASSERT_NE(start, nullptr);
    start->click();
    ASSERT_TRUE(waitUntil([&] {
        return dialog->state() == AiResultDialog::DialogState::aiStreaming && dialog->streamText().size() > 60;
    }, 10000));
    saveScreenshot(DialogOverlay::of(dialog), QStringLiteral("e2e-ai-streaming"));
    ASSERT_TRUE(waitUntil([&] { return dialog->state() == AiResultDialog::DialogState::aiDone; }, 15000));
    EXPECT_TRUE(backend->saw(QStringLiteral("POST /ai/api/1001/ai/run-stream")));
    EXPECT_EQ(dialog->output()->value("riskSeviyesi").toString(), QStringLiteral("orta"));
    QTest::qWait(100);
    saveScreenshot(DialogOverlay::of(dialog), QStringLiteral("e2e-ai-done"));

    dialog->close();
    ASSERT_TRUE(waitUntil([&] { return host && host->last.has_value(); }));
    EXPECT_TRUE(host->last->completed);
    EXPECT_TRUE(host->last->callLogId.has_value());
}

// The demo club 1002 has just been opened: its first sign-in goes through the password change,
// the first start, the administrator validation and the announcements, each ending with a
// restart, before the manager home.
TEST_F(EndToEndTest, NewClubWalksThroughEveryAccountStepToTheHome)
{
    runTask(appMain({}));
    applicationFrame()->resize(1280, 800);
    auto *accounts = shown<CustomHesaplarPage>();
    ASSERT_NE(accounts, nullptr);
    press(accounts->findChild<QWidget *>(QStringLiteral("hesapEkle")));
    auto *login = shown<CustomLoginPage>();
    ASSERT_NE(login, nullptr);
    type(login, QStringLiteral("tesis_kodu"), QStringLiteral("1002"));
    type(login, QStringLiteral("username"), QStringLiteral("yeni"));
    type(login, QStringLiteral("password"), QStringLiteral("1234"));
    press(login->findChild<QWidget *>(QStringLiteral("girisYap")));

    QWidget *password = shown<QWidget>(QStringLiteral("zorunluSifreDegistirPage"));
    ASSERT_NE(password, nullptr);
    QTest::qWait(500);  // the page fades in
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-step-password"));
    type(password, QStringLiteral("yeni_sifre"), QStringLiteral("kulup2026"));
    type(password, QStringLiteral("yeni_sifre_tekrar"), QStringLiteral("kulup2026"));
    press(password->findChild<QWidget *>(QStringLiteral("sifremiDegistir")));

    QWidget *firstStart = shown<QWidget>(QStringLiteral("firstStartPage"));
    ASSERT_NE(firstStart, nullptr);
    QTest::qWait(500);  // the page fades in
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-step-first-start"));
    press(firstStart->findChild<QWidget *>(QStringLiteral("sistemiHazirla")));

    QWidget *admin = shown<QWidget>(QStringLiteral("adminValidate"));
    ASSERT_NE(admin, nullptr);
    ASSERT_TRUE(waitUntil([&] { return admin->findChild<STextInput *>(QStringLiteral("adminTelefon")); }));
    type(admin, QStringLiteral("adminTelefon"), QStringLiteral("5551112233"));
    press(admin->findChild<QWidget *>(QStringLiteral("adminDevam")));
    const QString prefix = QStringLiteral("admin validation code for 1002: ");
    ASSERT_TRUE(waitUntil([&] { return !backend->printed(prefix).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] {
        auto *code = admin->findChild<STextInput *>(QStringLiteral("adminKod"));
        return code && code->isVisible();
    }));
    QTest::qWait(500);  // the page fades in
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-step-admin-code"));
    type(admin, QStringLiteral("adminKod"), backend->printed(prefix));
    press(admin->findChild<QWidget *>(QStringLiteral("adminDogrula")));
    ASSERT_TRUE(waitUntil([&] {
        auto *name = admin->findChild<STextInput *>(QStringLiteral("adminAd"));
        return name && name->isVisible();
    }));
    type(admin, QStringLiteral("adminAd"), QStringLiteral("Deniz"));
    type(admin, QStringLiteral("adminSoyad"), QStringLiteral("Aydin"));
    press(admin->findChild<QWidget *>(QStringLiteral("adminTamamla")));

    QWidget *announcements = shown<QWidget>(QStringLiteral("sistemDuyuruPage"));
    ASSERT_NE(announcements, nullptr);
    QTest::qWait(500);  // the page fades in
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-step-announcements"));
    // Each confirmation marks one read; after the last the panel goes on to the home.
    for (int i = 0; i < 5 && !applicationFrame()->findChild<ManagerHomePage *>(); ++i) {
        QPushButton *confirm = nullptr;
        waitUntil([&] {
            QMainWindow *frame = applicationFrame();
            auto *page = frame ? frame->findChild<QWidget *>(QStringLiteral("sistemDuyuruPage")) : nullptr;
            confirm = page ? page->findChild<QPushButton *>(QStringLiteral("onayla")) : nullptr;
            return (confirm && confirm->isVisible() && confirm->isEnabled()) ||
                   applicationFrame()->findChild<ManagerHomePage *>();
        });
        if (confirm && !applicationFrame()->findChild<ManagerHomePage *>())
            confirm->click();
        waitUntil([&] { return applicationFrame()->findChild<ManagerHomePage *>() != nullptr; }, 1500);
    }
    ASSERT_NE(shown<ManagerHomePage>(), nullptr);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-step-home"));

    const QStringList log = backend->requests();
    for (const QString &call : {QStringLiteral("PATCH /api/1002/sistem/sifremi-guncelle"),
                                QStringLiteral("POST /api/1002/sistem/ilk-kullanim-hazirla"),
                                QStringLiteral("POST /api/1002/admin/dogrula"),
                                QStringLiteral("POST /api/1002/sistem/duyuru-okundu")})
        EXPECT_TRUE(log.contains(call)) << call.toStdString();
    EXPECT_TRUE(backend->saw(QStringLiteral("WS op:connect")));
}

// The announcement with a gallery plays its video inside the panel and opens its page there.
TEST_F(EndToEndTest, AnnouncementGalleryPlaysItsVideoAndOpensItsPageInsideThePanel)
{
    backend->control(QStringLiteral("/__test/record"),
                     QJsonObject{{"className", "Account"}, {"objectId", "acc_1001"}, {"tenant", "1001"},
                                 {"fields", QJsonObject{{"duyuruVar", true}}}});
    signInThroughThePages(false);
    auto *page = shown<SistemDuyuruPage>(QStringLiteral("sistemDuyuruPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitInEventLoop([&] { return page->current().has_value() && !page->isLoading(); }, 15000));
    EXPECT_EQ(page->title(), "Planlı bakım");

    // The first gallery item is the demo video, playing by itself with its controls.
    VideoPlayerWidget *video = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] { return (video = page->findChild<VideoPlayerWidget *>()) != nullptr; }));
    ASSERT_TRUE(waitInEventLoop([&] {
        return video->view() == VideoPlayerWidget::View::controls && video->controller()->isPlaying()
               && !video->controller()->frame().isNull();
    }, 15000));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /storage/demo/tanitim.avi")));
    waitInEventLoop([] { return false; }, 400);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-announcement-video"));

    // The embedded page shows in place and opens in a dialog of the panel, not in a browser.
    QList<QWidget *> thumbs = page->findChildren<QWidget *>(QStringLiteral("kucukResim"));
    ASSERT_EQ(thumbs.size(), 3);
    QTest::mouseClick(thumbs[1], Qt::LeftButton);
    ASSERT_TRUE(waitInEventLoop([&] { return page->findChild<WebViewPage *>() != nullptr; }));
    EXPECT_EQ(page->findChild<VideoPlayerWidget *>(), nullptr);
    QPushButton *openPage = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] {
        openPage = page->findChild<QPushButton *>(QStringLiteral("ogeEylemi"));
        return openPage && openPage->isVisible();
    }));
    openPage->click();
    WebViewPage *dialogPage = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!dialogPage && window->isVisible())
                dialogPage = window->findChild<WebViewPage *>(QStringLiteral("galeriSayfasi"));
        return dialogPage && dialogPage->page() && !dialogPage->page()->isLoading()
               && dialogPage->page()->title() == QStringLiteral("Yeni sürüm notları");
    }, 15000));
    EXPECT_EQ(QUrlQuery(QUrl(dialogPage->currentUrl())).queryItemValue(QStringLiteral("ac")), "1001");
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /sayfa/duyuru")));
    waitInEventLoop([] { return false; }, 300);
    saveScreenshot(dialogPage->window(), QStringLiteral("e2e-announcement-page"));
    rejectOpenDialogs();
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
    endWithThisProcess(program);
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

// A module of the test that adds one tab to the member profile.
class NotlarModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("e2eNotlar"); }
    QList<AppModuleAboneProfileButonModel> aboneProfilButtonlari() const override
    {
        return {{QStringLiteral("e2e_notlar"), QStringLiteral("e2e_notlar"), Icons::description,
                 [](QWidget *, const ParseObject &member) {
                     auto *page = new QLabel(QStringLiteral("Notlar: ") + member.getString(QStringLiteral("uname")));
                     page->setObjectName(QStringLiteral("e2eNotlarSekmesi"));
                     return page;
                 },
                 {}}};
    }
};

// Picks a member in the app bar's search: types (or submits) the text, then chooses the row of
// that name; answers the profile it opened.
CoreProfilePage *pickInTheAppBar(const QString &text, bool submit, const QString &rowName, const QString &picture)
{
    auto *search = applicationFrame()->findChild<UserSelectPopup *>(QStringLiteral("userSearch"));
    if (!search)
        return nullptr;
    QTest::mouseClick(search->findChild<QWidget *>(QStringLiteral("userSelectTrigger")), Qt::LeftButton);
    if (!waitUntil([] { return shownInDialog<QLineEdit>(QStringLiteral("userSearchField")) != nullptr; }))
        return nullptr;
    QLineEdit *field = shownInDialog<QLineEdit>(QStringLiteral("userSearchField"));
    QTest::keyClicks(field, text);
    if (submit)
        QTest::keyClick(field, Qt::Key_Return);
    QWidget *row = nullptr;
    waitUntil([&] {
        for (QWidget *candidate : openDialogOverlay()->findChildren<QWidget *>(QStringLiteral("userSearchRow"))) {
            auto *name = candidate->findChild<QLabel *>(QStringLiteral("userSearchName"));
            if (candidate->isVisible() && name && name->text() == rowName)
                row = candidate;
        }
        return row != nullptr;
    }, 10000);
    if (!row)
        return nullptr;
    saveScreenshot(openDialogOverlay(), picture);
    QTest::mouseClick(row, Qt::LeftButton);
    CoreProfilePage *profile = nullptr;
    waitUntil([&] {
        for (CoreProfilePage *page : applicationFrame()->findChildren<CoreProfilePage *>()) {
            if (page->isVisible() && !page->state()->isLoading() && page->state()->userData().getString(
                                                                          QStringLiteral("uname")) == rowName)
                profile = page;
        }
        return profile != nullptr;
    }, 10000);
    return profile;
}

// The app bar's search finds a member by name and by a submitted phone number and opens the
// profile, with the tab a module added; the home and the profile in the standard and the modern
// template, light and dark.
TEST_F(EndToEndTest, AppBarSearchOpensTheMemberProfileWithAModulesTab)
{
    signInThroughThePages(false);
    auto *home = shown<ManagerHomePage>();
    ASSERT_NE(home, nullptr);
    ModuleManager::extraModule.push_back(std::make_unique<NotlarModule>());
    ModuleNavManager::initProfileButtons();
    // Stored files come from the back end's media storage, as the run configuration names it.
    EXPECT_EQ(SettingController::mediaServerUrl, backend->base() + QStringLiteral("/storage"));
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ASSERT_NE(theme, nullptr);
    auto look = [&](const QString &name, bool dark) {
        theme->applyTemplate(name);
        if (theme->isDarkMode() != dark)
            theme->toggleTheme();
        QCoreApplication::sendPostedEvents();
        // A redrawn photo fades in again.
        QTest::qWait(650);
    };
    for (const bool dark : {false, true}) {
        for (const QString &name : {QStringLiteral("standart"), QStringLiteral("modern")}) {
            look(name, dark);
            saveScreenshot(applicationFrame(),
                           QStringLiteral("e2e-home-%1-%2").arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    look(QStringLiteral("standart"), false);

    CoreProfilePage *profile = pickInTheAppBar(QStringLiteral("elif"), false, QStringLiteral("Elif Demir"),
                                               QStringLiteral("e2e-member-search"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/user/search")));
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/user/uye_1")));
    OutsidePage *outside = nullptr;
    for (QWidget *w = profile; w && !outside; w = w->parentWidget())
        outside = qobject_cast<OutsidePage *>(w);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->shownTitle(), QStringLiteral("Elif Demir"));
    // The member's photo comes from the configured media storage.
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /storage/demo/kapak.png")));
    auto *tab = profile->findChild<SPageNavButton *>(QStringLiteral("profileTab_e2e_notlar"));
    ASSERT_NE(tab, nullptr);
    tab->tap();
    auto *notes = shown<QLabel>(QStringLiteral("e2eNotlarSekmesi"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), QStringLiteral("Notlar: Elif Demir"));
    profile->state()->changePage(QStringLiteral("home"));
    for (const bool dark : {false, true}) {
        for (const QString &name : {QStringLiteral("standart"), QStringLiteral("modern")}) {
            look(name, dark);
            saveScreenshot(applicationFrame(), QStringLiteral("e2e-profile-%1-%2")
                                                   .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    look(QStringLiteral("standart"), false);
    PageStack::pop(outside, QVariant());
    ASSERT_TRUE(waitUntil([&] { return home->isVisible(); }));

    // A phone number is searched when submitted.
    CoreProfilePage *byPhone = pickInTheAppBar(QStringLiteral("5551234567"), true, QStringLiteral("İpek Yıldız"),
                                               QStringLiteral("e2e-member-search-phone"));
    ASSERT_NE(byPhone, nullptr);
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/user/uye_5")));
    EXPECT_EQ(byPhone->state()->userData().getString(QStringLiteral("gsmNo")), QStringLiteral("+905551234567"));
}


// The front desk's QR-code tab of a premium member who already has a door keypad code, opened
// from the app bar's search: a new keypad code replaces the old one after the question and is
// shown once; then the member's QR is defined and shown for the member's app.
TEST_F(EndToEndTest, TheQrTabDefinesAMembersQrAndReplacesTheKeypadCode)
{
    signInThroughThePages(false);
    ASSERT_NE(shown<ManagerHomePage>(), nullptr);
    CoreProfilePage *profile = pickInTheAppBar(QStringLiteral("zeynep"), false, QStringLiteral("Zeynep Arslan"),
                                               QStringLiteral("e2e-member-search-qr"));
    ASSERT_NE(profile, nullptr);
    auto *tab = profile->findChild<SPageNavButton *>(QStringLiteral("profileTab_user_qr"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->title(), QStringLiteral("QR Kod"));
    auto *sessionsTab = profile->findChild<SPageNavButton *>(QStringLiteral("profileTab_user_online_oturumlar"));
    ASSERT_NE(sessionsTab, nullptr);
    EXPECT_EQ(sessionsTab->title(), QStringLiteral("Online Oturumlar"));
    tab->tap();

    auto *qr = shown<UserQrPage>();
    ASSERT_NE(qr, nullptr);
    KeypadKoduBolumu *keypad = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        keypad = qr->isLoading() ? nullptr : shownChild<KeypadKoduBolumu>(qr);
        return keypad && keypad->isActive();
    }, 10000));
    EXPECT_TRUE(qr->isPremium());
    EXPECT_TRUE(keypad->hasCode());
    EXPECT_FALSE(keypad->hasPhone()) << "no mobile number: nothing to send by SMS";
    EXPECT_TRUE(backend->saw(QStringLiteral("GET /api/1001/sorvanta-panel/sorvanta/init-user-qr/uye_3")));
    QTest::qWait(100);
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-qr-tab"));

    // The member has a code: the new one comes after the question.
    press(shownChild<QWidget>(keypad, QStringLiteral("keypadOlustur")));
    QDialog *question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    saveScreenshot(question, QStringLiteral("e2e-keypad-question"));
    QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("keypad_yeni_kod_olustur")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>(QStringLiteral("keypadKod")) != nullptr; }, 10000));
    EXPECT_TRUE(backend->saw(QStringLiteral("POST /api/1001/sorvanta-panel/sorvanta/keypad-kodu/uye_3")));
    const QString code = shownInDialog<QLabel>(QStringLiteral("keypadKod"))->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d( \\d){5}$")).match(code).hasMatch()) << code.toStdString();
    EXPECT_NE(QString(code).remove(QLatin1Char(' ')), QStringLiteral("482913")) << "a new code replaces the old one";
    EXPECT_EQ(shownInDialog<QWidget>(QStringLiteral("smsDurumu")), nullptr) << "nothing was sent by SMS";
    EXPECT_FALSE(openDialogOverlay()->isDismissible());
    saveScreenshot(openDialogOverlay(), QStringLiteral("e2e-keypad-code"));
    press(shownInDialog<QWidget>(QStringLiteral("kapat")));
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));

    // A premium member's QR uses no definition and asks for no payment.
    press(shownChild<QWidget>(qr, QStringLiteral("qrOlustur")));
    ASSERT_TRUE(waitUntil([qr] { return qr->countdown().has_value(); }, 10000));
    EXPECT_EQ(qr->countdown(), UserQrPage::kCountdownSeconds);
    EXPECT_TRUE(backend->saw(QStringLiteral("POST /api/1001/sorvanta-panel/sorvanta/qr-tanimla/uye_3")));
    QWidget *square = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (square = shownChild<QWidget>(qr, QStringLiteral("qrKare"))) != nullptr; }));
    QTest::qWait(50);
    // The member's phone reads the drawn code: the text the back end made for the member.
    const QStringList read = QrDecoder::decode(square->grab().toImage());
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SVQR-[0-9A-F]{16}$")).match(read.first()).hasMatch());
    EXPECT_EQ(read.first(), shownChild<QrImage>(qr)->data());
    saveScreenshot(applicationFrame(), QStringLiteral("e2e-qr-defined"));
}
}
