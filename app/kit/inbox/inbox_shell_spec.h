// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;
class TranscriptRows;

// How an inbox's screens look beyond what the template draws: the header's width and tools, the
// partner's tile, the platform's own rows, header and bars, the composer's tools and texts. What
// the screens read and do (choices, lists, actions) is the platform's InboxAdapter. The
// direct-message platforms fill one from their table row.
struct InboxShellSpec
{
    // The header: shown only when the pane is wider than this.
    int headerMinWidth = 390;
    // The header's own tools, right of the partner's name, in place of the direct-message ones (copy,
    // language, home, refresh, force sync, locate); `shell` is the pane, for overlays and toasts.
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *shell, QWidget *parent)> headerTools;
    // Further tools of the composer's toolbar, after the picture button (a receive-language
    // picker, say).
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> composerTools;
    // The bar shown instead of the composer when the partner cannot be messaged.
    std::function<QString()> notMessageable;
    // The rows of the platform's own message kinds with their controls (none: texts and pictures
    // only, painted).
    std::function<std::shared_ptr<TranscriptRows>(const InboxConversation &)> rows;
    // What a click on the partner's names in the header opens (the partner's own page); none:
    // the names are plain text.
    std::function<void(const InboxConversation &)> openPartner;
    // More of the partner in the header's tile: the tooltip of its name, and the line under the
    // name (a mark in front of its text) in place of the latest message's time. The line alone is
    // made again whenever what `partnerFollow` registers for the conversation changes while the
    // header shows (its messages, say), and when the language changes.
    std::function<QString(const InboxConversation &)> partnerTip;
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> partnerMarks; // after the name
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> partnerMark;
    std::function<QString(const InboxConversation &)> partnerSubtitle;
    std::function<void(const InboxConversation &, QObject *context, std::function<void()> changed)> partnerFollow;
    // The tile's own width (0: as wide as its names), a control at its right end (a label button,
    // say), and tools right after it, before the free space that leads to `headerTools`.
    int partnerTileWidth = 0;
    std::function<QWidget *(const InboxConversation &, QWidget *shell, QWidget *parent)> partnerTrailing;
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> headerLead;
    // The platform's own header in place of the template's.
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> header;
    // A bar between the transcript and the composer (the message being answered, say).
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> aboveComposer;
    // The files the composer sends besides pictures, by what a chosen file is sent as: a voice
    // message goes at once, a video or a document after its dialog. None: no file button.
    std::function<InboxOutgoing::Kind(const QString &path)> fileKind;
    // The operator scrolled or clicked the transcript.
    std::function<void(const InboxConversation &)> touched;
    // The language picker of outgoing texts: its largest width, and a blank before each entry.
    int sendLanguageWidth = 110;
    bool sendLanguageBlank = false;
};
