// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The input rules the sign-in, registration and reset forms share.
namespace SignInRules {

// A phone typed as the dial code, a blank and the national number keeps only the part after the
// first blank, up to the next blank; a text without an inner blank is kept as it is.
QString phoneText(const QString &typed);

// The dial code's digits followed by the phone text, as one integer; 0 when the phone text is not
// a whole number (an empty text gives the dial code alone).
qint64 phoneNumber(const QString &dialCode, const QString &phoneText);

// True when the text is a whole number (what the login form asks of the phone field).
bool isWholeNumber(const QString &text);

// At least six characters without a blank, with at least one digit and one ASCII letter.
bool passwordAcceptable(const QString &password);
// The same for a password being made (registration, reset, a company's accounts): a blank of any
// script refuses it too, the ideographic space a Chinese keyboard types and the no-break space
// among them, which the pattern's ASCII blanks let through. Signing in keeps the pattern alone, so
// that a password made before still signs in.
bool newPasswordAcceptable(const QString &password);

// SHA-256 of the UTF-8 bytes, 64 lowercase hexadecimal characters: the only form in which a
// password travels or is stored.
QString passwordDigest(const QString &password);

// The country part of a locale name: the text after its last "_" ("US" for "en_US").
QString localeCountry(const QString &localeName);

// The phone field's start: the stored number without the dial code it begins with, or empty when
// nothing is stored or it begins with another code.
QString storedPhoneText(qint64 storedPhone, const QString &dialCode);

} // namespace SignInRules
