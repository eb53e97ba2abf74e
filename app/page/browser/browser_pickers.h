// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/label_model.h"
#include "model/proxy_model.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QWidget;

// The choosers the device screens open: devices of the signed-in user, proxies of the pool, and a
// question with two answers. Tests install their own; the application uses the kit's picker.
struct BrowserPickers
{
    // Several devices of the signed-in user (of one platform, or all for 0); nothing when dismissed.
    std::function<QCoro::Task<std::optional<QList<BrowserModel>>>(QWidget *, qint64 target)> devices;
    // Proxies of the pool, one or several; nothing when dismissed.
    std::function<QCoro::Task<std::optional<QList<ProxyModel>>>(QWidget *, bool single)> proxies;
    // Labels of the company, one or several, in the order of the label list; nothing when dismissed.
    std::function<QCoro::Task<std::optional<QList<LabelModel>>>(QWidget *, bool single)> labels;
    // Yes, no, or nothing (dismissed).
    std::function<QCoro::Task<std::optional<bool>>(QWidget *, QString title, QString yes, QString no)> question;
    // True only for the yes button.
    std::function<QCoro::Task<bool>(QWidget *, QString title, QString text, QString yes)> confirm;

    static BrowserPickers &instance();
    // Puts back the kit's choosers.
    static void reset();
};

// The labels of the box `label`, in box order.
QList<LabelModel> storedLabels();
// Chosen labels in the order of the label list (ones the box lacks at the end).
QList<LabelModel> inListOrder(const QList<LabelModel> &chosen);

// The signed-in user's devices of a platform (0: all) from the box `browser`, in list order.
QList<BrowserModel> ownDevices(qint64 target);
