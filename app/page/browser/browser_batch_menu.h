// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_batch_state.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class QMenu;
class QWidget;

// The device list's batch menu: its entries act on the devices the operator picks, one device
// after another, and end by saying how many succeeded and how many failed.
namespace BrowserBatchMenu {

// The entries' values, in menu order.
QStringList entries();

using Outcome = BrowserBatchState::Outcome;

// The menu of the entries, "batch delete" marked in red; a chosen entry runs on the page. It is
// deleted when it closes.
QMenu *menu(QWidget *page, QWidget *anchor);
// Shows the menu above the anchor and runs the chosen entry.
void open(QWidget *page, QWidget *anchor);

// Runs one entry; the page is the device list (toasts go there while it is shown).
QCoro::Task<Outcome> run(QWidget *page, QString value);

} // namespace BrowserBatchMenu
