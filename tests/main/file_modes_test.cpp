// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "util/log/logger.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace AppTest;

namespace {

class FileModes : public AppFixture
{
};

// After a start, a sign-in and the start-up's own jobs, nothing the application wrote is open to
// other users: files 0600 (0700 for programs), folders 0700.
TEST_F(FileModes, EverythingWrittenInADemoRunIsPrivate)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([] { return Settings::libUpdate.get() == false || !Settings::libUpdateErr.get().isEmpty(); }));
    logger().warning(QStringLiteral("file modes check"));

    int files = 0;
    bool logSeen = false;
    QDirIterator it(documents.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        SCOPED_TRACE(entry.filePath().toStdString());
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                            | QFile::WriteOther | QFile::ExeOther;
        EXPECT_FALSE(entry.permissions() & others);
        if (entry.isFile()) {
            ++files;
            logSeen = logSeen || entry.filePath() == logger().path();
        }
    }
    EXPECT_GT(files, 1);
    EXPECT_TRUE(logSeen) << "the log is among the files checked";
}

} // namespace
