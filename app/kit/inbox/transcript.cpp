// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript.h"

#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/media_fetch.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"

#include "generated/l10n.h"
#include "model/topic.h"
#include "util/box/box.h"
#include "util/store/settings_key.h"
#include "util/tables/sys_languages.h"
#include "websocket/translation_requests.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Sizes of a transcript row.
constexpr int TrSide = 10;       // margin at the bubble's side
constexpr int TrBelow = 5;       // margin under each row
constexpr int TrRunGap = 4;      // extra space above the first message of a run
constexpr int TrAvatar = 30;     // the partner's mark beside a received run
// A received bubble starts 10 + 30 + 6 = 46 from the row's left edge, whether or not the mark is
// drawn beside it.
constexpr int TrAvatarGap = 6;
constexpr int TrPadX = 9;
constexpr int TrPadY = 6;
// Counted once in the height of a bubble with a second line; paint() splits it into the space
// above and below the rule.
constexpr int TrRule = 7;        // rule and its gaps between the text and the line under it
// An image row has this height until its picture is in memory.
constexpr int TrImageHeight = 120;
constexpr int TrWaitingGap = 10;

// The height a row's widget takes at the width, within its own bounds.
int transcriptRowHeight(const QWidget &row, int width)
{
    // The upper bound is raised to the minimum because std::clamp requires its bounds in order.
    const int wanted = row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
    return std::clamp(wanted, row.minimumHeight(), std::max(row.minimumHeight(), row.maximumHeight()));
}

// Null for an invalid index. The pointer leads into the model's own list, so it must not be kept
// past the next change of the rows.
const InboxMessage *transcriptMessage(const QModelIndex &index)
{
    return reinterpret_cast<const InboxMessage *>(index.data(TranscriptModel::MessageRole).value<quintptr>());
}

QFont transcriptSmallFont(QFont font)
{
    // A 10 point font becomes 8, an 8 point one stays at 7 instead of 6.4. A font sized in pixels
    // reports -1 and gets 7 as well.
    font.setPointSizeF(std::max(7.0, font.pointSizeF() * 0.8));
    return font;
}

} // namespace

// ---- TranscriptPictures ----------------------------------------------------------------------

TranscriptPictures &TranscriptPictures::instance()
{
    // One store for all transcripts, made on first use, so a picture fetched for one view serves
    // the others.
    static TranscriptPictures pictures;
    return pictures;
}

namespace {

// Null for an empty path or a file that does not read as a picture, which fetch() counts as a
// failure.
QPixmap transcriptPictureFrom(const QString &path)
{
    QPixmap pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    // Kept at the bubble's width: a long conversation holds many.
    if (!pixmap.isNull() && pixmap.width() != TranscriptDelegate::ImageWidth)
        pixmap = pixmap.scaledToWidth(TranscriptDelegate::ImageWidth, Qt::SmoothTransformation);
    // The middle is kept: a picture 100 too high after scaling loses 50 at the top and 50 at the
    // bottom.
    if (pixmap.height() > TranscriptDelegate::ImageMaxHeight)
        pixmap = pixmap.copy(0, (pixmap.height() - TranscriptDelegate::ImageMaxHeight) / 2, pixmap.width(),
                             TranscriptDelegate::ImageMaxHeight);
    return pixmap;
}

} // namespace

// Looks in memory, then on disk, then starts a fetch. A null picture means that it failed or is on
// its way; in the second case `arrived` follows and the row is painted again.
QPixmap TranscriptPictures::picture(const QString &folder, const QString &address)
{
    // A failed address is not tried again until clear(), or each repaint of its row would start
    // another fetch.
    if (address.isEmpty() || m_failed.contains(address))
        return {};
    const auto known = m_pictures.constFind(address);
    if (known != m_pictures.constEnd())
        return *known;
    if (const QPixmap stored = transcriptPictureFrom(ChatMedia::cached(folder, address)); !stored.isNull()) {
        // Kept in memory so that later paints neither read nor scale the file again.
        m_pictures.insert(address, stored);
        return stored;
    }
    fetch(folder, address);
    return {};
}

// Forgetting the failures lets the next paint try them again. Fetches under way stay in m_pending,
// so that paint does not start them twice.
void TranscriptPictures::clear()
{
    m_pictures.clear();
    m_failed.clear();
}

