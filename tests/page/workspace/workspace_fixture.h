// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/whatsapp_sync.h"
#include "app_fixture.h"
#include "model/browser_model.h"
#include "page/workspace/ws_chat_info.h"

#include <memory>

namespace WorkspaceTest {

// The inbox screens signed in against the stand-in, with the demo WhatsApp device 302 stored.
class WorkspaceFixture : public AppTest::AppFixture
{
protected:
    static constexpr qint64 deviceId = 302;
    static inline const QString contactKey = QStringLiteral("302:15555550188");

    void storeDevice()
    {
        BrowserModel device;
        device.id = deviceId;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        MvTest::store().browser->putRecord(QString::number(deviceId), device);
    }

    // Shows a panel at the size given; whether it filled itself from what it asked for.
    template<typename Panel>
    static bool shownFilled(Panel &panel, QSize size)
    {
        panel.resize(size);
        panel.show();
        return MvTest::waitUntil([&] { return panel.filled(); });
    }

    // Signs in, stores the device, loads its contacts and shows the panel of Ana's chat.
    std::unique_ptr<WsChatInfo> openContactPanel()
    {
        signIn();
        storeDevice();
        MvTest::waitTask(Sync::syncAllContactByNumber(deviceId, 0));
        auto panel = std::make_unique<WsChatInfo>(contactKey);
        panel->resize(600, 700);
        panel->show();
        return panel;
    }

    // Signs in, stores the device and loads its groups (Customers, 302:g_501, among them).
    void loadGroups()
    {
        signIn();
        storeDevice();
        MvTest::waitTask(Sync::syncAllChatGroupByNumber(deviceId, 0));
    }
};

} // namespace WorkspaceTest
