// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_bubbles.h"

#include "kit/chat/chat_bubble.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/copy_on_click.h"
#include "kit/chat/media_views.h"
#include "kit/chat/msg_text.h"
#include "kit/chat/seed_avatar.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "website_columns.h"
#include "website_store.h"

#include <QGuiApplication>
#include <QLabel>

#include <algorithm>

namespace WebsiteBubbles {
QWidget *senderPicture(const WebsiteVisitorMessageModel &message, bool picture, QWidget *parent)
{
    // `inout` is set on what the visitor wrote; on a seat's or the robot's message it is clear.
    if (message.inout && picture) {
        auto *label = new QLabel(parent);
        label->setObjectName(QStringLiteral("WebsiteVisitorPicture"));
        label->setFixedSize(PictureWidth, PictureWidth);
        label->setPixmap(SeedAvatar::draw(WebsiteVisitorMessageExt::getAvatar(message), PictureWidth,
                                          qApp ? qApp->devicePixelRatio() : 1.0));
        return label;
    }
    WsAvatar::Options look;
    look.width = PictureWidth;
    QString address;
    QString name;
    if (message.inout) {
        // The visitor's device, as its user agent names it.
        const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(message.visitorId);
        // A visitor without a stored record counts as one with an empty user agent and gets the
        // globe.
        look.icon = WebsiteColumns::deviceGlyph(visitor ? visitor->ua : QString());
        name = QStringLiteral("WebsiteVisitorPicture");
    } else {
        address = WebsiteVisitorMessageExt::getAvatar(message);
        if (message.uid == 0) {
            // Font Awesome's installed edition has no robot: Material's.
            look.icon = Icons::Md::SmartToy;
            // The glyph comes from Material's set, so the flag has to be set along with it.
            look.materialIcon = true;
        }
        name = message.uid == 0 ? QStringLiteral("WebsiteRobotPicture") : QStringLiteral("WebsiteSeatPicture");
    }
    auto *avatar = new WsAvatar(address, look, parent);
    avatar->setObjectName(name);
    return avatar;
}

QWidget *messageRow(const WebsiteVisitorMessageModel &message, bool closesRun, QWidget *parent)
{
    const WebsiteInbox::Content content = WebsiteInbox::splitContent(message.message);
    const bool outgoing = !message.inout;
    const bool text = content.kind == QStringLiteral("text");
    // Turned away before a widget is made, so there is nothing to free on this path.
    if (!text && content.kind != QStringLiteral("img"))
        return nullptr;
    QWidget *body = nullptr;
    if (text) {
        body = new MsgText(content.payload, outgoing, Topic::sitelang(message.visitorId), TextWidth);
    } else {
        // A seat's picture is kept under the seat's id; nothing is asked of a device.
        body = new ImageView(ChatMedia::Source{QString::number(message.uid), content.payload, std::nullopt, 0, false},
                             PictureBubbleWidth);
    }
    BubbleRow::Frame frame;
    frame.outgoing = outgoing;
    frame.nip = closesRun ? ChatBubble::Nip::Bottom : ChatBubble::Nip::None;
    frame.fill = outgoing ? Theme::WaSent : ChatPalette::Incoming;
    // Set for every row, with or without a picture, so that the bubbles of one run stay in line.
    frame.pictureSpace = PictureWidth;
    // The picture is made without a parent and handed over in the frame; `!text` asks for the
    // drawn picture beside a visitor's image.
    if (closesRun)
        frame.picture = senderPicture(message, !text, nullptr);
    auto *row = new BubbleRow(body, frame, parent);
    row->setObjectName(QStringLiteral("WebsiteBubble"));
    row->setProperty("messageId", message.id);
    if (text)
        CopyOnClick::watch(content.payload, row->bubble());
    return row;
}

} // namespace WebsiteBubbles

QWidget *WebsiteTranscriptRows::row(const InboxMessage &message, QWidget *parent)
{
    // The row is built from the stored record, where the kind and the sender are read; a message
    // removed in the meantime gives no row.
    const std::optional<WebsiteVisitorMessageModel> stored =
        Boxes::websiteVisitorMessages().find(message.key.toLongLong());
    if (!stored)
        return nullptr;
    return WebsiteBubbles::messageRow(*stored, message.before.isEmpty(), parent);
}

int WebsiteTranscriptRows::estimate(const InboxMessage &message, int width) const
{
    // An example: 100 characters closing a run at a width of 400. The frame is 20 + 6 = 26, a line
    // holds min(320, 380) / 8 = 40 characters, so three lines of 20 make 86.
    const int frame = 20 + (message.before.isEmpty() ? 6 : 0);
    if (message.text.isEmpty())
        return frame + 20;
    const std::optional<WebsiteVisitorMessageModel> stored =
        Boxes::websiteVisitorMessages().find(message.key.toLongLong());
    if (stored && WebsiteInbox::splitContent(stored->message).kind == QStringLiteral("img"))
        return frame + 190;
    // About 8 pixels a character. The floor of 20 a line keeps the divisor below positive even for
    // a width under 80.
    const int perLine = std::max(20, std::min(width - 80, WebsiteBubbles::TextWidth) / 8);
    // The length is capped before it is narrowed to int, so a huge text cannot overflow it.
    const int chars = int(std::min(message.text.size(), PlainText::MaxBubbleLength + 1));
    return frame + 20 * std::max(1, (chars + perLine - 1) / perLine);
}
