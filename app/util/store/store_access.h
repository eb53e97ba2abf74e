// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "db_util.h"

// Inside the store only: the open store's boxes, for the typed tables (boxes.h) and the settings
// keys. Everything else reaches the boxes through those.
struct StoreAccess
{
    // The open store; null while none is.
    static DBUtil *store() { return DBUtil::instance; }
    // The box in the field; null while the store is not open.
    static Box *box(Box *DBUtil::*field) { return DBUtil::instance ? DBUtil::instance->*field : nullptr; }
};
