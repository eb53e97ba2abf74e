// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "msg_id.h"

#include <QRandomGenerator>

namespace MsgId {

qint64 genMsgId(const QDateTime &localNow, quint32 random)
{
    const QTime time = localNow.time();
    const QString text = QString::number(localNow.date().day()) + QString::number(time.hour())
                         + QString::number(time.minute()) + QString::number(time.second())
                         + QStringLiteral("%1").arg(random % 100000, 5, 10, QLatin1Char('0'));
    return text.toLongLong();
}

qint64 genMsgId()
{
    return genMsgId(QDateTime::currentDateTime(), QRandomGenerator::global()->bounded(100000u));
}

} // namespace MsgId
