// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <optional>

namespace Tools {

// A WhatsApp contact card; the phone is digits without "+".
struct ContactCard
{
    QString fullName;
    QString organisation;
    QString phone;
    QString familyName;
    QString givenName;

    bool operator==(const ContactCard &) const = default;
};

// A vCard 3.0 text, lines separated by line feeds.
QString genVcard(const ContactCard &card);

// The card in a vCard text; nothing when it holds no phone number.
std::optional<ContactCard> parseVcard(const QString &text);

} // namespace Tools
