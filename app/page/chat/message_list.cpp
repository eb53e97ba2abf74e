// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_list.h"

#include "kit/chat/chat_palette.h"
#include "message_row.h"

#include "model/contact_model.h"
#include "model/topic.h"
#include "model/whatsapp_model.h"
#include "model/wa_message_ext.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MessageList::MessageList(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_deviceId(WsMessageExt::deviceIdOf(chatKey))
    , m_group(WsMessageExt::isGroupKey(chatKey))
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget)
    , m_column(new QVBoxLayout(m_content))
    , m_pending(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The chat's background picture, repeated; it moves with the rows.
    QPalette p = m_scroll->palette();
    p.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(ChatPalette::wallpaper())));
    m_scroll->setPalette(p);
    m_content->setAutoFillBackground(true);
    m_content->setPalette(p);
    m_column->setContentsMargins(0, 8, 0, 8);
    m_column->setSpacing(0);
    m_column->addStretch();
    m_scroll->setWidget(m_content);
    m_scroll->viewport()->installEventFilter(this);

    m_pending->setSingleShot(true);
    m_pending->setInterval(0);
    connect(m_pending, &QTimer::timeout, this, &MessageList::reload);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        m_stickToBottom = value >= bar->maximum() - 4;
        if (value == bar->minimum() && m_rows.size() < m_entries.size())
            QTimer::singleShot(0, this, &MessageList::loadOlder);
        if (!m_following)
            Q_EMIT touched();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        // The list keeping its place as rows come in is not the operator scrolling.
        m_following = true;
        if (m_keepFromBottom >= 0) {
            bar->setValue(max - m_keepFromBottom);
            m_keepFromBottom = -1;
        } else if (m_stickToBottom) {
            bar->setValue(max);
        }
        m_following = false;
    });

    Settings::box().listen({Topic::conversation(chatKey), Topic::chatLang(chatKey)}, this,
                           [this] { m_pending->start(); });
    // The rows show once the chat's record is known; a record that comes later (a contact still
    // being synchronised) brings them.
    const auto recordChanged = [this] {
        if (lookUpChat() != m_known)
            m_pending->start();
    };
    if (m_group)
        Boxes::chatGroups().listen({chatKey}, this, recordChanged);
    else
        Boxes::contacts().listen({chatKey}, this, recordChanged);
    m_known = lookUpChat();
    m_entries = m_known ? Settings::box().get(Topic::conversation(chatKey)).toStringList() : QStringList();
    rebuild(std::min<int>(Batch, m_entries.size()));
}

// The chat's record (its group or its contact) gives the device of every row: its browser_id, or
// the device named by the chat key when the record lacks one.
bool MessageList::lookUpChat()
{
    std::optional<qint64> device;
    if (m_group) {
        if (const auto group = Boxes::chatGroups().find(m_chatKey))
            device = group->browserId;
    } else if (const auto contact = Boxes::contacts().find(m_chatKey)) {
        device = contact->browserId;
    }
    if (!device)
        return false;
    m_deviceId = *device != 0 ? *device : WsMessageExt::deviceIdOf(m_chatKey);
    return true;
}

MessageRow *MessageList::makeRow(int index)
{
    QString older;
    for (int i = index + 1; i < m_entries.size(); ++i)
        if (!m_entries.at(i).startsWith(QLatin1String("Date:"))) {
            older = m_entries.at(i);
            break;
        }
    return new MessageRow(m_entries.at(index), older, Topic::chatLang(m_chatKey), m_group, m_deviceId, DeviceKind,
                          m_content);
}

// Rows come in pages of their own, so that a page made above the others lays out only itself: the
// pages below keep their size and are merely moved.
QVBoxLayout *MessageList::newPage(int at)
{
    auto *page = new QWidget(m_content);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_column->insertWidget(at, page);
    m_pages.append(page);
    return column;
}

void MessageList::rebuild(int count)
{
    qDeleteAll(m_pages);
    m_pages.clear();
    m_rows.clear();
    // The column holds, top to bottom: the stretch, then the pages oldest first; a page holds its
    // rows oldest first.
    m_newest = newPage(-1);
    for (int i = count - 1; i >= 0; --i) {
        MessageRow *row = makeRow(i);
        m_newest->addWidget(row);
        m_rows.prepend(row);
    }
}

void MessageList::loadOlder()
{
    const int from = int(m_rows.size());
    const int to = std::min<int>(from + Batch, int(m_entries.size()));
    if (from >= to)
        return;
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // The view stays on the rows it showed once the taller content is laid out.
    m_keepFromBottom = bar->maximum() - bar->value();
    QVBoxLayout *page = newPage(1); // just under the stretch: above every made row
    for (int i = from; i < to; ++i) {
        MessageRow *row = makeRow(i);
        page->insertWidget(0, row);
        m_rows.append(row);
    }
}

void MessageList::reload()
{
    m_known = lookUpChat();
    const QStringList next =
        m_known ? Settings::box().get(Topic::conversation(m_chatKey)).toStringList() : QStringList();
    const int made = int(m_rows.size());
    // New messages at the front, the rest unchanged (the usual case, also for a burst of incoming
    // messages): only the new rows are made, on the newest page.
    const int added = made > 0 ? int(next.indexOf(m_entries.first())) : -1;
    if (added > 0 && added <= MaxAdded && next.size() - added >= made && next.mid(added, made) == m_entries.mid(0, made)) {
        // A few rows a turn, oldest first, so that a burst never holds the window for long; the
        // list knows the entries it has rows for, the rest come in the next turns.
        const int from = std::max(0, added - RowsPerTurn);
        m_entries = next.mid(from);
        for (int i = added - 1 - from; i >= 0; --i) {
            // A long newest page would be laid out whole for every new row: start another one.
            if (m_newest->count() >= PageRows)
                m_newest = newPage(-1);
            MessageRow *row = makeRow(i);
            m_newest->addWidget(row);
            m_rows.prepend(row);
        }
        if (from > 0)
            m_pending->start();
        return;
    }
    m_entries = next;
    const int size = int(m_entries.size());
    // More new messages than the list would make in many turns: the newest screenful only.
    if (added > MaxAdded) {
        rebuild(std::min(int(Batch), size));
        return;
    }
    // Anything else (a history read, a deletion): the newest rows again, as many as were made but
    // not more than a few screens.
    rebuild(std::clamp(made, std::min(int(Batch), size), std::min(int(MaxAdded), size)));
}

bool MessageList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::MouseButtonPress)
        Q_EMIT touched();
    return QWidget::eventFilter(watched, event);
}
