// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace MvTest {

// A start-up that fails says why in a window of its own and waits for the operator (a message box
// with its own event loop): in a test nobody answers it, and the test would wait for ever. While
// the watch lives, such a window is noted and closed, as the operator would close it, soon after it
// shows.
class StartFailureWatch : public QObject
{
public:
    StartFailureWatch()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w);
                    box && box->objectName() == QLatin1String("startFailureDialog") && box->isVisible()) {
                    m_failures << box->text();
                    box->accept();
                }
        });
        m_poll.start(20);
    }

    // The texts of the windows closed, in order.
    QStringList failures() const { return m_failures; }

private:
    QTimer m_poll;
    QStringList m_failures;
};

} // namespace MvTest
