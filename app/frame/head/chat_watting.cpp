// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_watting.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/box_layouts.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "waiting_item.h"
#include "waiting_open.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
}

ChatWatting::ChatWatting(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_count(new QLabel(this))
    , m_scroll(new QScrollArea(this))
    , m_row(new QWidget)
    , m_rowLayout(new QHBoxLayout(m_row))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *icon = new QLabel(this);
    icon->setFixedSize(24, 24);
    icon->setPixmap(
        Icons::glyphPixmap(Icons::fontAwesome(22), Icons::Fa::Comments, 24, Theme::OnDark, devicePixelRatioF()));
    Theme::setLook(m_title, Theme::Look::HeadCaption);
    Tr::text(m_title, &S::c48);
    Theme::setLook(m_count, Theme::Look::HeadCount);
    m_count->setObjectName(QStringLiteral("count"));

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    texts->addStretch();
    texts->addWidget(m_title);
    texts->addWidget(m_count);
    texts->addStretch();

    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_rowLayout->addStretch(1);
    m_row->setAttribute(Qt::WA_TranslucentBackground);
    Theme::setLook(m_row, Theme::Look::Transparent);
    m_scroll->setObjectName(QStringLiteral("wattingList"));
    m_scroll->setWidget(m_row);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::setLook(m_scroll, Theme::Look::TransparentScroll);
    m_scroll->viewport()->setAutoFillBackground(false);

    auto *row = BoxLayout::row(this, {12, 0, 4, 0}, 8);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addLayout(texts);
    row->addWidget(m_scroll, 1);

    m_limit = Page;
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        QScrollBar *bar = m_scroll->horizontalScrollBar();
        if (value >= bar->maximum() - m_scroll->viewport()->width() && m_drawn.size() >= m_limit) {
            m_limit += Page;
            refreshLater(false);
        }
    });
    WaitingQueue::listen(this, [this] { refreshLater(false); });
    // A Business API contact read after its entry was drawn fills its disc.
    Boxes::waContacts().listen({}, this, [this] {
        const bool arrived = std::any_of(m_missingContacts.cbegin(), m_missingContacts.cend(),
                                         [](qint64 id) { return Boxes::waContacts().contains(id); });
        if (arrived)
            refreshLater(true);
    });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, [this] { refreshLater(true); });
    refresh(true);
}

QString ChatWatting::countText() const
{
    return m_count->text();
}

QList<QWidget *> ChatWatting::items() const
{
    QList<QWidget *> out;
    for (int i = 0; i < m_rowLayout->count(); ++i)
        if (QWidget *w = m_rowLayout->itemAt(i)->widget())
            out << (qobject_cast<SysTip *>(w) ? w->findChild<WaitingItem *>() : w);
    return out;
}

void ChatWatting::open(const WaitingQueue::Item &item)
{
    QPointer<ChatWatting> self(this);
    WaitingOpen::open(item, [self] { return self && self->isVisible(); });
}

void ChatWatting::refreshLater(bool all)
{
    m_refreshAll = m_refreshAll || all;
    if (m_refreshPosted)
        return;
    m_refreshPosted = true;
    const auto run = [this] {
        m_refreshPosted = false;
        refresh(std::exchange(m_refreshAll, false));
    };
    const qint64 since = m_sinceRefresh.isValid() ? m_sinceRefresh.elapsed() : RefreshEveryMs;
    if (since >= RefreshEveryMs)
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    else
        QTimer::singleShot(int(RefreshEveryMs - since), this, run);
}

QWidget *ChatWatting::makeItem(const WaitingQueue::Item &item)
{
    auto *avatar = new WaitingItem(item);
    const QString entry = item.entry.text;
    connect(avatar, &WaitingItem::clicked, this, [this, avatar, entry] {
        // The records may have changed since the item was drawn: the click opens what they hold now.
        const std::optional<WaitingQueue::Item> now = WaitingQueue::resolve(entry);
        open(now ? *now : avatar->item());
    });
    m_items.insert(entry, avatar);
    if (item.entry.kind == WaitingQueue::Kind::BusinessApi)
        return new SysTip(avatar, WaitingQueue::tipText(item));
    return avatar;
}

