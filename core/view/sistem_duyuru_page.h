#pragma once

#include "core/controls/safe_html_view.h"
#include "core/model/parse_object.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;
class SistemApi;

// One announcement: its gallery, description, HTML block and the confirm button.
class DuyuruBody : public QWidget
{
    Q_OBJECT
public:
    DuyuruBody(ParseObject announcement, bool confirming, std::function<void()> onConfirm, QWidget *parent = nullptr);

    QJsonObject params() const;
    QJsonArray gallery() const;
    QString description() const;
    QString htmlContent() const;
    QString buttonLabel() const;
    int shownIndex() const { return m_shown; }
    void showItem(int index);

    // Line breaks of a stored text made HTML breaks ("\r\n" and "\n" alike).
    static QString lineBreaksToHtml(const QString &text);
    // The address with "ac" (current tenant) and "ui" (signed-in user) set, other parameters
    // kept in their order; empty or unparsable addresses come back unchanged.
    static QString buildUrl(const QString &address);
    // Shows the item's HTML in a dialog, else opens its http(s) link, else nothing.
    static void handleItemTap(QWidget *context, const QString &html, const QString &link);
    // The embedded page (with the account parameters) in a dialog over the context.
    static void openIframe(QWidget *context, const QString &url);

private:
    QWidget *buildGallery();
    QWidget *buildMediaWidget(const QJsonObject &item);
    QWidget *buildThumb(const QJsonObject &item, int index);
    void refreshItemAction();

    ParseObject m_announcement;
    QStackedWidget *m_pager = nullptr;
    QList<QWidget *> m_thumbs;
    QWidget *m_actionHolder = nullptr;
    int m_shown = 0;
};

// The account step that shows the unread system announcements one at a time; each is confirmed
// before the panel opens. Without any left the panel restarts at the start page.
class SistemDuyuruPage : public QWidget
{
    Q_OBJECT
public:
    explicit SistemDuyuruPage(QWidget *parent = nullptr);
    ~SistemDuyuruPage() override;

    bool isLoading() const { return m_loading; }
    bool isConfirming() const { return m_confirming; }
    const std::optional<ParseObject> &current() const { return m_current; }
    int count() const { return m_count; }
    QString title() const;

    // Set when the page, opened for the step, found no announcement and restarted: a back end
    // that keeps asking for the step without giving one must not restart the panel in a loop,
    // so the session flow skips the step for the rest of the run.
    static bool skipThisRun();
    static void resetSkipThisRun();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();
    void confirm();
    void rebuild();
    void showTitle();

    std::unique_ptr<SistemApi> m_api;
    bool m_loading = true;
    bool m_confirming = false;
    bool m_confirmedOnce = false;
    std::optional<ParseObject> m_current;
    int m_count = 0;
    quint64 m_generation = 0;
    QLabel *m_title = nullptr;
    QLabel *m_badge = nullptr;
    QWidget *m_body = nullptr;
    QPointer<QVariantAnimation> m_fade;
};
