// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"

#include "page/proxy/proxy_list_page.h"
#include "page/routes/screen_registry.h"

namespace {

class ProxyWiring : public AppTest::AppFixture
{
};

// The application's own start-up registers the pool screen on its route: the company centre's
// "Proxy" entry shows the pool, not the placeholder.
TEST_F(ProxyWiring, TheStartUpShowsThePoolOnItsRoute)
{
    EXPECT_TRUE(ScreenRegistry::instance().contains(QStringLiteral("ProxyListPage")));
    signIn();
    Navigation::go(QStringLiteral("/center/allproxy"));
    ProxyListPage *pool = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pool = view->findChild<ProxyListPage *>()) != nullptr; }))
        << "at " << Navigation::router()->location().toStdString();
    EXPECT_TRUE(waitUntil([&] { return pool->list()->state().total >= 0 && pool->isVisible(); }));
}

} // namespace
