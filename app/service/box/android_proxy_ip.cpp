// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_ip.h"

#include "api/android_api.h"
#include "api/bus_api_service.h"
#include "service/proxy_core.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/log/logger.h"
#include "util/net/ports.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

namespace AndroidExt {
namespace {

QCoro::Task<> twoSeconds(int)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::seconds(2));
    co_await timer;
}

bool writePrivate(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QCoro::Task<ApiValue<QString>> findProxyIp(AndroidModel phone, ProxyIpOptions options)
{
    const auto settle = options.settle ? options.settle : std::function<QCoro::Task<>(int)>(twoSeconds);
    const int control = co_await Tools::getUniqueFreePort(0);
    int mixed = co_await Tools::getUniqueFreePort(0);
    for (int tries = 0; mixed == control && tries < 5; ++tries)
        mixed = co_await Tools::getUniqueFreePort(0);

    QString configFile;
    if (phone.proxyId != 0) {
        if (control == 0 || mixed == 0 || control == mixed)
            co_return ApiValue<QString>{false, QString(), QString()};
        const ApiValue<QString> config = co_await BrowserApi::apiAndroidProxyConfig(phone.id, mixed, control);
        logger().info(QStringLiteral("android proxy config: ") + config.msg);
        if (!config.ok)
            co_return ApiValue<QString>{false, config.msg, QString()};
        const QString folder = Tools::cachePath() + QStringLiteral("/proxy/test");
        // A configuration that would open the core's controller to the network is not run.
        if (!QDir().mkpath(folder) || !Tools::initClash(folder) || !Tools::controllerOnLoopback(config.value))
            co_return ApiValue<QString>{false, QString(), QString()};
        configFile = QDir(folder).filePath(QStringLiteral("config_%1.yaml").arg(phone.id));
        if (!writePrivate(configFile, config.value))
            co_return ApiValue<QString>{false, QString(), QString()};
        const QString program = Config::coreLib().value(QStringLiteral("pb")).filePath;
        const QStringList arguments{QStringLiteral("-d=") + folder, QStringLiteral("-f=") + configFile};
        logger().info(QStringLiteral("proxy: ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        Shell &shell = Tools::replaceShell(Config::shellProxy(), QStringLiteral("test"), Config::helperLogs().proxy);
        if (!Tools::startHelper(shell, program, arguments)) {
            QFile::remove(configFile);
            co_return ApiValue<QString>{false, QString(), QString()};
        }
        co_await settle(mixed);
    }

    const QString through = configFile.isEmpty() ? QString() : QStringLiteral("127.0.0.1:%1").arg(mixed);
    const ApiValue<QJsonValue> geo = co_await BusApi::apiRequestGeo(through);
    if (!configFile.isEmpty()) {
        co_await Tools::stopProxyCore(control);
        QFile::remove(configFile); // it holds the proxy's credentials
    }
    if (!geo.ok)
        co_return ApiValue<QString>{false, geo.msg, QString()};
    co_return ApiValue<QString>{true, QString(), geo.value.toObject().value(QStringLiteral("ip")).toString()};
}

} // namespace AndroidExt
