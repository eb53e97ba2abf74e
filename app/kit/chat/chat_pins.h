// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

#include <QStringList>
#include <QWidget>

// Pinned chats: person chats of every device are listed in `pin`, group chats in `group_pin`, in
// the order they were pinned. A pinned chat comes first in its device's chat list and in the
// recent chats, and its card wears a corner ribbon.
namespace ChatPins {

inline const Settings::Key<QStringList> pin{QStringLiteral("pin"), QStringList()};
inline const Settings::Key<QStringList> groupPin{QStringLiteral("group_pin"), QStringList()};
inline const Settings::Key<QStringList> chatHistory{QStringLiteral("chat_history"), QStringList()};
inline const Settings::Key<QStringList> chatGroupHistory{QStringLiteral("chat_group_history"), QStringList()};

// The pin list of a chat key: `group_pin` for a group, `pin` for a person.
const Settings::Key<QStringList> &pinList(const QString &chatKey);
bool isPinned(const QString &chatKey);

// The keys that are pinned first, in the order of the pin list, then the others as they stood.
QStringList pinnedFirst(const QStringList &keys, const QStringList &pins);

// Appends the chat to its pin list, or takes it out; then puts the pinned chats first in the
// device's chat list and in the recent chats, and has every view of the chat redrawn.
void togglePin(const QString &chatKey);

// The indigo corner ribbon reading "Pin" over the top-start corner of a card; it follows the
// chat's pin list and shows only while the chat is pinned.
class PinRibbon : public QWidget
{
    Q_OBJECT
public:
    PinRibbon(const QString &chatKey, QWidget *card);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    QString m_chatKey;
};

} // namespace ChatPins
