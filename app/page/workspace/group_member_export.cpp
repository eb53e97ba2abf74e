// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "group_member_export.h"

#include "util/tables/xlsx_stream.h"

namespace GroupMemberExport {

QString withExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".xlsx");
}

bool write(const QString &path, const QList<ChatGroupMemberModel> &members)
{
    // The shared writer: names are outside text, and it drops the characters a workbook cannot
    // hold instead of writing a sheet that readers refuse from that row on.
    XlsxStream book;
    bool ok = book.open(path, {QStringLiteral("Phone"), QStringLiteral("Admin"), QStringLiteral("Name")}, 30);
    for (qsizetype i = 0; ok && i < members.size(); ++i) {
        const ChatGroupMemberModel &m = members.at(i);
        ok = book.addRow({QString::number(m.number), m.isAdmin, m.name});
    }
    ok = ok && book.close();
    if (!ok)
        book.discard();
    return ok;
}

} // namespace GroupMemberExport
