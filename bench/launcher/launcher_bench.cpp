// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The browser launcher with the helper and browser stand-ins: one profile from launch to ready and
// its stop, and 20 profiles launched one after the other. Each launch waits for the helper's own
// start (it answers once its browser runs), never for a fixed pause.

#include "model/fbrowser_model.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "service/launcher/launcher_hooks.h"
#include "service/launcher/launcher_options.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/net/ports.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

template<typename T>
T finish(QCoro::Task<T> task)
{
    std::optional<T> out;
    QCoro::waitFor([&]() -> QCoro::Task<> { out = co_await std::move(task); }());
    return *out;
}

// Boxes in a temporary folder, the helper and browser stand-ins installed, the launcher as at
// start-up.
class Rig
{
public:
    Rig()
    {
        Tools::setAppDocDir(m_documents.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
        Config::resetCoreLibForTest();
        ProcessRegistry::resetForTest();
        for (const auto &[key, program] : {std::pair{"ornis", "ornis"}, std::pair{"browser", "browser"}}) {
            const Libx lib = Config::coreLib().value(QLatin1String(key));
            QDir().mkpath(QFileInfo(lib.filePath).path());
            ok = ok && QFile::copy(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../standin/programs/")) + QLatin1Char('/') + QLatin1String(program), lib.filePath);
        }
        Launcher::install();
        Tools::PortSearch search;
        search.isFree = [](quint16 port) -> QCoro::Task<bool> {
            QTcpServer probe;
            co_return probe.listen(QHostAddress::LocalHost, port);
        };
        search.recordedPorts = &FBrowserModelExt::recordedPorts;
        Tools::setPortSearch(search);
        LauncherOptions o;
        o.pollInterval = 5ms;
        Launcher::setOptions(o);
    }

    ~Rig()
    {
        qDeleteAll(Config::shellWeb());
        Config::shellWeb().clear();
        Tools::setPortSearch({});
        Tools::setBrowserProfileStops(nullptr);
        ProcessRegistry::resetForTest();
        DBUtil::close();
        DBUtil::setKeyStore(nullptr);
    }

    // A profile without proxy whose location is known, so a launch asks nothing of the network.
    static FBrowserModel profile(int n)
    {
        FBrowserModel p;
        p.uuid = QStringLiteral("bench-%1").arg(n);
        p.name = p.uuid;
        p.home = QStringLiteral("about:blank");
        p.headless = true;
        p.latitude = 1.3;
        p.longitude = 103.8;
        p.ipTimezone = QStringLiteral("Asia/Singapore");
        FBrowserModelExt::save(p);
        return p;
    }

    bool ok = true;

private:
    QTemporaryDir m_documents;
};

void BM_LaunchToReadyAndStop(benchmark::State &state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the stand-ins are not built");
        return;
    }
    Rig::profile(1);
    for (auto _ : state) {
        const ApiResult launched = finish(FBrowserModelExt::launchBrowser(*FBrowserModelExt::profile(QStringLiteral("bench-1"))));
        if (!launched.ok) {
            state.SkipWithError(qPrintable(launched.msg));
            break;
        }
        QCoro::waitFor(FBrowserModelExt::stop(*FBrowserModelExt::profile(QStringLiteral("bench-1"))));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LaunchToReadyAndStop)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwentyProfilesInTurn(benchmark::State &state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the stand-ins are not built");
        return;
    }
    for (int n = 0; n < 20; ++n)
        Rig::profile(n);
    for (auto _ : state) {
        for (const FBrowserModel &p : FBrowserModelExt::profiles()) {
            if (!finish(FBrowserModelExt::launchBrowser(p)).ok) {
                state.SkipWithError("a launch failed");
                return;
            }
        }
        state.PauseTiming();
        QCoro::waitFor(Tools::stopAll());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_TwentyProfilesInTurn)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
