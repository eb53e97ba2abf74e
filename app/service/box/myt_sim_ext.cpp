// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "myt_sim_ext.h"

#include "myt_api.h"
#include "util/config/core_lib.h"
#include "util/config/device_identity.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_lifetime.h"
#include "util/helpers/process_wait.h"
#include "util/log/log_text.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace MytSimModelExt {
namespace {

Options &opts()
{
    static Options o;
    return o;
}

QCoro::Task<> wait(std::chrono::milliseconds duration)
{
    if (opts().sleep)
        co_await opts().sleep(duration);
    else
        co_await QCoro::sleepFor(duration);
}

std::optional<AndroidModel> phoneOf(qint64 id)
{
    return Boxes::phones().find(id);
}

std::optional<MytSimModel> runningOn(const QList<MytSimModel> &list, const QString &position)
{
    for (const MytSimModel &sim : list)
        if (sim.number == position && sim.open)
            return sim;
    return std::nullopt;
}

QString randomToken()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

// P2 to P4 of the companion preparation: grants and auto-start sent without waiting, the
// accessibility service and the app start awaited, then the social apps' grants.
QCoro::Task<> prepareCompanion(QString box, QString container)
{
    const QString companion = MytApi::companionPackage();
    [](QString b, QString c, QString p) -> QCoro::Task<> { co_await MytApi::apiMytGrantAll(b, c, p); }(box, container,
                                                                                                       companion);
    [](QString b, QString c) -> QCoro::Task<> { co_await MytApi::apiMytAutoLaunchApp(b, c); }(box, container);
    co_await MytApi::apiMytOpenAccessService(box, container);
    co_await MytApi::apiMytRunApp(box, container, companion);
    for (const QString &app : socialApps())
        [](QString b, QString c, QString p) -> QCoro::Task<> {
            co_await MytApi::apiMytGrantAll(b, c, p);
        }(box, container, app);
}

// P1: the container's companion settings must name this phone.
QCoro::Task<> checkSettings(QString box, QString container, QString uuid)
{
    const ApiValue<QString> settings = co_await MytApi::apiMytDownloadTalvex(box, container);
    if (!settings.ok)
        co_return;
    // A file without a device id is written afresh, like one naming another phone.
    if (deviceIdOf(settings.value) == uuid && !uuid.isEmpty())
        co_return;
    const QString companion = MytApi::companionPackage();
    co_await MytApi::apiMytStopApp(box, container, companion);
    const ApiResult pushed = co_await pushCompanionSettings(box, container, uuid);
    if (!pushed.ok)
        logger().warning(QStringLiteral("companion settings not delivered: ") + pushed.msg);
}

} // namespace

const Options &options()
{
    return opts();
}

void setOptions(const Options &o)
{
    opts() = o;
}

QStringList socialApps()
{
    return {QStringLiteral("com.zhiliaoapp.musically"), QStringLiteral("com.facebook.lite"),
            QStringLiteral("com.facebook.katana"), QStringLiteral("com.instagram.android")};
}

qint64 nowSeconds()
{
    return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
}

SimLaunchModel launchLine(const std::optional<AndroidModel> &phone, const QString &action, const QString &msg,
                          qint64 statue)
{
    SimLaunchModel line;
    line.ip = phone ? phone->mip : QString();
    line.num = phone ? QString::number(phone->mnum) : QStringLiteral("0");
    line.name = phone ? phone->name : QString();
    line.at = nowSeconds();
    line.action = action;
    line.msg = msg;
    line.statue = statue;
    return line;
}

void addLaunchLine(const SimLaunchModel &line)
{
    qint64 last = 0;
    for (const qint64 key : Boxes::launchLog().keys())
        last = std::max(last, key);
    Boxes::launchLog().put(last + 1, line);
}

QString deviceIdOf(const QString &settings)
{
    const QString open = QStringLiteral("<string name=\"deviceId\">");
    const qsizetype from = settings.indexOf(open);
    if (from < 0)
        return QString();
    const qsizetype start = from + open.size();
    const qsizetype end = settings.indexOf(QStringLiteral("</string>"), start);
    return end < 0 ? QString() : settings.mid(start, end - start);
}

