// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

// The emoji picker's eight tabs. Each entry is the whole text one button inserts: a single emoji,
// or a sequence with variation selectors, joiners, a keycap or a flag's letter pair. No entry has
// a skin tone. Each list is built on first use and kept for the life of the process.
namespace Config {

const QStringList &emojiList1(); // faces, hands, people, professions, families and couples
const QStringList &emojiList2(); // animals and nature
const QStringList &emojiList3(); // food and drink
const QStringList &emojiList4(); // activities and sports
const QStringList &emojiList5(); // travel and places
const QStringList &emojiList6(); // objects
const QStringList &emojiList7(); // symbols
const QStringList &emojiList8(); // flags

// The list of a picker tab: tabs 0 to 7 show lists 1 to 8, any other index the flags.
const QStringList &emojiList(int tab);

} // namespace Config
