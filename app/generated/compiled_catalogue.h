// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringView>

#include <span>

// The shape of the tables that the build writes from the catalogue data files. Keys are numbered
// by their place in the English catalogue (sorted by UTF-16 code units); every other catalogue
// refers to keys by that number, so a lookup never compares key texts.
namespace Messages {

struct CompiledPart
{
    const char16_t *text; // fixed text, or null for an argument
    int length;
    int argument; // 0 for fixed text, else 1 to 3
};

struct CompiledEntry
{
    int key;
    const char16_t *text; // plain message, or null for a message with arguments
    int length;
    const CompiledPart *parts;
    int partCount;
};

struct CompiledCatalogue
{
    const char16_t *localeName;
    int localeNameLength;
    const CompiledEntry *entries; // ascending key numbers
    int count;
};

struct CompiledKey
{
    const char16_t *name;
    int length;
    int argumentCount;
};

// Every key of the English catalogue, in key order; a key's number is its place here.
std::span<const CompiledKey> compiledKeys();

// The compiled table whose locale name is exactly the given one, or null.
const CompiledCatalogue *compiledCatalogue(QStringView localeName);

// The number of a key, or -1 when no catalogue knows it. Letter case counts.
int keyIndex(QStringView key);

} // namespace Messages
