// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "generated/compiled_catalogue.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace Messages {

// One language's messages, made from its compiled table when the language is first asked for and
// unchanged afterwards. Plain texts are made into strings once, here, so that a later lookup is
// one index and one shared copy.
class Catalogue
{
public:
    explicit Catalogue(const CompiledCatalogue &compiled);

    QString localeName() const { return m_localeName; }
    // The number of keys this catalogue holds.
    int size() const { return m_size; }
    bool contains(int key) const;

    // The message of the key with the arguments put in, or nothing when this catalogue lacks it.
    std::optional<QString> message(int key, std::span<const QString> arguments) const;

    // The text of a compiled entry: a plain text, or its parts joined with the arguments put in
    // (an argument not handed over shows as nothing).
    static QString evaluate(const CompiledEntry &entry, std::span<const QString> arguments);

private:
    QString m_localeName;
    int m_size = 0;
    std::vector<const CompiledEntry *> m_entries; // by key number; null where the key is lacking
    std::vector<QString> m_texts;                 // plain texts by key number
};

} // namespace Messages
