// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: the memory the application holds after a walk through its menu. The application's own
// start-up (fake plug-ins, the stand-in as back-end) is measured at its first painted screen; then
// the demo account signs in, the router opens every branch of the hall's menu once, the live room
// with its preview playing, and returns to the first branch. It prints the resident memory of this
// process and of it with the web engine's helper processes at each step, and the ratios to the
// first frame. MV_WALK_SETTLE_MS is how long each branch stays shown (default 1500), MV_WALK_ROUNDS
// how many walks follow one another (default 2).
#include "app_fixture.h"

#include "page/box/live_pages.h"
#include "page/box/live_preview.h"
#include "page/routes/route_box.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Resident memory of one process in KiB, 0 when it is gone.
qint64 rssOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The name in parentheses may hold blanks: the fields after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(1).toLongLong();
}

// This process and every process below it (the web engine's zygote and renderers).
qint64 rssWithHelpers()
{
    const qint64 self = ::getpid();
    QHash<qint64, qint64> parents;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok)
            parents.insert(pid, parentOf(pid));
    }
    qint64 sum = 0;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (qint64 up = it.key(); up > 1; up = parents.value(up, -1)) {
            if (up == self) {
                sum += rssOf(it.key());
                break;
            }
        }
    }
    return sum;
}

struct Point
{
    QString step;
    qint64 own;
    qint64 all;
};

class BranchWalk : public AppTest::AppFixture
{
protected:
    QList<Point> points;

    void note(const QString &step)
    {
        points.append({step, rssOf(::getpid()), rssWithHelpers()});
        std::printf("%-34s %9lld KiB %9lld KiB\n", qPrintable(step), points.last().own, points.last().all);
        std::fflush(stdout);
    }
};

TEST_F(BranchWalk, Memory)
{
    const int settle = qEnvironmentVariableIsSet("MV_WALK_SETTLE_MS") ? qEnvironmentVariableIntValue("MV_WALK_SETTLE_MS") : 1500;
    const int rounds = qEnvironmentVariableIsSet("MV_WALK_ROUNDS") ? qEnvironmentVariableIntValue("MV_WALK_ROUNDS") : 2;
    std::printf("%-34s %13s %13s\n", "step", "this process", "with helpers");
    MvTest::spin(std::chrono::milliseconds(settle));
    note(QStringLiteral("first frame (signed out)"));
    const Point first = points.last();

    signIn();
    Settings::localIp.set(QStringLiteral("127.0.0.1"));
    Navigation::go(RouteBox::branchLocation(0));
    MvTest::spin(std::chrono::milliseconds(settle));
    note(QStringLiteral("signed in, first branch"));
    const Point signedIn = points.last();

    for (int round = 1; round <= rounds; ++round) {
        for (int i = 0; i < RouteBox::HallBranches; ++i) {
            const QString location = RouteBox::branchLocation(i);
            Navigation::go(location);
            if (location.startsWith(QStringLiteral("/live/"))) {
                // The preview is built once its area has settled.
                waitUntil([&] {
                    const auto *room = shown<LiveRoomPage>();
                    return room && room->getPriview()->page();
                });
            }
            MvTest::spin(std::chrono::milliseconds(settle));
            note(QStringLiteral("%1 %2").arg(round).arg(location));
        }
        Navigation::go(RouteBox::branchLocation(0));
        MvTest::spin(std::chrono::milliseconds(2 * settle));
        note(QStringLiteral("%1 back to the first branch").arg(round));
    }

    const Point &back = points.last();
    std::printf("\nafter the walk / first frame: this process %.2fx, with helpers %.2fx\n",
                double(back.own) / double(first.own), double(back.all) / double(first.all));
    std::printf("after the walk / signed in, first branch: this process %.2fx, with helpers %.2fx\n",
                double(back.own) / double(signedIn.own), double(back.all) / double(signedIn.all));
}

} // namespace
