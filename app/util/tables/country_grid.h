// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Which country a point of the earth lies in: the world's countries on a grid of 0.1 degree
// cells (country_grid.txt, made by scripts/geo/make-country-grid), each row kept as runs of equal
// cells. A dependent territory answers with the code of the country it belongs to; the sea, and
// land of no country, with nothing.
class CountryGrid
{
public:
    static constexpr double Step = 0.1;
    static constexpr int Columns = 3600;
    static constexpr int Rows = 1800;

    // The grid of the file's text; an empty grid (every point answers nothing) when the text is
    // not such a file.
    static CountryGrid parse(const QByteArray &text);
    // The application's one grid, read from the resources on the first call and kept for the run.
    static const CountryGrid &world();
    // Reads the world grid now when no call has read it yet.
    static void preload() { world(); }

    bool isEmpty() const { return m_rows.empty(); }
    // The index of a code among the grid's codes (0 for an unknown or empty code: no cell has it).
    uint16_t indexOf(const QString &code) const;
    // The index of the country at the point (0: none). Latitude and longitude in degrees.
    uint16_t indexAt(double latitude, double longitude) const;
    // The two-letter code of the country at the point, or "".
    QString codeAt(double latitude, double longitude) const;

private:
    struct Row
    {
        std::vector<uint16_t> starts; // the first column of each run
        std::vector<uint16_t> codes;  // its country index
    };
    std::vector<Row> m_rows;
    QStringList m_codes{QString()}; // index 0: no country
};
