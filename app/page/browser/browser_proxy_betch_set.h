// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_proxy_betch_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class PickerField;
class QToolButton;

// Gives many browser devices their proxies in one step: target proxies dealt out in turn, the same
// pre-proxy chain for all.
class BrowserProxyBetchSet : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserProxyBetchSet(QWidget *parent = nullptr);

    BrowserProxyBetchState &state() { return *m_state; }
    // The assignment; the page's toasts show its outcome while it is shown.
    QCoro::Task<> submit();

    PickerField *deviceField = nullptr;
    PickerField *targetField = nullptr;
    PickerField *preField = nullptr;
    QToolButton *submitButton = nullptr;

private:
    BrowserProxyBetchState *m_state = nullptr;
};
