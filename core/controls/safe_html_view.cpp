#include "core/controls/safe_html_view.h"

#include "core/controls/s_layout.h"
#include "core/controls/image_cache.h"
#include "core/platform/web_origin.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QPointer>
#include <QTextDocument>
#include <cmath>

SafeHtmlView::SafeHtmlView(const QString &html, double opacity, QStringList allowedImages, QWidget *parent)
    : QTextBrowser(parent), m_allowedImages(std::move(allowedImages))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setSeeThrough(this);
    QColor text = ThemeApplier::colors().onSurface();
    text.setAlphaF(opacity);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    document()->setDocumentMargin(0);
    showHtml(html, 15, 1.6);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { openLink(url.toString()); });
}

void SafeHtmlView::showHtml(const QString &html, double fontSize, double lineHeight)
{
    document()->setDefaultStyleSheet(QStringLiteral("body, p, div { font-size: %1px; line-height: %2%; margin: 0; }")
                                         .arg(fontSize)
                                         .arg(qRound(lineHeight * 100)));
    QFont body = font();
    body.setPixelSize(qMax(1, qRound(fontSize)));
    document()->setDefaultFont(body);
    setHtml(html);
    // A new text wants its own height at once, not at the next resize.
    if (width() > 0)
        setMinimumHeight(heightForWidth(width()));
    updateGeometry();
}

bool SafeHtmlView::openLink(const QString &address)
{
    return Template::launchWebAddress(address).launched;
}

QVariant SafeHtmlView::loadResource(int type, const QUrl &name)
{
    // Only the gallery's own web pictures, fetched through the image cache and handed to the
    // document when they arrive; every other address (local files, style sheets) stays unloaded.
    const QString address = name.toString();
    if (type != QTextDocument::ImageResource || !m_allowedImages.contains(address) || !WebOrigin::isWebAddress(address))
        return {};
    if (!m_requested.contains(address)) {
        m_requested << address;
        QPointer<SafeHtmlView> self(this);
        QCoro::connect(ImageCache::load(address), this, [self, name](std::optional<QImage> image) {
            if (!self || !image)
                return;
            self->document()->addResource(QTextDocument::ImageResource, name, *image);
            self->document()->markContentsDirty(0, self->document()->characterCount());
            self->updateGeometry();
        });
    }
    return {};
}

int SafeHtmlView::heightForWidth(int width) const
{
    QTextDocument *doc = document();
    const qreal previous = doc->textWidth();
    doc->setTextWidth(width);
    const int height = int(std::ceil(doc->size().height()));
    doc->setTextWidth(previous);
    return height;
}

QSize SafeHtmlView::sizeHint() const
{
    const int width = std::max(this->width(), 200);
    return QSize(width, heightForWidth(width));
}

void SafeHtmlView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    const int height = heightForWidth(width());
    if (height != this->height())
        setMinimumHeight(height);
}
