// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_core.h"

#include "api/proxy_config_api.h"
#include "generated/l10n.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"
#include "util/net/ports.h"
#include "util/text/yaml_tree.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <functional>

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

} // namespace

namespace {

// "host:port" with the host 127.0.0.1.
bool loopbackAddress(const YamlTree::Node *value)
{
    if (!value || !value->isScalar())
        return false;
    const qsizetype colon = value->scalar.lastIndexOf(QLatin1Char(':'));
    return colon > 0 && value->scalar.left(colon) == QLatin1String("127.0.0.1");
}

// A switch the core reads as off: absent, or one of the words YAML gives for false.
bool switchedOff(const YamlTree::Node *value)
{
    static const QStringList off = {QStringLiteral("false"), QStringLiteral("False"), QStringLiteral("FALSE"),
                                    QStringLiteral("no"),    QStringLiteral("No"),    QStringLiteral("NO"),
                                    QStringLiteral("off"),   QStringLiteral("Off"),   QStringLiteral("OFF"),
                                    QStringLiteral("n"),     QStringLiteral("N")};
    return !value || value->kind == YamlTree::Node::Kind::Null || (value->isScalar() && off.contains(value->scalar));
}

// The entries of a list, each on 127.0.0.1 by the rule given.
bool allOnLoopback(const YamlTree::Node &list, const std::function<bool(const YamlTree::Node &)> &onLoopback)
{
    if (!list.isList())
        return list.kind == YamlTree::Node::Kind::Null;
    return std::all_of(list.list.cbegin(), list.list.cend(), onLoopback);
}

// A tunnel listens on its address: "network,address,target,proxy" or a map with "address".
bool tunnelOnLoopback(const YamlTree::Node &tunnel)
{
    if (tunnel.isMap())
        return loopbackAddress(tunnel.value(QStringLiteral("address")));
    if (!tunnel.isScalar())
        return false;
    const QStringList fields = tunnel.scalar.split(QLatin1Char(','));
    if (fields.size() < 3)
        return false;
    YamlTree::Node address;
    address.kind = YamlTree::Node::Kind::Scalar;
    address.scalar = fields.at(1).trimmed();
    return loopbackAddress(&address);
}

// The keys of the configuration under which the core opens a port, other than the controller and
// the proxy ports (those follow "allow-lan"), and when each stays on this computer. A key that is
// absent opens nothing.
const QList<QPair<QString, std::function<bool(const YamlTree::Node &)>>> &listeningKeys()
{
    const auto noValue = [](const YamlTree::Node &v) {
        return v.kind == YamlTree::Node::Kind::Null || (v.isScalar() && v.scalar.trimmed().isEmpty());
    };
    static const QList<QPair<QString, std::function<bool(const YamlTree::Node &)>>> keys{
        {QStringLiteral("external-controller-tls"), [](const YamlTree::Node &v) { return loopbackAddress(&v); }},
        // The DNS server the core runs for others.
        {QStringLiteral("dns"),
         [](const YamlTree::Node &v) {
             if (v.kind == YamlTree::Node::Kind::Null)
                 return true;
             const YamlTree::Node *listen = v.value(QStringLiteral("listen"));
             return v.isMap() && (!listen || loopbackAddress(listen));
         }},
        {QStringLiteral("tunnels"), [](const YamlTree::Node &v) { return allOnLoopback(v, tunnelOnLoopback); }},
        // A listener without an address listens on every interface.
        {QStringLiteral("listeners"),
         [](const YamlTree::Node &v) {
             return allOnLoopback(v, [](const YamlTree::Node &listener) {
                 const YamlTree::Node *listen = listener.value(QStringLiteral("listen"));
                 return listen && listen->isScalar() && listen->scalar == QLatin1String("127.0.0.1");
             });
         }},
        {QStringLiteral("tuic-server"),
         [](const YamlTree::Node &v) {
             if (v.kind == YamlTree::Node::Kind::Null)
                 return true;
             return v.isMap() && (switchedOff(v.value(QStringLiteral("enable")))
                                  || loopbackAddress(v.value(QStringLiteral("listen"))));
         }},
        // Inbounds written as one text each; they name no address that keeps them here.
        {QStringLiteral("ss-config"), noValue},
        {QStringLiteral("vmess-config"), noValue},
        {QStringLiteral("tcptun-config"), noValue},
        {QStringLiteral("udptun-config"), noValue},
    };
    return keys;
}

} // namespace

bool controllerOnLoopback(const QString &config)
{
    YamlTree::Limits limits;
    limits.maxBytes = 4 * 1024 * 1024;
    const YamlTree::Result read = YamlTree::read(config, limits);
    if (!read.tree || !read.tree->isMap()) {
        logger().error(QStringLiteral("proxy configuration unreadable: %1 (line %2)")
                           .arg(read.error.reason)
                           .arg(read.error.line));
        return false;
    }
    const YamlTree::Node &top = *read.tree;
    if (!loopbackAddress(top.value(QStringLiteral("external-controller"))))
        return false;
    // Every other place the core listens on, when the configuration names it.
    for (const auto &[key, safe] : listeningKeys())
        if (const YamlTree::Node *value = top.value(key); value && !safe(*value))
            return false;
    if (!switchedOff(top.value(QStringLiteral("allow-lan")))) {
        const YamlTree::Node *bind = top.value(QStringLiteral("bind-address"));
        if (!bind || !bind->isScalar() || bind->scalar != QLatin1String("127.0.0.1"))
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

    // Each port is saved before the next search, so the two cannot come out the same. A search
    // that found no port at all ends the launch here: a core told to listen on port 0 never
    // answers on the port the launcher then waits on.
    profile.proxyPort = co_await getUniqueFreePort(int(profile.proxyPort));
    if (profile.proxyPort == 0) {
        logger().error(QStringLiteral("no free port for the proxy core of %1").arg(profile.uuid));
        co_return launchFailed(S::launchProxyFailed(), profile);
    }
    saveProfile(profile);
    profile.proxyCtrlPort = co_await getUniqueFreePort(int(profile.proxyCtrlPort));
    if (profile.proxyCtrlPort == 0) {
        logger().error(QStringLiteral("no free control port for the proxy core of %1").arg(profile.uuid));
        co_return launchFailed(S::launchProxyFailed(), profile);
    }
    saveProfile(profile);

    const ApiValue<QString> config =
        co_await BrowserApi::apiManagerProxyConfig(proxyId, preProxyIds, profile.proxyPort, profile.proxyCtrlPort);
    if (!config.ok)
        co_return launchFailed(config.msg, profile);
    if (!controllerOnLoopback(config.value)) {
        logger().error(QStringLiteral("proxy configuration refused: its controller is not bound to 127.0.0.1"));
        co_return launchFailed(S::launchProxyUnsafe(), profile);
    }
    if (!writeConfig(configFile(proxyFolder), config.value))
        co_return launchFailed(QString::fromUtf8("Clash Init Failed!"), profile);

    Shell &shell = replaceShell(Config::shellProxy(), profile.uuid, Config::helperLogs().proxy);
    const QString program = Config::coreLib().value(QStringLiteral("pb")).filePath;
    const QStringList arguments = coreArguments(proxyFolder);
    const QString command = commandLine(program, arguments);
    if (!startHelper(shell, program, arguments))
        co_return launchFailed(S::launchProxyFailed(), profile);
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
    Shell &shell = replaceShell(Config::shellProxy(), QString::fromUtf8("test"), Config::helperLogs().proxy);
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
