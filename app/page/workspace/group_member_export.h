// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/whatsapp_model.h"

#include <QList>
#include <QString>

// The member export of a group: one sheet, the header "Phone", "Admin", "Name", then a row per
// member (the number without "+", the admin flag as a boolean, the name as text).
namespace GroupMemberExport {

// The chosen name with ".xlsx" appended unless it already ends so, in any letter case.
QString withExtension(const QString &path);
// Writes the workbook through the shared writer (XlsxStream): an earlier file is replaced only by
// a complete one, in one rename. Answers false when nothing could be written.
bool write(const QString &path, const QList<ChatGroupMemberModel> &members);

} // namespace GroupMemberExport
