// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Only Qt Core and GoogleTest: programs that must load nothing of the application include it too.
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>

namespace MvTest {

// The variable that marks a child started by runsInOwnProcess, holding the one test it runs.
inline constexpr char OwnProcessVariable[] = "MV_TEST_OWN_PROCESS";

// For a test that needs a process of its own (what it proves holds once per process: a library not
// loaded yet, the first session bus Qt is given). Called first in the test's body:
//
//     if (MvTest::runsInOwnProcess())
//         return;
//
// In the program's own process it runs this same program once more with only this test, marked by
// OwnProcessVariable, relays the child's output, fails the test when the child did not pass it, and
// returns true: the body is not run here, so the program can run whole any number of times. In the
// child it returns false and the body runs. The child's environment is the program's, with the
// variables of `extra` set over it.
inline bool runsInOwnProcess(const QProcessEnvironment &extra = QProcessEnvironment())
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    if (qEnvironmentVariable(OwnProcessVariable) == name)
        return false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(OwnProcessVariable), name);
    environment.insert(extra);
    // The child runs this one test once, and writes no report of its own over the parent's.
    for (const char *variable : {"GTEST_FILTER", "GTEST_REPEAT", "GTEST_OUTPUT", "GTEST_SHUFFLE", "GTEST_BREAK_ON_FAILURE"})
        environment.remove(QString::fromLatin1(variable));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_repeat=1")});
    if (!child.waitForStarted(-1)) {
        ADD_FAILURE() << "the test's own process does not start: " << child.errorString().toStdString();
        return true;
    }
    // No limit of its own: the child ends when its test does, and ctest bounds the whole.
    child.waitForFinished(-1);
    const QByteArray output = child.readAll();
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
    std::fflush(stdout);

    if (child.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the test's own process crashed (" << child.errorString().toStdString() << ")";
        return true;
    }
    if (child.exitCode() != 0) {
        ADD_FAILURE() << "the test failed in its own process (exit status " << child.exitCode() << ")";
        return true;
    }
    // A child that ran nothing (a filter that matched no test) passes too; it proves nothing.
    if (output.contains("[  SKIPPED ] 1 test")) {
        [] { GTEST_SKIP() << "skipped in its own process"; }();
        return true;
    }
    if (!output.contains("[  PASSED  ] 1 test."))
        ADD_FAILURE() << "the test's own process did not run it";
    return true;
}

} // namespace MvTest