void TranscriptPictures::fetch(const QString &folder, const QString &address)
{
    // A row may be painted many times while its picture is on the way; one fetch serves them all.
    if (m_pending.contains(address))
        return;
    m_pending.insert(address);
    // The coroutine takes its values as parameters, which are copied into its frame. Captures
    // would live in the lambda object, which is gone once this statement ends, while the coroutine
    // is still waiting.
    [](QPointer<TranscriptPictures> self, QString folder, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, address);
        // The store may have been destroyed during the wait; nothing of it may be touched before
        // this check.
        if (!self)
            co_return;
        self->m_pending.remove(address);
        const QPixmap pixmap = transcriptPictureFrom(fetched.path);
        if (pixmap.isNull())
            self->m_failed.insert(address);
        else
            self->m_pictures.insert(address, pixmap);
        // Sent after a failure too, so that the placeholder can be repainted with its strike. The
        // sets are already up to date when the listeners ask.
        Q_EMIT self->arrived(address);
    }(this, folder, address);
}

// ---- TranscriptModel -------------------------------------------------------------------------

TranscriptModel::TranscriptModel(QString languageKey, QObject *parent)
    : QAbstractListModel(parent)
    , m_languageKey(std::move(languageKey))
{
    // Without open settings there is nothing to read or follow; followKey() then gives no key and
    // rows have no second line.
    if (!Settings::isOpen())
        return;
    // An empty key means that received texts are not translated here; sent ones can still show
    // their original.
    if (!m_languageKey.isEmpty())
        m_language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
    connect(&Settings::box(), &Box::changed, this, &TranscriptModel::settingsChanged);
}

// A run is a stretch of messages in one direction. Received, received, sent, received gives the
// marks true, false, true, true.
void TranscriptModel::markRuns(QList<InboxMessage> &oldestFirst)
{
    for (int i = 0; i < oldestFirst.size(); ++i)
        oldestFirst[i].runStart = i == 0 || oldestFirst.at(i).incoming != oldestFirst.at(i - 1).incoming;
}

// The settings key that holds a message's second line: for a sent text its original, for a
// received one its translation into the current language. An empty key means that the row has no
// second line.
QString TranscriptModel::followKey(const InboxMessage &message) const
{
    if (message.kind != InboxMessage::Kind::Text || message.text.isEmpty() || !Settings::isOpen())
        return {};
    if (!message.incoming)
        return Topic::sendTrOrigin(message.text);
    return m_languageKey.isEmpty() ? QString() : Topic::msgTrId(message.text, m_language);
}

QString TranscriptModel::secondLineOf(const InboxMessage &message) const
{
    const QString key = followKey(message);
    if (key.isEmpty())
        return {};
    // Such a text shows the notice in place of a translation. The test comes after the key's, so a
    // transcript without a language shows no notice.
    if (message.incoming && TranslationRequests::tooLong(message.text))
        return S::trTooLong(TranslationRequests::MaxTextLength);
    const QString second = Settings::box().get(key).toString();
    // A second line equal to the text would only repeat it, so it is left out.
    return second == message.text ? QString() : second;
}

// Indexes the rows from `from` on. Appending does not move older rows, so their entries stay
// valid; after a reset the map has to be emptied first.
void TranscriptModel::follow(int from)
{
    for (int i = from; i < m_rows.size(); ++i) {
        const QString key = followKey(m_rows.at(i));
        if (!key.isEmpty())
            m_rowByFollowKey.insert(key, i);
    }
}

