// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "own_client.h"

#include <QNetworkProxy>

namespace Api {

std::variant<OwnClient, Failure> ownClient(const QString &proxy)
{
    OwnClient network(new QNetworkAccessManager, [](QObject *o) { o->deleteLater(); });
    if (proxy.isEmpty()) {
        network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return network;
    }
    const QString host = proxy.section(QLatin1Char(':'), 0, -2);
    bool ok = false;
    const uint port = proxy.section(QLatin1Char(':'), -1).toUInt(&ok);
    if (host.isEmpty() || !ok || port == 0 || port > 65535)
        return Failure{
            FailureKind::Unknown, QStringLiteral("The proxy address \"%1\" is not host:port.").arg(proxy), {}, {}, {}};
    network->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port)));
    return network;
}

} // namespace Api
