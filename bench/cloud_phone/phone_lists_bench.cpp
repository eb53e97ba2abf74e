// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The phone screens' long lists at the largest size a company reaches: the phone list of the
// phone branch over 200 and 2,000 phones (opened, searched, scrolled through), a phone folder of
// 500 and 5,000 files (listed and scrolled through), and the box list over 20 and 200 boxes
// while the online check answers box by box. Shown and painted on the offscreen platform; the
// counter "stall_ms" is the longest the window's thread stopped answering (StallProbe): under
// 100 ms and growing at most linearly with the size. Boxes in a temporary folder (LargeFleet);
// the back-end address is a closed local port, so the screens' calls fail at once.

#include "../batch/large_fleet.h"
#include "../batch/stall_probe.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/pick/picker_view.h"
#include "page/android/android_box_page.h"
#include "page/android/android_dir_page.h"
#include "page/box/box_list_page.h"
#include "page/box/box_widgets.h"
#include "page/selector/selector_kinds.h"
#include "util/config/deployment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <malloc.h>

#include <memory>

namespace {

void report(benchmark::State &state, double worst, qsizetype rows)
{
    state.counters["stall_ms"] = worst;
    state.counters["rows"] = double(rows);
}

std::unique_ptr<AndroidBoxPage> shownPhoneList()
{
    auto page = std::make_unique<AndroidBoxPage>(nullptr);
    page->resize(1400, 800);
    page->show();
    return page;
}

// The program's first screen loads the fonts, styles and icons once.
void warmUp()
{
    std::unique_ptr<AndroidBoxPage> first;
    StallProbe::longestGap([&] { first = shownPhoneList(); });
}

void PhoneListOpen(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    warmUp();
    double worst = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        std::unique_ptr<AndroidBoxPage> page;
        worst = std::max(worst, StallProbe::longestGap([&] { page = shownPhoneList(); }));
        rows = page->list()->rows().size();
    }
    report(state, worst, rows);
}
BENCHMARK(PhoneListOpen)->Arg(LargeFleet::Phones / 10)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(5);

// A search typed and taken off again: the list rebuilt for each text.
void PhoneListSearch(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    const std::unique_ptr<AndroidBoxPage> page = shownPhoneList();
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const QString text = turn++ % 2 ? QString() : QStringLiteral("Phone 1");
        worst = std::max(worst, StallProbe::longestGap([&] { page->searchField()->setText(text); }));
    }
    report(state, worst, page->list()->rows().size());
}
BENCHMARK(PhoneListSearch)->Arg(LargeFleet::Phones / 10)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every card drawn once, scrolling from the top to the end a card (100 px) at a time.
void PhoneListScroll(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    const std::unique_ptr<AndroidBoxPage> page = shownPhoneList();
    int frames = 0;
    for (auto _ : state)
        frames = ListBench::scrollThrough(page->list()->view(), 100);
    state.counters["frames"] = frames;
    state.counters["rows"] = double(page->list()->rows().size());
}
BENCHMARK(PhoneListScroll)->Arg(LargeFleet::Phones / 10)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(2);

QList<AndroidDirEntry> folder(int n)
{
    QList<AndroidDirEntry> out;
    out.reserve(n);
    for (int i = 0; i < n / 10; ++i)
        out << AndroidDirEntry{true, QStringLiteral("/storage/emulated/0/DCIM/album %1").arg(i), {}};
    for (int i = int(out.size()); i < n; ++i)
        out << AndroidDirEntry{false, QStringLiteral("/storage/emulated/0/DCIM/IMG_%1.jpg").arg(i),
                               QStringLiteral("%1 KB  2026-01-01 18:00").arg(100 + i % 900)};
    return out;
}

