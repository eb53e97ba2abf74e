// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "record_types.h"

#include "record_registry.h"

void registerRecordTypes()
{
    Record::Registry &r = Record::Registry::instance();
    // A record family adds its line to its file when it lands. Each file instantiates the box and
    // JSON forms of its records, the heaviest code the compiler meets here: the files build in
    // parallel where one would take a minute.
    RecordTypes::registerDeviceRecordTypes(r);
    RecordTypes::registerChatRecordTypes(r);
    RecordTypes::registerBusinessChatRecordTypes(r);
    RecordTypes::registerCompanyRecordTypes(r);
}
