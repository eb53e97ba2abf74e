// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_model.h"
#include "util/tables/xlsx_reader.h"

#include <QList>
#include <QString>

#include <optional>

// Contacts read from an Excel workbook: the name from the first column and the number from the
// second of every row of every sheet, cleaned, deduplicated on the number (the first name wins),
// and spread over devices.
namespace ContactImport {

enum class Kind {
    Phone,   // phone address books: a leading "000", "00" and "0" are dropped once each
    Browser, // browser devices' WhatsApp contacts
};

struct Row
{
    QString name;
    qint64 number = 0;
};

// A row that gave no contact although it held something: where it stands and why.
struct BadRow
{
    int sheet = 0; // from 0
    qint64 row = 0; // from 1
    enum Why { NoName, NoNumber, BadNumber, Duplicate } why = NoName;
};

struct Collected
{
    bool ok = false;
    QString error; // why the workbook could not be read
    QList<Row> rows;
    QList<BadRow> bad; // the header row of a sheet is not counted
};

// The number of the cell's text: trimmed, "-", "+", " ", "(" and ")" removed, for phones the
// dialling prefix dropped; none when the rest is no decimal number.
std::optional<qint64> cleanNumber(const QString &text, Kind kind);

// Reads the workbook (blocking: run it off the event loop for a large file).
Collected readWorkbook(const QString &path, Kind kind, XlsxReader::Limits limits = {});

// The rows for each of `devices` devices in turn: ceil(rows / devices) each, the last ones fewer or
// none.
QList<QList<Row>> split(const QList<Row> &rows, qsizetype devices);

// The record sent for a row given to a device.
ContactModel record(const Row &row, Kind kind, qint64 deviceId, qint64 userId, qint64 categoryId);

// Where the template chosen as `path` is written: for phones with ".xlsx" appended unless the name
// already ends so, in any letter case; for browsers as chosen.
QString templatePath(const QString &path, Kind kind);

// The template workbook: the heading and the sample rows of the kind; false with the error text.
bool writeTemplate(const QString &path, Kind kind, const QStringList &header, QString *error);

} // namespace ContactImport
