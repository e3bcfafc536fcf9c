#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class PanelWebPage;
class QWebEngineView;

struct HtmlEditorOptions
{
    QString initialHtml;  // put in once the editor is ready
    std::function<void(const QString &html)> onChanged;
    std::function<void()> onReady;
    int height = 300;
    QString placeholder;  // "İçerik yazın..." when empty
};

// The rich-text (HTML) editor: the bundled editor library in an embedded web page, always
// editable, with its toolbar and an HTML source view. The page reports readiness and every
// change the user makes through the script bridge; the control reads and sets the content by
// running the page's functions. Nothing is fetched: the library is a resource of the program.
class HtmlEditorWidget : public QWidget
{
    Q_OBJECT
public:
    // Waits of the control; tests shorten them.
    struct Timings
    {
        int initialContentDelayMs = 500;  // after ready, before the initial HTML goes in
        int overlayFallbackMs = 3000;     // after loading, the overlay goes even without ready
    };
    static Timings &timings();

    explicit HtmlEditorWidget(HtmlEditorOptions options, QWidget *parent = nullptr);
    ~HtmlEditorWidget() override;

    // The editor's HTML ("" for an empty editor); before the editor is ready, the last content.
    QCoro::Task<QString> getContent();
    // Replaces the content; before the editor is ready it only logs. Never reported as a change.
    QCoro::Task<> setContent(QString html);

    bool isReady() const { return m_ready; }
    bool isLoading() const { return m_loading; }
    QString lastContent() const { return m_lastContent; }
    QWebEngineView *view() const { return m_view; }
    PanelWebPage *page() const { return m_page; }

    // The editor page with the placeholder written into its style rule and its script.
    static QString pageHtml(const QString &placeholder);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setLoading(bool loading);

    HtmlEditorOptions m_options;
    QString m_lastContent;
    bool m_loading = true;
    bool m_ready = false;
    QPointer<QWebEngineView> m_view;
    QPointer<PanelWebPage> m_page;
    QWidget *m_overlay = nullptr;
};
