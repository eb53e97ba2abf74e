// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class QLabel;
class QTimer;
class QVBoxLayout;

// The company centre's frame: the user card, the menu and the Sign Out bar on the left, the page
// of the current centre route on the right. While open it refreshes the company record every
// 120 s; the recharge entry shows the balance of whatever record was stored last. With no user
// signed in it draws nothing.
class CenterBoxPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RefreshSeconds = 120;

    explicit CenterBoxPage(QWidget *content, QWidget *parent = nullptr);
    ~CenterBoxPage() override;

    QTimer *refreshTimer() const { return m_timer; }
    // One company refresh (a failure keeps the stored record and shows nothing).
    QCoro::Task<> initCompanyData();
    QCoro::Task<> signOut();

private:
    void rebuild();
    void highlight();
    void redrawBalance();

    QWidget *m_content;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_entries = nullptr;
    QLabel *m_phone = nullptr;
    QLabel *m_avatar = nullptr;
    QWidget *m_flag = nullptr;
    QTimer *m_timer = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
