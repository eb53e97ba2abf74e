// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "host_avatar.h"

#include "api_box.h"
#include "api_screens.h"
#include "browser_api.h"

#include "generated/l10n.h"
#include "model/browser_send_data.h"

namespace Avatars {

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

} // namespace Avatars
