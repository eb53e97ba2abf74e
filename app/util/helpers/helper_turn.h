// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

namespace Tools {

// One helper's restarts, one after the other: a restart asked for while another is under way
// (the start-up's, and one after the components were installed, say) begins once that one has
// ended. Two at once would both stop the old helper and both start a new one: the second finds
// the port taken and ends, or two copies run.
class HelperTurn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Waits until no other holder has the turn, then holds it until release().
    QCoro::Task<> take();
    void release();
    // Whether someone holds the turn (one who would rather not wait looks first).
    bool held() const { return m_busy; }

Q_SIGNALS:
    void released();

private:
    bool m_busy = false;
};

} // namespace Tools
