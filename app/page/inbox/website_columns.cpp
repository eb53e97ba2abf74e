// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_columns.h"

#include "api/bus_api_website.h"
#include "generated/l10n.h"
#include "inbox_calls.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"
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
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

// The platforms' marks live in the head bar's resources.
static void websiteInitWebMark()
{
    Q_INIT_RESOURCE(platform_icons);
}

namespace {

const Settings::Key<QString> websiteHostSearch{QStringLiteral("search_website_host"), QString()};
const Settings::Key<QString> websiteVisitorSearch{QStringLiteral("search_website_visitor"), QString()};
const Settings::Key<qint64> websiteTab{QStringLiteral("show_website_all_contact"), 0};

constexpr int WebsiteRowHeight = 58;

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
    if (lead)
        line->addWidget(lead);
    line->addWidget(field, 1);
    return row;
}

// A count on a coloured badge after its label.
void websiteAddCount(QHBoxLayout *line, QWidget *parent, Tr::Make label, qint64 count, const QColor &colour)
{
    auto *name = new QLabel(parent);
    Tr::text(name, std::move(label));
    QFont small = name->font();
    small.setPixelSize(Theme::Px::Caption);
    name->setFont(small);
    auto *badge = new QLabel(QString::number(count), parent);
    QFont bold = small;
    bold.setBold(true);
    badge->setFont(bold);
    badge->setAlignment(Qt::AlignCenter);
    Theme::setLook(badge, Theme::Look::WebsiteBadge, colour);
    line->addWidget(name);
    line->addWidget(badge);
    line->addSpacing(6);
}

// One site: title, its seats' avatars, the administrator's tune button, the visitor counts.
class WebsiteHostCard : public QFrame
{
public:
    WebsiteHostCard(const WebsiteModel &site, bool chosen, QWidget *parent)
        : QFrame(parent)
        , m_site(site.id)
    {
        setObjectName(QStringLiteral("WebsiteHostCard"));
        setProperty("siteId", site.id);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        Theme::setLook(this, chosen ? Theme::Look::WebsiteHostCardChosen : Theme::Look::WebsiteHostCard);
        auto *column = BoxLayout::column(this, {12, 8, 8, 8}, 4);
        auto *top = new QHBoxLayout;
        auto *text = new QVBoxLayout;
        auto *title = new QLabel(site.title.isEmpty() ? site.website : site.title, this);
        title->setObjectName(QStringLiteral("WebsiteHostTitle"));
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        text->addWidget(title);
        auto *seats = new QHBoxLayout;
        seats->setSpacing(2);
        for (qint64 id : websiteIdList(Settings::websiteUser(site.id))) {
            const std::optional<WebsiteUserModel> seat = Boxes::websiteSeats().find(id);
            if (!seat)
                continue;
            WsAvatar::Options face;
            face.width = 20;
            auto *avatar = new WsAvatar(seat->avatar, face, this);
            avatar->setToolTip(PlainTip::of(seat->nick));
            avatar->setObjectName(QStringLiteral("WebsiteSeatAvatar"));
            seats->addWidget(avatar);
        }
        seats->addStretch();
        text->addLayout(seats);
        top->addLayout(text, 1);
        if (site.adminId != 0 && site.adminId == websiteSignedInId()) {
            auto *tune = new QToolButton(this);
            tune->setObjectName(QStringLiteral("WebsiteSeatManager"));
            tune->setIcon(Icons::faIcon(Icons::Fa::Sliders, 18, Theme::Icon));
            tune->setAutoRaise(true);
            Tr::toolTip(tune, &S::websiteSeat);
            const qint64 id = site.id;
            connect(tune, &QToolButton::clicked, this, [id] {
                Navigation::push(QStringLiteral("/center/website/website_user_manager/%1").arg(id));
            });
            top->addWidget(tune, 0, Qt::AlignTop);
        }
        column->addLayout(top);
        const auto count = Settings::box().record<WebsiteCountModel>(Topic::websiteVistorCount(site.id));
        if (count) {
            auto *rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            Theme::setLook(rule, Theme::Look::Rule);
            column->addWidget(rule);
            auto *counts = new QHBoxLayout;
            counts->setSpacing(4);
            websiteAddCount(counts, this, &S::online, count->online, Theme::VisitorsOnline);
            websiteAddCount(counts, this, &S::talking, count->chatting, Theme::Online);
            websiteAddCount(counts, this, &S::wattingDeal, count->watting, Theme::Warning);
            counts->addStretch();
            column->addLayout(counts);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QFrame::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        const qint64 site = m_site;
        // The visitors load while the choice changes at once.
        BusApi::apiWebsiteVisitorList(site, 300);
        if (WebsiteInbox::chosenSite() == site)
            Settings::box().remove(WebsiteInbox::siteSel.name());
        else
            WebsiteInbox::chooseSite(site);
    }

private:
    qint64 m_site;
};

// The web's mark on a white disc, `side` wide.
QPixmap websiteWebBadge(int side, qreal ratio)
{
    QPixmap badge = PaintedMarks::clear(QSize(side, side), ratio);
    QPainter p(&badge);
    PaintedMarks::disc(&p, QRectF(0, 0, side, side), Theme::Surface);
    const int inner = side - 4;
    p.drawPixmap(QRect(2, 2, inner, inner),
                 QIcon(QStringLiteral(":/head/img/web.svg")).pixmap(QSize(inner, inner), ratio));
    return badge;
}

// A circle with the first letter of a name, for painted rows.
void websitePaintInitial(QPainter *p, const QRect &rect, const QString &name, const QColor &ring)
{
    p->setPen(QPen(ring, 2));
    p->setBrush(Theme::Primary);
    p->drawEllipse(rect.adjusted(1, 1, -1, -1));
    p->setPen(Theme::OnDark);
    QFont f = p->font();
    f.setPixelSize(std::max(Theme::Px::LeastInitial, rect.height() / 2));
    f.setBold(true);
    p->setFont(f);
    p->drawText(rect, Qt::AlignCenter, name.left(1).toUpper());
}

} // namespace

