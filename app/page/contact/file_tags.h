// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_list_page.h"

// The file tags of the resource library ("Category"), as a name list of 1000 a page: add, change,
// refresh and delete. A delete takes the rows off the table at once (the total keeps its value) and
// the box follows at the next list; a saved tag refreshes the box at once and leaves its form open.
namespace FileTags {

NameListKind kind();

} // namespace FileTags
