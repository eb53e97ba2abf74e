// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_columns.h"

#include "api/bus_api_website.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "inbox_calls.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/ws_avatar.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/simple_search.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "website_store.h"
#include "websocket/translation_requests.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <optional>

// The platforms' marks live in the head bar's resources.
static void websiteInitWebMark()
{
    // The macro declares the resource's init function in the scope it is used in, so this function
    // has to stand outside every namespace; inside one the linker would look for the wrong name.
    Q_INIT_RESOURCE(platform_icons);
}

namespace {

const Settings::Key<QString> websiteHostSearch{QStringLiteral("search_website_host"), QString()};
const Settings::Key<QString> websiteVisitorSearch{QStringLiteral("search_website_visitor"), QString()};
// The index of the visitors' tab as tabVisitors() reads it: 0 the signed-in seat's own, 1 those
// online, 2 the whole list.
const Settings::Key<qint64> websiteTab{QStringLiteral("show_website_all_contact"), 0};

constexpr int WebsiteRowHeight = 58;

// Gives 0 when nobody is signed in. Callers must test for it before comparing, since 0 also stands
// for "no one" in the records.
qint64 websiteSignedInId()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? user->id : 0;
}

// A list of ids stored under a key, replaced by an empty list when it cannot be read.
QList<qint64> websiteIdList(const Settings::Key<QList<qint64>> &key)
{
    try {
        return key.get();
    } catch (const std::exception &) {
        // The empty list is stored as well as returned, so the next read of the key does not fail
        // on the same value again.
        key.set({});
        return {};
    }
}

// A one-line search row: a grey line under it, 42 high.
QWidget *websiteSearchRow(QWidget *parent, QWidget *lead, SimpleSearch *field)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("WebsiteSearchRow"));
    row->setFixedHeight(42);
    row->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(row, Theme::Look::WebsiteSearchRow);
    auto *line = BoxLayout::row(row, {8, 4, 8, 4}, 6);
    // The lead is optional: the sites' row puts its counter there, the visitors' row passes null.
    // The field takes the remaining width either way.
    if (lead)
        line->addWidget(lead);
    line->addWidget(field, 1);
    return row;
}

// The web's mark on a white disc, `side` wide.
QPixmap websiteWebBadge(int side, qreal ratio)
{
    QPixmap badge = PaintedMarks::clear(QSize(side, side), ratio);
    QPainter p(&badge);
    PaintedMarks::disc(&p, QRectF(0, 0, side, side), Theme::Surface);
    // The mark is inset by 2 on each side: a badge of 20 carries a mark of 16.
    const int inner = side - 4;
    p.drawPixmap(QRect(2, 2, inner, inner),
                 QIcon(QStringLiteral(":/head/img/web.svg")).pixmap(QSize(inner, inner), ratio));
    return badge;
}

// The wheel and the drag over the cards' rows of seats: a wheel turned sideways (or turned with
// Shift held) over a row that holds more than it shows scrolls that row, and so does a press that
// moves across it (it then chooses nothing: the press filter lets a moved press go).
class WebsiteSeatStripPointer : public ViewportPointerOf<WebsiteHostCard>
{
public:
    using ViewportPointerOf::ViewportPointerOf;

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        // Only a sideways wheel over a row that can scroll is consumed. Press, move and release
        // are watched and passed on, so that taps on the cards go on working.
        switch (event->type()) {
        case QEvent::Wheel: {
            auto *wheel = static_cast<QWheelEvent *>(event);
            const QPoint angle = wheelTurn(wheel);
            // A diagonal turn counts as sideways only when its horizontal part is the larger one;
            // an equal one goes to the list.
            if (std::abs(angle.x()) <= std::abs(angle.y()))
                return false; // up and down: the list's
            // The step is the turn times two pictures with their gaps, over 120. If a picture and
            // its gap took 30, a notch of 120 would move the row by 60. The sign is turned because
            // a positive angle leads back towards the first seat. The division comes last, so the
            // small turns of a touchpad are not rounded away sooner than need be.
            const std::optional<Hit> hit = stripAt(view, wheel->position().toPoint());
            if (!hit)
                return false;
            // A notch moves the row by two pictures.
            if (owner()->strips().scrollBy(
                    hit->site, -angle.x() * 2 * (WebsiteHostCard::SeatSide + WebsiteHostCard::SeatGap) / 120,
                    hit->places.seatsWidth, hit->places.strip.width()))
                view->viewport()->update(hit->card);
            // Consumed even when the row stands at its end and did not move, so the list does not
            // start to scroll in the middle of the gesture.
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Any new press ends an earlier drag, also one with another button or outside a row of
            // seats.
            m_drag.reset();
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (const std::optional<Hit> hit = stripAt(view, mouse->position().toPoint()))
                m_drag = Drag{hit->site, mouse->position().toPoint().x(), mouse->position().toPoint().x(), false};
            return false;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (!m_drag)
                return false;
            // The button may have been let go where this view did not see it; a move without it
            // ends the drag instead of scrolling on.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                m_drag.reset();
                return false;
            }
            const int x = mouse->position().toPoint().x();
            // Below the platform's drag distance the press may still be a tap. `last` stays at the
            // press until then, so the first step makes up the whole way: pressed at 100 and moved
            // to 88 with a distance of 10, the row shifts by 12 at once.
            if (!m_drag->moving && std::abs(x - m_drag->start) < QApplication::startDragDistance())
                return false;
            m_drag->moving = true;
            // Moving to the left gives a positive step, which brings later seats into view, as if
            // the row were held by the pointer.
            const int delta = m_drag->last - x;
            m_drag->last = x;
            // The card is looked up again by its site on every move: the rows may have been
            // replaced or the list scrolled since the press, and a rectangle kept from then would
            // be out of date.
            const std::optional<Hit> hit = stripOf(view, m_drag->site);
            if (hit
                && owner()->strips().scrollBy(m_drag->site, delta, hit->places.seatsWidth, hit->places.strip.width()))
                view->viewport()->update(hit->card);
            return false; // the press filter sees the move too, and lets the press go
        }
        case QEvent::MouseButtonRelease:
            m_drag.reset();
            return false;
        default:
            return false;
        }
    }

