// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/catalogue.h"

#include <algorithm>

namespace Messages {

namespace {

// Serves one language's messages by key number. The constructor spreads the compiled entries over
// two vectors as long as the key list, one of pointers and one of ready strings; message() then
// returns the string or has evaluate() join the parts. Entries are pointed to, not copied, so the
// compiled table must outlive the catalogue. keyIndex() supplies the number for a key's text.
QString fromUtf16(const char16_t *text, int length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}

} // namespace

Catalogue::Catalogue(const CompiledCatalogue &compiled)
    : m_localeName(fromUtf16(compiled.localeName, compiled.localeNameLength))
    , m_size(compiled.count)
    , m_entries(compiledKeys().size(), nullptr)
    , m_texts(compiledKeys().size())
{
    for (const CompiledEntry &entry : std::span(compiled.entries, size_t(compiled.count))) {
        if (entry.key < 0 || size_t(entry.key) >= m_entries.size())
            continue; // cannot happen with tables of one build; never index out of range
        m_entries[entry.key] = &entry;
        if (entry.text)
            m_texts[entry.key] = fromUtf16(entry.text, entry.length);
    }
}

bool Catalogue::contains(int key) const
{
    return key >= 0 && size_t(key) < m_entries.size() && m_entries[key];
}

std::optional<QString> Catalogue::message(int key, std::span<const QString> arguments) const
{
    if (!contains(key))
        return std::nullopt;
    if (m_entries[key]->text)
        return m_texts[key];
    return evaluate(*m_entries[key], arguments);
}

QString Catalogue::evaluate(const CompiledEntry &entry, std::span<const QString> arguments)
{
    if (entry.text)
        return fromUtf16(entry.text, entry.length);
    // Put together part by part: a value that itself holds "%1" or "{a}" stays as it is.
    QString result;
    for (const CompiledPart &part : std::span(entry.parts, size_t(entry.partCount))) {
        // Arguments count from 1: part argument 2 reads arguments[1], and adds nothing when only
        // one was given.
        if (part.argument == 0)
            result += QStringView(part.text, part.length);
        else if (size_t(part.argument) <= arguments.size())
            result += arguments[part.argument - 1];
    }
    return result;
}

int keyIndex(QStringView key)
{
    const std::span<const CompiledKey> keys = compiledKeys();
    // The binary search relies on the keys being sorted in the order this comparison uses.
    const auto it = std::lower_bound(keys.begin(), keys.end(), key, [](const CompiledKey &k, QStringView wanted) {
        return QStringView(k.name, k.length).compare(wanted) < 0;
    });
    // lower_bound stops at the first key not less than the wanted one, so an unknown key lands on
    // a neighbour or the end.
    if (it == keys.end() || QStringView(it->name, it->length) != key)
        return -1;
    return int(it - keys.begin());
}

} // namespace Messages
