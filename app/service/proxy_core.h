// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

// What a proxy-core launch needs of a browser profile: its uuid (the shell's key) and the two
// ports it records. The launcher saves the profile through the callback, so that a port just
// chosen counts as taken for the next search.
struct ProxyCoreProfile
{
    QString uuid;
    qint64 proxyPort = 0;     // the mixed proxy port
    qint64 proxyCtrlPort = 0; // the control port
};

struct ClashLaunch
{
    bool ok = false;
    QString text; // the command line started, or the reason it was not (in the interface language)
    ProxyCoreProfile profile;
};

struct ClashTestLaunch
{
    bool ok = false;
    int controlPort = 0;
    int mixedPort = 0;
};

namespace Tools {

// True when the configuration, read as the core reads it (YAML, merge keys applied), keeps the
// core on this computer: its controller bound to 127.0.0.1 (and its TLS controller, when it has
// one), its proxy ports not opened to the network ("allow-lan" off, or on with "bind-address"
// 127.0.0.1), and every other place it listens on 127.0.0.1: its DNS server, its tunnels, its
// listeners and its TUIC server; inbounds written as one text are refused. A configuration from
// the back-end that opens the core to the network, or that cannot be read, is not run.
bool controllerOnLoopback(const QString &config);

// Makes the folder and puts Country.mmdb (from the mmdb component) in it when missing; false when
// either fails.
bool initClash(const QString &folder);

// Starts the proxy core of a profile in its own shell: ports kept or drawn anew and saved, the
// back-end's configuration written to config.yaml, then `pb -d=<proxy folder> -f=<config>`.
// Returns once the core has been started, not when it answers; fails at once, before the back-end
// is asked, when no free port is found for either port.
QCoro::Task<ClashLaunch> launchClash(qint64 proxyId, QString preProxyIds, ProxyCoreProfile profile, QString proxyFolder,
                                     QString workFolder, std::function<void(const ProxyCoreProfile &)> saveProfile);

// A throw-away core for a proxy test in folder, on two fresh ports recorded nowhere; the caller
// polls its health check and stops it with GET /stop on the control port.
QCoro::Task<ClashTestLaunch> launchClashForTest(qint64 proxyId, QString folder);

// GET /stop on a core's control port; failures (no core running) are logged and ignored.
QCoro::Task<> stopProxyCore(int controlPort);

} // namespace Tools
