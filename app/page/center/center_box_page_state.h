// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "center_menu.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QTimer;

// What the company centre's frame knows and does, without a window: the company refresh at once
// and then every 120 s while the object lives, the signed-in user's column (card number and menu
// entries), the entry `center_tab_sel` highlights, and the sign-out. A call that waits finds the
// object gone when it was deleted meanwhile and does nothing more.
class CenterBoxPageState : public QObject
{
    Q_OBJECT
public:
    static constexpr int RefreshSeconds = 120;

    explicit CenterBoxPageState(QObject *parent = nullptr);
    ~CenterBoxPageState() override;

    QTimer *refreshTimer() const { return m_timer; }
    // One company refresh at once, then the timer's.
    void start();
    // One company refresh: the call stores a fresh record itself, and a failure keeps the stored
    // one and shows nothing.
    QCoro::Task<> initCompanyData();

    // The column of the signed-in user: the number of the card (digits) and the menu entries
    // ("Customer Management" only for a company that may manage sub-companies).
    struct Column
    {
        QString phone;
        QList<CenterMenu::Entry> entries;
    };
    // None while no user is stored: the frame then draws nothing at all.
    static std::optional<Column> column();
    // Whether `center_tab_sel` names the entry.
    static bool highlighted(const CenterMenu::Entry &entry);

    // Signs out of the application: the stored user goes before the back-end is asked, so this
    // computer is signed out whatever it answers. True when the object is still there once the
    // back-end has answered (the frame then goes to the login screen).
    QCoro::Task<bool> signOut();

private:
    QTimer *m_timer;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
