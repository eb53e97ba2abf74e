// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_risk_model.h"

#include <QList>
#include <QString>

// The risk interception rules of a browser device as a table: per action kind, its title, the
// record's count and interval and their defaults, and which kinds each platform shows.
namespace RiskRules {

struct Kind
{
    QString key; // the count's key; the interval's is key + "_during"
    QString (*title)();
    qint64 BrowserRiskConfigModel::*count;
    qint64 BrowserRiskConfigModel::*interval;
    qint64 countDefault;
    qint64 intervalDefault;
};

const QList<Kind> &kinds();
const Kind *kind(const QString &key);

// The kinds a device of the platform target code shows, in display order (none for others).
QList<const Kind *> cardsOf(qint64 target);

// Every kind at its default.
BrowserRiskConfigModel defaults();

// The stored rule text of a device read over the defaults: a key missing or null keeps its
// default, a number is truncated to a whole one, and a text that is not a JSON object gives the
// defaults.
BrowserRiskConfigModel fromStored(const QString &text);

} // namespace RiskRules
