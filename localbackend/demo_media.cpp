#include "localbackend/demo_media.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>

namespace {

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A RIFF chunk: its four-letter name, its size and its data, padded to an even length.
QByteArray chunk(const char *name, const QByteArray &data)
{
    QByteArray out(name, 4);
    appendLe32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out.append('\0');
    return out;
}

QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

QByteArray jpegFrame(int index, int framesPerSecond, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 9) % 360, 170, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(size.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index / framesPerSecond + 1));
    font.setPixelSize(size.height() / 12);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::AlignBottom | Qt::AlignRight,
                     QStringLiteral("Sorvanta demo · %1").arg(index + 1));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return jpeg;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

}  // namespace

namespace DemoMedia {

QByteArray picture(const QString &title, QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.8, size.height() * 0.2), size.height() * 0.6, size.height() * 0.6);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(std::max(10, size.height() / 8));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(size.width() / 12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     title);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray pdf(const QString &title)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Sorvanta localbackend"));
    QPainter painter(&writer);
    const QRect page(0, 0, writer.width(), writer.height());
    for (int number = 1; number <= 2; ++number) {
        if (number > 1)
            writer.newPage();
        painter.fillRect(QRect(0, 0, page.width(), 90), QColor(0x1e, 0x88, 0xe5));
        painter.setPen(Qt::white);
        QFont font;
        font.setPixelSize(26);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(40, 0, page.width() - 80, 90), Qt::AlignVCenter | Qt::AlignLeft, title);
        painter.setPen(Qt::black);
        font.setPixelSize(14);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRect(40, 120, page.width() - 80, 400), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                         QStringLiteral("Demo belge, sayfa %1 / 2.\nBu belge yerel sunucunun örnek dosyasıdır.").arg(number));
    }
    painter.end();
    return out;
}

QByteArray video(int seconds, QSize size, int framesPerSecond)
{
    const int frames = seconds * framesPerSecond;
    QList<QByteArray> jpegs;
    quint32 largest = 0;
    for (int i = 0; i < frames; ++i) {
        jpegs << jpegFrame(i, framesPerSecond, size);
        largest = std::max<quint32>(largest, quint32(jpegs.last().size()));
    }
    const auto width = quint32(size.width());
    const auto height = quint32(size.height());

    QByteArray mainHeader;  // avih
    appendLe32(mainHeader, 1'000'000 / quint32(framesPerSecond));  // microseconds per frame
    appendLe32(mainHeader, largest * quint32(framesPerSecond));    // bytes per second at most
    appendLe32(mainHeader, 0);                                      // padding granularity
    appendLe32(mainHeader, 0x10);                                   // has an index
    appendLe32(mainHeader, quint32(frames));
    appendLe32(mainHeader, 0);  // initial frames
    appendLe32(mainHeader, 1);  // streams
    appendLe32(mainHeader, largest);
    appendLe32(mainHeader, width);
    appendLe32(mainHeader, height);
    for (int i = 0; i < 4; ++i)
        appendLe32(mainHeader, 0);

    QByteArray streamHeader("vidsMJPG");  // strh
    appendLe32(streamHeader, 0);  // flags
    appendLe16(streamHeader, 0);  // priority
    appendLe16(streamHeader, 0);  // language
    appendLe32(streamHeader, 0);  // initial frames
    appendLe32(streamHeader, 1);  // scale
    appendLe32(streamHeader, quint32(framesPerSecond));  // rate
    appendLe32(streamHeader, 0);  // start
    appendLe32(streamHeader, quint32(frames));
    appendLe32(streamHeader, largest);
    appendLe32(streamHeader, 0xFFFFFFFF);  // quality: default
    appendLe32(streamHeader, 0);           // sample size: varies
    for (quint16 edge : {quint16(0), quint16(0), quint16(width), quint16(height)})
        appendLe16(streamHeader, edge);

    QByteArray format;  // strf: BITMAPINFOHEADER
    appendLe32(format, 40);
    appendLe32(format, width);
    appendLe32(format, height);
    appendLe16(format, 1);
    appendLe16(format, 24);
    format += "MJPG";
    appendLe32(format, width * height * 3);
    for (int i = 0; i < 4; ++i)
        appendLe32(format, 0);

    QByteArray movie;
    QByteArray index;
    quint32 offset = 4;  // from the "movi" type
    for (const QByteArray &jpeg : jpegs) {
        const QByteArray frame = chunk("00dc", jpeg);
        index += "00dc";
        appendLe32(index, 0x10);  // key frame
        appendLe32(index, offset);
        appendLe32(index, quint32(jpeg.size()));
        offset += quint32(frame.size());
        movie += frame;
    }
    const QByteArray headers = chunk("avih", mainHeader)
                               + list("strl", chunk("strh", streamHeader) + chunk("strf", format));
    return chunk("RIFF", QByteArray("AVI ") + list("hdrl", headers) + list("movi", movie) + chunk("idx1", index));
}

