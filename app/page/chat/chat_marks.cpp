// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_marks.h"

#include "api/contact_calls.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/chat/chat_icons.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/plain_tip.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/store/boxes.h"
#include "util/text/country_match.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace ChatMarks {
namespace {

// Keeps the mute switch and supplies the texts, colours and small widgets that mark a chat. Mute
// state lives in the shared `chat_mute` list, and the switch writes that list before touching the
// chat's record. The mark widgets set themselves once when made and then listen to their store, so
// callers need not refresh them. The lookups read the local boxes and fall back to a creation
// time, an empty text or a default colour when data is missing.
QStringList toggled(QStringList list, const QString &key)
{
    // `removeAll` returns how many entries it took out, so zero means the key was absent and is
    // added. With [a, b], toggling a gives [b], and toggling it again gives [b, a].
    if (!list.removeAll(key))
        list.append(key);
    return list;
}

// Writes the chat's record back unchanged, so that every view of it rebuilds.
void touchRecord(const QString &chatKey)
{
    if (WsMessageExt::isGroupKey(chatKey))
        WsChat::noticeChatGroupChange(chatKey);
    else
        WsChat::noticeContactChange(chatKey);
}

} // namespace

bool isMuted(const QString &chatKey)
{
    return WsChat::chatMute.get().contains(chatKey);
}

void toggleMute(const QString &chatKey)
{
    // The list is stored first, so a view that rebuilds on the touched record already reads the
    // new state.
    WsChat::chatMute.set(toggled(WsChat::chatMute.get(), chatKey));
    touchRecord(chatKey);
}

QString groupLastMessage(const QString &chatKey, qint64 createAt)
{
    const QString created = Tools::timestampToStr(createAt);
    const QStringList entries = Settings::Key<QStringList>{Topic::conversation(chatKey), QStringList()}.get();
    if (entries.isEmpty())
        return created;
    // Entries are taken as newest first, so the last message is the first entry that is not a day
    // mark: from [day, m2, m1] it picks m2.
    const auto last = std::find_if(entries.begin(), entries.end(),
                                   [](const QString &e) { return !e.startsWith(WsChat::DatePrefix); });
    if (last == entries.end())
        return {};
    // A history still being read shows the group's creation until it is in.
    const auto messages = Boxes::messages();
    const auto message = messages.isOpen() ? messages.find(*last) : std::nullopt;
    if (!message)
        return created;
    const QString line = WsMessageExt::wordsLine(*message);
    return line.isEmpty() ? created : line;
}

QString countryText(const QString &number)
{
    const QList<CountryModel> countries = Boxes::countries().all();
    const QString code = Tools::countryForNumber(number, Tools::countryCodes(countries));
    if (code.isEmpty())
        return {};
    // The lookup yields a country code, which is matched to the records without regard to case;
    // the first match supplies both names.
    for (const CountryModel &c : countries)
        if (c.codeEn.compare(code, Qt::CaseInsensitive) == 0)
            return c.nameEn + QLatin1Char('/') + c.nameCn;
    return {};
}

QWidget *muteMark(const QString &chatKey, QWidget *parent)
{
    auto *mark = ChatIcons::label(Icons::Fa::VolumeXmark, 14, Theme::Muted, parent);
    mark->setObjectName(QStringLiteral("MuteMark"));
    const auto follow = [mark, chatKey] { mark->setVisible(isMuted(chatKey)); };
    WsChat::chatMute.listen(mark, follow);
    // The direct call sets the initial state, without waiting for a change of the list.
    follow();
    return mark;
}

QColor categoryColor(const QString &text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex = hex.mid(1);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The length decides the format: "#FF8800" has six digits and becomes an opaque colour, while
    // "80FF8800" has eight and its first pair is the alpha. "FFF" parses as a number but has the
    // wrong length, so it gives the default.
    if (!ok || (hex.size() != 6 && hex.size() != 8))
        return Theme::Primary;
    return hex.size() == 6 ? QColor::fromRgb(value) : QColor::fromRgba(value);
}

QWidget *categoryMark(qint64 categoryId, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setObjectName(QStringLiteral("CategoryMark"));
    mark->setFixedSize(22, 22);
    mark->setAlignment(Qt::AlignCenter);
    mark->hide();
    // Without a category the mark stays hidden and listens to nothing; a contact that gets one
    // later needs a new mark.
    if (categoryId == 0)
        return mark;
    // The stored categories name it, offline too; they change with their synchronisation.
    const auto show = [mark, categoryId] {
        const std::optional<ContactGroupModel> category = Boxes::contactCategories().find(categoryId);
        if (!category) {
            mark->hide();
            return;
        }
        mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::Tag, 18, categoryColor(category->color),
                                           mark->devicePixelRatioF()));
        mark->setToolTip(PlainTip::of(category->name));
        mark->show();
    };
    Boxes::contactCategories().listen({}, mark, show);
    show();
    return mark;
}

QCoro::Task<> changeCategory(QWidget *context, QString chatKey)
{
    // The widget may be destroyed while the coroutine waits for the box, so it is checked again
    // after the wait. The key is taken by value for the same reason.
    const QPointer<QWidget> alive(context);
    if (!co_await Boxes::contacts().whenOpen() || !alive)
        co_return;
    const std::optional<ContactModel> contact = Boxes::contacts().find(chatKey);
    if (!contact)
        co_return;
    // The device id is the part of the chat key before the first colon, so "7:123" gives 7.
    const qint64 device = chatKey.section(QLatin1Char(':'), 0, 0).toLongLong();
    co_await AndroidContactExt::changeCategory(*contact, device, context);
}

} // namespace ChatMarks
