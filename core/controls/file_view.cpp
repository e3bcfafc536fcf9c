#include "core/controls/file_view.h"

#include "core/controls/image_cache.h"
#include "core/controls/pdf_view_page.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_layout.h"
#include "core/controls/video_player_widget.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/template.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr double kRadius = 12;
const QColor kRed = QColor::fromRgb(0xF44336);
const QColor kBlue = QColor::fromRgb(0x2196F3);
const QColor kGreen = QColor::fromRgb(0x4CAF50);
const QColor kOrange = QColor::fromRgb(0xFF9800);
const QColor kGrey = QColor::fromRgb(0x9E9E9E);
const QColor kGrey100 = QColor::fromRgb(0xF5F5F5);
const QColor kGrey200 = QColor::fromRgb(0xEEEEEE);
const QColor kGrey300 = QColor::fromRgb(0xE0E0E0);

struct KindEndings
{
    QStringList endings;
    FileType type;
};

const QList<KindEndings> &kindTable()
{
    static const QList<KindEndings> table{
        {{".jpg", ".jpeg", ".png", ".gif", ".webp", ".bmp", ".svg"}, FileType::image},
        {{".pdf"}, FileType::pdf},
        {{".mp4", ".avi", ".mov", ".wmv", ".flv", ".webm"}, FileType::video},
        {{".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx", ".txt"}, FileType::document},
    };
    return table;
}

struct DocumentKind
{
    QStringList endings;
    QString name;
    QColor color;
    Icon icon;
};

std::optional<DocumentKind> documentKind(const QString &fileName)
{
    static const QList<DocumentKind> kinds{
        {{".doc", ".docx"}, QStringLiteral("Word"), kBlue, Icons::description},
        {{".xls", ".xlsx"}, QStringLiteral("Excel"), kGreen, Icons::table_chart},
        {{".ppt", ".pptx"}, QStringLiteral("PowerPoint"), kOrange, Icons::slideshow},
        {{".txt"}, QStringLiteral("Text"), kGrey, Icons::text_snippet},
    };
    const QString lower = fileName.toLower();
    for (const DocumentKind &kind : kinds) {
        for (const QString &ending : kind.endings) {
            if (lower.endsWith(ending))
                return kind;
        }
    }
    return std::nullopt;
}

QColor faded(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// A file tile: a soft gradient of the kind's colour, a frame, a white circle with the kind's icon
// and, for documents, a label with the kind's name.
class FileTile : public QWidget
{
public:
    FileTile(QColor from, QColor to, QColor border, QColor iconColor, Icon icon, int iconSize, QString label = {})
        : m_from(std::move(from)), m_to(std::move(to)), m_border(std::move(border)), m_iconColor(std::move(iconColor)),
          m_icon(icon), m_iconSize(iconSize), m_label(std::move(label))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setColorAt(0, m_from);
        gradient.setColorAt(1, m_to);
        painter.setPen(QPen(m_border, 1));
        painter.setBrush(gradient);
        painter.drawRoundedRect(box, kRadius, kRadius);

        const double circle = m_iconSize + 32;
        const double labelHeight = m_label.isEmpty() ? 0 : 16 + 32;
        const double top = box.center().y() - (circle + labelHeight) / 2;
        const QRectF disc(box.center().x() - circle / 2, top, circle, circle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(m_iconColor, 0.15));
        painter.drawEllipse(disc.translated(0, 3).adjusted(-2, -2, 2, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        SIconGlyph::paintGlyph(painter, disc.adjusted(16, 16, -16, -16), m_icon, m_iconColor);

        if (m_label.isEmpty())
            return;
        QFont font = this->font();
        font.setPixelSize(16);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        const int textWidth = QFontMetrics(font).horizontalAdvance(m_label);
        const double width = textWidth + 8 + 18 + 32;
        const QRectF pill(box.center().x() - width / 2, disc.bottom() + 16, width, 32);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(pill, 16, 16);
        painter.setPen(m_iconColor);
        painter.drawText(QRectF(pill.left() + 16, pill.top(), textWidth, pill.height()), Qt::AlignVCenter, m_label);
        SIconGlyph::paintGlyph(painter, QRectF(pill.left() + 16 + textWidth + 8, pill.center().y() - 9, 18, 18),
                               Icons::open_in_new, m_iconColor);
    }

private:
    QColor m_from, m_to, m_border, m_iconColor;
    Icon m_icon;
    int m_iconSize;
    QString m_label;
};

// The empty and the unsupported view: a light box, an icon in a grey circle and a text.
QWidget *messageBox(Icon icon, const QString &textKey, const QString &objectName)
{
    class Box : public QWidget
    {
    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kGrey300, 1));
            painter.setBrush(kGrey100);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        }
    };
    auto *box = new Box;
    box->setObjectName(objectName);
    auto *column = new QVBoxLayout(box);
    column->addStretch(1);
    class Disc : public QWidget
    {
    public:
        explicit Disc(Icon icon) : m_icon(icon) { setFixedSize(80, 80); }
        Icon m_icon;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kGrey200);
            painter.drawEllipse(QRectF(rect()));
            SIconGlyph::paintGlyph(painter, QRectF(16, 16, 48, 48), m_icon, kGrey);
        }
    };
    auto *disc = new Disc(icon);
    disc->setObjectName(icon.name());
    column->addWidget(disc, 0, Qt::AlignCenter);
    column->addSpacing(16);
    auto *text = new QLabel(Lang::txt(textKey));
    text->setObjectName(QStringLiteral("mesaj"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kGrey.name()));
    column->addWidget(text);
    column->addStretch(1);
    return box;
}

