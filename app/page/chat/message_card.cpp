// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_card.h"

#include "generated/l10n.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/media_views.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/text_lines.h"
#include "map_tiles.h"
#include "model/wa_message_ext.h"
#include "msg_text.h"
#include "util/net/media_address.h"
#include "util/text/vcard.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds the content of a bubble from the one part of the message that matches its type. The
// constructor's switch returns as soon as a known kind has been drawn; a kind it does not know, or
// one whose part is absent, breaks out to the shared fallback below the switch, which prints the
// message as shortened JSON. Media go to the views that load themselves, while contact and
// location cards are put together by the helpers here. The widgets are made once and belong to the
// card's widget tree.
QWidget *contactCard(const Tools::ContactCard &card, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setFixedWidth(220);
    auto *row = BoxLayout::row(box, {0, 4, 0, 4});
    WsAvatar::Options round;
    round.width = 36;
    auto *avatar = new WsAvatar(Tools::wsNumberAvatarUrl(card.phone), round, box);
    // The full name wins; without it the family and given names are joined, and trimmed() removes
    // the stray space when one of them is empty, so an empty family name with "Ana" gives "Ana".
    QString title = card.fullName;
    if (title.isEmpty())
        title = (card.familyName + QLatin1Char(' ') + card.givenName).trimmed();
    auto *texts = new QVBoxLayout;
    auto *name = new QLabel(title, box);
    // The name comes out of a received vCard, so it is shown literally even if it looks like
    // markup.
    name->setTextFormat(Qt::PlainText);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto *number = new QLabel(QLatin1Char('+') + card.phone, box);
    number->setTextFormat(Qt::PlainText);
    number->setObjectName(QStringLiteral("Muted"));
    texts->addWidget(name);
    texts->addWidget(number);
    auto *copy = ChatIcons::button(Icons::Fa::Copy, box, 28);
    // The phone is captured by value because card refers to an object that lives only while the
    // cards are being built. The copied text is the bare number, without the plus sign shown on
    // the label.
    QObject::connect(copy, &QPushButton::clicked, box, [box, phone = card.phone] {
        QGuiApplication::clipboard()->setText(phone);
        Tools::showOkToast(S::copySuccess(), {.context = box});
    });
    row->addWidget(avatar);
    // The texts take all the spare width of the fixed 220, which keeps the copy button at the
    // right edge.
    row->addLayout(texts, 1);
    row->addWidget(copy);
    return box;
}

// A point on the map: the map with its marker, the coordinates and the map's credit.
QWidget *locationCard(const WsMessageLocationItem &point, QWidget *parent)
{
    // One size serves both the map and the width of the box, so the two must change together.
    const QSize mapSize(350, 200);
    auto *box = new QWidget(parent);
    // As wide as the map: a long credit wraps under it instead of widening the bubble past the map.
    box->setFixedWidth(mapSize.width());
    auto *column = BoxLayout::column(box, {}, 2);
    column->addWidget(new MapView(point.degreesLatitude, point.degreesLongitude, mapSize, box));
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    // Six fixed decimals, trailing zeros included: 1.5 and 103.25 read "1.500000, 103.250000".
    auto *where = new QLabel(
        QStringLiteral("%1, %2").arg(point.degreesLatitude, 0, 'f', 6).arg(point.degreesLongitude, 0, 'f', 6), box);
    where->setObjectName(QStringLiteral("Muted"));
    auto *credit = new QLabel(box);
    // The credit is a rich text link, so the translated name is escaped first; a character such as
    // & or < in it would otherwise be read as markup.
    Tr::text(credit, [] {
        return QStringLiteral("<a href=\"https://www.openstreetmap.org/copyright\">© %1</a>").arg(S::c29().toHtmlEscaped());
    });
    credit->setObjectName(QStringLiteral("MapCredit"));
    credit->setOpenExternalLinks(true);
    credit->setWordWrap(true);
    credit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(where);
    // The coordinates keep their natural width and the credit gets what is left of the line, which
    // is the width it wraps in.
    line->addWidget(credit, 1);
    column->addLayout(line);
    return box;
}

// The largest size of the fallback label; its width is also the base for measuring the text that
// goes into it.
const QSize UnsupportedSize(350, 300);

