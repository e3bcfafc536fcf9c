#include "core/view/html_editor_widget.h"

#include "core/controls/s_layout.h"
#include "core/platform/web_engine.h"
#include "core/util/one_shot_latch.h"
#include "core/view/session_view_parts.h"

#include <QCoroSignal>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtDebug>
#include <memory>

namespace {

const QString kDefaultPlaceholder = QStringLiteral("İçerik yazın...");
const QUrl kPageBase(QStringLiteral("qrc:/html_editor/"));
constexpr int kRadius = 8;

// A text as a JSON string literal, quotes included: safe inside a script, also one that stands
// in the page's markup ("<" cannot close the script element).
QString jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QLatin1Char('<'), QStringLiteral("\\u003c")).replace(QLatin1Char('>'), QStringLiteral("\\u003e"));
    return literal;
}

// A text for a double-quoted CSS string: every character but letters, digits and blanks as a
// hexadecimal escape, so no quote, backslash or markup can end the rule.
QString cssString(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' '))
            out += c;
        else
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
    }
    return out;
}

// Runs a script in the page; nothing when the page goes away first.
QCoro::Task<QVariant> evaluate(QPointer<PanelWebPage> page, QString script)
{
    if (!page)
        co_return QVariant();
    OneShotLatch latch;
    auto result = std::make_shared<QVariant>();
    QPointer<OneShotLatch> open(&latch);
    page->runJavaScript(script, [open, result](const QVariant &value) {
        *result = value;
        if (open)
            QMetaObject::invokeMethod(open, &OneShotLatch::open, Qt::QueuedConnection);
    });
    QObject::connect(page, &QObject::destroyed, &latch,
                     [&latch] { QMetaObject::invokeMethod(&latch, &OneShotLatch::open, Qt::QueuedConnection); });
    if (!latch.isOpen())
        co_await qCoro(&latch, &OneShotLatch::opened);
    co_return *result;
}

}  // namespace

HtmlEditorWidget::Timings &HtmlEditorWidget::timings()
{
    static Timings timings;
    return timings;
}

QString HtmlEditorWidget::pageHtml(const QString &placeholder)
{
    QFile file(QStringLiteral(":/html_editor/html_editor_page.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = placeholder.isEmpty() ? kDefaultPlaceholder : placeholder;
    QString page = QString::fromUtf8(file.readAll());
    page.replace(QStringLiteral("{{PLACEHOLDER_CSS}}"), cssString(text));
    page.replace(QStringLiteral("{{PLACEHOLDER_JS}}"), jsonString(text));
    return page;
}

HtmlEditorWidget::HtmlEditorWidget(HtmlEditorOptions options, QWidget *parent)
    : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("htmlEditorWidget"));
    setFixedHeight(m_options.height);
    auto *column = bareColumn(this);
    column->setContentsMargins(1, 1, 1, 1);

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("htmlEditorView"));
    m_page = new PanelWebPage(m_view);
    m_page->setBackgroundColor(Qt::transparent);
    // Only the editor's own page speaks to the control.
    m_page->setBridgeRule([](const QUrl &address) { return address.scheme() == QLatin1String("qrc"); });
    QPointer<HtmlEditorWidget> self(this);
    m_page->setHandler(QStringLiteral("onEditorReady"), [this](const QVariantList &) {
        m_ready = true;
        setLoading(false);
        if (m_options.onReady)
            m_options.onReady();
        if (m_options.initialHtml.isEmpty())
            return;
        QPointer<HtmlEditorWidget> guard(this);
        QTimer::singleShot(timings().initialContentDelayMs, this, [guard] {
            if (guard)
                QCoro::connect(guard->setContent(guard->m_options.initialHtml), guard.data(), [] {});
        });
    });
    m_page->setHandler(QStringLiteral("onContentChange"), [this](const QVariantList &arguments) {
        if (arguments.isEmpty())
            return;
        m_lastContent = arguments.first().toString();
        if (m_options.onChanged)
            m_options.onChanged(m_lastContent);
    });
    connect(m_page, &PanelWebPage::consoleMessage, this,
            [](const QString &message) { qInfo().noquote() << QStringLiteral("Quill Editor: ") + message; });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        // The overlay goes even when the editor never reports ready.
        QTimer::singleShot(timings().overlayFallbackMs, this, [this] {
            if (m_loading)
                setLoading(false);
        });
    });
    m_view->setPage(m_page);
    column->addWidget(m_view);

    m_overlay = filledArea(Qt::white);
    m_overlay->setParent(this);
    m_overlay->setObjectName(QStringLiteral("editorYukleniyor"));
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    overlayColumn->addStretch(1);
    overlayColumn->addWidget(SessionViewParts::busyCircle(28), 0, Qt::AlignCenter);
    overlayColumn->addSpacing(8);
    auto *label = new QLabel(QStringLiteral("Editör yükleniyor..."));
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    overlayColumn->addWidget(label);
    overlayColumn->addStretch(1);

    m_page->setOwnHtml(pageHtml(m_options.placeholder), kPageBase);
}

HtmlEditorWidget::~HtmlEditorWidget()
{
    // The page goes with the view; later evaluations find no page.
    delete m_view.data();
}

void HtmlEditorWidget::setLoading(bool loading)
{
    m_loading = loading;
    m_overlay->setVisible(loading);
}

void HtmlEditorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void HtmlEditorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect().adjusted(1, 1, -1, -1));
}

QCoro::Task<QString> HtmlEditorWidget::getContent()
{
    QPointer<HtmlEditorWidget> self(this);
    if (!m_ready || !m_page)
        co_return m_lastContent;
    const QVariant value = co_await evaluate(m_page, QStringLiteral("getEditorContent()"));
    if (!self)
        co_return QString();
    if (value.isValid() && !value.isNull())
        m_lastContent = value.toString();
    else
        qWarning() << "Get content error: no result from the editor page";
    co_return m_lastContent;
}

QCoro::Task<> HtmlEditorWidget::setContent(QString html)
{
    qInfo() << "HtmlEditorWidget.setContent, ready:" << m_ready;
    if (!m_ready) {
        qInfo() << "Editor not ready yet";
        co_return;
    }
    co_await evaluate(m_page, QStringLiteral("setEditorContent(") + jsonString(html) + QLatin1Char(')'));
}
