// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "host_avatar.h"

#include "api_box.h"
#include "api_screens.h"
#include "browser_api.h"
#include "generated/l10n.h"
#include "model/browser_send_data.h"
#include "model/topic.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"

#include <QDateTime>

namespace Avatars {
namespace {

PictureReload &pictureReload()
{
    static PictureReload reload;
    return reload;
}

} // namespace

QCoro::Task<ApiValue<QString>> syncHostAvatar(qint64 deviceId, QString number)
{
    BrowserSendData order;
    order.deviceId = deviceId;
    order.cmd = 232;
    order.data = number;
    const ApiValue<QString> sent = co_await BrowserApi::apiBrowserCmdTask(order);
    if (ApiScreens *screens = ApiBox::screens()) {
        if (sent.ok)
            screens->showOkToast(S::c11());
        else
            screens->showFailToast(sent.msg);
    }
    co_return sent;
}

void setPictureReload(PictureReload reload)
{
    pictureReload() = std::move(reload);
}

bool pictureReloadInstalled()
{
    return bool(pictureReload());
}

QCoro::Task<> updateAvatar(QString name)
{
    const QString address = Tools::wsNumberAvatarUrl(name);
    if (address.isEmpty())
        co_return;
    if (pictureReload()) {
        const bool arrived = co_await pictureReload()(address);
        if (!arrived)
            logger().warning(QStringLiteral("avatar %1 could not be fetched again").arg(name.left(40)));
    }
    const Settings::Key<qint64> changed{Topic::photoChange(address), 0};
    changed.set(QDateTime::currentMSecsSinceEpoch());
}

} // namespace Avatars
