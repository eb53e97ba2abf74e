// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_batch.h"

#include "api/android_api.h"
#include "myt_api.h"
#include "myt_sim_ext.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace BoxBatch {
namespace {

void countHandled()
{
    // Read and written without an await between: jobs side by side never lose a count.
    Settings::taskOver.set(Settings::taskOver.get() + 1);
}

std::optional<AndroidModel> boundPhone(const Entry &entry)
{
    MytSimModel container;
    container.ip = entry.box;
    container.number = entry.position;
    container.name = entry.shortName;
    return MytSimModelExt::hasBindModel(container);
}

bool uuidTaken(const QString &uuid)
{
    const QList<AndroidModel> phones = Boxes::phones().all();
    return std::any_of(phones.begin(), phones.end(), [&](const AndroidModel &p) { return p.uuid == uuid; });
}

QString randomDeviceId()
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString id;
    for (int i = 0; i < 16; ++i)
        id += alphabet.at(int(QRandomGenerator::system()->bounded(alphabet.size())));
    return id;
}

QString now()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QCoro::Task<> grantSocial(QString box, QString container)
{
    const QStringList apps = MytSimModelExt::socialApps();
    // Three sent without waiting, the last one awaited.
    for (int i = 0; i + 1 < apps.size(); ++i)
        [](QString b, QString c, QString p) -> QCoro::Task<> {
            co_await MytApi::apiMytGrantAll(b, c, p);
        }(box, container, apps.at(i));
    const QString last = apps.last();
    co_await MytApi::apiMytGrantAll(box, container, last);
}

} // namespace

std::optional<Entry> parse(const QString &selectionEntry)
{
    const qsizetype bar = selectionEntry.indexOf(QStringLiteral("||"));
    if (bar < 0)
        return std::nullopt;
    Entry entry;
    entry.box = selectionEntry.left(bar);
    entry.fullName = selectionEntry.mid(bar + 2);
    const QStringList parts = entry.fullName.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return std::nullopt;
    entry.position = parts.at(1);
    entry.shortName = parts.value(2);
    return entry;
}

QList<Group> groups(const QStringList &selection)
{
    QList<Group> out;
    for (const QString &text : selection) {
        const std::optional<Entry> entry = parse(text);
        if (!entry)
            continue;
        auto group = std::find_if(out.begin(), out.end(), [&](const Group &g) { return g.key == entry->key(); });
        if (group == out.end())
            out.append(Group{entry->key(), {*entry}});
        else
            group->entries.append(*entry);
    }
    return out;
}

QCoro::Task<> runGrouped(QStringList selection, std::function<QCoro::Task<bool>(Entry)> work)
{
    const QList<Group> all = groups(selection);
    auto running = std::make_shared<int>(int(all.size()));
    auto finished = std::make_shared<QTimer>();
    finished->setSingleShot(true);
    for (const Group &group : all) {
        [](Group g, std::function<QCoro::Task<bool>(Entry)> job, std::shared_ptr<int> left,
           std::shared_ptr<QTimer> done) -> QCoro::Task<> {
            for (const Entry &entry : g.entries) {
                bool handled = false;
                try {
                    handled = co_await job(entry);
                } catch (const std::exception &error) {
                    // An unexpected error ends this group's job; the others go on.
                    logger().error(QStringLiteral("box job %1: %2").arg(g.key, QString::fromUtf8(error.what())));
                    break;
                }
                if (handled)
                    countHandled();
            }
            if (--*left == 0)
                done->start(0);
        }(group, work, running, finished);
    }
    if (*running > 0)
        co_await qCoro(finished.get(), &QTimer::timeout);
}

