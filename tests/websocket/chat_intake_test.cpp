// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "websocket/chat_intake.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

// A read that ends when the test says so: the coroutine waiting on it resumes right there.
class Gate
{
public:
    bool await_ready() const noexcept { return m_open; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { m_waiting = waiting; }
    void await_resume() const
    {
        if (m_fails)
            throw std::runtime_error("the back-end did not answer");
    }

    void open(bool fails = false)
    {
        m_open = true;
        m_fails = fails;
        if (auto waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

private:
    bool m_open = false;
    bool m_fails = false;
    std::coroutine_handle<> m_waiting;
};

// The intake over fakes: chats listed as known, reads held at their gates, landings noted as
// "<chat key>/<message id>".
struct IntakeFixture
{
    QSet<QString> known;
    std::map<QString, Gate> gates; // by read key
    QStringList reads;             // read keys, in the order they started
    QStringList landed;
    QList<int> batches; // messages per landing
    QList<std::function<void()>> turns; // later slices asked for, run when the test says so

    ChatIntake intake{ChatIntake::Hooks{
        [this](const QString &chat) { return known.contains(chat); },
        [this](QString chat) -> QCoro::Task<> {
            const QString key = ChatIntake::readKeyOf(chat);
            reads << key;
            co_await gates[key];
        },
        [this](const QList<ChatIntake::Incoming> &messages) {
            batches << int(messages.size());
            for (const ChatIntake::Incoming &m : messages)
                landed << m.chatKey + QLatin1Char('/') + m.message.id;
        },
        [this](std::function<void()> next) { turns << std::move(next); }}};

    // One turn of the event loop: the slice asked for last time.
    void turn()
    {
        ASSERT_FALSE(turns.isEmpty());
        turns.takeFirst()();
    }

    void take(const QString &chat, const QString &id)
    {
        WsMessage message;
        message.id = id;
        intake.take(chat, message);
    }
};

TEST(ChatIntake, ABurstReadsEachDeviceOnceAndLandsItsMessagesInTheirOrder)
{
    IntakeFixture f;
    f.known.insert(QStringLiteral("9:100"));
    f.take(QStringLiteral("7:100"), QStringLiteral("a"));
    f.take(QStringLiteral("8:200"), QStringLiteral("b"));
    f.take(QStringLiteral("7:101"), QStringLiteral("c"));
    f.take(QStringLiteral("9:100"), QStringLiteral("d")); // known: lands at once
    f.take(QStringLiteral("7:g_55"), QStringLiteral("e")); // the device's groups are another read
    f.take(QStringLiteral("7:100"), QStringLiteral("f"));

    EXPECT_EQ(f.reads, (QStringList{"contact:7", "contact:8", "group:7"}));
    EXPECT_EQ(f.landed, QStringList{"9:100/d"});
    EXPECT_EQ(f.intake.waiting(), 5);

    f.gates["contact:7"].open();
    EXPECT_EQ(f.landed, (QStringList{"9:100/d", "7:100/a", "7:101/c", "7:100/f"}));
    EXPECT_EQ(f.batches.last(), 3) << "a device's messages land together";
    f.gates["contact:8"].open();
    f.gates["group:7"].open();
    EXPECT_EQ(f.landed.mid(4), (QStringList{"8:200/b", "7:g_55/e"}));
    EXPECT_EQ(f.intake.waiting(), 0);
    EXPECT_EQ(f.intake.reading(), 0);
    EXPECT_EQ(f.reads.size(), 3) << "no device was read twice";
}

TEST(ChatIntake, AtMostABoundOfDevicesIsReadAtATimeTheOthersInTurn)
{
    IntakeFixture f;
    const int devices = ChatIntake::MaxReads + 2;
    for (int d = 1; d <= devices; ++d)
        f.take(QStringLiteral("%1:100").arg(d), QStringLiteral("m%1").arg(d));
    EXPECT_EQ(f.reads.size(), ChatIntake::MaxReads);
    EXPECT_EQ(f.intake.reading(), ChatIntake::MaxReads);

    f.gates["contact:2"].open();
    EXPECT_EQ(f.landed, QStringList{"2:100/m2"});
    ASSERT_EQ(f.reads.size(), ChatIntake::MaxReads + 1);
    EXPECT_EQ(f.reads.last(), QStringLiteral("contact:%1").arg(ChatIntake::MaxReads + 1)) << "the next in the order they came";

    for (int d = 1; d <= devices; ++d)
        f.gates[QStringLiteral("contact:%1").arg(d)].open();
    EXPECT_EQ(f.landed.size(), devices);
    EXPECT_EQ(f.reads.size(), devices);
    EXPECT_EQ(f.intake.reading(), 0);
}

TEST(ChatIntake, AChatKnownMeanwhileStillLandsBehindItsWaitingMessage)
{
    IntakeFixture f;
    f.take(QStringLiteral("7:100"), QStringLiteral("first"));
    // Another way (the inbox choosing the device) read the device: the chat is known now, but its
    // first message has not landed yet.
    f.known.insert(QStringLiteral("7:100"));
    f.take(QStringLiteral("7:100"), QStringLiteral("second"));
    EXPECT_TRUE(f.landed.isEmpty());
    f.gates["contact:7"].open();
    EXPECT_EQ(f.landed, (QStringList{"7:100/first", "7:100/second"}));

    f.take(QStringLiteral("7:100"), QStringLiteral("third"));
    EXPECT_EQ(f.landed.last(), QStringLiteral("7:100/third")) << "nothing waits any more: it lands at once";
    EXPECT_EQ(f.reads.size(), 1);
}

TEST(ChatIntake, AFailedReadLandsTheMessagesAndTheNextMessageReadsAgain)
{
    IntakeFixture f;
    f.take(QStringLiteral("7:100"), QStringLiteral("a"));
    f.take(QStringLiteral("7:101"), QStringLiteral("b"));
    f.gates["contact:7"].open(/*fails=*/true);
    EXPECT_EQ(f.landed, (QStringList{"7:100/a", "7:101/b"})) << "nothing received is lost";
    EXPECT_EQ(f.intake.reading(), 0);

    f.gates.erase(QStringLiteral("contact:7"));
    f.take(QStringLiteral("7:100"), QStringLiteral("c"));
    EXPECT_EQ(f.reads, (QStringList{"contact:7", "contact:7"})) << "the chat is still unknown: read again";
    f.gates["contact:7"].open();
    EXPECT_EQ(f.landed.last(), QStringLiteral("7:100/c"));
}

TEST(ChatIntake, AReadThatEndsAtOnceLandsTheMessageAtOnce)
{
    IntakeFixture f;
    f.gates["contact:7"].open(); // the store held a fresh copy: nothing to wait for
    f.take(QStringLiteral("7:100"), QStringLiteral("a"));
    EXPECT_EQ(f.landed, QStringList{"7:100/a"});
    EXPECT_EQ(f.intake.waiting(), 0);
    EXPECT_EQ(f.intake.reading(), 0);
}

TEST(ChatIntake, ADeviceWithManyWaitingMessagesLandsThemASliceATurnInTheirOrder)
{
    IntakeFixture f;
    const qsizetype total = 2 * ChatIntake::LandPerTurn + 5;
    QStringList sent;
    for (qsizetype i = 0; i < total; ++i) {
        const QString chat = QStringLiteral("7:%1").arg(100 + i % 3);
        f.take(chat, QString::number(i));
        sent << chat + QLatin1Char('/') + QString::number(i);
    }
    f.gates["contact:7"].open();
    EXPECT_EQ(f.landed.size(), ChatIntake::LandPerTurn) << "the first slice lands at once";
    EXPECT_EQ(f.intake.landing(), total - ChatIntake::LandPerTurn);
    ASSERT_EQ(f.turns.size(), 1);

    // A message of a chat that still has messages to land waits behind them, known or not; a chat
    // with nothing left to land takes its message at once.
    f.known.insert(QStringLiteral("7:100"));
    f.take(QStringLiteral("7:100"), QStringLiteral("late"));
    sent << QStringLiteral("7:100/late");
    f.known.insert(QStringLiteral("9:100"));
    f.take(QStringLiteral("9:100"), QStringLiteral("other"));
    EXPECT_EQ(f.landed.last(), QStringLiteral("9:100/other"));
    f.landed.removeLast();
    f.batches.removeLast();

    f.turn();
    EXPECT_EQ(f.landed.size(), 2 * ChatIntake::LandPerTurn);
    ASSERT_EQ(f.turns.size(), 1) << "one slice asked for at a time";
    f.turn();
    EXPECT_TRUE(f.turns.isEmpty());
    EXPECT_EQ(f.landed, sent);
    EXPECT_EQ(f.batches, (QList<int>{int(ChatIntake::LandPerTurn), int(ChatIntake::LandPerTurn), 6}));
    EXPECT_EQ(f.intake.landing(), 0);

    f.take(QStringLiteral("7:100"), QStringLiteral("after"));
    EXPECT_EQ(f.landed.last(), QStringLiteral("7:100/after")) << "nothing left to land: at once";
    EXPECT_EQ(f.reads.size(), 1);
}

TEST(ChatIntake, AReadEndingWhileASliceIsDueLandsBehindTheEarlierMessages)
{
    IntakeFixture f;
    for (qsizetype i = 0; i < ChatIntake::LandPerTurn + 1; ++i)
        f.take(QStringLiteral("7:100"), QString::number(i));
    f.take(QStringLiteral("8:100"), QStringLiteral("b"));
    f.gates["contact:7"].open();
    f.gates["contact:8"].open();
    EXPECT_EQ(f.landed.size(), ChatIntake::LandPerTurn) << "the second device waits for the slice due";
    ASSERT_EQ(f.turns.size(), 1);
    f.turn();
    EXPECT_EQ(f.landed.mid(ChatIntake::LandPerTurn),
              (QStringList{QStringLiteral("7:100/%1").arg(ChatIntake::LandPerTurn), "8:100/b"}));
    EXPECT_TRUE(f.turns.isEmpty());
}

TEST(ChatIntake, SlicesDueWhenTheIntakeGoesAreDropped)
{
    IntakeFixture *gone = new IntakeFixture;
    for (qsizetype i = 0; i < ChatIntake::LandPerTurn + 1; ++i)
        gone->take(QStringLiteral("7:100"), QString::number(i));
    gone->gates["contact:7"].open();
    ASSERT_EQ(gone->turns.size(), 1);
    const std::function<void()> due = gone->turns.takeFirst();
    delete gone;
    due(); // the intake is gone: nothing runs
}

} // namespace
