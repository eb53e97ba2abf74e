// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/myt_sim_model.h"

#include <QWidget>

class ScreenPoller;
class ScreenView;

// The small live picture of one container on the box manager: a screenshot every vquick seconds,
// shown when it changed; a click opens the dashboard of the phone bound to the container.
class RemoteAndroidSim : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteAndroidSim(const MytSimModel &container, QWidget *parent = nullptr);

    ScreenPoller *poller() const { return m_poller; }
    ScreenView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    MytSimModel m_container;
    ScreenView *m_view;
    ScreenPoller *m_poller;
};
