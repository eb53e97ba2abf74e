// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QString>

// Text from outside (another host's answer) as it may go into the log: one line, control and
// undecodable bytes escaped, and cut to a length a person reads.
namespace LogText {

inline constexpr int DefaultLength = 160;

// Printable characters as they are; "\n", "\r", "\t" and "\\" escaped, other control characters
// and bytes that are not UTF-8 as "\xHH"; past maxLength characters, "… (N bytes)".
QString outside(const QByteArray &bytes, int maxLength = DefaultLength);

} // namespace LogText
