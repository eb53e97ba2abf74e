// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_variants.h"

#include <QSet>

namespace Tools {
namespace {

const QString Separator = QStringLiteral("==sep==");

} // namespace

// One pass over the variants: the distinct ones are counted while the first one not used yet is
// looked for; the used ones are looked up in a set, not in the list.
Rotation randomMutMsgText(const QString &variants, QStringList used)
{
    const QSet<QString> usedSet(used.cbegin(), used.cend());
    QSet<QString> seen;
    QString first;
    QString unused;
    bool haveUnused = false;
    for (QStringView piece : QStringView(variants).split(Separator)) {
        const QStringView trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        QString text = trimmed.toString();
        if (seen.contains(text))
            continue;
        if (seen.isEmpty())
            first = text;
        if (!haveUnused && !usedSet.contains(text)) {
            unused = text;
            haveUnused = true;
        }
        seen.insert(std::move(text));
    }
    if (seen.isEmpty())
        return {};
    if (seen.size() == 1) {
        used << first;
        return {first, std::move(used)};
    }
    if (haveUnused) {
        used << unused;
        return {unused, std::move(used)};
    }
    return {first, {first}};
}

Rotation randomMsgFile(const QString &names, int count, QStringList used)
{
    QString text = names;
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    QStringList list;
    QSet<QString> listed;
    for (const QString &name : text.split(QLatin1Char(',')))
        // An empty piece (a trailing or doubled comma) is no file; taking it would send a task
        // without its attachment.
        if (!name.isEmpty() && !listed.contains(name)) {
            listed.insert(name);
            list << name;
        }

    if (list.size() == 1) {
        used << list.first();
        return {list.first(), std::move(used)};
    }
    if (used.size() >= list.size())
        used.clear();
    QSet<QString> usedSet(used.cbegin(), used.cend());
    QStringList taken;
    for (const QString &name : std::as_const(list)) {
        if (used.size() >= list.size()) {
            used.clear();
            usedSet.clear();
        }
        if (usedSet.contains(name))
            continue;
        taken << name;
        used << name;
        usedSet.insert(name);
        if (taken.size() == count)
            break;
    }
    return {taken.join(QLatin1Char(',')), std::move(used)};
}

} // namespace Tools
