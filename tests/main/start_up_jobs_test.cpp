// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "main/start_up_jobs.h"
#include "util/domain/domain_keys.h"
#include "util/helpers/helper_processes.h"
#include "util/store/settings.h"

#include <log_text.h>
#include <stdexcept>
#include <wait.h>

namespace {

class StartUpJobsTest : public AppTest::AppFixture
{
};

// Profiles that cannot be stopped, as after a crash of their helper.
class StuckProfiles : public BrowserProfileStops
{
public:
    QCoro::Task<> stopAll() override
    {
        throw std::runtime_error("a profile of the last run does not stop");
        co_return;
    }
    QCoro::Task<> autoStopDeadProxies() override { co_return; }
};

// A failure while the one-second job stops what the last run left running is written to the log
// and ends that block only: the marks of the last run (a video mix's progress, a model download,
// a listing synchronisation) are cleared all the same.
TEST_F(StartUpJobsTest, AFailedCleanUpIsLoggedAndTheLastRunsMarksStillGo)
{
    StuckProfiles stuck;
    Tools::setBrowserProfileStops(&stuck);
    Settings::videoMixProcess.set(0.5);
    Settings::aiDonwload.set(QStringLiteral("model"));
    Settings::quentaSync.set(true);

    MvTest::waitTask(StartUpJobs::afterOneSecond());
    // The shut-down stops no profile through a hook that is gone.
    Tools::setBrowserProfileStops(nullptr);

    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);
    EXPECT_EQ(Settings::aiDonwload.get(), QString());
    EXPECT_FALSE(Settings::quentaSync.get());
    EXPECT_TRUE(MvTest::logText().contains(QStringLiteral("a profile of the last run does not stop")));
}

// The one-second job resets the domain list's install state before it starts the component check
// and clears the model download, and the listing synchronisation's mark last.
TEST_F(StartUpJobsTest, TheOneSecondJobWritesItsMarksInItsOrder)
{
    QStringList written;
    QObject context;
    for (const QString &key : {Settings::videoMixProcess.name(), DomainKeys::installProcess.name(),
                               Settings::aiDonwload.name(), Settings::quentaSync.name()})
        Settings::box().listen({key}, &context, [&written, key] { written.append(key); });

    MvTest::waitTask(StartUpJobs::afterOneSecond());

    // The listeners hear of each write on the event loop, in the order of the writes.
    EXPECT_TRUE(MvTest::waitUntil([&] { return written.size() >= 4; }));
    EXPECT_EQ(written.join(QLatin1Char(' ')).toStdString(), "video_mix_process domain_process aiDonwload quenta_sync");
}

} // namespace
