// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class TaskEditorPage;

// The screen of "/workspace/send_message/<device>/<command>" (and "send_message_config/…/<config>"):
// it loads the task kind of the command and then shows the single-task editor for the browser
// device, preset with the configuration when one is given; "Watting" until the kind is held.
class BrowserDezeSendMessage : public QWidget
{
    Q_OBJECT
public:
    BrowserDezeSendMessage(const QString &cmd, qint64 bid, const std::optional<QString> &config,
                           QWidget *parent = nullptr);

    // The editor once the task kind is loaded, else null.
    TaskEditorPage *editor() const { return m_editor; }

private:
    void load();

    QString m_cmd;
    qint64 m_bid;
    std::optional<QString> m_config;
    QLabel *m_waiting;
    TaskEditorPage *m_editor = nullptr;
};
