// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// What the tests of the helper programs share: ports on loopback and the helpers' settings reset
// to short bounds.

#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/net/ports.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <map>
#include <memory>

namespace HelperSetup {

// A port nobody listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool portIsFree(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

// A drawn port free for this test program's helpers: free now, and claimed by no other test
// program. Test programs run side by side, and a port one finds free could be found free by
// another before either's helper listens on it; a claim (a lock file by the port's number) is
// this program's until it ends, and a port it claimed once stays its own to use again.
inline bool drawnPortIsFree(quint16 port)
{
    static std::map<quint16, std::unique_ptr<QLockFile>> claimed;
    if (!claimed.contains(port)) {
        const QString folder = QDir::temp().filePath(QStringLiteral("mv-test-ports"));
        QDir().mkpath(folder);
        auto claim = std::make_unique<QLockFile>(QDir(folder).filePath(QString::number(port)));
        claim->setStaleLockTime(0); // stale only once its program has ended
        if (!claim->tryLock(0))
            return false;
        claimed.emplace(port, std::move(claim));
    }
    return portIsFree(port);
}

// A helper's port, drawn below the kernel's own range for outgoing connections (32768 and up):
// with many tests at once, a port found free there can be taken by another test's connection
// before the helper listens on it, and the helper then ends.
inline int drawPort()
{
    return 20000 + int(QRandomGenerator::global()->bounded(12000));
}

// A free port for a helper to listen on, drawn where drawPort draws (for a helper started with
// that port in its configuration, where no port search runs).
inline quint16 freeHelperPort()
{
    for (;;)
        if (const auto port = quint16(drawPort()); drawnPortIsFree(port))
            return port;
}

// Stands in for a robot on loopback: answers every request with an empty 200 and notes the first
// line of each ("GET /stop HTTP/1.1").
class FakeRobot
{
public:
    FakeRobot()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray head = socket->readAll();
                    asked << QString::fromLatin1(head.left(head.indexOf('\r')));
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
    }

    // Listens on `port` (0: any free one); false when it cannot.
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }

    QStringList asked;

private:
    QTcpServer m_server;
};

// A fresh component table and process registry, helper requests bounded by `requestTimeout`
// and free ports looked for on loopback.
inline void useLoopbackHelpers(std::chrono::milliseconds requestTimeout)
{
    Config::resetCoreLibForTest();
    ProcessRegistry::resetForTest();
    HelperOptions helper;
    helper.requestTimeout = requestTimeout;
    Tools::setHelperOptions(helper);
    Tools::PortSearch search;
    search.isFree = [](quint16 port) -> QCoro::Task<bool> { co_return drawnPortIsFree(port); };
    search.draw = &drawPort;
    Tools::setPortSearch(search);
}

// Ends the helpers that still run and puts back the component table, the process registry, the
// helpers' settings and the port search.
inline void endHelpers()
{
    for (auto *map : {&Config::shellWeb(), &Config::shellProxy()}) {
        qDeleteAll(*map);
        map->clear();
    }
    ProcessRegistry::resetForTest();
    Config::resetCoreLibForTest();
    Tools::setHelperOptions({});
    Tools::setPortSearch({});
}

// Puts a stand-in program where the component `key` is installed; tells whether it was copied
// (not over a file that is there).
inline bool installComponent(const QString &key, const QString &program)
{
    const Libx lib = Config::coreLib().value(key);
    QDir().mkpath(QFileInfo(lib.filePath).path());
    return QFile::copy(program, lib.filePath);
}

// The proxy core wants its geolocation database to exist; an empty one will do.
inline void placeEmptyGeoDatabase()
{
    const Libx mmdb = Config::coreLib().value(QStringLiteral("mmdb"));
    QDir().mkpath(QFileInfo(mmdb.filePath).path());
    QFile(mmdb.filePath).open(QIODevice::WriteOnly);
}

} // namespace HelperSetup
