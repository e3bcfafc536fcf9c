#include "core/controls/html_widget.h"

#include "core/controls/s_layout.h"
#include "core/template.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <cmath>

namespace {
// QTextDocument reads a local file itself when its view loads nothing: this document never does.
class NoLoadDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};
}

HtmlWidget::HtmlWidget(const QString &html, QWidget *parent)
    : QTextBrowser(parent)
{
    setDocument(new NoLoadDocument(this));
    setObjectName(QStringLiteral("htmlWidget"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setSeeThrough(this);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlWidget::follow);
    setHtml(html);
}

bool HtmlWidget::opensLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QVariant HtmlWidget::loadResource(int, const QUrl &)
{
    // Nothing is fetched: not from the network, not from local files, not from resources.
    return {};
}


void HtmlWidget::follow(const QUrl &url)
{
    if (opensLink(url))
        Template::launchInWebViewOrVC(url.toString());
}

int HtmlWidget::heightForWidth(int width) const
{
    QTextDocument *doc = document()->clone();
    doc->setTextWidth(qMax(1, width - 2 * frameWidth()));
    const int height = int(std::ceil(doc->size().height())) + 2 * frameWidth();
    delete doc;
    return height;
}

QSize HtmlWidget::sizeHint() const
{
    const int width = qMax(200, this->width());
    return {width, heightForWidth(width)};
}

QSize HtmlWidget::minimumSizeHint() const
{
    return {0, heightForWidth(qMax(1, width()))};
}

void HtmlWidget::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    // The text decides the height: the widget grows and shrinks with its width.
    const int wanted = heightForWidth(width());
    if (wanted != height())
        setMinimumHeight(wanted);
    updateGeometry();
}
