// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_view.h"

#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/media_fetch.h"
#include "kit/chat/media_views.h"
#include "kit/theme/tr.h"
#include "transcript_pictures.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// The height a row's widget takes at the width, within its own bounds.
int transcriptRowHeight(const QWidget &row, int width)
{
    const int wanted = row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
    return std::clamp(wanted, row.minimumHeight(), std::max(row.minimumHeight(), row.maximumHeight()));
}

} // namespace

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
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(Adjust);
    setUniformItemSizes(false);
    setBatchSize(LayoutBatch);
    setMouseTracking(true); // the pointer over a bubble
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
        m_delegate->rowCountChanged(m_model->rowCount());
        for (QWidget *gone : std::as_const(m_rowWidgets)) {
            gone->hide();
            gone->deleteLater();
        }
        m_rowWidgets.clear();
        if (m_model->rowCount() > LayoutBatch) {
            m_batching = true;
            setLayoutMode(Batched);
        }
        placeRowsSoon();
    });
    // The waiting mark's words take another width in another language: their rows are measured
    // again, and every row is painted again in the new words.
    Tr::onSwitch(this, [this] {
        m_delegate->languageChanged();
        relayout();
        viewport()->update();
    });
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, [this](const QString &address) {
        if (address == m_delegate->partnerPicture())
            viewport()->update();
    });
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        m_atBottom = value >= bar->maximum() - 4;
        if (!m_following)
            Q_EMIT touched();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        const bool following = std::exchange(m_following, true);
        if (m_atBottom)
            bar->setValue(max);
        m_following = following;
    });
}

void TranscriptView::setRows(std::shared_ptr<TranscriptRows> rows)
{
    viewport()->installEventFilter(this);
    // The rows' widgets draw their texts as on any other page (a Base background would give
    // their labels the Text colour, over the WindowText their palettes and the style sheet set);
    // the Window brush is the same wallpaper.
    viewport()->setBackgroundRole(QPalette::Window);
    qDeleteAll(m_rowWidgets);
    m_rowWidgets.clear();
    m_delegate->setRows(std::move(rows));
    placeRowsSoon();
}

void TranscriptView::placeRowsSoon()
{
    if (m_placeQueued || !m_delegate->rows())
        return;
    m_placeQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_placeQueued = false;
        placeRows();
    });
}

void TranscriptView::relayout()
{
    // The view lays its rows out again on the next turn of the event loop.
    if (m_model->rowCount() > 0)
        Q_EMIT m_delegate->sizeHintChanged(m_model->index(0, 0));
}

