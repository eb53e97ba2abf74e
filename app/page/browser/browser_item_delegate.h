// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "device_filter.h"
#include "kit/theme/icon_fonts.h"

#include <QByteArray>
#include <QCache>
#include <QFontMetrics>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <QTimer>

#include <chrono>
#include <initializer_list>
#include <optional>

class QListView;

// Paints one device row (a card of 100 px: platform, name, host or nick, index circle, status
// line with the delay badge) from the stored record, and tells which part a click hit. Painted rows
// are kept as pictures while what they show stays the same, so scrolling copies them.
class BrowserItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 100;

    enum class Part {
        Row,
        Index,
        Proxy,
        Badge,
        Label
    };
    struct Geometry
    {
        QRect card, index, proxy, badge;
    };
    // Where the parts of a row lie; the badge's width follows its text.
    static Geometry geometry(const QRect &rect, const QString &badgeText);

    explicit BrowserItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The row's leading mark: the platform's glyph (its picture, else its letter, when it has none)
    // in a light circle, and the address of the account's picture that lies over it (empty: none).
    struct Lead
    {
        char32_t glyph = 0;
        QString picture;
        QString letter;
        QString avatar;
    };
    static Lead leadOf(const BrowserModel &device);

    // The mark of where the device is hosted: a laptop on this computer, a cast elsewhere.
    static Icons::FaceGlyph hostMark(bool local);

    // Which part of the row at rect lies under pos.
    static Part hit(qint64 id, const QRect &rect, const QPoint &pos);
    // Where the marks with tool tips of their own lie: the label's chip and the host mark of the
    // subtitle and the status line's marks and start time (empty where the row shows none).
    struct Marks
    {
        QRect label, host, block, market, online, task, time;
    };
    static Marks marks(const BrowserModel &device, const Geometry &geometry, const std::optional<QString> &label);
    // The tool tip of what lies under pos in the row at rect; empty where nothing there has one.
    static QString tipAt(qint64 id, const QRect &rect, const QPoint &pos);
    // How long the pointer rests on a row's start time before its tip shows; the other marks'
    // tips come after the toolkit's own delay.
    static constexpr std::chrono::milliseconds StartTimeTipWait{1000};
    // Whether pos lies on the start time of the row at rect.
    static bool onStartTime(qint64 id, const QRect &rect, const QPoint &pos);
    // Follows the pointer over the view's rows, whose delegate this is, for the start time's tip.
    void follow(QListView *view);
    // The device's name in the room its title leaves: cut with "…", and "…" alone where the room
    // is narrower than that.
    static QString cutName(const QFontMetrics &metrics, const QString &name, int width);

Q_SIGNALS:
    void clicked(qint64 id, BrowserItemDelegate::Part part);

private:
    friend class BrowserRowPointer;
    // The pointer moved to pos (on no row's start time: the wait for its tip stops) or left.
    void pointerAt(QListView *view, const QPoint &pos);
    void pointerLeft();
    // The pointer came on the start time of row id at pos: the wait for its tip starts.
    void waitForStartTimeTip(QListView *view, qint64 id, const QPoint &pos);
    void showStartTimeTip();

    // What a row shows beside its record.
    struct RowLook
    {
        DelayBadge badge;
        bool chosen = false;
        bool local = false;
        std::optional<QString> label;
        Lead lead;
        bool avatarShown = false; // the account's picture is at hand
        QString publicMark; // empty: not a public page
    };
    static void paintRow(QPainter *p, const QRect &rect, const BrowserModel &d, const RowLook &look);
    // What every row of a size shows: its card, the lead's disc, the index's circle, the divider.
    static void paintCard(QPainter *p, const QRect &rect, bool chosen);
    static QRect leadRect(const QRect &card);
    // The blank card on the ground, painted once for the rows (one for the chosen row).
    const QPixmap &blankRow(const QSize &size, qreal ratio, const QColor &ground, bool chosen) const;
    // The key of a row's picture: everything it shows.
    const QByteArray &rowKey(std::initializer_list<qint64> numbers, std::initializer_list<QStringView> texts) const;

    // About two screens of rows at the largest sizes.
    static constexpr int RowPicturesKiB = 16 * 1024;
    mutable QCache<QByteArray, QPixmap> m_rows;
    mutable QByteArray m_key;
    struct Blank
    {
        QSize size;
        qreal ratio = 0;
        QColor ground;
        QPixmap picture;
    };
    mutable Blank m_blank[2];

    // The start time's tip: the row whose start time the pointer rests on (0: none), where, and
    // whether it has rested there for the wait.
    QTimer m_startTimeWait;
    QPointer<QListView> m_tipView;
    qint64 m_tipRow = 0;
    QPoint m_tipAt;
    bool m_tipDue = false;
};
