// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDateTime>

// Ids of the client-channel messages this computer sends.
namespace MsgId {

// Day, hour, minute and second of the local time, each in decimal without leading zeros, followed
// by a number from 0 to 99999 in five digits, read as one integer (at most 13 digits): 18:01:23 on
// the 5th gives 518123 and then the five digits. This is the shape the back-end knows.
qint64 genMsgId(const QDateTime &localNow, quint32 random);
// The same for now and a random number.
qint64 genMsgId();

} // namespace MsgId
