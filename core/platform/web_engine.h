#pragma once

#include "core/api/provider_controller.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QWebEnginePage>
#include <functional>

class QWebChannel;
class QWebEngineProfile;

// The embedded web engine. It is set up once, before the application object exists, so that it
// opens no connection of its own (no background networking, no component updates).
class WebEngine
{
public:
    enum class Mode { product, tests };

    // Tests also run without the sandbox and the GPU (as root, without a display); the product
    // keeps the sandbox, except for root, for whom the engine cannot start with it.
    static void prepare(Mode mode);
    // The profile of every view of the panel: in memory only, so no cookie, cached file or page
    // storage outlives the run.
    static QWebEngineProfile *profile();
    // The name web content calls the panel through: window.<name>.callHandler(handler, ...args),
    // which answers a promise.
    static constexpr const char *kBridgeName = "sorvanta";
};

class WebBridge;

// A page of the panel's embedded web views. Content talks to the panel only through named
// handlers of the script bridge, and only while the page shows an address the owner trusts.
// Main-frame navigations stay on the page's own origins: http(s) links elsewhere go to the
// system's link opener, other schemes are refused; a redirect never carries the panel's headers
// to another origin. Camera and microphone go only to the origin the owner names.
class PanelWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QVariantList &arguments)>;
    using OriginRule = std::function<bool(const QUrl &url)>;

    explicit PanelWebPage(QObject *parent = nullptr);
    ~PanelWebPage() override;

    // A handler runs after the call returned to the page, so it may close the view.
    void setHandler(const QString &name, Handler handler);
    // Which page addresses may use the handlers (none by default).
    void setBridgeRule(OriginRule rule) { m_bridgeRule = std::move(rule); }
    // Which origins get camera and microphone (none by default).
    void setMediaRule(OriginRule rule) { m_mediaRule = std::move(rule); }
    // The origin the page belongs to, besides the one it shows.
    void setHome(const QUrl &home) { m_home = home; }

    // Loads an address the panel asked for, with these headers (empty: none). An empty address
    // shows a blank page.
    void loadOwn(const QUrl &url, const HeaderList &headers = {});
    // Shows the panel's own document, with its relative addresses resolved against baseUrl.
    void setOwnHtml(const QString &html, const QUrl &baseUrl);

    // Whether a handler message from the page's current address would be obeyed.
    bool bridgeAllowed() const;
    // Whether the origin gets what it asks for: camera and microphone only, only by the rule.
    bool grants(const QUrl &origin, Feature feature) const;

signals:
    void consoleMessage(const QString &message);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceId) override;

private:
    friend class WebBridge;
    void deliver(const QString &name, const QVariantList &arguments);
    void onPermission(const QUrl &origin, Feature feature);
    void handOut(const QUrl &url);

    QWebChannel *m_channel = nullptr;
    WebBridge *m_bridge = nullptr;
    QHash<QString, Handler> m_handlers;
    OriginRule m_bridgeRule;
    OriginRule m_mediaRule;
    QUrl m_home;
    bool m_ownLoad = false;  // the panel started a navigation that has not begun yet
    bool m_ownHtml = false;
    QUrl m_headerOrigin;  // the origin the running navigation carries the panel's headers to
};
