// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The chats tab and the contacts tab of one WhatsApp account with 5,000 entries each: building
// the tab from the boxes, filtering it again at each key the operator types into the search, and
// scrolling through every row with a repaint at each step. Runs on the offscreen platform against
// boxes in a temporary folder.

#include "../util/list_bench_kit.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QListView>

namespace {

constexpr int EntryCount = 5000;
constexpr qint64 Device = 302;

void fillBoxes()
{
    BrowserModel device;
    device.id = Device;
    device.target = 1;
    QCoro::waitFor(DBUtil::getInstance())->browser->putRecord(QString::number(Device), device);
    QList<QPair<QString, QVariant>> rows;
    QStringList keys;
    for (int i = 0; i < EntryCount; ++i) {
        ContactModel c;
        c.id = i + 1;
        c.number = 4915100000 + i;
        c.name = i % 4 ? QStringLiteral("Customer %1 Berlin").arg(i) : QString();
        c.wsReg = i % 3 != 0;
        c.wa = i % 2;
        c.statue = i % 17 == 0 ? 1 : 0;
        c.groupId = i % 5 == 0 ? 7031 : 0;
        const QString key = QStringLiteral("%1:%2").arg(Device).arg(c.number);
        rows.append({key, QVariant::fromValue(c)});
        keys << key;
    }
    QCoro::waitFor(DBUtil::getInstance())->contact->replaceAll(rows);
    WorkspaceKeys::chatsOf(Device).set(keys);
    WorkspaceKeys::contactsOf(Device).set(keys);
    WorkspaceKeys::pin.set(keys.mid(0, 20));
    WorkspaceKeys::chatsCateIndex.set(0);
}

template<typename Page>
void Build(benchmark::State &state)
{
    for (auto _ : state) {
        Page page(Device);
        page.resize(300, 900);
        page.show();
        const QPixmap frame = page.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["entries"] = EntryCount;
}
BENCHMARK(Build<WsChatsBoxPage>)->Unit(benchmark::kMillisecond);
BENCHMARK(Build<WsContactBoxPage>)->Unit(benchmark::kMillisecond);

// "Customer 1234" typed key by key, then erased; each key filters all 5,000 keys and repaints.
template<typename Page>
void FilterWhileTyping(benchmark::State &state, const Settings::Key<QString> &search)
{
    Page page(Device);
    page.resize(300, 900);
    page.show();
    const QString typed = QStringLiteral("Customer 1234");
    int keys = 0;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            search.set(typed.left(n));
            page.list()->viewport()->repaint();
            ++keys;
        }
        search.set(QString());
    }
    state.counters["keys/s"] = benchmark::Counter(keys, benchmark::Counter::kIsRate);
    state.counters["shown"] = double(page.shown().size());
}
void FilterChats(benchmark::State &state)
{
    FilterWhileTyping<WsChatsBoxPage>(state, WorkspaceKeys::searchWsChat);
}
void FilterContacts(benchmark::State &state)
{
    FilterWhileTyping<WsContactBoxPage>(state, WorkspaceKeys::searchWsContact);
}
BENCHMARK(FilterChats)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterContacts)->Unit(benchmark::kMillisecond);

template<typename Page>
void Scroll(benchmark::State &state)
{
    Page page(Device);
    page.resize(300, 900);
    page.show();
    page.grab();
    int frames = 0;
    for (auto _ : state)
        frames += ListBench::scrollThrough(page.list(), 570);
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(Scroll<WsChatsBoxPage>)->Unit(benchmark::kMillisecond);
BENCHMARK(Scroll<WsContactBoxPage>)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, fillBoxes);
}
