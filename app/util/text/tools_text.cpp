// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tools_text.h"

#include "util/tables/material_colors.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace Tools {

QString menuText(QString name)
{
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString cmd5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

int genRand(int min, int max)
{
    if (min >= max)
        return min;
    // 64-bit bounds so that a range wider than int (INT_MIN to INT_MAX) does not overflow.
    return int(QRandomGenerator::global()->bounded(qint64(min), qint64(max)));
}

bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

quint32 hexStringToHexInt(const QString &text)
{
    if (text.isEmpty())
        return DefaultCategoryColor;
    QString hex = text;
    if (const qsizetype hash = hex.indexOf(QLatin1Char('#')); hash >= 0)
        hex.remove(hash, 1);
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("ff"));
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    if (!digits.match(hex).hasMatch())
        return DefaultCategoryColor;
    return hex.toUInt(nullptr, 16);
}

quint32 getOnlineColor(const QString &word)
{
    if (word == QLatin1String("Online"))
        return Material::Green;
    if (word == QLatin1String("Disonline"))
        return Material::Red;
    return Material::Indigo;
}

QStringList extractTiktok(const QString &text)
{
    static const QRegularExpression link(QStringLiteral(R"(https?://(?:www\.|m\.)?tiktok\.com/@?[A-Za-z0-9_]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QSet<QString> seen;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        if (!match.isEmpty() && !seen.contains(match)) {
            seen.insert(match);
            found << match;
        }
    }
    return found;
}

} // namespace Tools
