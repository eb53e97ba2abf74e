// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/log/log_text.h"
#include "util/log/logger.h"

#include <temp_folder.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Warnings and errors are on disk as soon as they are written (a crash right after keeps them);
// the file is the user's own.
TEST(LogFile, WarningsAndErrorsReachTheDiskAtOnceAndTheFileIsPrivate)
{
    MvTest::TempFolder folder;
    Logger log;
    const QString path = folder.path() + QStringLiteral("/log.txt");
    log.open(path);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                        | QFile::ExeOther;
    EXPECT_FALSE(QFile::permissions(path) & others);
    log.warning(QStringLiteral("first warning"));
    EXPECT_TRUE(contents(path).contains(QStringLiteral("first warning")));
    log.error(QStringLiteral("first error"));
    EXPECT_TRUE(contents(path).contains(QStringLiteral("first error")));
    log.info(QStringLiteral("an info line"));
    log.flush();
    EXPECT_TRUE(contents(path).contains(QStringLiteral("an info line")));
}

TEST(LogText, OutsideTextIsOneEscapedLineOfASaneLength)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int length;
        QString shown;
    };
    const Case cases[] = {
        {"plain JSON", QByteArrayLiteral(R"({"code":200})"), 160, QStringLiteral(R"({"code":200})")},
        {"a forged log line", QByteArrayLiteral("ok\n2026-01-01 00:00:00 error   forged"), 160,
         QStringLiteral("ok\\n2026-01-01 00:00:00 error   forged")},
        {"terminal escapes and tabs", QByteArrayLiteral("\x1b[31mred\tx\\"), 160, QStringLiteral("\\x1b[31mred\\tx\\\\")},
        {"not UTF-8", QByteArrayLiteral("a\xff\xfe" "b"), 160, QStringLiteral("a\\xff\\xfeb")},
        {"UTF-8 kept", QByteArray("Bắt đầu"), 160, QStringLiteral("Bắt đầu")},
        {"cut", QByteArray(1000, 'x'), 10, QStringLiteral("xxxxxxxxxx… (1000 bytes)")},
        {"empty", QByteArray(), 10, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogText::outside(c.bytes, c.length), c.shown) << c.name;
}

} // namespace
