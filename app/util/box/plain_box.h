// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The plain form of a box, written by installations from before the boxes were sealed: the SQLite
// file "<box name in lower case>.plain.box" in the db folder, with the table
//     plain(key TEXT PRIMARY KEY, value BLOB NOT NULL)
// whose values are in the box form of the settings codec (CBOR). A box found in this form is read
// once, written sealed, and these files are removed.
namespace PlainBox {

QString fileName(const QString &boxName);
bool exists(const QString &folder, const QString &boxName);

// Every key with its value bytes; throws BoxError naming the box when the file cannot be read.
QList<QPair<QString, QByteArray>> read(const QString &folder, const QString &boxName);

// Removes the file and its journal files; false when one could not be removed.
bool remove(const QString &folder, const QString &boxName);

} // namespace PlainBox
