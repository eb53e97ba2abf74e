// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "transcript_pictures.h"
#include "transcript_rows.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class QAbstractScrollArea;

#include <memory>

// How a transcript marks its runs. By default a run's first bubble has a tail at its top and a
// received run the partner's picture (or initial) beside it, and a sent run no picture. A chat
// that reads from the bottom up (the assistant's) marks a run's last bubble instead: the tail at
// its bottom corner and the sender's picture beside it, its foot level with the bubble's.
struct TranscriptLook
{
    enum class RunMark {
        FirstTop,
        LastBottom
    };
    RunMark mark = RunMark::FirstTop;
    QPixmap partnerFace{}; // beside a received run in place of the partner's picture; none: that picture
    QPixmap ownFace{};     // beside a sent run; none: no picture on that side
    // Free space above the oldest message, scrolled with the rows (it shows once the transcript is
    // scrolled to its top).
    int roomAboveOldest = 0;
};

// Paints one message: its bubble (tail on the marked message of a run), the text and the line
// under it, the waiting mark beside a sent message, the senders' pictures as the look says. Heights
// are measured once per message, second line and width.
class TranscriptDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width the rows of a transcript are measured at: the viewport's width with its vertical
    // scroll bar shown, whether it shows or not. A long chat's first layout comes before the bar,
    // and measuring at the width without it would measure every row again once the bar shows.
    int rowWidth(const QAbstractScrollArea &area) const;

    static constexpr int MaxBubble = 380;
    static constexpr int PictureSize = 30; // a sender's picture beside a run
    static constexpr int ImageWidth = TranscriptPictures::Width;
    static constexpr int ImageMaxHeight = TranscriptPictures::MaxHeight; // taller pictures show their middle
    // The tallest row: the list view keeps each row's size in 16 bits, and a taller row's rectangle
    // is cut there while the rows under it still move down by its whole height. Such a row (an
    // estimate gone wild) would never count as in view, so its widget would never be made.
    static constexpr int MaxRowHeight = 32767;

    // Who draws the rows of the inbox's own kinds (none: such rows stay empty).
    void setRows(std::shared_ptr<TranscriptRows> rows) { m_rows = std::move(rows); }
    TranscriptRows *rows() const { return m_rows.get(); }
    // An own row's widget took another height at the width: the row follows it.
    bool remeasured(const QString &key, int width, int height);
    // The transcript holds this many rows now: the answers by row past them go.
    void rowCountChanged(int count)
    {
        if (m_byRow.size() > count)
            m_byRow.resize(count);
    }
    // The interface language changed: the rows beside "Waiting for execution" are measured again
    // (the words take another width, and so leave the text another room).
    void languageChanged();
    void setPartnerName(const QString &name) { m_partner = name; }
    // The address of the partner's picture, shown beside a received run in place of the initial.
    void setPartnerPicture(const QString &address) { m_partnerPicture = address; }
    const QString &partnerPicture() const { return m_partnerPicture; }
    void setLook(TranscriptLook look) { m_look = std::move(look); }
    const TranscriptLook &look() const { return m_look; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The bubble's rectangle within the row's rectangle.
    QRect bubbleRect(const QRect &row, const QModelIndex &index, const QFont &font) const;
    // Where the sender's picture is painted within the row's rectangle; empty where the row has none.
    QRect pictureRect(const QRect &row, const QModelIndex &index, const QFont &font) const;
    // The free space at the top of the row's rectangle (the look's room above the oldest message).
    int roomAbove(const QModelIndex &index) const { return index.row() == 0 ? m_look.roomAboveOldest : 0; }

private:
    struct Measure
    {
        QSize text;
        QSize second;
    };
    Measure measure(const InboxMessage &message, const QString &second, int width, const QFont &font) const;
    static int knownPictureHeight(const InboxMessage &message);

    // Whether the row is the marked one of its run: its first, or its last for a look that marks
    // the last.
    bool marksRun(const QModelIndex &index, const InboxMessage &message) const;

    std::shared_ptr<TranscriptRows> m_rows;
    TranscriptLook m_look;
    QString m_partner;
    QString m_partnerPicture;
    // A row's height, by the row's key: kept over a reload of the rows, measured again only for a
    // row whose text, waiting mark, run start, second line or picture changed, and for all at another width.
    struct Cached
    {
        int width = -1;
        QString text;
        bool waiting = false;
        bool runStart = false;
        QString second;
        int picture = 0; // the picture's height when it was measured (0: none yet)
        int height = 0;
        int row = -1; // the row it last answered for (its entry in m_byRow)
    };
    mutable QHash<QString, Cached> m_heights;
    // The answer of the last layout by row, for as long as the row shows the same message: a layout
    // asks every row for its height, and most answer here without a lookup by key.
    struct RowAnswer
    {
        QString key;
        QString text;
        QString second;
        int width = -1;
        int picture = 0;
        int height = 0;
        bool waiting = false;
        bool runStart = false;
    };
    mutable QList<RowAnswer> m_byRow;
    // rowWidth's last answer: a layout asks it for every row, and a scroll bar's size hint is
    // worked out from its style each time.
    struct RowWidth
    {
        int viewport = -1; // the viewport's width without the bar
        int width = 0;
    };
    mutable RowWidth m_rowWidth;
    QSize measured(const InboxMessage &message, const QString &second, int row, int width, const QFont &font) const;
};
