#pragma once

#include "core/controls/s_image.h"
#include "core/theme/icons.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class NetworkPicture;

enum class FileType { image, pdf, video, document, unknown };

// One stored file in a box, shown by its kind, which the end of its name decides: a picture that
// opens a zoomable full-size view, a PDF tile that opens the PDF viewer page, a video tile that
// opens the player in a dialog, a document tile with its kind's name, an "unsupported" box, or
// the empty view when there is no name. The kind is decided once, when the control is created.
class FileView : public QWidget
{
    Q_OBJECT
public:
    FileView(QString fileName, std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
             ImageFit fit = ImageFit::cover, QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    std::optional<FileType> fileType() const { return m_type; }

    // The kind by the whole name's lower-cased ending; nothing for a missing or empty name.
    static std::optional<FileType> getFileType(const QString &fileName);
    // A document's kind name ("Word", "Excel", "PowerPoint", "Text"), colour and icon.
    static QString documentTypeName(const QString &fileName);
    static QColor documentColor(const QString &fileName);
    static Icon documentIcon(const QString &fileName);

    // The full-size picture in a dialog; the PDF viewer page; the video in a dialog.
    void openImageFullscreen();
    void openPdf();
    void openVideoPlayer();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *buildContent();

    QString m_fileName;
    std::optional<int> m_width;
    std::optional<int> m_height;
    ImageFit m_fit;
    std::optional<FileType> m_type;
};

// A picture the user can zoom (0.5 to 5 times) with the wheel and move by dragging; a white
// error icon when it cannot be loaded.
class ZoomableImage : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 5.0;

    explicit ZoomableImage(const QString &address, QWidget *parent = nullptr);
    double scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }
    NetworkPicture *picture() const { return m_picture; }
    void zoomBy(double factor, const QPointF &at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    NetworkPicture *m_picture;
    double m_scale = 1.0;
    QPointF m_offset;
    QPointF m_dragFrom;
};
