// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "generated/message_arg.h"

#include <QString>

#include <span>

// Every accessor of S by its key, so that a check can walk the data files and reach the accessor
// of each key. Built into a library of its own that only tests link.
namespace Messages {

struct AccessorEntry
{
    const char16_t *key;
    const char *accessor; // the key, or the key with a trailing underscore
    QString (*plain)();
    QString (*one)(const MessageArg &);
    QString (*two)(const MessageArg &, const MessageArg &);
    QString (*three)(const MessageArg &, const MessageArg &, const MessageArg &);
};

std::span<const AccessorEntry> accessorTable();

} // namespace Messages
