// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>

// The edition's update feed: an RSS appcast whose items are the published releases, each with its
// version (`sparkle:shortVersionString`, else `sparkle:version`, as an element of the item or as
// an attribute of its enclosure) and the address of its download page (the item's link, else the
// channel's). Only a release newer than this build counts as an update; nothing is downloaded here,
// the operator is offered the download page.
namespace UpdateFeed {

enum class Outcome {
    Newer,       // the feed's latest release is newer than this build
    Latest,      // this build is the feed's latest release, or newer
    Unreachable, // no answer: no connection, or none within the time-out
    Unreadable,  // an answer that is not a readable feed: an error status, too large, not an appcast
};

struct Check
{
    Outcome outcome = Outcome::Unreadable;
    QString latestVersion; // the feed's latest release, when it was read
    QString downloadPage;  // its download page (http or https), may be empty
    QString detail;        // why the feed could not be read, for the log
};

struct Limits
{
    // The whole exchange, from the request to the last byte of the answer.
    std::chrono::milliseconds timeout{20000};
    qint64 maxBytes = 1024 * 1024;
};

// Negative, zero or positive as version a is older than, the same as or newer than version b.
// Numbers compare as numbers ("1.10" after "1.9"), missing trailing zeros do not count ("1.0" is
// "1.0.0"), and a word after the shared part marks a pre-release ("1.0b1" before "1.0").
int compareVersions(const QString &a, const QString &b);

// Reads a feed's body and compares its latest release with the running version.
Check judge(const QByteArray &feed, const QString &runningVersion);

// Fetches the feed (within the limits) and judges it. Never throws.
QCoro::Task<Check> check(QUrl feed, QString runningVersion, Limits limits = {});

} // namespace UpdateFeed
