// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fbrowser_model_ext.h"

#include "api/bus_api_service.h"
#include "generated/l10n.h"
#include "launcher_options.h"
#include "profile_settings.h"
#include "service/proxy_core.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/chrome_icon.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/robot.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"
#include "util/net/ports.h"
#include "util/store/boxes.h"
#include "util/tables/font_table.h"
#include "websocket/msg_id.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

namespace FBrowserModelExt {
namespace {

QUrl local(int port, const QString &path)
{
    QUrl url(QStringLiteral("http://127.0.0.1") + path);
    url.setPort(port);
    return url;
}

QCoro::Task<> pause(std::chrono::milliseconds span)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(span);
    co_await timer;
}

enum class Wait { Answered, Ended, Stopped, TimedOut };

// Polls until the address answers with a 2xx, the shell's process has ended (or the shell is gone),
// a stop of the profile is asked, or the bound passes.
QCoro::Task<Wait> waitUntilAnswers(QUrl address, QPointer<Shell> shell, std::function<bool()> stopAsked,
                                   std::chrono::milliseconds bound)
{
    const LauncherOptions &o = Launcher::options();
    const bool watchShell = !shell.isNull();
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        const LocalAnswer answer = co_await Tools::localGet(address, o.controlTimeout);
        if (stopAsked())
            co_return Wait::Stopped;
        if (answer.ok)
            co_return Wait::Answered;
        if (watchShell && (!shell || !shell->isRunning()))
            co_return Wait::Ended;
        co_await pause(o.pollInterval);
    }
    co_return stopAsked() ? Wait::Stopped : Wait::TimedOut;
}

// Ends the process of the profile's shell in map when it still runs, and forgets the shell.
void endShell(QMap<QString, Shell *> &map, const QString &uuid)
{
    Shell *shell = map.take(uuid);
    if (!shell)
        return;
    if (shell->isRunning()) {
        logger().info(QStringLiteral("ending the helper left running for profile %1").arg(uuid));
        shell->kill();
    }
    shell->deleteLater();
}

QString libPath(const char *key)
{
    return Config::coreLib().value(QLatin1String(key)).filePath;
}

// The location the proxy shows, from the geolocation answer; false when the answer holds none.
bool takeLocation(FBrowserModel &p, const QJsonObject &geo)
{
    const double latitude = geo.value(QStringLiteral("latitude")).toVariant().toDouble();
    const double longitude = geo.value(QStringLiteral("longitude")).toVariant().toDouble();
    const QString zone = geo.value(QStringLiteral("time_zone")).toObject().value(QStringLiteral("name")).toString();
    if (latitude == 0 && longitude == 0 && zone.isEmpty())
        return false;
    p.latitude = latitude;
    p.longitude = longitude;
    p.ipTimezone = zone;
    p.ipLang = geo.value(QStringLiteral("languages")).toString().section(QLatin1Char(','), 0, 0).trimmed();
    return true;
}

QCoro::Task<> stopCore(int controlPort)
{
    if (controlPort != 0)
        co_await Tools::stopProxyCore(controlPort);
}

// Writes the profile back only while the box still holds it: a profile deleted meanwhile (with its
// device) is not brought back by a launch, stop or check that was under way.
void keep(const FBrowserModel &p)
{
    if (profile(p.uuid))
        save(p);
}

// The stored profile may have moved on (ports drawn meanwhile): only the run flag changes.
void markStopped(const QString &uuid)
{
    if (std::optional<FBrowserModel> stored = profile(uuid)) {
        stored->isRun = false;
        save(*stored);
    }
}

void endShells(const QString &uuid)
{
    endShell(Config::shellWeb(), uuid);
    endShell(Config::shellProxy(), uuid);
}

// What is under way for each profile on this computer. A launch and a stop of one profile take
// turns: each waits until the profile is free, so no wait reads a shell that another one replaced
// or ended. A stop asked while a launch is under way cuts the launch's waits short.
QSet<QString> &underWay()
{
    static QSet<QString> uuids;
    return uuids;
}

