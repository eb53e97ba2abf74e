// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "util/tables/glyph_codes.h"

#include <QList>
#include <QString>

// How an inbox's screens look beyond what the template draws: which header and which bar over the
// composer, their widths, the composer's tools and texts. Every member is a value the shell draws;
// what the screens read and do (choices, lists, actions, the header's own tools) is the platform's
// InboxAdapter. The direct-message platforms fill one from their table row.
struct InboxShellSpec
{
    // The header over the transcript:
    // - Direct: the device's and the partner's pictures, the partner's tile, copy and language,
    //   then home, refresh, force sync and locate;
    // - Tools: the partner's tile, then the adapter's `headerTools` at the right end;
    // - Chat: WhatsApp's chat header, which leaves out what does not fit on its own (InboxParts).
    enum class Header { Direct, Tools, Chat };
    Header header = Header::Direct;
    // The header (Direct and Tools) shows only when the pane is wider than this.
    int headerMinWidth = 390;
    // The ground of the header's band: the pane's own, or white with a thin rule under it.
    enum class HeaderGround {
        Pane,
        White
    };
    HeaderGround headerGround = HeaderGround::Pane;
    // The partner's tile in the header (drawn from the adapter's `partner`; in the Direct header
    // with the device's and the partner's pictures before the names and the copy button after
    // them): its own width (0: as wide as its names). A header with less room narrows the tile
    // rather than push its buttons out.
    int partnerTileWidth = 0;
    // The partner's name in the header: on one line, cut with "…" where there is no room, or
    // wrapped onto as many lines as it takes.
    bool partnerNameOneLine = true;
    // The line under the partner's name is cut with "…" beyond this width.
    int partnerLineWidth = 240;
    // Free space above the transcript's oldest message, shown once it is scrolled to its top.
    int roomAboveOldest = 0;
    // The composer's ground: the pane's own, or white with a thin rule over its tool row.
    enum class ComposerGround {
        Pane,
        White
    };
    ComposerGround composerGround = ComposerGround::Pane;
    // A bar between the transcript and the composer: none, or the message being answered
    // (InboxParts).
    enum class Bar { None, Quote };
    Bar aboveComposer = Bar::None;
    // Further tools of the composer's toolbar, after the picture button (a receive-language
    // picker, say).
    QList<InboxTool> composerTools;
    // The language picker of outgoing texts: its largest width, a blank before each entry, and the
    // entries' text size in points, a size the theme's sheet names (13; 0: the picker's own).
    int sendLanguageWidth = 110;
    bool sendLanguageBlank = false;
    int sendLanguagePt = 0;
    // The tips of the composer's toolbar buttons: the toolkit's own (0), or a tip this far above
    // the button.
    int toolTipsAbove = 0;
    // The text of the bar shown instead of the composer when the partner cannot be messaged, and
    // the bar's height.
    QString (*notMessageable)() = nullptr;
    int notMessageableHeight = 60;
    // A file button in the composer (files besides pictures; what a chosen file goes as is the
    // adapter's InboxComposing::fileSentAs), and its glyph.
    bool fileButton = false;
    char32_t fileGlyph = Icons::Fa::Paperclip;
    // A small round button floating in the current-account list's bottom right corner that
    // messages any user of the platform (InboxListActions::sendToAny).
    bool sendToAnyButton = false;
    // The entries of the current-account list's tune menu: plain, or 48 high in larger text, each
    // after a sync mark.
    enum class TuneMenu {
        Plain,
        Tall
    };
    TuneMenu tuneMenu = TuneMenu::Plain;
    // How a send shows: whether the loading overlay covers it (false where the composer shows its
    // own sending mark, the send button's dots, and the operator may go on reading meanwhile), and
    // the kinds of file whose failed upload says so for ten seconds (a voice message and a video
    // take long to pick again) rather than for the failure toast's usual time.
    struct SendLook
    {
        bool overlay = true;
        QList<InboxOutgoing::Kind> longFailures{InboxOutgoing::Kind::Voice, InboxOutgoing::Kind::Video};
        // Whether a message that went out is told with a "Success" toast.
        bool successToast = false;
        // Whether a send the back-end refuses warns with its message for ten seconds, or tells it
        // with the failure toast.
        bool refusalWarns = true;
    };
    SendLook sendLook;
};
