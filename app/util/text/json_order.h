// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QStringList>

// The toolkit's JSON objects keep their members sorted by name; where a peer's order carries
// meaning, it is read from the text itself.
namespace JsonOrder {

// The member names of the object reached from the text's top object through the member names of
// path, in the order the text writes them (a name written twice counts once, where it first
// stands). Empty when the text is not JSON or the path leads to no object.
QStringList memberNames(const QByteArray &json, const QStringList &path);

} // namespace JsonOrder
