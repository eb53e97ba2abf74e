// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/locale_name.h"

namespace Messages::LocaleName {

namespace {

// Derives the spellings of a locale name and tries them against a caller's test. canonical() and
// shortForm() both cut the name where separatorIndex() finds a separator, and verified() offers
// the name itself before their results.
bool isSeparator(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Language codes have two or three letters, so the separator can only stand at 2 or 3.
qsizetype separatorIndex(const QString &name)
{
    if (name.size() > 2 && isSeparator(name.at(2)))
        return 2;
    if (name.size() > 3 && isSeparator(name.at(3)))
        return 3;
    return -1;
}

} // namespace

QString canonical(const QString &name)
{
    // This comes before the separator check, so a short name such as en-U keeps its hyphen.
    if (name.size() <= 4)
        return name;
    const qsizetype separator = separatorIndex(name);
    if (separator < 0)
        return name;
    const QString region = name.mid(separator + 1);
    // zh-Hans becomes zh_Hans: a part of four or more characters keeps its letter case.
    return name.left(separator) + QLatin1Char('_') + (region.size() < 4 ? region.toUpper() : region);
}

QString shortForm(const QString &name)
{
    if (name.size() < 2)
        return name;
    const qsizetype separator = separatorIndex(name);
    if (separator >= 0)
        return name.left(separator).toLower();
    return name.size() < 4 ? name.toLower() : name;
}

std::optional<QString> verified(const QString &name, const std::function<bool(const QString &)> &exists)
{
    // Candidates may coincide: for en all three are the same, and a failing test runs three times.
    for (const QString &candidate : {name, canonical(name), shortForm(name)}) {
        if (exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace Messages::LocaleName
