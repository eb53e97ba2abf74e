// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/log/log_file_sink.h"
#include "util/log/log_text.h"
#include "util/log/logger.h"

#include <QFile>
#include <gtest/gtest.h>
#include <temp_folder.h>

#include <cstring>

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

// Information records wait in the sink's buffer: whether they fill it exactly, overflow it or are
// larger than it, each reaches the file once, whole and in order.
TEST(LogFile, RecordsAcrossBatchesArriveWholeOnceAndInOrder)
{
    MvTest::TempFolder folder;
    const QString path = folder.path() + QStringLiteral("/log.txt");
    QStringList expected;
    {
        Logger log;
        log.open(path);
        const int lengths[] = {1, 70, 4000, int(LogFileSink::Capacity), 3 * int(LogFileSink::Capacity), 0, 500};
        for (int round = 0; round < 40; ++round)
            for (const int length : lengths) {
                const QString text = QStringLiteral("%1.%2 ").arg(round).arg(length) + QString(length, QLatin1Char('x'));
                expected << text;
                log.info(text);
            }
        log.warning(QStringLiteral("the end"));
        expected << QStringLiteral("the end");
    }
    QStringList lines = contents(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.mid(int(std::strlen("2026-01-01 00:00:00.000 warning "))); // date, time, level
    EXPECT_EQ(lines, expected);
}

// What a fatal signal's handler writes is what was waiting, once.
TEST(LogFile, PendingLinesAreWrittenOnceByTheSignalSafeCall)
{
    MvTest::TempFolder folder;
    const QString path = folder.path() + QStringLiteral("/log.txt");
    {
        Logger log;
        log.open(path);
        log.info(QStringLiteral("first waiting line"));
        log.info(QStringLiteral("second waiting line"));
        EXPECT_FALSE(contents(path).contains(QStringLiteral("first waiting line")));
        LogFileSink::writePendingOfAll();
        EXPECT_TRUE(contents(path).contains(QStringLiteral("second waiting line")));
        log.info(QStringLiteral("a later line"));
    }
    const QString written = contents(path);
    for (const QString &line : {QStringLiteral("first waiting line"), QStringLiteral("second waiting line"),
                               QStringLiteral("a later line")})
        EXPECT_EQ(written.count(line), 1) << line.toStdString();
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
