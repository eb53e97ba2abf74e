// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_card_delegate.h"

#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/chat/card_paint.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"
#include "model/topic.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/text/country_match.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace CardPaint;

// Nothing while a long-used installation's messages are still being read: the lists are drawn
// again once they are in.
std::optional<WsMessage> messageOf(const QString &storeKey)
{
    const auto messages = Boxes::messages();
    return messages.isOpen() ? messages.find(storeKey) : std::nullopt;
}

// The same for the contacts: a card of a contact still being read is drawn once it is in.
std::optional<ContactModel> contactOf(const QString &key)
{
    const auto contacts = Boxes::contacts();
    return contacts.isOpen() ? contacts.find(key) : std::nullopt;
}

QStringList conversationOf(const QString &chatKey)
{
    return Settings::Key<QStringList>{Topic::conversation(chatKey), QStringList()}.get();
}

QRect avatarRect(const QRect &row)
{
    return QRect(row.left() + 12, row.top() + (row.height() - 40) / 2, 40, 40);
}

QString numberOf(const QString &key)
{
    return QLatin1Char('+') + key.section(QLatin1Char(':'), -1);
}

// The time of the last message in the top right corner; answers its left edge.
int paintTime(QPainter *p, const QRect &row, const QString &key)
{
    const QString time = ChatListRules::lastMsgTime(conversationOf(key), messageOf);
    if (time.isEmpty())
        return row.right() - 10;
    const QFont f = font(Theme::Px::Note);
    const int w = QFontMetrics(f).horizontalAdvance(time) + 4;
    const QRect rect(row.right() - 10 - w, row.top() + 9, w, 16);
    text(p, rect, time, f, Theme::Muted, Qt::AlignRight | Qt::AlignVCenter);
    return rect.left();
}

// "+number" then the mute mark, on the subtitle line.
void paintNumberLine(QPainter *p, const QRect &line, const QString &key)
{
    const int flag = countryFlag(p, line.left(), line, key.section(QLatin1Char(':'), -1));
    const int w = flag + text(p, line.adjusted(flag, 0, 0, 0), numberOf(key), font(Theme::Px::Caption), Theme::Muted);
    if (WsChat::chatMute.get().contains(key))
        glyph(p, QRect(line.left() + w + 4, line.top(), 16, line.height()), Icons::Fa::VolumeXmark, Theme::Muted, 14);
}

// Where the category mark lies after the title (empty without a category).
QRect categoryMarkRect(const QRect &line, const QString &title, const QFont &f, qint64 category)
{
    if (category == 0)
        return {};
    const QFontMetrics metrics(f);
    const int w = metrics.horizontalAdvance(metrics.elidedText(title, Qt::ElideRight, line.width() - 18));
    return QRect(line.left() + w + 2, line.top(), 16, line.height());
}

// Where the country flag lies at the start of the number line (empty when no country matches).
QRect flagRect(const QRect &line, const QString &key)
{
    const QString number = key.section(QLatin1Char(':'), -1);
    if (number.isEmpty())
        return {};
    const QString code = Tools::countryForNumber(number, Tools::countryCodes(Boxes::countries().all()));
    const QPixmap flag = code.isEmpty() ? QPixmap() : Tools::countryFlag(code, 11);
    if (flag.isNull())
        return {};
    return QRect(line.left(), line.top(), int(flag.deviceIndependentSize().width()), line.height());
}

// The name, then the category mark, a label in the category's colour, when the contact has one.
void paintTitle(QPainter *p, const QRect &line, const QString &title, const QFont &f, const ContactModel &contact)
{
    const int mark = contact.groupId != 0 ? 18 : 0;
    text(p, line.adjusted(0, 0, -mark, 0), title, f, Theme::Ink);
    const QRect at = categoryMarkRect(line, title, f, contact.groupId);
    if (!at.isEmpty())
        glyph(p, at, Icons::Fa::Tag, AndroidContactExt::categoryColour(contact), 10);
}

// Names from outside show as they are written, never as markup.
QString plainTip(const QString &text)
{
    return text.isEmpty() ? QString() : QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped());
}

QFont titleFont(const ContactModel &contact, bool contactsTab)
{
    QFont f = font(Theme::Px::CardTitle, true, contactsTab && contact.statue == 1);
    f.setStrikeOut(contactsTab && contact.statue == 2);
    return f;
}

} // namespace

ChatCardDelegate::ChatCardDelegate(Kind kind, qint64 device, QObject *parent)
    : CardDelegate<QString>(kind == Kind::Contact ? ContactHeight : ChatHeight, parent)
    , m_kind(kind)
    , m_device(device)
{
}

QRect ChatCardDelegate::chatButton(const QRect &row)
{
    return QRect(row.right() - 42, row.top() + (row.height() - 30) / 2, 30, 30);
}

void ChatCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const QString &key) const
{
    switch (m_kind) {
    case Kind::Person:
        paintPerson(p, option.rect, key);
        break;
    case Kind::Group:
        paintGroup(p, option.rect, key);
        break;
    case Kind::Contact:
        paintContact(p, option.rect, key);
        break;
    }
}

