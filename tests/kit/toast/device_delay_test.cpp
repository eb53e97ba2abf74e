// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/toast/device_delay.h"
#include "kit/toast/toast_slot.h"
#include "model/browser_model.h"
#include "toast_log.h"
#include "util/store/boxes.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

class DeviceDelayTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        screen.resize(600, 400);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        ToastSlot::instance().resetForTest();
        ApiFixture::TearDown();
    }

    QList<QJsonObject> measureOrders() const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(QStringLiteral("/robot_browser_op/send_task_to_robot")))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }

    ToastLog toasts;
    QWidget screen;
};

TEST_F(DeviceDelayTest, AnOnlineDeviceWithAProxyIsAskedToMeasureOthersAreTold)
{
    struct Case
    {
        const char *what;
        bool stored;
        qint64 proxy;
        bool online;
        QString (*toast)(); // none: nothing is said
    };
    const Case cases[] = {
        {"no longer stored", false, 5, true, nullptr},
        {"no proxy", true, 0, true, &S::proxyIsClose},
        {"offline", true, 5, false, &S::deviceDisonline},
        {"online with a proxy", true, 5, true, &S::b98},
    };
    qint64 id = 400;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        if (c.stored) {
            BrowserModel d;
            d.id = id;
            d.uuid = QStringLiteral("b-%1").arg(id);
            d.proxyId = c.proxy;
            d.isOnline = c.online;
            Boxes::browsers().put(id, d);
        }
        toasts.texts.clear();
        const qsizetype ordersBefore = measureOrders().size();
        DeviceOps::measureDelay(id, &screen);
        if (c.toast)
            EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(c.toast()); }));
        const bool asked = c.toast == &S::b98;
        if (asked) {
            ASSERT_TRUE(waitUntil([&] { return measureOrders().size() == ordersBefore + 1; }));
            const QJsonObject order = measureOrders().last();
            EXPECT_EQ(order.value(QStringLiteral("device_id")).toInteger(), id);
            EXPECT_EQ(order.value(QStringLiteral("cmd")).toInteger(), 1) << "the robot's measure command";
        }
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(measureOrders().size(), ordersBefore + (asked ? 1 : 0));
        if (!c.toast)
            EXPECT_TRUE(toasts.texts.isEmpty());
    }
}

} // namespace
