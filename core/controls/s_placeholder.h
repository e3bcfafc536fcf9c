#pragma once

#include <QColor>
#include <QWidget>

// A box crossed corner to corner: it stands where a page that is not built yet will go. It takes
// the room it is given and asks for 400 by 400 when nothing constrains it.
class SPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit SPlaceholder(QWidget *parent = nullptr);

    static QColor color() { return QColor::fromRgba(0xFF455A64); }
    static constexpr double kStrokeWidth = 2;
    QSize sizeHint() const override { return {400, 400}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
