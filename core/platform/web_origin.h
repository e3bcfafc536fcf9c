#pragma once

#include <QString>
#include <QUrl>

// Rules on addresses shared by everything that shows outside content (web views, videos,
// banners, documents): who is the panel's own server, and where its session may go.
namespace WebOrigin {

// http or https with a host.
bool isWebAddress(const QUrl &url);
bool isWebAddress(const QString &address);
// localhost, 127.0.0.0/8 or ::1.
bool isLoopback(const QUrl &url);
// Scheme, host and port alike (default ports counted).
bool sameOrigin(const QUrl &a, const QUrl &b);
// One of the configured REST bases (primary or fail-over) or the media host, reached over https
// (plain http only on loopback): the only places the panel's session headers may go.
bool isPanelOrigin(const QUrl &url);

}  // namespace WebOrigin
