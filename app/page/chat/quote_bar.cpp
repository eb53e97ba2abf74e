// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quote_bar.h"

#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "model/wa_message_ext.h"
#include "websocket/ws_chat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QuoteBar::QuoteBar(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
{
    auto *row = BoxLayout::row(this, {12, 4, 12, 4});
    auto *mark = ChatIcons::label(Icons::Fa::Reply, 16, Theme::Primary, this);
    auto *cancel = ChatIcons::button(Icons::Fa::Xmark, this, 26);
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(mark);
    row->addWidget(m_text, 1);
    row->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [] { WsChat::quoteMessage.set(QString()); });
    WsChat::quoteMessage.listen(this, [this] { refresh(); });
    refresh();
}

void QuoteBar::refresh()
{
    const auto quote = WsMessageExt::parse(WsChat::quoteMessage.get());
    setVisible(quote.has_value());
    if (quote)
        m_text->setText(WsMessageExt::meta(*quote));
}
