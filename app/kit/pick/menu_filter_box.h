// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QComboBox>

#include <functional>
#include <utility>

// A filter shown as a menu: a choice filters by it, and closing the menu without one calls
// `dismissed` (the lists then show everything again). An entry may name its choice on the face
// otherwise than in the menu: its text under FaceRole.
class MenuFilterBox : public QComboBox
{
public:
    static constexpr int FaceRole = Qt::UserRole + 1;

    explicit MenuFilterBox(std::function<void()> dismissed, QWidget *parent = nullptr);
    void setDismissed(std::function<void()> dismissed) { m_dismissed = std::move(dismissed); }

    // What the face shows: the chosen entry's face text, else its text.
    QString faceText() const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_dismissed;
    bool m_open = false;
    bool m_chosen = false;
};
