// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_points.h"

#include "country_grid.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace CountryPoints {

QList<Point> generate(double latitude, double longitude, const Inside &inside)
{
    QList<Point> out;
    struct Sweep
    {
        double rowStep;
        double columnStep;
    };
    const Sweep sweeps[] = {{Spacing, Spacing}, {-Spacing, Spacing}, {Spacing, -Spacing}, {-Spacing, -Spacing}};
    for (const Sweep &sweep : sweeps) {
        for (double lat = latitude; sweep.rowStep > 0 ? lat < NorthBound : lat > SouthBound; lat += sweep.rowStep) {
            for (double lon = longitude; sweep.columnStep > 0 ? lon < EastBound : lon > WestBound;
                 lon += sweep.columnStep) {
                if (!inside(lat, lon))
                    break;
                out.append(Point{lon, lat});
            }
        }
    }
    return out;
}

QList<Point> generateIn(double latitude, double longitude, const QString &code)
{
    const CountryGrid &grid = CountryGrid::world();
    const uint16_t country = grid.indexOf(code);
    // A country the grid does not know (or no code) has no cell: no point is inside, and the sea
    // never counts as a country without a code.
    if (country == 0)
        return generate(latitude, longitude, [](double, double) { return false; });
    return generate(latitude, longitude,
                    [&grid, country](double lat, double lon) { return grid.indexAt(lat, lon) == country; });
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    // The shortest digits that read back as the value, and their decimal exponent.
    char buffer[64];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const QString text = QString::fromLatin1(buffer, int(done.ptr - buffer));
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    const QString digits = mantissa.remove(QLatin1Char('.'));
    const QString sign = negative ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-6 && magnitude < 1e21) {
        QString plain;
        if (exponent >= 0) {
            const int whole = exponent + 1;
            plain = digits.size() > whole ? digits.left(whole) + QLatin1Char('.') + digits.mid(whole)
                                          : digits + QString(whole - digits.size(), QLatin1Char('0')) + QStringLiteral(".0");
        } else {
            plain = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
        return sign + plain;
    }
    QString out = sign + digits.left(1);
    if (digits.size() > 1)
        out += QLatin1Char('.') + digits.mid(1);
    return out + QLatin1Char('e') + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + QString::number(std::abs(exponent));
}

QString copyText(const Point &point)
{
    return numberText(point.latitude) + QLatin1Char(',') + numberText(point.longitude);
}

QString copyAllText(const QList<Point> &points)
{
    QStringList lines;
    lines.reserve(points.size());
    for (const Point &point : points)
        lines << copyText(point);
    return lines.join(QLatin1Char('\n'));
}

} // namespace CountryPoints
