// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "risk_rules.h"

#include <generated/l10n.h>

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace RiskRules {

using M = BrowserRiskConfigModel;

const QList<Kind> &kinds()
{
    static const QList<Kind> table = {
        {QStringLiteral("search"), &S::d100, &M::search, &M::searchDuring, 3, 300},
        {QStringLiteral("send"), &S::d101, &M::send, &M::sendDuring, 2, 10800},
        {QStringLiteral("group_query"), &S::d102, &M::groupQuery, &M::groupQueryDuring, 3, 3600},
        {QStringLiteral("thumb_query"), &S::d103, &M::thumbQuery, &M::thumbQueryDuring, 5, 3600},
        {QStringLiteral("comment"), &S::d104, &M::comment, &M::commentDuring, 2, 7200},
        {QStringLiteral("comment_query"), &S::d105, &M::commentQuery, &M::commentQueryDuring, 5, 3600},
        {QStringLiteral("publish"), &S::d106, &M::publish, &M::publishDuring, 1, 86400},
        {QStringLiteral("thumb"), &S::d107, &M::thumb, &M::thumbDuring, 3, 3600},
        {QStringLiteral("follow"), &S::d108, &M::follow, &M::followDuring, 2, 3600},
        {QStringLiteral("follow_query"), &S::d109, &M::followQuery, &M::followQueryDuring, 5, 3600},
        {QStringLiteral("collect"), &S::d110, &M::collect, &M::collectDuring, 3, 3600},
        {QStringLiteral("vote"), &S::d111, &M::vote, &M::voteDuring, 3, 3600},
        // 500 visits a day, at least 15 s apart.
        {QStringLiteral("home_query"), &S::d112, &M::homeQuery, &M::homeQueryDuring, 500, 15},
    };
    return table;
}

const Kind *kind(const QString &key)
{
    for (const Kind &k : kinds())
        if (k.key == key)
            return &k;
    return nullptr;
}

QList<const Kind *> cardsOf(qint64 target)
{
    static const QHash<qint64, QStringList> order = {
        {2, {"search", "group_query", "send", "thumb", "comment", "thumb_query", "publish", "follow", "home_query"}},
        {3, {"search", "send", "follow_query", "thumb_query", "comment_query", "comment", "thumb", "follow"}},
        {4, {"search", "comment_query", "thumb_query", "comment", "thumb", "follow"}},
        {5, {"search", "send", "comment_query", "follow_query", "follow", "thumb", "comment", "collect"}},
        {7, {"search", "comment", "thumb", "follow"}},
        {8, {"search", "send", "comment_query", "vote", "follow"}},
        {9, {"search", "send", "follow_query", "group_query", "comment_query", "follow", "comment", "thumb", "collect",
             "publish"}},
        {11, {"search", "comment", "thumb"}},
        {12, {"follow_query", "comment", "thumb_query", "send", "thumb", "comment_query", "follow"}},
        {13, {"send", "comment_query", "follow_query", "follow", "thumb", "comment", "collect"}},
    };
    QList<const Kind *> out;
    for (const QString &key : order.value(target))
        out << kind(key);
    return out;
}

BrowserRiskConfigModel defaults()
{
    BrowserRiskConfigModel config;
    for (const Kind &k : kinds()) {
        config.*k.count = k.countDefault;
        config.*k.interval = k.intervalDefault;
    }
    return config;
}

BrowserRiskConfigModel fromStored(const QString &text)
{
    BrowserRiskConfigModel config = defaults();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return config;
    const QJsonObject json = doc.object();
    const auto read = [&json](const QString &key, qint64 &into) {
        const QJsonValue v = json.value(key);
        if (v.isDouble() && std::isfinite(v.toDouble()))
            into = qint64(std::trunc(v.toDouble()));
    };
    for (const Kind &k : kinds()) {
        read(k.key, config.*k.count);
        read(k.key + QStringLiteral("_during"), config.*k.interval);
    }
    return config;
}

} // namespace RiskRules