// Clips its one child to rounded corners.
class RoundedClip : public QWidget
{
public:
    explicit RoundedClip(QWidget *child)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

QWidget *brokenImageBox()
{
    QWidget *box = filledArea(kGrey200);
    box->setObjectName(QStringLiteral("resimHatasi"));
    auto *column = new QVBoxLayout(box);
    column->addWidget(new SIconGlyph(Icons::broken_image, kGrey, 48), 0, Qt::AlignCenter);
    return box;
}

}  // namespace

// ---- FileView ----

FileView::FileView(QString fileName, std::optional<int> width, std::optional<int> height, ImageFit fit, QWidget *parent)
    : QWidget(parent), m_fileName(std::move(fileName)), m_width(width), m_height(height), m_fit(fit),
      m_type(getFileType(m_fileName))
{
    setObjectName(QStringLiteral("fileView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildContent());
    if (m_type) {
        // The empty view takes the space given; the others the box's size.
        if (m_width)
            setFixedWidth(*m_width);
        if (m_height)
            setFixedHeight(*m_height);
        if (*m_type != FileType::document && *m_type != FileType::unknown)
            setCursor(Qt::PointingHandCursor);
    }
}

std::optional<FileType> FileView::getFileType(const QString &fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    const QString lower = fileName.toLower();
    for (const KindEndings &kind : kindTable()) {
        for (const QString &ending : kind.endings) {
            if (lower.endsWith(ending))
                return kind.type;
        }
    }
    return FileType::unknown;
}

QString FileView::documentTypeName(const QString &fileName)
{
    const auto kind = documentKind(fileName);
    return kind ? kind->name : QString();
}

QColor FileView::documentColor(const QString &fileName)
{
    const auto kind = documentKind(fileName);
    return kind ? kind->color : kGrey;
}

Icon FileView::documentIcon(const QString &fileName)
{
    const auto kind = documentKind(fileName);
    return kind ? kind->icon : Icons::insert_drive_file;
}

QWidget *FileView::buildContent()
{
    if (!m_type)
        return messageBox(Icons::image_not_supported, QStringLiteral("no_file"), QStringLiteral("bosDosya"));
    switch (*m_type) {
    case FileType::image: {
        SImageOptions options;
        options.source = m_fileName;
        options.fit = m_fit;
        options.placeholder = [] { return brokenImageBox(); };
        auto *image = new SImage(options);
        image->setObjectName(QStringLiteral("dosyaResmi"));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        return new RoundedClip(image);
    }
    case FileType::pdf: {
        auto *tile = new FileTile(faded(kRed, 0.08), faded(kRed, 0.18), faded(kRed, 0.5), kRed,
                                  Icons::picture_as_pdf, 48);
        tile->setObjectName(QStringLiteral("pdfKutusu"));
        return tile;
    }
    case FileType::video: {
        auto *tile = new FileTile(faded(kBlue, 0.08), faded(kBlue, 0.18), faded(kBlue, 0.5), kBlue,
                                  Icons::play_arrow, 56);
        tile->setObjectName(QStringLiteral("videoKutusu"));
        return tile;
    }
    case FileType::document: {
        const QColor color = documentColor(m_fileName);
        auto *tile = new FileTile(faded(color, 0.1), faded(color, 0.2), faded(color, 0.3), color,
                                  documentIcon(m_fileName), 48, documentTypeName(m_fileName));
        tile->setObjectName(QStringLiteral("belgeKutusu"));
        return tile;
    }
    case FileType::unknown:
        break;
    }
    return messageBox(Icons::insert_drive_file, QStringLiteral("unsupported_file_type"),
                      QStringLiteral("desteklenmeyenDosya"));
}

void FileView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !m_type)
        return QWidget::mouseReleaseEvent(event);
    switch (*m_type) {
    case FileType::image:
        openImageFullscreen();
        break;
    case FileType::pdf:
        openPdf();
        break;
    case FileType::video:
        openVideoPlayer();
        break;
    case FileType::document:
    case FileType::unknown:
        break;
    }
}