namespace WebsiteColumns {

QString tabKey()
{
    return websiteTab.name();
}

QList<qint64> shownSites(const QString &search)
{
    QList<qint64> shown;
    if (!Settings::isOpen())
        return shown;
    for (qint64 id : websiteIdList(Settings::site)) {
        if (search.isEmpty()) {
            shown << id;
            continue;
        }
        const std::optional<WebsiteModel> site = Boxes::websites().find(id);
        if (site && site->website.contains(search))
            shown << id;
    }
    return shown;
}

std::optional<WebsiteUserModel> mySeat(qint64 siteId)
{
    const qint64 me = websiteSignedInId();
    if (me == 0)
        return std::nullopt;
    for (qint64 id : websiteIdList(Settings::websiteUser(siteId))) {
        const std::optional<WebsiteUserModel> seat = Boxes::websiteSeats().find(id);
        if (seat && seat->uid == me)
            return seat;
    }
    return std::nullopt;
}

QList<WebsiteVisitorModel> tabVisitors(qint64 siteId, int tab, qint64 mySeatId, const std::optional<QString> &search)
{
    QList<WebsiteVisitorModel> rows;
    for (qint64 id : websiteIdList(Settings::websiteVisitor(siteId))) {
        const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(id);
        if (!visitor)
            continue;
        if (tab == 0 && (mySeatId == 0 || visitor->userId != mySeatId))
            continue;
        if (tab == 1 && !visitor->online)
            continue;
        rows << *visitor;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WebsiteVisitorModel &a, const WebsiteVisitorModel &b) { return a.last > b.last; });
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
    const QString device = deviceName(userAgent);
    if (device.isEmpty())
        return Icons::Fa::Globe;
    return device == QStringLiteral("Mac") || device == QStringLiteral("Windows") ? Icons::Fa::Laptop
                                                                                  : Icons::Fa::MobileScreen;
}

