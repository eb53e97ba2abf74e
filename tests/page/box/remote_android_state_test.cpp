// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/box/remote_android_state.h"
#include "phone_box_fixture.h"
#include "service/box/myt_sim_ext.h"

using namespace MvTest;

namespace {

class RemoteAndroidStateTest : public BoxTest::BoxFixture
{
protected:
    void SetUp() override
    {
        BoxFixture::SetUp();
        box->containers = {{QStringLiteral("c0ffee_3_Seat three"), 3, QStringLiteral("running"), {}},
                           {QStringLiteral("c0ffee_1_Other"), 1, QStringLiteral("exited"), {}}};
        box->screenshots = {QStringLiteral("iVBORw0KGgo=")};
        phone.id = 403;
        phone.name = QStringLiteral("Seat three");
        phone.mip = boxIp();
        phone.mnum = 3;
        phone.managerId = 7;
        phone.isOnline = true;
    }

    AndroidModel phone;
};

// The container is the one with the phone's name on the phone's position; once found, the
// pictures come from it, and the upkeep actions reach that container.
TEST_F(RemoteAndroidStateTest, FindsTheContainerAndActsOnIt)
{
    RemoteAndroidState state(phone);
    EXPECT_FALSE(waitTask(state.screenshot()).ok) << "no picture before the container is known";
    EXPECT_TRUE(box->routesAsked().isEmpty());
    ASSERT_TRUE(waitTask(state.findContainer()));
    ASSERT_TRUE(state.container());
    EXPECT_EQ(state.container()->fname, QStringLiteral("c0ffee_3_Seat three"));
    const MytApi::Screenshot shot = waitTask(state.screenshot());
    EXPECT_TRUE(shot.ok) << shot.msg.toStdString();
    EXPECT_EQ(box->requests().last().segments.mid(1, 2), (QStringList{boxIp(), "c0ffee_3_Seat three"}));

    box->clearRequests();
    const ApiResult granted = waitTask(RemoteAndroidState::grantAll(*state.container()));
    EXPECT_TRUE(granted.ok) << granted.msg.toStdString();
    const QStringList packages = QStringList{MytApi::companionPackage()} + MytSimModelExt::socialApps();
    QStringList asked;
    for (const Standin::PhoneBox::Request &r : box->requests())
        if (r.segments.first() == QLatin1String("set_app_permissions")) {
            EXPECT_EQ(r.segments.mid(1, 2), (QStringList{boxIp(), "c0ffee_3_Seat three"}));
            asked << r.segments.last();
        }
    EXPECT_EQ(asked, packages);

    // A box that refuses names each package that failed, one a line.
    box->codes[QStringLiteral("set_app_permissions")] = 3;
    const ApiResult refused = waitTask(RemoteAndroidState::grantAll(*state.container()));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg.count(QLatin1Char('\n')), packages.size() - 1);
    EXPECT_TRUE(refused.msg.startsWith(MytApi::companionPackage() + QStringLiteral(": ")));
}

// A phone whose name or position the box does not hold has no container, and no picture comes.
TEST_F(RemoteAndroidStateTest, ABoxWithoutThePhonesContainerGivesNone)
{
    AndroidModel moved = phone;
    moved.mnum = 1;
    RemoteAndroidState state(moved);
    EXPECT_FALSE(waitTask(state.matched()));
    EXPECT_FALSE(waitTask(state.findContainer()));
    EXPECT_FALSE(state.container());
    EXPECT_FALSE(waitTask(state.screenshot()).ok);
    EXPECT_EQ(box->routesAsked(), (QStringList{"get", "get"})) << "the listings only";
}

// A state deleted while its look-up waits keeps nothing, and the look-up still ends.
TEST_F(RemoteAndroidStateTest, DeletedWhileTheLookUpWaits)
{
    box->delays[QStringLiteral("get")] = std::chrono::milliseconds(300);
    auto state = std::make_unique<RemoteAndroidState>(phone);
    auto waiting = state->findContainer();
    state.reset();
    EXPECT_FALSE(waitTask(std::move(waiting)));
}

} // namespace
