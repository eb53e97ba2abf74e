// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_core.h"

#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/helpers/helper_processes.h"
#include "util/log/logger.h"
#include "util/net/ports.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"

#include "api/proxy_config_api.h"
#include "util/helpers/helper_shells.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace Tools {
namespace {

QString configFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("config.yaml"));
}

bool writeConfig(const QString &path, const QString &text)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit())
        return true;
    logger().error(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    return false;
}

QStringList coreArguments(const QString &folder)
{
    return {QStringLiteral("-d=") + folder, QStringLiteral("-f=") + configFile(folder)};
}

// The command as it is logged and answered; the process itself gets the argument list.
QString commandLine(const QString &program, const QStringList &arguments)
{
    return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
}

ClashLaunch launchFailed(const QString &text, const ProxyCoreProfile &profile)
{
    return {false, text, profile};
}

const QString UnsafeConfig = QStringLiteral("The proxy configuration is not safe to run");

} // namespace

bool controllerOnLoopback(const QString &config)
{
    static const QRegularExpression line(QStringLiteral("^\\s*external-controller\\s*:\\s*(.*?)\\s*$"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(config);
    if (!it.hasNext())
        return false;
    while (it.hasNext()) {
        QString value = it.next().captured(1);
        if (const qsizetype comment = value.indexOf(QStringLiteral(" #")); comment >= 0)
            value = value.left(comment).trimmed();
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
        if (colon < 0 || value.left(colon) != QLatin1String("127.0.0.1"))
            return false;
    }
    return true;
}

bool initClash(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString mmdb = QDir(folder).filePath(QStringLiteral("Country.mmdb"));
    if (QFile::exists(mmdb))
        return true;
    const QString source = Config::coreLib().value(QStringLiteral("mmdb")).filePath;
    if (!QFile::copy(source, mmdb)) {
        logger().error(QStringLiteral("cannot copy %1 to %2").arg(source, mmdb));
        return false;
    }
    return true;
}

QCoro::Task<ClashLaunch> launchClash(qint64 proxyId, QString preProxyIds, ProxyCoreProfile profile, QString proxyFolder,
                                     QString workFolder, std::function<void(const ProxyCoreProfile &)> saveProfile)
{
    if (!initClash(proxyFolder))
        co_return launchFailed(QString::fromUtf8("Clash Init Failed!"), profile);
    QDir().mkpath(workFolder);
    logger().info(QString::fromUtf8("启动新代理"));

    // Each port is saved before the next search, so the two cannot come out the same.
    profile.proxyPort = co_await getUniqueFreePort(int(profile.proxyPort));
    saveProfile(profile);
    profile.proxyCtrlPort = co_await getUniqueFreePort(int(profile.proxyCtrlPort));
    saveProfile(profile);

    const ApiValue<QString> config =
        co_await BrowserApi::apiManagerProxyConfig(proxyId, preProxyIds, profile.proxyPort, profile.proxyCtrlPort);
    if (!config.ok)
        co_return launchFailed(config.msg, profile);
    if (!controllerOnLoopback(config.value)) {
        logger().error(QStringLiteral("proxy configuration refused: its controller is not bound to 127.0.0.1"));
        co_return launchFailed(UnsafeConfig, profile);
    }
    if (!writeConfig(configFile(proxyFolder), config.value))
        co_return launchFailed(QString::fromUtf8("Clash Init Failed!"), profile);

    Shell &shell = replaceShell(Config::shellProxy(), profile.uuid, Config::controllerProxyShell());
    const QString program = Config::coreLib().value(QStringLiteral("pb")).filePath;
    const QStringList arguments = coreArguments(proxyFolder);
    const QString command = commandLine(program, arguments);
    if (!startHelper(shell, program, arguments))
        co_return launchFailed(QString::fromUtf8("cannot start the proxy core"), profile);
    logger().info(QString::fromUtf8("proxy:") + command);
    co_return ClashLaunch{true, command, profile};
}

QCoro::Task<ClashTestLaunch> launchClashForTest(qint64 proxyId, QString folder)
{
    if (!initClash(folder))
        co_return ClashTestLaunch{};
    const int mixed = co_await getUniqueFreePort(0);
    int control = co_await getUniqueFreePort(0);
    // Nothing records the first port, so the second search may draw it again.
    for (int tries = 0; control == mixed && tries < 5; ++tries)
        control = co_await getUniqueFreePort(0);
    if (mixed == 0 || control == 0 || control == mixed)
        co_return ClashTestLaunch{};

    const ApiValue<QString> config = co_await BrowserApi::apiManagerProxyConfig(proxyId, QString(), mixed, control);
    if (!config.ok || !controllerOnLoopback(config.value) || !writeConfig(configFile(folder), config.value))
        co_return ClashTestLaunch{};

    const QString program = Config::coreLib().value(QStringLiteral("pb")).filePath;
    const QStringList arguments = coreArguments(folder);
    logger().info(QString::fromUtf8("proxy:") + commandLine(program, arguments));
    Shell &shell = replaceShell(Config::shellProxy(), QString::fromUtf8("test"), Config::controllerProxyShell());
    if (!startHelper(shell, program, arguments))
        co_return ClashTestLaunch{};
    co_return ClashTestLaunch{true, control, mixed};
}

QCoro::Task<> stopProxyCore(int controlPort)
{
    QUrl stop(QString::fromUtf8("http://127.0.0.1/stop"));
    stop.setPort(controlPort);
    const LocalAnswer answer = co_await localGet(stop, helperOptions().requestTimeout);
    if (!answer.ok)
        logger().info(QString::fromUtf8("proxy stop: ") + answer.error);
}

} // namespace Tools
