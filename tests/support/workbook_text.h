// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// What a written workbook holds, read back without the reader under test: a sheet's XML and its
// cell texts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace MvTest {

// The XML of the sheet (1 is the first) of the workbook; empty when it cannot be read.
inline QString sheetXml(QuaZip &zip, int sheet)
{
    if (!zip.setCurrentFile(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

inline QString sheetXml(const QString &path, int sheet = 1)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return {};
    return sheetXml(zip, sheet);
}

// Every row of a sheet as its cell texts (empty cells are not written); `ok`, when given, tells
// whether the XML read whole.
inline QList<QStringList> sheetRows(const QString &sheetXml, bool *ok = nullptr)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(sheetXml);
    QString cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row"))
            rows.append(QStringList());
        else if (xml.isStartElement() && xml.name() == QLatin1String("c"))
            cell.clear();
        else if (xml.isStartElement() && (xml.name() == QLatin1String("t") || xml.name() == QLatin1String("v")))
            cell = xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("c"))
            rows.last().append(cell);
    }
    if (ok)
        *ok = !xml.hasError();
    return rows;
}

} // namespace MvTest
