#include "core/controls/pdf_view_page.h"

#include "core/api/http_transport.h"
#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/platform/web_origin.h"
#include "core/platform/print_service.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_view_parts.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkRequest>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QStackedLayout>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

const HttpTimeouts kDownloadTimeouts{15'000, 15'000, 60'000};
// Pages are drawn as pictures: finer than this gains nothing on paper and costs memory.
constexpr double kMaxPrintDpi = 300;

QPushButton *toolbarButton(const QString &text, Icon icon, const QColor &color)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(SIconGlyph::pixmap(icon, color, 18, 2)));
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 6px 8px; }"
                                         "QPushButton:disabled { color: %1; }")
                              .arg(color.name()));
    return button;
}

// Whether the address is one of the private storage addresses that carry the session token.
bool carriesToken(const QUrl &url)
{
    return QUrlQuery(url).hasQueryItem(QStringLiteral("token"));
}

}  // namespace

PdfViewPage::PdfViewPage(QString url, QWidget *parent)
    : QWidget(parent), m_url(std::move(url))
{
    setObjectName(QStringLiteral("pdfViewPage"));
    const ColorScheme scheme = ThemeApplier::colors();

    QWidget *toolbar = filledArea(scheme.primary());
    toolbar->setObjectName(QStringLiteral("pdfAracCubugu"));
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    row->addStretch(1);
    m_openButton = toolbarButton(Lang::txt(QStringLiteral("yeni_sekmede_ac")), Icons::open_in_new,
                                 scheme.onPrimary());
    m_openButton->setObjectName(QStringLiteral("yeniSekmedeAc"));
    connect(m_openButton, &QPushButton::clicked, this, &PdfViewPage::yeniSekmedeAc);
    m_printButton = toolbarButton(Lang::txt(QStringLiteral("yazdir")), Icons::print, scheme.onPrimary());
    m_printButton->setObjectName(QStringLiteral("yazdir"));
    // While printing, a small turning ring stands where the icon was.
    auto *printLayout = new QHBoxLayout(m_printButton);
    printLayout->setContentsMargins(8, 0, 0, 0);
    QWidget *ring = SessionViewParts::busyCircle(16, scheme.onPrimary(), 2.0);
    ring->setObjectName(QStringLiteral("yazdiriliyor"));
    ring->hide();
    printLayout->addWidget(ring, 0, Qt::AlignVCenter | Qt::AlignLeft);
    printLayout->addStretch(1);
    connect(m_printButton, &QPushButton::clicked, this, &PdfViewPage::yazdir);
    row->addWidget(m_openButton);
    row->addWidget(m_printButton);

    auto *bodyHolder = new QWidget;
    m_body = new QStackedLayout(bodyHolder);
    m_loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(m_loading);
    loadingColumn->addWidget(SessionViewParts::busyCircle(36), 0, Qt::AlignCenter);
    m_body->addWidget(m_loading);
    m_document = new QPdfDocument(this);
    m_preview = new QPdfView;
    m_preview->setObjectName(QStringLiteral("pdfOnizleme"));
    m_preview->setPageMode(QPdfView::PageMode::MultiPage);
    m_preview->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_preview->setDocument(m_document);
    m_body->addWidget(m_preview);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar);
    column->addWidget(bodyHolder, 1);

    QCoro::connect(showPreview(), this, [] {});
}

PdfViewPage::~PdfViewPage() = default;

QString PdfViewPage::dosyaAdi(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    const QString fallback = QStringLiteral("belge.pdf");
    if (!address.isValid())
        return fallback;
    const QString segment = address.path().section(QLatin1Char('/'), -1);
    return segment.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? segment : fallback;
}

QCoro::Task<PdfBytes> PdfViewPage::readFile()
{
    if (m_bytes)
        co_return PdfBytes{m_bytes, {}};
    QPointer<PdfViewPage> self(this);
    if (m_downloading) {
        // One download serves every caller that asks meanwhile.
        co_await qCoro(this, &PdfViewPage::downloadFinished);
        if (!self)
            co_return PdfBytes{std::nullopt, {}};
        co_return m_bytes ? PdfBytes{m_bytes, {}} : m_lastDownload;
    }
    // Only web addresses: a stored record never makes the viewer read a local file.
    if (!WebOrigin::isWebAddress(m_url))
        co_return PdfBytes{std::nullopt, Lang::txt(QStringLiteral("gecersiz_adres"))};
    m_downloading = true;
    ++m_downloads;
    const HttpOutcome outcome =
        co_await HttpTransport::download(QNetworkRequest(QUrl(m_url)), kDownloadTimeouts, kMaxBytes);
    if (!self)
        co_return PdfBytes{std::nullopt, {}};
    m_downloading = false;
    if (outcome.ok()) {
        m_bytes = outcome.body;
        m_lastDownload = PdfBytes{m_bytes, {}};
    } else {
        m_lastDownload = PdfBytes{std::nullopt, outcome.status > 0 ? QStringLiteral("HTTP %1").arg(outcome.status)
                                                                   : outcome.message};
    }
    emit downloadFinished();
    co_return m_lastDownload;
}

