// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_lib.h"

#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QRegularExpression>

#include <optional>

namespace Config {
namespace {

std::optional<Libx> &domainLibStore()
{
    static std::optional<Libx> lib;
    return lib;
}

// The digest of the list the maker publishes is a deployment value, as the hosts are: the
// environment's MV_DOMAIN_DIGEST, else the entry "domain" of section [components] of morvane.ini;
// none when neither names one (the list is then never installed).
QString deploymentDomainDigest()
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
    const QString fromEnvironment = qEnvironmentVariable("MV_DOMAIN_DIGEST").trimmed().toLower();
    if (digest.match(fromEnvironment).hasMatch())
        return fromEnvironment;
    if (!fromEnvironment.isEmpty())
        logger().warning(QStringLiteral("MV_DOMAIN_DIGEST is not 32 hexadecimal characters; not used"));
    return componentDigest(QStringLiteral("domain"), QString());
}

} // namespace

Libx domainLib()
{
    if (!domainLibStore()) {
        const QString cache = Tools::cachePath();
        Libx lib;
        lib.name = QString::fromUtf8("全球域名数据");
        lib.url = downloadBase() + QStringLiteral("/app/domains.txt.zip");
        lib.savePath = cache + QStringLiteral("/domains.txt.zip");
        lib.extraPath = cache + QStringLiteral("/domain");
        lib.filePath = cache + QStringLiteral("/domain/domains.txt");
        lib.binDir = lib.extraPath;
        lib.md5 = deploymentDomainDigest();
        domainLibStore() = lib;
    }
    return *domainLibStore();
}

void resetDomainLibForTest()
{
    domainLibStore().reset();
}

QString zoneLinesPath()
{
    return domainLib().extraPath + QStringLiteral("/zones.txt");
}

} // namespace Config
