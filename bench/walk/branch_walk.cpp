// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: the memory the application holds after a walk through its menu. The application's own
// start-up (fake plug-ins, the stand-in as back-end) is measured at its first painted screen; then
// the demo account signs in, the router opens every branch of the hall's menu once, the live room
// with its preview playing, and returns to the first branch. It prints the resident memory of this
// process and of it with the web engine's helper processes at each step, and the ratios to the
// first frame (see the README for the four figures). MV_WALK_SETTLE_MS is how long each branch stays
// shown (default 1500), MV_WALK_ROUNDS how many walks follow one another (default 2); MV_WALK_TRIM
// hands the C library's free memory back before every step, the first frame's included.
#include "app_fixture.h"
#include "page/box/live_pages.h"
#include "page/box/live_preview.h"
#include "page/routes/route_box.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

// This process and every process below it (the web engine's zygote, renderers and utility
// processes).
QList<qint64> tree()
{
    const qint64 self = ::getpid();
    QHash<qint64, qint64> parents;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok)
            parents.insert(pid, parentOf(pid));
    }
    QList<qint64> out;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (qint64 up = it.key(); up > 1; up = parents.value(up, -1)) {
            if (up == self) {
                out.append(it.key());
                break;
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A field of /proc/<pid>/smaps_rollup in KiB (Pss:, Private_Clean: ...).
qint64 rollupOf(qint64 pid, const QByteArray &field)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The physical pages the processes have resident, each page counted once however many of them map
// it (a zygote's children share its pages; every process maps the engine's library): the tree's
// resident memory as one process's RSS counts its own. In KiB; 0 where page frames cannot be read
// (they need CAP_SYS_ADMIN).
qint64 distinctPages(const QList<qint64> &pids)
{
    QSet<quint64> frames;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    for (qint64 pid : pids) {
        QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
        const int map = ::open(qPrintable(QStringLiteral("/proc/%1/pagemap").arg(pid)), O_RDONLY);
        if (map < 0 || !smaps.open(QIODevice::ReadOnly)) {
            if (map >= 0)
                ::close(map);
            continue;
        }
        quint64 from = 0, to = 0;
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            const int dash = line.indexOf('-');
            const int blank = line.indexOf(' ');
            if (dash > 0 && blank > dash && !line.startsWith("Rss") && line.at(0) != ' ') {
                bool a = false, b = false;
                const quint64 f = line.left(dash).toULongLong(&a, 16);
                const quint64 t = line.mid(dash + 1, blank - dash - 1).toULongLong(&b, 16);
                if (a && b) {
                    from = f;
                    to = t;
                }
                continue;
            }
            if (!line.startsWith("Rss:") || line.mid(4).trimmed().split(' ').value(0).toLongLong() == 0)
                continue;
            QList<quint64> entries(qsizetype((to - from) / quint64(page)));
            const auto want = entries.size() * qsizetype(sizeof(quint64));
            if (::pread(map, entries.data(), size_t(want), off_t(from / quint64(page) * sizeof(quint64))) != want)
                continue;
            for (quint64 e : entries) {
                const quint64 frame = e & ((quint64(1) << 55) - 1);
                if ((e >> 63) & 1 && frame != 0)
                    frames.insert(frame);
            }
        }
        ::close(map);
    }
    return qint64(frames.size()) * page / 1024;
}

struct Point
{
    QString step;
    qint64 own;  // RSS of this process
    qint64 all;  // RSS summed over the tree
    qint64 pss;  // PSS summed over the tree
    qint64 once; // the tree's pages, each once
};

class BranchWalk : public AppTest::AppFixture
{
protected:
    QList<Point> points;

    void note(const QString &step)
    {
        if (qEnvironmentVariableIsSet("MV_WALK_TRIM"))
            malloc_trim(0);
        const QList<qint64> pids = tree();
        Point p{step, rssOf(::getpid()), 0, 0, distinctPages(pids)};
        for (qint64 pid : pids) {
            p.all += rssOf(pid);
            p.pss += rollupOf(pid, "Pss:");
        }
        points.append(p);
        // MV_WALK_SMAPS=<prefix>: this process's memory map at each step, <prefix><n>.smaps, for
        // bench/startup/smaps_summary.sh.
        if (const QString prefix = qEnvironmentVariable("MV_WALK_SMAPS"); !prefix.isEmpty()) {
            QFile smaps(QStringLiteral("/proc/self/smaps"));
            QFile copy(QStringLiteral("%1%2.smaps").arg(prefix).arg(points.size()));
            if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                copy.write(smaps.readAll());
        }
        std::printf("%-34s %9lld %9lld %9lld %9lld\n", qPrintable(step), p.own, p.all, p.pss, p.once);
        std::fflush(stdout);
    }
};

TEST_F(BranchWalk, Memory)
{
    const int settle = qEnvironmentVariableIsSet("MV_WALK_SETTLE_MS") ? qEnvironmentVariableIntValue("MV_WALK_SETTLE_MS") : 1500;
    const int rounds = qEnvironmentVariableIsSet("MV_WALK_ROUNDS") ? qEnvironmentVariableIntValue("MV_WALK_ROUNDS") : 2;
    std::printf("KiB: RSS of this process; with its helpers: RSS summed, PSS summed, each page once\n");
    std::printf("%-34s %9s %9s %9s %9s\n", "step", "RSS", "tree RSS", "tree PSS", "once");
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
    const auto ratios = [&back](const char *what, const Point &to) {
        std::printf("after the walk / %s: RSS %.2fx, tree RSS %.2fx, tree PSS %.2fx, each page once %.2fx\n", what,
                    double(back.own) / double(to.own), double(back.all) / double(to.own),
                    double(back.pss) / double(to.pss), double(back.once) / double(to.once));
    };
    std::printf("\n");
    ratios("first frame", first);
    ratios("signed in, first branch", signedIn);

    std::printf("\nthe processes now (KiB): RSS, PSS, private\n");
    for (qint64 pid : tree()) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QByteArray kind = "this process";
        if (pid != ::getpid() && cmdline.open(QIODevice::ReadOnly)) {
            kind = "helper";
            for (const QByteArray &arg : cmdline.readAll().split('\0'))
                if (arg.startsWith("--type=") || arg.startsWith("--utility-sub-type="))
                    kind += " " + arg;
        }
        std::printf("%8lld %9lld %9lld %9lld  %s\n", pid, rssOf(pid), rollupOf(pid, "Pss:"),
                    rollupOf(pid, "Private_Clean:") + rollupOf(pid, "Private_Dirty:"), kind.constData());
    }
}

} // namespace
