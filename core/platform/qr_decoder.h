#pragma once

#include <QImage>
#include <QStringList>

// Reads the QR codes in a camera frame or a picture (libzxing): the texts of every code found, in the
// order the decoder finds them (a code without text gives the empty text).
namespace QrDecoder {

QStringList decode(const QImage &image);

}  // namespace QrDecoder
