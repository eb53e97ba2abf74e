// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_delegate.h"

#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_bubble.h"
#include "kit/chat/chat_palette.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "transcript_model.h"
#include "transcript_pictures.h"
#include "util/store/settings_key.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>

namespace {

// Sizes of a transcript row.
constexpr int TrSide = 10;       // margin at the bubble's side
constexpr int TrBelow = 5;       // margin under each row
constexpr int TrRunGap = 4;      // extra space above the first message of a run
constexpr int TrAvatar = TranscriptDelegate::PictureSize; // a sender's picture beside a run
constexpr int TrAvatarGap = 6;
constexpr int TrPadX = 9;
constexpr int TrPadY = 6;
constexpr int TrRule = 7;        // rule and its gaps between the text and the line under it
constexpr int TrImageHeight = 120;
constexpr int TrWaitingGap = 10;

const InboxMessage *transcriptMessage(const QModelIndex &index)
{
    return reinterpret_cast<const InboxMessage *>(index.data(TranscriptModel::MessageRole).value<quintptr>());
}

QFont transcriptSmallFont(QFont font)
{
    font.setPointSizeF(std::max(qreal(Theme::Pt::LeastWaiting), font.pointSizeF() * Theme::Scale::Waiting));
    return font;
}

} // namespace

int TranscriptDelegate::knownPictureHeight(const InboxMessage &message)
{
    // Only what is in memory: measuring never starts a fetch.
    const QPixmap picture = TranscriptPictures::instance().knownPicture(message.text);
    return picture.isNull() ? 0 : picture.height();
}

TranscriptDelegate::Measure TranscriptDelegate::measure(const InboxMessage &message, const QString &second,
                                                        int width, const QFont &font) const
{
    Measure m;
    if (message.kind == InboxMessage::Kind::Image) {
        // The placeholder's height until the picture is here (asking for it here would fetch
        // pictures of rows never shown).
        const int known = knownPictureHeight(message);
        m.text = {ImageWidth, known > 0 ? known : TrImageHeight};
        return m;
    }
    if (message.kind != InboxMessage::Kind::Text)
        return m;
    const int waiting =
        message.waiting ? QFontMetrics(transcriptSmallFont(font)).horizontalAdvance(S::wattingExec()) + TrWaitingGap : 0;
    const int room = std::clamp(width - 2 * TrSide - TrAvatar - TrAvatarGap - 2 * TrPadX - waiting - 40, 60, MaxBubble - 2 * TrPadX);
    const QFontMetrics fm(font);
    m.text = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, PlainText::bubble(message.text)).size();
    if (!second.isEmpty())
        m.second = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, PlainText::bubble(second)).size();
    return m;
}

int TranscriptDelegate::rowWidth(const QAbstractScrollArea &area) const
{
    const int width = area.viewport()->width();
    const QScrollBar *bar = area.verticalScrollBar();
    if (!bar || area.verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || bar->isVisibleTo(&area))
        return width;
    if (m_rowWidth.viewport != width)
        m_rowWidth = {width, std::max(1, width - bar->sizeHint().width())};
    return m_rowWidth.width;
}

bool TranscriptDelegate::remeasured(const QString &key, int width, int height)
{
    height = std::min(height, MaxRowHeight);
    const auto found = m_heights.find(key);
    if (found == m_heights.end() || found->width != width || found->height == height)
        return false;
    found->height = height;
    if (found->row >= 0 && found->row < m_byRow.size() && m_byRow.at(found->row).key == key)
        m_byRow[found->row].height = height;
    return true;
}

void TranscriptDelegate::languageChanged()
{
    for (auto it = m_heights.begin(); it != m_heights.end();)
        it = it->waiting ? m_heights.erase(it) : std::next(it);
    for (RowAnswer &answer : m_byRow)
        if (answer.waiting)
            answer.width = -1;
}

QSize TranscriptDelegate::measured(const InboxMessage &message, const QString &second, int row, int width,
                                   const QFont &font) const
{
    const int picture = message.kind == InboxMessage::Kind::Image ? knownPictureHeight(message) : 0;
    if (row >= 0 && row < m_byRow.size()) {
        // The same message as at the last layout (its strings are shared with it: comparing them
        // compares two pointers).
        const RowAnswer &answer = m_byRow.at(row);
        if (answer.width == width && answer.picture == picture && answer.waiting == message.waiting
            && answer.runStart == message.runStart && answer.key == message.key && answer.text == message.text
            && answer.second == second)
            return {width, answer.height};
    }
    Cached &cached = m_heights[message.key];
    if (message.kind == InboxMessage::Kind::Own) {
        if (cached.width != width || cached.height == 0)
            cached = {width, {}, false, false, {}, 0,
                      std::clamp(m_rows ? m_rows->estimate(message, width) : TrBelow, 1, MaxRowHeight), -1};
    } else if (cached.width != width || cached.text != message.text || cached.waiting != message.waiting
               || cached.runStart != message.runStart || cached.second != second || cached.picture != picture
               || cached.height == 0) {
        const Measure m = measure(message, second, width, font);
        int height = TrBelow + (message.runStart ? TrRunGap : 0);
        if (message.kind != InboxMessage::Kind::Other)
            height += 2 * TrPadY + m.text.height() + (m.second.isEmpty() ? 0 : TrRule + m.second.height());
        cached = {width, message.text, message.waiting, message.runStart, second, picture,
                  std::min(std::max(height, message.kind == InboxMessage::Kind::Other ? TrBelow : TrAvatar + TrBelow),
                           MaxRowHeight),
                  -1};
    }
    if (row >= 0) {
        if (row >= m_byRow.size())
            m_byRow.resize(row + 1);
        m_byRow[row] = {message.key, message.text, second, width, picture, cached.height, message.waiting,
                        message.runStart};
        cached.row = row;
    }
    return {width, cached.height};
}

