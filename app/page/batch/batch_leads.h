// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// The leads a collection job gathered, as the lead-fed batch screens read them: the kind that
// feeds a source command (Collect::sourceKind), its export query over one device and time range,
// and each row's target address as the kind gives it.
namespace BatchLeads {

struct Source
{
    qint64 deviceId = 0;
    qint64 start = 0;
    qint64 end = 0;
    QString sourceCmd; // the collection job's task command, "FACEBOOK_USER_GEO"
    QString kindCode{}; // a kind named outright (a phone's job); empty: the kind that feeds sourceCmd
};

// The number of leads the back-end reports for the range: 0 for a command no kind feeds, -1 when
// the count could not be had.
QCoro::Task<qint64> count(Source source);

struct Fetched
{
    bool ok = true;
    QString msg;         // why the fetch stopped, when it failed
    QStringList targets; // in the order fetched
};

// Every lead of the range, page after page until the first empty page. A page that fails ends the
// fetch as failed: a job over the pages that happened to answer would leave leads out unseen. The
// fetch stops once it holds more than `limit` targets; the caller refuses so many.
QCoro::Task<Fetched> fetch(Source source, qsizetype limit);

} // namespace BatchLeads
