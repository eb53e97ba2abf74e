// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bridge/native_lib.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <wait.h>

using MvTest::waitTask;

namespace {

QString built(const char *name)
{
    // Test programs are built into the same folder as the libraries.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

TEST(NativeLib, LoadsGreetsAndTestsPorts)
{
    NativeLib bridge;
    waitTask(bridge.init({built("libmorvane_native.so")}));
    ASSERT_TRUE(bridge.isInitialized());
    EXPECT_TRUE(bridge.greet().contains(QLatin1String(NativeLib::GreetName)));

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::Any, 0));
    const quint16 port = server.serverPort();
    EXPECT_FALSE(waitTask(bridge.portIsFree(port)));
    server.close();
    EXPECT_TRUE(waitTask(bridge.portIsFree(port)));

    EXPECT_THROW(waitTask(bridge.init({built("libmorvane_native.so")})), StateError) << "a second init is an error";
}

// A new start in the same process: a call still waiting when the bridge shuts down fails instead
// of waiting for ever, and the bridge starts again on the library it already holds.
TEST(NativeLib, ShutDownEndsWaitingCallsAndInitRunsAgain)
{
    NativeLib bridge;
    waitTask(bridge.init({built("libmorvane_native.so")}));
    auto waiting = bridge.portIsFree(8081);
    bridge.shutDown();
    EXPECT_FALSE(bridge.isInitialized());
    EXPECT_THROW(waitTask(std::move(waiting)), StateError);
    EXPECT_THROW(bridge.greet(), StateError);

    waitTask(bridge.init({QStringLiteral("/nonexistent/libmorvane_native.so")}));
    ASSERT_TRUE(bridge.isInitialized());
    EXPECT_TRUE(bridge.greet().contains(QLatin1String("ready")));
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::Any, 0));
    EXPECT_FALSE(waitTask(bridge.portIsFree(server.serverPort())));
}

TEST(NativeLib, CallsBeforeInitFailWithoutReachingTheLibrary)
{
    NativeLib bridge;
    try {
        waitTask(bridge.portIsFree(8081));
        FAIL() << "portIsFree before init must fail";
    } catch (const StateError &e) {
        EXPECT_NE(std::string(e.what()).find("not initialised"), std::string::npos);
    }
    EXPECT_THROW(bridge.greet(), StateError);
}

TEST(NativeLib, MissingOrOutOfStepLibraryFailsClearly)
{
    struct Case
    {
        const char *name;
        QStringList candidates;
        const char *expected;
    };
    const Case cases[] = {
        {"missing", {QStringLiteral("/nonexistent/libmorvane_native.so")}, "not found"},
        {"out of step", {built("libmorvane_native_stale.so")}, "out of step"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NativeLib bridge;
        try {
            waitTask(bridge.init(c.candidates));
            FAIL() << "init must fail";
        } catch (const StateError &e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_FALSE(bridge.isInitialized());
    }
}

} // namespace
