// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// What a batch Submit leaves on the window's thread after the job went out: the run flag of every
// device it covers turned on (BusApi::apiBusTaskRunOn, as the submit does), over 1,004 and 5,000
// of 5,000 stored devices, while the workspace's device list, which follows the device box, is
// shown. The back-end is the stand-in, in this process (its answer is part of the figure). Counter
// "stall_ms": the longest the window's thread stopped answering from the call to its end and the
// repaint after it (StallProbe); under 100 ms, growing at most linearly with the devices covered.

#include "api/api_box.h"
#include "api/bus_api_batch.h"
#include "large_fleet.h"
#include "model/browser_model.h"
#include "page/workspace/ws_hosts_box.h"
#include "stall_probe.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"

#include <server.h>

#include <memory>

namespace {

std::unique_ptr<Standin::Server> &standin()
{
    static std::unique_ptr<Standin::Server> server;
    return server;
}

// The fleet in the boxes, and the client signed in at the stand-in.
void prepare()
{
    LargeFleet::fillBoxes();
    LargeFleet::listDevices(LargeFleet::Devices);
    standin() = std::make_unique<Standin::Server>();
    standin()->listen();
    Deployment deployment = Deployment::current();
    deployment.apiHost = standin()->baseUrl();
    deployment.directHost = standin()->baseUrl();
    Deployment::setCurrent(deployment);
    ApiBox::instance().setToken(standin()->state().openSession(1001));
}

void SubmitRunFlags(benchmark::State &state)
{
    const int n = int(state.range(0));
    QList<qint64> ids;
    for (int i = 0; i < n; ++i)
        ids << 10000 + i;
    WsHostsBox hosts;
    hosts.resize(320, 800);
    hosts.show();
    double worst = 0;
    qsizetype flagged = 0;
    for (auto _ : state) {
        bool done = false;
        worst = std::max(worst, StallProbe::longestGapUntil(
                                    [&] {
                                        [](QList<qint64> ids, bool *done) -> QCoro::Task<> {
                                            co_await BusApi::apiBusTaskRunOn(std::move(ids), {});
                                            *done = true;
                                        }(ids, &done);
                                    },
                                    [&] { return done; }));
        flagged = 0;
        for (const qint64 id : std::as_const(ids))
            if (const auto d = Boxes::browsers().find(id); d && d->taskRun)
                ++flagged;
        // Off again for the next turn, outside the figure.
        QList<QPair<qint64, BrowserModel>> off;
        for (BrowserModel d : Boxes::browsers().all())
            if (d.taskRun) {
                d.taskRun = false;
                off.append({d.id, d});
            }
        Boxes::browsers().putAll(off);
    }
    state.counters["stall_ms"] = worst;
    state.counters["devices"] = double(n);
    state.counters["flagged"] = double(flagged);
}
BENCHMARK(SubmitRunFlags)->Arg(1004)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, prepare);
}
