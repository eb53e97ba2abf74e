// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "dm_columns.h"
#include "dm_platforms.h"

#include "kit/inbox/inbox_contact_column.h"
#include "kit/inbox/inbox_conversation_card.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"

// The screens of each direct-message inbox under the inbox's own names. They are the engine's
// classes: a platform's screens differ only by the row of DmPlatforms::all() they are built from
// (registerInboxScreens builds each row's), so a new row needs no names here. The message bubble
// keeps the one name ImMessageRecord.
using ImMessageRecord = TranscriptDelegate;

using FBChatBox = InboxShell;
using FbContactHomeBoxPage = DmContactHome;
using FbHostBox = DmHostBox;
using FbHostPage = CardList<BrowserModel>;
using FbHostCard = DmHostCardDelegate;
using FbContactsPage = InboxContactColumn;
using FbContactAllPage = InboxContactColumn;
using FbImCardItem = InboxConversationCard;
using FbMessageBox = TranscriptView;
using FbInputArea = InboxComposer;

using InsChatBox = InboxShell;
using InsContactHomeBoxPage = DmContactHome;
using InsHostBox = DmHostBox;
using InsHostPage = CardList<BrowserModel>;
using InsHostCard = DmHostCardDelegate;
using InsContactsPage = InboxContactColumn;
using InsContactAllPage = InboxContactColumn;
using InsImCardItem = InboxConversationCard;
using InsMessageBox = TranscriptView;
using InsInputArea = InboxComposer;

using TkChatBox = InboxShell;
using TkContactHomeBoxPage = DmContactHome;
using TkHostBox = DmHostBox;
using TkHostPage = CardList<BrowserModel>;
using TkHostCard = DmHostCardDelegate;
using TkContactsPage = InboxContactColumn;
using TkContactAllPage = InboxContactColumn;
using TkImCardItem = InboxConversationCard;
using TkMessageBox = TranscriptView;
using TkInputArea = InboxComposer;

using TwitterChatBox = InboxShell;
using TwitterContactHomeBoxPage = DmContactHome;
using TwitterHostBox = DmHostBox;
using TwitterHostPage = CardList<BrowserModel>;
using TwitterHostCard = DmHostCardDelegate;
using TwitterContactsPage = InboxContactColumn;
using TwitterContactAllPage = InboxContactColumn;
using TwitterImCardItem = InboxConversationCard;
using TwitterMessageBox = TranscriptView;
using TwitterInputArea = InboxComposer;

using VkChatBox = InboxShell;
using VkContactHomeBoxPage = DmContactHome;
using VkHostBox = DmHostBox;
using VkHostPage = CardList<BrowserModel>;
using VkHostCard = DmHostCardDelegate;
using VkContactsPage = InboxContactColumn;
using VkContactAllPage = InboxContactColumn;
using VkImCardItem = InboxConversationCard;
using VkMessageBox = TranscriptView;
using VkInputArea = InboxComposer;
