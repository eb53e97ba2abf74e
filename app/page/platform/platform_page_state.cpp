// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "platform_page_state.h"

#include "api/browser_api.h"
#include "api/im_api.h"
#include "generated/l10n.h"
#include "model/topic.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "service/launcher/profile_settings.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace {

// Refresh asks with this answer-cache age.
constexpr qint64 RefreshCacheSeconds = 5;

// The devices whose launch runs, shared by every page of a device.
QSet<qint64> &launchingDevices()
{
    static QSet<qint64> devices;
    return devices;
}

// Holds a device's place in the launching set for one launch.
class LaunchHold
{
public:
    explicit LaunchHold(qint64 id)
        : m_id(id)
    {
        launchingDevices().insert(id);
    }
    ~LaunchHold() { launchingDevices().remove(m_id); }
    LaunchHold(const LaunchHold &) = delete;
    LaunchHold &operator=(const LaunchHold &) = delete;

private:
    qint64 m_id;
};

// The profile's data folder is absent, or a real folder directly inside the media folder.
bool dataFolderIsOwn(const QString &uuid)
{
    if (!ProfileSettings::validUuid(uuid))
        return true; // the launcher refuses it with its own message
    const QFileInfo folder(ProfileSettings::dataFolder(uuid));
    if (!folder.exists() && !folder.isSymLink())
        return true;
    if (folder.isSymLink() || !folder.isDir())
        return false;
    const QString media = QFileInfo(Tools::mediaPath()).canonicalFilePath();
    return !media.isEmpty() && QFileInfo(folder.canonicalFilePath()).path() == media;
}

} // namespace

PlatformPageState::PlatformPageState(qint64 deviceId, QObject *parent)
    : QObject(parent)
    , m_deviceId(deviceId)
{
}

std::optional<BrowserModel> PlatformPageState::device() const
{
    return Boxes::browsers().find(m_deviceId);
}

std::optional<FBrowserModel> PlatformPageState::profile() const
{
    const auto d = device();
    if (!d)
        return std::nullopt;
    return FBrowserModelExt::profile(d->uuid);
}

qint64 PlatformPageState::waiting() const
{
    return Settings::box().get(Topic::browserWatting(m_deviceId), 0).toLongLong();
}

bool PlatformPageState::launching() const
{
    return launchingDevices().contains(m_deviceId);
}

QCoro::Task<> PlatformPageState::initProxy()
{
    const auto d = device();
    if (!d)
        co_return;
    QPointer<PlatformPageState> self(this);
    auto proxy = co_await BrowserExt::getProxy(*d);
    if (!self)
        co_return;
    m_proxy = std::move(proxy);
    Q_EMIT proxyChanged();
}

QCoro::Task<std::optional<ApiResult>> PlatformPageState::launch()
{
    const auto d = device();
    if (!d || launching())
        co_return std::nullopt;
    LaunchHold hold(m_deviceId);
    try {
        co_return co_await BrowserExt::launchBrowser(*d);
    } catch (const std::exception &e) {
        // The detail is for the log; the operator reads a sentence in the interface language.
        logger().warning(QStringLiteral("launch of device %1: %2").arg(d->id).arg(QString::fromUtf8(e.what())));
        co_return ApiResult{false, S::launchFailedSeeLog()};
    }
}

QCoro::Task<ApiResult> PlatformPageState::stop()
{
    const auto d = device();
    if (!d)
        co_return ApiResult{false, S::selectOneItem()};
    QPointer<PlatformPageState> self(this);
    co_await ImApi::apiBrowserTaskRunToggle(d->id, false);
    if (!self)
        co_return ApiResult{false, QString()};
    co_return co_await BrowserExt::stopBrowser(*d);
}

QCoro::Task<ApiResult> PlatformPageState::setTaskRun(bool on)
{
    co_return co_await ImApi::apiBrowserTaskRunToggle(m_deviceId, on);
}

QCoro::Task<std::optional<ApiResult>> PlatformPageState::switchWindowMode()
{
    std::optional<FBrowserModel> local = profile();
    if (!local || launching())
        co_return std::nullopt;
    const qint64 id = m_deviceId; // the state may go while the relaunch runs
    LaunchHold hold(id);
    local->headless = !local->headless;
    FBrowserModelExt::save(*local);
    co_await FBrowserModelExt::stop(*local);
    // The stop has marked the profile stopped; relaunch what is stored now.
    const FBrowserModel stored = FBrowserModelExt::profile(local->uuid).value_or(*local);
    const ApiResult launched = co_await FBrowserModelExt::launchBrowser(stored);
    // The record read again rebuilds the page: the button names the other mode, the live view
    // shows the new one.
    co_await Sync::reloadDevice(id);
    co_return launched;
}

QCoro::Task<std::optional<ApiResult>> PlatformPageState::resetLocal()
{
    const std::optional<FBrowserModel> local = profile();
    if (!local)
        co_return std::nullopt;
    // The launcher refuses a uuid that could name anything but one folder under the media folder;
    // a folder that leads elsewhere (a link) is refused here before anything is stopped or cleared.
    if (!dataFolderIsOwn(local->uuid))
        co_return ApiResult{false, S::deviceNotLocal()};
    co_return co_await FBrowserModelExt::resetFingerprint(*local);
}

QCoro::Task<ApiResult> PlatformPageState::resetOnBackEnd()
{
    co_return co_await BrowserApi::apiBrowserClean(m_deviceId);
}

QCoro::Task<ApiResult> PlatformPageState::windowTop()
{
    const auto d = device();
    if (!d)
        co_return ApiResult{false, S::selectOneItem()};
    co_return co_await BrowserExt::setBrowserTop(*d);
}

QCoro::Task<ApiResult> PlatformPageState::syncAccount(bool whatsApp)
{
    if (whatsApp)
        co_return co_await BrowserExt::syncWhatsApp(m_deviceId);
    const auto d = device();
    if (!d)
        co_return ApiResult{false, S::selectOneItem()};
    ApiResult result = co_await BrowserExt::syncAccount(*d);
    if (result.ok)
        result.msg = S::c11();
    co_return result;
}

QCoro::Task<ApiResult> PlatformPageState::relogin()
{
    const auto d = device();
    if (!d)
        co_return ApiResult{false, S::selectOneItem()};
    co_return co_await BrowserExt::relogin(*d);
}

QCoro::Task<> PlatformPageState::refresh()
{
    co_await Sync::browserChange(m_deviceId, RefreshCacheSeconds);
}
