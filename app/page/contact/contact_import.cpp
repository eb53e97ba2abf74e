// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_import.h"

#include "util/tables/xlsx_stream.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace ContactImport {

std::optional<qint64> cleanNumber(const QString &text, Kind kind)
{
    QString digits = text.trimmed();
    digits.removeIf([](QChar c) {
        return c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char(' ') || c == QLatin1Char('(')
               || c == QLatin1Char(')');
    });
    if (kind == Kind::Phone) {
        for (const QLatin1String prefix : {QLatin1String("000"), QLatin1String("00"), QLatin1String("0")})
            if (digits.startsWith(prefix))
                digits.remove(0, prefix.size());
    }
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

Collected readWorkbook(const QString &path, Kind kind, XlsxReader::Limits limits)
{
    Collected out;
    QSet<qint64> seen;
    XlsxReader reader(limits);
    int lastSheet = -1;
    const auto sink = [&](int sheet, qint64 rowNumber, const QStringList &cells) {
        const bool firstOfSheet = sheet != lastSheet;
        lastSheet = sheet;
        if (cells.size() < 2)
            return true;
        const QString name = cells.at(0);
        const QString numberText = cells.at(1).trimmed();
        if (name.isEmpty() && numberText.isEmpty())
            return true;
        const std::optional<qint64> number = cleanNumber(numberText, kind);
        // A sheet's heading ("Name", "Phone") holds no digit in its second cell: not a bad row.
        const bool heading = firstOfSheet && !number
                             && std::none_of(numberText.cbegin(), numberText.cend(), [](QChar c) { return c.isDigit(); });
        if (heading)
            return true;
        BadRow bad{sheet, rowNumber};
        if (name.isEmpty()) {
            bad.why = BadRow::NoName;
        } else if (numberText.isEmpty()) {
            bad.why = BadRow::NoNumber;
        } else if (!number) {
            bad.why = BadRow::BadNumber;
        } else if (seen.contains(*number)) {
            bad.why = BadRow::Duplicate;
        } else {
            seen.insert(*number);
            out.rows.append({name, *number});
            return true;
        }
        out.bad.append(bad);
        return true;
    };
    out.ok = reader.read(path, sink);
    out.error = reader.error();
    if (!out.ok)
        out.rows.clear();
    return out;
}

QList<QList<Row>> split(const QList<Row> &rows, qsizetype devices)
{
    QList<QList<Row>> out;
    if (devices <= 0)
        return out;
    const qsizetype share = qsizetype(std::ceil(double(rows.size()) / double(devices)));
    for (qsizetype d = 0; d < devices; ++d) {
        const qsizetype from = qMin(rows.size(), d * share);
        const qsizetype to = qMin(rows.size(), from + share);
        out.append(rows.mid(from, to - from));
    }
    return out;
}

ContactModel record(const Row &row, Kind kind, qint64 deviceId, qint64 userId, qint64 categoryId)
{
    ContactModel c;
    c.uid = userId;
    c.name = row.name;
    c.number = row.number;
    c.groupId = categoryId;
    if (kind == Kind::Phone) {
        c.androidId = deviceId;
        c.statue = 1;
    } else {
        c.browserId = deviceId;
        c.wsReg = true;
        c.statue = 0;
    }
    return c;
}

QString templatePath(const QString &path, Kind kind)
{
    if (kind != Kind::Phone || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xlsx");
}

bool writeTemplate(const QString &path, Kind kind, const QStringList &header, QString *error)
{
    XlsxStream book;
    const bool phone = kind == Kind::Phone;
    bool ok = book.open(path, header, phone ? 28 : 46);
    if (ok && phone) {
        ok = book.addRow({QStringLiteral("Anna Schmidt"), QStringLiteral("4915123456789")});
    } else if (ok) {
        ok = book.addRow({QStringLiteral("Anna"), QStringLiteral("+4915123456789")})
             && book.addRow({QStringLiteral("Lucas"), QStringLiteral("+5511987654321")});
    }
    ok = ok && book.close();
    if (!ok) {
        if (error)
            *error = book.error();
        book.discard();
    }
    return ok;
}

} // namespace ContactImport
