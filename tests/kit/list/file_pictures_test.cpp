// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/file_pictures.h"
#include "wait.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

// A picture is read on a worker, not on the asking thread: the first ask answers nothing, the
// picture comes through `arrived` fitted into the box with its shape kept, and is then kept.
TEST(FilePictures, ReadsOffTheWindowThreadAndFitsIntoTheBox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wide = writePicture(dir, QStringLiteral("wide.png"), QSize(800, 400));
    FilePictures pictures(QSize(94, 94));
    QSignalSpy arrived(&pictures, &FilePictures::arrived);
    EXPECT_TRUE(pictures.picture(wide).isNull());
    EXPECT_TRUE(pictures.picture(wide).isNull()) << "still on its way";
    EXPECT_EQ(pictures.reading(), 1) << "one read for one file, however often it is asked for";
    ASSERT_TRUE(MvTest::waitUntil([&] { return arrived.count() == 1; }));
    EXPECT_EQ(arrived.at(0).at(0).toString(), wide);
    const QPixmap shown = pictures.picture(wide);
    EXPECT_EQ(shown.size(), QSize(94, 47));
    EXPECT_EQ(pictures.reading(), 0);
    const QImage read = FilePictures::readFitted(wide, QSize(94, 94));
    EXPECT_EQ(read.size(), QSize(94, 47));
}

// A missing file, a file that holds no picture and no path: nothing arrives, and a failed file
// is not read again at the next paint.
TEST(FilePictures, UnreadableFilesAreRememberedNotReadAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    FilePictures pictures(QSize(94, 94));
    QSignalSpy arrived(&pictures, &FilePictures::arrived);
    EXPECT_TRUE(pictures.picture(QString()).isNull());
    EXPECT_EQ(pictures.reading(), 0) << "no path, no read";
    for (const QString &path : {text, missing})
        EXPECT_TRUE(pictures.picture(path).isNull());
    ASSERT_TRUE(MvTest::waitUntil([&] { return pictures.reading() == 0; }));
    EXPECT_TRUE(pictures.failed(text));
    EXPECT_TRUE(pictures.failed(missing));
    EXPECT_TRUE(pictures.picture(text).isNull());
    EXPECT_EQ(pictures.reading(), 0);
    EXPECT_EQ(arrived.count(), 0);
}

// A cache told to keep next to nothing still keeps the last picture: one it dropped at once
// would be read again at every paint, for ever.
TEST(FilePictures, KeepsAtLeastOnePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = writePicture(dir, QStringLiteral("a.png"), QSize(300, 300));
    const QString second = writePicture(dir, QStringLiteral("b.png"), QSize(300, 300));
    FilePictures pictures(QSize(94, 94), 1);
    QSignalSpy arrived(&pictures, &FilePictures::arrived);
    pictures.picture(first);
    ASSERT_TRUE(MvTest::waitUntil([&] { return arrived.count() == 1; }));
    EXPECT_FALSE(pictures.picture(first).isNull());
    pictures.picture(second);
    ASSERT_TRUE(MvTest::waitUntil([&] { return arrived.count() == 2; }));
    EXPECT_FALSE(pictures.picture(second).isNull());
    EXPECT_EQ(pictures.reading(), 0);
    // The first gave way to the second: asked again, it is read again.
    EXPECT_TRUE(pictures.picture(first).isNull());
    EXPECT_EQ(pictures.reading(), 1);
    ASSERT_TRUE(MvTest::waitUntil([&] { return arrived.count() == 3; }));
}

} // namespace
