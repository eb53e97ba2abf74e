// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fb_host_page.h"

#include "fb_host_state.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/label_chip.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int AvatarSide = 40;
constexpr int BadgeSide = 16;
constexpr int TitleWidth = 170; // the nick's room
constexpr int NameWidth = 110;  // the device name's room

QString nickOf(const BrowserModel &device)
{
    return device.nick.isEmpty() ? S::noNickName() : device.nick;
}

QFont titleFont(const QFont &base)
{
    QFont bold = base;
    bold.setBold(true);
    return bold;
}

} // namespace

FbHostCardDelegate::FbHostCardDelegate(std::function<qint64()> chosen, QObject *parent)
    : CardDelegate<BrowserModel>(CardHeight, parent)
    , m_chosen(std::move(chosen))
{
}

FbHostCardDelegate::Geometry FbHostCardDelegate::geometry(const BrowserModel &device, const QRect &rect) const
{
    Geometry g;
    g.card = rect.adjusted(0, 0, 0, -1);
    const int left = g.card.left() + 3 + 8; // after the bar of the chosen card
    g.avatar = QRect(left, g.card.center().y() - AvatarSide / 2 + 1, AvatarSide, AvatarSide);
    g.badge = QRect(g.avatar.right() + 1 - BadgeSide, g.avatar.bottom() + 1 - BadgeSide, BadgeSide, BadgeSide);
    const QFont base = QApplication::font();
    const QFontMetrics title(titleFont(base));
    const QFontMetrics plain(base);
    const int textLeft = g.avatar.right() + 1 + 8;
    const int room = std::max(0, g.card.right() - 8 - textLeft);
    g.title = QRect(textLeft, g.card.center().y() - 1 - title.height(), std::min(room, TitleWidth), title.height());
    g.nameText = plain.elidedText(device.name, Qt::ElideRight, std::min(room, NameWidth));
    // A pixel of slack: the advance is rounded, the text is drawn as it was cut here.
    g.name = QRect(textLeft, g.card.center().y() + 2, plain.horizontalAdvance(g.nameText) + 1, plain.height());
    if (const std::optional<QString> label = LabelChip::name(device.label)) {
        const LabelChip::Look look = LabelChip::look(true);
        g.labelName =
            QFontMetrics(look.font).elidedText(*label, Qt::ElideRight, std::max(0, room - g.name.width() - 20));
        const QSize size = PlatformWidgets::chipSize(look.font, g.labelName);
        g.label = QRect(QPoint(g.name.right() + 1 + 6, g.name.center().y() - size.height() / 2), size);
    }
    return g;
}

FbHostCardDelegate::Part FbHostCardDelegate::hit(const BrowserModel &device, const QRect &rect, const QPoint &pos) const
{
    const Geometry g = geometry(device, rect);
    if (!g.card.contains(pos))
        return Part::None;
    if (!g.labelName.isEmpty() && g.label.contains(pos))
        return Part::Label;
    return Part::Card;
}

QString FbHostCardDelegate::tipAt(const BrowserModel &device, const QRect &rect, const QPoint &pos) const
{
    const Geometry g = geometry(device, rect);
    if (g.badge.contains(pos))
        return device.isOnline ? S::online() : S::disonline();
    if (!g.labelName.isEmpty() && g.label.contains(pos))
        return S::label();
    if (g.title.contains(pos))
        return PlainTip::of(nickOf(device));
    if (g.name.contains(pos))
        return PlainTip::of(device.name);
    return {};
}

bool FbHostCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const BrowserModel *device = recordOf(index);
    const QString tip = device ? tipAt(*device, option.rect, event->pos()) : QString();
    if (tip.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

void FbHostCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &device) const
{
    const Geometry g = geometry(device, option.rect);
    const bool chosen = m_chosen && m_chosen() == device.id;
    p->setPen(Qt::NoPen);
    p->setBrush(chosen ? Theme::Row : Theme::Surface);
    p->drawRect(g.card);
    if (chosen) {
        p->setBrush(Theme::Primary);
        p->drawRect(QRect(g.card.left(), g.card.top(), 3, g.card.height()));
    }

    // The avatar, or a user mark while it has none (or it is still on its way).
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    AvatarPictures::instance().paintOrMarkOn(p, g.avatar, device.avatar, Theme::Row, ratio);
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Surface);
    p->drawEllipse(g.badge);
    p->setBrush(device.isOnline ? Theme::Online : Theme::Offline);
    p->drawEllipse(QRectF(g.badge).adjusted(3, 3, -3, -3));

    const QFont base = QApplication::font();
    p->setFont(titleFont(base));
    p->setPen(Theme::Ink);
    p->drawText(g.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetrics(p->font()).elidedText(nickOf(device), Qt::ElideRight, g.title.width()));
    p->setFont(base);
    p->setPen(Theme::Muted);
    p->drawText(g.name.adjusted(0, 0, 4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, g.nameText);
    if (!g.labelName.isEmpty()) {
        const LabelChip::Look look = LabelChip::look(true);
        PlatformWidgets::paintChip(p, g.label, g.labelName, look.font, look.text, look.fill);
    }
}

