// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Standin {

// One file inside a component archive: the bytes of one of our stand-in programs (by program name,
// looked up in the programs folder) or fixed content.
struct ArchiveEntry
{
    QString name;    // path inside the archive
    QString program; // stand-in program to pack; empty: content below
    QByteArray content;
    bool executable = false;
};

// A component as the download host publishes it: its address path and what the archive holds.
// The layouts are those the application expects after unpacking (the executable where the
// component's "installed" file lies).
struct ComponentArchive
{
    QString key;
    QString path; // "/app/linux/robot_v5.zip"
    QList<ArchiveEntry> entries;
};

const QList<ComponentArchive> &componentArchives();

// Writes a ZIP archive of the entries to file, with fixed dates so the same inputs give the same
// bytes (and digest). Programs missing from programsFolder are packed as a small script that says
// what it stands for. Throws std::runtime_error when the archive cannot be written.
void writeArchive(const QString &file, const QList<ArchiveEntry> &entries, const QString &programsFolder);

} // namespace Standin