void TranscriptModel::setMessages(const QList<InboxMessage> &newestFirst)
{
    // The adapter's order is turned round: row 0 is the oldest message and the last row the
    // newest.
    QList<InboxMessage> next(newestFirst.crbegin(), newestFirst.crend());
    // Done before the comparisons below, because the stored rows carry their marks already.
    markRuns(next);
    const qsizetype old = m_rows.size();
    // The usual change: new messages after unchanged ones (the oldest and the newest old row are
    // the same; a changed row in between comes with a reload of its own). Only the new rows are
    // added (the first of them may start or continue a run, which the old rows do not depend on).
    if (old > 0 && next.size() > old && next.at(old - 1) == m_rows.at(old - 1) && next.front() == m_rows.front()) {
        // The last row is inclusive: going from 3 rows to 5 announces rows 3 to 4.
        beginInsertRows({}, int(old), int(next.size() - 1));
        for (qsizetype i = old; i < next.size(); ++i) {
            // m_second runs parallel to m_rows, one entry per row. Both must have grown before
            // endInsertRows(), when the view starts to ask for the new rows.
            m_second.append(secondLineOf(next.at(i)));
            m_rows.append(next.at(i));
        }
        follow(int(old));
        endInsertRows();
        return;
    }
    // An unchanged reading must not reset the model: the view drops its row widgets on a reset and
    // makes them again.
    if (next == m_rows)
        return;
    // Everything else lands here, such as older messages put in front, removed ones or a changed
    // first or last row.
    beginResetModel();
    m_rows = std::move(next);
    m_second.clear();
    m_second.reserve(m_rows.size());
    for (const InboxMessage &message : std::as_const(m_rows))
        m_second.append(secondLineOf(message));
    // The old row numbers no longer hold.
    m_rowByFollowKey.clear();
    follow(0);
    endResetModel();
}

void TranscriptModel::settingsChanged(const QStringList &keys)
{
    if (!m_languageKey.isEmpty() && keys.contains(m_languageKey)) {
        // Another language: every received text has another translation key.
        m_language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
        // The keys of received texts contain the language, so the old ones would no longer match a
        // stored translation.
        m_rowByFollowKey.clear();
        follow(0);
        for (int i = 0; i < m_rows.size(); ++i)
            m_second[i] = secondLineOf(m_rows.at(i));
        // Without rows, index(-1) would be invalid.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size() - 1)));
        // The second lines have just been read anew, which covers any translation among the same
        // `keys`.
        return;
    }
    for (const QString &key : keys) {
        const auto found = m_rowByFollowKey.constFind(key);
        if (found == m_rowByFollowKey.cend())
            continue;
        const int row = found.value();
        // Worked out by secondLineOf() and not read from the key directly, so that the rules for
        // long and equal texts hold here too.
        const QString second = secondLineOf(m_rows.at(row));
        // A row is announced only when its line differs, which spares the view a new layout.
        if (second != m_second.at(row)) {
            m_second[row] = second;
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
}

int TranscriptModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TranscriptModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const InboxMessage &message = m_rows.at(index.row());
    switch (role) {
    case MessageRole:
        // The address of the stored message, not a copy. It holds until the rows change, so a
        // reader uses it at once.
        return QVariant::fromValue(quintptr(&message));
    case SecondLineRole:
        return m_second.at(index.row());
    case Qt::DisplayRole:
        return message.text;
    default:
        return {};
    }
}

// ---- TranscriptDelegate ----------------------------------------------------------------------

int TranscriptDelegate::knownPictureHeight(const InboxMessage &message)
{
    // Only what is in memory: measuring never starts a fetch.
    const QPixmap picture = TranscriptPictures::instance().knownPicture(message.text);
    return picture.isNull() ? 0 : picture.height();
}

// The sizes of the two texts, without padding. sizeHint(), bubbleRect() and through it paint()
// build on these numbers, so the height given to a row matches what is drawn in it.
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
    // Own rows are widgets and other kinds draw no bubble, so both measure as empty.
    if (message.kind != InboxMessage::Kind::Text)
        return m;
    // The waiting note stands beside the bubble and takes its width from the text's room.
    const int waiting =
        message.waiting ? QFontMetrics(transcriptSmallFont(font)).horizontalAdvance(S::wattingExec()) + TrWaitingGap : 0;
    // At a width of 400 with no note this is 400 - 20 - 30 - 6 - 18 - 40 = 286, unless MaxBubble
    // sets a lower limit. At 100 it would be -14, and the lower bound of 60 applies.
    const int room = std::clamp(width - 2 * TrSide - TrAvatar - TrAvatarGap - 2 * TrPadX - waiting - 40, 60, MaxBubble - 2 * TrPadX);
    const QFontMetrics fm(font);
    // The rectangle is as good as endless in height, so the text wraps at `room` and is measured
    // whole. It must be the same PlainText::bubble() text that paint() draws.
    m.text = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, PlainText::bubble(message.text)).size();
    if (!second.isEmpty())
        m.second = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, PlainText::bubble(second)).size();
    return m;
}

