// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/tables/country_grid.h"
#include "util/tables/country_points.h"

#include <QStringList>
#include <gtest/gtest.h>

using CountryPoints::Point;

namespace {

TEST(CountryPoints, NumbersAreTheShortestTextThatReadsBack)
{
    const QList<std::pair<double, QString>> cases = {
        {45.0, QStringLiteral("45.0")},
        {-3.0, QStringLiteral("-3.0")},
        {10.2, QStringLiteral("10.2")},
        {10.0 + 0.2 + 0.2, QStringLiteral("10.399999999999999")},
        {0.6 - 0.2, QStringLiteral("0.39999999999999997")},
        {0.6 - 0.2 - 0.2 - 0.2, QStringLiteral("-5.551115123125783e-17")},
        {0.000001, QStringLiteral("0.000001")},
        {0.0000001, QStringLiteral("1e-7")},
        {1e21, QStringLiteral("1e+21")},
        {123456789012345680000.0, QStringLiteral("123456789012345680000.0")},
        {0.0, QStringLiteral("0.0")},
        {-179.8, QStringLiteral("-179.8")},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(CountryPoints::numberText(value), text) << text.toStdString();
    EXPECT_EQ(CountryPoints::copyText(Point{-3.0, 10.2}), QStringLiteral("10.2,-3.0"));
    EXPECT_EQ(CountryPoints::copyAllText({Point{1.0, 2.0}, Point{1.0, 2.0}}), QStringLiteral("2.0,1.0\n2.0,1.0"));
    EXPECT_EQ(CountryPoints::copyAllText({}), QString());
}

TEST(CountryPoints, FourSweepsFromTheStartPointByRepeatedSteps)
{
    // A rectangle of a country: 10 <= lat < 10.5, 20 <= lon < 20.5 (three rows, three columns).
    const auto box = [](double lat, double lon) { return lat >= 10.0 && lat < 10.5 && lon >= 20.0 && lon < 20.5; };
    const QList<Point> points = CountryPoints::generate(10.0, 20.0, box);
    // North-east covers the box (9), the other sweeps only its start row and column.
    ASSERT_EQ(points.size(), 9 + 3 + 3 + 1);
    EXPECT_EQ(points.first(), (Point{20.0, 10.0}));
    EXPECT_EQ(points.count(Point{20.0, 10.0}), 4);
    // Rows lie at the repeated sums, not at multiples of the step.
    QStringList rows;
    for (const Point &p : points.mid(0, 9))
        if (!rows.contains(CountryPoints::numberText(p.latitude)))
            rows << CountryPoints::numberText(p.latitude);
    EXPECT_EQ(rows, (QStringList{"10.0", "10.2", "10.399999999999999"}));

    // A start outside gives nothing; rows go on to their bounds all the same.
    int asked = 0;
    const QList<Point> none = CountryPoints::generate(0.0, 0.0, [&asked](double, double) {
        ++asked;
        return false;
    });
    EXPECT_TRUE(none.isEmpty());
    // Each row asks once: some 360 rows north (0 .. 71.8) and 260 south (0 .. -51.8), twice each
    // (the sums may land a hair below a bound and make one row more).
    EXPECT_GE(asked, 2 * (360 + 260));
    EXPECT_LE(asked, 2 * (360 + 260) + 4);
}

TEST(CountryPoints, TheBoundsHoldAndAFarNorthStartSweepsSouthOnly)
{
    const auto farNorth = [](double lat, double lon) { return lat > 65.0 && (lon > 178.5 || lon < -170.0); };
    const QList<Point> far = CountryPoints::generate(72.0, 179.0, farNorth);
    ASSERT_FALSE(far.isEmpty());
    for (const Point &p : far) {
        EXPECT_LT(p.latitude, 72.000001);
        EXPECT_GT(p.latitude, CountryPoints::SouthBound);
        EXPECT_LT(p.longitude, CountryPoints::EastBound);
        EXPECT_GT(p.longitude, CountryPoints::WestBound);
    }
    // Only sweeps 2 and 4 (southwards) find points: the start occurs twice.
    EXPECT_EQ(far.count(Point{179.0, 72.0}), 2);
    EXPECT_EQ(far.first(), (Point{179.0, 72.0}));
}

TEST(CountryGrid, TheWorldGridAnswersCountriesTerritoriesAndTheSea)
{
    const CountryGrid &world = CountryGrid::world();
    ASSERT_FALSE(world.isEmpty());
    struct Case
    {
        double lat, lon;
        const char *code;
    };
    const QList<Case> cases = {
        {48.85, 2.35, "FR"},   {40.4, -3.7, "ES"},   {39.9, 116.4, "CN"}, {3.1, 101.7, "MY"},
        {64.8, -147.7, "US"}, // Alaska, whose outlines cross the date line
        {18.2, -66.5, "US"},   // Puerto Rico answers for the United States
        {-29.3, 27.5, "LS"},   // an enclave keeps its own code
        {72.0, -40.0, "DK"},   // Greenland answers for Denmark
        {0.0, -30.0, ""},      {-80.0, 0.0, ""},     {91.0, 0.0, ""},      {0.0, 181.0, ""},
    };
    for (const Case &one : cases)
        EXPECT_EQ(world.codeAt(one.lat, one.lon), QString::fromLatin1(one.code)) << one.lat << "," << one.lon;
    EXPECT_TRUE(CountryGrid::parse("not a grid").isEmpty());
    EXPECT_EQ(world.indexOf(QString()), 0);
    EXPECT_EQ(world.indexOf(QStringLiteral("ZZ")), 0);
}

TEST(CountryGrid, PointsInAWorldCountryStartAtItsReferencePoint)
{
    const QList<Point> france = CountryPoints::generateIn(46.0, 2.0, QStringLiteral("FR"));
    ASSERT_GT(france.size(), 100);
    EXPECT_EQ(france.first(), (Point{2.0, 46.0}));
    EXPECT_EQ(france.count(Point{2.0, 46.0}), 4);
    for (const Point &p : france)
        EXPECT_EQ(CountryGrid::world().codeAt(p.latitude, p.longitude), QStringLiteral("FR"));
    // A country without a code is nowhere, not at sea; a reference point at sea gives nothing.
    EXPECT_TRUE(CountryPoints::generateIn(0.0, -30.0, QString()).isEmpty());
    EXPECT_TRUE(CountryPoints::generateIn(0.0, -30.0, QStringLiteral("FR")).isEmpty());
}

} // namespace
