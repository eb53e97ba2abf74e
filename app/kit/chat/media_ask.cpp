// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_ask.h"

#include "api/android_api.h"
#include "api/browser_api.h"
#include "api/file_api.h"
#include "util/log/logger.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace ChatMedia {
namespace {

QCoro::Task<> sleep(std::chrono::milliseconds ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

Pause &pauseHook()
{
    static Pause pause = sleep;
    return pause;
}

// The upload command for the file `name` sent to the device as its kind of command (`Command`,
// the browser's or the phone's record) through `send`; true once the back-end took it.
template<typename Command, typename Send>
QCoro::Task<bool> askDevice(qint64 deviceId, qint64 command, QString name, Send send)
{
    Command data;
    data.deviceId = deviceId;
    data.cmd = command;
    data.data = std::move(name);
    const ApiValue<QString> sent = co_await send(std::move(data));
    co_return sent.ok;
}

QCoro::Task<bool> askBrowser(qint64 deviceId, QString name)
{
    return askDevice<BrowserSendData>(deviceId, BrowserUploadCommand, std::move(name), BrowserApi::apiBrowserCmdTask);
}

} // namespace

QCoro::Task<bool> askPhone(qint64 deviceId, QString name)
{
    return askDevice<RobotSendData>(deviceId, PhoneUploadCommand, std::move(name), DeviceApi::apiAndroidCmdTask);
}

AskPlan askPlan(View view, bool browserDevice, const std::optional<QString> &deviceFile)
{
    if (view == View::Image) {
        if (!deviceFile || deviceFile->isEmpty())
            return {};
        return {BrowserUploadCommand, QList<int>(20, 3)};
    }
    if (!deviceFile)
        return {};
    if (browserDevice)
        return {BrowserUploadCommand, QList<int>(30, 3)};
    return {PhoneUploadCommand, {6, 5, 4, 3, 2}};
}

qint64 firstSeconds(View view)
{
    return view == View::Image ? 60 : 1200;
}

QString askedName(const QString &deviceFile)
{
    return deviceFile.section(QLatin1Char('|'), 0, 0);
}

void setPause(Pause pause)
{
    pauseHook() = pause ? std::move(pause) : Pause(sleep);
}

QCoro::Task<Fetched> fetchOrAsk(Source source, View view)
{
    const AskPlan plan = askPlan(view, source.browserDevice, source.deviceFile);
    // The looks after asking the device accept a fresh address only.
    const qint64 lookSeconds = view == View::Image ? 0 : 5;
    Fetched fetched = co_await fetch(source.folder, source.key, firstSeconds(view));
    if (!fetched.path.isEmpty() || plan.command == 0)
        co_return fetched;
    // The device is asked only for a file the store has no address for; one it has an address for
    // failed to come down, and the device holds no better copy.
    if (!source.key.startsWith(QLatin1String("http"))) {
        const ApiValue<QString> address = co_await FileApi::apiFileUrlByMd5V2(source.key, firstSeconds(view));
        if (address.ok && !address.value.isEmpty())
            co_return fetched;
    }
    const QString name = askedName(source.deviceFile.value_or(QString()));
    bool asked = false;
    if (plan.command == PhoneUploadCommand)
        asked = co_await askPhone(source.deviceId, name);
    else
        asked = co_await askBrowser(source.deviceId, name);
    if (!asked)
        logger().warning(QStringLiteral("device %1 was not reached for a chat file").arg(source.deviceId));
    for (const int seconds : plan.waitsSeconds) {
        const Pause pause = pauseHook();
        co_await pause(std::chrono::seconds(seconds));
        fetched = co_await fetch(source.folder, source.key, lookSeconds);
        if (!fetched.path.isEmpty())
            break;
    }
    co_return fetched;
}

} // namespace ChatMedia
