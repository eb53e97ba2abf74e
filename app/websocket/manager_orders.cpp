// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "manager_orders.h"

#include "util/config/device_identity.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/local_ip.h"
#include "util/store/settings.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>

namespace ManagerOrders {
namespace {

const QString NotAvailable = QStringLiteral("not available");
const Settings::Key<bool> launchLock{QStringLiteral("blaunch"), false};
const Settings::Key<qint64> launchLockTime{QStringLiteral("blaunch_time"), 0};

class UnavailableProfiles : public BrowserProfiles
{
public:
    bool hosts(const QString &) const override { return false; }
    QCoro::Task<Outcome> launch(QString) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> stop(QString) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> reset(QString) override { co_return Outcome{false, NotAvailable, {}}; }
};

class UnavailableContainers : public AndroidContainers
{
public:
    bool hosts(qint64) const override { return false; }
    QCoro::Task<Outcome> start(qint64) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> stop(qint64) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> startApp(qint64, QString) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> stopApp(qint64, QString) override { co_return Outcome{false, NotAvailable, {}}; }
    QCoro::Task<Outcome> rebootApp(qint64, QString) override { co_return Outcome{false, NotAvailable, {}}; }
};

BrowserProfiles *&profiles()
{
    static BrowserProfiles *installed = nullptr;
    return installed;
}

AndroidContainers *&containers()
{
    static AndroidContainers *installed = nullptr;
    return installed;
}

BrowserProfiles &browserProfiles()
{
    return profiles() ? *profiles() : unavailableBrowserProfiles();
}
AndroidContainers &androidContainers()
{
    return containers() ? *containers() : unavailableAndroidContainers();
}

Outcome notHere()
{
    return Outcome{false, QStringLiteral("not hosted on this computer"), {}};
}

QCoro::Task<Outcome> launchLocked(QString uuid)
{
    using namespace std::chrono_literals;
    const auto held = [] {
        const qint64 age = QDateTime::currentSecsSinceEpoch() - launchLockTime.get();
        return launchLock.get() && age < LaunchLockAge.count();
    };
    while (held())
        co_await QCoro::sleepFor(200ms);
    launchLock.set(true);
    launchLockTime.set(QDateTime::currentSecsSinceEpoch());
    // A launch that ends by an error lets go of the lock too: the next would wait out its age.
    Outcome outcome;
    try {
        outcome = co_await browserProfiles().launch(uuid);
    } catch (...) {
        launchLock.set(false);
        throw;
    }
    launchLock.set(false);
    co_return outcome;
}

QCoro::Task<Outcome> app(qint64 cmd, QString data)
{
    // "<phone id>||<package>||...||...": four parts, no more and no fewer.
    const QStringList parts = data.split(QStringLiteral("||"));
    bool ok = false;
    const qint64 phone = parts.value(0).toLongLong(&ok);
    if (parts.size() != 4 || !ok)
        co_return Outcome{false, QStringLiteral("数据格式异常!"), {}};
    if (!androidContainers().hosts(phone))
        co_return &androidContainers() == &unavailableAndroidContainers() ? Outcome{false, NotAvailable, {}}
                                                                          : notHere();
    const QString package = parts.at(1);
    if (cmd == 7)
        co_return co_await androidContainers().startApp(phone, package);
    if (cmd == 8)
        co_return co_await androidContainers().stopApp(phone, package);
    co_return co_await androidContainers().rebootApp(phone, package);
}

QString localAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return QStringLiteral("127.0.0.1");
}

QCoro::Task<Outcome> act(qint64 cmd, QString data)
{
    switch (cmd) {
    case 0:
        co_return Outcome{true, QStringLiteral("Success"), QStringLiteral("pong")};
    case 1:
        co_return Outcome{true, QStringLiteral("Success"), Tools::getDeviceName()};
    case 2:
    case 3:
    case 4: {
        if (!browserProfiles().hosts(data))
            co_return &browserProfiles() == &unavailableBrowserProfiles() ? Outcome{false, NotAvailable, {}}
                                                                          : notHere();
        if (cmd == 2)
            co_return co_await launchLocked(data);
        if (cmd == 3)
            co_return co_await browserProfiles().stop(data);
        co_return co_await browserProfiles().reset(data);
    }
    case 5:
    case 6: {
        bool ok = false;
        const qint64 phone = data.toLongLong(&ok);
        if (!ok)
            co_return Outcome{false, QStringLiteral("数据格式异常!"), {}};
        if (!androidContainers().hosts(phone))
            co_return &androidContainers() == &unavailableAndroidContainers() ? Outcome{false, NotAvailable, {}}
                                                                              : notHere();
        co_return co_await (cmd == 5 ? androidContainers().start(phone) : androidContainers().stop(phone));
    }
    case 7:
    case 8:
    case 9:
        co_return co_await app(cmd, data);
    case 12: {
        // The address the local robot reports for this computer; any own address when it is silent.
        const QString robotAddress = co_await Tools::getLocalIp();
        const auto link = fileLink(data, robotAddress.isEmpty() ? localAddress() : robotAddress);
        if (!link)
            co_return Outcome{false, QStringLiteral("no such file"), {}};
        co_return Outcome{true, QStringLiteral("Success"), *link};
    }
    default:
        co_return Outcome{false, QStringLiteral("unknown"), {}};
    }
}

} // namespace

BrowserProfiles &unavailableBrowserProfiles()
{
    static UnavailableProfiles none;
    return none;
}

AndroidContainers &unavailableAndroidContainers()
{
    static UnavailableContainers none;
    return none;
}

void setBrowserProfiles(BrowserProfiles *installed)
{
    profiles() = installed;
}
void setAndroidContainers(AndroidContainers *installed)
{
    containers() = installed;
}
bool browserProfilesInstalled()
{
    return profiles() != nullptr;
}
bool androidContainersInstalled()
{
    return containers() != nullptr;
}

std::optional<QString> fileLink(const QString &name, const QString &address)
{
    // A plain name of a file directly in the served folder: no separators, no "." or "..".
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
        return std::nullopt;
    const QDir served(Tools::cachePath() + QStringLiteral("/server/files"));
    const QFileInfo file(served.filePath(name));
    if (!file.isFile() || file.canonicalPath() != served.canonicalPath())
        return std::nullopt;
    return QStringLiteral("http://%1:18999/vessa/files/%2")
        .arg(address, QString::fromUtf8(QUrl::toPercentEncoding(name)));
}

QCoro::Task<QJsonObject> answer(CsMsgModel order)
{
    Outcome outcome;
    try {
        outcome = co_await act(order.cmd, order.data);
    } catch (const std::exception &error) {
        outcome = Outcome{false, QString::fromUtf8(error.what()), {}};
    }
    logger().info(QStringLiteral("manager order %1: %2").arg(order.cmd).arg(outcome.msg));
    co_return QJsonObject{{QStringLiteral("id"), order.id},
                          {QStringLiteral("cmd"), order.cmd},
                          {QStringLiteral("code"), outcome.ok ? 0 : 1},
                          {QStringLiteral("msg"), outcome.msg},
                          {QStringLiteral("data"), outcome.data}};
}

} // namespace ManagerOrders