QHash<QString, int> &stopsWaiting()
{
    static QHash<QString, int> counts;
    return counts;
}

bool stopAskedFor(const QString &uuid)
{
    return stopsWaiting().value(uuid) > 0;
}

// The profile's turn, held for as long as it lives.
class ProfileTurn
{
public:
    explicit ProfileTurn(QString uuid)
        : m_uuid(std::move(uuid))
    {
        underWay().insert(m_uuid);
    }
    ~ProfileTurn() { underWay().remove(m_uuid); }
    ProfileTurn(const ProfileTurn &) = delete;
    ProfileTurn &operator=(const ProfileTurn &) = delete;

private:
    QString m_uuid;
};

// Waits until nothing else is under way for the profile, then holds its turn. The check and the
// taking happen with no wait between them.
QCoro::Task<std::unique_ptr<ProfileTurn>> takeTurn(QString uuid)
{
    while (underWay().contains(uuid))
        co_await pause(Launcher::options().pollInterval);
    co_return std::make_unique<ProfileTurn>(uuid);
}

// A stop asked and not yet done, counted for as long as it lives.
class StopAsked
{
public:
    explicit StopAsked(QString uuid)
        : m_uuid(std::move(uuid))
    {
        ++stopsWaiting()[m_uuid];
    }
    ~StopAsked()
    {
        if (--stopsWaiting()[m_uuid] <= 0)
            stopsWaiting().remove(m_uuid);
    }
    StopAsked(const StopAsked &) = delete;
    StopAsked &operator=(const StopAsked &) = delete;

private:
    QString m_uuid;
};

// Whether the profile's browser runs: its helper's process is alive here, or its helper answers.
QCoro::Task<bool> runsNow(FBrowserModel p)
{
    if (const Shell *shell = Config::shellWeb().value(p.uuid); shell && shell->isRunning())
        co_return true;
    if (p.chromePort <= 0 || p.chromePort > 65535)
        co_return false;
    const LocalAnswer answer =
        co_await Tools::localGet(local(int(p.chromePort), QStringLiteral("/")), Launcher::options().controlTimeout);
    co_return answer.ok;
}

QCoro::Task<> stopNow(FBrowserModel p);

// A launch that failed after starting something: the helper and core asked to stop, their
// processes ended, the profile marked stopped.
QCoro::Task<ApiResult> fail(FBrowserModel p, QString message)
{
    logger().info(QStringLiteral("launch of profile %1 failed: %2").arg(p.uuid, message));
    co_await stopNow(p);
    co_return ApiResult{false, message};
}

// Asks the helper and the core to stop, marks the profile stopped and ends their shells; the
// caller holds the profile's turn.
QCoro::Task<> stopNow(FBrowserModel p)
{
    const QString uuid = p.uuid;
    const int helperPort = int(p.chromePort);
    const int corePort = int(p.proxyCtrlPort);
    const std::chrono::milliseconds timeout = Launcher::options().controlTimeout;
    if (helperPort != 0) {
        const LocalAnswer answer =
            co_await Tools::localPost(local(helperPort, QStringLiteral("/stop")), QByteArray(), timeout);
        Q_UNUSED(answer)
    }
    markStopped(uuid);
    co_await stopCore(corePort);
    endShells(uuid);
}

} // namespace

QList<FBrowserModel> profiles()
{
    return Boxes::profiles().all();
}

std::optional<FBrowserModel> profile(const QString &uuid)
{
    if (!ProfileSettings::validUuid(uuid))
        return std::nullopt;
    return Boxes::profiles().find(uuid);
}

void save(const FBrowserModel &p)
{
    if (ProfileSettings::validUuid(p.uuid))
        Boxes::profiles().put(p.uuid, p);
}

QList<int> recordedPorts()
{
    QList<int> out;
    for (const FBrowserModel &p : profiles())
        for (const qint64 port : {p.proxyPort, p.chromePort, p.proxyCtrlPort})
            if (port != 0)
                out << int(port);
    return out;
}

