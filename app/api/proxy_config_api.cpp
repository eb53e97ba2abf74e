// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_config_api.h"

#include "api_box.h"
#include "api_path.h"
#include "api_read.h"
#include "generated/l10n.h"
#include "util/config/device_identity.h"
#include "util/store/settings.h"

namespace BrowserApi {
namespace {

// The manager's path carries the password digest; the client masks it in anything it logs.
QString configPath(qint64 phone, const QString &digest, const QString &deviceId, qint64 proxyId,
                   const QString &preProxyIds, qint64 mixedPort, qint64 controlPort)
{
    return Api::path("/manager", phone, digest, deviceId)
           + Api::path("/proxy_config", proxyId, preProxyIds.isEmpty() ? QStringLiteral("0") : preProxyIds, mixedPort,
                       controlPort);
}

} // namespace

QCoro::Task<ApiValue<QString>> apiManagerProxyConfig(qint64 proxyId, QString preProxyIds, qint64 mixedPort,
                                                     qint64 controlPort)
{
    const qint64 phone = Settings::phone.get();
    const QString digest = Settings::password.get();
    if (phone == 0 || digest.isEmpty())
        co_return ApiValue<QString>{false, S::login(), QString()};
    const QString path =
        configPath(phone, digest, Tools::getDeviceId(), proxyId, preProxyIds, mixedPort, controlPort);
    const Api::Reply reply = co_await ApiBox::instance().get(path);
    const ApiValue<QString> result = Api::readValue(reply, Api::text);
    co_return ApiValue<QString>{result.ok, result.msg, result.value};
}

} // namespace BrowserApi
