// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The messages of one language's data file (empty when it cannot be read).
inline QJsonObject messagesOf(const QString &locale)
{
    QFile file(QStringLiteral(MV_MESSAGES_DATA_DIR "/messages_%1.json").arg(locale));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("messages")).toObject();
}
