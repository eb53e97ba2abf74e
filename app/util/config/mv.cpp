// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mv.h"

#include "config.h"
#include "tools_paths.h"

#include <optional>

namespace Mv {
namespace {

const QString morvane = QStringLiteral("morvane");
const QString quenta = QStringLiteral("quenta");
const QString ostra = QStringLiteral("ostra");
const QString belk = QStringLiteral("belk");

QHash<QString, QRgb> colours(QRgb m, QRgb q, QRgb o, QRgb b)
{
    return {{morvane, m}, {quenta, q}, {ostra, o}, {belk, b}};
}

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

QString edition()
{
    return QString::fromLatin1(Edition);
}

const QHash<QString, QRgb> &color1()
{
    static const auto table = colours(0xFF1C293B, 0xFF1C293B, 0xFFB3B212, 0xFFB3B212);
    return table;
}

const QHash<QString, QRgb> &color2()
{
    static const auto table = colours(0xFF000000, 0xFF000000, 0xFF8D8D0E, 0xFF8D8D0E);
    return table;
}

const QHash<QString, QRgb> &fcolor1()
{
    static const auto table = colours(0xFF9E9E9E, 0xFF9E9E9E, 0xFF000000, 0xFF000000);
    return table;
}

const QHash<QString, QRgb> &fcolor2()
{
    static const auto table = colours(0xFF4CAF50, 0xFF4CAF50, 0xFF000000, 0xFF000000);
    return table;
}

const QHash<QString, QRgb> &fcolor3()
{
    static const auto table = colours(0xFF8CAAC3, 0xFF8CAAC3, 0xFF000000, 0xFF000000);
    return table;
}

const QHash<QString, QString> &docPath()
{
    static const QHash<QString, QString> table{{morvane, QStringLiteral("Morvane")},
                                               {quenta, QStringLiteral("Morvane")},
                                               {ostra, QStringLiteral("Morvane")},
                                               {belk, QStringLiteral("BELK")}};
    return table;
}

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
