// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_ip.h"
#include "local_ip_request.h"
#include "util/log/log_text.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <memory>

namespace Tools {
namespace {

// Asks one address whether a cloud-phone box answers its version request with code 200; a box
// that does is appended to found. Plain signal handling: hundreds of these run at once and may
// outlive the scan.
void probe(const QString &address, const LanOptions &o, const std::shared_ptr<QStringList> &found)
{
    QUrl url(QStringLiteral("http://%1/get_host_ver/%1").arg(address));
    url.setPort(o.boxPort);
    QNetworkReply *reply = lanRequest(url, o.boxTimeout);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, address, found] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            logger().warning(QStringLiteral("box %1: %2").arg(address, reply->errorString()));
            return;
        }
        const QByteArray body = reply->readAll();
        logger().info(QStringLiteral("box %1: %2").arg(address, LogText::outside(body)));
        if (QJsonDocument::fromJson(body).object().value(QStringLiteral("code")).toInt() == 200)
            found->append(address);
    });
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
    for (int host = 1; host <= 255; ++host)
        probe(QStringLiteral("%1.%2.%3.%4").arg(parts[0], parts[1], parts[2]).arg(host), o, found);
    co_await QCoro::sleepFor(o.scanWait);
    QVariantList known = Settings::mips.get();
    for (const QString &address : *found)
        if (!known.contains(address))
            known.append(address);
    Settings::mips.set(known);
}

} // namespace Tools
