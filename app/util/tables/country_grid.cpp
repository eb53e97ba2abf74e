// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_grid.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

// The resource of the grid file lives in this static library: its registration is called by name
// so that the linker keeps it.
static void countryGridResourceInit()
{
    Q_INIT_RESOURCE(country_grid);
}

CountryGrid CountryGrid::parse(const QByteArray &text)
{
    CountryGrid grid;
    QHash<QByteArray, uint16_t> index;
    std::vector<Row> rows;
    rows.reserve(Rows);
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        Row row;
        int column = 0;
        qsizetype at = 0;
        while (at < line.size()) {
            int count = 0;
            while (at < line.size() && line.at(at) >= '0' && line.at(at) <= '9')
                count = count * 10 + (line.at(at++) - '0');
            if (count <= 0 || at >= line.size())
                return {};
            uint16_t code = 0;
            if (line.at(at) == '-') {
                ++at;
            } else {
                if (at + 2 > line.size())
                    return {};
                const QByteArray name = line.mid(at, 2);
                at += 2;
                auto found = index.find(name);
                if (found == index.end()) {
                    found = index.insert(name, uint16_t(grid.m_codes.size()));
                    grid.m_codes << QString::fromLatin1(name);
                }
                code = *found;
            }
            row.starts.push_back(uint16_t(column));
            row.codes.push_back(code);
            column += count;
        }
        if (column != Columns)
            return {};
        rows.push_back(std::move(row));
    }
    if (rows.size() != size_t(Rows))
        return {};
    grid.m_rows = std::move(rows);
    return grid;
}

const CountryGrid &CountryGrid::world()
{
    static const CountryGrid grid = [] {
        countryGridResourceInit();
        QFile file(QStringLiteral(":/geo/country_grid.txt"));
        return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : CountryGrid();
    }();
    return grid;
}

uint16_t CountryGrid::indexOf(const QString &code) const
{
    if (code.isEmpty())
        return 0;
    const qsizetype at = m_codes.indexOf(code);
    return at > 0 ? uint16_t(at) : 0;
}

uint16_t CountryGrid::indexAt(double latitude, double longitude) const
{
    if (m_rows.empty() || !(latitude >= -90.0 && latitude <= 90.0) || !(longitude >= -180.0 && longitude <= 180.0))
        return 0;
    const int r = std::min(int(std::floor((latitude + 90.0) / Step)), Rows - 1);
    const int c = std::min(int(std::floor((longitude + 180.0) / Step)), Columns - 1);
    const Row &row = m_rows[size_t(r)];
    const auto run = std::upper_bound(row.starts.begin(), row.starts.end(), uint16_t(c)) - 1;
    return row.codes[size_t(run - row.starts.begin())];
}

QString CountryGrid::codeAt(double latitude, double longitude) const
{
    return m_codes.at(indexAt(latitude, longitude));
}
