// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// The domain search job: a feeder reads the operator's own list or the global domain list into a
// small queue, workers have the local robot helper fetch each site, keep the pages that pass the
// content keywords and technologies, have the pool extract their contacts and store one row each,
// and a progress writer publishes the scan position. All of it runs on the event loop; only the
// page parsing runs in the pool. The status is the one signal between the panel and the job.
namespace Tools {

struct DomainJobState
{
    QString status = QStringLiteral("stop"); // "run" or "stop"
    quint64 run = 0;                          // raised at every start: tasks of an older run end
    QStringList queue;                        // entries waiting for a worker
    qint64 index = 0;                         // source entries taken so far, skipped ones included
    qint64 requestCount = 0;                  // one for each answer, one for each failed fetch step
    qint64 held = 0;                          // entries taken by workers, not yet finished
    QString lastError;                        // why the last run gave up, for the panel
};
DomainJobState &domainJob();

// The technologies offered to the operator, in this order.
const QStringList &domainTechFilter();

// The pauses of the job. Tests and benchmarks shorten them.
struct DomainJobTimings
{
    std::chrono::milliseconds feederWait{200};
    std::chrono::milliseconds drainWait{500};
    std::chrono::milliseconds idleWait{600};
    std::chrono::milliseconds takePause{100};
    std::chrono::milliseconds progressEvery{1000};
    int ownQueue = 10;
    int globalQueue = 5;
};
const DomainJobTimings &domainJobTimings();
void setDomainJobTimings(const DomainJobTimings &timings);

// Where the global list is read from; an empty path means the installed list.
void setDomainListPathForTest(const QString &path);

// Starts one run and completes when its feeder ends. warn shows a warning to the operator while
// the starting screen is still there (the caller decides).
QCoro::Task<> startExecDomainTask(std::function<void(const QString &)> warn = {});
// Ends the running job: every loop ends at its next look at the status.
void stopDomainTask();
// Whether a run is under way.
bool domainJobRunning();

// The pieces of the job, public for their tests.
// Keyword settings: split at line breaks and "||", trimmed, empty items dropped.
QStringList splitDomainKeywords(const QString &text);
// The own list as addresses: "http://" put in front of entries that do not begin with "http".
QStringList ownDomainEntries(const QString &text);
// Scan numbers as typed: start "" is -1 and a non-number 0; end "" or a non-number is 300,000,000.
qint64 domainStartNumber(const QString &text);
qint64 domainEndNumber(const QString &text);
// The first content-keyword line the page matches ("" when there are none); none when no line
// matches. A line with commas matches when the page holds every part.
std::optional<QString> matchContentKeywords(const QStringList &lines, const QString &page);
// The ending of a list line: the text after its last ".".
QString topLevelDomain(const QString &line);
// The address a worker asks the robot for, or none when it is no http or https address.
std::optional<QString> domainFetchAddress(const QString &entry);

} // namespace Tools
