#pragma once

#include "core/api/provider_controller.h"
#include "core/platform/web_engine.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <optional>


class QProgressBar;
class QVBoxLayout;
class QEvent;

// A web page inside the panel, which the page may talk back to through five messages of the
// script bridge: "closeWebView" (with a result), "goAppStart", "reloadPageWebViewSource",
// "goWebViewNewPage" ({url}) and "clearSession". The page's own loads (the first one and those
// the messages ask for) carry identifying headers, only to the host of the first address and
// never in the clear except on loopback; the messages are obeyed, and camera and microphone
// granted, only while the page lies on the panel's own server.
class WebViewPageBase : public QWidget
{
    Q_OBJECT
public:
    ~WebViewPageBase() override;

    QString url() const { return m_url; }
    QString currentUrl() const { return m_currentUrl; }
    double progress() const { return m_progress; }
    bool headersReady() const { return m_headers.has_value(); }
    const std::optional<HeaderList> &headers() const { return m_headers; }
    QWebEngineView *webView() const { return m_view; }
    PanelWebPage *page() const { return m_page; }
    QProgressBar *progressBar() const { return m_progressBar; }

    // The headers a load of this address carries: all of them, or none.
    HeaderList headersFor(const QUrl &target) const;

protected:
    enum class HeaderSet { session, remote };
    WebViewPageBase(QString url, QString title, bool appBar, HeaderSet headerSet, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWebView();
    void loadWithHeaders(const QString &address);
    void closeWithResult(const QVariant &result);

    QString m_url;
    QString m_title;
    HeaderSet m_headerSet;
    std::optional<HeaderList> m_headers;
    QString m_currentUrl;
    double m_progress = 0;
    QVBoxLayout *m_body = nullptr;
    QPointer<QWidget> m_spinner;
    QPointer<QWebEngineView> m_view;
    QPointer<PanelWebPage> m_page;
    QProgressBar *m_progressBar = nullptr;
};

// A page of the service's own servers: sends the REST headers (session, tenant, device,
// language, User-Agent). With a title and the header bar unless noAppBar.
class WebViewPage : public WebViewPageBase
{
    Q_OBJECT
public:
    WebViewPage(QString url, QString title, bool noAppBar = false, QWidget *parent = nullptr);
};

// A page of another server: sends only "x-tenant-id", "x-device-uuid" and "User-Agent"; never
// a header bar.
class RemoteWebViewPage : public WebViewPageBase
{
    Q_OBJECT
public:
    RemoteWebViewPage(QString url, QString title = {}, bool noAppBar = true, QWidget *parent = nullptr);
};
