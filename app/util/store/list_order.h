// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// The order in which the whole-list answers of one list may be stored. Answers are read off the
// window's thread, so two fetches of the same list can land in the other order than they were
// asked; the earlier answer would then put back what the later one no longer holds and drop what
// it added (a device created a moment ago gone from the list until the next refresh). Each fetch
// takes a ticket before it asks and stores what the back-end answered only while no answer of the
// back-end asked after it has been stored. An answer from the response cache is older than its
// ticket: it is stored as it lands, as its caller asked, and never holds back an answer of the
// back-end still on its way.
class ListOrder
{
public:
    quint64 ask() { return ++m_asked; }
    // Whether the answer of the ticket may stand for the stored list; an answer of the back-end
    // is the latest stored from now on when so.
    bool land(quint64 ticket, bool fromCache)
    {
        if (fromCache)
            return true;
        if (ticket < m_landed)
            return false;
        m_landed = ticket;
        return true;
    }

private:
    quint64 m_asked = 0;
    quint64 m_landed = 0;
};
