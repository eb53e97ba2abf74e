// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "dm_columns.h"
#include "dm_platforms.h"

#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"

#include <memory>

// The screens of each direct-message inbox under the inbox's own names. Each is the template's
// screen given its platform's row; nothing here differs between platforms but the row.
namespace DmRow {
enum : int { Facebook, Instagram, TikTok, Twitter, Vk };
} // namespace DmRow

// The chat pane of one platform (FBChatBox, InsChatBox, …).
template<int Row>
class DmChatBox : public InboxShell
{
public:
    explicit DmChatBox(QWidget *parent = nullptr)
        : InboxShell(std::make_shared<DmInboxAdapter>(DmPlatforms::all().at(Row)),
                     DmPlatforms::shellSpec(DmPlatforms::all().at(Row)), parent)
    {
    }
};

// The conversation column (FbContactHomeBoxPage, …).
template<int Row>
class DmContactHomeBoxPage : public DmContactHome
{
public:
    explicit DmContactHomeBoxPage(QWidget *parent = nullptr) : DmContactHome(DmPlatforms::all().at(Row), parent) {}
};

// The device column (FbHostBox, …).
template<int Row>
class DmHostBoxOf : public DmHostBox
{
public:
    explicit DmHostBoxOf(QWidget *parent = nullptr) : DmHostBox(DmPlatforms::all().at(Row), parent) {}
};

// The device card (FbHostCard, …).
template<int Row>
class DmHostCard : public DmHostCardDelegate
{
public:
    explicit DmHostCard(QObject *parent = nullptr) : DmHostCardDelegate(DmPlatforms::all().at(Row), parent) {}
};

// The two tabs of the conversation column: the chosen device's conversations (FbContactsPage, …)
// and the platform's merged list (FbContactAllPage, …).
template<int Row, InboxContactColumn::Scope ListScope>
class DmContactList : public InboxContactColumn
{
public:
    explicit DmContactList(QWidget *parent = nullptr)
        : InboxContactColumn(std::make_shared<DmInboxAdapter>(DmPlatforms::all().at(Row)),
                             DmPlatforms::shellSpec(DmPlatforms::all().at(Row)), ListScope, parent)
    {
    }
};

// The pieces every inbox shares under each platform's name: the device list, the conversation
// card, the transcript, the composer; the message bubble keeps the one name ImMessageRecord.
using DmHostPage = CardList<BrowserModel>;
using ImMessageRecord = TranscriptDelegate;

using FBChatBox = DmChatBox<DmRow::Facebook>;
using FbContactHomeBoxPage = DmContactHomeBoxPage<DmRow::Facebook>;
using FbHostBox = DmHostBoxOf<DmRow::Facebook>;
using FbHostPage = DmHostPage;
using FbHostCard = DmHostCard<DmRow::Facebook>;
using FbContactsPage = DmContactList<DmRow::Facebook, InboxContactColumn::Scope::Device>;
using FbContactAllPage = DmContactList<DmRow::Facebook, InboxContactColumn::Scope::All>;
using FbImCardItem = InboxConversationCard;
using FbMessageBox = TranscriptView;
using FbInputArea = InboxComposer;

using InsChatBox = DmChatBox<DmRow::Instagram>;
using InsContactHomeBoxPage = DmContactHomeBoxPage<DmRow::Instagram>;
using InsHostBox = DmHostBoxOf<DmRow::Instagram>;
using InsHostPage = DmHostPage;
using InsHostCard = DmHostCard<DmRow::Instagram>;
using InsContactsPage = DmContactList<DmRow::Instagram, InboxContactColumn::Scope::Device>;
using InsContactAllPage = DmContactList<DmRow::Instagram, InboxContactColumn::Scope::All>;
using InsImCardItem = InboxConversationCard;
using InsMessageBox = TranscriptView;
using InsInputArea = InboxComposer;

using TkChatBox = DmChatBox<DmRow::TikTok>;
using TkContactHomeBoxPage = DmContactHomeBoxPage<DmRow::TikTok>;
using TkHostBox = DmHostBoxOf<DmRow::TikTok>;
using TkHostPage = DmHostPage;
using TkHostCard = DmHostCard<DmRow::TikTok>;
using TkContactsPage = DmContactList<DmRow::TikTok, InboxContactColumn::Scope::Device>;
using TkContactAllPage = DmContactList<DmRow::TikTok, InboxContactColumn::Scope::All>;
using TkImCardItem = InboxConversationCard;
using TkMessageBox = TranscriptView;
using TkInputArea = InboxComposer;

using TwitterChatBox = DmChatBox<DmRow::Twitter>;
using TwitterContactHomeBoxPage = DmContactHomeBoxPage<DmRow::Twitter>;
using TwitterHostBox = DmHostBoxOf<DmRow::Twitter>;
using TwitterHostPage = DmHostPage;
using TwitterHostCard = DmHostCard<DmRow::Twitter>;
using TwitterContactsPage = DmContactList<DmRow::Twitter, InboxContactColumn::Scope::Device>;
using TwitterContactAllPage = DmContactList<DmRow::Twitter, InboxContactColumn::Scope::All>;
using TwitterImCardItem = InboxConversationCard;
using TwitterMessageBox = TranscriptView;
using TwitterInputArea = InboxComposer;

using VkChatBox = DmChatBox<DmRow::Vk>;
using VkContactHomeBoxPage = DmContactHomeBoxPage<DmRow::Vk>;
using VkHostBox = DmHostBoxOf<DmRow::Vk>;
using VkHostPage = DmHostPage;
using VkHostCard = DmHostCard<DmRow::Vk>;
using VkContactsPage = DmContactList<DmRow::Vk, InboxContactColumn::Scope::Device>;
using VkContactAllPage = DmContactList<DmRow::Vk, InboxContactColumn::Scope::All>;
using VkImCardItem = InboxConversationCard;
using VkMessageBox = TranscriptView;
using VkInputArea = InboxComposer;
