// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractButton>
#include <QPointer>

// One run of a button's work at a time, for work that shows no overlay while it waits: the button
// is disabled while the work runs, and a second press (a double click, a call of the handler
// meanwhile) is refused. Held by the handler's coroutine; the button may go meanwhile, and is then
// not touched again.
//
//     const PressGuard running(m_submit);
//     if (running.refused())
//         co_return;
class PressGuard
{
public:
    explicit PressGuard(QAbstractButton *button)
        : m_button(button)
    {
        if (!button || button->property(Running).toBool()) {
            m_refused = true;
            return;
        }
        button->setProperty(Running, true);
        button->setEnabled(false);
    }
    ~PressGuard()
    {
        if (m_refused || !m_button)
            return;
        m_button->setProperty(Running, false);
        m_button->setEnabled(true);
    }
    PressGuard(const PressGuard &) = delete;
    PressGuard &operator=(const PressGuard &) = delete;

    bool refused() const { return m_refused; }

private:
    static constexpr const char *Running = "mvPressRunning";
    QPointer<QAbstractButton> m_button;
    bool m_refused = false;
};