// Puts a row widget's real height in place of the estimate; true means that a layout is due. A key
// not measured yet or a height taken at another width is ignored, because sizeHint() will work
// that row out anew.
bool TranscriptDelegate::remeasured(const QString &key, int width, int height)
{
    const auto found = m_heights.find(key);
    if (found == m_heights.end() || found->width != width || found->height == height)
        return false;
    found->height = height;
    return true;
}

// Heights are cached by the message's key, since a layout asks for every row. An entry is worked
// out again when the width, the second line or the picture's height differs.
QSize TranscriptDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const InboxMessage *message = transcriptMessage(index);
    if (!message)
        return {0, 0};
    const QString second = index.data(TranscriptModel::SecondLineRole).toString();
    const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget);
    // The viewport's width is the one the rows get, and remeasured() compares against it. The
    // option's width and then 600 serve a call without a view.
    const int width = area ? area->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 600);
    // A key seen for the first time gets an empty entry, whose height 0 stands for "not measured"
    // and leads to a measurement below.
    Cached &cached = m_heights[message->key];
    if (message->kind == InboxMessage::Kind::Own) {
        // An estimate until the widget exists. At the same width the entry is left alone, so the
        // height set by remeasured() is kept. At least 1, because 0 would read as not measured.
        if (cached.width != width || cached.height == 0)
            cached = {width, {}, 0, std::max(1, m_rows ? m_rows->estimate(*message, width) : TrBelow)};
        return {width, cached.height};
    }
    const int picture = message->kind == InboxMessage::Kind::Image ? knownPictureHeight(*message) : 0;
    if (cached.width != width || cached.second != second || cached.picture != picture || cached.height == 0) {
        const Measure m = measure(*message, second, width, option.font);
        // A run's first message with 16 of text takes 5 + 4 + 12 + 16 = 37; a second line of 16
        // adds 7 + 16 and makes it 60.
        int height = TrBelow + (message->runStart ? TrRunGap : 0);
        if (message->kind != InboxMessage::Kind::Other)
            height += 2 * TrPadY + m.text.height() + (m.second.isEmpty() ? 0 : TrRule + m.second.height());
        // A bubble row is at least 30 + 5 = 35 high, to hold the partner's mark and the margin
        // under it.
        cached = {width, second, picture, std::max(height, message->kind == InboxMessage::Kind::Other ? TrBelow : TrAvatar + TrBelow)};
    }
    return {width, cached.height};
}

// Where the bubble lies inside its row, for painting and for clicks alike. Kinds without a bubble
// give an empty rectangle, which contains no point.
QRect TranscriptDelegate::bubbleRect(const QRect &row, const QModelIndex &index, const QFont &font) const
{
    const InboxMessage *message = transcriptMessage(index);
    if (!message || message->kind == InboxMessage::Kind::Other || message->kind == InboxMessage::Kind::Own)
        return {};
    const Measure m = measure(*message, index.data(TranscriptModel::SecondLineRole).toString(), row.width(), font);
    // The wider of the two texts decides, so a short message with a long translation gets a wide
    // bubble.
    const int w = std::max(m.text.width(), m.second.width()) + 2 * TrPadX;
    const int h = 2 * TrPadY + m.text.height() + (m.second.isEmpty() ? 0 : TrRule + m.second.height());
    const int top = row.top() + (message->runStart ? TrRunGap : 0);
    const int left = message->incoming ? row.left() + TrSide + TrAvatar + TrAvatarGap : row.right() - TrSide - w;
    return {left, top, w, h};
}

void TranscriptDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const InboxMessage *message = transcriptMessage(index);
    // An own row is its widget, placed over the row by the view.
    if (!message || message->kind == InboxMessage::Kind::Other || message->kind == InboxMessage::Kind::Own)
        return;
    const QString second = index.data(TranscriptModel::SecondLineRole).toString();
    const QRect bubble = bubbleRect(option.rect, index, option.font);
    // The view uses one painter for its rows; the fonts, pens and clip set here must not reach the
    // next one.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setFont(option.font);

    // The partner's mark beside a received run (every received picture has one).
    if (message->incoming && (message->runStart || message->kind == InboxMessage::Kind::Image)) {
        const QRect mark(option.rect.left() + TrSide, bubble.top(), TrAvatar, TrAvatar);
        // Until the partner's picture can be painted, a coloured disc with the first letter of the
        // name stands in.
        if (!AvatarPictures::instance().paint(p, mark, m_partnerPicture)) {
            p->setPen(Qt::NoPen);
            // A partner keeps the colour the settings gave the name (a fixed one without the settings).
            p->setBrush(Settings::isOpen() ? ChatPalette::colorByMsg(m_partner.isEmpty() ? QStringLiteral("?") : m_partner)
                                           : ChatPalette::Media);
            p->drawEllipse(mark);
            p->setPen(Qt::white);
            p->drawText(mark, Qt::AlignCenter, m_partner.left(1).toUpper());
        }
    }

    // The bubble, with a tail at its top corner when it starts a run.
    QPainterPath path;
    path.addRoundedRect(bubble, 8, 8);
    if (message->runStart) {
        // The tail reaches 7 beyond the bubble's side and 10 down it. Its top edge runs 10 into
        // the bubble, so it also covers the rounded corner.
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
        // United, not added: with the path's default odd-even fill the part where the two overlap
        // would stay unpainted.
        path = path.united(tail);
    }
    p->setPen(Qt::NoPen);
    p->setBrush(message->incoming ? ChatPalette::Incoming : ChatPalette::Outgoing);
    p->drawPath(path);

    // Takes off the padding that the measured size had added, which leaves the area of the texts
    // or the picture.
    const QRect inner = bubble.adjusted(TrPadX, TrPadY, -TrPadX, -TrPadY);
    if (message->kind == InboxMessage::Kind::Image) {
        // Painting a row is what fetches its picture: only rows in view ever ask.
        const QPixmap picture = TranscriptPictures::instance().picture(message->folder, message->text);
        if (!picture.isNull()) {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(inner), 4, 4);
            // The pixmap has square corners; the clip rounds them like the placeholder's.
            p->setClipPath(rounded);
            p->drawPixmap(inner.topLeft(), picture);
            // Clipping is switched off again at once, since what follows is drawn outside the
            // picture's area.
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
        // boundingRect() is only as wide as the wrapped lines; the full width lets a sent text
        // align to the bubble's right side.
        textRect.setWidth(inner.width());
        p->drawText(textRect, Qt::TextWordWrap | (message->incoming ? Qt::AlignLeft : Qt::AlignRight), shown);
        if (!second.isEmpty()) {
            // The rule lies 7 / 2 + 1 = 4 under the text and the second line starts 3 below it,
            // together the 7 of TrRule.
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
        // Ends TrWaitingGap before the bubble, in the room that measure() kept free for it.
        p->drawText(QRect(bubble.left() - TrWaitingGap - w, bubble.top(), w, bubble.height()), Qt::AlignVCenter | Qt::AlignRight, S::wattingExec());
    }
    p->restore();
}

// ---- TranscriptView --------------------------------------------------------------------------

TranscriptView::TranscriptView(QString languageKey, QWidget *parent)
    : QListView(parent)
    , m_model(new TranscriptModel(std::move(languageKey), this))
    , m_delegate(new TranscriptDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // Rows can be higher than the pane, and scrolling by whole rows would jump over parts of them.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row heights depend on the width, so a resize has to lay the rows out again.
    setResizeMode(Adjust);
    setUniformItemSizes(false);
    // The chat's background picture, repeated behind the rows.
    QPalette pal = palette();
    pal.setBrush(QPalette::Base, QBrush(QPixmap::fromImage(ChatPalette::wallpaper())));
    pal.setBrush(QPalette::Window, pal.brush(QPalette::Base)); // behind the free space above
    setPalette(pal);
    setAutoFillBackground(true);
    viewport()->setPalette(pal);
    // The rows' area shows the view's own wallpaper through it, so the picture runs on from the
    // free space above a short conversation without a seam.
    viewport()->setAutoFillBackground(false);

    connect(&TranscriptPictures::instance(), &TranscriptPictures::arrived, this, &TranscriptView::pictureArrived);
    // Rows read again from scratch: their widgets are made again as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        for (QWidget *gone : std::as_const(m_rowWidgets)) {
            // Hidden at once, because the deletion waits for the event loop and the old widget
            // would stay over the new rows until then.
            gone->hide();
            gone->deleteLater();
        }
        m_rowWidgets.clear();
        placeRowsSoon();
    });
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, [this](const QString &address) {
        // The mark has a fixed size, so a repaint is enough and no row is measured again.
        if (address == m_delegate->partnerPicture())
            viewport()->update();
    });
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        // Within 4 pixels of the end counts as the bottom.
        m_atBottom = value >= bar->maximum() - 4;
        // While the view moves the bar itself, m_following is set, so that `touched` stands for
        // the operator's scrolling.
        if (!m_following)
            Q_EMIT touched();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        m_following = true;
        // When the range grows, m_atBottom still tells where the view stood before; a view at the
        // end follows the new end, one scrolled up stays where it is.
        if (m_atBottom)
            bar->setValue(max);
        m_following = false;
    });
}

