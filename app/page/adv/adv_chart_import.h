// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/adv_models.h"
#include "util/text/clock.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Statistics rows from a workbook, one row per promotion task and day in the columns
// task, day, spend, impressions, clicks, conversions; and the template of that layout.
// Widget-free, so the reading can run off the event loop.
namespace AdvChartImport {

// Where a row could not be read: sheet (from 1) and row (from 1).
struct Place
{
    int sheet = 0;
    qint64 row = 0;
};

struct Read
{
    bool ok = false;
    QString error;             // why the workbook could not be read
    QList<AdvChartModel> rows; // in workbook order, owned by the given account
    QList<Place> unreadable;   // rows with content that were skipped, headings aside
};

// One row of cells, or nothing when it is skipped: fewer than six cells, or no spend (which
// skips a heading, empty rows and rows without spend).
std::optional<AdvChartModel> rowFrom(const QStringList &cells, qint64 owner,
                                     const Tools::Clock &clock = Tools::Clock::system());
// The day of a cell: a date text at local midnight, or a workbook's date number (days since
// 1899-12-30); 0 for anything else.
qint64 dayOf(const QString &text, const Tools::Clock &clock = Tools::Clock::system());
// The figures derived from spend, impressions, clicks and conversions. A figure without a divisor
// is stored as 0: a JSON number cannot carry an infinity.
void derive(AdvChartModel &row);

Read readWorkbook(const QString &path, qint64 owner, const Tools::Clock &clock = Tools::Clock::system());

// The template: one sheet, the heading and a sample row, all text cells, column width 28.
QString templatePath(); // <cache folder>/wlog/adv_chart_template.xlsx
bool writeTemplate(const QString &path, QString *error = nullptr);
const QStringList &templateHeading();
const QStringList &templateSample();

// "3 skipped (1:4, 2:7)": the rows that could not be read, for the import's message.
QString unreadableText(const QList<Place> &places, const QString &countText);

} // namespace AdvChartImport
