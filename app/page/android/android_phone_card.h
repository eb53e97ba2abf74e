// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;
class QHBoxLayout;
class QToolButton;
namespace AndroidViews {
class Badge;
class Chip;
} // namespace AndroidViews

// One phone of the list, 100 high: badge, name and uuid over the state icons and the delay chip.
// It follows its own record of box `android`; without one it is an empty slot.
class AndroidPhoneCard : public QWidget
{
    Q_OBJECT
public:
    AndroidPhoneCard(qint64 phoneId, bool selected, QWidget *parent = nullptr);
    qint64 phoneId() const { return m_id; }

    // The controls, for tests.
    AndroidViews::Chip *delayChip() const { return m_delay; }
    QToolButton *onlineIcon() const { return m_online; }

    void refresh();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_id = 0;
    bool m_selected = false;
    QWidget *m_body = nullptr;
    AndroidViews::Badge *m_badge = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_uuid = nullptr;
    QHBoxLayout *m_labelSlot = nullptr;
    QToolButton *m_online = nullptr;
    QToolButton *m_service = nullptr;
    QLabel *m_launch = nullptr;
    QToolButton *m_proxy = nullptr;
    AndroidViews::Chip *m_delay = nullptr;
};