void TranscriptView::setRows(std::shared_ptr<TranscriptRows> rows)
{
    // The viewport is told when one of its child widgets wants another size; eventFilter() listens
    // for that.
    viewport()->installEventFilter(this);
    // The rows' widgets draw their texts as on any other page (a Base background would give
    // their labels the Text colour, over the WindowText their palettes and the style sheet set);
    // the Window brush is the same wallpaper.
    viewport()->setBackgroundRole(QPalette::Window);
    // The widgets of the former `rows` go first, so that placeRows() asks the new one for those in
    // view.
    qDeleteAll(m_rowWidgets);
    m_rowWidgets.clear();
    m_delegate->setRows(std::move(rows));
    placeRowsSoon();
}

void TranscriptView::placeRowsSoon()
{
    // Several requests in one turn of the event loop end in one placement. Without a rows object
    // there are no widgets to place.
    if (m_placeQueued || !m_delegate->rows())
        return;
    m_placeQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_placeQueued = false;
        placeRows();
    });
}

// One signal for row 0 is enough: the view answers it by laying out the whole list, whichever row
// it names.
void TranscriptView::relayout()
{
    // The view lays its rows out again on the next turn of the event loop.
    if (m_model->rowCount() > 0)
        Q_EMIT m_delegate->sizeHintChanged(m_model->index(0, 0));
}

// Gives the own rows in view their widgets, reusing those already there, and takes back the rest.
// A height that differs from the cached one causes a new layout, which places the rows again; this
// ends once the heights agree.
void TranscriptView::placeRows()
{
    TranscriptRows *rows = m_delegate->rows();
    if (!rows)
        return;
    bool changed = false;
    QHash<QString, QWidget *> kept;
    const QRect area = viewport()->rect();
    // Starts at the row at the viewport's top edge. If no row is found there, the scan starts at 0
    // and passes over the rows above the view.
    QModelIndex index = indexAt(QPoint(area.left() + 1, area.top()));
    int row = index.isValid() ? index.row() : 0;
    for (; row < m_model->rowCount(); ++row) {
        const QModelIndex at = m_model->index(row, 0);
        const QRect rect = visualRect(at);
        if (rect.top() > area.bottom())
            break;
        if (rect.bottom() < area.top())
            continue;
        const InboxMessage &message = m_model->at(row);
        if (message.kind != InboxMessage::Kind::Own)
            continue;
        // Taking the widget out leaves in m_rowWidgets just those whose rows are no longer in
        // view.
        QWidget *widget = m_rowWidgets.take(message.key);
        if (!widget) {
            widget = rows->row(message, viewport());
            // No widget for this message: the row stays as blank space, and the next placement
            // asks again.
            if (!widget)
                continue;
            // Lets eventFilter() find the row's key from the widget alone.
            widget->setProperty("transcriptKey", message.key);
            widget->installEventFilter(this);
        }
        // The geometry comes before the measuring, so that the widget's contents have been laid
        // out at the row's width.
        widget->setGeometry(rect);
        widget->show();
        kept.insert(message.key, widget);
        // remeasure() stands on the left of the `||`: the other way round, the first changed row
        // would keep the later ones from being measured.
        changed = remeasure(message.key, widget) || changed;
    }
    // Rows out of view give their widgets back.
    for (QWidget *gone : std::as_const(m_rowWidgets)) {
        gone->hide();
        gone->deleteLater();
    }
    m_rowWidgets = std::move(kept);
    // Rows whose widgets came out taller or shorter than measured are laid out again together,
    // once: a layout measures every row of the transcript.
    if (changed)
        relayout();
}