QCoro::Task<ApiResult> launchStep(Entry entry)
{
    SimLaunchModel line;
    line.ip = entry.box;
    line.num = entry.position;
    line.name = entry.shortName;
    line.at = MytSimModelExt::nowSeconds();
    line.action = QStringLiteral("Launch Start");
    MytSimModelExt::addLaunchLine(line);
    const ApiResult result = co_await MytSimModelExt::startByOrigin(entry.box, entry.position, entry.fullName);
    line.at = MytSimModelExt::nowSeconds();
    line.action = QStringLiteral("Launch End");
    line.msg = result.msg;
    line.statue = result.ok ? 1 : 2;
    MytSimModelExt::addLaunchLine(line);
    if (!result.ok)
        logger().info(QStringLiteral("Launch Fail:") + result.msg);
    co_return result;
}

QCoro::Task<RemoveCount> removeAll(QStringList selection)
{
    RemoveCount count;
    for (const QString &text : selection) {
        const qsizetype bar = text.indexOf(QStringLiteral("||"));
        const QString box = bar < 0 ? QString() : text.left(bar);
        const QString container = bar < 0 ? QString() : text.mid(bar + 2);
        if (!MytApi::isBoxAddress(box) || container.isEmpty()) {
            logger().warning(QStringLiteral("remove %1: not sent, no box or container name").arg(text));
            ++count.notSent;
            continue;
        }
        const ApiResult removed = co_await MytApi::apiMytDelete(box, container);
        if (removed.ok) {
            ++count.removed;
        } else {
            logger().warning(QStringLiteral("remove %1: %2").arg(container, removed.msg));
            ++count.refused;
        }
    }
    co_return count;
}

QCoro::Task<> autoLogin(QString box, QString fullName)
{
    const QStringList parts = fullName.split(QLatin1Char('_'));
    if (parts.size() < 3)
        co_return;
    Entry entry{box, fullName, parts.at(1), parts.at(2)};
    const std::optional<AndroidModel> phone = boundPhone(entry);
    const QString companion = MytApi::companionPackage();
    co_await MytApi::apiMytRunApp(box, fullName, companion);
    const ApiValue<QString> settings = co_await MytApi::apiMytDownloadTalvex(box, fullName);
    if (!settings.ok)
        co_return;
    QString deviceId = MytSimModelExt::deviceIdOf(settings.value);
    if (phone)
        deviceId = phone->uuid;
    else if (deviceId.isEmpty() || uuidTaken(deviceId))
        deviceId = randomDeviceId();
    co_await MytApi::apiMytStopApp(box, fullName, companion);
    const ApiResult pushed = co_await MytSimModelExt::pushCompanionSettings(box, fullName, deviceId);
    if (!pushed.ok) {
        logger().warning(QStringLiteral("companion settings of %1: %2").arg(fullName, pushed.msg));
        co_return;
    }
    co_await MytApi::apiMytGrantAll(box, fullName, companion);
    co_await MytApi::apiMytOpenAccessService(box, fullName);
    co_await MytApi::apiMytResloution(box, fullName);
    co_await MytApi::apiMytRunApp(box, fullName, companion);
    co_await MytApi::apiMytAutoLaunchApp(box, fullName);
    co_await QCoro::sleepFor(std::chrono::milliseconds(200));
    bool ok = false;
    qint64 position = entry.position.toLongLong(&ok);
    if (!ok)
        position = 1;
    const ApiResult bound = co_await DeviceApi::apiAndroidSetTarget(deviceId, entry.shortName, box, position);
    if (!bound.ok)
        logger().warning(QStringLiteral("bind %1: %2").arg(fullName, bound.msg));
}

QCoro::Task<bool> bindOne(Entry entry)
{
    const ApiResult launched = co_await launchStep(entry);
    logger().info(QStringLiteral("end launch ") + now());
    if (launched.ok)
        co_await autoLogin(entry.box, entry.fullName);
    co_return true;
}

