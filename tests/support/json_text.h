// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonDocument>
#include <QJsonObject>

namespace MvTest {

// The object a JSON text holds (empty when it holds none), for record and call fixtures.
inline QJsonObject jsonObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace MvTest
