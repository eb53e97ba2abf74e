// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Registers every record type the box store holds, each under its fixed type id, before the boxes
// are opened. Safe to call again: types already registered are left as they are.
void registerRecordTypes();

namespace Record {
class Registry;
}

// The parts of registerRecordTypes, one file each.
namespace RecordTypes {
void registerDeviceRecordTypes(Record::Registry &registry);
void registerChatRecordTypes(Record::Registry &registry);
void registerBusinessChatRecordTypes(Record::Registry &registry);
void registerCompanyRecordTypes(Record::Registry &registry);
} // namespace RecordTypes
