// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The WhatsApp devices of `BrowserIds` in their order (targets 1 and 14) whose nick, account or
// uuid contains the search text (any letter case). The account count is the size of this list.
QList<BrowserModel> wsHostsShown(const QList<BrowserModel> &devices, const QString &search);

// The account column of the WhatsApp inbox: the count, the search field and one card per account.
// A click chooses the account (`current_host_ws_id`); a click on the chosen one leaves it.
class WsHostsBox : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostsBox(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QLabel *count() const { return m_count; }
    // Shown when no account is left: reads the company's devices again.
    QPushButton *refreshButton() const { return m_refresh; }

    static void choose(qint64 device);

private:
    void rebuild();
    void markCurrent();

    QLabel *m_count;
    QLineEdit *m_search;
    QListWidget *m_list;
    QPushButton *m_refresh;
};