private:
    // A card found under the pointer or by its site, with its geometry at the moment of asking; it
    // is used at once and not kept between events.
    struct Hit
    {
        qint64 site = 0;
        QRect card;
        WebsiteHostCard::Places places;
    };
    // A press on a row of seats. `start` stays at the press to measure the drag distance, `last`
    // follows the pointer for the next step, and `moving` stays set once the distance was passed,
    // so that coming back near the start goes on scrolling.
    struct Drag
    {
        qint64 site = 0;
        int start = 0;
        int last = 0;
        bool moving = false;
    };

    // The card whose row of seats lies at pos, when that row can scroll.
    std::optional<Hit> stripAt(QListView *view, const QPoint &pos) const
    {
        const QModelIndex index = view->indexAt(pos);
        // A position below the last card gives an invalid index, which ends here as a missing
        // record.
        const WebsiteHostRow *row = WebsiteHostCard::recordOf(index);
        if (!row || !row->site)
            return std::nullopt;
        Hit hit{row->id, view->visualRect(index), {}};
        hit.places = owner()->placesAt(hit.card, *row);
        // A row whose seats fit is left out, so a wheel or a press over it keeps its ordinary
        // meaning for the list.
        if (!hit.places.strip.contains(pos) || hit.places.mostOffset() == 0)
            return std::nullopt;
        return hit;
    }
    // The card of the site, while it is listed.
    std::optional<Hit> stripOf(QListView *view, qint64 site) const
    {
        const auto *model = qobject_cast<const CardListModelBase *>(view->model());
        // The list's keys are the site ids as text, the same form the box gives its CardList.
        const int at = model ? model->rowOf(QString::number(site)) : -1;
        if (at < 0)
            return std::nullopt;
        const QModelIndex index = model->index(at, 0);
        const WebsiteHostRow *row = WebsiteHostCard::recordOf(index);
        if (!row || !row->site)
            return std::nullopt;
        // Unlike stripAt(), a row that no longer overflows is still returned; scrollBy() then
        // finds nothing to scroll and reports no change.
        Hit hit{site, view->visualRect(index), {}};
        hit.places = owner()->placesAt(hit.card, *row);
        return hit;
    }

    std::optional<Drag> m_drag;
};

} // namespace

namespace WebsiteColumns {

QString tabKey()
{
    return websiteTab.name();
}

QList<qint64> shownSites(const QString &search)
{
    QList<qint64> shown;
    // The box may be built before the settings are open; it then shows no sites.
    if (!Settings::isOpen())
        return shown;
    for (qint64 id : websiteIdList(Settings::site)) {
        if (search.isEmpty()) {
            shown << id;
            continue;
        }
        // The search compares the site's address, with upper and lower case told apart. An id
        // without a stored record cannot match; without a search it stays listed, and its card
        // takes no height.
        const std::optional<WebsiteModel> site = Boxes::websites().find(id);
        if (site && site->website.contains(search))
            shown << id;
    }
    return shown;
}

WebsiteHostRow hostRow(qint64 siteId)
{
    WebsiteHostRow row;
    row.id = siteId;
    row.site = Boxes::websites().find(siteId);
    // Callers must test `site` first: without the record the row carries its id alone.
    if (!row.site)
        return row;
    // Seats keep the order of the stored list; an id whose record is not in yet is passed over.
    for (qint64 id : websiteIdList(Settings::websiteUser(siteId)))
        if (const std::optional<WebsiteUserModel> seat = Boxes::websiteSeats().find(id))
            row.seats << *seat;
    // The test against 0 is needed: with nobody signed in and no administrator set, 0 would equal
    // 0 and the card would offer the seats' management.
    row.administered = row.site->adminId != 0 && row.site->adminId == websiteSignedInId();
    row.count = Settings::box().record<WebsiteCountModel>(Topic::websiteVistorCount(siteId));
    return row;
}

std::optional<WebsiteUserModel> mySeat(qint64 siteId)
{
    const qint64 me = websiteSignedInId();
    // Without this a seat whose `uid` is 0 would pass for the user's own while nobody is signed
    // in.
    if (me == 0)
        return std::nullopt;
    for (qint64 id : websiteIdList(Settings::websiteUser(siteId))) {
        const std::optional<WebsiteUserModel> seat = Boxes::websiteSeats().find(id);
        if (seat && seat->uid == me)
            return seat;
    }
    return std::nullopt;
}

// Builds a tab's rows in three steps: the stored ids narrowed by tab, the newest first, then the
// search. `mySeatId` matters to tab 0 alone; any tab other than 0 and 1 takes every visitor with a
// record.
QList<WebsiteVisitorModel> tabVisitors(qint64 siteId, int tab, qint64 mySeatId, const std::optional<QString> &search)
{
    QList<WebsiteVisitorModel> rows;
    for (qint64 id : websiteIdList(Settings::websiteVisitor(siteId))) {
        const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(id);
        if (!visitor)
            continue;
        // A visitor nobody serves has a `userId` of 0, so a missing seat must be refused here or
        // it would claim all of them.
        if (tab == 0 && (mySeatId == 0 || visitor->userId != mySeatId))
            continue;
        if (tab == 1 && !visitor->online)
            continue;
        rows << *visitor;
    }
    // The sort is stable: visitors with the same `last` keep the order of the stored list and do
    // not change places between two reloads.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WebsiteVisitorModel &a, const WebsiteVisitorModel &b) { return a.last > b.last; });
    // A visitor stays when either the address or the note contains the text. No stored search and
    // an empty one both leave the list whole.
    if (search) {
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const WebsiteVisitorModel &v) {
                                      return !v.ip.contains(*search) && !v.tag.contains(*search);
                                  }),
                   rows.end());
    }
    return rows;
}

