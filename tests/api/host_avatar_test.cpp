// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"

#include "api/host_avatar.h"
#include "generated/l10n.h"

#include <QJsonObject>

namespace {

class ToastScreens : public ApiTest::FakeScreens
{
public:
    void showOkToast(const QString &text) override { okToasts << text; }
    void showFailToast(const QString &text) override { failToasts << text; }
    QStringList okToasts;
    QStringList failToasts;
};

class HostAvatarTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ApiBox::setScreens(&toastScreens);
    }
    ToastScreens toastScreens;
};

TEST_F(HostAvatarTest, OrdersTheDeviceToReadThePictureAndSaysHowItWent)
{
    EXPECT_TRUE(run(Avatars::syncHostAvatar(302, QStringLiteral("15555550188"))).ok);
    EXPECT_EQ(lastRequest().path, apiPath("/robot_browser_op/send_task_to_robot"));
    const QJsonObject order = bodyOf(lastRequest()).toObject();
    EXPECT_EQ(order.value(QStringLiteral("device_id")).toInteger(), 302);
    EXPECT_EQ(order.value(QStringLiteral("cmd")).toInteger(), 232);
    EXPECT_EQ(order.value(QStringLiteral("data")).toString(), QStringLiteral("15555550188"));
    EXPECT_EQ(toastScreens.okToasts, QStringList{S::c11()});

    // A device the company does not hold: the back-end's refusal is shown, no success.
    EXPECT_FALSE(run(Avatars::syncHostAvatar(999999, QStringLiteral("1"))).ok);
    EXPECT_EQ(toastScreens.okToasts.size(), 1);
    ASSERT_EQ(toastScreens.failToasts.size(), 1);
    EXPECT_FALSE(toastScreens.failToasts.first().isEmpty());
}

} // namespace
