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

// A text value as vCard 3.0 writes it: backslash, comma and semicolon behind a backslash, and
// every line break as "\n", so that no value can end its line or split into components.
QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\n");
            if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

// The value back from its written form: "\n" and "\N" a line feed, a backslash before any other
// character that character.
QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
    }
    return out;
}

// The components of a structured value, split at the semicolons that are not escaped, each
// unescaped.
QStringList components(QStringView value)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\')) {
            ++i;
        } else if (value.at(i) == QLatin1Char(';')) {
            out << unescaped(value.mid(start, i - start));
            start = i + 1;
        }
    }
    out << unescaped(value.mid(start));
    return out;
}

} // namespace

QString genVcard(const ContactCard &card)
{
    const QString &p = card.phone;
    const QString grouped = p.left(2) + QLatin1Char(' ') + p.mid(2, 5) + QLatin1Char(' ') + p.mid(7);
    return QStringList{
        QStringLiteral("BEGIN:VCARD"),
        QStringLiteral("VERSION:3.0"),
        QStringLiteral("N:") + escaped(card.familyName) + QLatin1Char(';') + escaped(card.givenName),
        QStringLiteral("FN:") + escaped(card.fullName),
        QStringLiteral("ORG:") + escaped(card.organisation) + QLatin1Char(';'),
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
        // A value runs to the end of its line: a colon inside it is part of it.
        if (line.startsWith(QLatin1String("FN:")))
            card.fullName = unescaped(QStringView(line).mid(3));
        // The organisation's name is its first component; the writer puts a ";" after it.
        if (line.startsWith(QLatin1String("ORG:")))
            card.organisation = components(QStringView(line).mid(4)).constFirst();
        if (line.startsWith(QLatin1String("N:"))) {
            const QStringList parts = components(QStringView(line).mid(2));
            if (parts.size() >= 2) {
                card.familyName = parts.at(0);
                card.givenName = parts.at(1);
            }
            // A card without a family name: its given name comes first.
            if (parts.size() >= 3 && parts.at(0).isEmpty()) {
                card.familyName = parts.at(1);
                card.givenName = parts.at(2);
            }
        }
        // The phone comes from a TEL property only, never from a value that reads like one.
        if (!line.left(line.indexOf(QLatin1Char(':'))).contains(QLatin1String("TEL"), Qt::CaseInsensitive))
            continue;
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
