// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QLineEdit;
class PullRefresh;
class QListView;
class QPushButton;

// The account column of the WhatsApp inbox: the count of the accounts the typed text names, the
// state-filter chip, the search field and one painted card per account. A click chooses the
// account (`current_host_ws_id`); a click on the chosen one leaves it.
class WsHostsBox : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostsBox(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    CardList<BrowserModel> *cards() const { return m_cards; }
    QListView *list() const { return m_cards->view(); }
    PullRefresh *pullRefresh() const { return m_cards->pull(); }
    QLabel *count() const { return m_count; }
    // The state filter's chip, inside the search field at its end.
    QPushButton *stateChip() const { return m_state; }
    static constexpr int StateChipWidth = 62; // within the 66 it may take
    // Shown when no account is left: reads the company's devices again.
    QPushButton *refreshButton() const { return m_refresh; }
    // The device ids listed, in order.
    QList<qint64> shown() const;

    static void choose(qint64 device);

private:
    // What a write of the devices' box changes: the cards of those devices.
    void devicesChanged(const QList<qint64> &ids);
    void rebuild();
    void refreshChip();

    QLabel *m_count;
    QPushButton *m_state;
    QLineEdit *m_search;
    CardList<BrowserModel> *m_cards;
    QPushButton *m_refresh = nullptr;
};