char32_t deviceGlyph(const QString &userAgent)
{
    // An agent deviceName() does not know has an empty name and gets the globe.
    const QString device = deviceName(userAgent);
    if (device.isEmpty())
        return Icons::Fa::Globe;
    return device == QStringLiteral("Mac") || device == QStringLiteral("Windows") ? Icons::Fa::Laptop
                                                                                  : Icons::Fa::MobileScreen;
}

QString deviceName(const QString &userAgent)
{
    // Lowered once, because the names looked for below are written in lower case and the
    // comparison tells the cases apart. The first one found decides.
    const QString ua = userAgent.toLower();
    if (ua.contains(QLatin1String("mac")))
        return QStringLiteral("Mac");
    if (ua.contains(QLatin1String("windows")))
        return QStringLiteral("Windows");
    if (ua.contains(QLatin1String("android")))
        return QStringLiteral("Android");
    if (ua.contains(QLatin1String("iphone")) || ua.contains(QLatin1String("ipad")))
        return QStringLiteral("Iphone");
    return {};
}

} // namespace WebsiteColumns

WebsiteHostBox::WebsiteHostBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WebsiteHostBox"));
    setFixedWidth(280);
    auto *column = BoxLayout::column(this, {}, 0);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("WebsiteSiteCount"));
    QFont bold = m_counter->font();
    bold.setBold(true);
    bold.setPixelSize(Theme::Px::Body);
    m_counter->setFont(bold);
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setMinimumWidth(24);
    Theme::setLook(m_counter, Theme::Look::WebsiteCounter);
    SimpleSearch::Options options;
    // Submitting only stores the text; the listener on its key, set further down, reloads the
    // cards.
    options.onSubmit = [this](const QString &) { storeSearch(); };
    options.onTapOutside = [this] {
        storeSearch();
        m_search->clearFocus();
    };
    m_search = new SimpleSearch(options, this);
    Tr::placeholder(m_search, &S::searchWebsite);
    m_search->setObjectName(QStringLiteral("WebsiteSiteSearch"));
    column->addWidget(websiteSearchRow(this, m_counter, m_search));

    // Kept in a member because tap() and the seat strips' pointer ask it where things lie on a
    // card.
    m_card = new WebsiteHostCard;
    m_cards =
        new CardList<WebsiteHostRow>([](const WebsiteHostRow &row) { return QString::number(row.id); }, m_card, this);
    m_cards->setObjectName(QStringLiteral("WebsiteSites"));
    m_cards->view()->setCursor(Qt::PointingHandCursor);
    auto *none = new QLabel;
    Tr::text(none, &S::noContent);
    none->setObjectName(QStringLiteral("WebsiteSitesEmpty"));
    none->setAlignment(Qt::AlignCenter);
    Theme::setLook(none, Theme::Look::WebsiteEmpty);
    m_cards->setEmptyState(none);
    // The seats' pictures arrive after the first paint; the counts' labels follow a language switch.
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    m_cards->redrawOn(S::notifier(), &LanguageNotifier::languageChanged);
    connect(m_cards, &CardListBase::tapped, this, &WebsiteHostBox::tap);
    column->addWidget(m_cards, 1);
    m_cards->setPull([this]() -> QCoro::Task<ApiResult> {
        // Taken into the coroutine's own frame before the wait: the box may be gone when the
        // answer comes, and the toast is then left out.
        const QPointer<WebsiteHostBox> self(this);
        const ApiResult answer = co_await WebsiteVisitors::reloadSites(PullRefresh::SyncAge);
        if (!answer.ok && self)
            Tools::showInfoToast(answer.msg, {.context = self.data()});
        // Told here already: the pull shows nothing more.
        co_return ApiResult{true, {}};
    });
    // Installed after the press and the pull, it sees the wheel and the drag first: those over a
    // row of seats that holds more than it shows scroll that row.
    new WebsiteSeatStripPointer(m_cards->view(), m_card);

    if (Settings::isOpen()) {
        // The stored search is put back before the first count and reload below, since both read
        // the field.
        m_search->setText(websiteHostSearch.get());
        Settings::box().listen({Settings::site.name(), websiteHostSearch.name()}, this, [this] { reload(); });
        // The chosen card is highlighted: only the marks change.
        Settings::box().listen({WebsiteInbox::siteSel.name()}, this, [this] { m_cards->redraw(); });
        Settings::box().listen({Settings::site.name()}, this, [this] { recount(); });
        // A site's record, seats or counts redraw the cards.
        Boxes::websites().listen({}, this, [this] { reload(); });
        Boxes::websiteSeats().listen({}, this, [this] { reload(); });
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            // Counts and seats lie under one key per site, so they are told by their prefix. One
            // reload covers every site, hence the return at the first match.
            for (const QString &key : keys)
                if (key.startsWith(QStringLiteral("websiteVistorCount:")) || key.startsWith(QStringLiteral("webUser:"))) {
                    reload();
                    return;
                }
        });
    }
    // Run with closed settings too: the counter then shows 0 and the list its empty state.
    recount();
    reload();
}

void WebsiteHostBox::storeSearch()
{
    // A write happens only for a changed text, so leaving the field untouched does not reload the
    // cards.
    if (Settings::isOpen() && websiteHostSearch.get() != m_search->text())
        websiteHostSearch.set(m_search->text());
}

void WebsiteHostBox::recount()
{
    m_counter->setText(QString::number(WebsiteColumns::shownSites(m_search->text()).size()));
}

