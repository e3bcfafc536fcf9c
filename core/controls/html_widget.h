#pragma once

#include <QTextBrowser>

// HTML from the server or the HTML editor, laid out by QTextDocument as tall as its text: no
// scripts, nothing loaded from the network or the disk (pictures stay empty), and a link opens
// only when it is a web address (http or https).
class HtmlWidget : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlWidget(const QString &html, QWidget *parent = nullptr);

    // Whether a clicked link may be opened.
    static bool opensLink(const QUrl &url);

    QVariant loadResource(int type, const QUrl &name) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow(const QUrl &url);
};
