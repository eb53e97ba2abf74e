// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"

namespace MvTest {

// Dana, the Business API contact the stand-in's sender number 11 (of account 1) chats with.
inline WaContact dana()
{
    WaContact dana;
    dana.id = 61;
    dana.uid = 1001;
    dana.waId = 1;
    dana.waPhoneId = 11;
    dana.name = QStringLiteral("Dana");
    dana.number = 15555550180;
    return dana;
}

} // namespace MvTest
