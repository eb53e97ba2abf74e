// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;

// What the fingerprint browser is good for: shown beside the device list while no device is open.
class BrowserInfo : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserInfo(QWidget *parent = nullptr);

    QLabel *heading() const { return m_heading; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_heading;
};