QCoro::Task<ApiResult> pushCompanionSettings(QString box, QString container, QString deviceId)
{
    // The file carries the account's password digest: a folder nobody can guess, readable by this
    // user only, gone as soon as the box has pulled it.
    const QString token = randomToken();
    const QString folder = Tools::serverPath() + QLatin1Char('/') + token;
    if (!QDir().mkpath(folder)) {
        co_return ApiResult{false, QStringLiteral("cannot write the settings file")};
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(folder + QStringLiteral("/service.xml"));
    bool written = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray text = Tools::getTalvexConfig(deviceId).toUtf8();
        written = file.write(text) == text.size();
        file.close();
    }
    ApiResult result{false, QStringLiteral("cannot write the settings file")};
    if (written) {
        const QString relative = token + QStringLiteral("/service.xml");
        const QString remote = MytApi::companionPrefsFolder();
        result = co_await MytApi::apiMytUpload(box, container, relative, remote);
    }
    QDir(folder).removeRecursively();
    co_return result;
}

QCoro::Task<QList<MytSimModel>> scanSimDevice(QString box)
{
    const auto list = co_await MytApi::apiMytList(box);
    co_return list.ok ? list.value : QList<MytSimModel>();
}

std::optional<MytSimModel> containerOf(const QList<MytSimModel> &list, const AndroidModel &phone)
{
    for (const MytSimModel &sim : list)
        if (sim.number == QString::number(phone.mnum) && sim.name == phone.name)
            return sim;
    return std::nullopt;
}

QCoro::Task<std::optional<MytSimModel>> findContainer(AndroidModel phone)
{
    const QList<MytSimModel> list = co_await scanSimDevice(phone.mip);
    co_return containerOf(list, phone);
}

namespace {

// A phone's record and its box's containers, read once the launch log holds the action's Start
// line; `refused` is the answer when the phone has no record or its box lists nothing.
struct Listed
{
    std::optional<AndroidModel> phone;
    QList<MytSimModel> list;
    std::optional<ApiResult> refused;
};

QCoro::Task<Listed> listFor(qint64 phoneId, QString action, QString noPhone, QString noList)
{
    Listed out;
    out.phone = phoneOf(phoneId);
    addLaunchLine(launchLine(out.phone, action));
    const QString id = QString::number(phoneId);
    if (!out.phone) {
        out.refused = ApiResult{false, noPhone + id};
        co_return out;
    }
    out.list = co_await scanSimDevice(out.phone->mip);
    if (out.list.isEmpty())
        out.refused = ApiResult{false, noList + id};
    co_return out;
}

// Starts own in place of what runs at its position, and waits for its boot; `settle` waits
// between the stop and the start.
QCoro::Task<ApiResult> bootInPlace(std::optional<MytSimModel> running, MytSimModel own, bool settle)
{
    if (running) {
        const ApiResult stopped = co_await MytApi::apiMytStopSim(running->ip, running->fname);
        if (!stopped.ok)
            co_return stopped;
    }
    if (settle)
        co_await wait(opts().settle);
    const ApiResult run = co_await MytApi::apiMytRunSim(own.ip, own.fname);
    if (!run.ok)
        co_return run;
    co_return co_await MytApi::apiMytWattingLaunch(own.ip, own.fname);
}

} // namespace

QCoro::Task<ApiResult> start(qint64 phoneId)
{
    const Listed found = co_await listFor(phoneId, QStringLiteral("Launch Start"), QStringLiteral("请刷新设备信息,notfound sim:"),
                                          QStringLiteral("请检查盒子是否在线,未能检测到设备 sim:"));
    if (found.refused)
        co_return *found.refused;
    const std::optional<AndroidModel> &phone = found.phone;
    const QList<MytSimModel> &list = found.list;
    const QString id = QString::number(phoneId);
    const std::optional<MytSimModel> own = containerOf(list, *phone);
    // A container that is not listed may have been renamed on the box: the phone is kept, the
    // operator decides.
    if (!own)
        co_return ApiResult{false, QStringLiteral("设备不存在:") + id};
    const std::optional<MytSimModel> running = runningOn(list, QString::number(phone->mnum));
    if (running && running->name == own->name) {
        co_await checkSettings(own->ip, own->fname, phone->uuid);
        co_await prepareCompanion(own->ip, own->fname);
        co_return ApiResult{true, QStringLiteral("早已启动:") + id};
    }
    const ApiResult booted = co_await bootInPlace(running, *own, true);
    if (!booted.ok)
        co_return booted;
    co_await checkSettings(own->ip, own->fname, phone->uuid);
    co_await prepareCompanion(own->ip, own->fname);
    [](QString b, QString c) -> QCoro::Task<> { co_await MytApi::apiMytAutoLaunchApp(b, c); }(own->ip, own->fname);
    co_return ApiResult{true, QStringLiteral("启动当前窗口成功:") + id + QStringLiteral(" - ") + phone->name};
}

