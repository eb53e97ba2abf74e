// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The first run on a computer the back-end does not know yet: its manager record is made when the
// manager channel connects, and only then is the demo's hosted device given to it. The device list
// shown since the sign-in must follow by itself: the device becomes local without a Refresh.
#include "app_fixture.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_list_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "websocket/manager_socket.h"

#include <QListView>

namespace {

using namespace std::chrono_literals;

const QString Hosted = QStringLiteral("b-351");

class FirstRunApp : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The demo's devices, but no manager record of this computer yet.
        server.state().addDemoRunRows(Standin::State::demoData());
    }
};

TEST_F(FirstRunApp, HostedDeviceBecomesLocalInTheShownListWithoutARefresh)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    BrowserBoxPage *list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        list = view->findChild<BrowserBoxPage *>();
        return list && list->model()->ids().contains(351);
    })) << "the device list shows the demo devices";

    ASSERT_TRUE(waitUntil([] { return ManagerSocket::instance().isOpen(); })) << "the manager channel";
    ASSERT_TRUE(waitUntil([] { return FBrowserModelExt::profile(Hosted).has_value(); }))
        << "the hosted device got its local profile";
    const std::optional<BrowserModel> device = BrowserListModel::record(351);
    ASSERT_TRUE(device.has_value());
    EXPECT_NE(device->managerId, 0) << "the stored record names this computer";
    EXPECT_TRUE(BrowserExt::isLocal(*device));
    EXPECT_TRUE(list->model()->ids().contains(351));
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("b-352")).has_value()) << "hosted elsewhere";
}

} // namespace
