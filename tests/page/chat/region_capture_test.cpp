// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/chat/region_capture.h"
#include "wait.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks how two corners become a region, then drives the capture widget with mouse and key events
// and looks at its signals and the saved file. A drag ends in one captured signal with the file's
// path; the ways of giving up end in one cancelled signal and no file. The fixture paints a
// two-coloured screen so that a saved part can be told by its colour.
TEST(RegionCapture, TheRegionBetweenTwoCorners)
{
    const QRect bounds(0, 0, 200, 100);
    EXPECT_EQ(RegionCapture::region({10, 10}, {60, 40}, bounds), QRect(QPoint(10, 10), QPoint(60, 40)));
    EXPECT_EQ(RegionCapture::region({60, 40}, {10, 10}, bounds), QRect(QPoint(10, 10), QPoint(60, 40)));
    // The far corner is cut to the last pixel inside the bounds, (199, 99), not to their size.
    EXPECT_EQ(RegionCapture::region({150, 50}, {400, 400}, bounds), QRect(QPoint(150, 50), QPoint(199, 99)));
    EXPECT_TRUE(RegionCapture::region({10, 10}, {10, 10}, bounds).isEmpty());
    EXPECT_TRUE(RegionCapture::region({10, 10}, {80, 11}, bounds).isEmpty()); // a line encloses nothing
}

class RegionCaptureTest : public ::testing::Test
{
protected:
    // A 200 × 100 screen: red on the left half, blue on the right.
    static QPixmap screen()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(0, 0, 100, 100, Qt::red);
        p.fillRect(100, 0, 100, 100, Qt::blue);
        return QPixmap::fromImage(image);
    }

    // The caller gets a bare pointer and the fixture does not delete it. The tests hold it in a
    // QPointer, which turns null if the widget is deleted on closing.
    RegionCapture *open()
    {
        auto *capture = new RegionCapture(screen(), dir.path() + QStringLiteral("/shot/1.jpg"));
        capture->show();
        return capture;
    }

    QTemporaryDir dir;
};

TEST_F(RegionCaptureTest, ADragSavesThatPartAsAJpeg)
{
    QPointer<RegionCapture> capture = open();
    QSignalSpy done(capture.data(), &RegionCapture::captured);
    QTest::mousePress(capture, Qt::LeftButton, {}, QPoint(110, 20));
    QTest::mouseMove(capture, QPoint(150, 50));
    // The release is at another point than the last move, and the release counts: both corners
    // belong to the region, so it is 170 - 110 + 1 = 61 wide and 60 - 20 + 1 = 41 high.
    QTest::mouseRelease(capture, Qt::LeftButton, {}, QPoint(170, 60));
    ASSERT_EQ(done.size(), 1);
    const QString path = done.first().first().toString();
    QImage saved;
    ASSERT_TRUE(saved.load(path, "JPG"));
    EXPECT_EQ(saved.size(), QSize(61, 41));
    // Pixel (30, 20) of the picture is (140, 40) on the screen, inside the blue half. JPEG does
    // not keep colours exactly, so the checks are limits and not equal values.
    const QColor middle = saved.pixelColor(30, 20);
    EXPECT_GT(middle.blue(), 200);
    EXPECT_LT(middle.red(), 60);
    EXPECT_TRUE(capture.isNull() || !capture->isVisible()); // closed
}

TEST_F(RegionCaptureTest, EscapeARightClickOrAnEmptyDragCancels)
{
    const std::function<void(RegionCapture *)> ways[] = {
        [](RegionCapture *c) { QTest::keyClick(c, Qt::Key_Escape); },
        [](RegionCapture *c) { QTest::mouseClick(c, Qt::RightButton, {}, QPoint(50, 50)); },
        [](RegionCapture *c) {
            QTest::mousePress(c, Qt::LeftButton, {}, QPoint(50, 50));
            // One pixel sideways in the same row: a line, which counts as an empty region.
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(51, 50));
        },
    };
    for (const auto &way : ways) {
        QPointer<RegionCapture> capture = open();
        QSignalSpy cancelled(capture.data(), &RegionCapture::cancelled);
        QSignalSpy captured(capture.data(), &RegionCapture::captured);
        way(capture);
        EXPECT_EQ(cancelled.size(), 1);
        EXPECT_EQ(captured.size(), 0);
        EXPECT_TRUE(capture.isNull() || !capture->isVisible()); // closed
    }
    // Each round uses this same path, so one look at the end covers all three.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/shot/1.jpg")));
}

} // namespace
