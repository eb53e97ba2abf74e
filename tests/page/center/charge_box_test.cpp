// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "page/center/balance/charge_box.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

class ChargeBoxTest : public CenterScreenTest<ChargeBox>
{
protected:
    // A screen whose polls come quickly; the tests wait for the polls, not for a time.
    void openBox()
    {
        box = std::make_unique<ChargeBox>(nullptr, 20ms);
        box->show();
        QObject::connect(box->flow()->timer(), &QTimer::timeout, box.get(), [this] { ++ticks; });
    }

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.startsWith(apiPath(prefix)))
                ++n;
        return n;
    }

    void send(const QString &amount)
    {
        box->amount()->setText(amount);
        box->findChild<QPushButton *>(QStringLiteral("chargeSend"))->click();
    }

    // Lets the timer tick a few more times.
    void letTick(int more = 5)
    {
        const int until = ticks + more;
        ASSERT_TRUE(waitUntil([&] { return ticks >= until; }));
        ASSERT_TRUE(settleRequests());
    }

    QJsonObject *order(qint64 id)
    {
        for (QJsonObject &r : server->state().balance)
            if (r.value(QStringLiteral("id")).toInteger() == id)
                return &r;
        return nullptr;
    }

    std::unique_ptr<ChargeBox> &box = page;
    int ticks = 0;
};

TEST_F(ChargeBoxTest, AmountsThatAreNotPositiveNumbersSendNothing)
{
    openBox();
    EXPECT_EQ(box->amount()->text(), QStringLiteral("200.00"));
    const std::pair<const char *, bool> cases[] = {{"abc", false}, {"", false}, {"0", true},  {"-5", true},
                                                   {"nan", true},  {"inf", true}, {"-inf", true}};
    for (const auto &[amount, told] : cases) {
        SCOPED_TRACE(amount);
        toasts.texts.clear();
        send(QString::fromLatin1(amount));
        letTick(2);
        EXPECT_EQ(count(QStringLiteral("/bus/pay_usdt")), 0);
        EXPECT_EQ(toasts.texts.contains(S::amountPositive()), told);
    }
    EXPECT_EQ(count(QStringLiteral("/bus/charge_detail")), 0) << "no order, no poll";
    EXPECT_EQ(box->flow()->state(), ChargeFlow::State::Idle);
}

TEST_F(ChargeBoxTest, APaidOrderIsToldOnceAndNoLongerPolled)
{
    openBox();
    send(QStringLiteral("50"));
    // The stand-in steps the order on each look: processing, then paid.
    ASSERT_TRUE(waitUntil([&] { return box->flow()->state() == ChargeFlow::State::Waiting; }));
    EXPECT_EQ(box->body()->currentIndex(), 1) << "the progress and Cancel show";
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::paySucc()); }));
    EXPECT_EQ(box->flow()->state(), ChargeFlow::State::Watching);
    EXPECT_EQ(box->body()->currentIndex(), 0);
    const int polls = count(QStringLiteral("/bus/charge_detail"));
    letTick();
    EXPECT_EQ(count(QStringLiteral("/bus/charge_detail")), polls) << "an ended order is not polled";
    EXPECT_EQ(toasts.texts.count(S::paySucc()), 1);
    EXPECT_TRUE(answered(QStringLiteral("/common/company_info"))) << "the balance is fetched again";
}

TEST_F(ChargeBoxTest, AnOrderPaidBeforeItsFirstPollIsStillTold)
{
    openBox();
    box->flow()->timer()->stop();
    send(QStringLiteral("20"));
    ASSERT_TRUE(waitUntil([&] { return box->flow()->chargeId() != 0; }));
    order(box->flow()->chargeId())->insert(QStringLiteral("statue"), 1); // the next look pays it
    box->flow()->timer()->start();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::paySucc()); }));
    EXPECT_EQ(box->flow()->state(), ChargeFlow::State::Watching);
}

TEST_F(ChargeBoxTest, CancelEndsTheWatchAndSaysSo)
{
    openBox();
    box->flow()->timer()->stop();
    send(QStringLiteral("30"));
    ASSERT_TRUE(waitUntil([&] { return box->flow()->chargeId() != 0; }));
    MvTest::waitTask(box->flow()->freshStatue()); // submitted -> processing
    ASSERT_EQ(box->flow()->state(), ChargeFlow::State::Waiting);
    box->findChild<QPushButton *>(QStringLiteral("chargeCancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::payCancel()); }));
    EXPECT_EQ(box->body()->currentIndex(), 0);
    EXPECT_EQ(order(box->flow()->chargeId())->value(QStringLiteral("statue")).toInteger(), 3);
    box->flow()->timer()->start();
    const int polls = count(QStringLiteral("/bus/charge_detail"));
    letTick();
    EXPECT_EQ(count(QStringLiteral("/bus/charge_detail")), polls);
    EXPECT_FALSE(toasts.texts.contains(S::paySucc()));
}

} // namespace
