// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "model/topic.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "websocket/browser_devices.h"

// A signed-in client with its channel open to the stand-in, the launcher's device list installed as
// the composition root installs it.
class ChannelFixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        BrowserDevices::install({[](qint64 age) { return Sync::syncAllBrowserDevice(age); },
                                 [](BrowserModel device) { return BrowserExt::syncFBrowser(std::move(device)); }});
        const ApiResult result = run(Session::instance().signIn(ApiTest::digest(ApiTest::DemoPassword),
                                                                ApiTest::DemoPhone, QStringLiteral("US")));
        ASSERT_TRUE(result.ok) << result.msg.toStdString();
        ASSERT_TRUE(waitUntil([&] { return server->channels().clients() == 1; }));
        // The synchronisations the sign-in starts once connected make no calls inside a test's own.
        ASSERT_TRUE(waitUntil([] { return Sync::afterSignInRunning() == 0; })) << "the sign-in's synchronisations ended";
    }

    void TearDown() override
    {
        BrowserDevices::install({});
        ApiFixture::TearDown();
    }

    // Pushes a marker translation after the frames under test and waits for it: frames arrive in
    // order, so everything pushed before has been handled once the marker is stored.
    void settle()
    {
        const QString marker = QStringLiteral("marker %1").arg(++m_markers);
        server->channels().push(315, QStringLiteral(R"({"to":"xx","trans_result":[{"src":"%1","dst":"done"}]})").arg(marker));
        ASSERT_TRUE(waitUntil([&] { return Settings::box().contains(Topic::msgTrId(marker, QStringLiteral("xx"))); }));
    }

private:
    int m_markers = 0;
};