QString deviceName(const QString &userAgent)
{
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
    options.onSubmit = [this](const QString &) { storeSearch(); };
    options.onTapOutside = [this] {
        storeSearch();
        m_search->clearFocus();
    };
    m_search = new SimpleSearch(options, this);
    Tr::placeholder(m_search, &S::searchWebsite);
    m_search->setObjectName(QStringLiteral("WebsiteSiteSearch"));
    column->addWidget(websiteSearchRow(this, m_counter, m_search));

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("WebsiteSites"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_cards = new QWidget(scroll);
    m_cards->setObjectName(QStringLiteral("WebsiteSiteCards"));
    m_cardColumn = BoxLayout::column(m_cards, {}, 0);
    scroll->setWidget(m_cards);
    column->addWidget(scroll, 1);
    auto *pull = new PullRefresh(scroll, [this]() -> QCoro::Task<ApiResult> {
        const QPointer<WebsiteHostBox> self(this);
        const ApiResult answer = co_await WebsiteVisitors::reloadSites(PullRefresh::SyncAge);
        if (!answer.ok && self)
            Tools::showInfoToast(answer.msg, {.context = self.data()});
        // Told here already: the pull shows nothing more.
        co_return ApiResult{true, {}};
    });
    Q_UNUSED(pull);

    if (Settings::isOpen()) {
        m_search->setText(websiteHostSearch.get());
        Settings::box().listen({Settings::site.name(), WebsiteInbox::siteSel.name(), websiteHostSearch.name()}, this,
                               [this] { reload(); });
        Settings::box().listen({Settings::site.name()}, this, [this] { recount(); });
        // A site's record, seats or counts redraw the cards.
        Boxes::websites().listen({}, this, [this] { reload(); });
        Boxes::websiteSeats().listen({}, this, [this] { reload(); });
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            for (const QString &key : keys)
                if (key.startsWith(QStringLiteral("websiteVistorCount:")) || key.startsWith(QStringLiteral("webUser:"))) {
                    reload();
                    return;
                }
        });
    }
    recount();
    reload();
}

void WebsiteHostBox::storeSearch()
{
    if (Settings::isOpen() && websiteHostSearch.get() != m_search->text())
        websiteHostSearch.set(m_search->text());
}

void WebsiteHostBox::recount()
{
    m_counter->setText(QString::number(WebsiteColumns::shownSites(m_search->text()).size()));
}

