// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The simplest program doing the store's work, as the yardstick of the box benchmarks: SQLite rows
// sealed with AES-256-GCM (the same row layout and keys as the boxes), read, opened, decoded and
// written by plain loops with nothing in between.

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace Bare {

// One row as the loops see it: the row id and the opened plain bytes (key length, key, value).
struct Row
{
    QByteArray id;
    QByteArray plain;
};

// Reads every row of the box file in insertion order and opens it; throws on any failure.
std::vector<Row> openAll(const QString &file, const QString &boxName, const QByteArray &boxKey);

// Replaces the rows of a fresh box file by the given plain values in one transaction, sealing
// each under its row id (HMAC of the key).
void writeAll(const QString &file, const QString &boxName, const QByteArray &boxKey,
              const QList<QPair<QString, QByteArray>> &values);

} // namespace Bare
