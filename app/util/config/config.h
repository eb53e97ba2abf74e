// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <plugins.h>

#include <functional>
#include <optional>

// The addresses of the maker's services, which follow the network route the user chose, and the
// process-wide tables several subsystems share.
namespace Config {

// The route is the settings key `net` ("direct" by default, or "proxy"), read on every call
// through the reader the start-up installs.
void setRouteReader(std::function<QString()> reader);
bool routeReaderInstalled();
QString route();

QString apiBase();      // back-end API base, path "/b"
QString wsUrl();        // the same host with the websocket scheme, path "/b"
QString getQiniu();     // first label of the download host of the current route
QString downloadBase(); // scheme and download host of the current route
QString updateHost();   // host of the update feed for the current route
QString webHost();      // the web host (introduction page)
// The update feed of this edition (apiUpdate) is in mv_downloads.h.

// The helper shells by key and their output streams are in util/helpers/helper_shells.h.

// Latest remote-screen image of each browser profile / Android device, by device id.
QHash<int, QByteArray> &browser();
QHash<int, QByteArray> &android();

// Language code to the language's own name, for the language picker.
const QMap<QString, QString> &cnName();

// The primary display, asked of the display plug-in once per process.
Mv::Platform::DisplayData getPrimaryDisplay(const Mv::Platform::DisplayInfo &plugin);
// The primary display as the one line of JSON its double-click tip shows: width, height, scale.
QString primaryDisplayJson(const Mv::Platform::DisplayInfo &plugin);
void resetPrimaryDisplayForTest();

} // namespace Config
