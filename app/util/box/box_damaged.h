// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "box.h"

// A box whose file is damaged: not a database, its tables missing, or a row that does not
// authenticate. What it held cannot be read; the file can be set aside and the box begun anew.
class BoxDamaged : public BoxError
{
public:
    using BoxError::BoxError;
};
