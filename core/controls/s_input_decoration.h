#pragma once

#include <QWidget>

// A thin frame with a tiny caption in its top-end corner around a drop-down or a small field:
// a box width × height with 5 pixels of space above and below; the child fills the frame and
// is confined to it. The caption is shown unchanged (callers translate it).
class SInputDecoration : public QWidget
{
public:
    static constexpr int kSpace = 5;

    SInputDecoration(const QString &caption, QWidget *child, int height = 40, int width = 120,
                     QWidget *parent = nullptr);

    // The framed box inside this widget.
    QRect boxRect() const { return QRect(0, kSpace, m_width, m_height); }
    // Where the caption is drawn in the current direction.
    QRect captionRect() const;
    QWidget *frame() const { return m_frame; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_caption;
    int m_height;
    int m_width;
    QWidget *m_frame;
    QWidget *m_child;
};
