// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "vcard.h"

#include <QRegularExpression>
#include <QStringList>

namespace Tools {
namespace {

// The text after `from` up to the next `to` (or the end).
QString between(const QString &line, qsizetype from, QChar to)
{
    const qsizetype end = line.indexOf(to, from);
    return line.mid(from, end < 0 ? -1 : end - from);
}

} // namespace

QString genVcard(const ContactCard &card)
{
    const QString &p = card.phone;
    const QString grouped = p.left(2) + QLatin1Char(' ') + p.mid(2, 5) + QLatin1Char(' ') + p.mid(7);
    return QStringList{
        QStringLiteral("BEGIN:VCARD"),
        QStringLiteral("VERSION:3.0"),
        QStringLiteral("N:") + card.familyName + QLatin1Char(';') + card.givenName,
        QStringLiteral("FN:") + card.fullName,
        QStringLiteral("ORG:") + card.organisation + QLatin1Char(';'),
        QStringLiteral("TEL;type=CELL;type=VOICE;waid=") + p + QStringLiteral(":+") + grouped,
        QStringLiteral("END:VCARD"),
    }
        .join(QLatin1Char('\n'));
}

std::optional<ContactCard> parseVcard(const QString &text)
{
    static const QRegularExpression phoneNoise(QStringLiteral(R"([+\s-])"));
    ContactCard card;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Cards written with CR LF line ends read the same.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("FN:")))
            card.fullName = between(line, 3, QLatin1Char(':'));
        if (line.startsWith(QLatin1String("ORG:"))) {
            card.organisation = between(line, 4, QLatin1Char(':'));
            card.organisation.chop(1); // the ";" the card writer puts after the name
        }
        if (line.startsWith(QLatin1String("N:")) && line.contains(QLatin1Char(';'))) {
            const QStringList parts = line.mid(2).split(QLatin1Char(';'));
            card.familyName = parts.at(0);
            card.givenName = parts.at(1);
        }
        // A card without a family name: its given name comes first.
        if (line.startsWith(QLatin1String("N:;")) && line.count(QLatin1Char(';')) >= 2) {
            const QStringList parts = line.split(QLatin1Char(';'));
            card.familyName = parts.at(1);
            card.givenName = parts.at(2);
        }
        if (const qsizetype waid = line.indexOf(QLatin1String("waid=")); waid >= 0)
            card.phone = between(line, waid + 5, QLatin1Char(':'));
        static const QLatin1String voice("type=CELL;type=VOICE:");
        if (const qsizetype at = line.indexOf(voice); at >= 0)
            card.phone = line.mid(at + voice.size()).remove(phoneNoise);
    }
    if (card.phone.isEmpty())
        return std::nullopt;
    return card;
}

} // namespace Tools