// The text as it wraps at width, cut after `lines` lines with an ellipsis.
QString firstLines(const QString &text, const QFont &font, int width, int lines)
{
    // Lines are collected paragraph by paragraph, and each paragraph may use only what remains:
    // with a limit of 10 and 7 lines taken, the next is laid out for 3. A limit of zero gives an
    // empty text.
    const QFontMetrics metrics(font);
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size() && out.size() < lines; ++p) {
        const TextLines::LaidOut laidOut = TextLines::layOut(paragraphs[p], font, width, lines - int(out.size()));
        for (const TextLines::Line &line : laidOut.lines) {
            // Reached when the layout returns more lines than were asked for. The ellipsis is
            // added before eliding, so a short last line gains it and a full one gives up
            // characters to make room for it.
            if (out.size() == lines) {
                // More than fits: the last line ends with an ellipsis.
                out.last() = metrics.elidedText(out.last() + QStringLiteral("…"), Qt::ElideRight, width);
                break;
            }
            out << laidOut.text.mid(line.start, line.length).trimmed();
        }
        // Here the limit was met exactly at the end of a paragraph while others follow, so the
        // loop above had no reason to mark the cut. The endsWith test prevents a second ellipsis
        // where it already did.
        if (out.size() == lines && p + 1 < paragraphs.size() && !out.last().endsWith(QStringLiteral("…")))
            out.last() = metrics.elidedText(out.last() + QStringLiteral("…"), Qt::ElideRight, width);
    }
    return out.join(QLatin1Char('\n'));
}

// Adds a caption under a medium; an absent and an empty caption both add nothing, so the column
// gets no blank line or extra spacing.
void caption(QVBoxLayout *column, const std::optional<QString> &text, bool outgoing, const QString &languageKey,
             int width, QWidget *parent)
{
    if (text && !text->isEmpty())
        column->addWidget(new MsgText(*text, outgoing, languageKey, width, parent));
}

} // namespace

MessageCard::MessageCard(const WsMessage &m, qint64 deviceId, bool outgoing, const QString &languageKey, QWidget *parent,
                         qint64 deviceKind)
    : QWidget(parent)
{
    // Joins the message and device data that a media view needs to find its file. It captures by
    // reference, so it is for use inside the constructor only; the views receive a Source of their
    // own.
    const auto source = [&](const WsMessageMedia &media) {
        return ChatMedia::Source{m.cid, media.url, media.md5FileName, deviceId, deviceKind != 0};
    };
    auto *column = BoxLayout::column(this, {}, 4);
    // Set on the assumption that the kind can be drawn; the fallback puts it back to -1, so a new
    // case has to return once it has added its widgets.
    m_kind = int(m.mtype);
    switch (m.mtype) {
    case WsKind::Text:
        if (!m.conversation)
            break;
        column->addWidget(new MsgText(m.conversation->text, outgoing, languageKey, 300, this));
        return;
    case WsKind::Image:
        if (!m.image)
            break;
        column->addWidget(new ImageView(source(m.image->image), 180, this));
        // The caption wraps at 180, the same width as the picture, so a long one does not widen
        // the bubble.
        caption(column, m.image->caption, outgoing, languageKey, 180, this);
        return;
    case WsKind::Contact: {
        if (!m.contact)
            break;
        // One message can carry several contacts, and each becomes its own card in the order
        // given; an entry that does not parse as a vCard is skipped.
        for (const WsMessageContactDetail &detail : m.contact->contacts.contacts)
            if (const auto card = Tools::parseVcard(detail.vcard))
                column->addWidget(contactCard(*card, this));
        return;
    }
    case WsKind::Location:
        if (!m.location)
            break;
        column->addWidget(locationCard(m.location->location, this));
        return;
    case WsKind::Sticker:
        if (!m.sticker)
            break;
        column->addWidget(new ImageView(source(m.sticker->sticker), 180, this));
        return;
    case WsKind::Document:
        if (!m.document)
            break;
        column->addWidget(new FileView(source(m.document->document), m.document->fileName, this));
        caption(column, m.document->caption, outgoing, languageKey, 240, this);
        return;
    case WsKind::Audio:
        if (!m.audio)
            break;
        column->addWidget(new AudioView(source(m.audio->audio), this));
        return;
    case WsKind::Video:
        if (!m.video)
            break;
        column->addWidget(new ImageView(source(m.video->video), 180, this));
        caption(column, m.video->caption, outgoing, languageKey, 180, this);
        return;
    default:
        break;
    }
    // Everything that broke out of the switch arrives here: an unknown kind, or a known one
    // without its data, such as an image message with no image part.
    m_kind = -1;
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Unsupported"));
    // The JSON may contain text with angle brackets, which has to appear as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMaximumSize(UnsupportedSize);
    label->ensurePolished(); // the style's font, which the lines are measured in
    // The JSON is made once and captured by value, so the function does not depend on the message
    // after the constructor ends.
    Tr::text(label, [label, json = WsMessageExt::toJsonText(m)] {
        // Lines are measured at 348, two less than the label's maximum of 350, which leaves a
        // little slack before the label's own wrapping would break them again; at most ten are
        // kept.
        return firstLines(S::b95(json), label->font(), UnsupportedSize.width() - 2, 10);
    });
    MsgText::fitWidth(label, UnsupportedSize.width());
    column->addWidget(label);
}
