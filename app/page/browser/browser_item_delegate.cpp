// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_item_delegate.h"

#include "browser_list_model.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/delay_badge.h"
#include "kit/widgets/label_chip.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "model/platform_code.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/browser_targets.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

// The status line's glyphs from the left, each 18 wide.
constexpr int StatusStep = 20;
// The widest a label's name shows in a row's chip.
constexpr int LabelChipText = 60;
// The side of the lead's platform mark, a glyph's or a picture's.
constexpr int LeadMark = 18;

void glyph(QPainter *p, const QPoint &at, char32_t g, const QColor &color, int size = 13)
{
    p->setFont(Icons::fontAwesome(size));
    p->setPen(color);
    p->drawText(QRect(at, QSize(StatusStep, 18)), Qt::AlignCenter, QString::fromUcs4(&g, 1));
}

// Yes/no values as the bits of a number.
qint64 flagBits(std::initializer_list<bool> values)
{
    qint64 out = 0;
    int bit = 0;
    for (const bool v : values)
        out |= qint64(v) << bit++;
    return out;
}

} // namespace

// Hands the delegate where the pointer is over the rows, for the tip that waits.
class BrowserRowPointer : public ViewportPointerOf<BrowserItemDelegate>
{
public:
    using ViewportPointerOf::ViewportPointerOf;

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            owner()->pointerAt(view, static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::Hide:
            owner()->pointerLeft();
            break;
        default:
            break;
        }
        return false;
    }
};

BrowserItemDelegate::BrowserItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    m_rows.setMaxCost(RowPicturesKiB);
    m_startTimeWait.setSingleShot(true);
    m_startTimeWait.setInterval(StartTimeTipWait);
    connect(&m_startTimeWait, &QTimer::timeout, this, [this] { showStartTimeTip(); });
}

void BrowserItemDelegate::follow(QListView *view)
{
    new BrowserRowPointer(view, this);
}

BrowserItemDelegate::Geometry BrowserItemDelegate::geometry(const QRect &rect, const QString &badgeText)
{
    Geometry g;
    g.card = rect.adjusted(8, 4, -8, -4);
    g.index = QRect(g.card.right() - 36, g.card.top() + 12, 28, 28);
    const int statusTop = g.card.top() + 62;
    g.badge = DelayBadgeView::place(g.card, statusTop, badgeText);
    const int proxyRight = g.badge.isEmpty() ? g.card.right() - 8 : g.badge.left() - 4;
    g.proxy = QRect(proxyRight - StatusStep, statusTop, StatusStep, 18);
    return g;
}

BrowserItemDelegate::Lead BrowserItemDelegate::leadOf(const BrowserModel &device)
{
    Lead lead;
    lead.glyph = PlatformWidgets::platformGlyph(device.target);
    if (!lead.glyph)
        lead.picture = PlatformWidgets::platformPicture(device.target);
    if (!lead.glyph && lead.picture.isEmpty())
        lead.letter = BrowserExt::targetById(device.target).name.left(1);
    if (!device.avatar.isEmpty()) {
        // A WhatsApp account's picture lies in the user's file store; the others' is an address.
        const bool whatsApp = PlatformCode::isWhatsApp(device.target);
        lead.avatar = whatsApp ? BrowserExt::wsAvatarUrl(device) : device.avatar;
    }
    return lead;
}

Icons::FaceGlyph BrowserItemDelegate::hostMark(bool local)
{
    if (local)
        return {Icons::fontAwesome(12), Icons::Fa::Laptop};
    return {Icons::material(13), Icons::Md::Cast};
}

QSize BrowserItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), RowHeight};
}

void BrowserItemDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qint64 id = index.data(BrowserListModel::IdRole).toLongLong();
    const auto d = BrowserListModel::record(id);
    if (!d)
        return;
    RowLook look;
    look.badge = delayBadge(*d, d->proxyId ? BrowserListModel::localDelay(d->proxyId) : std::nullopt);
    look.chosen = id == Settings::browserDeviceSaveSel.get();
    look.label = LabelChip::name(d->label);
    look.local = BrowserExt::isLocal(*d);
    look.lead = leadOf(*d);
    look.avatarShown = !look.lead.avatar.isEmpty() && !AvatarPictures::instance().picture(look.lead.avatar).isNull();
    look.publicMark = d->target == PlatformCode::Facebook && d->pubPage ? S::publicPage() : QString();
    // A row is painted once into a picture and then only copied while it does not change: the
    // picture is known by everything the row shows (the time's text by its hour).
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QColor ground = option.palette.color(QPalette::Base);
    const QByteArray &key = rowKey({id, d->index, d->connectAt, QDateTime::currentSecsSinceEpoch() / 3600,
                                    qint64(look.lead.glyph), qint64(look.badge.tone), option.rect.width(),
                                    option.rect.height(), qint64(ground.rgba()), qint64(ratio * 1000),
                                    flagBits({look.chosen, look.local, d->block, d->market, d->isOnline, d->taskRun,
                                              d->proxyId != 0, look.avatarShown, look.label.has_value()})},
                                   {d->name, d->nick, d->host, look.lead.picture, look.lead.letter, look.lead.avatar,
                                    look.publicMark, look.label ? *look.label : QString(), look.badge.text});
    if (const QPixmap *cached = m_rows.object(key)) {
        p->drawPixmap(option.rect.topLeft(), *cached);
        return;
    }
    // On the list's own ground the picture is opaque, and copying it is a plain copy. It starts
    // as a copy of the row's blank card, which is the same for every row of the list.
    auto picture = std::make_unique<QPixmap>(blankRow(option.rect.size(), ratio, ground, look.chosen).copy());
    {
        QPainter painter(picture.get());
        paintRow(&painter, QRect(QPoint(0, 0), option.rect.size()), *d, look);
    }
    p->drawPixmap(option.rect.topLeft(), *picture);
    const int cost = int(qMax<qint64>(1, qint64(picture->width()) * picture->height() * 4 / 1024));
    m_rows.insert(key, picture.release(), cost);
}

