// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// The launch profile of a browser device hosted on this computer; kept in the box `fbrowser` under
// its uuid. It records the ports of its proxy core and helper, the drawn fingerprint (seed, fonts)
// and the location its proxy showed, so the next start looks the same from outside.
struct FBrowserModel
{
    QString uuid;
    QString name;
    QString home; // start page
    qint64 proxy = 0; // 0: no proxy
    qint64 proxyPort = 0; // the proxy core's mixed port, 0 until one is chosen
    qint64 chromePort = 0; // the helper's control port
    qint64 proxyCtrlPort = 0; // the proxy core's control port
    qint64 proxyDelay = 0;
    bool isRun = false;
    QString proxyName = QStringLiteral("proxy");
    qint64 time = 0; // creation, Unix seconds
    bool headless = false; // shown inside the application instead of its own window
    qint64 target = 0; // platform code
    bool remote = true;
    QString host; // this computer's name
    qint64 lastLaunch = 0; // ms since the epoch
    QString timezone; // "": follow the proxy's location
    QString preProxy; // ids joined by ","
    qint64 id = 0; // the device id
    qint64 index = 0;
    bool blockSource = false; // no pictures, audio, video or fonts
    QString cookie; // JSON text
    qint64 fp = 0; // fingerprint seed, 0: draw a new one
    bool fixView = true;
    QString langsel = QStringLiteral("hand"); // "hand" or "auto"
    QString lang = QStringLiteral("en-US");
    qint64 label = 0;
    QString fonts; // "": draw new fonts
    QString ipTimezone; // where the proxy is; "" looks it up again at the next start
    double latitude = 0;
    double longitude = 0;
    QString ipLang;

    MV_RECORD(FBrowserModel, 59,
              MV_FIELD(uuid, "uuid", 0, Record::BoxRequired),
              MV_FIELD(name, "name", 1),
              MV_FIELD(home, "home", 2),
              MV_FIELD(proxy, "proxy", 3),
              MV_FIELD(proxyPort, "proxy_port", 4),
              MV_FIELD(chromePort, "chrome_port", 5),
              MV_FIELD(proxyCtrlPort, "proxy_ctrl_port", 6),
              MV_FIELD(proxyDelay, "proxy_delay", 7),
              MV_FIELD(isRun, "is_run", 8),
              MV_FIELD(proxyName, "proxy_name", 9),
              MV_FIELD(time, "time", 10),
              MV_FIELD(headless, "headless", 11),
              MV_FIELD(target, "target", 12),
              MV_FIELD(remote, "remote", 13),
              MV_FIELD(host, "host", 14),
              MV_FIELD(lastLaunch, "last_launch", 15),
              MV_FIELD(timezone, "timezone", 16),
              MV_FIELD(preProxy, "pre_proxy", 17),
              MV_FIELD(id, "id", 18),
              MV_FIELD(index, "index", 19),
              MV_FIELD(blockSource, "block_source", 20),
              MV_FIELD(cookie, "cookie", 21),
              MV_FIELD(fp, "fp", 22),
              MV_FIELD(fixView, "fix_view", 23),
              MV_FIELD(langsel, "langsel", 24),
              MV_FIELD(lang, "lang", 25),
              MV_FIELD(label, "label", 26),
              MV_FIELD(fonts, "fonts", 27),
              MV_FIELD(ipTimezone, "ip_timezone", 28),
              MV_FIELD(latitude, "latitude", 29),
              MV_FIELD(longitude, "longitude", 30),
              MV_FIELD(ipLang, "ip_lang", 31))
};
