// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "kit/list/card_list.h"

#include <functional>

// One conversation card: the partner's picture or initial (with the device's over it in the
// merged list), the name on one line and the latest message (or its time); the chosen one
// highlighted.
class InboxConversationCard : public CardDelegate<InboxConversation>
{
    Q_OBJECT
public:
    static constexpr int Avatar = 52; // the partner's picture, in pixels

    explicit InboxConversationCard(QObject *parent = nullptr);

    std::function<ChatKey()> chosen;
    // The line under the name; none shows the time of the latest message.
    std::function<std::optional<QString>(const InboxConversation &)> preview;
    bool showDevice = false;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const InboxConversation &c) const override;
};