QCoro::Task<ApiResult> launchBrowser(FBrowserModel p)
{
    if (!ProfileSettings::validUuid(p.uuid))
        co_return ApiResult{false, S::launchBadProfile()};
    const LauncherOptions &o = Launcher::options();

    // One copy of a profile runs at a time: a launch asked while another launch or a stop of the
    // same profile is under way waits for it, and a profile that runs already is brought to the
    // front instead of being started again (a second helper, browser and core would be out of reach).
    const std::unique_ptr<ProfileTurn> turn = co_await takeTurn(p.uuid);
    // Ports drawn meanwhile are the stored ones. A profile removed while this launch waited (its
    // device deleted) is not started: nothing could reach what would run.
    const std::optional<FBrowserModel> current = profile(p.uuid);
    if (!current)
        co_return ApiResult{false, S::launchStopped()};
    p = *current;
    if (co_await runsNow(p)) {
        if (co_await bringToFront(p)) {
            logger().info(QStringLiteral("profile %1 runs already: brought to the front").arg(p.uuid));
            co_return ApiResult{true, S::success()};
        }
        // Something answers for the profile, but no window of it came forward: nothing was started.
        logger().info(QStringLiteral("profile %1 seems to run already, but no window came to the front").arg(p.uuid));
        co_return ApiResult{false, S::launchRunsNoWindow()};
    }
    const QString uuid = p.uuid;
    const auto stopAsked = [uuid] { return stopAskedFor(uuid); };

    // 1. The proxy core, with the back-end's configuration for its two ports.
    if (p.proxy != 0) {
        const QString folder = Tools::cachePath() + QStringLiteral("/proxy/") + p.uuid;
        const ClashLaunch core = co_await Tools::launchClash(
            p.proxy, p.preProxy, ProxyCoreProfile{p.uuid, p.proxyPort, p.proxyCtrlPort}, folder,
            ProfileSettings::dataFolder(p.uuid), [&p](const ProxyCoreProfile &chosen) {
                p.proxyPort = chosen.proxyPort;
                p.proxyCtrlPort = chosen.proxyCtrlPort;
                keep(p);
            });
        if (!core.ok)
            co_return co_await fail(p, stopAsked() ? S::launchStopped() : core.text);
        const Wait ready = co_await waitUntilAnswers(
            local(int(p.proxyCtrlPort), QStringLiteral("/providers/proxies/auto/healthcheck")),
            Config::shellProxy().value(p.uuid), stopAsked, o.proxyReadyTimeout);
        if (ready == Wait::Stopped)
            co_return co_await fail(p, S::launchStopped());
        if (ready != Wait::Answered)
            co_return co_await fail(p, S::launchProxyFailed());
    }

    // 2. Fonts, drawn once and kept.
    if (p.fonts.isEmpty()) {
        p.fonts = ProfileSettings::drawFonts(Config::avafonts());
        keep(p);
    }

    // 3. Where the proxy is, looked up once through it.
    if (p.latitude == 0 || p.longitude == 0 || p.ipTimezone.isEmpty()) {
        const QString via = p.proxy != 0 ? QStringLiteral("127.0.0.1:%1").arg(p.proxyPort) : QString();
        const ApiValue<QJsonValue> geo = co_await BusApi::apiRequestGeo(via);
        if (geo.ok && takeLocation(p, geo.value.toObject()))
            keep(p);
        else
            logger().info(QStringLiteral("no location for profile %1").arg(p.uuid));
    }

    // 4. The helper's control port.
    p.chromePort = co_await Tools::getUniqueFreePort(int(p.chromePort));
    keep(p);
    if (p.chromePort == 0)
        co_return co_await fail(p, S::launchNoFreePort());

    // 5. The fingerprint seed, drawn once and kept.
    if (p.fp == 0) {
        p.fp = ProfileSettings::drawSeed();
        keep(p);
    }

    // 6. The settings file, written at every start.
    Tools::initPupputeerPlugin(p.uuid);
    const QString settings = ProfileSettings::settingsFile(p.uuid);
    const QString icon = Tools::chromeIconPath(p.index);
    if (!ProfileSettings::writeSettings(settings, ProfileSettings::settingsText(p, libPath("browser"), icon)))
        co_return co_await fail(p, S::launchSettingsFailed());

    // 7. The helper, which starts the browser (unless a stop came meanwhile).
    if (stopAsked())
        co_return co_await fail(p, S::launchStopped());
    Shell &shell = Tools::replaceShell(Config::shellWeb(), p.uuid, Config::helperLogs().web);
    const QString helper = libPath("ornis");
    if (!Tools::startHelper(shell, helper, ProfileSettings::helperArguments(int(p.chromePort), settings)))
        co_return co_await fail(p, S::launchHelperFailed());
    logger().info(QStringLiteral("browser helper of profile %1 on port %2").arg(p.uuid).arg(p.chromePort));

    // 8. Ready when the helper answers, within the bound.
    const Wait ready =
        co_await waitUntilAnswers(local(int(p.chromePort), QStringLiteral("/")), &shell, stopAsked, o.readyTimeout);
    if (ready == Wait::Stopped)
        co_return co_await fail(p, S::launchStopped());
    // A helper that ended before it answered is no time-out; its own output is in the helper log.
    if (ready == Wait::Ended)
        co_return co_await fail(p, S::launchHelperEnded());
    if (ready != Wait::Answered)
        co_return co_await fail(p, S::launchTimedOut());
    p.isRun = true;
    p.lastLaunch = o.nowMs();
    keep(p);
    co_return ApiResult{true, S::success()};
}

