#include "core/controls/qr_image.h"

#include <QPainter>
#include <qrencode.h>

QrImage::QrImage(QString data, QWidget *parent)
    : QWidget(parent)
    , m_data(std::move(data))
{
    setObjectName(QStringLiteral("qrImage"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QImage QrImage::modules(const QString &data)
{
    if (data.isEmpty())
        return {};
    const QByteArray utf8 = data.toUtf8();
    // The generator's defaults: the smallest version that fits, low error correction, bytes.
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L);
    if (!code)
        return {};
    const int size = code->width + 2 * kQuietZone;
    QImage image(size, size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + kQuietZone, y + kQuietZone, qRgb(0, 0, 0));
        }
    }
    QRcode_free(code);
    return image;
}

void QrImage::paintEvent(QPaintEvent *)
{
    // Built at every drawing: the same text always gives the same code.
    const QImage code = modules(m_data);
    if (code.isNull())
        return;
    const int side = qMin(width(), height());
    const QRect target((width() - side) / 2, (height() - side) / 2, side, side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, code);
}
