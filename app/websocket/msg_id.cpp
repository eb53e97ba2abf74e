// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "msg_id.h"

#include <QRandomGenerator>

namespace MsgId {

qint64 genMsgId(const QDateTime &localNow, quint32 random)
{
    const QDate day = localNow.date();
    const QTime time = localNow.time();
    const qint64 stamp = ((qint64(day.day()) * 100 + time.hour()) * 100 + time.minute()) * 100 + time.second();
    return stamp * 100000 + random % 100000;
}

qint64 genMsgId()
{
    return genMsgId(QDateTime::currentDateTime(), QRandomGenerator::global()->bounded(100000u));
}

} // namespace MsgId