QCoro::Task<bool> bringToFront(FBrowserModel p)
{
    if (p.chromePort <= 0 || p.chromePort > 65535)
        co_return false;
    const LocalAnswer answer =
        co_await Tools::localGet(local(int(p.chromePort), QStringLiteral("/pid")), Launcher::options().controlTimeout);
    // The helper answers {"code": 0, "msg": "", "data": "<pid>"} while its browser runs.
    const QJsonObject reply = QJsonDocument::fromJson(answer.body).object();
    const QString pid = reply.value(QStringLiteral("data")).toVariant().toString();
    if (!answer.ok || reply.value(QStringLiteral("code")).toInt(-1) != 0 || pid.isEmpty() || pid == QLatin1String("0"))
        co_return false;
    co_return co_await Tools::bringToFront(pid);
}

QCoro::Task<> stop(FBrowserModel p)
{
    // A launch under way gives up at its next look and stops what it started; this stop then
    // stops whatever runs by the ports stored by then.
    const StopAsked asked(p.uuid);
    const std::unique_ptr<ProfileTurn> turn = co_await takeTurn(p.uuid);
    if (const std::optional<FBrowserModel> stored = profile(p.uuid)) {
        p.chromePort = stored->chromePort;
        p.proxyCtrlPort = stored->proxyCtrlPort;
    }
    co_await stopNow(p);
}

