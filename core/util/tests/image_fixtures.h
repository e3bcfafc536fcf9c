#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

// Encoded test images.
inline QByteArray encodedImage(int w, int h, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

inline const QByteArray &planPng()
{
    static const QByteArray bytes = [] {
        // Grey levels: a quarter of the colour image's data, so it encodes quickly.
        QImage image(4000, 3000, QImage::Format_Grayscale8);
        image.fill(120);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG", 100);
        return png;
    }();
    return bytes;
}

struct DecodedImage
{
    QSize size;
    QByteArray format;
};

inline DecodedImage decodeImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    return {reader.read().size(), format};
}
