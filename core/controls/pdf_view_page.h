#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QBuffer;
class QPagedPaintDevice;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QStackedLayout;

// The document's bytes, or why there are none.
struct PdfBytes
{
    std::optional<QByteArray> bytes;
    QString error;
};

// A PDF document from a network address: downloaded once (through the shared network manager,
// with a time-out and a size cap), previewed page by page, opened with the system, printed
// through the system's print dialog. The page has no header of its own.
class PdfViewPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 100LL * 1024 * 1024;

    explicit PdfViewPage(QString url, QWidget *parent = nullptr);
    ~PdfViewPage() override;

    QString url() const { return m_url; }
    // The bytes, downloaded at the first need and kept; a download under way is shared.
    QCoro::Task<PdfBytes> readFile();
    bool isPrinting() const { return m_printing; }
    int downloads() const { return m_downloads; }

    // The print job's name: the address's last path segment when it ends with ".pdf" (any
    // letter case, its own case kept), else "belge.pdf".
    static QString dosyaAdi(const QString &url);
    // Draws every page of the document onto the device, each fitted to the paper as it is.
    static bool paintPages(QPdfDocument &document, QPagedPaintDevice &device);

    void yeniSekmedeAc();
    void yazdir();

    QPushButton *openButton() const { return m_openButton; }
    QPushButton *printButton() const { return m_printButton; }
    QPdfDocument *document() const { return m_document; }
    QPdfView *preview() const { return m_preview; }
    QString errorText() const { return m_error; }

signals:
    void downloadFinished();

private:
    QCoro::Task<> showPreview();
    QCoro::Task<> print();
    QCoro::Task<> openOutside();
    void showError(const QString &text);
    void refreshPrintButton();

    QString m_url;
    std::optional<QByteArray> m_bytes;
    bool m_downloading = false;
    PdfBytes m_lastDownload;
    int m_downloads = 0;
    bool m_printing = false;
    QString m_error;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QStackedLayout *m_body = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_errorView = nullptr;
    QPdfDocument *m_document = nullptr;
    QBuffer *m_buffer = nullptr;
    QPdfView *m_preview = nullptr;
};
