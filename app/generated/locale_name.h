// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The spellings of a locale name under which a catalogue is looked for.
namespace Messages::LocaleName {

// A name of at most four characters stays as it is. Otherwise, with a "-" or "_" at position 2
// (else at position 3), the part before it, "_", and the part after it, capitalised when shorter
// than four characters: zh-cn and zh_cn give zh_CN. A name without such a separator stays.
QString canonical(const QString &name);

// The part before the separator in small letters (en_US gives en); without a separator a name of
// two or three characters in small letters, any other name as it is. Never longer than the name.
QString shortForm(const QString &name);

// The first of the name, its canonical form and its short form that passes the test, or nothing.
std::optional<QString> verified(const QString &name, const std::function<bool(const QString &)> &exists);

} // namespace Messages::LocaleName
