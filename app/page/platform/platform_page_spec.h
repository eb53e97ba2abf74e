// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "tile_tables.h"

#include <QList>
#include <QString>

struct BrowserModel;

// What one platform's device page changes in the shared page: its header form, its header
// buttons, its menu and its tiles. Every page is the one template filled from a row of these.
struct PlatformPageSpec
{
    enum class Header {
        Account, // title: platform icon and name; card: the account's avatar and nick
        Plain,   // title: name; card: the platform icon and the device name in large bold
    };
    enum class Sync {
        None,     // no "Account sync"
        ByTarget, // the account-sync task of the device's platform
        WhatsApp, // the account and contact syncs of a WhatsApp device
    };
    enum class Reset {
        Local,   // the launch profile of this computer is reset and its data folder deleted
        BackEnd, // the back-end clears the device's login and fingerprint
    };

    // A header button of the page's own: goes to "/browser/<id>/<segment>".
    struct Button
    {
        const char *label; // message key, or a fixed text when fixedLabel
        const char *segment;
        bool (*shown)(const BrowserModel &) = nullptr; // null: always
        bool fixedLabel = false;
    };

    QString screen = {}; // the screen name the device routes give
    Header header = Header::Account;
    Sync sync = Sync::ByTarget;
    Reset reset = Reset::Local;
    bool preset = false;           // "PRESET" in place of the delay while the device has pre-proxies
    bool facebook = false;         // the Facebook marks, menu entries and the settings that re-reads the proxy
    bool whatsAppAvatar = false;   // the avatar is served from the user's file store
    QList<Button> buttons = {};    // between "Account sync"/"Task[RPA]" as the page lists them
    bool buttonsAfterTask = false; // the page's buttons follow "Task[RPA]" rather than precede sync
    const QList<PlatformTile> *tiles = nullptr;
};

namespace PlatformPages {

// Every page, in target-code order.
const QList<PlatformPageSpec> &all();
// The page of a screen name; null for names without one.
const PlatformPageSpec *byScreen(const QString &screen);

} // namespace PlatformPages
