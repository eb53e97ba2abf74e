// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helper_turn.h"

#include <QCoro/QCoroSignal>

namespace Tools {

QCoro::Task<> HelperTurn::take()
{
    while (m_busy)
        co_await qCoro(this, &HelperTurn::released);
    m_busy = true;
}

void HelperTurn::release()
{
    m_busy = false;
    Q_EMIT released();
}

} // namespace Tools
