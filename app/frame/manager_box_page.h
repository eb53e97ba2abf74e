// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QListWidget;
class QLabel;
class QPushButton;

// The device manager: the account's computers that run this application as device manager, with
// their online state, this computer marked.
class ManagerBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit ManagerBoxPage(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    void refresh();

private:
    void showList();

    QString m_deviceId;
    QLabel *m_title;
    QListWidget *m_list;
    QLabel *m_empty;
    QPushButton *m_refresh;
    QPushButton *m_log;
};
