// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

namespace MvTest {

// A Motion-JPEG AVI of the given pictures (all of one size) at fps pictures per second, written
// here so that the video tests need no file from outside: RIFF "AVI " with the main and stream
// headers, the JPEG pictures as "00dc" chunks and the index.
inline QByteArray mjpegAvi(const QList<QImage> &pictures, quint32 fps = 10)
{
    const auto le32 = [](QByteArray &b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto le16 = [](QByteArray &b, quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    const auto chunk = [&](const char *id, const QByteArray &data) {
        QByteArray c(id, 4);
        le32(c, quint32(data.size()));
        c += data;
        if (data.size() % 2)
            c.append('\0');
        return c;
    };
    const auto list = [&](const char *kind, const char *id, const QByteArray &data) {
        return chunk(kind, QByteArray(id, 4) + data);
    };

    QList<QByteArray> jpegs;
    quint32 largest = 0;
    for (const QImage &picture : pictures) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 90);
        largest = qMax(largest, quint32(jpeg.size()));
        jpegs.append(jpeg);
    }
    const auto width = quint32(pictures.first().width());
    const auto height = quint32(pictures.first().height());
    const auto count = quint32(pictures.size());

    QByteArray avih;
    for (quint32 v : {1'000'000 / fps, largest * fps, 0u, 0x10u /* has an index */, count, 0u, 1u, largest, width,
                      height, 0u, 0u, 0u, 0u})
        le32(avih, v);
    QByteArray strh("vidsMJPG", 8);
    for (quint32 v : {0u, 0u, 0u, 1u, fps, 0u, count, largest, 0xFFFFFFFFu, 0u})
        le32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})
        le16(strh, v);
    QByteArray strf;
    le32(strf, 40);
    le32(strf, width);
    le32(strf, height);
    le16(strf, 1);
    le16(strf, 24);
    strf += QByteArray("MJPG", 4);
    for (quint32 v : {width * height * 3, 0u, 0u, 0u, 0u})
        le32(strf, v);
    const QByteArray headers =
        list("LIST", "hdrl", chunk("avih", avih) + list("LIST", "strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    quint32 offset = 4; // from the "movi" word
    for (const QByteArray &jpeg : std::as_const(jpegs)) {
        const QByteArray c = chunk("00dc", jpeg);
        index += QByteArray("00dc", 4);
        le32(index, 0x10); // key frame
        le32(index, offset);
        le32(index, quint32(jpeg.size()));
        offset += quint32(c.size());
        movi += c;
    }
    return list("RIFF", "AVI ", headers + list("LIST", "movi", movi) + chunk("idx1", index));
}

// A clip of plain pictures: the first in first, the others in rest.
inline QByteArray plainClip(QSize size, QColor first, QColor rest, int pictures = 3)
{
    QList<QImage> frames;
    for (int i = 0; i < pictures; ++i) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(i == 0 ? first : rest);
        frames.append(picture);
    }
    return mjpegAvi(frames);
}

} // namespace MvTest