void WebsiteHostBox::reload()
{
    while (QLayoutItem *item = m_cardColumn->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_shown = WebsiteColumns::shownSites(m_search->text());
    const qint64 chosen = WebsiteInbox::chosenSite();
    for (qint64 id : std::as_const(m_shown)) {
        const std::optional<WebsiteModel> site = Boxes::websites().find(id);
        if (!site) {
            // A listed site without its record draws nothing.
            auto *empty = new QWidget(m_cards);
            empty->setObjectName(QStringLiteral("WebsiteHostCardEmpty"));
            empty->setFixedHeight(0);
            m_cardColumn->addWidget(empty);
            continue;
        }
        m_cardColumn->addWidget(new WebsiteHostCard(*site, id == chosen, m_cards));
    }
    if (m_shown.isEmpty()) {
        auto *none = new QLabel(m_cards);
        Tr::text(none, &S::noContent);
        none->setObjectName(QStringLiteral("WebsiteSitesEmpty"));
        none->setAlignment(Qt::AlignCenter);
        Theme::setLook(none, Theme::Look::WebsiteEmpty);
        m_cardColumn->addWidget(none);
    }
    m_cardColumn->addStretch();
}

WebsiteVisitorCardItem::WebsiteVisitorCardItem(QObject *parent)
    : CardDelegate<WebsiteVisitorModel>(WebsiteRowHeight, parent)
{
}

WebsiteVisitorCardItem::Places WebsiteVisitorCardItem::placesOf(const QRect &r, const WebsiteVisitorModel &visitor,
                                                                const QFont &font, bool flagShown)
{
    Places places;
    places.face = QRect(r.left() + 14, r.top() + (r.height() - 38) / 2, 38, 38);
    places.seat = QRect(places.face.left() - 10, places.face.top() + 9, 20, 20);
    int x = places.face.right() + 12;
    const int subTop = r.top() + 9 + 22;
    if (flagShown) {
        places.flag = QRect(x, subTop + 4, 14, 10);
        x += 14 + 4;
    }
    if (!visitor.city.isEmpty()) {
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
bool WebsiteVisitorCardItem::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    const WebsiteVisitorModel *visitor = recordOf(index);
    if (!visitor || event->type() != QEvent::ToolTip)
        return CardDelegate<WebsiteVisitorModel>::helpEvent(event, view, option, index);
    const bool flagShown = !Tools::countryFlag(visitor->countryShort, 10, 1.0).isNull();
    const Places places = placesOf(option.rect, *visitor, option.font, flagShown);
    QString tip;
    if (places.face.contains(event->pos()))
        tip = WebsiteColumns::deviceName(visitor->ua);
    else if (places.flag.contains(event->pos()))
        tip = visitor->countryLong;
    else if (places.city.contains(event->pos()))
        tip = visitor->region + QLatin1Char(',') + visitor->city;
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    PlainTip::show(event->globalPos(), tip, view);
    return true;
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
    p->drawPixmap(face.center().x() - 8, face.center().y() - 8, 18, 18, mark);
    if (visitor.userId != 0) {
        const std::optional<WebsiteUserModel> seat = WebsiteVisitorExt::getServiceUser(visitor);
        // The seat's picture in a white ring, its initial until the picture is in.
        if (seat && AvatarPictures::instance().paint(p, places.seat.adjusted(2, 2, -2, -2), seat->avatar)) {
            p->setPen(QPen(Theme::Surface, 2));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(places.seat.adjusted(1, 1, -1, -1));
        } else {
            websitePaintInitial(p, places.seat, seat ? seat->nick : QString(), Theme::Surface);
        }
    }
    p->setPen(QPen(Theme::Surface, 1.5));
    p->setBrush(visitor.online ? Theme::Online : Theme::Offline);
    p->drawEllipse(QRect(face.right() - 9, face.bottom() - 9, 10, 10));

    int x = face.right() + 12;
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
        const QString tag = fm.elidedText(visitor.tag, Qt::ElideRight, 90);
        const QRect chip(x, titleTop, fm.horizontalAdvance(tag) + 10, 18);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Online);
        p->drawRoundedRect(chip, 4, 4);
        p->setPen(Theme::OnDark);
        p->setFont(small);
        p->drawText(chip, Qt::AlignCenter, tag);
        x = chip.right() + 6;
    }
    p->setFont(bold);
    p->setPen(Theme::Ink);
    p->drawText(QRect(x, titleTop, right - x, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(visitor.ip, Qt::ElideRight, std::max(0, right - x)));

    // Subtitle: the flag, the city, the newest message.
    x = face.right() + 12;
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
        x += QFontMetrics(small).horizontalAdvance(city) + 6;
    }
    const QString preview = WebsiteInbox::preview(visitor.id);
    const bool none = Settings::websiteVisitorMessage(visitor.id).get().isEmpty();
    p->setPen(none ? Theme::Muted : Theme::Text);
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
    m_webBadge->setPixmap(websiteWebBadge(20, devicePixelRatioF()));
    m_webBadge->move(0, 0);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    m_seatName = new QLabel(header);
    m_seatName->setObjectName(QStringLiteral("WebsiteSeatName"));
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
    m_list->setPull([] { return WebsiteVisitors::reload(WebsiteInbox::chosenSite()); });
    // The serving seats' pictures arrive after the first paint.
    m_list->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    // The cards' newest messages, once a long-used installation's messages are in.
    if (!Boxes::websiteVisitorMessages().isOpen())
        Boxes::websiteVisitorMessages().onceOpen(this, [this] { m_list->redraw(); });
    column->addWidget(m_list, 1);
    connect(m_list, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        const WebsiteVisitorModel *visitor = m_list->recordAt(index);
        if (!visitor)
            return;
        TranslationRequests::reqTranslateWebsiteChat(visitor->id);
        WebsiteInbox::chooseVisitor(visitor->id);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (Settings::isOpen() && websiteTab.get() != index)
            websiteTab.set(index);
        reloadRows();
    });

    if (Settings::isOpen()) {
        Settings::box().listen({WebsiteInbox::siteSel.name()}, this, [this] { rebuild(); });
        Settings::box().listen({WebsiteInbox::visitorSel.name(), websiteVisitorSearch.name()}, this,
                               [this] { reloadRows(); });
        Settings::box().listen({websiteTab.name()}, this, [this] {
            const int stored = int(websiteTab.get());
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
                const QSet<qint64> ofTheSite(listed.cbegin(), listed.cend());
                if (std::any_of(ids.cbegin(), ids.cend(), [&](qint64 id) { return ofTheSite.contains(id); }))
                    reloadRowsSoon();
            },
            Qt::QueuedConnection);
        // A visitor list of the site rebuilds the rows; a visitor's newest message redraws its row.
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            QStringList touched;
            for (const QString &key : keys) {
                if (m_site != 0 && key == Topic::websiteVisitor(m_site)) {
                    reloadRowsSoon();
                    return;
                }
                if (key.startsWith(QStringLiteral("webVisitorMessage:")))
                    touched << key.section(QLatin1Char(':'), 1);
            }
            if (!touched.isEmpty())
                m_list->cardModel()->refreshKeys(touched);
        });
        const qint64 stored = websiteTab.get();
        m_tabs->setCurrentIndex(stored >= 0 && stored < 3 ? int(stored) : 0);
        m_search->setText(websiteVisitorSearch.get());
    }
    rebuild();
}

