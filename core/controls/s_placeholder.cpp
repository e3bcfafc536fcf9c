#include "core/controls/s_placeholder.h"

#include <QPainter>

SPlaceholder::SPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sPlaceholder"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color(), kStrokeWidth));
    const QRectF box = QRectF(rect()).adjusted(kStrokeWidth / 2, kStrokeWidth / 2, -kStrokeWidth / 2, -kStrokeWidth / 2);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}
