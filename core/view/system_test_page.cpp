#include "core/view/system_test_page.h"

#include "core/api/http_transport.h"
#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/module/run_configuration.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_view_parts.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <exception>

namespace {

constexpr int kPulseMs = 1200;

QColor latencyColor(SystemTestPage::LatencyBand band, const ColorScheme &scheme)
{
    switch (band) {
    case SystemTestPage::LatencyBand::good:
        return scheme.primary();
    case SystemTestPage::LatencyBand::fair:
        return scheme.isSet(ColorRole::tertiary) ? scheme.tertiary() : scheme.secondary();
    case SystemTestPage::LatencyBand::poor:
        break;
    }
    return scheme.error();
}

QColor frameColor(TestState state, const ColorScheme &scheme)
{
    switch (state) {
    case TestState::idle:
        return scheme.outlineVariant();
    case TestState::running:
    case TestState::success:
        return scheme.primary();
    case TestState::failed:
        break;
    }
    return scheme.error();
}

// A glyph whose opacity follows the pulse animation while it lives.
class PulsingGlyph : public QWidget
{
public:
    PulsingGlyph(Icon icon, const QColor &color, int size, QVariantAnimation *pulse)
        : m_icon(icon), m_color(color)
    {
        setFixedSize(size, size);
        if (pulse)
            connect(pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                m_opacity = 0.35 + 0.65 * value.toDouble();
                update();
            });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        SIconGlyph::paintGlyph(painter, QRectF(rect()), m_icon, m_color);
    }

private:
    Icon m_icon;
    QColor m_color;
    double m_opacity = 1.0;
};

// A card with a rounded frame in the colour of its test's state.
class TestCard : public QWidget
{
public:
    // While running, the card's icon pulses with the page's animation.
    TestCard(TestState state, Icon icon, const QString &title, QWidget *body, QVariantAnimation *pulse)
        : m_state(state)
    {
        setObjectName(QStringLiteral("testCard"));
        const ColorScheme scheme = ThemeApplier::colors();
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(16, 12, 16, 12);
        auto *header = new QHBoxLayout;
        header->addWidget(new PulsingGlyph(icon, scheme.primary(), 22, state == TestState::running ? pulse : nullptr));
        auto *titleLabel = new QLabel(title);
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
        header->addWidget(titleLabel, 1);
        column->addLayout(header);
        column->addWidget(body);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(frameColor(m_state, ThemeApplier::colors()), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }

private:
    TestState m_state;
};

QWidget *stateRow(QWidget *icon, const QString &text, std::optional<QColor> color = std::nullopt)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (icon)
        layout->addWidget(icon);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("stateText"));
    label->setWordWrap(true);
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
    }
    layout->addWidget(label, 1);
    return row;
}

QString internetStatusKey(const std::optional<InternetStatus> &status)
{
    if (!status)
        return {};
    switch (*status) {
    case InternetStatus::connected:
        return QStringLiteral("internet_baglantisi_var");
    case InternetStatus::noInternet:
        return QStringLiteral("internet_yok");
    case InternetStatus::noNetworkInterface:
        break;
    }
    return QStringLiteral("ag_arayuzu_yok");
}

}  // namespace

SystemTestPage::SystemTestPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("systemTestPage"));
    m_pulse = new QVariantAnimation(this);
    m_pulse->setStartValue(0.0);
    m_pulse->setKeyValueAt(0.5, 1.0);
    m_pulse->setEndValue(0.0);
    // Forth and back: one pulse each way.
    m_pulse->setDuration(2 * kPulseMs);
    m_pulse->setLoopCount(-1);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    resetResults();
    m_pulse->start();
    redraw();
}

SystemTestPage::~SystemTestPage()
{
    m_pulse->stop();
}

SystemTestPage::LatencyBand SystemTestPage::latencyBand(int ms)
{
    if (ms < 100)
        return LatencyBand::good;
    if (ms < 300)
        return LatencyBand::fair;
    return LatencyBand::poor;
}

