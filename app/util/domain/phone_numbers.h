// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <optional>
#include <string>

// Phone numbers read by the phone-number library. The library (with its metadata and the
// protocol-buffer runtime under it) lives in a module of its own, libmorvane_phone.so beside the
// library holding this code, opened the first time a number is read: the start-up never loads it.
namespace PhoneNumbers {

// The number in E.164 form ("+447911123456") when the text is a valid mobile number written with
// its international prefix; nothing otherwise, and nothing when the module cannot be opened (that
// is logged once). Safe to call from any thread.
std::optional<QString> mobileE164(const std::string &text);

} // namespace PhoneNumbers