QCoro::Task<ApiResult> stop(qint64 phoneId)
{
    const Listed found =
        co_await listFor(phoneId, QStringLiteral("Stop Start"), QStringLiteral("notfound sim:"), QStringLiteral("notfound sim:"));
    if (found.refused)
        co_return *found.refused;
    const std::optional<AndroidModel> &phone = found.phone;
    const QList<MytSimModel> &list = found.list;
    const QString id = QString::number(phoneId);
    const std::optional<MytSimModel> running = runningOn(list, QString::number(phone->mnum));
    if (running && running->name != phone->name)
        co_return ApiResult{true, QStringLiteral("早已停止:") + id};
    if (running) {
        const ApiResult stopped = co_await MytApi::apiMytStopSim(running->ip, running->fname);
        if (!stopped.ok)
            logger().warning(QStringLiteral("stop %1: %2").arg(id, stopped.msg));
        bool gone = false;
        for (int poll = 0; poll < opts().polls && !gone; ++poll) {
            co_await wait(opts().pollGap);
            const QList<MytSimModel> again = co_await scanSimDevice(phone->mip);
            gone = std::none_of(again.begin(), again.end(),
                                [&](const MytSimModel &sim) { return sim.name == running->name && sim.open; });
        }
        if (!gone)
            co_return ApiResult{false,
                                QStringLiteral("停止当前其它窗口失败:") + id + QStringLiteral(" - ") + running->name};
    }
    co_return ApiResult{true, QStringLiteral("停止当前窗口成功:") + id + QStringLiteral(" - ") + phone->name};
}

namespace {

enum class AppAction {
    Start,
    Stop,
    Reboot
};

QCoro::Task<ApiResult> appAction(qint64 phoneId, QString package, AppAction action)
{
    const std::optional<AndroidModel> phone = phoneOf(phoneId);
    const QString id = QString::number(phoneId);
    if (!phone)
        co_return ApiResult{false, QStringLiteral("notfound sim:") + id};
    if (!MytApi::isPackageId(package))
        co_return ApiResult{false, QStringLiteral("refused: invalid package")};
    const QList<MytSimModel> list = co_await scanSimDevice(phone->mip);
    if (list.isEmpty())
        co_return ApiResult{false, QStringLiteral("notfound sim:") + id};
    const std::optional<MytSimModel> own = containerOf(list, *phone);
    if (!own)
        co_return ApiResult{false, QStringLiteral("未能发现模拟器") + phone->name};
    if (!own->open)
        co_return ApiResult{false, QStringLiteral("模拟器未启动") + phone->name};
    if (action == AppAction::Stop)
        co_return co_await MytApi::apiMytStopApp(own->ip, own->fname, package);
    if (action == AppAction::Reboot) {
        co_await MytApi::apiMytStopApp(own->ip, own->fname, package);
        co_await wait(opts().settle);
    }
    const ApiResult started = co_await MytApi::apiMytRunApp(own->ip, own->fname, package);
    if (package == MytApi::companionPackage()) {
        co_await wait(opts().settle);
        co_await MytApi::apiMytOpenAccessService(own->ip, own->fname);
        co_await MytApi::apiMytResloution(own->ip, own->fname);
    }
    co_return started;
}

} // namespace

QCoro::Task<ApiResult> startApp(qint64 phoneId, QString package)
{
    co_return co_await appAction(phoneId, package, AppAction::Start);
}

QCoro::Task<ApiResult> stopApp(qint64 phoneId, QString package)
{
    co_return co_await appAction(phoneId, package, AppAction::Stop);
}

QCoro::Task<ApiResult> rebotApp(qint64 phoneId, QString package)
{
    co_return co_await appAction(phoneId, package, AppAction::Reboot);
}

