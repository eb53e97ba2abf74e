// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_identity.h"

#include "logger.h"
#include "platform.h"
#include "settings.h"
#include "text/tools_text.h"

#include <QDateTime>

namespace Tools {

QString getDeviceId()
{
    const QString stored = Settings::deviceUUID.get();
    if (!stored.isEmpty())
        return stored;
    const QString id = cmd5(QString::number(QDateTime::currentMSecsSinceEpoch())
                            + QString::number(genRand(100000, 99999999)));
    Settings::deviceUUID.set(id);
    return id;
}

QString getDeviceName()
{
    const QString stored = Settings::deviceName.get();
    if (!stored.isEmpty())
        return stored;
    QString computer;
    if (auto *info = Platform::plugin<Mv::Platform::DeviceInfo>())
        computer = info->computerName();
    if (computer.isEmpty()) {
        logger().error(QStringLiteral("the computer's name is not available"));
        computer = QStringLiteral("Manager");
    }
    const QString name = computer + QLatin1Char('-') + QString::number(genRand(1, 9999));
    Settings::deviceName.set(name);
    return name;
}

} // namespace Tools
