// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "group_member_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <quazip.h>
#include <quazipfile.h>

namespace GroupMemberExport {

namespace {

// The smallest workbook Excel opens: one sheet with inline texts, so there is no shared-string
// table to keep in step.
const QByteArray ContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(</Types>)";
const QByteArray RootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
const QByteArray Workbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray WorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(</Relationships>)";

// A text cell: always a text, never read as a formula.
QString textCell(const QString &value)
{
    return QStringLiteral("<c t=\"inlineStr\"><is><t xml:space=\"preserve\">%1</t></is></c>").arg(value.toHtmlEscaped());
}

QByteArray sheet(const QList<ChatGroupMemberModel> &members)
{
    QString rows = QStringLiteral("<row>") + textCell(QStringLiteral("Phone")) + textCell(QStringLiteral("Admin"))
                   + textCell(QStringLiteral("Name")) + QStringLiteral("</row>");
    for (const ChatGroupMemberModel &m : members)
        rows += QStringLiteral("<row>") + textCell(QString::number(m.number))
                + QStringLiteral("<c t=\"b\"><v>%1</v></c>").arg(m.isAdmin ? 1 : 0) + textCell(m.name)
                + QStringLiteral("</row>");
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                             R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                             R"(<sheetFormatPr defaultColWidth="30" defaultRowHeight="15"/><sheetData>)")
           + rows.toUtf8() + QByteArrayLiteral("</sheetData></worksheet>");
}

bool add(QuaZip &zip, const QString &name, const QByteArray &content)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool written = file.write(content) == content.size();
    file.close();
    return written && file.getZipError() == 0;
}

} // namespace

QString withExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseSensitive) ? path : path + QStringLiteral(".xlsx");
}

bool write(const QString &path, const QList<ChatGroupMemberModel> &members)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.group_member_XXXXXX"));
    if (!temporary.open())
        return false;
    {
        QuaZip zip(&temporary);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        const bool ok = add(zip, QStringLiteral("[Content_Types].xml"), ContentTypes)
                        && add(zip, QStringLiteral("_rels/.rels"), RootRels)
                        && add(zip, QStringLiteral("xl/workbook.xml"), Workbook)
                        && add(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), WorkbookRels)
                        && add(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheet(members));
        zip.close();
        if (!ok || zip.getZipError() != 0)
            return false;
    }
    temporary.close();
    QFile::remove(path);
    if (!temporary.rename(path))
        return false;
    temporary.setAutoRemove(false);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace GroupMemberExport
