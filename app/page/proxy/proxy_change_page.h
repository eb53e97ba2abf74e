// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "proxy_change_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>

class ProxyDetailBox;
class QPushButton;

// Adds a proxy to the pool or changes one: the protocol chooser with the form of the chosen kind,
// and Submit. A successful add closes the page, so that a second Submit cannot add the proxy again.
class ProxyChangePage : public QWidget
{
    Q_OBJECT

public:
    ProxyChangePage(bool isNew, const std::optional<ProxyModel> &proxy, qint64 ownerId, QWidget *parent = nullptr);

    ProxyChangeState &state() { return m_state; }
    ProxyDetailBox *detail() const { return m_detail; }
    QPushButton *submitButton() const { return m_submit; }

    QCoro::Task<> submit();

Q_SIGNALS:
    // The page is done: back was pressed, or a new proxy was added (reload: the list shows it).
    void closed(bool reload);

private:
    ProxyChangeState m_state;
    ProxyDetailBox *m_detail = nullptr;
    QPushButton *m_submit = nullptr;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