const QByteArray &BrowserItemDelegate::rowKey(std::initializer_list<qint64> numbers,
                                              std::initializer_list<QStringView> texts) const
{
    // Written into one buffer kept from row to row: a row painted while scrolling is mostly
    // copied from its picture, and the key is then most of what its paint costs. Each text goes
    // with its length, so no two rows' texts run into each other.
    m_key.resize(0);
    for (const qint64 n : numbers)
        m_key.append(reinterpret_cast<const char *>(&n), sizeof n);
    for (const QStringView text : texts) {
        const qint64 size = text.size();
        m_key.append(reinterpret_cast<const char *>(&size), sizeof size);
        m_key.append(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }
    return m_key;
}

const QPixmap &BrowserItemDelegate::blankRow(const QSize &size, qreal ratio, const QColor &ground, bool chosen) const
{
    Blank &blank = m_blank[chosen ? 1 : 0];
    if (blank.size == size && blank.ratio == ratio && blank.ground == ground && !blank.picture.isNull())
        return blank.picture;
    blank = {size, ratio, ground, QPixmap(size * ratio)};
    blank.picture.setDevicePixelRatio(ratio);
    blank.picture.fill(ground);
    QPainter painter(&blank.picture);
    paintCard(&painter, QRect(QPoint(0, 0), size), chosen);
    return blank.picture;
}

void BrowserItemDelegate::paintCard(QPainter *p, const QRect &rect, bool chosen)
{
    // What paintRow draws over it overlaps none of this but the lead's disc, which it draws on.
    const Geometry g = geometry(rect, QString());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(chosen ? Qt::NoPen : QPen(Theme::Line));
    p->setBrush(chosen ? Theme::Primary : Theme::Surface);
    p->drawRoundedRect(g.card, 8, 8);
    p->setPen(Qt::NoPen);
    p->setBrush(chosen ? Theme::OnPrimaryDisc : Theme::Row);
    p->drawEllipse(leadRect(g.card));
    p->setBrush(chosen ? Theme::OnDark : Theme::Primary);
    p->drawEllipse(g.index);
    p->setPen(chosen ? Theme::OnPrimaryLine : Theme::Line);
    p->drawLine(g.card.left() + 10, g.card.top() + 56, g.card.right() - 10, g.card.top() + 56);
    p->restore();
}

BrowserItemDelegate::Marks BrowserItemDelegate::marks(const BrowserModel &d, const Geometry &g,
                                                      const std::optional<QString> &label)
{
    Marks m;
    // The subtitle: the label's chip, then the mark of the computer that hosts the device.
    int subLeft = leadRect(g.card).right() + 10;
    if (label) {
        const LabelChip::Look chip = LabelChip::look(true);
        const QString text = QFontMetrics(chip.font).elidedText(*label, Qt::ElideRight, LabelChipText);
        m.label = QRect(QPoint(subLeft, g.card.top() + 29), PlatformWidgets::chipSize(chip.font, text));
        subLeft += m.label.width() + 5; // six past the chip's last column
    }
    m.host = QRect(subLeft - 4, g.card.top() + 30, StatusStep, 18);
    // The status line from the left; the start time takes the room up to the proxy mark.
    QPoint at(g.card.left() + 8, g.card.top() + 62);
    const auto next = [&at](int step = StatusStep) {
        const QRect r(at, QSize(StatusStep, 18));
        at.rx() += step;
        return r;
    };
    if (d.block)
        m.block = next();
    if (d.market)
        m.market = next();
    m.online = next();
    m.task = next(StatusStep + 2);
    m.time = QRect(at, QPoint(g.proxy.left() - 2, at.y() + 17));
    return m;
}

QString BrowserItemDelegate::cutName(const QFontMetrics &metrics, const QString &name, int width)
{
    const QString cut = metrics.elidedText(name, Qt::ElideRight, width);
    // Qt gives nothing where not even the ellipsis fits; the name still shows as cut.
    if (cut.isEmpty() && !name.isEmpty())
        return QStringLiteral("…");
    return cut;
}

QRect BrowserItemDelegate::leadRect(const QRect &card)
{
    return {card.left() + 10, card.top() + 10, 34, 34};
}

void BrowserItemDelegate::paintRow(QPainter *p, const QRect &rect, const BrowserModel &device, const RowLook &look)
{
    const BrowserModel *d = &device;
    const DelayBadge &badge = look.badge;
    const Geometry g = geometry(rect, badge.text);
    const bool chosen = look.chosen;
    const QColor ink = chosen ? Theme::OnDark : Theme::Ink;
    const QColor soft = chosen ? Theme::OnDark : Theme::Muted;

    // The card, the lead's disc, the index's circle and the divider are on the picture already
    // (paintCard).
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    // Leading: the platform's mark on a light disc, the account's picture over its lower right.
    const QRect lead = leadRect(g.card);
    const QColor mark = chosen ? Theme::OnDark : Theme::Primary;
    if (look.lead.glyph) {
        p->setFont(Icons::fontAwesome(LeadMark));
        p->setPen(mark);
        p->drawText(lead, Qt::AlignCenter, QString::fromUcs4(&look.lead.glyph, 1));
    } else if (!look.lead.picture.isEmpty()) {
        const QRect box(lead.center().x() - LeadMark / 2 + 1, lead.center().y() - LeadMark / 2 + 1, LeadMark, LeadMark);
        const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(box, PaintedMarks::tinted(look.lead.picture, LeadMark, mark, ratio));
    } else {
        p->setPen(mark);
        p->setFont(Theme::pixelFont(Theme::Px::DiscFigure, true));
        p->drawText(lead, Qt::AlignCenter, look.lead.letter);
    }
    if (!look.lead.avatar.isEmpty()) {
        const QRect ring(lead.right() - 13, lead.bottom() - 13, 20, 20);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Surface);
        p->drawEllipse(ring);
        const QRect inner = ring.adjusted(1, 1, -1, -1);
        if (!look.avatarShown || !AvatarPictures::instance().paint(p, inner, look.lead.avatar)) {
            p->setBrush(Theme::Row);
            p->drawEllipse(inner);
            glyph(p, inner.topLeft() + QPoint((inner.width() - StatusStep) / 2, 0), Icons::Fa::User, Theme::Muted, 10);
        }
    }

    // Title and subtitle.
    const int textLeft = lead.right() + 10;
    const int textWidth = g.index.left() - 6 - textLeft;
    QRect title(textLeft, g.card.top() + 10, textWidth, 18);
    p->setFont(Theme::pixelFont(Theme::Px::Body, true));
    if (!look.publicMark.isEmpty()) {
        const QString &mark = look.publicMark;
        p->setPen(ink);
        p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, mark);
        const int w = p->fontMetrics().horizontalAdvance(mark);
        p->setPen(Theme::Online);
        p->drawText(title.adjusted(w + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("●"));
        // Where the room left is narrower than an ellipsis, the name's ellipsis moves into the gap
        // after the dot, so that a cut name still shows as one.
        const int dotEnd = title.left() + w + 2 + p->fontMetrics().horizontalAdvance(QStringLiteral("●")) + 2;
        const int ellipsis = p->fontMetrics().horizontalAdvance(QStringLiteral("…"));
        title.setLeft(std::max(dotEnd, std::min(title.left() + w + 16, title.right() + 1 - ellipsis)));
    }
    p->setPen(ink);
    p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, cutName(p->fontMetrics(), d->name, title.width()));

    const Marks m = marks(*d, g, look.label);
    QRect sub(textLeft, g.card.top() + 30, textWidth, 18);
    if (const std::optional<QString> &label = look.label) {
        // The same chip the device page shows, in its small form.
        LabelChip::paint(p, sub.topLeft() - QPoint(0, 1), *label, true, LabelChipText);
    }
    sub.setLeft(m.host.left() + 4);
    const Icons::FaceGlyph host = hostMark(look.local);
    p->setFont(host.font);
    p->setPen(soft);
    p->drawText(QRect(m.host.topLeft(), QSize(StatusStep, 18)), Qt::AlignCenter, QString::fromUcs4(&host.glyph, 1));
    QRect subText = sub.adjusted(StatusStep, 0, 0, 0);
    if (!d->nick.isEmpty()) {
        glyph(p, subText.topLeft() - QPoint(4, 0), Icons::Fa::User, soft, 11);
        subText.adjust(StatusStep - 4, 0, 0, 0);
    }
    p->setFont(Theme::pixelFont(Theme::Px::Note));
    p->setPen(soft);
    const QString subtitle = d->nick.isEmpty() ? d->host : d->nick;
    p->drawText(subText, Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(subtitle, Qt::ElideRight, qMin(subText.width(), 130)));

    // Trailing: the place in the company list.
    p->setPen(chosen ? Theme::Primary : Theme::OnDark);
    p->setFont(Theme::pixelFont(Theme::Px::Note, true));
    p->drawText(g.index, Qt::AlignCenter, QString::number(d->index));

    // The status line under the divider.
    const QColor &green = Theme::Online;
    if (d->block)
        glyph(p, m.block.topLeft(), Icons::Fa::CircleInfo, Theme::Danger);
    if (d->market)
        glyph(p, m.market.topLeft(), Icons::Fa::BagShopping, green);
    glyph(p, m.online.topLeft(), Icons::Fa::Wifi, d->isOnline ? green : Theme::Offline);
    glyph(p, m.task.topLeft(), Icons::Fa::ListCheck, d->taskRun ? green : Theme::Offline);
    Tools::TimeText format;
    format.showTodayYear = false;
    format.showSec = false;
    p->setFont(Theme::pixelFont(Theme::Px::Note));
    p->setPen(soft);
    const QRect &time = m.time;
    p->drawText(time, Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(Tools::timestampToStr(d->connectAt, format), Qt::ElideRight, time.width()));
    glyph(p, g.proxy.topLeft(), Icons::Fa::Globe, d->proxyId ? green : (chosen ? Theme::OnDark : Theme::Plain));
    DelayBadgeView::paint(p, g.badge, badge);
    p->restore();
}