void TranscriptView::placeRows()
{
    TranscriptRows *rows = m_delegate->rows();
    if (!rows || m_batching)
        return;
    bool changed = false;
    QHash<QString, QWidget *> kept;
    const QRect area = viewport()->rect();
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
        QWidget *widget = m_rowWidgets.take(message.key);
        if (!widget) {
            widget = rows->row(message, viewport());
            if (!widget)
                continue;
            widget->setProperty("transcriptKey", message.key);
            watchPresses(widget);
        }
        widget->setGeometry(rect.adjusted(0, m_delegate->roomAbove(at), 0, 0));
        widget->show();
        kept.insert(message.key, widget);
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

void TranscriptView::watchPresses(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool TranscriptView::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a row's widget or anything in it touches the transcript as a press beside it
    // does; parts a row adds later (a picture that came) are watched as they come.
    if (watched != viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            Q_EMIT touched();
        else if (event->type() == QEvent::ChildAdded)
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                watchPresses(child);
    }
    // A row's widget whose content changed its size (a picture came, a text wrapped anew): the
    // row takes the new height. The widget hears of its layout's change, the viewport of the
    // widget's own.
    if (event->type() == QEvent::LayoutRequest && !m_rowWidgets.isEmpty()) {
        bool changed = false;
        if (watched == viewport()) {
            for (auto it = m_rowWidgets.cbegin(); it != m_rowWidgets.cend(); ++it)
                changed = remeasure(it.key(), it.value()) || changed;
        } else if (auto *widget = qobject_cast<QWidget *>(watched)) {
            const QString key = widget->property("transcriptKey").toString();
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
    const int width = m_delegate->rowWidth(*this);
    return m_delegate->remeasured(key, width, std::max(1, transcriptRowHeight(*widget, width)));
}

void TranscriptView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    placeRows();
}

void TranscriptView::updateGeometries()
{
    // The rows were laid out (the view does it when it next needs them, never in setMessages):
    // the scroll bar takes their new range, and a view that showed the newest shows it again.
    const bool following = std::exchange(m_following, true);
    QListView::updateGeometries();
    // The batches' last placed the last row: the rows are drawn from here on.
    if (m_batching && (m_model->rowCount() == 0 || visualRect(m_model->index(m_model->rowCount() - 1, 0)).isValid())) {
        m_batching = false;
        setLayoutMode(SinglePass);
        viewport()->update();
    }
    QScrollBar *bar = verticalScrollBar();
    if (m_atBottom && bar->value() != bar->maximum())
        bar->setValue(bar->maximum());
    m_following = following;
    placeRowsSoon();
}

void TranscriptView::paintEvent(QPaintEvent *event)
{
    // Until the batches have placed every row, the rows laid out so far are the oldest: the
    // wallpaper shows instead.
    if (!m_batching)
        QListView::paintEvent(event);
}

void TranscriptView::anchorBottom()
{
    const int available = height() - 2 * frameWidth();
    int content = 0;
    for (int row = 0; row < m_model->rowCount() && content < available; ++row)
        content += sizeHintForIndex(m_model->index(row, 0)).height();
    const int top = std::max(0, available - content);
    if (top != viewportMargins().top())
        setViewportMargins(0, top, 0, 0);
}

void TranscriptView::pictureArrived(const QString &address)
{
    bool changed = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const InboxMessage &message = m_model->at(row);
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
    QTimer::singleShot(0, this, &TranscriptView::anchorBottom);
}

void TranscriptView::setMessages(const QList<InboxMessage> &newestFirst)
{
    // No layout here: laying out measures every row. The view lays them out on its next turn, and
    // then follows them to the newest if it showed the newest (updateGeometries).
    m_following = true;
    m_model->setMessages(newestFirst);
    anchorBottom();
    m_following = false;
    placeRowsSoon();
}

void TranscriptView::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT touched();
    QListView::mousePressEvent(event);
}

void TranscriptView::wheelEvent(QWheelEvent *event)
{
    Q_EMIT touched();
    QListView::wheelEvent(event);
}

// A text's bubble takes a click (it copies the text), and so does a picture's once the picture
// shows (it opens the picture with the system); a picture's address is never copied.
bool TranscriptView::overBubble(const QPoint &at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || !m_delegate->bubbleRect(visualRect(index), index, font()).contains(at))
        return false;
    const InboxMessage &message = m_model->at(index.row());
    return message.kind == InboxMessage::Kind::Text
           || (message.kind == InboxMessage::Kind::Image
               && !TranscriptPictures::instance().knownPicture(message.text).isNull());
}

void TranscriptView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (overBubble(at)) {
        const InboxMessage message = m_model->at(indexAt(at).row());
        if (message.kind == InboxMessage::Kind::Text)
            Q_EMIT bubbleClicked(message.text);
        else if (event->button() == Qt::LeftButton)
            ImageView::openFile(ChatMedia::cached(message.folder, message.text));
    }
    QListView::mouseReleaseEvent(event);
}

void TranscriptView::mouseMoveEvent(QMouseEvent *event)
{
    // A bubble that takes a click: the pointer says so over it.
    const Qt::CursorShape shape = overBubble(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
    QListView::mouseMoveEvent(event);
}
