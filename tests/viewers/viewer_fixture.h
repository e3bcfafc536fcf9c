#pragma once

#include "core/controller/account_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/template.h"
#include "localbackend/demo_media.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// The panel's look (palette and style sheet), so that what the tests draw is what users see.
inline void usePanelTheme()
{
    static ThemeNotifier *theme = [] {
        auto *notifier = new ThemeNotifier(qApp);
        ThemeApplier::attach(notifier);
        return notifier;
    }();
    Q_UNUSED(theme);
}

// The media the viewers are tried on, made once per test program.
struct DemoFiles
{
    QByteArray video = DemoMedia::video();
    QByteArray pdf = DemoMedia::pdf(QStringLiteral("Sorvanta test belgesi"));
    QByteArray picture = DemoMedia::picture(QStringLiteral("Resim"), QSize(320, 180), QColor(0x1e, 0x88, 0xe5));

    static const DemoFiles &get()
    {
        static const DemoFiles files;
        return files;
    }
};

// A loopback server that is the panel's own back end (the configured REST base and media host)
// and serves the demo media, the header page and a 404 for everything else; a signed-in staff
// user; and a link opener that only records what it was given.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        usePanelTheme();
        server = std::make_unique<TestHttpServer>();
        RunConfiguration::current().apiBaseUrl = server->baseUrl() + QStringLiteral("/api");
        RunConfiguration::current().secondaryApiBaseUrl = RunConfiguration::current().apiBaseUrl;
        m_mediaServer = SettingController::mediaServerUrl;
        SettingController::mediaServerUrl = server->baseUrl() + QStringLiteral("/storage");
        signInStaff(QJsonObject{{"objectId", "usr_1"}, {"username", "admin"}, {"isAdmin", true}});
        Template::setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const DemoFiles &files = DemoFiles::get();
        server->route("GET", "/storage/demo/tanitim.avi", TestResponse::file(files.video, "video/x-msvideo"));
        server->route("GET", "/storage/demo/belge.pdf", TestResponse::file(files.pdf, "application/pdf"));
        server->route("GET", "/storage/rapor/Fatura_12.PDF", TestResponse::file(files.pdf, "application/pdf"));
        server->route("GET", "/storage/demo/resim.png", TestResponse::file(files.picture, "image/png"));
        server->route("GET", "/thumb/demo/resim.png", TestResponse::file(files.picture, "image/png"));
        server->route("GET", "/sayfa/basliklar", [this](const RecordedRequest &request) {
            return TestResponse::html(DemoMedia::headerPage(request.headers, otherOrigin()));
        });
        server->route("GET", "/sayfa/diger", TestResponse::html(DemoMedia::simplePage("İkinci sayfa", "Bağlantı")));
    }

    void TearDown() override
    {
        rejectOpenDialogs();
        Template::setUrlOpener({});
        SettingController::mediaServerUrl = m_mediaServer;
        for (QWidget *window : std::as_const(m_windows))
            delete window;
        server.reset();
    }

    QString base() const { return server->baseUrl(); }
    // The same server under another name: another origin, not the panel's.
    QString otherOrigin() const { return QStringLiteral("http://localhost:%1").arg(server->port()); }

    // Shows the widget as a window of the test, removed at the end.
    template<typename T>
    T *show(T *widget, QSize size = QSize(800, 600))
    {
        widget->resize(size);
        widget->show();
        m_windows.append(widget);
        return widget;
    }

    QList<RecordedRequest> requestsTo(const QString &path) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : server->requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    std::unique_ptr<TestHttpServer> server;
    QList<QUrl> opened;

private:
    QString m_mediaServer;
    QList<QWidget *> m_windows;
};

// Lets the engines run for a while (to see that something does not happen).
inline void pause(int ms)
{
    waitInEventLoop([] { return false; }, ms);
}

// The first widget of the type in a shown window of its own (a dialog, a full-screen page).
template<typename T>
T *inOpenWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = window->findChild<T *>(); found && window->isVisible())
            return found;
    }
    return nullptr;
}

// Runs a script in the page and waits for its value.
inline QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    waitInEventLoop([&] { return done; }, 5000);
    return result;
}

// Waits until the page has loaded an address with this path, and its scripts ran.
inline bool waitForPath(QWebEnginePage *page, const QString &path, int timeoutMs = 8000)
{
    return waitInEventLoop([&] {
        return page->url().path() == path && !page->isLoading()
               && runScript(page, QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
    }, timeoutMs);
}
