// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QList>
#include <QString>

// A translation request, its keys in the format's order: the texts, the target language and the
// chat whose answers they are (empty outside a chat). The data of client-channel command 500, and
// the body of the back-end's translate call.
struct TranslateQuery
{
    QList<QString> querys;
    QString target;
    QString chatId;

    MV_RECORD(TranslateQuery, 0,
              MV_FIELD(querys, "querys", -1),
              MV_FIELD(target, "target", -1),
              MV_FIELD(chatId, "chat_id", -1))
};