void WebsiteHostBox::reload()
{
    // Each card's record is read afresh from the stores; the list matches the new rows to the old
    // ones by the site's id.
    m_shown = WebsiteColumns::shownSites(m_search->text());
    QList<WebsiteHostRow> rows;
    rows.reserve(m_shown.size());
    for (qint64 id : std::as_const(m_shown))
        rows << WebsiteColumns::hostRow(id);
    m_cards->setRows(std::move(rows));
}

// The tune button opens the site's seats; anywhere else the card chooses the site, or lets the
// chosen one go.
void WebsiteHostBox::tap(const QModelIndex &index, const QPoint &pos)
{
    // A card without its site's record does nothing when tapped, just as it draws nothing.
    const WebsiteHostRow *row = m_cards->recordAt(index);
    if (!row || !row->site)
        return;
    const qint64 site = row->id;
    // The button's place is worked out by the same function that painted it, so the tap and the
    // picture cannot drift apart. For site 7 the path ends in "/7".
    if (row->administered && m_card->placesAt(m_cards->view()->visualRect(index), *row).tune.contains(pos)) {
        Navigation::push(QStringLiteral("/center/website/website_user_manager/%1").arg(site));
        return;
    }
    // The visitors load while the choice changes at once.
    BusApi::apiWebsiteVisitorList(site, 300);
    // The choice is compared at the time of the tap, not taken from what the card last painted.
    if (WebsiteInbox::chosenSite() == site)
        Settings::box().remove(WebsiteInbox::siteSel.name());
    else
        WebsiteInbox::chooseSite(site);
}

// The fixed height given to the base is 0, as the cards differ in height: cardHeight() answers for
// each row.
WebsiteHostCard::WebsiteHostCard(QObject *parent)
    : CardDelegate<WebsiteHostRow>(0, parent)
{
}

int WebsiteHostCard::cardHeight(const WebsiteHostRow &row, int width) const
{
    Q_UNUSED(width);
    if (!row.site)
        return 0; // a listed site without its record draws nothing
    // The counts' line adds to the height only once a count is stored; placesOf() and paintCard()
    // test the same field, and the three must agree.
    return row.count ? CountedHeight : Height;
}

// The one source of a card's geometry: painting, tips, taps and the scrolling of seats go by it.
// An example for a card 280 wide at 0 that the user administers: right() is 279, the button starts
// at 279 - 8 - 28 = 243, and title and seats run from 12 to 237, which makes 225.
WebsiteHostCard::Places WebsiteHostCard::placesOf(const QRect &r, const WebsiteHostRow &row, int offset)
{
    Places places;
    if (row.administered)
        places.tune = QRect(r.right() - 8 - 28, r.top() + 8 + (44 - 28) / 2, 28, 28);
    const int left = r.left() + 12;
    const int right = (row.administered ? places.tune.left() : r.right()) - 6;
    places.title = QRect(left, r.top() + 8, std::max(0, right - left), 20);
    places.strip = QRect(left, r.top() + 32, std::max(0, right - left), SeatSide);
    const auto seats = int(row.seats.size());
    // The gap stands between pictures, not after the last one, so one gap is taken off; with no
    // seats that would turn negative, hence the case for 0.
    places.seatsWidth = seats == 0 ? 0 : seats * (SeatSide + SeatGap) - SeatGap;
    // The stored offset may be too large after seats were removed or the column changed, so it is
    // held to the present range. The strip and the seats' width have to be set before this line.
    places.offset = std::clamp(offset, 0, places.mostOffset());
    // Seats outside the strip get a rectangle as well, so that an index here is the same index in
    // `row.seats`; seatAt() and the painting depend on that.
    for (int i = 0; i < seats; ++i)
        places.seats << QRect(left - places.offset + i * (SeatSide + SeatGap), places.strip.top(), SeatSide, SeatSide);
    if (row.count)
        places.counts = QRect(left, r.top() + Height + 1, std::max(0, r.right() - 8 - left), 20);
    return places;
}

int WebsiteHostCard::Places::seatAt(const QPoint &pos) const
{
    // Scrolled seats have rectangles reaching beyond the strip, where nothing of them is drawn; a
    // point there must not hit them.
    if (!strip.contains(pos))
        return -1;
    for (qsizetype i = 0; i < seats.size(); ++i)
        if (seats.at(i).contains(pos))
            return int(i);
    // Also the answer for a gap between two pictures.
    return -1;
}

WebsiteHostCard::Places WebsiteHostCard::placesAt(const QRect &card, const WebsiteHostRow &row) const
{
    // Adds where the row of seats now stands, so callers with a card on screen should use this and
    // not placesOf() directly.
    return placesOf(card, row, m_strips.offset(row.id));
}

bool WebsiteSeatStrips::scrollBy(qint64 site, int delta, int content, int shown)
{
    // A row that lost seats since it was scrolled starts from its new end.
    const int most = std::max(0, content - shown);
    // With seats 400 wide and 225 shown the row can move by 175. From 160 a step of 30 stops at
    // 175 and reports a change; the next one reports none. If the seats shrink to 300, the stored
    // 175 counts as 75, so a step back of 20 lands on 55 at once.
    const int before = std::min(offset(site), most);
    const int after = std::clamp(before + delta, 0, most);
    if (after == before)
        return false;
    // A row back at its start needs no entry, so the table holds just the rows that stand
    // elsewhere.
    if (after == 0)
        m_offsets.remove(site);
    else
        m_offsets.insert(site, after);
    return true;
}

