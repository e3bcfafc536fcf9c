#include "tests/support/rest_test.h"
#include "core/util/destek_dosya_service.h"
#include "core/util/tests/image_fixtures.h"

#include <QFileDialog>
#include "core/controls/message_dialog.h"
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One part of a multipart form as it arrived.
struct FormPart
{
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
};

QList<FormPart> formParts(const RecordedRequest &r)
{
    const QByteArray type = r.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return {};
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<FormPart> parts;
    qsizetype pos = r.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (r.body.mid(pos, 2) == "--")
            break;
        pos += 2;  // CRLF after the delimiter
        const qsizetype headersEnd = r.body.indexOf("\r\n\r\n", pos);
        const qsizetype next = r.body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            break;
        FormPart part;
        for (const QByteArray &line : r.body.mid(pos, headersEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        part.body = r.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

QByteArray fileNameOf(const FormPart &part)
{
    const QByteArray d = part.header("content-disposition");
    const qsizetype at = d.indexOf("filename=\"");
    return at < 0 ? QByteArray() : d.mid(at + 10, d.indexOf('"', at + 10) - at - 10);
}

QStringList noticesOf(QWidget &window)
{
    QStringList texts;
    for (SToast *toast : window.findChildren<SToast *>())
        texts << toast->text();
    return texts;
}

class DestekDosyaUploadTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
        signIn("tok", "1234");
        // Every upload is stored under a numbered key, except files named "fail…".
        server.setFallback([this](const RecordedRequest &r) {
            const QList<FormPart> parts = formParts(r);
            if (!parts.isEmpty() && fileNameOf(parts[0]).startsWith("fail"))
                return TestResponse::json(QJsonObject{{"message", "olmadi"}}, 500);
            ++stored;
            return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"key", QString("k-%1").arg(stored)}}}});
        });
        window.resize(1200, 800);
    }
    void TearDown() override
    {
        DestekDosyaService::setFilePicker({});
        RestTest::TearDown();
    }

    void pick(QList<PickedFile> files)
    {
        DestekDosyaService::setFilePicker([this, files](QWidget *, bool imagesOnly) -> QCoro::Task<QList<PickedFile>> {
            askedImagesOnly = imagesOnly;
            co_return files;
        });
    }

    TestHttpServer server;
    DestekDosyaService service;
    QWidget window;
    int stored = 0;
    std::optional<bool> askedImagesOnly;
};

} // namespace

TEST_F(DestekDosyaUploadTest, PhotoIsShrunkToJpegAndSentAsTheOneFilePart)
{
    pick({{"plan.png", planPng()}});
    const QList<PrivateFile> files = runTask(service.sec(&window, true, "kayipesya", "dosya-yukle"));
    EXPECT_EQ(askedImagesOnly, true);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].key, "k-1");
    EXPECT_EQ(files[0].name, "plan.jpg");
    EXPECT_EQ(files[0].mimeType, "image/jpeg");
    EXPECT_EQ(files[0].type, "image");

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/1234/kayipesya/dosya-yukle");
    EXPECT_TRUE(r.header("content-type").startsWith("multipart/form-data; boundary=")) << r.header("content-type").constData();
    EXPECT_EQ(r.header("x-parse-session-token"), "tok");
    EXPECT_EQ(r.header("x-tenant-id"), "1234");
    const QList<FormPart> parts = formParts(r);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(parts[0].header("content-disposition").contains("name=\"file\""));
    EXPECT_EQ(fileNameOf(parts[0]), "plan.jpg");
    EXPECT_TRUE(parts[0].header("content-type").isEmpty());
    EXPECT_EQ(files[0].boyut, parts[0].body.size());
    const DecodedImage jpeg = decodeImage(parts[0].body);
    EXPECT_EQ(jpeg.format, "jpeg");
    EXPECT_EQ(jpeg.size, QSize(2048, 1536));
}

