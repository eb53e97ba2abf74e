// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

// Contact data found in the raw text of a web page: phone numbers, e-mail addresses and the
// links of the messaging and social platforms. Every function works on its text alone and keeps
// nothing between calls, so the pages of the domain search are parsed on pool threads.
namespace Tools {

// The eight results of one page, each list joined with "\r\n" (empty when none was found).
struct ContactInfo
{
    QString phone;
    QString email;
    QString whatsapp;
    QString facebook;
    QString instagram;
    QString twitter;
    QString tiktok;
    QString vk;

    bool isEmpty() const;
    bool operator==(const ContactInfo &) const = default;
};

ContactInfo extraContactInfo(const QString &text);

// Each returns its items once, in the order of their first appearance.
// Mobile numbers written with their international prefix, as "+<country code><number>".
QStringList extractPhoneNumbers(const QString &text);
// Addresses with every label of their domain: "info@mail.example.com" is kept whole.
QStringList extractEmails(const QString &text);
// Group invitations, short links and send links, always as "https://...".
QStringList extractWhatsApp(const QString &text);
QStringList extractFacebook(const QString &text);
QStringList extractInstagram(const QString &text);
QStringList extractTwitter(const QString &text);
QStringList extractVK(const QString &text);

} // namespace Tools