BrowserItemDelegate::Part BrowserItemDelegate::hit(qint64 id, const QRect &rect, const QPoint &pos)
{
    const auto d = BrowserListModel::record(id);
    if (!d)
        return Part::Row;
    const DelayBadge badge = delayBadge(*d, d->proxyId ? BrowserListModel::localDelay(d->proxyId) : std::nullopt);
    const Geometry g = geometry(rect, badge.text);
    if (g.index.contains(pos))
        return Part::Index;
    if (g.proxy.contains(pos))
        return Part::Proxy;
    if (badge.kind == DelayBadge::Kind::Delay && g.badge.contains(pos))
        return Part::Badge;
    if (marks(*d, g, LabelChip::name(d->label)).label.contains(pos))
        return Part::Label;
    return Part::Row;
}

bool BrowserItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const qint64 id = index.data(BrowserListModel::IdRole).toLongLong();
    Q_EMIT clicked(id, hit(id, option.rect, mouse->position().toPoint()));
    return true;
}

QString BrowserItemDelegate::tipAt(qint64 id, const QRect &rect, const QPoint &pos)
{
    const auto d = BrowserListModel::record(id);
    if (!d)
        return {};
    switch (hit(id, rect, pos)) {
    case Part::Index:
        return S::showWindow();
    case Part::Proxy:
        return S::proxy();
    case Part::Badge:
        return S::freshDelay();
    case Part::Label:
        return S::label();
    case Part::Row:
        break;
    }
    const DelayBadge badge = delayBadge(*d, d->proxyId ? BrowserListModel::localDelay(d->proxyId) : std::nullopt);
    const Marks m = marks(*d, geometry(rect, badge.text), LabelChip::name(d->label));
    if (m.host.contains(pos))
        return d->host;
    if (m.block.contains(pos))
        return S::blockMsg();
    if (m.market.contains(pos))
        return S::store();
    if (m.online.contains(pos))
        return d->isOnline ? S::online() : S::disonline();
    if (m.task.contains(pos))
        return d->taskRun ? S::taskOpen() : S::taskClose();
    if (m.time.contains(pos))
        return S::lastLaunchAt();
    return {};
}