std::optional<QString> WebsiteHostCard::cardTip(const QStyleOptionViewItem &option, const WebsiteHostRow &row,
                                                const QPoint &at) const
{
    if (!row.site)
        return std::nullopt;
    // Uses the row's present offset, so the tip names the seat that is seen under the pointer.
    const Places places = placesAt(option.rect, row);
    if (const int seat = places.seatAt(at); seat >= 0)
        return row.seats.at(seat).nick;
    // On a card the user does not administer the button's rectangle is empty and contains no
    // point, so the text is empty there.
    return places.tune.contains(at) ? S::websiteSeat() : QString();
}

void WebsiteHostCard::paintCard(QPainter *p, const QStyleOptionViewItem &option, const WebsiteHostRow &row) const
{
    if (!row.site)
        return;
    const QRect r = option.rect;
    const bool chosen = row.id == WebsiteInbox::chosenSite();
    // `&` binds tighter than `||`: the card is grey when it is chosen or when the pointer is over
    // it.
    p->fillRect(r, chosen || option.state & QStyle::State_MouseOver ? Theme::ChosenGrey : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    const Places places = placesAt(r, row);
    CardPaint::text(p, places.title, row.site->title, CardPaint::font(Theme::Px::Body, true), Theme::Ink);
    // The seats' pictures as the row is scrolled, cut at its ends; a thin bar under a row that
    // holds more than it shows tells where it stands.
    p->save();
    p->setClipRect(places.strip);
    for (qsizetype i = 0; i < places.seats.size(); ++i) {
        // Seats wholly outside the strip are skipped; those cut by an end are left to the clip.
        if (!places.seats.at(i).intersects(places.strip))
            continue;
        const WebsiteUserModel &seat = row.seats.at(i);
        // Without its picture (or until it is in) a seat shows the person mark, as an avatar does.
        CardPaint::avatar(p, places.seats.at(i), QString(), false, seat.avatar);
    }
    // The clip has to go before the bar is drawn, as the bar lies below the strip and would be cut
    // away.
    p->restore();
    if (places.mostOffset() > 0) {
        const QRect track(places.strip.left(), places.strip.bottom() + 2, places.strip.width(), 2);
        // The bar's length is to the strip as the strip is to all the seats, with 12 as the least.
        // With a strip of 200 and seats of 400 it is 100 long; at an offset of 50 out of 200 it
        // starts 100 * 50 / 200 = 25 along. Neither divisor can be 0 here, since the row
        // overflows.
        const int length = std::max(12, track.width() * track.width() / places.seatsWidth);
        const int at = (track.width() - length) * places.offset / places.mostOffset();
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Muted);
        p->drawRoundedRect(QRect(track.left() + at, track.top(), length, track.height()), 1, 1);
    }
    if (row.administered)
        CardPaint::glyph(p, places.tune, Icons::Fa::Sliders, Theme::Icon, 18);
    if (!row.count)
        return;
    // Under a rule: each count on its coloured badge after its label.
    p->setPen(Theme::Line);
    p->drawLine(r.left() + 12, r.top() + Height - 3, r.right() - 8, r.top() + Height - 3);
    const QFont label = CardPaint::font(Theme::Px::Caption);
    const QFont figure = CardPaint::font(Theme::Px::Caption, true);
    const QRect line = places.counts;
    // `x` runs along the line: every label and badge starts where the one before ended, so longer
    // words in another language push the rest to the right.
    int x = line.left();
    // The labels are read at every paint, which is why a redraw is enough after a language switch.
    const struct
    {
        QString label;
        qint64 count;
        QColor colour;
    } counts[] = {{S::online(), row.count->online, Theme::VisitorsOnline},
                  {S::talking(), row.count->chatting, Theme::Online},
                  {S::wattingDeal(), row.count->watting, Theme::Warning}};
    for (const auto &count : counts) {
        x += CardPaint::text(p, QRect(x, line.top(), std::max(0, line.right() - x), line.height()), count.label, label,
                             Theme::Text)
             + 4;
        const QString number = QString::number(count.count);
        const QRect badge(x, line.top() + 1, QFontMetrics(figure).horizontalAdvance(number) + 10, line.height() - 2);
        p->setPen(Qt::NoPen);
        p->setBrush(count.colour);
        p->drawRoundedRect(badge, 4, 4);
        p->setPen(Theme::OnDark);
        p->setFont(figure);
        p->drawText(badge, Qt::AlignCenter, number);
        // right() is the last pixel inside the badge, so 1 leads past it and 10 is the space
        // before the next label.
        x = badge.right() + 1 + 10;
    }
}

WebsiteVisitorCardItem::WebsiteVisitorCardItem(QObject *parent)
    : CardDelegate<WebsiteVisitorModel>(WebsiteRowHeight, parent)
{
}

// Where the hover areas lie. For a card 58 high at 0,0 the face is at 14,10 and 38 wide, the seat
// at 4,19; the second line starts at 63,31, the flag at 63,35, and the city at 63, or at 81 after
// a flag. paintCard() repeats the steps for the second line, so a change to one has to be made in
// both.
WebsiteVisitorCardItem::Places WebsiteVisitorCardItem::placesOf(const QRect &r, const WebsiteVisitorModel &visitor,
                                                                const QFont &font, bool flagShown)
{
    Places places;
    places.face = QRect(r.left() + 14, r.top() + (r.height() - 38) / 2, 38, 38);
    places.seat = QRect(places.face.left() - 10, places.face.top() + 9, 20, 20);
    int x = places.face.right() + 12;
    const int subTop = r.top() + 9 + 22;
    // Without a flag its rectangle stays empty and the city moves up to the face.
    if (flagShown) {
        places.flag = QRect(x, subTop + 4, 14, 10);
        x += 14 + 4;
    }
    if (!visitor.city.isEmpty()) {
        // The caption size and the limit of 80 are those of paintCard(), so the area for the tip
        // is as wide as the city drawn.
        QFont small = font;
        small.setPixelSize(Theme::Px::Caption);
        const QFontMetrics metrics(small);
        const QString city = metrics.elidedText(visitor.city, Qt::ElideRight, 80);
        places.city = QRect(x, subTop, metrics.horizontalAdvance(city), 18);
    }
    return places;
}

