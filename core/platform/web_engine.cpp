#include "core/platform/web_engine.h"

#include "core/platform/web_origin.h"
#include "core/template.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QtDebug>
#include <unistd.h>

// The object web content reaches through the channel.
class WebBridge : public QObject
{
    Q_OBJECT
public:
    explicit WebBridge(PanelWebPage *page) : QObject(page), m_page(page) {}

    // Answers the content at once with nothing; the handler runs afterwards.
    Q_INVOKABLE QVariant call(const QString &name, const QVariantList &arguments)
    {
        if (!m_page->bridgeAllowed()) {
            qInfo() << "WebView: a message from an untrusted address was ignored";
            return {};
        }
        QPointer<PanelWebPage> page(m_page);
        QTimer::singleShot(0, m_page, [page, name, arguments] {
            if (page)
                page->deliver(name, arguments);
        });
        return {};
    }

private:
    PanelWebPage *m_page;
};

namespace {

void appendChromiumFlags(const QByteArray &flags)
{
    QByteArray current = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!current.isEmpty())
        current += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", current + flags);
}

// The channel's client and the bridge object, injected into the main frame before any script of
// the page runs. Calls made before the channel is up wait for it.
QString bridgeScript()
{
    QFile channel(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString script;
    if (channel.open(QIODevice::ReadOnly))
        script = QString::fromUtf8(channel.readAll());
    script += QStringLiteral(R"(
;(function () {
  if (window.%1 || typeof qt === 'undefined' || !qt.webChannelTransport) return;
  var bridge = null, waiting = [];
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.panelBridge;
    waiting.forEach(function (send) { send(); });
    waiting = [];
  });
  window.%1 = Object.freeze({
    callHandler: function (name) {
      var args = Array.prototype.slice.call(arguments, 1);
      return new Promise(function (resolve) {
        var send = function () { bridge.call(String(name), args, resolve); };
        if (bridge) send(); else waiting.push(send);
      });
    }
  });
})();
)")
                  .arg(QLatin1String(WebEngine::kBridgeName));
    return script;
}

bool isBlank(const QUrl &url)
{
    return url.isEmpty() || url.toString() == QLatin1String("about:blank");
}

}  // namespace

void WebEngine::prepare(Mode mode)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    appendChromiumFlags("--disable-background-networking --disable-component-update");
    if (mode == Mode::tests) {
        appendChromiumFlags("--disable-gpu");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    } else if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

QWebEngineProfile *WebEngine::profile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        // No storage name: off the record.
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile->setSpellCheckEnabled(false);
        QWebEngineSettings *settings = profile->settings();
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    }
    return profile;
}

PanelWebPage::PanelWebPage(QObject *parent)
    : QWebEnginePage(WebEngine::profile(), parent)
{
    m_bridge = new WebBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("panelBridge"), m_bridge);
    setWebChannel(m_channel, QWebEngineScript::MainWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("panelBridge"));
    script.setSourceCode(bridgeScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    scripts().insert(script);

    connect(this, &QWebEnginePage::featurePermissionRequested, this, &PanelWebPage::onPermission);
    // A load of the panel's that never asked (a blank page) does not stay pending.
    connect(this, &QWebEnginePage::loadStarted, this, [this] { m_ownLoad = false; });
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        // No second window: a link meant for one goes to the system, when the user asked for it.
        if (request.isUserInitiated())
            handOut(request.requestedUrl());
    });
}

PanelWebPage::~PanelWebPage() = default;

void PanelWebPage::setHandler(const QString &name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool PanelWebPage::bridgeAllowed() const
{
    return m_bridgeRule && m_bridgeRule(url());
}

void PanelWebPage::deliver(const QString &name, const QVariantList &arguments)
{
    // Checked again: the page may have moved on since the message was sent.
    if (!bridgeAllowed())
        return;
    const auto it = m_handlers.constFind(name);
    if (it != m_handlers.cend() && *it)
        (*it)(arguments);
}

void PanelWebPage::loadOwn(const QUrl &url, const HeaderList &headers)
{
    const QUrl target = url.isEmpty() ? QUrl(QStringLiteral("about:blank")) : url;
    m_ownLoad = true;
    m_headerOrigin = headers.isEmpty() ? QUrl() : target;
    QWebEngineHttpRequest request(target);
    for (const auto &header : headers)
        request.setHeader(header.first, header.second);
    load(request);
}

void PanelWebPage::setOwnHtml(const QString &html, const QUrl &baseUrl)
{
    m_ownHtml = true;
    m_headerOrigin = QUrl();
    setHtml(html, baseUrl);
}

bool PanelWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return WebOrigin::isWebAddress(url) || url.scheme() == QLatin1String("about");
    // What the panel loads itself arrives as a typed navigation (its own document possibly as
    // another kind); a click, a script or a redirect never counts as one.
    if (m_ownHtml && (type == NavigationTypeTyped || type == NavigationTypeOther)) {
        m_ownHtml = false;
        return true;
    }
    if (m_ownLoad && type == NavigationTypeTyped) {
        m_ownLoad = false;
        return WebOrigin::isWebAddress(url) || isBlank(url);
    }
    if (type == NavigationTypeRedirect) {
        if (!m_headerOrigin.isEmpty() && !WebOrigin::sameOrigin(url, m_headerOrigin)) {
            qInfo() << "WebView: a redirect away from the panel's server was stopped";
            return false;
        }
        return WebOrigin::isWebAddress(url);
    }
    // The content's own navigation: it leaves the panel's headers behind.
    m_headerOrigin = QUrl();
    if (WebOrigin::isWebAddress(url)
        && (WebOrigin::sameOrigin(url, this->url()) || WebOrigin::sameOrigin(url, m_home)))
        return true;
    if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted)
        handOut(url);
    return false;
}

void PanelWebPage::handOut(const QUrl &url)
{
    if (WebOrigin::isWebAddress(url))
        Template::launchWebAddress(url.toString(QUrl::FullyEncoded));
}

bool PanelWebPage::grants(const QUrl &origin, Feature feature) const
{
    const bool media = feature == MediaAudioCapture || feature == MediaVideoCapture || feature == MediaAudioVideoCapture;
    return media && m_mediaRule && m_mediaRule(origin);
}

void PanelWebPage::onPermission(const QUrl &origin, Feature feature)
{
    setFeaturePermission(origin, feature, grants(origin, feature) ? PermissionGrantedByUser : PermissionDeniedByUser);
}

void PanelWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int,
                                            const QString &)
{
    emit consoleMessage(message);
}

#include "web_engine.moc"