FbHostPage::FbHostPage(std::function<void(qint64)> onTap, qint64 selected, QList<qint64> ids, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_selected(selected)
    , m_wanted(std::move(ids))
    , m_state(new FbHostState(this))
    , m_listed(m_wanted.cbegin(), m_wanted.cend())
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

    m_delegate = new FbHostCardDelegate([this] { return m_selected; });
    m_cards = new CardList<BrowserModel>([](const BrowserModel &d) { return QString::number(d.id); }, m_delegate, this);
    m_cards->view()->setObjectName(QStringLiteral("fbHostCards"));
    m_cards->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cards->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto *empty = new QLabel;
    Tr::text(empty, &S::noDevice);
    empty->setObjectName(QStringLiteral("fbHostEmpty"));
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty->setContentsMargins(0, 30, 0, 0);
    QPalette muted = empty->palette();
    muted.setColor(QPalette::WindowText, Theme::Muted);
    empty->setPalette(muted);
    m_cards->setEmptyState(empty);
    connect(m_cards, &CardListBase::tapped, this, &FbHostPage::tapped);
    // A picture that arrives draws the cards in sight again; so does a new language (the
    // placeholder of an account without a nick is painted in it).
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    Tr::onSwitch(this, [this] { m_cards->redraw(); });
    m_cards->view()->viewport()->installEventFilter(this);
    m_cards->view()->viewport()->setMouseTracking(true);
    column->addWidget(m_cards, 1);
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
    if (ids == m_wanted && selected == m_selected)
        return;
    m_wanted = std::move(ids);
    m_listed = QSet<qint64>(m_wanted.cbegin(), m_wanted.cend());
    m_selected = selected;
    redraw();
}

QList<qint64> FbHostPage::ids() const
{
    QList<qint64> out;
    out.reserve(m_cards->rows().size());
    for (const BrowserModel &device : m_cards->rows())
        out << device.id;
    return out;
}

QRect FbHostPage::cardRect(qint64 id) const
{
    const int row = m_cards->model()->rowOf(QString::number(id));
    return row < 0 ? QRect() : m_cards->view()->visualRect(m_cards->model()->index(row));
}

void FbHostPage::tapped(const QModelIndex &index, const QPoint &pos)
{
    const BrowserModel *device = m_cards->recordAt(index);
    if (!device)
        return;
    switch (m_delegate->hit(*device, m_cards->view()->visualRect(index), pos)) {
    case FbHostCardDelegate::Part::Label:
        Navigation::go(QStringLiteral("/browser/%1/config").arg(device->id));
        break;
    case FbHostCardDelegate::Part::Card:
        tap(device->id);
        break;
    case FbHostCardDelegate::Part::None:
        break;
    }
}

void FbHostPage::tap(qint64 id)
{
    // The card itself remembers the chosen account for every screen that lists it.
    FbHost::saveSel.set(id);
    if (m_selected != id) {
        m_selected = id;
        m_cards->redraw();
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
    QListView *view = m_cards->view();
    if (watched == view->viewport()) {
        // Pulling down while the list is at its top asks for a refresh.
        if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            if (wheel->angleDelta().y() > 0 && view->verticalScrollBar()->value() == 0)
                refresh();
        } else if (event->type() == QEvent::MouseMove) {
            // The hand over the cards, as over any button.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QModelIndex index = view->indexAt(at);
            const BrowserModel *device = m_cards->recordAt(index);
            const bool live =
                device && m_delegate->hit(*device, view->visualRect(index), at) != FbHostCardDelegate::Part::None;
            if (live)
                view->viewport()->setCursor(Qt::PointingHandCursor);
            else
                view->viewport()->unsetCursor();
        }
    }
    return QWidget::eventFilter(watched, event);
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
    QList<BrowserModel> devices;
    devices.reserve(m_wanted.size());
    for (qint64 id : std::as_const(m_wanted))
        if (const std::optional<BrowserModel> device = Boxes::browsers().find(id))
            devices << *device;
    m_cards->setRows(std::move(devices));
    // The chosen card may have changed with the same rows.
    m_cards->redraw();
}
