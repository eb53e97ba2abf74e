// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_variants.h"

namespace Tools {
namespace {

const QString Separator = QStringLiteral("==sep==");

void appendDistinct(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list << text;
}

} // namespace

Rotation randomMutMsgText(const QString &variants, QStringList used)
{
    QStringList pieces;
    for (QStringView piece : QStringView(variants).split(Separator)) {
        const QStringView trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            appendDistinct(pieces, trimmed.toString());
    }
    if (pieces.isEmpty())
        return {};
    if (pieces.size() == 1) {
        used << pieces.first();
        return {pieces.first(), std::move(used)};
    }
    for (const QString &piece : std::as_const(pieces)) {
        if (!used.contains(piece)) {
            used << piece;
            return {piece, std::move(used)};
        }
    }
    return {pieces.first(), {pieces.first()}};
}

Rotation randomMsgFile(const QString &names, int count, QStringList used)
{
    QString text = names;
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    QStringList list;
    for (const QString &name : text.split(QLatin1Char(',')))
        // An empty piece (a trailing or doubled comma) is no file; taking it would send a task
        // without its attachment.
        if (!name.isEmpty())
            appendDistinct(list, name);

    if (list.size() == 1) {
        used << list.first();
        return {list.first(), std::move(used)};
    }
    if (used.size() >= list.size())
        used.clear();
    QStringList taken;
    for (const QString &name : std::as_const(list)) {
        if (used.size() >= list.size())
            used.clear();
        if (used.contains(name))
            continue;
        taken << name;
        used << name;
        if (taken.size() == count)
            break;
    }
    return {taken.join(QLatin1Char(',')), std::move(used)};
}

} // namespace Tools
