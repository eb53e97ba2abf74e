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

// How an inbox's screens look beyond what the template draws: the header's width and tools, the
// partner tile's width, the platform's own header and bars, the composer's tools and texts. What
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
    QList<InboxTool> composerTools;
    // The bar shown instead of the composer when the partner cannot be messaged.
    std::function<QString()> notMessageable;
    // The partner's tile in the header (drawn from the adapter's `partner`): its own width (0: as
    // wide as its names).
    int partnerTileWidth = 0;
    // The platform's own header in place of the template's.
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> header;
    // A bar between the transcript and the composer (the message being answered, say).
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> aboveComposer;
    // The language picker of outgoing texts: its largest width, and a blank before each entry.
    int sendLanguageWidth = 110;
    bool sendLanguageBlank = false;
};