QCoro::Task<bool> installOne(Entry entry, QStringList fileNames)
{
    const ApiResult launched = co_await launchStep(entry);
    logger().info(QStringLiteral("end launch ") + now());
    if (!launched.ok)
        co_return true;
    const QString tmp = QStringLiteral("/data/local/tmp/");
    for (const QString &name : fileNames) {
        logger().info(QStringLiteral("start upload ") + now());
        const QString served = QLatin1String(StagingFolder) + QLatin1Char('/') + name;
        const ApiResult uploaded = co_await MytApi::apiMytUpload(entry.box, entry.fullName, served, tmp);
        logger().info(QStringLiteral("end upload ") + now());
        if (!uploaded.ok) {
            logger().warning(QStringLiteral("upload %1: %2").arg(name, uploaded.msg));
            continue;
        }
        const ApiResult installed = co_await MytApi::apiMytInstallApk(entry.box, entry.fullName, name);
        if (!installed.ok) {
            logger().warning(QStringLiteral("install %1: %2").arg(name, installed.msg));
            continue;
        }
        if (name.contains(QLatin1String("talvex")))
            co_await autoLogin(entry.box, entry.fullName);
        co_await grantSocial(entry.box, entry.fullName);
    }
    co_return true;
}

QCoro::Task<bool> resetOne(Entry entry, std::function<QCoro::Task<ApiValue<QString>>(qint64 phoneId)> publicAddress)
{
    if (entry.shortName.isEmpty())
        co_return false;
    const std::optional<AndroidModel> phone = boundPhone(entry);
    if (!phone)
        co_return false;
    const ApiValue<QString> address = co_await publicAddress(phone->id);
    if (!address.ok) {
        logger().warning(address.msg + QStringLiteral(" device:") + phone->name);
        co_return false;
    }
    const ApiResult launched = co_await launchStep(entry);
    if (launched.ok) {
        const QString companion = MytApi::companionPackage();
        [](QString b, QString c, QString p) -> QCoro::Task<> {
            co_await MytApi::apiMytGrantAll(b, c, p);
        }(entry.box, entry.fullName, companion);
        co_await grantSocial(entry.box, entry.fullName);
        co_await MytApi::apiMytSetLangIp(entry.box, entry.fullName, address.value);
    }
    co_return true;
}

namespace {

struct Staged
{
    QStringList names;
    QStringList warnings;
};

// Each file replaces its namesake in `folder` whole or not at all, so that a failed copy leaves the
// file staged before.
bool copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty())
        if (target.write(chunk) != chunk.size())
            return false;
    return source.error() == QFileDevice::NoError && target.commit();
}

Staged stageInto(const QStringList &paths, const QString &folder)
{
    Staged staged;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (!MytApi::isPlainFileName(name))
            staged.warnings << QStringLiteral("not staged, the name has other characters: ") + name;
        else if (copyWhole(path, folder + QLatin1Char('/') + name))
            staged.names << name;
        else
            staged.warnings << QStringLiteral("not staged: ") + name;
    }
    return staged;
}

// How many installs under way hold each staged file, by its path.
QHash<QString, int> &stagedHolds()
{
    static QHash<QString, int> holds;
    return holds;
}

QString stagingFolder()
{
    return Tools::serverPath() + QLatin1Char('/') + QLatin1String(StagingFolder);
}

} // namespace

QString stagedPath(const QString &name)
{
    return stagingFolder() + QLatin1Char('/') + name;
}

QCoro::Task<QStringList> stageFiles(QStringList paths)
{
    const QString folder = Tools::ensureFolder(stagingFolder());
    const Staged staged = co_await QtConcurrent::run(stageInto, paths, folder);
    for (const QString &warning : staged.warnings)
        logger().warning(warning);
    for (const QString &name : staged.names)
        ++stagedHolds()[stagedPath(name)];
    co_return staged.names;
}

void unstageFiles(const QStringList &names)
{
    for (const QString &name : names) {
        const QString path = stagedPath(name);
        auto held = stagedHolds().find(path);
        if (held == stagedHolds().end())
            continue;
        if (--held.value() > 0)
            continue;
        stagedHolds().erase(held);
        QFile::remove(path);
    }
}

} // namespace BoxBatch