void FileView::openImageFullscreen()
{
    // The full picture, never the thumbnail.
    const QString address = Template::imageUrl(m_fileName, false);
    DialogOptions options;
    options.scrollable = false;
    QCoro::connect(Manager::openDialog(
                       [address](QWidget *dialog, DialogSetState) -> QWidget * {
                           QWidget *area = filledArea(Qt::black);
                           area->setObjectName(QStringLiteral("tamBoyutResim"));
                           area->setMinimumSize(480, 360);
                           auto *column = new QVBoxLayout(area);
                           column->setContentsMargins(8, 8, 8, 8);
                           QPointer<QWidget> frame(dialog);
                           auto *close = new SIconButton(Icons::close, faded(Qt::white, 0.9),
                                                         [frame] {
                                                             if (frame)
                                                                 Manager::closeDialog(frame);
                                                         },
                                                         QColor(0x21, 0x21, 0x21), true);
                           close->setObjectName(QStringLiteral("kapat"));
                           column->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);
                           column->addWidget(new ZoomableImage(address), 1);
                           return area;
                       },
                       this, options),
                   this, [](const QVariant &) {});
}

void FileView::openPdf()
{
    // The address exactly as the record holds it.
    QCoro::connect(Manager::openExtrenalPage(new PdfViewPage(m_fileName), this), this, [](const QVariant &) {});
}

void FileView::openVideoPlayer()
{
    const QString url = m_fileName;
    DialogOptions options;
    options.title = Lang::txt(QStringLiteral("video"));
    options.scrollable = false;
    QCoro::connect(Manager::openDialog(
                       [url](QWidget *, DialogSetState) -> QWidget * {
                           QWidget *area = filledArea(Qt::black, new VideoPlayerWidget(url));
                           area->setMinimumSize(480, 270);
                           return area;
                       },
                       this, options),
                   this, [](const QVariant &) {});
}

// ---- ZoomableImage ----

ZoomableImage::ZoomableImage(const QString &address, QWidget *parent)
    : QWidget(parent), m_picture(new NetworkPicture(this))
{
    setObjectName(QStringLiteral("zoomableImage"));
    setCursor(Qt::OpenHandCursor);
    connect(m_picture, &NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    m_picture->setAddress(address);
}

void ZoomableImage::zoomBy(double factor, const QPointF &at)
{
    const double next = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    // The point under the pointer stays where it is.
    const QPointF centre = QRectF(rect()).center() + m_offset;
    m_offset += (at - centre) * (1 - next / m_scale);
    m_scale = next;
    update();
}

void ZoomableImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (m_picture->state()) {
    case NetworkPicture::State::ready: {
        const QRectF base = SImage::fitted(m_picture->image().size(), QRectF(rect()), ImageFit::contain);
        const QSizeF size = base.size() * m_scale;
        const QPointF centre = QRectF(rect()).center() + m_offset;
        painter.drawImage(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height()),
                          m_picture->image());
        break;
    }
    case NetworkPicture::State::loading:
        paintSpinner(painter, QRectF(rect()).center(), 16, Qt::white, 3, m_picture->spinnerAngle());
        break;
    case NetworkPicture::State::failed:
    case NetworkPicture::State::none:
        SIconGlyph::paintGlyph(painter, QRectF(QRectF(rect()).center() - QPointF(24, 24), QSizeF(48, 48)),
                               Icons::error, Qt::white);
        break;
    }
}

void ZoomableImage::wheelEvent(QWheelEvent *event)
{
    zoomBy(std::pow(1.0015, event->angleDelta().y()), event->position());
    event->accept();
}

void ZoomableImage::mousePressEvent(QMouseEvent *event)
{
    m_dragFrom = event->position();
    event->accept();
}

void ZoomableImage::mouseMoveEvent(QMouseEvent *event)
{
    m_offset += event->position() - m_dragFrom;
    m_dragFrom = event->position();
    update();
}
