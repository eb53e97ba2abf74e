// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_ip.h"

#include "local_ip_request.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

namespace Tools {
namespace {

LanOptions &options()
{
    static LanOptions o;
    return o;
}

// The robot's answer: its addresses, comma-separated, as one line of text.
QCoro::Task<std::optional<QStringList>> robotAddresses(const QString &logPrefix)
{
    const LanOptions o = options();
    QUrl url(QStringLiteral("http://127.0.0.1/localip"));
    url.setPort(o.robotPort);
    const LanAnswer answer = co_await lanGet(url, o.robotTimeout);
    if (!answer.ok) {
        logger().info(logPrefix + answer.error);
        co_return std::nullopt;
    }
    const QString text = QString::fromUtf8(answer.body);
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0))) {
        logger().info(logPrefix + QStringLiteral("the answer is not text"));
        co_return std::nullopt;
    }
    co_return text.split(QLatin1Char(','));
}

} // namespace

const LanOptions &lanOptions()
{
    return options();
}

void setLanOptions(const LanOptions &o)
{
    options() = o;
}

QString chooseLocalIp(const QStringList &addresses)
{
    QStringList lan;
    for (const QString &a : addresses)
        if (a.startsWith(QLatin1String("192")) || a.startsWith(QLatin1String("172")))
            lan.append(a);
    if (lan.isEmpty())
        return addresses.value(0);
    for (const QString &a : lan)
        if (a.contains(QLatin1String("192")))
            return a;
    return lan.first();
}

QCoro::Task<QString> getLocalIp()
{
    const QString stored = Settings::localIp.get();
    if (!stored.isEmpty())
        co_return stored;
    const std::optional<QStringList> addresses = co_await robotAddresses(QStringLiteral("ip check:"));
    // The store may have closed while the robot answered (the application quits): there is no
    // choice to keep then.
    if (!addresses || !Settings::isOpen())
        co_return QString();
    const QString chosen = chooseLocalIp(*addresses);
    Settings::localIp.set(chosen);
    co_return chosen;
}

QCoro::Task<QStringList> getLocalIps()
{
    const std::optional<QStringList> addresses = co_await robotAddresses(QStringLiteral("ips:"));
    co_return addresses.value_or(QStringList());
}

QCoro::Task<> resetLocalIp()
{
    const QStringList addresses = co_await getLocalIps();
    if (!Settings::isOpen())
        co_return; // the application quit meanwhile
    const QString current = co_await getLocalIp();
    if (!addresses.isEmpty() && !current.isEmpty() && !addresses.contains(current)) {
        Settings::localIp.set(QString());
        co_await getLocalIp();
    }
}

} // namespace Tools
