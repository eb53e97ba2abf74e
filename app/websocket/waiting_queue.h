// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/im_model.h"
#include "model/wa_api_model.h"
#include "model/website_model.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// The chats waiting for an answer (`watting_chat`, newest first); its length is the badge of the
// first left-menu entry. Entries: a WhatsApp chat key ("<device>:<number>" or "<device>:g_<group>"),
// "im,<device>,<conversation>", "website,<visitor>" or "waapi,<number>|<contact>".
namespace WaitingQueue {

// The queue is held in memory, where a push or a pop costs the same at any length, and written to
// the settings box once a burst settles (SettleMs after the last change, at the latest MaxDelayMs
// after the first one not written), in one write; flush() writes it at once (the shut-down does,
// before the store closes). A write of `watting_chat` by anyone else replaces the queue, once it
// is heard or at the next write of the queue, whichever comes first.
inline constexpr int SettleMs = 500;
inline constexpr int MaxDelayMs = 2000;

// pushWattingChat: moves the entry to the front (inserts it when absent; the list stays as it is
// when the entry is first already), then plays the notice sound, on every push: each one is a new
// message waiting for an answer.
void pushWattingChat(const QString &entry);
// popWattingChat: removes the entry when present.
void popWattingChat(const QString &entry);
// The queue, newest first, and its length (the badge). Empty while the store is closed.
QStringList entries();
qsizetype size();
// Replaces the whole queue (repeated entries are kept once, at their first place).
void replace(const QStringList &queue);
// Writes what the settings box does not hold yet.
void flush();
// Calls listener after every change of the queue, at once; ends with context.
QMetaObject::Connection listen(QObject *context, std::function<void()> listener);

// The notice sound is the screens' (installed at start-up); none: silent.
void setNoticeSound(std::function<void()> play);
bool noticeSoundInstalled();

enum class Kind { WhatsApp, DirectMessage, Website, BusinessApi };

// An entry read by its beginning ("im", then "website", then "waapi"; anything else is a WhatsApp
// chat key). Numbers that do not read as decimal whole numbers are 0.
struct Entry
{
    QString text;
    Kind kind = Kind::WhatsApp;
    qint64 device = 0;  // WhatsApp and direct messages
    bool group = false; // WhatsApp: the chat part begins with "g_"
    qint64 partner = 0; // direct messages: the conversation's id
    qint64 visitor = 0; // website
    qint64 account = 0; // Business API sender number
    qint64 contact = 0; // Business API contact
};
// Nothing for an entry of the wrong shape ("im" without exactly three comma parts, "website"
// without exactly two, "waapi" without two comma parts and two "|" parts).
std::optional<Entry> parse(const QString &text);

// What the strip draws for an entry, from the stored records.
struct Item
{
    Entry entry;
    BrowserModel device;              // direct messages
    ImUserModel partner;              // direct messages
    WebsiteVisitorModel visitor;      // website
    std::optional<WaContact> contact; // Business API: nothing while the contact is not stored
    QString avatar;                   // WhatsApp: the chat's avatar address ("" when none)
};
// Nothing when the entry cannot be drawn: a wrong shape; a direct message whose device is not
// stored or that holds not exactly one conversation with the id; a website visitor not stored or
// served by a seat that is missing or not the signed-in user's. WhatsApp chat keys always draw.
std::optional<Item> resolve(const QString &text);

// The items of the queue, in queue order. Undrawable entries leave the queue (in one write); a
// Business API entry whose contact is not stored starts a reload of its number's contacts.
QList<Item> items();

// Starts a reload of the number's Business API contacts unless one is running already: every
// redraw asks while the contact is missing, and a reload writes the box the strip follows.
void reloadContacts(qint64 account);

// The Business API contact's disc: the last three characters of its number ("" while not stored),
// and its tip: the name, or "+" and the number when the name is empty.
QString discText(const Item &item);
QString tipText(const Item &item);

} // namespace WaitingQueue
