// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The content of one catalogue data file (messages_<locale>.json): the locale name and, per key,
// either a plain text or a message with arguments. A message with arguments is kept as a list of
// fixed texts and argument numbers, never as one template string, because texts may begin with
// "%" and arguments may hold "%1".
namespace CatalogueGen {

struct Part
{
    QString text;     // fixed text when argument is 0
    int argument = 0; // 1, 2 or 3: the accessor's argument put in here
};

struct Message
{
    QString key;
    bool hasArguments = false;
    QString text;      // plain messages
    QList<Part> parts; // messages with arguments
    int argumentCount() const;
};

struct CatalogueFile
{
    QString locale;
    QList<Message> messages; // sorted by the UTF-16 code units of the key
    const Message *find(const QString &key) const;
};

// Reads and checks one data file. Gives nothing and an error text naming the file and the key
// when the file is unreadable or malformed.
std::optional<CatalogueFile> readCatalogueFile(const QString &path, QString *error);

// Checks a translation against the English catalogue: no key that English lacks, and every
// message with arguments takes the same number of arguments as its English one. Gives the first
// problem found, or an empty text.
QString checkAgainstEnglish(const CatalogueFile &english, const CatalogueFile &other);

} // namespace CatalogueGen
