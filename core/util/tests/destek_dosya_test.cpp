#include "core/model/private_file.h"
#include "core/util/destek_dosya_service.h"
#include "core/util/tests/image_fixtures.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>



TEST(DestekDosyaCompress, LongerSideBecomes2048KeepingTheAspect)
{
    const std::optional<QByteArray> plan = DestekDosyaService::_compressImage(planPng());
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(decodeImage(*plan).size, QSize(2048, 1536));
    EXPECT_EQ(decodeImage(*plan).format, "jpeg");

    struct Case
    {
        QSize in;
        QSize out;
    };
    for (const Case &c : {Case{{1500, 3000}, {1024, 2048}}, Case{{2100, 2100}, {2048, 2048}},
                          Case{{1500, 1500}, {1500, 1500}}, Case{{2048, 100}, {2048, 100}}}) {
        const std::optional<QByteArray> jpeg = DestekDosyaService::_compressImage(encodedImage(c.in.width(), c.in.height(), "BMP"));
        ASSERT_TRUE(jpeg.has_value());
        const DecodedImage d = decodeImage(*jpeg);
        EXPECT_EQ(d.format, "jpeg");
        EXPECT_EQ(d.size, c.out) << c.in.width() << "x" << c.in.height();
    }
}

TEST(DestekDosyaCompress, UndecodableBytesGiveNone)
{
    EXPECT_FALSE(DestekDosyaService::_compressImage(QByteArray("ftypheic not really an image")).has_value());
    EXPECT_FALSE(DestekDosyaService::_compressImage(QByteArray()).has_value());
}

TEST(DestekDosyaNames, JpegNameKeepsTheBaseBeforeTheLastDot)
{
    EXPECT_EQ(DestekDosyaService::jpegName("plan.png"), "plan.jpg");
    EXPECT_EQ(DestekDosyaService::jpegName("a.b.heic"), "a.b.jpg");
    EXPECT_EQ(DestekDosyaService::jpegName(".png"), ".png.jpg");
    EXPECT_EQ(DestekDosyaService::jpegName("foto"), "foto.jpg");
}

TEST(DestekDosyaNames, MimeTypesByExtension)
{
    const QList<QPair<QString, QString>> cases = {
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"png", "image/png"}, {"gif", "image/gif"},
        {"webp", "image/webp"}, {"heic", "image/heic"}, {"heif", "image/heic"}, {"pdf", "application/pdf"},
        {"mp4", "video/mp4"}, {"mov", "video/quicktime"}, {"webm", "video/webm"}, {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"}, {"m4a", "audio/mp4"}, {"m4v", "application/octet-stream"},
        {"bmp", "application/octet-stream"}, {"", "application/octet-stream"}, {"PNG", "application/octet-stream"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DestekDosyaService::_mimeFor(c.first), c.second) << c.first.toStdString();
}

TEST(DestekDosyaNames, KindFromTypeOrExtension)
{
    struct Case
    {
        const char *mime;
        const char *name;
        const char *type;
    };
    for (const Case &c : {Case{"image/png", "x", "image"}, Case{"application/octet-stream", "x.BMP", "image"},
                          Case{"application/octet-stream", "x.m4v", "video"}, Case{"video/mp4", "clip", "video"},
                          Case{"application/octet-stream", "ses.ogg", "audio"}, Case{"audio/wav", "a", "audio"},
                          Case{"application/pdf", "belge", "pdf"}, Case{"text/plain", "rapor.pdf", "pdf"},
                          Case{"application/octet-stream", "notlar.txt", "document"},
                          Case{"image/gif", "x.pdf", "image"}}) {
        EXPECT_EQ(DestekDosyaService::_type(c.mime, c.name), c.type) << c.mime << " " << c.name;
    }
}

TEST(DestekDosyaAnswer, WhatCountsAsAStoredFile)
{
    struct Case
    {
        const char *what;
        QByteArray body;
        std::optional<PrivateFile> file;
    };
    const std::vector<Case> cases = {
        {"result map with only a key", R"({"success":true,"result":{"key":"k1"}})",
         PrivateFile{"k1", "plan.jpg", "image/jpeg", "image", 1234}},
        // The kind follows the name that was sent.
        {"values from the answer itself", R"({"status":1,"key":"k2","mime":"application/pdf","name":"n.pdf","size":"77"})",
         PrivateFile{"k2", "n.pdf", "application/pdf", "image", 77}},
        {"numeric size and key", R"({"success":true,"result":{"key":99,"size":512}})",
         PrivateFile{"99", "plan.jpg", "image/jpeg", "image", 512}},
        {"unreadable size", R"({"success":true,"result":{"key":"k","size":"12a"}})",
         PrivateFile{"k", "plan.jpg", "image/jpeg", "image", 1234}},
        {"result not a map", R"({"success":true,"result":"x","key":"k3"})",
         PrivateFile{"k3", "plan.jpg", "image/jpeg", "image", 1234}},
        {"status 1 with empty key", R"({"status":1,"key":""})", std::nullopt},
        {"missing key", R"({"success":true,"result":{}})", std::nullopt},
        {"success false", R"({"success":false,"key":"k"})", std::nullopt},
        {"success as text", R"({"success":"true","key":"k"})", std::nullopt},
        {"status 2", R"({"status":2,"key":"k"})", std::nullopt},
        {"not a map", R"(["k"])", std::nullopt},
        {"not JSON", "<html>", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<PrivateFile> got = DestekDosyaService::readUploadAnswer(c.body, "plan.jpg", "image/jpeg", 1234);
        EXPECT_EQ(got.has_value(), c.file.has_value()) << c.what;
        if (got && c.file) {
            EXPECT_TRUE(*got == *c.file) << c.what << " got " << got->key.toStdString() << "/" << got->name.toStdString()
                                         << "/" << got->mimeType.toStdString() << "/" << got->type.toStdString() << "/"
                                         << got->boyut;
        }
    }
}

TEST(PrivateFile, MetaHoldsTheFiveFields)
{
    const PrivateFile f{"k", "a.pdf", "application/pdf", "pdf", 42};
    EXPECT_EQ(f.toMeta(), (QJsonObject{{"key", "k"}, {"name", "a.pdf"}, {"mimeType", "application/pdf"},
                                       {"type", "pdf"}, {"boyut", 42}}));
}
