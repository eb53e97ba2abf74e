// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The group chooser of the group-post and group-share screens over 50,000 groups (opened, narrowed
// by an account label, everything ticked) and the media scan of a folder of 5,000 files.
#include "../util/widget_bench_main.h"
#include "page/batch/batch_fb_groups.h"
#include "page/batch/batch_media_scan.h"
#include "page/batch/batch_targets.h"

#include <generated/l10n.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int BenchGroups = 50000;
constexpr int BenchAccounts = 200;
constexpr int BenchFiles = 5000;

QList<FacebookGroupModel> benchGroups()
{
    QList<FacebookGroupModel> out;
    out.reserve(BenchGroups);
    for (int i = 0; i < BenchGroups; ++i) {
        FacebookGroupModel g;
        g.id = i + 1;
        g.deviceId = 1000 + i % BenchAccounts;
        g.groupId = QString::number(7000000 + (i * 7919) % 30000); // groups shared by several accounts
        g.name = QStringLiteral("Group %1 of the region").arg(i);
        g.at = 1767225600 + i;
        g.tag = i % 10 ? QString() : QStringLiteral("vip");
        out << g;
    }
    return out;
}

std::optional<BrowserModel> benchDevice(qint64 id)
{
    BrowserModel d;
    d.id = id;
    d.name = QStringLiteral("FB-%1").arg(id);
    d.label = id % 2 ? 7 : 8;
    return d;
}

Batch::OwnTargetList benchChooser(const QList<FacebookGroupModel> &groups)
{
    Batch::OwnTargetList list;
    list.modes = {{QStringLiteral("0"), &S::all}, {QStringLiteral("1"), &S::removeRepeat}};
    list.mode = QStringLiteral("0");
    list.tagMenu = &S::selGroupLabel;
    list.tickByTarget = true;
    list.load = [&groups](Batch::OwnLoad ask) -> QCoro::Task<Batch::OwnLoaded> {
        QList<Batch::OwnTarget> targets = Batch::FbGroups::prepare(groups, ask.mode, ask.filter, benchDevice);
        const QSet<QString> first = Batch::FbGroups::firstOfRuns(targets);
        for (Batch::OwnTarget &t : targets)
            t.firstTick = first.contains(t.key);
        Batch::OwnLoaded out;
        out.targets = std::move(targets);
        co_return out;
    };
    return list;
}

void loadAndWait(BatchTargetList &view, QCoro::Task<> task)
{
    Q_UNUSED(task);
    while (!view.loaded())
        QCoreApplication::processEvents();
}

// The list loaded, prepared and drawn.
void GroupChooserOpen(benchmark::State &state)
{
    const QList<FacebookGroupModel> groups = benchGroups();
    const Batch::OwnTargetList list = benchChooser(groups);
    for (auto _ : state) {
        BatchTargetList view(list, true);
        view.resize(700, 800);
        view.show();
        loadAndWait(view, view.load(3600));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.ticked().size());
    }
}
BENCHMARK(GroupChooserOpen)->Unit(benchmark::kMillisecond);

// A label filter chosen: the list loaded again for half the accounts.
void GroupChooserFilter(benchmark::State &state)
{
    const QList<FacebookGroupModel> groups = benchGroups();
    const Batch::OwnTargetList list = benchChooser(groups);
    BatchTargetList view(list, true);
    view.resize(700, 800);
    view.show();
    loadAndWait(view, view.load(3600));
    bool odd = true;
    for (auto _ : state) {
        const qsizetype before = view.targets().size();
        QCoro::Task<> t = view.chooseFilter(odd ? QList<qint64>{7} : QList<qint64>{});
        while (view.targets().size() == before)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        odd = !odd;
    }
}
BENCHMARK(GroupChooserFilter)->Unit(benchmark::kMillisecond);

// "Select all" on and off over the 50,000 rows.
void GroupChooserSelectAll(benchmark::State &state)
{
    const QList<FacebookGroupModel> groups = benchGroups();
    const Batch::OwnTargetList list = benchChooser(groups);
    BatchTargetList view(list, true);
    view.resize(700, 800);
    view.show();
    loadAndWait(view, view.load(3600));
    bool on = true;
    for (auto _ : state) {
        view.setSelectAll(on);
        QCoreApplication::processEvents();
        on = !on;
    }
}
BENCHMARK(GroupChooserSelectAll)->Unit(benchmark::kMillisecond);

// A folder of 5,000 files of 64 KiB (four in five media), listed and digested.
void ScanFolder(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes(64 * 1024, 'm');
    const char *exts[] = {".jpg", ".png", ".mp4", ".MOV", ".txt"};
    for (int i = 0; i < BenchFiles; ++i) {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("file%1%2").arg(i).arg(QLatin1String(exts[i % 5]))));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    for (auto _ : state) {
        const QList<MediaScan::File> files = MediaScan::scanFolder(dir.path(), MediaScan::cancelFlag());
        if (files.size() != BenchFiles * 4 / 5)
            state.SkipWithError("wrong count");
    }
}
BENCHMARK(ScanFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
