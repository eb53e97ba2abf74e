// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"

namespace MvTest {

// A Business API contact of account 1 that the sender number `phoneId` chats with.
inline WaContact businessContact(qint64 id, qint64 phoneId, const QString &name, qint64 number)
{
    WaContact contact;
    contact.id = id;
    contact.uid = 1001;
    contact.waId = 1;
    contact.waPhoneId = phoneId;
    contact.name = name;
    contact.number = number;
    return contact;
}

// Dana, the Business API contact the stand-in's sender number 11 (of account 1) chats with.
inline WaContact dana()
{
    return businessContact(61, 11, QStringLiteral("Dana"), 15555550180);
}

} // namespace MvTest
