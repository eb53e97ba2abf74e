// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/transcript_rows.h"
#include "model/website_model.h"

class QWidget;

namespace WebsiteBubbles {

// Width of a sender's picture beside a bubble, and the widest text and picture bubbles.
inline constexpr int PictureWidth = 30;
inline constexpr int TextWidth = 380;
inline constexpr int PictureBubbleWidth = 180;

// The picture at the end of a run: for the visitor, its device's mark in a circle beside a text
// and the picture drawn from `WebsiteVisitorMessageExt::getAvatar` beside a picture; for a seat,
// the seat's avatar; for the site without a seat, the robot mark.
QWidget *senderPicture(const WebsiteVisitorMessageModel &message, bool picture, QWidget *parent);

// The row of one stored message: a text bubble (copied by a click, with its translation or its
// untranslated form under it) or a picture bubble, on the sender's side; `closesRun` (the newest of
// a run from one sender) gives it the sender's picture and a nip at its foot. Null for a kind no
// one writes.
QWidget *messageRow(const WebsiteVisitorMessageModel &message, bool closesRun, QWidget *parent);

} // namespace WebsiteBubbles

// The rows of a website visitor's conversation. A row's key is the message's id; its `before`
// names the next newer message when that one continues its run (empty: the row closes it).
class WebsiteTranscriptRows : public TranscriptRows
{
public:
    QWidget *row(const InboxMessage &message, QWidget *parent) override;
    int estimate(const InboxMessage &message, int width) const override;
};
