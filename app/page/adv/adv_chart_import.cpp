// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_chart_import.h"

#include "util/config/tools_paths.h"
#include "util/tables/xlsx_reader.h"
#include "util/tables/xlsx_stream.h"
#include "util/text/time_format.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace AdvChartImport {
namespace {

constexpr int Columns = 6;
constexpr int NamedPlaces = 5;

qint64 wholeOf(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

double realOf(const QString &text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

double quotient(double a, double b)
{
    return b != 0 ? a / b : 0;
}

} // namespace

qint64 dayOf(const QString &text, const Tools::Clock &clock)
{
    const QString t = text.trimmed();
    // A date cell holds the number of days since 1899-12-30; the reader gives it as that number.
    static const QRegularExpression serial(QStringLiteral("^[0-9]{1,7}(\\.[0-9]+)?$"));
    if (serial.match(t).hasMatch()) {
        const double days = t.toDouble();
        if (days < 1 || days > 2958465) // up to 9999-12-31
            return 0;
        const QDate date = QDate(1899, 12, 30).addDays(qint64(std::floor(days)));
        return Tools::firstMomentOf(date, clock.zone);
    }
    const qint64 at = Tools::dateToTimestamp(t, clock);
    if (at == 0)
        return 0;
    return Tools::firstMomentOf(QDateTime::fromSecsSinceEpoch(at, clock.zone).date(), clock.zone);
}

void derive(AdvChartModel &row)
{
    const double show = double(row.show);
    const double click = double(row.click);
    const double change = double(row.change);
    row.cpm = quotient(row.cost, show) * 1000;
    row.clickRate = quotient(click, show);
    row.clickCostPer = quotient(row.cost, click);
    row.changeRate = quotient(change, show);
    row.changeCostPer = quotient(row.cost, change);
}

std::optional<AdvChartModel> rowFrom(const QStringList &cells, qint64 owner, const Tools::Clock &clock)
{
    if (cells.size() < Columns)
        return std::nullopt;
    const double cost = realOf(cells.at(2));
    if (cost == 0)
        return std::nullopt;
    AdvChartModel row;
    row.name = cells.at(0);
    row.uid = owner;
    row.day = dayOf(cells.at(1), clock);
    row.cost = cost;
    row.show = wholeOf(cells.at(3));
    row.click = wholeOf(cells.at(4));
    row.change = wholeOf(cells.at(5));
    derive(row);
    return row;
}

Read readWorkbook(const QString &path, qint64 owner, const Tools::Clock &clock)
{
    Read out;
    XlsxReader reader;
    out.ok = reader.read(path, [&](int sheet, qint64 rowNumber, const QStringList &cells) {
        if (std::optional<AdvChartModel> row = rowFrom(cells, owner, clock)) {
            out.rows << *row;
            return true;
        }
        // The first row of a sheet is its heading; an empty row is no loss.
        const bool content = std::any_of(cells.cbegin(), cells.cend(), [](const QString &c) { return !c.trimmed().isEmpty(); });
        if (content && rowNumber > 1)
            out.unreadable << Place{sheet + 1, rowNumber};
        return true;
    });
    if (!out.ok) {
        out.error = reader.error();
        out.rows.clear();
    }
    return out;
}

const QStringList &templateHeading()
{
    static const QStringList heading = {QStringLiteral("推广任务"), QStringLiteral("日期"), QStringLiteral("广告花费($)"),
                                        QStringLiteral("展示数"),   QStringLiteral("点击数"), QStringLiteral("转化数")};
    return heading;
}

const QStringList &templateSample()
{
    static const QStringList sample = {QStringLiteral("汽车"),  QStringLiteral("2024-12-20"), QStringLiteral("1258.5"),
                                       QStringLiteral("62537"), QStringLiteral("5678"),       QStringLiteral("236")};
    return sample;
}

QString templatePath()
{
    return QDir(Tools::cachePath()).filePath(QStringLiteral("wlog/adv_chart_template.xlsx"));
}

bool writeTemplate(const QString &path, QString *error)
{
    XlsxStream book;
    QVariantList sample;
    for (const QString &cell : templateSample())
        sample << cell;
    const bool ok = book.open(path, templateHeading(), 28) && book.addRow(sample) && book.close();
    if (!ok) {
        if (error)
            *error = book.error();
        book.discard();
    }
    return ok;
}

QString unreadableText(const QList<Place> &places, const QString &countText)
{
    QStringList named;
    for (int i = 0; i < places.size() && i < NamedPlaces; ++i)
        named << QStringLiteral("%1:%2").arg(places.at(i).sheet).arg(places.at(i).row);
    if (places.size() > NamedPlaces)
        named << QStringLiteral("…");
    return countText + QStringLiteral(" (") + named.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace AdvChartImport