bool TranscriptView::eventFilter(QObject *watched, QEvent *event)
{
    // A row's widget whose content changed its size (a picture came, a text wrapped anew): the
    // row takes the new height. The widget hears of its layout's change, the viewport of the
    // widget's own.
    if (event->type() == QEvent::LayoutRequest && !m_rowWidgets.isEmpty()) {
        bool changed = false;
        if (watched == viewport()) {
            // The viewport's event does not say which child caused it, so the placed widgets are
            // all measured.
            for (auto it = m_rowWidgets.cbegin(); it != m_rowWidgets.cend(); ++it)
                changed = remeasure(it.key(), it.value()) || changed;
        } else if (auto *widget = qobject_cast<QWidget *>(watched)) {
            const QString key = widget->property("transcriptKey").toString();
            // A widget that has lost its row, and waits for its deletion, is ignored.
            if (m_rowWidgets.value(key) == widget)
                changed = remeasure(key, widget);
        }
        if (changed)
            relayout();
    }
    return QListView::eventFilter(watched, event);
}

bool TranscriptView::remeasure(const QString &key, QWidget *widget)
{
    const int width = viewport()->width();
    // The width is the one sizeHint() used, or the delegate would refuse the height. At least 1,
    // as 0 means not measured in its cache.
    return m_delegate->remeasured(key, width, std::max(1, transcriptRowHeight(*widget, width)));
}

void TranscriptView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Placed at once and not queued, so that a row scrolled into view does not first show up
    // empty.
    placeRows();
}

void TranscriptView::updateGeometries()
{
    QListView::updateGeometries();
    // A layout may have moved or resized rows, so the widgets have to follow. Queued, because a
    // layout may come here more than once.
    placeRowsSoon();
}

// Keeps a short conversation at the pane's bottom with a margin above it. With 500 available, rows
// of 180 together get a margin of 320, while rows of 640 get none.
void TranscriptView::anchorBottom()
{
    // The view's own height and not the viewport's, which the margin set here has already made
    // smaller.
    const int available = height() - 2 * frameWidth();
    int content = 0;
    // Stops once the rows fill the pane; a long conversation is not measured to its end.
    for (int row = 0; row < m_model->rowCount() && content < available; ++row)
        content += sizeHintForIndex(m_model->index(row, 0)).height();
    const int top = std::max(0, available - content);
    // Setting margins resizes the viewport, which leads back here through resizeEvent(); the
    // comparison ends that circle.
    if (top != viewportMargins().top())
        setViewportMargins(0, top, 0, 0);
}

void TranscriptView::pictureArrived(const QString &address)
{
    bool changed = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const InboxMessage &message = m_model->at(row);
        // An image message carries its picture's address as its text. The same picture may stand
        // in several rows, so the search goes on after a match.
        if (message.kind == InboxMessage::Kind::Image && message.text == address) {
            Q_EMIT m_delegate->sizeHintChanged(m_model->index(row, 0));
            changed = true;
        }
    }
    if (changed)
        anchorBottom();
}

void TranscriptView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Deferred, since a new margin would resize the viewport again in the middle of this resize.
    QTimer::singleShot(0, this, &TranscriptView::anchorBottom);
}

void TranscriptView::setMessages(const QList<InboxMessage> &newestFirst)
{
    // The bar moves while the rows change; the flag keeps that from being reported as the
    // operator's touch.
    m_following = true;
    m_model->setMessages(newestFirst);
    anchorBottom();
    // New messages pull the view along only if it stood at the end; an operator reading further up
    // is not moved.
    if (m_atBottom)
        scrollToBottom();
    m_following = false;
    placeRowsSoon();
}

void TranscriptView::mousePressEvent(QMouseEvent *event)
{
    // A press counts as a touch even where nothing scrolls.
    Q_EMIT touched();
    QListView::mousePressEvent(event);
}

void TranscriptView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // The row spans the whole width, so the point is tested against the bubble itself; a click
    // beside it is not reported. For an image the text sent on is the picture's address.
    if (index.isValid() && m_delegate->bubbleRect(visualRect(index), index, font()).contains(event->position().toPoint()))
        Q_EMIT bubbleClicked(m_model->at(index.row()).text);
    QListView::mouseReleaseEvent(event);
}
