// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mv.h"

namespace Mv {
namespace {

using namespace Editions;

// One colour per edition, the table made once.
template<QRgb M, QRgb Q, QRgb O, QRgb B>
const QHash<QString, QRgb> &colours()
{
    static const QHash<QString, QRgb> table{{morvane, M}, {quenta, Q}, {ostra, O}, {belk, B}};
    return table;
}

} // namespace

QString edition()
{
    return QString::fromLatin1(Edition);
}

const QHash<QString, QRgb> &color1()
{
    return colours<0xFF1C293B, 0xFF1C293B, 0xFFB3B212, 0xFFB3B212>();
}

const QHash<QString, QRgb> &color2()
{
    return colours<0xFF000000, 0xFF000000, 0xFF8D8D0E, 0xFF8D8D0E>();
}

const QHash<QString, QRgb> &fcolor1()
{
    return colours<0xFF9E9E9E, 0xFF9E9E9E, 0xFF000000, 0xFF000000>();
}

const QHash<QString, QRgb> &fcolor2()
{
    return colours<0xFF4CAF50, 0xFF4CAF50, 0xFF000000, 0xFF000000>();
}

const QHash<QString, QRgb> &fcolor3()
{
    return colours<0xFF8CAAC3, 0xFF8CAAC3, 0xFF000000, 0xFF000000>();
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