QSize TranscriptDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget);
    const int width = area ? rowWidth(*area) : (option.rect.width() > 0 ? option.rect.width() : 600);
    // The transcript's own rows are read straight from it: a layout asks each of them.
    const auto *model = qobject_cast<const TranscriptModel *>(index.model());
    QSize size;
    if (model && index.row() < model->rowCount()) {
        size = measured(model->at(index.row()), model->secondLineRef(index.row()), index.row(), width, option.font);
    } else {
        const InboxMessage *message = transcriptMessage(index);
        if (!message)
            return {0, 0};
        size = measured(*message, index.data(TranscriptModel::SecondLineRole).toString(), -1, width, option.font);
    }
    size.setHeight(std::min(size.height() + roomAbove(index), int(MaxRowHeight)));
    return size;
}

QRect TranscriptDelegate::bubbleRect(const QRect &row, const QModelIndex &index, const QFont &font) const
{
    const InboxMessage *message = transcriptMessage(index);
    if (!message || message->kind == InboxMessage::Kind::Other || message->kind == InboxMessage::Kind::Own)
        return {};
    const Measure m = measure(*message, index.data(TranscriptModel::SecondLineRole).toString(), row.width(), font);
    const int w = std::max(m.text.width(), m.second.width()) + 2 * TrPadX;
    const int h = 2 * TrPadY + m.text.height() + (m.second.isEmpty() ? 0 : TrRule + m.second.height());
    const int top = row.top() + roomAbove(index) + (message->runStart ? TrRunGap : 0);
    // A sent bubble keeps its picture's room free where the look gives sent runs one.
    const int ownRoom = m_look.ownFace.isNull() ? 0 : TrAvatar + TrAvatarGap;
    const int left = message->incoming ? row.left() + TrSide + TrAvatar + TrAvatarGap
                                       : row.right() - TrSide - ownRoom - w;
    return {left, top, w, h};
}

bool TranscriptDelegate::marksRun(const QModelIndex &index, const InboxMessage &message) const
{
    if (m_look.mark == TranscriptLook::RunMark::FirstTop)
        return message.runStart;
    // The last of its run: the newest row, or one the next row starts a new run after.
    const QModelIndex next = index.sibling(index.row() + 1, 0);
    const auto *newer = next.isValid() ? transcriptMessage(next) : nullptr;
    return !newer || newer->runStart;
}

QRect TranscriptDelegate::pictureRect(const QRect &row, const QModelIndex &index, const QFont &font) const
{
    const InboxMessage *message = transcriptMessage(index);
    if (!message || message->kind == InboxMessage::Kind::Other || message->kind == InboxMessage::Kind::Own)
        return {};
    // Every received picture has the partner's mark beside it.
    if (!marksRun(index, *message) && !(message->incoming && message->kind == InboxMessage::Kind::Image))
        return {};
    if (!message->incoming && m_look.ownFace.isNull())
        return {};
    const QRect bubble = bubbleRect(row, index, font);
    const int top = m_look.mark == TranscriptLook::RunMark::FirstTop
                        ? bubble.top()
                        : std::max(bubble.top(), bubble.bottom() + 1 - TrAvatar);
    const int left = message->incoming ? row.left() + TrSide : row.right() - TrSide - TrAvatar;
    return {left, top, TrAvatar, TrAvatar};
}

void TranscriptDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const InboxMessage *message = transcriptMessage(index);
    // An own row is its widget, placed over the row by the view.
    if (!message || message->kind == InboxMessage::Kind::Other || message->kind == InboxMessage::Kind::Own)
        return;
    const QString second = index.data(TranscriptModel::SecondLineRole).toString();
    const QRect bubble = bubbleRect(option.rect, index, option.font);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setFont(option.font);

    // The sender's picture beside the run, as the look gives it.
    const QRect mark = pictureRect(option.rect, index, option.font);
    const QPixmap &face = message->incoming ? m_look.partnerFace : m_look.ownFace;
    if (!mark.isEmpty() && !face.isNull()) {
        p->drawPixmap(mark, face);
    } else if (!mark.isEmpty()) {
        if (!AvatarPictures::instance().paint(p, mark, m_partnerPicture)) {
            p->setPen(Qt::NoPen);
            // A partner keeps the colour the settings gave the name (a fixed one without the settings).
            p->setBrush(Settings::isOpen() ? ChatPalette::colorByMsg(m_partner.isEmpty() ? QStringLiteral("?") : m_partner)
                                           : ChatPalette::Media);
            p->drawEllipse(mark);
            p->setPen(Theme::OnDark);
            p->drawText(mark, Qt::AlignCenter, m_partner.left(1).toUpper());
        }
    }

    const QColor fill = message->incoming ? ChatPalette::Incoming : ChatPalette::Outgoing;
    if (m_look.mark == TranscriptLook::RunMark::LastBottom) {
        // The bubble, with a nip at its bottom corner when it ends a run.
        ChatBubble::paint(*p, bubble, fill, !message->incoming,
                          marksRun(index, *message) ? ChatBubble::Nip::Bottom : ChatBubble::Nip::None);
    }
    // The bubble, with a tail at its top corner when it starts a run.
    QPainterPath path;
    path.addRoundedRect(bubble, 8, 8);
    if (m_look.mark == TranscriptLook::RunMark::FirstTop && message->runStart) {
        QPainterPath tail;
        if (message->incoming) {
            tail.moveTo(bubble.left() + 10, bubble.top());
            tail.lineTo(bubble.left() - 7, bubble.top());
            tail.lineTo(bubble.left(), bubble.top() + 10);
        } else {
            tail.moveTo(bubble.right() - 10, bubble.top());
            tail.lineTo(bubble.right() + 7, bubble.top());
            tail.lineTo(bubble.right(), bubble.top() + 10);
        }
        tail.closeSubpath();
        path = path.united(tail);
    }
    if (m_look.mark == TranscriptLook::RunMark::FirstTop) {
        p->setPen(Qt::NoPen);
        p->setBrush(fill);
        p->drawPath(path);
    }

    const QRect inner = bubble.adjusted(TrPadX, TrPadY, -TrPadX, -TrPadY);
    if (message->kind == InboxMessage::Kind::Image) {
        // Painting a row is what fetches its picture: only rows in view ever ask.
        const QPixmap picture = TranscriptPictures::instance().picture(message->folder, message->text);
        if (!picture.isNull()) {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(inner), 4, 4);
            p->setClipPath(rounded);
            p->drawPixmap(inner.topLeft(), picture);
            p->setClipping(false);
        } else {
            p->setBrush(ChatPalette::Placeholder);
            p->drawRoundedRect(inner, 4, 4);
            p->setPen(ChatPalette::Time);
            p->drawText(inner, Qt::AlignCenter, QStringLiteral("🖼"));
            if (TranscriptPictures::instance().missing(message->text)) {
                // A picture that cannot be had is struck through.
                const QRect mark(inner.center() - QPoint(14, 14), QSize(28, 28));
                p->drawLine(mark.bottomLeft(), mark.topRight());
            }
        }
    } else {
        p->setPen(option.palette.color(QPalette::Text));
        const QFontMetrics fm(option.font);
        const QString shown = PlainText::bubble(message->text);
        QRect textRect = fm.boundingRect(QRect(inner.left(), inner.top(), inner.width(), 1 << 20), Qt::TextWordWrap, shown);
        textRect.setWidth(inner.width());
        p->drawText(textRect, Qt::TextWordWrap | (message->incoming ? Qt::AlignLeft : Qt::AlignRight), shown);
        if (!second.isEmpty()) {
            const int ruleY = textRect.bottom() + TrRule / 2 + 1;
            p->setPen(ChatPalette::Rule);
            p->drawLine(inner.left(), ruleY, inner.right(), ruleY);
            p->setPen(ChatPalette::Time);
            p->drawText(QRect(inner.left(), ruleY + TrRule / 2, inner.width(), inner.bottom() - ruleY), Qt::TextWordWrap | (message->incoming ? Qt::AlignLeft : Qt::AlignRight), PlainText::bubble(second));
        }
    }

    // "Waiting for execution" beside a sent message the device has not handled yet.
    if (!message->incoming && message->waiting) {
        const QFont small = transcriptSmallFont(option.font);
        p->setFont(small);
        p->setPen(ChatPalette::Time);
        const int w = QFontMetrics(small).horizontalAdvance(S::wattingExec());
        p->drawText(QRect(bubble.left() - TrWaitingGap - w, bubble.top(), w, bubble.height()), Qt::AlignVCenter | Qt::AlignRight, S::wattingExec());
    }
    p->restore();
}
