// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "build_paths.h"
#include "download/download_host.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/deployment.h"
#include "util/config/mv.h"
#include "util/config/mv_downloads.h"
#include "util/config/tools_paths.h"
#include "util/helpers/components.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace MvTest {

// Open, empty boxes in a fresh documents folder; the download host serving the stand-in archives
// on loopback; the deployment pointing at it with the digests it publishes; the progress keys
// recorded as they are written.
class ComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        host = std::make_unique<Standin::DownloadHost>(hostFolder.path(), MvTest::helperPrograms());
        host->listen();
        Deployment deployment = Deployment::defaults();
        deployment.downloadHostDirect = host->baseUrl();
        Deployment::setCurrent(deployment);
        useHostDigests();
        // Every write as it happens (the keys' own listeners run later and may see a newer value).
        QObject::connect(&Settings::box(), &Box::changed, &context, [this](const QStringList &keys) {
            if (keys.contains(Settings::libTarget.name()))
                targets.append(Settings::libTarget.get());
            if (keys.contains(Settings::libProcess.name()))
                processes.append(Settings::libProcess.get());
        });
        Tools::setComponentHooks({[this] { ++loginShown; }, [this] { ++restarts; }});
    }
    void TearDown() override
    {
        Tools::setComponentHooks({});
        Deployment::setCurrent(Deployment::defaults());
        Config::setComponentDigests({});
        Mv::resetForTest();
        MvTest::closeStore();
    }

    // The deployment's digests are those the host publishes now (a mode may change them).
    void useHostDigests()
    {
        Mv::resetForTest();
        Config::setComponentDigests(host->digests());
    }

    Libx lib(const char *key) const { return Config::coreLib().value(QString::fromLatin1(key)); }

    void signIn() const
    {
        LoginModel user;
        user.id = 7;
        user.phone = 5550100;
        Settings::user.set(user);
    }

    TempFolder documents;
    TempFolder hostFolder;
    std::unique_ptr<Standin::DownloadHost> host;
    QObject context;
    QStringList targets;
    QList<qint64> processes;
    int loginShown = 0;
    int restarts = 0;
};

} // namespace MvTest
