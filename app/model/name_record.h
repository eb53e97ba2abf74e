// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "select_model.h"

#include <QString>

// The company's named records that only carry a name (device labels, ad-material labels, proxy
// groups, file tags) share these members; each record type derives from it and declares its own
// fields, and the name list screens list them as this one type.
struct NameRecord : SelectModel
{
    qint64 id = 0;
    QString name;
    qint64 createAt = 0;
    qint64 uid = 0;

    bool operator==(const NameRecord &) const = default;
};
