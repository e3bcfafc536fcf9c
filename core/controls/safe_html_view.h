#pragma once

#include <QStringList>
#include <QTextBrowser>

// Rich text from the back end drawn without scripts and without loading anything except the
// given http(s) pictures (through the image cache); links open outside only with http(s).
class SafeHtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    // opacity: of the text colour.
    SafeHtmlView(const QString &html, double opacity, QStringList allowedImages = {}, QWidget *parent = nullptr);
    // Shows other HTML with the body's font size (pixels) and line height (a factor).
    void showHtml(const QString &html, double fontSize, double lineHeight);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Hands an address to the system only when it is http(s).
    static bool openLink(const QString &address);
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList m_allowedImages;
    QStringList m_requested;
};
