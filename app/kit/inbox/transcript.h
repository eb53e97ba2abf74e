// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QListView>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

// The rows of an inbox's own message kinds (InboxMessage::Kind::Own): each is a widget with its
// controls (a player, a map, open and copy buttons), made only while the row is in view and
// released once it leaves it. A row not made yet has the height the hook estimates; once made it
// takes its widget's height (making a widget only to measure it would fetch the media of rows
// never shown).
class TranscriptRows
{
public:
    virtual ~TranscriptRows() = default;
    // The row's widget, a transcript's width wide.
    virtual QWidget *row(const InboxMessage &message, QWidget *parent) = 0;
    // The row's likely height at the width, before its widget was made.
    virtual int estimate(const InboxMessage &message, int width) const
    {
        Q_UNUSED(message);
        Q_UNUSED(width);
        return 60;
    }
};

// The pictures of the transcripts, fetched through the chat media cache only when a row showing
// one is painted, and kept in memory at the transcript's width. A picture that cannot be had is
// remembered and not asked for again; views repaint their rows through `arrived`.
class TranscriptPictures : public QObject
{
    Q_OBJECT
public:
    static TranscriptPictures &instance();

    // The picture at the bubble's width, or a null pixmap while it is on its way (the first ask
    // starts the fetch) or missing.
    QPixmap picture(const QString &folder, const QString &address);
    bool missing(const QString &address) const { return m_failed.contains(address); }
    // The picture if it is in memory; never fetches.
    QPixmap knownPicture(const QString &address) const { return m_pictures.value(address); }
    // Forgets everything (tests).
    void clear();

Q_SIGNALS:
    void arrived(const QString &address);

private:
    void fetch(const QString &folder, const QString &address);

    QHash<QString, QPixmap> m_pictures;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
};

// The messages of one chat as rows, oldest first (the view shows the newest at the bottom). Each
// row keeps the line shown under its text: the cached translation of a received text, or the
// text as the operator wrote it before it was translated for a sent one. Setting the rows again
// inserts only the new ones when the old rows are unchanged, so a burst of incoming messages
// costs what its new rows cost.
class TranscriptModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        MessageRole = Qt::UserRole + 1, // const InboxMessage * as quintptr
        SecondLineRole,
    };

    // languageKey: the settings key of the chat's translation language (empty: no translations).
    explicit TranscriptModel(QString languageKey, QObject *parent = nullptr);

    // The rows, newest first (as the adapters give them); marks the runs.
    void setMessages(const QList<InboxMessage> &newestFirst);
    const InboxMessage &at(int row) const { return m_rows.at(row); }
    QString secondLine(int row) const { return m_second.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Sets runStart on each message that starts a run of one direction (oldest first).
    static void markRuns(QList<InboxMessage> &oldestFirst);

private:
    QString secondLineOf(const InboxMessage &message) const;
    QString followKey(const InboxMessage &message) const;
    void follow(int from);
    void settingsChanged(const QStringList &keys);

    QString m_languageKey;
    QString m_language;
    QList<InboxMessage> m_rows;
    QStringList m_second;
    QHash<QString, int> m_rowByFollowKey; // the settings key each row's second line comes from
};

// Paints one message: its bubble (tail on the first of a run), the text and the line under it,
// the waiting mark beside a sent message, the partner's picture (or initial) beside a received run. Heights
// are measured once per message, second line and width.
class TranscriptDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int MaxBubble = 380;
    static constexpr int ImageWidth = 180;
    static constexpr int ImageMaxHeight = 320; // taller pictures show their middle

    // Who draws the rows of the inbox's own kinds (none: such rows stay empty).
    void setRows(std::shared_ptr<TranscriptRows> rows) { m_rows = std::move(rows); }
    TranscriptRows *rows() const { return m_rows.get(); }
    // An own row's widget took another height at the width: the row follows it.
    bool remeasured(const QString &key, int width, int height);
    void setPartnerName(const QString &name) { m_partner = name; }
    // The address of the partner's picture, shown beside a received run in place of the initial.
    void setPartnerPicture(const QString &address) { m_partnerPicture = address; }
    const QString &partnerPicture() const { return m_partnerPicture; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The bubble's rectangle within the row's rectangle.
    QRect bubbleRect(const QRect &row, const QModelIndex &index, const QFont &font) const;

private:
    struct Measure
    {
        QSize text;
        QSize second;
    };
    Measure measure(const InboxMessage &message, const QString &second, int width, const QFont &font) const;
    static int knownPictureHeight(const InboxMessage &message);


    std::shared_ptr<TranscriptRows> m_rows;
    QString m_partner;
    QString m_partnerPicture;
    struct Cached
    {
        int width = -1;
        QString second;
        int picture = 0; // the picture's height when it was measured (0: none yet)
        int height = 0;
    };
    mutable QHash<QString, Cached> m_heights;
};

// The transcript: a list view over a TranscriptModel with its delegate, no widget per message.
// It follows new messages while it shows the newest; a click on a bubble copies its text.
class TranscriptView : public QListView
{
    Q_OBJECT
public:
    explicit TranscriptView(QString languageKey, QWidget *parent = nullptr);

    TranscriptModel *transcript() const { return m_model; }
    TranscriptDelegate *bubbles() const { return m_delegate; }
    void setMessages(const QList<InboxMessage> &newestFirst);
    // Who draws the rows of the inbox's own kinds.
    void setRows(std::shared_ptr<TranscriptRows> rows);
    // The widget of an own row while it is in view, else null.
    QWidget *rowWidget(const QString &key) const { return m_rowWidgets.value(key); }
    // The keys of the own rows that have a widget now.
    QStringList rowWidgetKeys() const { return m_rowWidgets.keys(); }

Q_SIGNALS:
    // A bubble was clicked: its text (the picture's address for a picture).
    void bubbleClicked(const QString &text);
    // The operator scrolled or clicked the transcript (not sent when it follows new rows itself).
    void touched();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A short conversation sits at the bottom, under free space, as the newest message does in a
    // long one.
    void anchorBottom();
    // A picture came: its rows take their new height.
    void pictureArrived(const QString &address);

    // Gives the own rows in view their widgets and releases the others'.
    void placeRows();
    void placeRowsSoon();
    // The own row's widget may have another height now: the row follows it; true when it changed
    // (the rows are then laid out again, once for all the rows that changed together).
    bool remeasure(const QString &key, QWidget *widget);
    // Asks the view to lay its rows out again (heights changed).
    void relayout();

    TranscriptModel *m_model;
    TranscriptDelegate *m_delegate;
    bool m_atBottom = true;
    QHash<QString, QWidget *> m_rowWidgets;
    bool m_placeQueued = false;
    bool m_following = false; // the view moves itself to keep the newest in view
};
