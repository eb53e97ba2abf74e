// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_extract.h"

#include "phone_numbers.h"
#include "util/text/tools_text.h"

#include <QRegularExpression>
#include <QSet>

namespace Tools {
namespace {

// Case-insensitive and multi-line, without Unicode properties: \w and \d stay ASCII.
QRegularExpression contactPattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::MultilineOption);
}

QStringList contactMatches(const QRegularExpression &pattern, const QString &text, const QString &prefix = {})
{
    QStringList found;
    QSet<QString> seen;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        if (match.isEmpty())
            continue;
        const QString item = prefix + match;
        if (!seen.contains(item)) {
            seen.insert(item);
            found.append(item);
        }
    }
    return found;
}

} // namespace

bool ContactInfo::isEmpty() const
{
    return phone.isEmpty() && email.isEmpty() && whatsapp.isEmpty() && facebook.isEmpty() && instagram.isEmpty() &&
           twitter.isEmpty() && tiktok.isEmpty() && vk.isEmpty();
}

ContactInfo extraContactInfo(const QString &text)
{
    const QString crlf = QStringLiteral("\r\n");
    ContactInfo info;
    info.phone = extractPhoneNumbers(text).join(crlf);
    info.email = extractEmails(text).join(crlf);
    info.whatsapp = extractWhatsApp(text).join(crlf);
    info.facebook = extractFacebook(text).join(crlf);
    info.instagram = extractInstagram(text).join(crlf);
    info.twitter = extractTwitter(text).join(crlf);
    info.tiktok = extractTiktok(text).join(crlf);
    info.vk = extractVK(text).join(crlf);
    return info;
}

QStringList extractPhoneNumbers(const QString &text)
{
    // A plus sign or a digit, then at least six more digits, each after up to three separators.
    // Full-width and Arabic-Indic digits count as digits; the library reads them.
    static const QString digit = QStringLiteral("[0-9\\x{FF10}-\\x{FF19}\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]");
    static const QRegularExpression candidate(QStringLiteral("(?:[+\\x{FF0B}]|%1)(?:[ ()\\[\\]\\-./\\\\]{0,3}%1){6,}").arg(digit));
    QStringList found;
    QSet<QString> seen;
    for (auto it = candidate.globalMatch(text); it.hasNext();) {
        // No default country: only numbers with their international prefix are read, and of
        // those only mobile numbers.
        const std::optional<QString> item = PhoneNumbers::mobileE164(it.next().captured().toStdString());
        if (item && !seen.contains(*item)) {
            seen.insert(*item);
            found.append(*item);
        }
    }
    return found;
}

QStringList extractEmails(const QString &text)
{
    // Every label of the domain, the last one of two to 24 letters: a sub-domain or a long
    // top-level domain no longer cuts the address short.
    static const QRegularExpression mail = contactPattern(QStringLiteral(R"([\w.\-]+@(?:[\w\-]+\.)+[a-z]{2,24})"));
    return contactMatches(mail, text);
}

QStringList extractWhatsApp(const QString &text)
{
    static const QRegularExpression link = contactPattern(
        QStringLiteral(R"(chat.whatsapp.com/[a-zA-Z0-9/]+|wa.me/\d+(\?text=\w+)?|api.whatsapp.com\/send\?(?:phone|phone\[0\])=([+0-9]+))"));
    return contactMatches(link, text, QStringLiteral("https://"));
}

QStringList extractFacebook(const QString &text)
{
    static const QRegularExpression link =
        contactPattern(QStringLiteral(R"(https?://(www\.)?facebook.com/[A-Za-z0-9_.]{1,50})"));
    return contactMatches(link, text);
}

QStringList extractInstagram(const QString &text)
{
    static const QRegularExpression link =
        contactPattern(QStringLiteral(R"(https?://(www\.)?instagram.com/[A-Za-z0-9_.]{1,50})"));
    return contactMatches(link, text);
}

QStringList extractTwitter(const QString &text)
{
    static const QRegularExpression link =
        contactPattern(QStringLiteral(R"(https?://(www\.)?twitter.com/\w+|https?://(www\.)?x.com/\w+)"));
    return contactMatches(link, text);
}

QStringList extractVK(const QString &text)
{
    static const QRegularExpression link = contactPattern(QStringLiteral(R"(https?:\/\/vk\.com\/\w+)"));
    return contactMatches(link, text);
}

} // namespace Tools
