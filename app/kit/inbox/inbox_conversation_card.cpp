// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_conversation_card.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "inbox_send.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/emoji_box.h"
#include "kit/chat/region_capture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/card_list.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "transcript.h"
#include "util/box/box.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

InboxConversationCard::InboxConversationCard(QObject *parent)
    : CardDelegate<InboxConversation>(64, parent)
{
}

void InboxConversationCard::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                  const InboxConversation &c) const
{
    const QRect r = option.rect.adjusted(8, 4, -8, -4);
    // White under a thin rule; the chosen card in the shade a card under the pointer takes.
    const bool highlighted = (chosen && chosen() == c.key) || (option.state & QStyle::State_MouseOver);
    p->fillRect(option.rect, highlighted ? Theme::Chosen : Theme::Surface);
    p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Theme::Line);
    const QRect mark(r.left(), r.center().y() - Avatar / 2, Avatar, Avatar);
    // The partner's picture where the platform gives one, else the initial.
    if (!AvatarPictures::instance().paint(p, mark, c.avatar)) {
        p->setPen(Qt::NoPen);
        p->setBrush(ChatPalette::colorByMsg(c.name.isEmpty() ? QStringLiteral("?") : c.name));
        p->drawEllipse(mark);
        // Half the disc high and bold, as the header's and the device column's initials.
        QFont initial = option.font;
        initial.setPixelSize(Avatar / 2);
        initial.setBold(true);
        p->setFont(initial);
        p->setPen(Theme::OnDark);
        p->drawText(mark, Qt::AlignCenter, c.name.left(1).toUpper());
        p->setFont(option.font);
    }
    // The conversation's device, as a small disc over the partner's; none for a device the
    // devices' box does not hold.
    const std::optional<BrowserModel> record = showDevice ? Boxes::browsers().find(c.deviceId) : std::nullopt;
    if (record) {
        const QRect device(mark.right() - 14, mark.bottom() - 14, 20, 20);
        const QString name = record->nick.isEmpty() ? record->name : record->nick;
        // Its picture where it has one, else its initial.
        if (!AvatarPictures::instance().paint(p, device, record->avatar)) {
            p->setPen(QPen(Theme::Surface, 1.5));
            p->setBrush(ChatPalette::colorByMsg(name.isEmpty() ? QStringLiteral("?") : name));
            p->drawEllipse(device);
            QFont small = option.font;
            small.setPixelSize(Theme::Px::DeviceInitial);
            p->setFont(small);
            p->drawText(device, Qt::AlignCenter, name.left(1).toUpper());
            p->setFont(option.font);
        }
    }
    p->setFont(option.font);
    p->setPen(option.palette.color(QPalette::Text));
    const QRect text(mark.right() + 10, r.top() + 4, r.right() - mark.right() - 10, r.height() / 2 - 4);
    // The name from outside keeps to its line: a line break in it shows as a blank.
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(c.name.simplified(), Qt::ElideRight, text.width()));
    p->setFont(option.font);
    p->setPen(ChatPalette::Time);
    const QRect sub(text.left(), r.center().y(), text.width(), r.height() / 2);
    const std::optional<QString> line = preview ? preview(c) : std::nullopt;
    p->drawText(sub, Qt::AlignLeft | Qt::AlignVCenter,
                !line ? Tools::timestampToStr(c.last)
                      : p->fontMetrics().elidedText(line->simplified(), Qt::ElideRight, sub.width()));
}
