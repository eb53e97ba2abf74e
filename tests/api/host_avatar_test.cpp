// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/host_avatar.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "model/topic.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDateTime>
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
    void TearDown() override
    {
        Avatars::setPictureReload({});
        ApiFixture::TearDown();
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

// The picture is fetched again through the window's avatar pictures, and only then is the new
// change time written, whether or not a picture came (the views read what is there).
TEST_F(HostAvatarTest, UpdateAvatarFetchesThePictureAgainThenAnnouncesTheChange)
{
    const QString address = Tools::wsNumberAvatarUrl(QStringLiteral("15555550188"));
    ASSERT_TRUE(address.endsWith(QStringLiteral("/avatar/15555550188.png"))) << address.toStdString();
    const Settings::Key<qint64> changed{Topic::photoChange(address), 0};
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives);
        changed.remove();
        QStringList reloaded;
        qint64 changeSeenByReload = -1;
        Avatars::setPictureReload([&](QString asked) -> QCoro::Task<bool> {
            reloaded << asked;
            changeSeenByReload = changed.get();
            co_return arrives;
        });
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        MvTest::waitTask(Avatars::updateAvatar(QStringLiteral("15555550188")));
        EXPECT_EQ(reloaded, QStringList{address});
        EXPECT_EQ(changeSeenByReload, 0) << "the change is announced after the picture is fetched";
        EXPECT_GE(changed.get(), before);
        EXPECT_LE(changed.get(), QDateTime::currentMSecsSinceEpoch());
    }

    // Signed out there is no address: nothing is fetched or written.
    Settings::user.remove();
    changed.remove();
    bool asked = false;
    Avatars::setPictureReload([&](QString) -> QCoro::Task<bool> {
        asked = true;
        co_return true;
    });
    MvTest::waitTask(Avatars::updateAvatar(QStringLiteral("15555550188")));
    EXPECT_FALSE(asked);
    EXPECT_EQ(changed.get(), 0);
}

} // namespace
