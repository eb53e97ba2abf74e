// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/tables/table_sheet.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The record behind one row. The time may be in seconds or milliseconds since the epoch, and 0
// stands for no time.
struct Visit
{
    QString page;
    bool bounced = false;
    qint64 at = 0;
};

// The widget-free shape an exporter gets: heading, raw value, kind.
struct Field
{
    // Takes a function that returns the heading, or nullptr for a column without one.
    MessageText label;
    std::function<QVariant(const Visit &)> value;
    CellKind kind = CellKind::Text;
};

QString pageHeading()
{
    return QStringLiteral("Page");
}

QString timeHeading()
{
    return QStringLiteral("Time");
}

TEST(TableSheet, OneRowPerRecordOfRawValues)
{
    const QList<Field> fields = {
        {&pageHeading, [](const Visit &v) { return v.page; }},
        {nullptr, [](const Visit &v) { return v.bounced; }, CellKind::YesNo},
        {&timeHeading, [](const Visit &v) { return v.at; }, CellKind::Time},
    };
    // One time of each sort: ten digits for seconds, thirteen for milliseconds, and zero.
    const QList<Visit> visits = {{QStringLiteral("/a"), true, 1709647629},
                                 {QStringLiteral("/b"), false, 1709647629123},
                                 {QStringLiteral("/c"), false, 0}};
    const TableSheet sheet = rowsFor(fields, visits);
    // A column without a label keeps its place with an empty heading, so headings and cells stay
    // aligned.
    EXPECT_EQ(sheet.header, (QStringList{QStringLiteral("Page"), QString(), QStringLiteral("Time")}));
    ASSERT_EQ(sheet.rows.size(), 3);
    // The yes/no cell stays a bool and the time becomes a QDateTime; neither is turned into text.
    EXPECT_EQ(sheet.rows[0], (QVariantList{QStringLiteral("/a"), true, QDateTime::fromSecsSinceEpoch(1709647629)}));
    EXPECT_EQ(sheet.rows[1][2], QDateTime::fromMSecsSinceEpoch(1709647629123)) << "13 digits are milliseconds";
    EXPECT_TRUE(sheet.rows[2][2].toDateTime().isNull()) << "no time is an empty cell";
    // No records means no rows, though the fields are still given.
    EXPECT_TRUE(rowsFor(fields, QList<Visit>{}).rows.isEmpty());
}

} // namespace