TEST_F(DestekDosyaUploadTest, FilesGoUpInPickOrderAndFailuresAreLeftOut)
{
    const QByteArray gif = encodedImage(3000, 10, "GIF");
    const QByteArray junk("not an image at all");
    pick({{"a.gif", gif}, {"unreadable.pdf", std::nullopt}, {"x.heif", junk}, {"fail.txt", junk}, {"x.m4v", junk}});
    const QList<PrivateFile> files = runTask(service.sec(&window, false, "evraktakip", "dosya-yukle"));
    EXPECT_EQ(askedImagesOnly, false);

    ASSERT_EQ(server.requests().size(), 4);
    QList<QByteArray> sentNames;
    for (const RecordedRequest &r : server.requests())
        sentNames << fileNameOf(formParts(r).value(0));
    EXPECT_EQ(sentNames, (QList<QByteArray>{"a.gif", "x.heif", "fail.txt", "x.m4v"}));
    EXPECT_EQ(formParts(server.requests()[0]).value(0).body, gif);
    EXPECT_EQ(formParts(server.requests()[1]).value(0).body, junk);

    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0] == (PrivateFile{"k-1", "a.gif", "image/gif", "image", gif.size()}));
    EXPECT_TRUE(files[1] == (PrivateFile{"k-2", "x.heif", "image/heic", "image", junk.size()}));
    EXPECT_TRUE(files[2] == (PrivateFile{"k-3", "x.m4v", "application/octet-stream", "video", junk.size()}));
    EXPECT_TRUE(noticesOf(window).isEmpty());
}