void ChatWatting::discard(QWidget *shown)
{
    // Later: the item clicked may be the one whose click changed the queue.
    shown->hide();
    shown->deleteLater();
}

void ChatWatting::refresh(bool all)
{
    m_sinceRefresh.start();
    // A strip wider than a page still draws a page beyond what it shows: it cannot be scrolled
    // towards more until its items overflow it.
    m_limit = std::max(m_limit, m_scroll->viewport()->width() / WaitingItem::Width + Page / 2);
    const QStringList queue = WaitingQueue::entries();
    const QString first = m_drawn.value(0);
    QHash<QString, QWidget *> old = std::exchange(m_shown, {});
    QStringList kept;
    QList<QWidget *> order;
    kept.reserve(queue.size());
    order.reserve(queue.size());
    bool drawnUnread = false; // a Business API entry drawn before the contacts are in
    qsizetype i = 0;
    for (; i < queue.size() && order.size() < m_limit; ++i) {
        const QString &text = queue.at(i);
        if (m_shown.contains(text))
            continue; // listed twice: drawn once
        QWidget *shown = old.take(text);
        // An entry moved to the front is a new message of that chat: drawn from the records anew.
        if (all || !shown || (i == 0 && text != first)) {
            if (shown) {
                discard(shown);
                m_items.remove(text);
                shown = nullptr;
            }
            // An undrawable entry leaves the queue (below); a Business API entry whose contact
            // is not stored asks for its number's contacts, once a long-used installation's
            // contacts are in.
            const std::optional<WaitingQueue::Item> item = WaitingQueue::resolve(text);
            if (!item)
                continue;
            if (item->entry.kind == WaitingQueue::Kind::BusinessApi && !item->contact) {
                if (Boxes::waContacts().isOpen())
                    WaitingQueue::reloadContacts(item->entry.account);
                else
                    drawnUnread = true;
            }
            shown = makeItem(*item);
        }
        kept.append(text);
        order.append(shown);
        m_shown.insert(text, shown);
    }
    const qsizetype drawnUpTo = i;
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        discard(it.value());
        m_items.remove(it.key());
    }
    // The row takes the new order; the widgets of entries drawn before stay as they are.
    bool sameOrder = m_rowLayout->count() - 1 == order.size();
    for (qsizetype i = 0; sameOrder && i < order.size(); ++i)
        sameOrder = m_rowLayout->itemAt(int(i))->widget() == order.at(i);
    if (!sameOrder) {
        while (m_rowLayout->count() > 1)
            delete m_rowLayout->takeAt(0);
        for (qsizetype i = 0; i < order.size(); ++i)
            m_rowLayout->insertWidget(int(i), order.at(i));
    }
    m_missingContacts.clear();
    for (const QString &text : std::as_const(kept)) {
        const WaitingItem *item = m_items.value(text);
        if (item && item->item().entry.kind == WaitingQueue::Kind::BusinessApi && !item->item().contact)
            m_missingContacts.insert(item->item().entry.contact);
    }
    // The contacts' opening is no change of their box: the entries drawn without them are drawn
    // again then.
    if (drawnUnread)
        Boxes::waContacts().onceOpen(this, [this] { refreshLater(true); });
    m_drawn = kept;
    // The entries beyond the items stay in the queue as they are, drawn when scrolled to.
    const qsizetype dropped = drawnUpTo - kept.size();
    m_count->setText(QStringLiteral("+") + QString::number(queue.size() - dropped));
    // Dropping the undrawable entries writes the queue; the strip then finds all it holds drawn.
    if (dropped > 0)
        WaitingQueue::replace(kept + queue.mid(drawnUpTo));
}
