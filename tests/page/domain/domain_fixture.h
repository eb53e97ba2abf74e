// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "hall_fixture.h"
#include "page/domain/domain_pages.h"
#include "page/routes/screen_registry.h"
#include "sites/demo_sites.h"
#include "util/config/tools_paths.h"
#include "util/domain/domain_job.h"
#include "util/domain/domain_keys.h"
#include "util/domain/domain_store.h"
#include "util/net/local_ip.h"
#include "util/store/database.h"

// The domain search screen in the signed-in hall, its job fetching from the robot stand-in's
// generated sites and storing into a database of the test's own.
class DomainScreenFixture : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        registerDomainScreens(ScreenRegistry::instance());
        Tools::database().openDomainDatabase(documents.file(QStringLiteral("domain.so")));
        DomainResults::clear(Tools::database());
        saved = Tools::lanOptions();
        Tools::LanOptions lan = saved;
        lan.robotPort = robot.listen();
        Tools::setLanOptions(lan);
    }
    void TearDown() override
    {
        Tools::stopDomainTask();
        MvTest::spin(std::chrono::milliseconds(50));
        Tools::setDomainJobTimings({});
        Tools::setLanOptions(saved);
        DomainStore::finish();
        Tools::database().close();
        HallFixture::TearDown();
    }

    DomainBoxPage *openDomainSearch()
    {
        openHall();
        router->push(QStringLiteral("/global_search"));
        DomainBoxPage *page = nullptr;
        waitUntil([&] { return (page = view->findChild<DomainBoxPage *>()) != nullptr; });
        return page;
    }

    Standin::RobotSites robot;
    Tools::LanOptions saved;
};
