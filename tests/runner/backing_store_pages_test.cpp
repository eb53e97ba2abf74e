// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "backing_store_pages.h"
#include "main_window.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

// Which pages of [data, data + pages * page) are in memory.
std::vector<bool> resident(const void *data, int pages)
{
    std::vector<unsigned char> in(std::size_t(pages), 0);
    if (mincore(const_cast<void *>(data), std::size_t(pages) * std::size_t(sysconf(_SC_PAGESIZE)), in.data()) != 0)
        return {};
    std::vector<bool> out;
    for (const unsigned char page : in)
        out.push_back((page & 1) != 0);
    return out;
}

TEST(BackingStorePages, FaultsInTheWholePagesOfTheRangeAndKeepsWhatTheyHold)
{
    // Shared memory, as a backing store's image lies in: its pages exist once written.
    const auto page = qsizetype(sysconf(_SC_PAGESIZE));
    const int id = shmget(IPC_PRIVATE, std::size_t(8 * page), IPC_CREAT | 0600);
    ASSERT_NE(id, -1);
    auto *data = static_cast<char *>(shmat(id, nullptr, 0));
    shmctl(id, IPC_RMID, nullptr);
    ASSERT_NE(data, reinterpret_cast<char *>(-1));
    data[3 * page + 5] = 'x';
    ASSERT_EQ(resident(data, 8), std::vector<bool>({false, false, false, true, false, false, false, false}));

    EXPECT_FALSE(faultInForWriting(nullptr, page));
    EXPECT_FALSE(faultInForWriting(data + 100, page)) << "no whole page inside";
    EXPECT_EQ(resident(data, 8), std::vector<bool>({false, false, false, true, false, false, false, false}));

    if (!faultInForWriting(data + 100, 8 * page - 200)) {
        ASSERT_EQ(errno, EINVAL) << "a failure other than the system's lacking the call";
        shmdt(data);
        GTEST_SKIP() << "this system cannot fault pages in ahead";
    }
    EXPECT_EQ(resident(data, 8), std::vector<bool>({false, true, true, true, true, true, true, false}))
        << "the pages only partly inside are left";
    EXPECT_EQ(data[3 * page + 5], 'x');
    EXPECT_EQ(data[2 * page], 0);
    shmdt(data);
}

TEST(BackingStorePages, TheWindowFindsTheImageItPaintsInto)
{
    MainWindow window;
    EXPECT_EQ(backingStoreImage(&window), nullptr) << "no backing store before the window is shown";
    window.setStartFrame({QSize(400, 300), Qt::white, Qt::darkBlue, 30});
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.painted(); }));
    const QImage *image = backingStoreImage(&window);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), window.size() * window.devicePixelRatio());
    EXPECT_EQ(image->pixelColor(10, 100), QColor(Qt::white)) << "painted after its pages were faulted in";
    EXPECT_EQ(image->pixelColor(10, 10), QColor(Qt::darkBlue));
}

} // namespace
