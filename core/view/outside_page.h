#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

// The frame of a page opened full-screen: the header strip with a back button carrying the
// title and a close button (both close the page without a result), the page below it, on the
// colour set's page background.
class OutsidePage : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        std::optional<QString> title;
        bool noAppBar = false;
        std::optional<QString> profilUserId;  // the title follows this member's current name
        bool onBottomTitle = false;           // small windows: a title strip under the page
    };

    // Takes the page.
    OutsidePage(QWidget *page, const Options &options, QWidget *parent = nullptr);

    QWidget *page() const { return m_page; }
    QWidget *header() const { return m_header; }
    // The title the header shows now (empty when it shows none).
    QString shownTitle() const;

    struct HeaderOptions
    {
        std::optional<QString> title;       // no title text when absent
        QColor background;
        bool useTemplateHooks = true;       // the template may restyle the strip
        bool gapBeforeClose = true;
        std::optional<QString> profilUserId;
    };
    // The header strip as high as the shared header height.
    static QWidget *buildHeader(const HeaderOptions &options, std::function<void()> onBack,
                                std::function<void()> onClose);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeHeader();

    QWidget *m_page = nullptr;
    QWidget *m_header = nullptr;
    Options m_options;
    bool m_rebuilding = false;
};
