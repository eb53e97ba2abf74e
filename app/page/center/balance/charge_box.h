// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "charge_flow.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The online recharge in USDT: an amount becomes an order paid on the payment page in the
// browser, watched here until it ends. The title bar shows the company's balance; a click
// fetches it again.
class ChargeBox : public QWidget
{
    Q_OBJECT
public:
    explicit ChargeBox(QWidget *parent = nullptr, std::chrono::milliseconds pollInterval = std::chrono::seconds(6));
    ~ChargeBox() override;

    ChargeFlow *flow() const { return m_flow; }
    QLineEdit *amount() const { return m_amount; }
    QStackedWidget *body() const { return m_body; }

private:
    void redraw();
    void redrawBalance();

    ChargeFlow *m_flow = nullptr;
    QToolButton *m_balance = nullptr;
    QStackedWidget *m_body = nullptr;
    QLineEdit *m_amount = nullptr;
};