// The device's name over its mark, the country's over its flag, the region and the city over the
// city.
std::optional<QString> WebsiteVisitorCardItem::cardTip(const QStyleOptionViewItem &option,
                                                       const WebsiteVisitorModel &visitor, const QPoint &at) const
{
    // Looked up only to learn whether there is a flag, so the pixel ratio does not matter here.
    const bool flagShown = !Tools::countryFlag(visitor.countryShort, 10, 1.0).isNull();
    const Places places = placesOf(option.rect, visitor, option.font, flagShown);
    if (places.face.contains(at))
        return WebsiteColumns::deviceName(visitor.ua);
    if (places.flag.contains(at))
        return visitor.countryLong;
    // Gives, for example, "Bavaria,Munich", also when the city itself is cut short on the card.
    if (places.city.contains(at))
        return visitor.region + QLatin1Char(',') + visitor.city;
    return QString();
}

void WebsiteVisitorCardItem::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                       const WebsiteVisitorModel &visitor) const
{
    const QRect r = option.rect;
    const bool chosen = visitor.id == WebsiteInbox::chosenVisitor();
    const bool hover = option.state & QStyle::State_MouseOver;
    p->fillRect(r, chosen || hover ? Theme::ChosenGrey : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());

    // The device in a circle, the serving seat at its left edge, the presence dot.
    // The flag is read once a paint: it decides where the city goes.
    const QPixmap flag =
        Tools::countryFlag(visitor.countryShort, 10, p->device() ? p->device()->devicePixelRatioF() : 1.0);
    const Places places = placesOf(r, visitor, option.font, !flag.isNull());
    const QRect face = places.face;
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Row);
    p->drawEllipse(face);
    const QPixmap mark = Icons::faIcon(WebsiteColumns::deviceGlyph(visitor.ua), 18, Theme::Icon).pixmap(18, 18);
    // center() rounds down: the face runs from 14 to 51 and its centre is 32, so 8 to the left
    // puts the mark at 24 to 41, with 10 free on either side.
    p->drawPixmap(face.center().x() - 8, face.center().y() - 8, 18, 18, mark);
    // A `userId` of 0 means nobody serves the visitor; the seat's picture, the narrower text and
    // the link mark all hang on this test.
    if (visitor.userId != 0) {
        // The seat's record may be missing; the empty address then leads to the person mark.
        const std::optional<WebsiteUserModel> seat = WebsiteVisitorExt::getServiceUser(visitor);
        // The seat's picture in a white ring, the person mark until the picture is in.
        CardPaint::avatar(p, places.seat.adjusted(2, 2, -2, -2), QString(), false, seat ? seat->avatar : QString());
        p->setPen(QPen(Theme::Surface, 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(places.seat.adjusted(1, 1, -1, -1));
    }
    p->setPen(QPen(Theme::Surface, 1.5));
    // Drawn after the seat's picture, with an outline in the surface's colour that sets the dot
    // off from the face.
    p->setBrush(visitor.online ? Theme::Online : Theme::Offline);
    p->drawEllipse(QRect(face.right() - 9, face.bottom() - 9, 10, 10));

    int x = face.right() + 12;
    // A served visitor's lines end 30 before the edge to leave room for the link mark, the others'
    // 10 before it.
    const int right = r.right() - (visitor.userId != 0 ? 30 : 10);
    // Title: the note on a green chip, then the address in bold.
    QFont base = option.font;
    QFont small = base;
    small.setPixelSize(Theme::Px::Caption);
    QFont bold = base;
    bold.setBold(true);
    const int titleTop = r.top() + 9;
    if (!visitor.tag.isEmpty()) {
        const QFontMetrics fm(small);
        // A long note is cut at 90, so it cannot push the address off the card.
        const QString tag = fm.elidedText(visitor.tag, Qt::ElideRight, 90);
        const QRect chip(x, titleTop, fm.horizontalAdvance(tag) + 10, 18);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Online);
        p->drawRoundedRect(chip, 4, 4);
        p->setPen(Theme::OnDark);
        p->setFont(small);
        p->drawText(chip, Qt::AlignCenter, tag);
        // The address begins after the chip and takes what is left of the line.
        x = chip.right() + 6;
    }
    p->setFont(bold);
    p->setPen(Theme::Ink);
    p->drawText(QRect(x, titleTop, right - x, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(visitor.ip, Qt::ElideRight, std::max(0, right - x)));

    // Subtitle: the flag, the city, the newest message.
    x = face.right() + 12;
    // The same height as `subTop` in placesOf(): 9 + 22 below the card's top.
    const int subTop = titleTop + 22;
    if (!flag.isNull()) {
        p->drawPixmap(places.flag.topLeft(), flag);
        x += 14 + 4;
    }
    p->setFont(small);
    if (!visitor.city.isEmpty()) {
        p->setPen(Theme::Text);
        const QString city = QFontMetrics(small).elidedText(visitor.city, Qt::ElideRight, 80);
        p->drawText(QRect(x, subTop, 80, 18), Qt::AlignLeft | Qt::AlignVCenter, city);
        // Moves on by the city's real width, not by the 80 it may take, so the message follows a
        // short name closely.
        x += QFontMetrics(small).horizontalAdvance(city) + 6;
    }
    const QString preview = WebsiteInbox::preview(visitor.id);
    // No message ids are stored for the visitor; whatever text preview() gives for that case is
    // drawn muted.
    const bool none = Settings::websiteVisitorMessage(visitor.id).get().isEmpty();
    p->setPen(none ? Theme::Muted : Theme::Text);
    // simplified() folds line breaks and runs of blanks, so a message of several lines fits this
    // one.
    p->drawText(QRect(x, subTop, std::max(0, right - x), 18), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(small).elidedText(preview.simplified(), Qt::ElideRight, std::max(0, right - x)));

    if (visitor.userId != 0) {
        const QPixmap link = Icons::faIcon(Icons::Fa::Link, 14, Theme::Online).pixmap(14, 14);
        p->drawPixmap(r.right() - 24, r.center().y() - 7, 14, 14, link);
    }
}

WebsiteContactHomeBoxPage::WebsiteContactHomeBoxPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WebsiteContactHomeBoxPage"));
    setFixedWidth(280);
    auto *outer = BoxLayout::column(this, {});
    // Everything sits in one body, so rebuild() can hide it in one go while the column keeps its
    // width.
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto *column = BoxLayout::column(m_body, {}, 0);

    auto *header = new QWidget(m_body);
    header->setObjectName(QStringLiteral("WebsiteSeatHeader"));
    header->setFixedHeight(57);
    auto *headerLine = BoxLayout::row(header, {10, 2, 10, 2});
    auto *holder = new QWidget(header);
    holder->setObjectName(QStringLiteral("WebsiteSeatAvatarHolder"));
    holder->setFixedSize(52, 52);
    headerLine->addWidget(holder);
    // The web's mark on a small white disc over the avatar's top-left corner.
    websiteInitWebMark();
    m_webBadge = new QLabel(holder);
    m_webBadge->setObjectName(QStringLiteral("WebsiteWebBadge"));
    m_webBadge->setFixedSize(20, 20);
    // The mark's resource must have been registered by the call above, otherwise the path may find
    // no picture and the disc stays blank.
    m_webBadge->setPixmap(websiteWebBadge(20, devicePixelRatioF()));
    m_webBadge->move(0, 0);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    m_seatName = new QLabel(header);
    m_seatName->setObjectName(QStringLiteral("WebsiteSeatName"));
    // The name is text someone typed; as plain text it cannot be taken for markup.
    m_seatName->setTextFormat(Qt::PlainText);
    QFont bold = m_seatName->font();
    bold.setBold(true);
    m_seatName->setFont(bold);
    m_siteAddress = new QLabel(header);
    m_siteAddress->setObjectName(QStringLiteral("WebsiteSiteAddress"));
    m_siteAddress->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(m_siteAddress, Theme::TextStyle::Muted);
    names->addWidget(m_seatName);
    names->addWidget(m_siteAddress);
    headerLine->addLayout(names, 1);
    column->addWidget(header);

    m_tabs = new QTabBar(m_body);
    m_tabs->setObjectName(QStringLiteral("WebsiteVisitorTabs"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(true);
    // The tabs are added without a title because Tr::tab sets it by index. Their order is the
    // meaning of the index in tabVisitors() and in the stored setting.
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    Tr::tab(m_tabs, 0, &S::chatMe);
    Tr::tab(m_tabs, 1, &S::onlineVisitor);
    Tr::tab(m_tabs, 2, &S::currentVisitor);
    column->addWidget(m_tabs);

    SimpleSearch::Options options;
    options.onSubmit = [this](const QString &) { storeSearch(); };
    options.onTapOutside = [this] {
        storeSearch();
        m_search->clearFocus();
    };
    m_search = new SimpleSearch(options, m_body);
    Tr::placeholder(m_search, &S::chatSearch);
    m_search->setObjectName(QStringLiteral("WebsiteVisitorSearch"));
    column->addWidget(websiteSearchRow(m_body, nullptr, m_search));

    m_list = new CardList<WebsiteVisitorModel>(
        [](const WebsiteVisitorModel &v) { return QString::number(v.id); }, new WebsiteVisitorCardItem, m_body);
    m_list->setObjectName(QStringLiteral("WebsiteVisitors"));
    auto *empty = new QLabel(m_list);
    Tr::text(empty, &S::noContent);
    empty->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(empty, Theme::TextStyle::Muted);
    m_list->setEmptyState(empty);
    // The site is read when the list is pulled, so the pull always asks for the one chosen then.
    m_list->setPull([] { return WebsiteVisitors::reload(WebsiteInbox::chosenSite()); });
    // The serving seats' pictures arrive after the first paint; the newest messages' lines may be
    // texts of the interface.
    m_list->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    m_list->redrawOn(S::notifier(), &LanguageNotifier::languageChanged);
    // The cards' newest messages, once a long-used installation's messages are in.
    if (!Boxes::websiteVisitorMessages().isOpen())
        Boxes::websiteVisitorMessages().onceOpen(this, [this] { m_list->redraw(); });
    column->addWidget(m_list, 1);
    connect(m_list, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        const WebsiteVisitorModel *visitor = m_list->recordAt(index);
        if (!visitor)
            return;
        // Asks for the chat's translation before the choice is stored; storing it wakes the
        // listener that reloads the rows and moves the highlight.
        TranslationRequests::reqTranslateWebsiteChat(visitor->id);
        WebsiteInbox::chooseVisitor(visitor->id);
    });
    // Connected after the tabs were added: a tab bar reports its first tab as current, and that
    // would overwrite the stored tab with 0.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // The comparison also ends the circle between this handler and the listener on the key,
        // each of which sets the other's side.
        if (Settings::isOpen() && websiteTab.get() != index)
            websiteTab.set(index);
        reloadRows();
    });

    if (Settings::isOpen()) {
        // Another site means another seat, header and list, so everything is rebuilt; a new
        // visitor or search needs just the rows.
        Settings::box().listen({WebsiteInbox::siteSel.name()}, this, [this] { rebuild(); });
        Settings::box().listen({WebsiteInbox::visitorSel.name(), websiteVisitorSearch.name()}, this,
                               [this] { reloadRows(); });
        Settings::box().listen({websiteTab.name()}, this, [this] {
            const int stored = int(websiteTab.get());
            // A stored number that is no tab is ignored, and the tab shown stays.
            if (stored != m_tabs->currentIndex() && stored >= 0 && stored < m_tabs->count())
                m_tabs->setCurrentIndex(stored);
        });
        m_list->followBox(Boxes::websiteVisitors());
        // A visitor's record decides its tab (its seat, whether it is online): a changed record of
        // one of the site's visitors rebuilds the rows, though the site's list itself may not
        // change (a visitor taken here is listed already).
        Boxes::websiteVisitors().listenKeys(
            this,
            [this](const QList<qint64> &ids) {
                if (m_site == 0)
                    return;
                const QList<qint64> listed = websiteIdList(Settings::websiteVisitor(m_site));
                // A set, because one batch may bring many changed ids and each is looked up among
                // all the site's visitors.
                const QSet<qint64> ofTheSite(listed.cbegin(), listed.cend());
                if (std::any_of(ids.cbegin(), ids.cend(), [&](qint64 id) { return ofTheSite.contains(id); }))
                    reloadRowsSoon();
            },
            Qt::QueuedConnection);
        // A visitor list of the site rebuilds the rows; a visitor's newest message redraws its row.
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            QStringList touched;
            for (const QString &key : keys) {
                // A rebuild covers the messages too, so the rows collected so far can be dropped.
                if (m_site != 0 && key == Topic::websiteVisitor(m_site)) {
                    reloadRowsSoon();
                    return;
                }
                // "webVisitorMessage:42" gives "42", which is the key of that visitor's card.
                if (key.startsWith(QStringLiteral("webVisitorMessage:")))
                    touched << key.section(QLatin1Char(':'), 1);
            }
            if (!touched.isEmpty())
                m_list->cardModel()->refreshKeys(touched);
        });
        const qint64 stored = websiteTab.get();
        // A number outside the three tabs falls back to the first one. rebuild() at the end then
        // fills the rows for the tab set here.
        m_tabs->setCurrentIndex(stored >= 0 && stored < 3 ? int(stored) : 0);
        m_search->setText(websiteVisitorSearch.get());
    }
    rebuild();
}

