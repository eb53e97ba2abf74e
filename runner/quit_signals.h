// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the application the ordinary way (QCoreApplication::quit) when the process is asked to end
// by a signal (SIGTERM, SIGINT, SIGHUP): the application then stops its helpers and closes its
// boxes as when its window is closed. The signal handler only writes a byte to a socket pair; the
// quit happens on the event loop.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // True once the handlers are in place.
    bool installed() const { return m_notifier != nullptr; }

private:
    QSocketNotifier *m_notifier = nullptr;
};
