// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "log_text.h"

#include <QList>
#include <QStringDecoder>

namespace LogText {
namespace {

QString hexOf(uchar byte)
{
    return QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
}

// The escaped form of one character.
QString escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\\':
        return QStringLiteral("\\\\");
    default:
        break;
    }
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029)
        return hexOf(uchar(c & 0xff));
    return QString::fromUcs4(&c, 1);
}

} // namespace

QString outside(const QByteArray &bytes, int maxLength)
{
    QString out;
    int shown = 0;
    qsizetype i = 0;
    while (i < bytes.size() && shown < maxLength) {
        // One UTF-8 sequence at a time; a byte that starts none is shown as its value.
        const uchar lead = uchar(bytes[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        QString piece;
        if (length > 0 && i + length <= bytes.size()) {
            const QString decoded = QString::fromUtf8(bytes.mid(i, length));
            const QList<uint> codes = decoded.toUcs4();
            if (codes.size() == 1 && codes.first() != 0xfffd) {
                piece = escaped(char32_t(codes.first()));
                i += length;
            }
        }
        if (piece.isEmpty()) {
            piece = hexOf(lead);
            ++i;
        }
        out += piece;
        ++shown;
    }
    if (i < bytes.size())
        out += QStringLiteral("… (%1 bytes)").arg(bytes.size());
    return out;
}

} // namespace LogText