QByteArray headerPage(const QList<QPair<QByteArray, QByteArray>> &headers, const QString &otherOrigin)
{
    QString rows;
    for (const auto &header : headers) {
        const QString name = QString::fromLatin1(header.first).toLower();
        // The page shows whether the session came, never the token itself.
        const QString value = name == QLatin1String("x-parse-session-token")
                                  ? (header.second.isEmpty() ? QStringLiteral("(boş)") : QStringLiteral("(gönderildi)"))
                                  : QString::fromUtf8(header.second);
        rows += QStringLiteral("<tr><td>%1</td><td id=\"h-%1\">%2</td></tr>").arg(escaped(name), escaped(value));
    }
    const QString page = QStringLiteral(R"PAGE(<!DOCTYPE html>
<html lang="tr"><head><meta charset="UTF-8"><title>Başlık kaydı</title>
<style>
body { font-family: sans-serif; margin: 16px; color: #222; }
h1 { font-size: 20px; color: #1e88e5; }
table { border-collapse: collapse; margin-bottom: 12px; }
td { border: 1px solid #ddd; padding: 4px 8px; font-size: 13px; }
button { margin: 4px 4px 4px 0; padding: 6px 10px; }
</style></head>
<body>
<h1>Gelen istek başlıkları</h1>
<table>%1</table>
<div>
<button id="closeWebView" onclick="send('closeWebView', {sonuc: 'tamam'})">closeWebView</button>
<button id="reloadPageWebViewSource" onclick="send('reloadPageWebViewSource')">reloadPageWebViewSource</button>
<button id="goWebViewNewPage" onclick="send('goWebViewNewPage', {url: location.origin + '/sayfa/diger'})">goWebViewNewPage</button>
<button id="goAppStart" onclick="send('goAppStart')">goAppStart</button>
<button id="clearSession" onclick="send('clearSession')">clearSession</button>
</div>
<p><a id="digerKaynak" href="%2/sayfa/diger">Başka bir kaynaktaki sayfa</a>
 · <a id="ayniKaynak" href="/sayfa/diger">Aynı kaynaktaki sayfa</a></p>
<script>
function send(name, value) {
  if (window.sorvanta) {
    if (value === undefined) window.sorvanta.callHandler(name); else window.sorvanta.callHandler(name, value);
  }
}
</script>
</body></html>)PAGE")
                             .arg(rows, escaped(otherOrigin));
    return page.toUtf8();
}

QByteArray simplePage(const QString &title, const QString &text)
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"UTF-8\"><title>%1</title>"
                          "<style>body{font-family:sans-serif;margin:24px;background:#f4f8fd;color:#223}"
                          "h1{font-size:22px;color:#1e88e5}</style></head>"
                          "<body><h1 id=\"baslik\">%1</h1><p>%2</p></body></html>")
        .arg(escaped(title), escaped(text))
        .toUtf8();
}

}  // namespace DemoMedia
