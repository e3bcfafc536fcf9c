#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// The demo club's media, made by the program itself (no binary file is kept in the sources):
// pictures, a PDF document, a short video and the pages the web views open. Drawing needs a
// QGuiApplication (the back end runs one on the offscreen platform).
namespace DemoMedia {

// A PNG picture: a coloured card with a title.
QByteArray picture(const QString &title, QSize size, const QColor &color);
// A two-page A4 PDF document with a title, written with QPdfWriter.
QByteArray pdf(const QString &title);
// A video of `seconds` seconds: Motion-JPEG frames in an AVI container, each frame a coloured
// picture with its second and frame number.
QByteArray video(int seconds = 2, QSize size = QSize(320, 180), int framesPerSecond = 10);

// The page that shows the request headers it was sent (the session token only as present or
// missing), offers one button per message of the panel's script bridge, and links to a page of
// another origin.
QByteArray headerPage(const QList<QPair<QByteArray, QByteArray>> &headers, const QString &otherOrigin);
// A plain page with a title, for the second origin and the announcements' embedded page.
QByteArray simplePage(const QString &title, const QString &text);

}  // namespace DemoMedia
