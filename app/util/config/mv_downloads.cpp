// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mv_downloads.h"

#include "config.h"
#include "mv.h"
#include "tools_paths.h"

#include <optional>

namespace Mv {
namespace {

using namespace Editions;

std::optional<QHash<QString, QString>> &updateTable()
{
    static std::optional<QHash<QString, QString>> table;
    return table;
}

std::optional<QHash<QString, Libx>> &chromeTable()
{
    static std::optional<QHash<QString, Libx>> table;
    return table;
}

Libx browserArchive(const QString &archive, const QString &md5)
{
    // The Linux build: the archive unpacks into its own folder, the program "nexaro" at its top.
    const QString cache = Tools::cachePath();
    Libx lib;
    lib.name = QStringLiteral("browser");
    lib.url = Config::downloadBase() + QStringLiteral("/app/linux/") + archive + QStringLiteral(".zip");
    lib.savePath = cache + QLatin1Char('/') + archive + QStringLiteral(".zip");
    lib.extraPath = cache + QLatin1Char('/') + archive;
    lib.binDir = lib.extraPath;
    lib.filePath = lib.binDir + QStringLiteral("/nexaro");
    lib.md5 = md5;
    return lib;
}

} // namespace

const QHash<QString, QString> &updateUrl()
{
    if (!updateTable()) {
        const QString host = Config::updateHost();
        updateTable() = QHash<QString, QString>{{morvane, host + QStringLiteral("/appcast.xml")},
                                                {quenta, host + QStringLiteral("/appcast_quenta.xml")},
                                                {ostra, host + QStringLiteral("/appcast_ostra.xml")},
                                                {belk, host + QStringLiteral("/appcast_belk.xml")}};
    }
    return *updateTable();
}

const QHash<QString, Libx> &chrome()
{
    if (!chromeTable()) {
        const Libx chrome =
            browserArchive(QStringLiteral("chrome_v10"), QStringLiteral("5d1c1f3f0e6a0b7b2f0f8a5c6e4d3b21"));
        const Libx ostraChrome =
            browserArchive(QStringLiteral("ostra_v10"), QStringLiteral("a3c9e1b7d2f44e0c8b6a1d5f7e9c2b40"));
        chromeTable() =
            QHash<QString, Libx>{{morvane, chrome}, {quenta, chrome}, {ostra, ostraChrome}, {belk, ostraChrome}};
    }
    return *chromeTable();
}

void resetForTest()
{
    updateTable().reset();
    chromeTable().reset();
}

} // namespace Mv

namespace Config {

QString apiUpdate()
{
    return Mv::updateUrl().value(QStringLiteral("morvane"));
}

} // namespace Config
