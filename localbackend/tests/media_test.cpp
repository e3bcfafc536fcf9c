#include "localbackend/tests/backend_fixture.h"

#include <QImage>
#include <QJsonArray>

namespace {

// A raw answer: status, body and headers.
struct RawAnswer
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray contentRange;
};

class MediaTest : public LocalBackendTest
{
protected:
    RawAnswer get(const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request(QUrl(backend().baseUrl() + path));
        for (const auto &header : headers)
            request.setRawHeader(header.first, header.second);
        QNetworkReply *reply = m_network.get(request);
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        RawAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                         reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                         reply->rawHeader("Content-Range")};
        reply->deleteLater();
        return answer;
    }
};

TEST_F(MediaTest, StoredPicturesAndTheirThumbnailsAreServedAndUnknownOnesAreNot)
{
    const RawAnswer full = get("/storage/demo/banner1.png");
    ASSERT_EQ(full.status, 200);
    EXPECT_EQ(full.contentType, "image/png");
    const RawAnswer thumb = get("/thumb/demo/banner1.png");
    ASSERT_EQ(thumb.status, 200);
    EXPECT_GT(QImage::fromData(full.body).width(), QImage::fromData(thumb.body).width());
    EXPECT_EQ(get("/storage/demo/yok.png").status, 404);
    EXPECT_EQ(get("/storage/demo/../../data.sqlite").status, 404);
}

TEST_F(MediaTest, DocumentAndVideoAreMadeByTheBackEndAndPlayersGetParts)
{
    const RawAnswer pdf = get("/storage/demo/belge.pdf");
    ASSERT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
    const RawAnswer video = get("/storage/demo/tanitim.avi");
    ASSERT_EQ(video.status, 200);
    EXPECT_EQ(video.contentType, "video/x-msvideo");
    EXPECT_EQ(video.body.mid(0, 4), "RIFF");
    EXPECT_EQ(video.body.mid(8, 4), "AVI ");
    const RawAnswer part = get("/storage/demo/tanitim.avi", {{"Range", "bytes=4-11"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, video.body.mid(4, 8));
    EXPECT_EQ(part.contentRange, "bytes 4-11/" + QByteArray::number(video.body.size()));
}

TEST_F(MediaTest, PrivateFilesNeedTheTokenOfALiveSession)
{
    EXPECT_EQ(get("/storage/private/demo/fatura.pdf").status, 401);
    EXPECT_EQ(get("/storage/private/demo/fatura.pdf?token=bilinmeyen").status, 401);
    const QByteArray token = signIn();
    const RawAnswer file = get("/storage/private/demo/fatura.pdf?token=" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(token))));
    EXPECT_EQ(file.status, 200);
    EXPECT_TRUE(file.body.startsWith("%PDF"));
}

TEST_F(MediaTest, HeaderPageShowsWhatItGotWithoutTheToken)
{
    const QByteArray token = signIn();
    const RawAnswer page = get("/sayfa/basliklar", {{"x-parse-session-token", token}, {"x-tenant-id", "1001"}});
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    EXPECT_FALSE(page.body.contains(token));
    EXPECT_TRUE(page.body.contains("x-tenant-id"));
    EXPECT_TRUE(page.body.contains("http://localhost:" + QByteArray::number(backend().port()) + "/sayfa/diger"));
    for (const char *message : {"closeWebView", "goAppStart", "reloadPageWebViewSource", "goWebViewNewPage", "clearSession"})
        EXPECT_TRUE(page.body.contains(QByteArray("send('") + message)) << message;
    const QJsonObject seen = call("GET", "/__test/page-headers").body.value("result").toObject();
    EXPECT_EQ(seen.value("x-parse-session-token"), QJsonValue(true));
    EXPECT_EQ(seen.value("x-tenant-id").toString(), "1001");
}

TEST_F(MediaTest, BannerListAndAnnouncementsPointAtThisServer)
{
    const RawAnswer none = get("/banner/liste");
    EXPECT_EQ(QJsonDocument::fromJson(none.body).array().size(), 0);
    const RawAnswer list = get("/banner/liste?account=1001&code=home");
    const QJsonArray banners = QJsonDocument::fromJson(list.body).array();
    ASSERT_EQ(banners.size(), 4);
    for (const QJsonValue &banner : banners)
        EXPECT_TRUE(banner.toObject().value("image").toString().startsWith(backend().baseUrl()));

    const QByteArray token = signIn();
    const Answer unread = call("GET", "/api/1001/sistem/okunmayan-duyurular", {}, token);
    bool videoFound = false;
    for (const QJsonValue &record : unread.body.value("results").toArray()) {
        const QJsonArray gallery = record.toObject().value("parametreler").toObject().value("gallery").toArray();
        for (const QJsonValue &item : gallery) {
            const QString url = item.toObject().value("url").toString();
            EXPECT_FALSE(url.contains("{origin}"));
            if (item.toObject().value("type").toString() == "video") {
                videoFound = true;
                EXPECT_EQ(url, backend().baseUrl() + "/storage/demo/tanitim.avi");
            }
        }
    }
    EXPECT_TRUE(videoFound);
}

}  // namespace
