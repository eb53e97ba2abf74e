// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Registers every record type the box store holds, each under its fixed type id, before the boxes
// are opened. Safe to call again: types already registered are left as they are.
void registerRecordTypes();
