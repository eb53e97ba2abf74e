// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "temp_folder.h"
#include "util/tables/xlsx_reader.h"
#include "util/tables/xlsx_stream.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The first cell of every row of a workbook.
QStringList firstCells(const QString &path)
{
    QStringList out;
    XlsxReader reader;
    reader.read(path, [&out](int, qint64, const QStringList &cells) {
        out << cells.value(0);
        return true;
    });
    return out;
}

bool writeBook(XlsxStream &book, const QString &path, const QString &row)
{
    return book.open(path, {QStringLiteral("Name")}) && book.addRow({row}) && book.close();
}

// What happened to the entries of a folder, in order, as the kernel tells it.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }

    // "delete leads.xlsx", "moved-to leads.xlsx", ... since the last call.
    QStringList events()
    {
        QStringList out;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (event->mask & IN_DELETE)
                    out << QStringLiteral("delete ") + name;
                if (event->mask & IN_MOVED_TO)
                    out << QStringLiteral("moved-to ") + name;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return out;
    }

private:
    int m_fd;
};

// An earlier workbook of the name is replaced by one rename of the complete new one: at no moment
// is there no file, and a kill before that rename leaves the earlier file whole.
TEST(XlsxStream, AnEarlierFileIsReplacedInOneStepNeverRemovedFirst)
{
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("leads.xlsx"));
    XlsxStream book;
    ASSERT_TRUE(writeBook(book, path, QStringLiteral("old")));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions())
        << "the user's own file";

    FolderWatch watch(folder.path());
    ASSERT_TRUE(watch.ok());
    ASSERT_TRUE(book.open(path, {QStringLiteral("Name")}));
    ASSERT_TRUE(book.addRow({QStringLiteral("new")}));
    EXPECT_EQ(firstCells(path), (QStringList{QStringLiteral("Name"), QStringLiteral("old")})) << "untouched until complete";
    ASSERT_TRUE(book.close());

    const QStringList events = watch.events();
    EXPECT_FALSE(events.contains(QStringLiteral("delete leads.xlsx"))) << events.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("moved-to leads.xlsx"))) << events.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(firstCells(path), (QStringList{QStringLiteral("Name"), QStringLiteral("new")}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("leads.xlsx")})
        << "no temporary file is left";

    // A discarded workbook leaves the earlier one as it was.
    ASSERT_TRUE(book.open(path, {QStringLiteral("Name")}));
    ASSERT_TRUE(book.addRow({QStringLiteral("dropped")}));
    book.discard();
    EXPECT_EQ(firstCells(path), (QStringList{QStringLiteral("Name"), QStringLiteral("new")}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("leads.xlsx")});
}

} // namespace