// A folder's listing shown: the rows of the file manager's list as its page draws them.
void PhoneFolderList(benchmark::State &state)
{
    const QList<AndroidDirEntry> entries = folder(int(state.range(0)));
    QListView view;
    AndroidDirModel model;
    AndroidDirDelegate delegate;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel); // as the page's list
    view.resize(1100, 700);
    view.show();
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        // A listing, then another (the folder left and come back to).
        QList<AndroidDirEntry> shown = entries;
        if (turn++ % 2)
            shown.removeLast();
        worst = std::max(worst, StallProbe::longestGap([&] { model.setEntries(std::move(shown)); }));
    }
    report(state, worst, model.rowCount());
    state.counters["scroll_frames"] = ListBench::scrollThrough(&view, 300);
}
BENCHMARK(PhoneFolderList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The box list while the online check answers: each answer draws the list again.
void BoxListOnlineCheck(benchmark::State &state)
{
    const int n = int(state.range(0));
    QVariantList addresses;
    for (int i = 0; i < n; ++i)
        addresses << QStringLiteral("10.0.%1.%2").arg(i / 250).arg(1 + i % 250);
    Settings::mips.set(addresses);
    AndroidMytServer page;
    page.resize(1000, 800);
    page.show();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        worst = std::max(worst, StallProbe::longestGap([&] {
            for (int i = 0; i < n; ++i)
                page.redraw(); // one per answer, as the check calls it
        }));
        state.counters["whole_ms"] = double(whole.elapsed());
    }
    report(state, worst, page.list()->model()->rowCount());
}
BENCHMARK(BoxListOnlineCheck)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

// The resident memory in MiB, after the allocator gave back what it holds free: what the
// program still uses, not what it once used.
double residentMiB()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

PickerView *shownPicker()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *picker = qobject_cast<PickerView *>(w); picker && picker->isVisible())
            return picker;
    return nullptr;
}

// The memory of the phone list over all phones and of its batch menu's phone chooser: before the
// list opens, while it is open and every card has been drawn, while the chooser lists the phones,
// once the chooser closed, and once the list was left; then the same after five more rounds, which
// stays where the first round ended when the screens give back what they built. The chooser is
// opened twice on one list: a second time costs nothing further.
void PhoneListLeft(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    PickerKinds::install(Selectors::kinds());
    warmUp();
    std::unique_ptr<AndroidBoxPage> page_;
    // The batch menu's chooser opened over the list, its phones listed, then closed.
    const auto chooser = [&](const char *openName, const char *closedName) {
        page_->batchDelete();
        StallProbe::longestGapUntil([] {}, [] { return shownPicker() != nullptr; });
        const QPointer<PickerView> picker(shownPicker());
        if (picker) {
            QAbstractItemModel *rows = picker->findChild<QAbstractItemModel *>();
            StallProbe::longestGapUntil([] {}, [rows] { return rows && rows->rowCount() > 0; });
            if (openName)
                state.counters["chooser_rows"] = rows ? double(rows->rowCount()) : 0;
        }
        if (openName)
            state.counters[openName] = residentMiB();
        PopupDialog::closeAll();
        StallProbe::longestGapUntil([] {}, [&picker] { return !picker; });
        if (closedName)
            state.counters[closedName] = residentMiB();
    };
    const auto round = [&](bool measure) {
        page_ = shownPhoneList();
        ListBench::scrollThrough(page_->list()->view(), 100);
        if (measure) {
            state.counters["open_MiB"] = residentMiB();
            state.counters["open_objects"] = double(page_->findChildren<QObject *>().size());
        }
        chooser(measure ? "chooser_open_MiB" : nullptr, measure ? "chooser_closed_MiB" : nullptr);
        chooser(nullptr, measure ? "chooser_closed_again_MiB" : nullptr);
        if (measure)
            state.counters["chooser_closed_objects"] = double(page_->findChildren<QObject *>().size());
        page_.reset();
    };
    for (auto _ : state) {
        state.counters["before_MiB"] = residentMiB();
        round(true);
        state.counters["left_MiB"] = residentMiB();
        for (int i = 0; i < 5; ++i)
            round(false);
        state.counters["left_after_6_rounds_MiB"] = residentMiB();
    }
}
BENCHMARK(PhoneListLeft)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // A closed port: the screens' calls fail at once instead of waiting on a host.
    qputenv("MV_API_HOST", "http://127.0.0.1:9");
    qputenv("MV_DIRECT_HOST", "http://127.0.0.1:9");
    return ListBench::run(argc, argv, [] {
        Deployment::setCurrent(Deployment::load({}));
        LargeFleet::fillBoxes();
    });
}
