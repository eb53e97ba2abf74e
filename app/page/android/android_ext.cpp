// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_ext.h"

#include "kit/theme/tr.h"
#include "android_views.h"

#include "api/android_api.h"
#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

void AndroidNotice::show(QWidget *context) const
{
    if (kind == None || !context)
        return;
    const Tools::ToastOptions options{.context = context};
    switch (kind) {
    case Ok:
        Tools::showOkToast(text, options);
        break;
    case Fail:
        // A failure never reads "Success": an empty message gets the generic failure word.
        Tools::showFailToast(text.isEmpty() ? S::fail() : text, options);
        break;
    case Info:
        Tools::showInfoToast(text, options);
        break;
    case Warn:
        Tools::showWarnToast(text, options);
        break;
    case None:
        break;
    }
}

namespace AndroidExt {
namespace {

// Opens the phone's settings when its label chip is released.
class LabelTap : public QObject
{
public:
    LabelTap(qint64 phoneId, QObject *parent)
        : QObject(parent)
        , m_id(phoneId)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            Navigation::go(QStringLiteral("/android/%1/setting").arg(m_id));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 m_id;
};

void sendCommand(qint64 phoneId, qint64 cmd)
{
    // Not awaited: the reply is not read and a failure is not reported.
    [](RobotSendData data) -> QCoro::Task<> {
        co_await DeviceApi::apiAndroidCmdTask(std::move(data));
    }(RobotSendData{phoneId, cmd, {}, {}});
}

QCoro::Task<AndroidNotice> afterLaunch(ApiResult result, qint64 phoneId)
{
    if (!result.ok)
        co_return AndroidNotice{AndroidNotice::Fail, result.msg};
    co_await AndroidSync::androidChange(phoneId, 0);
    co_return AndroidNotice{AndroidNotice::Ok, result.msg};
}

} // namespace

Chip listDelayChip(qint64 delay)
{
    if (delay == 0)
        return Chip::Grey;
    if (delay <= 1000)
        return Chip::Green;
    return delay <= 2000 ? Chip::Orange : Chip::Red;
}

Chip dashboardDelayChip(qint64 delay)
{
    return delay == 0 ? Chip::Red : listDelayChip(delay);
}

QString kindText(const AndroidModel &)
{
    return QStringLiteral("Common");
}

std::optional<ManagerModel> manager(const AndroidModel &phone)
{
    if (phone.managerId == 0)
        return std::nullopt;
    return Boxes::managers().find(phone.managerId);
}

std::optional<LabelModel> label(const AndroidModel &phone)
{
    if (phone.label == 0)
        return std::nullopt;
    return Boxes::labels().find(phone.label);
}

QList<LabelModel> labels()
{
    QList<LabelModel> out;
    QList<qint64> keys = Boxes::labels().keys();
    std::sort(keys.begin(), keys.end());
    for (const qint64 key : keys)
        if (const auto found = Boxes::labels().find(key))
            out << *found;
    return out;
}

QWidget *labelItem(const AndroidModel &phone, QWidget *parent, bool small)
{
    const std::optional<LabelModel> known = label(phone);
    if (!known) {
        auto *empty = new QWidget(parent);
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto *chip = new AndroidViews::Chip(known->name, Theme::Primary, parent);
    chip->setObjectName(QStringLiteral("AndroidLabel"));
    Tr::toolTip(chip, &S::label);
    chip->setProperty("small", small); // the style sheet sizes its text
    chip->setFixedHeight(small ? 15 : 18);
    chip->setContentsMargins(6, 0, 6, 0);
    chip->setCursor(Qt::PointingHandCursor);
    chip->installEventFilter(new LabelTap(phone.id, chip));
    return chip;
}

QCoro::Task<std::optional<ProxyModel>> getProxy(AndroidModel phone)
{
    const ApiPage<ProxyModel> pool = co_await ProxyApi::apiProxyList(1, 10000, 600);
    if (pool.ok)
        for (const ProxyModel &p : pool.list)
            if (p.id == phone.proxyId)
                co_return p;
    co_return std::nullopt;
}

QCoro::Task<AndroidNotice> launchAndroid(AndroidModel phone)
{
    if (phone.taskRun)
        co_return AndroidNotice{AndroidNotice::Info, S::handLaunch()};
    const ApiResult result = co_await DeviceApi::apiAndroidStart(phone.uuid);
    co_return co_await afterLaunch(result, phone.id);
}

QCoro::Task<AndroidNotice> stopAndroid(AndroidModel phone)
{
    const ApiResult result = co_await DeviceApi::apiAndroidStop(phone.uuid);
    co_return co_await afterLaunch(result, phone.id);
}

AndroidNotice delayRequest(const AndroidModel &phone, bool fromList)
{
    if (fromList && phone.proxyId == 0)
        return {AndroidNotice::Info, S::proxyIsClose()};
    if (!phone.isOnline)
        return {AndroidNotice::Info, S::deviceDisonline()};
    sendCommand(phone.id, DeviceApi::RobotCmd::ProxyDelay);
    return {AndroidNotice::Info, S::b98()};
}

AndroidNotice syncRequest(const AndroidModel &phone)
{
    sendCommand(phone.id, DeviceApi::RobotCmd::Sync);
    return {AndroidNotice::Info, S::syncLate()};
}

} // namespace AndroidExt
