// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_ask.h"

#include "api/android_api.h"

namespace ChatMedia {

QCoro::Task<bool> askPhone(qint64 deviceId, QString name)
{
    RobotSendData data;
    data.deviceId = deviceId;
    data.cmd = PhoneUploadCommand;
    data.data = name;
    const ApiValue<QString> sent = co_await DeviceApi::apiAndroidCmdTask(data);
    co_return sent.ok;
}

} // namespace ChatMedia
