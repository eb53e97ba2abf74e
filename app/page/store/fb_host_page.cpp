// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fb_host_page.h"

#include "fb_host_state.h"
#include "generated/l10n.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/browser_model.h"
#include "page/platform/browser_ext_views.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A card that reports a left click.
class Card : public QFrame
{
public:
    using QFrame::QFrame;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
};

QString elided(const QLabel *label, const QString &text, int width)
{
    return label->fontMetrics().elidedText(text, Qt::ElideRight, width);
}

} // namespace

FbHostPage::FbHostPage(std::function<void(qint64)> onTap, qint64 selected, QList<qint64> ids, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_selected(selected)
    , m_ids(std::move(ids))
    , m_state(new FbHostState(this))
    , m_listed(m_ids.cbegin(), m_ids.cend())
{
    setObjectName(QStringLiteral("FbHostPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("fbHostRefresh"));
    m_refresh->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 12, Theme::Muted));
    Tr::toolTip(m_refresh, &S::settingFresh);
    m_refresh->setAutoRaise(true);
    m_refresh->setFixedHeight(18);
    m_refresh->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_refresh, &QToolButton::clicked, this, [this] { refresh(); });
    column->addWidget(m_refresh);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_scroll, 1);
    redraw();
    // Only a write of a listed account redraws, and a write of many once.
    Boxes::browsers().listenKeys(
        this,
        [this](const QList<qint64> &changed) {
            if (std::any_of(changed.cbegin(), changed.cend(), [this](qint64 id) { return m_listed.contains(id); }))
                redrawSoon();
        },
        Qt::QueuedConnection);
}

void FbHostPage::setAccounts(QList<qint64> ids, qint64 selected)
{
    if (ids == m_ids && selected == m_selected)
        return;
    m_ids = std::move(ids);
    m_listed = QSet<qint64>(m_ids.cbegin(), m_ids.cend());
    m_selected = selected;
    redraw();
}

QWidget *FbHostPage::card(qint64 id) const
{
    if (!m_scroll->widget())
        return nullptr;
    for (QWidget *w : m_scroll->widget()->findChildren<QWidget *>(QStringLiteral("fbHostCard"), Qt::FindDirectChildrenOnly))
        if (w->property("deviceId").toLongLong() == id)
            return w;
    return nullptr;
}

void FbHostPage::tap(qint64 id)
{
    // The card itself remembers the chosen account for every screen that lists it.
    FbHost::saveSel.set(id);
    if (m_selected != id) {
        m_selected = id;
        redrawSoon();
    }
    if (m_onTap)
        m_onTap(id);
}

QCoro::Task<> FbHostPage::refresh()
{
    if (m_state->refreshing())
        co_return;
    m_refresh->setEnabled(false);
    const std::weak_ptr<int> alive = m_alive;
    QPointer<QWidget> where = this;
    const std::optional<ApiResult> result = co_await m_state->refresh();
    if (alive.expired() || !result)
        co_return;
    m_refresh->setEnabled(true);
    if (!result->ok)
        Tools::showInfoToast(result->msg, {.context = where});
}

bool FbHostPage::eventFilter(QObject *watched, QEvent *event)
{
    // Pulling down while the list is at its top asks for a refresh.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->angleDelta().y() > 0 && m_scroll->verticalScrollBar()->value() == 0)
            refresh();
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *FbHostPage::makeCard(qint64 id)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(id);
    if (!device)
        return nullptr;
    auto *card = new Card;
    card->setObjectName(QStringLiteral("fbHostCard"));
    card->setProperty("deviceId", id);
    card->setCursor(Qt::PointingHandCursor);
    card->setFixedHeight(60);
    const bool chosen = id == m_selected;
    card->setProperty("chosen", chosen);
    Theme::setLook(card, chosen ? Theme::Look::FbHostCardChosen : Theme::Look::FbHostCard);
    card->clicked = [this, id] { tap(id); };
    auto *row = BoxLayout::row(card, {8, 6, 8, 6}, 8);
    WsAvatar::Options look;
    look.width = 40;
    look.badge = Icons::Fa::Circle;
    look.badgeColor = device->isOnline ? Theme::Online : Theme::Offline;
    look.badgeTip = device->isOnline ? S::online() : S::disonline();
    row->addWidget(new WsAvatar(device->avatar, look, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(card);
    title->setObjectName(QStringLiteral("fbHostTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    const QString nick = device->nick.isEmpty() ? S::noNickName() : device->nick;
    title->setTextFormat(Qt::PlainText);
    title->setText(elided(title, nick, 170));
    title->setToolTip(PlainTip::of(nick));
    texts->addWidget(title);
    auto *subRow = new QHBoxLayout;
    subRow->setSpacing(6);
    auto *name = new QLabel(card);
    QPalette muted = name->palette();
    muted.setColor(QPalette::WindowText, Theme::Muted);
    name->setPalette(muted);
    name->setTextFormat(Qt::PlainText);
    name->setText(elided(name, device->name, 110));
    name->setToolTip(PlainTip::of(device->name));
    subRow->addWidget(name);
    if (QWidget *chip = BrowserExt::labelItem(*device, card, true))
        subRow->addWidget(chip);
    subRow->addStretch();
    texts->addLayout(subRow);
    row->addLayout(texts, 1);
    return card;
}

void FbHostPage::redrawSoon()
{
    // A synchronisation writes many records at once: one redraw after them is enough.
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_redrawPending = false;
        redraw();
    });
}

void FbHostPage::redraw()
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("fbHostCards"));
    auto *column = BoxLayout::column(host, {}, 1);
    for (qint64 id : std::as_const(m_ids))
        if (QWidget *c = makeCard(id)) {
            c->setParent(host);
            column->addWidget(c);
        }
    if (m_ids.isEmpty()) {
        auto *empty = new QLabel(host);
        Tr::text(empty, &S::noDevice);
        empty->setObjectName(QStringLiteral("fbHostEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        QPalette muted = empty->palette();
        muted.setColor(QPalette::WindowText, Theme::Muted);
        empty->setPalette(muted);
        empty->setMinimumHeight(80);
        column->addWidget(empty);
    }
    column->addStretch();
    const int at = m_scroll->verticalScrollBar()->value();
    delete m_scroll->takeWidget();
    m_scroll->setWidget(host);
    m_scroll->verticalScrollBar()->setValue(at);
}
