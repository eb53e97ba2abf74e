// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDateTime>

// Ids of the client-channel messages this computer sends.
namespace MsgId {

// Day, hour, minute and second of the local time, two digits each, followed by a number from 0
// to 99999 in five digits, read as one integer (at most 13 digits). The parts are padded so that
// day 1 at 12 h and day 11 at 2 h cannot give the same id.
qint64 genMsgId(const QDateTime &localNow, quint32 random);
// The same for now and a random number.
qint64 genMsgId();

} // namespace MsgId
