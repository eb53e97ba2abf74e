// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_ip.h"

#include "local_ip_request.h"
#include "logger.h"
#include "settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QCoro/QCoroTimer>

#include <memory>

namespace Tools {
namespace {

// A cloud-phone box answers its version request with code 200.
QCoro::Task<bool> boxAnswers(QString address, LanOptions o)
{
    QUrl url(QStringLiteral("http://%1/get_host_ver/%1").arg(address));
    url.setPort(o.boxPort);
    const LanAnswer answer = co_await lanGet(url, o.boxTimeout);
    if (!answer.ok) {
        logger().warning(QStringLiteral("box %1: %2").arg(address, answer.error));
        co_return false;
    }
    logger().info(QStringLiteral("box %1: %2").arg(address, QString::fromUtf8(answer.body)));
    // A body that is not a JSON object, or a code that is not a number, gives 0 here and so false.
    co_return QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("code")).toInt() == 200;
}

// The arguments are taken by value because the coroutine runs on after the loop that started it
// has moved on.
QCoro::Task<> probe(QString address, LanOptions o, std::shared_ptr<QStringList> found)
{
    if (co_await boxAnswers(address, o))
        found->append(address);
}

} // namespace

QCoro::Task<> autoFindServer()
{
    const QString own = co_await getLocalIp();
    if (own.isEmpty())
        co_return;
    const QStringList parts = own.split(QLatin1Char('.'));
    if (parts.size() != 4)
        co_return;
    const LanOptions o = lanOptions();
    // The probes outlive this scan: a late answer lands in a list nobody reads any more.
    auto found = std::make_shared<QStringList>();
    // Keeps the first three parts of the own address and runs the last from 1 to 255, this machine
    // included. The probes are not awaited, so they wait for their answers side by side.
    for (int host = 1; host <= 255; ++host)
        probe(QStringLiteral("%1.%2.%3.%4").arg(parts[0], parts[1], parts[2]).arg(host), o, found);
    co_await QCoro::sleepFor(o.scanWait);
    // Read after the wait, so that entries saved meanwhile are kept. The scan only adds: a known
    // box that stayed silent remains in the list.
    QVariantList known = Settings::mips.get();
    for (const QString &address : *found)
        if (!known.contains(address))
            known.append(address);
    Settings::mips.set(known);
}

} // namespace Tools
