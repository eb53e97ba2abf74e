// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;

// The head bar's pending-chat strip: how many chats wait for an answer (`watting_chat`), beside
// the strip's icon. It takes the bar's remaining width.
class ChatWatting : public QWidget
{
    Q_OBJECT
public:
    explicit ChatWatting(QWidget *parent = nullptr);

    QString countText() const;

private:
    void refresh();

    QLabel *m_title;
    QLabel *m_count;
};
