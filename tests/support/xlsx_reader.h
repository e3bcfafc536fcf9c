#pragma once

// Reads an xlsx file back for tests; test programs that include it link ZLIB::ZLIB.
//
// Not through QuaZip: it carries its own copy of minizip under the same symbol names as the
// system minizip that libxlsxwriter uses, so a process holding both writes its spreadsheets
// through the wrong one and crashes.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>
#include <zlib.h>

// The entries of a ZIP file (stored or deflated), read through its central directory.
struct ZipEntries
{
    QHash<QString, QByteArray> files;
    bool ok = false;

    static quint32 u32(const QByteArray &data, qsizetype at)
    {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    }
    static quint16 u16(const QByteArray &data, qsizetype at)
    {
        return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    }

    static QByteArray inflateRaw(const QByteArray &packed, qsizetype size)
    {
        QByteArray out(size, Qt::Uninitialized);
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return {};
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
        stream.avail_in = uInt(packed.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        return result == Z_STREAM_END ? out : QByteArray();
    }

    static ZipEntries read(const QString &path)
    {
        ZipEntries zip;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return zip;
        const QByteArray data = file.readAll();
        const qsizetype end = data.lastIndexOf(QByteArray::fromHex("504b0506"));
        if (end < 0)
            return zip;
        const int count = u16(data, end + 10);
        qsizetype at = u32(data, end + 16);
        for (int i = 0; i < count; ++i) {
            if (u32(data, at) != 0x02014b50)
                return zip;
            const quint16 method = u16(data, at + 10);
            const quint32 packedSize = u32(data, at + 20);
            const quint32 size = u32(data, at + 24);
            const quint16 nameLength = u16(data, at + 28);
            const quint16 extraLength = u16(data, at + 30);
            const quint16 commentLength = u16(data, at + 32);
            const quint32 local = u32(data, at + 42);
            const QString name = QString::fromUtf8(data.mid(at + 46, nameLength));
            const qsizetype start = local + 30 + u16(data, local + 26) + u16(data, local + 28);
            const QByteArray packed = data.mid(start, packedSize);
            zip.files.insert(name, method == 0 ? packed : inflateRaw(packed, size));
            at += 46 + nameLength + extraLength + commentLength;
        }
        zip.ok = true;
        return zip;
    }
};

// The sheets of a workbook and the cells of its first sheet, row by row as stored.
struct XlsxContent
{
    bool ok = false;
    QStringList sheetNames;
    // Texts of the first sheet's rows; a cell missing inside a row is "".
    QList<QStringList> rows;
    // The row numbers the sheet gives its rows, in order.
    QList<int> rowNumbers;
    // The type of every stored cell ("inlineStr", "s", "n"...; "" when it has none).
    QStringList cellTypes;

    // "C7" gives column 2.
    static int columnOf(const QString &reference)
    {
        int column = 0;
        for (const QChar c : reference) {
            if (!c.isLetter())
                break;
            column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
        }
        return column - 1;
    }

    static XlsxContent read(const QString &path)
    {
        XlsxContent content;
        const ZipEntries zip = ZipEntries::read(path);
        if (!zip.ok)
            return content;
        QXmlStreamReader workbook(zip.files.value(QStringLiteral("xl/workbook.xml")));
        while (!workbook.atEnd()) {
            workbook.readNext();
            if (workbook.isStartElement() && workbook.name() == QLatin1String("sheet"))
                content.sheetNames.append(workbook.attributes().value(QLatin1String("name")).toString());
        }
        QXmlStreamReader sheet(zip.files.value(QStringLiteral("xl/worksheets/sheet1.xml")));
        int column = -1;
        while (!sheet.atEnd()) {
            sheet.readNext();
            if (!sheet.isStartElement())
                continue;
            if (sheet.name() == QLatin1String("row")) {
                content.rows.append(QStringList());
                content.rowNumbers.append(sheet.attributes().value(QLatin1String("r")).toInt());
            } else if (sheet.name() == QLatin1String("c")) {
                column = columnOf(sheet.attributes().value(QLatin1String("r")).toString());
                content.cellTypes.append(sheet.attributes().value(QLatin1String("t")).toString());
            } else if (sheet.name() == QLatin1String("t") && !content.rows.isEmpty() && column >= 0) {
                QStringList &row = content.rows.last();
                while (row.size() <= column)
                    row.append(QString());
                row[column] = sheet.readElementText();
            }
        }
        content.ok = !sheet.hasError() && zip.files.contains(QStringLiteral("xl/worksheets/sheet1.xml"));
        return content;
    }
};
