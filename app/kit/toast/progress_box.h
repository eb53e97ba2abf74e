// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "overlay_barrier.h"

#include <QPointer>
#include <QTimer>

#include <chrono>

class Box;
class QLabel;

// The box of the progress overlay: a ring filled to task_over / task_num, the turning dots and
// "done/total". It follows the two settings keys and, once done reaches total, closes the overlay
// a second later, unless something else has taken the slot by then.
class ProgressBox : public OverlayBox
{
    Q_OBJECT
public:
    // total is shown until the settings box says otherwise (or always, without a box).
    ProgressBox(Box *settings, int total, QWidget *parent = nullptr);

    int done() const { return m_done; }
    int total() const { return m_total; }
    // 0 for a total of 0, never more than 1.
    double fraction() const;
    QString countText() const;

    static inline constexpr std::chrono::milliseconds CloseDelay{1000};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QPointer<Box> m_settings;
    int m_done = 0;
    int m_total = 1;
    QLabel *m_count;
    QTimer m_close;
};
