#include "core/controls/web_view_page.h"

#include "core/controller/account_service.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/mixin/manager.h"
#include "core/platform/web_engine.h"
#include "core/platform/web_origin.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/first_start_page.h"
#include "core/view/page_stack.h"
#include "core/view/session_view_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtDebug>

WebViewPageBase::WebViewPageBase(QString url, QString title, bool appBar, HeaderSet headerSet, QWidget *parent)
    : QWidget(parent), m_url(std::move(url)), m_title(std::move(title)), m_headerSet(headerSet), m_currentUrl(m_url)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (appBar) {
        const ColorScheme scheme = ThemeApplier::colors();
        QWidget *bar = filledArea(scheme.primaryContainer());
        bar->setObjectName(QStringLiteral("webViewAppBar"));
        bar->setFixedHeight(56);
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 0, 16, 0);
        auto *back = new SIconButton(Icons::arrow_back, Qt::transparent,
                                     [this] { closeWithResult(QVariant()); }, scheme.onPrimaryContainer(), true);
        back->setObjectName(QStringLiteral("geri"));
        auto *label = new SText(m_title, ThemeApplier::textTheme().titleMedium);
        label->setObjectName(QStringLiteral("baslik"));
        row->addWidget(back);
        row->addSpacing(8);
        row->addWidget(label, 1);
        column->addWidget(bar);
    }
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_spinner = SessionViewParts::busyCircle(36);
    m_body->addWidget(m_spinner, 0, Qt::AlignCenter);
    column->addWidget(body, 1);

    // The REST client gives the headers; the page shows the spinner until they arrive, and
    // takes them from the event loop, after its opener has placed it.
    ProviderController rest;
    auto ready = [this](const HeaderList &headers) {
        QMetaObject::invokeMethod(this, [this, headers] {
            m_headers = headers;
            showWebView();
        }, Qt::QueuedConnection);
    };
    if (headerSet == HeaderSet::session)
        QCoro::connect(rest.getHeaders(), this, ready);
    else
        QCoro::connect(rest.getRemoteHeaders(), this, ready);
}

WebViewPageBase::~WebViewPageBase()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Stop);
    // The view and its page go first, while the profile they use still lives.
    delete m_view.data();
}

HeaderList WebViewPageBase::headersFor(const QUrl &target) const
{
    if (!m_headers || target.host().compare(QUrl(m_url).host(), Qt::CaseInsensitive) != 0)
        return {};
    if (m_headerSet == HeaderSet::session)
        return WebOrigin::isPanelOrigin(target) ? *m_headers : HeaderList();
    const bool secure = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return WebOrigin::isWebAddress(target) && (secure || WebOrigin::isLoopback(target)) ? *m_headers : HeaderList();
}

void WebViewPageBase::showWebView()
{
    if (m_view)
        return;
    if (m_spinner)
        m_spinner->deleteLater();

    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("webViewHolder"));
    m_view = new QWebEngineView(holder);
    m_view->setObjectName(QStringLiteral("webView"));
    m_page = new PanelWebPage(m_view);
    m_page->setHome(QUrl(m_url));
    const QUrl first(m_url);
    // Messages and the camera only for the panel's own server.
    m_page->setBridgeRule([](const QUrl &address) { return WebOrigin::isPanelOrigin(address); });
    m_page->setMediaRule([first](const QUrl &origin) {
        return WebOrigin::isPanelOrigin(origin) && origin.host().compare(first.host(), Qt::CaseInsensitive) == 0;
    });
    m_page->setHandler(QStringLiteral("closeWebView"), [this](const QVariantList &arguments) {
        closeWithResult(arguments.isEmpty() ? QVariant() : arguments.first());
    });
    m_page->setHandler(QStringLiteral("goAppStart"), [this](const QVariantList &) { AccountService::refreshAccount(this); });
    m_page->setHandler(QStringLiteral("reloadPageWebViewSource"),
                       [this](const QVariantList &) { loadWithHeaders(m_currentUrl); });
    m_page->setHandler(QStringLiteral("goWebViewNewPage"), [this](const QVariantList &arguments) {
        // Only a map names the next page; anything else is ignored.
        if (arguments.isEmpty() || arguments.first().typeId() != QMetaType::QVariantMap)
            return;
        m_currentUrl = arguments.first().toMap().value(QStringLiteral("url")).toString();
        loadWithHeaders(m_currentUrl);
    });
    m_page->setHandler(QStringLiteral("clearSession"), [this](const QVariantList &) { AccountStep::leaveAccount(this); });
    m_view->setPage(m_page);

    auto follow = [this] {
        if (m_page)
            m_currentUrl = m_page->url().toString();
    };
    connect(m_page, &QWebEnginePage::urlChanged, this, follow);
    connect(m_page, &QWebEnginePage::loadStarted, this, follow);
    connect(m_page, &QWebEnginePage::loadFinished, this, follow);

    m_progressBar = new QProgressBar(holder);
    m_progressBar->setObjectName(QStringLiteral("yuklemeCubugu"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(3);
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                                "QProgressBar::chunk { background: %1; }")
                                     .arg(ThemeApplier::colors().primary().name()));
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int percent) {
        m_progress = std::clamp(percent, 0, 100) / 100.0;
        m_progressBar->setValue(percent);
        m_progressBar->setVisible(m_progress < 1);
    });

    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_body->addWidget(holder, 1);
    // The bar lies over the view's top edge.
    m_progressBar->raise();
    m_progressBar->setGeometry(0, 0, holder->width(), 3);
    holder->installEventFilter(this);
    loadWithHeaders(m_currentUrl);
}

bool WebViewPageBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_progressBar && watched == m_progressBar->parentWidget())
        m_progressBar->setGeometry(0, 0, m_progressBar->parentWidget()->width(), 3);
    return QWidget::eventFilter(watched, event);
}

void WebViewPageBase::loadWithHeaders(const QString &address)
{
    if (!m_page)
        return;
    const QUrl target(address);
    m_page->loadOwn(target, headersFor(target));
}

void WebViewPageBase::closeWithResult(const QVariant &result)
{
    // The route that holds the page: the dialog it lies in, or the page itself.
    if (DialogOverlay::of(this))
        Manager::closeDialog(this, result);
    else
        PageStack::pop(this, result);
}

WebViewPage::WebViewPage(QString url, QString title, bool noAppBar, QWidget *parent)
    : WebViewPageBase(std::move(url), std::move(title), !noAppBar, HeaderSet::session, parent)
{
    setObjectName(QStringLiteral("webViewPage"));
}

RemoteWebViewPage::RemoteWebViewPage(QString url, QString title, bool, QWidget *parent)
    : WebViewPageBase(std::move(url), std::move(title), false, HeaderSet::remote, parent)
{
    setObjectName(QStringLiteral("remoteWebViewPage"));
}