QCoro::Task<> PdfViewPage::showPreview()
{
    QPointer<PdfViewPage> self(this);
    const PdfBytes file = co_await readFile();
    if (!self)
        co_return;
    if (!file.bytes) {
        showError(file.error);
        co_return;
    }
    m_buffer = new QBuffer(this);
    m_buffer->setData(*file.bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    if (m_document->status() == QPdfDocument::Status::Error) {
        showError(Lang::txt(QStringLiteral("pdf_okunamadi")));
        co_return;
    }
    m_body->setCurrentWidget(m_preview);
}

void PdfViewPage::showError(const QString &text)
{
    m_error = Lang::txt(QStringLiteral("bir_hata_olustu")) + QStringLiteral(": ") + text;
    if (!m_errorView) {
        m_errorView = SessionViewParts::text(m_error, 14, false, ThemeApplier::colors().error());
        m_errorView->setObjectName(QStringLiteral("pdfHata"));
        m_body->addWidget(m_errorView);
    } else {
        static_cast<QLabel *>(m_errorView)->setText(m_error);
    }
    m_body->setCurrentWidget(m_errorView);
}

bool PdfViewPage::paintPages(QPdfDocument &document, QPagedPaintDevice &device)
{
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect paper = painter.viewport();
    const double dpi = std::min<double>(device.logicalDpiX(), kMaxPrintDpi);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        const QSizeF points = document.pagePointSize(page);
        // The page as it is, scaled to fit the paper, never laid out again.
        const QSizeF target = points.scaled(QSizeF(paper.size()), Qt::KeepAspectRatio);
        const QRectF box(paper.x() + (paper.width() - target.width()) / 2,
                         paper.y() + (paper.height() - target.height()) / 2, target.width(), target.height());
        const double scale = std::min(dpi / 72.0, target.width() / std::max(points.width(), 1.0));
        const QImage image = document.render(page, (points * scale).toSize());
        if (image.isNull())
            return false;
        painter.drawImage(box, image);
    }
    return painter.end();
}

void PdfViewPage::refreshPrintButton()
{
    m_printButton->setEnabled(!m_printing);
    if (QWidget *ring = m_printButton->findChild<QWidget *>(QStringLiteral("yazdiriliyor")))
        ring->setVisible(m_printing);
    const QColor color = ThemeApplier::colors().onPrimary();
    if (m_printing) {
        QPixmap blank(18, 18);
        blank.fill(Qt::transparent);
        m_printButton->setIcon(QIcon(blank));
    } else {
        m_printButton->setIcon(QIcon(SIconGlyph::pixmap(Icons::print, color, 18, 2)));
    }
}

void PdfViewPage::yazdir()
{
    if (m_printing)
        return;
    QCoro::connect(print(), this, [] {});
}

QCoro::Task<> PdfViewPage::print()
{
    m_printing = true;
    refreshPrintButton();
    QPointer<PdfViewPage> self(this);
    const PdfBytes file = co_await readFile();
    if (!self)
        co_return;
    QString failure;
    if (!file.bytes) {
        failure = file.error;
    } else {
        // A document of the print's own, so that the preview is not disturbed.
        auto buffer = std::make_shared<QBuffer>();
        buffer->setData(*file.bytes);
        buffer->open(QIODevice::ReadOnly);
        auto document = std::make_shared<QPdfDocument>();
        document->load(buffer.get());
        auto painted = std::make_shared<std::optional<bool>>();
        PrintJob job{dosyaAdi(m_url), PrintService::a4Portrait(0), [document, painted](QPagedPaintDevice &device) {
                         *painted = paintPages(*document, device);
                         return **painted;
                     }};
        co_await PrintService::instance().print(std::move(job), this);
        if (!self)
            co_return;
        // A cancelled dialog is no failure; a document that could not be drawn is.
        if (*painted && !**painted)
            failure = Lang::txt(QStringLiteral("pdf_okunamadi"));
    }
    if (!failure.isEmpty())
        MessageDialog::show(Lang::txt(QStringLiteral("bir_hata_olustu")) + QStringLiteral(": ") + failure, this);
    m_printing = false;
    refreshPrintButton();
}

void PdfViewPage::yeniSekmedeAc()
{
    QCoro::connect(openOutside(), this, [] {});
}

QCoro::Task<> PdfViewPage::openOutside()
{
    const QUrl address(m_url);
    if (!carriesToken(address)) {
        const Template::LaunchResult result = Template::launchWebAddress(m_url);
        if (!result.launched)
            MessageDialog::show(Lang::txt(QStringLiteral("bir_hata_olustu")) + QStringLiteral(": ") + result.error, this);
        co_return;
    }
    // A private address carries the session: the browser gets the downloaded file instead.
    QPointer<PdfViewPage> self(this);
    const PdfBytes file = co_await readFile();
    if (!self)
        co_return;
    QString failure = file.error;
    if (file.bytes) {
        const QString folder = QDir::temp().filePath(QStringLiteral("sorvanta-belgeler"));
        const QString path = QDir(folder).filePath(dosyaAdi(m_url));
        QFile out(path);
        if (QDir().mkpath(folder) && out.open(QIODevice::WriteOnly) && out.write(*file.bytes) == file.bytes->size()) {
            out.close();
            const Template::LaunchResult result = Template::openLocalFile(path);
            failure = result.launched ? QString() : result.error;
        } else {
            failure = out.errorString();
        }
    }
    if (!failure.isEmpty())
        MessageDialog::show(Lang::txt(QStringLiteral("bir_hata_olustu")) + QStringLiteral(": ") + failure, this);
}
