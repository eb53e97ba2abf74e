// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QComboBox>

#include <functional>
#include <utility>

// A filter shown as a menu: a choice filters by it, and closing the menu without one calls
// `dismissed` (the lists then show everything again).
class MenuFilterBox : public QComboBox
{
public:
    explicit MenuFilterBox(std::function<void()> dismissed, QWidget *parent = nullptr);
    void setDismissed(std::function<void()> dismissed) { m_dismissed = std::move(dismissed); }

    void showPopup() override;
    void hidePopup() override;

private:
    std::function<void()> m_dismissed;
    bool m_open = false;
    bool m_chosen = false;
};