void ChatCardDelegate::paintFrame(QPainter *p, const QRect &rect, const QString &key) const
{
    const bool open = WsChat::currentChat.get() == key;
    p->fillRect(rect, open ? Theme::Chosen : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(rect.left() + 60, rect.bottom(), rect.right(), rect.bottom());
    if (open)
        p->fillRect(QRect(rect.right() - 2, rect.top(), 3, rect.height()), Theme::Primary);
}

void ChatCardDelegate::paintPerson(QPainter *p, const QRect &rect, const QString &key) const
{
    const auto contact = contactOf(key);
    if (!contact)
        return; // its chat leaves the list once a fresh read of the address book lacks it
    const QRect face = avatarRect(rect);
    paintFrame(p, rect, key);
    avatar(p, face, contact->name, false, Tools::wsAvatarUrl(key));
    if (contact->wa)
        waMark(p, face);
    if (WorkspaceKeys::personOperate(m_device).get().contains(key))
        tick(p, face);
    const int timeLeft = paintTime(p, rect, key);
    const int left = face.right() + 12;
    const QString title = contact->name.isEmpty() ? numberOf(key) : contact->name;
    paintTitle(p, QRect(left, rect.top() + 8, timeLeft - 8 - left, 20), title, titleFont(*contact, false), *contact);
    paintNumberLine(p, QRect(left, rect.top() + 30, rect.right() - 10 - left, 18), key);
    if (WorkspaceKeys::pin.get().contains(key))
        pinRibbon(p, rect);
}

void ChatCardDelegate::paintGroup(QPainter *p, const QRect &rect, const QString &key) const
{
    const auto group = Boxes::chatGroups().find(key);
    if (!group)
        return;
    const QRect face = avatarRect(rect);
    paintFrame(p, rect, key);
    avatar(p, face, group->name, true, Tools::wsAvatarUrl(key));
    if (WorkspaceKeys::groupOperate(m_device).get().contains(key))
        tick(p, face);
    const int timeLeft = paintTime(p, rect, key);
    const int left = face.right() + 12;
    text(p, QRect(left, rect.top() + 8, timeLeft - 8 - left, 20), group->name, font(Theme::Px::CardTitle, true),
         Theme::Ink);
    const QString last = ChatListRules::lastMsg(conversationOf(key), messageOf, group->createAt);
    const QRect line(left, rect.top() + 30, qMin(180, rect.right() - 30 - left), 18);
    const int w = text(p, line, last, font(Theme::Px::Caption), Theme::Muted);
    if (WsChat::chatMute.get().contains(key))
        glyph(p, QRect(left + w + 4, line.top(), 16, line.height()), Icons::Fa::VolumeXmark, Theme::Muted, 14);
    if (WorkspaceKeys::groupPin.get().contains(key))
        pinRibbon(p, rect);
}

void ChatCardDelegate::paintContact(QPainter *p, const QRect &rect, const QString &key) const
{
    const auto contact = contactOf(key);
    if (!contact)
        return;
    const QRect face = avatarRect(rect);
    p->fillRect(rect, Theme::Surface);
    avatar(p, face, contact->name, false, Tools::wsAvatarUrl(key));
    if (contact->wa)
        waMark(p, face);
    p->setPen(Theme::Line);
    p->drawLine(rect.left() + 60, rect.bottom(), rect.right(), rect.bottom());
    const int right = contact->wsReg ? chatButton(rect).left() - 6 : rect.right() - 10;
    const int left = face.right() + 12;
    const QString title = contact->name.isEmpty() ? numberOf(key) : contact->name;
    paintTitle(p, QRect(left, rect.top() + 8, right - left, 20), title, titleFont(*contact, true), *contact);
    paintNumberLine(p, QRect(left, rect.top() + 30, right - left, 18), key);
    if (contact->wsReg) {
        const QRect button = chatButton(rect);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::GreenDisc);
        p->drawEllipse(button);
        glyph(p, button, Icons::Brand::WhatsApp, WaGreen, 16, true);
    }
    if (WorkspaceKeys::pin.get().contains(key))
        pinRibbon(p, rect);
}

bool ChatCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (m_kind == Kind::Group)
        return false;
    const QString key = index.data(CardListModelBase::KeyRole).toString();
    const auto contact = contactOf(key);
    if (!contact)
        return false;
    const QRect &rect = option.rect;
    const int left = avatarRect(rect).right() + 12;
    const int right = m_kind == Kind::Contact ? (contact->wsReg ? chatButton(rect).left() - 6 : rect.right() - 10)
                                              : rect.right() - 10;
    // The title line ends at the time in the chats tab; the mark is placed as it was painted.
    int titleRight = right;
    if (m_kind == Kind::Person) {
        const QString time = ChatListRules::lastMsgTime(conversationOf(key), messageOf);
        titleRight = time.isEmpty()
                         ? rect.right() - 10
                         : rect.right() - 10 - (QFontMetrics(font(Theme::Px::Note)).horizontalAdvance(time) + 4);
        titleRight -= 8;
    }
    const QString title = contact->name.isEmpty() ? numberOf(key) : contact->name;
    const QRect titleLine(left, rect.top() + 8, titleRight - left, 20);
    const QRect numberLine(left, rect.top() + 30, right - left, 18);
    QString tip;
    if (contact->wa && avatarRect(rect).adjusted(-4, 20, 0, 4).contains(event->pos()))
        tip = S::wacontact();
    else if (m_kind == Kind::Contact && contact->wsReg && chatButton(rect).contains(event->pos()))
        tip = S::chats();
    else if (categoryMarkRect(titleLine, title, titleFont(*contact, m_kind == Kind::Contact), contact->groupId)
                 .contains(event->pos()))
        tip = plainTip(AndroidContactExt::categoryName(*contact));
    else if (flagRect(numberLine, key).contains(event->pos()))
        tip = plainTip(AndroidContactExt::getCountryText(*contact));
    if (tip.isEmpty())
        return false;
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}
