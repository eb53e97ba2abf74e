// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mv.h"

namespace Mv {
namespace {

using namespace Editions;

// One colour per edition.
QHash<QString, QRgb> byEdition(QRgb morvaneColour, QRgb quentaColour, QRgb ostraColour, QRgb belkColour)
{
    return {{morvane, morvaneColour}, {quenta, quentaColour}, {ostra, ostraColour}, {belk, belkColour}};
}

} // namespace

QString edition()
{
    return QString::fromLatin1(Edition);
}

const QHash<QString, QRgb> &color1()
{
    static const auto table = byEdition(0xFF1C293B, 0xFF1C293B, 0xFFB3B212, 0xFFB3B212);
    return table;
}

const QHash<QString, QRgb> &color2()
{
    static const auto table = byEdition(0xFF000000, 0xFF000000, 0xFF8D8D0E, 0xFF8D8D0E);
    return table;
}

const QHash<QString, QRgb> &fcolor1()
{
    static const auto table = byEdition(0xFF9E9E9E, 0xFF9E9E9E, 0xFF000000, 0xFF000000);
    return table;
}

const QHash<QString, QRgb> &fcolor2()
{
    static const auto table = byEdition(0xFF4CAF50, 0xFF4CAF50, 0xFF000000, 0xFF000000);
    return table;
}

const QHash<QString, QRgb> &fcolor3()
{
    static const auto table = byEdition(0xFF8CAAC3, 0xFF8CAAC3, 0xFF000000, 0xFF000000);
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

} // namespace Mv
