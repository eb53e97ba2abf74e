// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/record_registry.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace BoxTest {

// Small records that nest: a list of records inside a record inside a record.
struct Tag
{
    qint64 id = 0;
    QString name;
    MV_RECORD(Tag, 9101, MV_FIELD(id, "id", 0, Record::Required), MV_FIELD(name, "name", 1))
};

struct Card
{
    qint64 id = 0;
    QString title;
    double rate = 0;
    bool pinned = false;
    QList<qint64> ids;
    Tag main;
    QList<Tag> tags;
    MV_RECORD(Card, 9102,
              MV_FIELD(id, "id", 0),
              MV_FIELD(title, "title", 1),
              MV_FIELD(rate, "rate", 2),
              MV_FIELD(pinned, "pinned", 3),
              MV_FIELD(ids, "ids", 4),
              MV_FIELD(main, "main", 5),
              MV_FIELD(tags, "tags", 6))
};

struct Folder
{
    QString name;
    QList<Card> cards;
    MV_RECORD(Folder, 9103, MV_FIELD(name, "name", 0), MV_FIELD(cards, "cards", 1))
};

inline void registerRecords()
{
    auto &registry = Record::Registry::instance();
    registry.ensure<Tag>();
    registry.ensure<Card>();
    registry.ensure<Folder>();
}

// The names of the files under the folder (box files, journals, everything) whose raw bytes
// contain the text in UTF-8.
inline QStringList filesContaining(const QString &folder, const QString &text)
{
    QStringList found;
    const QByteArray needle = text.toUtf8();
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            found << file.fileName();
    }
    return found;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace BoxTest
