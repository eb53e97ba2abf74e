// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_identity.h"

#include "util/config/config.h"
#include "util/config/platform.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/tools_text.h"

#include <QDateTime>

namespace Tools {

QString getDeviceId()
{
    const QString stored = Settings::deviceUUID.get();
    if (!stored.isEmpty())
        return stored;
    const QString id =
        cmd5(QString::number(QDateTime::currentMSecsSinceEpoch()) + QString::number(genRand(100000, 99999999)));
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

QString getTalvexConfig(const QString &deviceId)
{
    const std::optional<LoginModel> user = Settings::user.find();
    QString api = Config::apiBase();
    api.remove(QStringLiteral("http://")).remove(QStringLiteral("https://")).remove(QStringLiteral("/b"));
    auto string = [](const char *name, const QString &value) {
        return QStringLiteral("    <string name=\"%1\">%2</string>\n").arg(QLatin1String(name), value.toHtmlEscaped());
    };
    return QStringLiteral("<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n")
           + string("company_id", QString::number(user ? user->id : 0))
           + string("account_phone", QString::number(Settings::phone.get())) + string("deviceId", deviceId)
           + QStringLiteral("    <boolean name=\"app_debug\" value=\"false\" />\n") + string("api", api)
           + string("account_password", Settings::password.get()) + QStringLiteral("</map>\n");
}

} // namespace Tools
