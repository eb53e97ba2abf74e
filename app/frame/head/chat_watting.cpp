// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_watting.h"

#include "waiting_item.h"
#include "waiting_open.h"

#include "generated/l10n.h"
#include "kit/toast/sys_tip.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "kit/theme/icon_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr char32_t CommentsGlyph = 0xF086; // Font Awesome "comments"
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
    icon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(22), CommentsGlyph, 24, Qt::white, devicePixelRatioF()));
    m_title->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
    m_count->setStyleSheet(QStringLiteral("color: white; font-size: 13px; font-weight: bold;"));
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
    m_row->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->setObjectName(QStringLiteral("wattingList"));
    m_scroll->setWidget(m_row);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 4, 0);
    row->setSpacing(8);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addLayout(texts);
    row->addWidget(m_scroll, 1);

    Settings::wattingChat.listen(this, [this] { refresh(); });
    // A Business API contact read after its entry was drawn fills its disc.
    Boxes::waContacts().listen({}, this, [this] {
        const bool arrived = std::any_of(m_missingContacts.cbegin(), m_missingContacts.cend(),
                                         [](qint64 id) { return Boxes::waContacts().contains(id); });
        if (arrived)
            refresh();
    });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    refresh();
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

void ChatWatting::refresh()
{
    m_title->setText(S::c48());
    // Reading the items drops the undrawable entries; that write redraws the strip again.
    const QList<WaitingQueue::Item> items = WaitingQueue::items();
    m_count->setText(QStringLiteral("+") + QString::number(Settings::wattingChat.get().size()));
    while (m_rowLayout->count() > 1) {
        // Later: the item clicked may be the one whose click changed the queue.
        QLayoutItem *old = m_rowLayout->takeAt(0);
        old->widget()->hide();
        old->widget()->deleteLater();
        delete old;
    }
    m_missingContacts.clear();
    int at = 0;
    for (const WaitingQueue::Item &item : items) {
        if (item.entry.kind == WaitingQueue::Kind::BusinessApi && !item.contact)
            m_missingContacts.insert(item.entry.contact);
        auto *avatar = new WaitingItem(item);
        connect(avatar, &WaitingItem::clicked, this, [this, item] { open(item); });
        QWidget *shown = avatar;
        if (item.entry.kind == WaitingQueue::Kind::BusinessApi)
            shown = new SysTip(avatar, WaitingQueue::tipText(item));
        m_rowLayout->insertWidget(at++, shown);
    }
}