QStringList WebsiteContactHomeBoxPage::shownKeys() const
{
    QStringList keys;
    // The visitors as listed now, in their order on the screen, written like "website:42".
    for (const WebsiteVisitorModel &v : m_list->rows())
        keys << QStringLiteral("website:%1").arg(v.id);
    return keys;
}

void WebsiteContactHomeBoxPage::storeSearch()
{
    // Compares with find(), not get(), so a search that was never stored differs from an empty
    // one.
    if (Settings::isOpen() && websiteVisitorSearch.find() != std::optional<QString>(m_search->text()))
        websiteVisitorSearch.set(m_search->text());
}

void WebsiteContactHomeBoxPage::rebuild()
{
    m_site = WebsiteInbox::chosenSite();
    const std::optional<WebsiteModel> site = m_site ? Boxes::websites().find(m_site) : std::nullopt;
    // The signed-in user needs a seat on the site. Without the site's record or the seat the whole
    // body is hidden and the rows are emptied.
    const std::optional<WebsiteUserModel> seat = site ? WebsiteColumns::mySeat(m_site) : std::nullopt;
    m_seat = seat ? seat->id : 0;
    m_body->setVisible(seat.has_value());
    if (!seat) {
        m_list->setRows({});
        return;
    }
    m_seatName->setText(seat->nick);
    m_siteAddress->setText(site->website);
    // The avatar is made anew with the seat's address, so the former one has to go first or the
    // two would lie on top of each other.
    delete m_seatAvatar;
    WsAvatar::Options face;
    face.width = 52;
    face.border = 2;
    // Found by the name the constructor gave it; the two texts must stay the same.
    auto *holder = m_body->findChild<QWidget *>(QStringLiteral("WebsiteSeatAvatarHolder"));
    m_seatAvatar = new WsAvatar(seat->avatar, face, holder);
    // A child made after its parent is on screen stays hidden until it is shown.
    m_seatAvatar->show();
    // The new avatar lies above its older siblings, so the badge has to be brought to the front
    // again.
    m_webBadge->raise();
    reloadRows();
}

