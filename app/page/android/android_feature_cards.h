// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// The feature cards of the dashboard, per platform, as a table: each card opens a batch-job screen
// (with its task command), a platform's robot page, or one of the phone's lead lists.
struct AndroidFeatureCard
{
    enum Kind {
        Batch, // a plain page over the dashboard, made with the command alone
        Robot, // the router goes to /robot/<platform>
        Leads, // the router goes to /android/<id>/<list>
        Upkeep // the router goes to /android/<id>/<page>: an account upkeep page of the phone
    };
    enum Chip {
        Robots,
        Fetch,
        Filter
    };
    const char *title; // message keys
    const char *desc;
    Chip chip;
    Kind kind;
    const char *screen;  // Batch: the screen; Robot: the platform; Leads, Upkeep: the path segment
    const char *command; // Batch only

    // Where the card goes: the router location (Robot, Leads) or the screen name (Batch).
    QString location(qint64 phoneId) const;
};

namespace AndroidFeatureCards {

// The platforms of the switch, in order, with their icon assets.
struct Platform
{
    const char *value;
    const char *icon;
};
const QList<Platform> &platforms();

// The cards of a platform value; any value outside the list gives the Shopee cards.
QList<AndroidFeatureCard> cards(const QString &platform);

} // namespace AndroidFeatureCards