QCoro::Task<> stopBrowser(FBrowserModel p)
{
    try {
        co_await stop(std::move(p));
    } catch (const std::exception &e) {
        logger().error(QStringLiteral("stopping a browser profile: %1").arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<> stopAndRemove(QString uuid)
{
    if (!profile(uuid))
        co_return;
    const StopAsked asked(uuid);
    const std::unique_ptr<ProfileTurn> turn = co_await takeTurn(uuid);
    const std::optional<FBrowserModel> stored = profile(uuid);
    if (!stored)
        co_return;
    try {
        co_await stopNow(*stored);
    } catch (const std::exception &e) {
        // The profile goes all the same; a process left over ends with the application.
        logger().error(QStringLiteral("stopping a browser profile: %1").arg(QString::fromUtf8(e.what())));
    }
    Boxes::profiles().remove(uuid);
}

QCoro::Task<> autoStopProxy(FBrowserModel p, bool force)
{
    // A launch or stop of the profile under way decides its state itself.
    if (underWay().contains(p.uuid))
        co_return;
    // The profile as stored now: the checks of every profile go one after the other, and a launch
    // that ended since the caller read the list may have drawn new ports and set its time.
    p = profile(p.uuid).value_or(p);
    const LauncherOptions &o = Launcher::options();
    bool runs = false;
    if (p.chromePort != 0) {
        const LocalAnswer answer =
            co_await Tools::localGet(local(int(p.chromePort), QStringLiteral("/")), o.controlTimeout);
        runs = answer.ok;
    }
    // A launch or stop that began while the helper was asked decides the state itself.
    if (underWay().contains(p.uuid))
        co_return;
    if (std::optional<FBrowserModel> stored = profile(p.uuid); stored && stored->isRun != runs) {
        stored->isRun = runs;
        save(*stored);
    }
    if (runs)
        co_return;
    if (!force && o.nowMs() - p.lastLaunch < o.startGraceMs)
        co_return;
    if (p.proxy != 0)
        co_await stopCore(int(p.proxyCtrlPort));
}

QCoro::Task<QString> screenshot(FBrowserModel p, int quality)
{
    const LocalAnswer answer =
        co_await Tools::localGet(local(int(p.chromePort), QStringLiteral("/screenshot/0/%1").arg(quality)),
                                 Launcher::options().screenshotTimeout);
    const QJsonValue data = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("data"));
    if (!answer.ok || !data.isString()) {
        logger().info(QStringLiteral("no screenshot of profile %1: %2").arg(p.uuid, answer.error));
        co_return QString();
    }
    co_return data.toString();
}

QCoro::Task<LocalCmdResult> execLocalCmd(FBrowserModel p, BsMsgModel msg)
{
    msg.deviceId = p.id;
    msg.mid = MsgId::genMsgId();
    const QByteArray body = QJsonDocument(Record::toJson(msg)).toJson(QJsonDocument::Compact);
    const LocalAnswer answer = co_await Tools::localPost(local(int(p.chromePort), QStringLiteral("/cmd")), body,
                                                         Launcher::options().commandTimeout);
    QJsonParseError error;
    const QJsonObject reply = QJsonDocument::fromJson(answer.body, &error).object();
    if (!answer.ok || error.error != QJsonParseError::NoError) {
        const QString why = answer.ok ? error.errorString() : answer.error;
        logger().info(QStringLiteral("command %1 to profile %2 failed: %3").arg(msg.cmd).arg(p.uuid, why));
        co_return LocalCmdResult{false, why, QString()};
    }
    co_return LocalCmdResult{reply.value(QStringLiteral("code")).toInteger(-1) == 0,
                             reply.value(QStringLiteral("msg")).toString(),
                             reply.value(QStringLiteral("data")).toVariant().toString()};
}

QCoro::Task<ApiResult> resetFingerprint(FBrowserModel p)
{
    if (!ProfileSettings::validUuid(p.uuid))
        co_return ApiResult{false, S::launchBadProfile()};
    // Stopped and reset in one turn, so that no launch starts on a half-reset profile.
    const StopAsked asked(p.uuid);
    const std::unique_ptr<ProfileTurn> turn = co_await takeTurn(p.uuid);
    try {
        co_await stopNow(profile(p.uuid).value_or(p));
    } catch (const std::exception &e) {
        logger().error(QStringLiteral("stopping a browser profile: %1").arg(QString::fromUtf8(e.what())));
    }
    FBrowserModel stored = profile(p.uuid).value_or(p);
    stored.proxy = 0;
    stored.latitude = 0;
    stored.longitude = 0;
    stored.fp = 0;
    stored.preProxy.clear();
    stored.ipTimezone.clear();
    stored.ipLang.clear();
    stored.fonts.clear();
    keep(stored);
    const QString folder = ProfileSettings::dataFolder(p.uuid);
    if (QDir(folder).exists() && !QDir(folder).removeRecursively())
        co_return ApiResult{false, S::resetDataFailed()};
    co_return ApiResult{true, S::success()};
}

} // namespace FBrowserModelExt