void WebsiteContactHomeBoxPage::reloadRowsSoon()
{
    // Gathers a burst of changes into one reload: ten changed records before the event loop turns
    // again cost one rebuild of the rows.
    if (m_reloadDue)
        return;
    m_reloadDue = true;
    QTimer::singleShot(0, this, [this] {
        // A direct reloadRows() in the meantime has cleared the mark, and the timer then has
        // nothing to do. The timer is tied to the page and does not fire after its end.
        if (m_reloadDue)
            reloadRows();
    });
}

void WebsiteContactHomeBoxPage::reloadRows()
{
    // Cleared first, so that this holds on the early return as well and a later change can ask for
    // a reload again.
    m_reloadDue = false;
    if (m_site == 0 || m_seat == 0 || !Settings::isOpen()) {
        m_list->setRows({});
        return;
    }
    // The filter is the stored search, not the text still being typed in the field.
    m_list->setRows(WebsiteColumns::tabVisitors(m_site, m_tabs->currentIndex(), m_seat, websiteVisitorSearch.find()));
    // The chosen row's highlight follows the choice.
    m_list->redraw();
}

void registerWebsiteColumns(ScreenRegistry &registry)
{
    // The names are the widgets' own object names, by which the registry's users ask for these
    // screens; the page is made when asked for, under the parent given then.
    registry.add(QStringLiteral("WebsiteContactHomeBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new WebsiteContactHomeBoxPage(parent); });
    registry.add(QStringLiteral("WebsiteHostBox"),
                 [](const RouteState &, QWidget *parent) { return new WebsiteHostBox(parent); });
}
