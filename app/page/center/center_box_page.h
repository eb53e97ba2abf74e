// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "center_box_page_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QTimer;
class QVBoxLayout;

// The company centre's frame: the user card, the menu and the Sign Out bar on the left, the page
// of the current centre route on the right. While open it refreshes the company record every
// 120 s; the recharge entry shows the balance of whatever record was stored last. With no user
// signed in it draws nothing. Its calls and rules are its state's; the frame draws and forwards.
class CenterBoxPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RefreshSeconds = CenterBoxPageState::RefreshSeconds;

    explicit CenterBoxPage(QWidget *content, QWidget *parent = nullptr);
    ~CenterBoxPage() override;

    CenterBoxPageState *state() const { return m_state; }
    QTimer *refreshTimer() const { return m_state->refreshTimer(); }
    // One company refresh (a failure keeps the stored record and shows nothing).
    QCoro::Task<> initCompanyData() { return m_state->initCompanyData(); }
    QCoro::Task<> signOut();

private:
    void rebuild();
    void highlight();
    void redrawBalance();

    CenterBoxPageState *m_state;
    QWidget *m_content;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_entries = nullptr;
    QLabel *m_phone = nullptr;
    QLabel *m_avatar = nullptr;
    QWidget *m_flag = nullptr;
};