TEST_F(DestekDosyaUploadTest, CancelledPickGivesNothing)
{
    pick({});
    EXPECT_TRUE(runTask(service.sec(&window, true, "kayipesya", "dosya-yukle")).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(DestekDosyaUploadTest, BytesGoToTheSupportPathAndDotOnlyNamesKeepTheirName)
{
    QList<qint64> progress;
    const std::optional<PrivateFile> f = runTask(service.uploadBytes(
        encodedImage(30, 20, "PNG"), &window, ".png", "image/png",
        [&](qint64 sent, qint64 total) { progress << sent << total; }, "mesaj-dosya"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->name, ".png.jpg");
    EXPECT_EQ(f->mimeType, "image/jpeg");
    EXPECT_EQ(server.lastRequest().path, "/api/1234/teknik-destek/mesaj-dosya");
    EXPECT_EQ(fileNameOf(formParts(server.lastRequest()).value(0)), ".png.jpg");
    EXPECT_FALSE(progress.isEmpty());

    // A name without an extension is not taken for a photo.
    const std::optional<PrivateFile> plain = runTask(service.uploadBytes("abc", &window, "png", "text/plain", {}, "x"));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->name, "png");
    EXPECT_EQ(formParts(server.lastRequest()).value(0).body, "abc");
}

TEST_F(DestekDosyaUploadTest, SizeLimitIsInclusive)
{
    QByteArray bytes(DestekDosyaService::kMaxBytes + 1, 'x');
    EXPECT_FALSE(runTask(service.uploadBytes(bytes, &window, "big.bin", "application/octet-stream", {}, "dosya")).has_value());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(noticesOf(window), (QStringList{"'big.bin' çok büyük (max 60MB)."}));

    // The picker refuses the same file, notes it and goes on with the next one.
    pick({{"big.bin", bytes}, {"small.txt", QByteArray("s")}});
    const QList<PrivateFile> picked = runTask(service.sec(&window, false, "evraktakip", "dosya-yukle"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].name, "small.txt");
    EXPECT_TRUE(noticesOf(window).contains("'big.bin' çok büyük (max 60MB), atlandı."));
    server.clearRequests();

    bytes.chop(1);  // exactly the limit; no second buffer
    const std::optional<PrivateFile> f =
        runTask(service.uploadBytes(bytes, &window, "big.bin", "application/octet-stream", {}, "dosya"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->boyut, DestekDosyaService::kMaxBytes);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(formParts(server.lastRequest()).value(0).body.size(), DestekDosyaService::kMaxBytes);
}

TEST_F(DestekDosyaUploadTest, NoNoticeOnAPageThatIsGone)
{
    auto *page = new QWidget(&window);
    QByteArray big(DestekDosyaService::kMaxBytes + 1, 'x');
    DestekDosyaService::setFilePicker([page, big](QWidget *, bool) -> QCoro::Task<QList<PickedFile>> {
        delete page;  // the page closes while the picker is open
        co_return QList<PickedFile>{{"big.bin", big}};
    });
    EXPECT_TRUE(runTask(service.sec(page, false, "evraktakip", "dosya-yukle")).isEmpty());
    EXPECT_TRUE(noticesOf(window).isEmpty());
}

TEST_F(DestekDosyaUploadTest, AnswersThatStoreNothingGiveNone)
{
    struct Case
    {
        const char *what;
        TestResponse response;
    };
    const std::vector<Case> cases = {
        {"status 1 with an empty key", TestResponse::json(QJsonObject{{"status", 1}, {"key", ""}})},
        {"success false", TestResponse::json(QJsonObject{{"success", false}, {"key", "k"}})},
        {"error status", TestResponse::json(QJsonObject{{"success", true}, {"key", "k"}}, 500)},
        {"201 that counts", TestResponse::json(QJsonObject{{"status", 1}, {"key", "k201"}}, 201)},
    };
    TestResponse current;
    server.route("POST", "/api/1234/teknik-destek/d", [&](const RecordedRequest &) { return current; });
    for (const Case &c : cases) {
        current = c.response;
        const std::optional<PrivateFile> f = runTask(service.uploadBytes("b", &window, "a.txt", "text/plain", {}, "d"));
        if (QByteArray(c.what) == "201 that counts") {
            ASSERT_TRUE(f.has_value()) << c.what;
            EXPECT_EQ(f->key, "k201");
        } else {
            EXPECT_FALSE(f.has_value()) << c.what;
        }
    }

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    EXPECT_FALSE(runTask(service.uploadBytes("b", &window, "a.txt", "text/plain", {}, "d")).has_value());
}

TEST_F(DestekDosyaUploadTest, DownloadAddressAndViewerHeaders)
{
    EXPECT_EQ(service.indirUrl("a b+c/ç&d", "evraktakip", "dosya-indir/42"),
              server.baseUrl() + "/api/1234/evraktakip/dosya-indir/42?key=a+b%2Bc%2F%C3%A7%26d");

    const QList<QPair<QString, QString>> headers = runTask(service.authHeaders());
    const HeaderList raw = runTask(service.getHeaders());
    ASSERT_EQ(headers.size(), raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        EXPECT_EQ(headers[i].first, QString::fromUtf8(raw[i].first));
        EXPECT_EQ(headers[i].second, QString::fromUtf8(raw[i].second));
    }
    EXPECT_TRUE(headers.contains(qMakePair(QString("x-parse-session-token"), QString("tok"))));
}

TEST_F(DestekDosyaUploadTest, SystemPickerOpensWithoutBlockingAndReadsTheChosenFiles)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("notlar.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("icerik");
    file.close();
    window.show();

    auto task = service.sec(&window, true, "evraktakip", "dosya-yukle");
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = window.findChild<QFileDialog *>();
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(dialog->nameFilters().join(' ').contains("*.png"));
    EXPECT_TRUE(dialog->nameFilters().join(' ').contains("*.heif"));
    dialog->setNameFilter("*");
    dialog->setDirectory(dir.path());
    dialog->selectFile(file.fileName());
    QMetaObject::invokeMethod(dialog, "accept");
    const QList<PrivateFile> files = runTask(std::move(task));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, "notlar.txt");
    EXPECT_EQ(formParts(server.lastRequest()).value(0).body, "icerik");
    EXPECT_TRUE(waitUntil([&] { return window.findChild<QFileDialog *>() == nullptr; }));
}

TEST_F(DestekDosyaUploadTest, SystemPickerCancelledOrClosedWithItsPageGivesNothing)
{
    window.show();
    auto cancelled = service.sec(&window, false, "evraktakip", "dosya-yukle");
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window.findChild<QFileDialog *>()) && dialog->isVisible(); }));
    dialog->reject();
    EXPECT_TRUE(runTask(std::move(cancelled)).isEmpty());

    auto *page = new QWidget(&window);
    page->show();
    auto orphaned = service.sec(page, false, "evraktakip", "dosya-yukle");
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QFileDialog *>() != nullptr; }));
    delete page;
    EXPECT_TRUE(runTask(std::move(orphaned)).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}
