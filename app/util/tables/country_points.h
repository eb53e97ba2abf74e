// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

#include <functional>

// Points 0.2 degrees apart inside a country, for the map searches: four sweeps from the
// country's reference point, rows of equal latitude northwards and southwards, each row walking
// east or west from the reference longitude until it leaves the country.
namespace CountryPoints {

inline constexpr double Spacing = 0.2;
inline constexpr double NorthBound = 72.0;  // rows stay below
inline constexpr double SouthBound = -52.0; // rows stay above
inline constexpr double EastBound = 180.0;  // points stay west of it
inline constexpr double WestBound = -178.0; // points stay east of it

struct Point
{
    double longitude = 0.0;
    double latitude = 0.0;
    bool operator==(const Point &) const = default;
};

// Whether a point (latitude, longitude) lies in the country.
using Inside = std::function<bool(double latitude, double longitude)>;

// The points in the order found: sweep 1 (north, east), 2 (south, east), 3 (north, west),
// 4 (south, west); every step adds or subtracts 0.2 to the previous value. The start point, when
// inside, is found four times; the rest of its row and column twice.
QList<Point> generate(double latitude, double longitude, const Inside &inside);
// The same over the world grid for a country's two-letter code; no code gives no points.
QList<Point> generateIn(double latitude, double longitude, const QString &code);

// A coordinate as the shortest decimal that reads back as the same number, with a digit after
// the point ("45.0"), in exponent form below 0.000001 and from 10^21 on ("-5.551115123125783e-17").
QString numberText(double value);
// "latitude,longitude" as copied.
QString copyText(const Point &point);
// Every point's copy text, one a line.
QString copyAllText(const QList<Point> &points);

} // namespace CountryPoints
