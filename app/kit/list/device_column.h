// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/browser_model.h"

#include <QList>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the columns of device cards share, the direct-message inboxes' (DmHostBox) and the
// workspace's (WsHostsBox): a column 280 wide with the bar over its cards, the count of the
// devices listed on a round badge at the bar's start, the state chip (the device-state filter,
// in the colour of the state it shows) and the marks the device cards paint. Which devices a
// column lists, where its chip and search field sit and what a card's click does stay the
// column's own.
namespace DeviceColumn {

struct Frame
{
    QVBoxLayout *column; // the bar, then the cards
    QHBoxLayout *bar;    // added to the column; the count badge already in it
};

// Lays out `column`: 280 wide, the bar with `count` as the count badge (named `countName`, the
// selector of its style), for the caller to add the cards under.
Frame frame(QWidget *column, QLabel *count, const QString &countName);

// The chip's text and colour from the state it shows (named `name`, the selector of its style).
void showState(QPushButton *chip, const QString &name, const QString &state, int radius, int padding);

// What a write of the devices' box (the devices `ids`) changes in a column whose `cards` list the
// stored devices that `shows` keeps: a listed card whose device still belongs is redrawn alone;
// any other change of what the column lists reads the list again (`rebuild`), once for the
// whole write.
void devicesChanged(CardList<BrowserModel> *cards, const QList<qint64> &ids,
                    const std::function<bool(const BrowserModel &)> &shows, const std::function<void()> &rebuild);

} // namespace DeviceColumn