namespace {

// A box's containers and the one at `position` named `fullName`; `refused` is the answer when the
// box lists nothing or not that one.
struct SimAtOrigin
{
    QList<MytSimModel> list;
    std::optional<MytSimModel> own;
    std::optional<ApiResult> refused;
};

QCoro::Task<SimAtOrigin> simAtOrigin(QString box, QString position, QString fullName)
{
    SimAtOrigin out;
    out.list = co_await scanSimDevice(box);
    if (out.list.isEmpty()) {
        out.refused = ApiResult{false, QStringLiteral("notfound sim:") + fullName};
        co_return out;
    }
    const auto own = std::find_if(out.list.cbegin(), out.list.cend(), [&](const MytSimModel &sim) {
        return sim.number == position && sim.fname == fullName;
    });
    if (own == out.list.cend())
        out.refused = ApiResult{false, QStringLiteral("设备不存在:") + fullName};
    else
        out.own = *own;
    co_return out;
}

} // namespace

QCoro::Task<ApiResult> startByOrigin(QString box, QString position, QString fullName)
{
    const SimAtOrigin found = co_await simAtOrigin(box, position, fullName);
    if (found.refused)
        co_return *found.refused;
    const MytSimModel &own = *found.own;
    const std::optional<MytSimModel> running = runningOn(found.list, position);
    if (running && running->fname == fullName) {
        co_await prepareCompanion(own.ip, own.fname);
        co_return ApiResult{true, QStringLiteral("早已启动:") + fullName};
    }
    const ApiResult booted = co_await bootInPlace(running, own, false);
    if (!booted.ok)
        co_return booted;
    co_return ApiResult{true, QStringLiteral("启动当前窗口成功:") + fullName};
}

QCoro::Task<ApiResult> stopByOrigin(QString box, QString position, QString fullName)
{
    const SimAtOrigin found = co_await simAtOrigin(box, position, fullName);
    if (found.refused)
        co_return *found.refused;
    co_return co_await MytApi::apiMytStopSim(box, fullName);
}

QCoro::Task<ApiResult> launchWindow(QString box, QString fullName)
{
    const ApiValue<QString> adb = co_await MytApi::apiMytEntryAdb(box, fullName);
    if (!adb.ok)
        co_return ApiResult{false, adb.msg};
    // adb and scrcpy come with the downloaded scrcpy component.
    const QString folder =
        opts().scrcpyDir.isEmpty() ? Config::coreLib().value(QStringLiteral("scrcpy")).binDir : opts().scrcpyDir;
    if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(QStringLiteral("scrcpy"))))
        co_return ApiResult{false, QStringLiteral("scrcpy is not installed")};
    const QString title = MytApi::shortName(fullName) + QLatin1Char('-') + box;
    const QDir dir(folder);
    QProcess connect;
    HelperLifetime::tieToApplication(connect);
    connect.setProgram(dir.filePath(QStringLiteral("adb")));
    connect.setArguments({QStringLiteral("connect"), adb.value});
    if (co_await Tools::startProcess(connect, 30s))
        co_await Tools::processFinished(connect, 30s);
    const QString output = QString::fromUtf8(connect.readAll()).trimmed();
    if (!output.startsWith(QLatin1String("already connected to")) && !output.startsWith(QLatin1String("connected to")))
        co_return ApiResult{false, output.isEmpty() ? connect.errorString() : output};
    QProcess window;
    HelperLifetime::tieToApplication(window);
    window.setProcessChannelMode(QProcess::MergedChannels);
    window.setProgram(dir.filePath(QStringLiteral("scrcpy")));
    window.setArguments({QStringLiteral("-s"), adb.value, QStringLiteral("--no-audio"), QStringLiteral("--show-touches"),
                         QStringLiteral("--window-title=") + title});
    if (co_await Tools::startProcess(window, 30s))
        co_await Tools::processFinished(window, -1ms);
    logger().info(QStringLiteral("scrcpy: ") + LogText::outside(window.readAll()));
    if (window.error() == QProcess::FailedToStart)
        co_return ApiResult{false, window.errorString()};
    co_return ApiResult{true, QString()};
}

std::optional<AndroidModel> hasBindModel(const MytSimModel &container)
{
    for (const AndroidModel &phone : Boxes::phones().all())
        if (phone.name == container.name && phone.mip == container.ip && QString::number(phone.mnum) == container.number)
            return phone;
    return std::nullopt;
}

qint64 hasBind(const MytSimModel &container)
{
    const auto phone = hasBindModel(container);
    return phone ? phone->id : 0;
}

} // namespace MytSimModelExt