QString SystemTestPage::latencyLabel(int ms)
{
    switch (latencyBand(ms)) {
    case LatencyBand::good:
        return QString::number(ms) + QStringLiteral(" ms ⚡");
    case LatencyBand::fair:
        return QString::number(ms) + QStringLiteral(" ms");
    case LatencyBand::poor:
        break;
    }
    return QString::number(ms) + QStringLiteral(" ms 🐢");
}

QString SystemTestPage::healthUrl(QString apiBase)
{
    static const QRegularExpression finalApi(QStringLiteral("/api$"));
    return apiBase.remove(finalApi) + QStringLiteral("/health");
}

void SystemTestPage::resetResults()
{
    const RunConfiguration &config = RunConfiguration::current();
    m_internet = InternetTestResult();
    m_servers = {
        ServerTestResult{Lang::txt(QStringLiteral("ana_sunucu")), healthUrl(config.apiBaseUrl)},
        ServerTestResult{Lang::txt(QStringLiteral("yedek_sunucu")), healthUrl(config.secondaryApiBaseUrl)},
    };
}

void SystemTestPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame.
    QTimer::singleShot(0, this, [this] { runAll(QPointer<SystemTestPage>(this)); });
}

QCoro::Task<> SystemTestPage::runAll(QPointer<SystemTestPage> self)
{
    if (!self || self->m_running || !self->isVisible())
        co_return;
    self->m_running = true;
    self->resetResults();
    self->redraw();
    co_await testInternet(self);
    if (self && self->m_internet.state == TestState::success) {
        co_await testSingleServer(self, 0);
        if (self)
            co_await testSingleServer(self, 1);
    }
    if (!self)
        co_return;
    self->m_running = false;
    self->redraw();
}

QCoro::Task<> SystemTestPage::testInternet(QPointer<SystemTestPage> self)
{
    self->m_internet.state = TestState::running;
    self->redraw();
    std::optional<InternetStatus> status;
    std::optional<QString> error;
    try {
        status = co_await InternetChecker::instance().check(true);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown failure");
    }
    if (!self)
        co_return;
    self->m_internet.status = status;
    self->m_internet.error = error;
    self->m_internet.state = status == InternetStatus::connected ? TestState::success : TestState::failed;
    self->redraw();
}

QCoro::Task<> SystemTestPage::testSingleServer(QPointer<SystemTestPage> self, int index)
{
    self->m_servers[index].state = TestState::running;
    self->redraw();
    const QUrl url(self->m_servers[index].healthUrl);
    QElapsedTimer watch;
    watch.start();
    // A plain request: no session headers, no fail-over.
    const HttpTimeouts timeouts{healthTimeoutMs, healthTimeoutMs, healthTimeoutMs};
    const HttpOutcome outcome = co_await HttpTransport::send(QNetworkRequest(url), "GET", QByteArray(), timeouts);
    const int elapsed = static_cast<int>(watch.elapsed());
    if (!self)
        co_return;
    ServerTestResult &server = self->m_servers[index];
    server.responseTimeMs = elapsed;
    if (outcome.status > 0) {
        server.httpStatus = outcome.status;
        server.state = outcome.status == 200 ? TestState::success : TestState::failed;
    } else {
        server.state = TestState::failed;
        server.error = outcome.message;
    }
    self->redraw();
}

void SystemTestPage::redraw()
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const ColorScheme scheme = ThemeApplier::colors();

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(new SIconGlyph(Icons::radar, scheme.primary(), 32));
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(Lang::txt(QStringLiteral("sistem_testi")));
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    texts->addWidget(title);
    auto *explanation = new QLabel(Lang::txt(QStringLiteral("sistem_testi_aciklama")));
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    headerRow->addLayout(texts, 1);
    if (m_running) {
        auto *dot = new PulsingGlyph(Icons::circle, scheme.primary(), 12, m_pulse);
        dot->setObjectName(QStringLiteral("runningDot"));
        headerRow->addWidget(dot);
    }
    m_column->addWidget(header);

    m_column->addWidget(internetCard());
    if (m_internet.state == TestState::success) {
        for (const ServerTestResult &server : std::as_const(m_servers))
            m_column->addWidget(serverCard(server));
    }
    if (!m_running && m_internet.state == TestState::failed)
        m_column->addWidget(warningBox());
}