QStringList WebsiteContactHomeBoxPage::shownKeys() const
{
    QStringList keys;
    for (const WebsiteVisitorModel &v : m_list->rows())
        keys << QStringLiteral("website:%1").arg(v.id);
    return keys;
}

void WebsiteContactHomeBoxPage::storeSearch()
{
    if (Settings::isOpen() && websiteVisitorSearch.find() != std::optional<QString>(m_search->text()))
        websiteVisitorSearch.set(m_search->text());
}

void WebsiteContactHomeBoxPage::rebuild()
{
    m_site = WebsiteInbox::chosenSite();
    const std::optional<WebsiteModel> site = m_site ? Boxes::websites().find(m_site) : std::nullopt;
    const std::optional<WebsiteUserModel> seat = site ? WebsiteColumns::mySeat(m_site) : std::nullopt;
    m_seat = seat ? seat->id : 0;
    m_body->setVisible(seat.has_value());
    if (!seat) {
        m_list->setRows({});
        return;
    }
    m_seatName->setText(seat->nick);
    m_siteAddress->setText(site->website);
    delete m_seatAvatar;
    WsAvatar::Options face;
    face.width = 52;
    face.border = 2;
    auto *holder = m_body->findChild<QWidget *>(QStringLiteral("WebsiteSeatAvatarHolder"));
    m_seatAvatar = new WsAvatar(seat->avatar, face, holder);
    m_seatAvatar->show();
    m_webBadge->raise();
    reloadRows();
}

void WebsiteContactHomeBoxPage::reloadRowsSoon()
{
    if (m_reloadDue)
        return;
    m_reloadDue = true;
    QTimer::singleShot(0, this, [this] {
        if (m_reloadDue)
            reloadRows();
    });
}

void WebsiteContactHomeBoxPage::reloadRows()
{
    m_reloadDue = false;
    if (m_site == 0 || m_seat == 0 || !Settings::isOpen()) {
        m_list->setRows({});
        return;
    }
    m_list->setRows(WebsiteColumns::tabVisitors(m_site, m_tabs->currentIndex(), m_seat, websiteVisitorSearch.find()));
    // The chosen row's highlight follows the choice.
    m_list->redraw();
}

void registerWebsiteColumns(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("WebsiteContactHomeBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new WebsiteContactHomeBoxPage(parent); });
    registry.add(QStringLiteral("WebsiteHostBox"),
                 [](const RouteState &, QWidget *parent) { return new WebsiteHostBox(parent); });
}
