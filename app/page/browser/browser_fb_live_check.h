// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_fb_live_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class PickerField;
class QToolButton;
namespace PlatformWidgets {
class Chip;
}

// Checks whether the Facebook accounts of many devices still exist, optionally through one proxy of
// the pool, and marks the dead ones blocked (and the living ones unblocked).
class BrowserFbLiveCheck : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserFbLiveCheck(QWidget *parent = nullptr);

    BrowserFbLiveState &state() { return *m_state; }
    QCoro::Task<> submit();

    PickerField *deviceField = nullptr;
    PickerField *proxyField = nullptr;
    QToolButton *submitButton = nullptr;
    // The result line: the alive count in white on green, a slash, the dead count in white on red.
    PlatformWidgets::Chip *aliveCount = nullptr;
    PlatformWidgets::Chip *deadCount = nullptr;

    void redraw();

private:
    BrowserFbLiveState *m_state = nullptr;
};