bool BrowserItemDelegate::onStartTime(qint64 id, const QRect &rect, const QPoint &pos)
{
    const auto d = BrowserListModel::record(id);
    if (!d)
        return false;
    const DelayBadge badge = delayBadge(*d, d->proxyId ? BrowserListModel::localDelay(d->proxyId) : std::nullopt);
    return marks(*d, geometry(rect, badge.text), LabelChip::name(d->label)).time.contains(pos);
}

void BrowserItemDelegate::pointerAt(QListView *view, const QPoint &pos)
{
    const QModelIndex index = view->indexAt(pos);
    const qint64 id = index.data(BrowserListModel::IdRole).toLongLong();
    if (!index.isValid() || !onStartTime(id, view->visualRect(index), pos)) {
        pointerLeft();
        return;
    }
    // Moving on the same start time neither starts the wait over nor moves the tip.
    if (id != m_tipRow || view != m_tipView)
        waitForStartTimeTip(view, id, pos);
}

void BrowserItemDelegate::pointerLeft()
{
    m_startTimeWait.stop();
    m_tipRow = 0;
    m_tipDue = false;
}

void BrowserItemDelegate::waitForStartTimeTip(QListView *view, qint64 id, const QPoint &pos)
{
    m_tipView = view;
    m_tipRow = id;
    m_tipAt = pos;
    m_tipDue = false;
    m_startTimeWait.start();
}

void BrowserItemDelegate::showStartTimeTip()
{
    QListView *view = m_tipView;
    if (!view || !m_tipRow)
        return;
    // The list may have changed under the resting pointer meanwhile: the tip shows only where
    // the same row's start time still lies.
    const QModelIndex index = view->indexAt(m_tipAt);
    const QRect row = view->visualRect(index);
    if (!index.isValid() || index.data(BrowserListModel::IdRole).toLongLong() != m_tipRow
        || !onStartTime(m_tipRow, row, m_tipAt)) {
        pointerLeft();
        return;
    }
    m_tipDue = true;
    const auto d = BrowserListModel::record(m_tipRow);
    const DelayBadge badge = delayBadge(*d, d->proxyId ? BrowserListModel::localDelay(d->proxyId) : std::nullopt);
    const QRect time = marks(*d, geometry(row, badge.text), LabelChip::name(d->label)).time;
    // The tip goes as the pointer leaves the start time.
    QWidget *viewport = view->viewport();
    QToolTip::showText(viewport->mapToGlobal(m_tipAt), PlainTip::of(S::lastLaunchAt()), viewport, time);
}

bool BrowserItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const qint64 id = index.data(BrowserListModel::IdRole).toLongLong();
    if (onStartTime(id, option.rect, event->pos())) {
        auto *list = qobject_cast<QListView *>(view);
        if (m_tipDue && id == m_tipRow && list == m_tipView) {
            showStartTimeTip();
            return true;
        }
        // Another mark's tip goes; this one shows once the pointer has rested here for the wait.
        QToolTip::hideText();
        if (list && (id != m_tipRow || list != m_tipView || !m_startTimeWait.isActive()))
            waitForStartTimeTip(list, id, event->pos());
        return true;
    }
    const QString tip = tipAt(id, option.rect, event->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    PlainTip::show(event->globalPos(), tip, view);
    return true;
}