QWidget *SystemTestPage::internetCard()
{
    const ColorScheme scheme = ThemeApplier::colors();
    QWidget *body = nullptr;
    switch (m_internet.state) {
    case TestState::idle:
        body = stateRow(nullptr, Lang::txt(QStringLiteral("test_bekleniyor")));
        break;
    case TestState::running:
        body = stateRow(SessionViewParts::busyCircle(18), Lang::txt(QStringLiteral("kontrol_ediliyor")));
        break;
    case TestState::success:
    case TestState::failed: {
        const bool ok = m_internet.state == TestState::success;
        const QColor color = ok ? scheme.primary() : scheme.error();
        const QString key = internetStatusKey(m_internet.status);
        body = stateRow(new SIconGlyph(ok ? Icons::check_circle : Icons::cancel, color, 20),
                        key.isEmpty() ? QStringLiteral("—") : Lang::txt(key), color);
        break;
    }
    }
    auto *card = new TestCard(m_internet.state, Icons::wifi, Lang::txt(QStringLiteral("internet_baglantisi")),
                              body, m_pulse);
    card->setObjectName(QStringLiteral("internetCard"));
    return card;
}

QWidget *SystemTestPage::serverCard(const ServerTestResult &server)
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    switch (server.state) {
    case TestState::idle:
        column->addWidget(stateRow(nullptr, Lang::txt(QStringLiteral("test_bekleniyor"))));
        break;
    case TestState::running:
        column->addWidget(stateRow(SessionViewParts::busyCircle(18), Lang::txt(QStringLiteral("sunucuya_baglaniliyor"))));
        break;
    case TestState::success:
        column->addWidget(stateRow(new SIconGlyph(Icons::check_circle, scheme.primary(), 20),
                                   QStringLiteral("HTTP ") + QString::number(server.httpStatus.value_or(0)),
                                   scheme.primary()));
        break;
    case TestState::failed: {
        const QString text = server.error && !server.error->isEmpty() ? server.error->section(QLatin1Char('\n'), 0, 0)
                                                                      : Lang::txt(QStringLiteral("baglanti_hatasi"));
        column->addWidget(stateRow(new SIconGlyph(Icons::cancel, scheme.error(), 20), text, scheme.error()));
        break;
    }
    }
    if ((server.state == TestState::success || server.state == TestState::failed) && server.responseTimeMs) {
        const QColor color = latencyColor(latencyBand(*server.responseTimeMs), scheme);
        auto *pill = new QLabel(latencyLabel(*server.responseTimeMs));
        pill->setObjectName(QStringLiteral("latencyPill"));
        QPalette palette = pill->palette();
        palette.setColor(QPalette::WindowText, color);
        pill->setPalette(palette);
        pill->setContentsMargins(8, 2, 8, 2);
        column->addWidget(pill, 0, Qt::AlignLeading);
    }
    auto *card = new TestCard(server.state, Icons::dns, server.label, body, m_pulse);
    card->setObjectName(QStringLiteral("serverCard"));
    return card;
}

QWidget *SystemTestPage::warningBox()
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("internetWarning"));
    auto *row = new QHBoxLayout(box);
    row->addWidget(new SIconGlyph(Icons::wifi_off, scheme.error(), 32));
    auto *texts = new QVBoxLayout;
    texts->addWidget(SessionViewParts::text(Lang::txt(QStringLiteral("internetiniz_yok")), 16, true, scheme.error()));
    texts->addWidget(SessionViewParts::text(Lang::txt(QStringLiteral("interneti_kontrol_edin")), 14));
    row->addLayout(texts, 1);
    return box;
}
