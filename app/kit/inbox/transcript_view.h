// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "transcript_delegate.h"
#include "transcript_model.h"
#include "transcript_rows.h"

#include <QHash>
#include <QListView>

#include <memory>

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
    // A text's bubble was clicked: its text (a click on a shown picture opens it instead).
    void bubbleClicked(const QString &text);
    // The operator scrolled or clicked the transcript, a row's own widgets included, or turned the
    // wheel over it (also when a short one has nothing to scroll); not sent when the view follows
    // new rows itself.
    void touched();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void watchPresses(QWidget *widget);

private:
    bool overBubble(const QPoint &at) const;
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
    // A chat of many rows read anew is first laid out LayoutBatch rows per turn (the rows are
    // neither drawn nor given widgets until the last is placed), then in one pass again: a later
    // layout answers its rows from the delegate's cache.
    static constexpr int LayoutBatch = 2000;
    bool m_batching = false;
};
