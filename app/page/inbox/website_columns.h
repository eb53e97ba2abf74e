// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/website_model.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <optional>

class QLabel;
class QTabBar;
class ScreenRegistry;
class SimpleSearch;

// One site of the site list as its card shows it.
struct WebsiteHostRow
{
    qint64 id = 0;
    std::optional<WebsiteModel> site;       // none: a listed id without its record (an empty card)
    QList<WebsiteUserModel> seats;          // the site's listed seats that are stored, in order
    bool administered = false;              // the signed-in user administers the site
    std::optional<WebsiteCountModel> count; // the site's visitor counts, once counted

    bool operator==(const WebsiteHostRow &) const = default;
};

// The two left columns of the website inbox: the company's sites (seats, visitor counts, a search
// by address) and the chosen site's visitors in three tabs (those the operator serves, those
// online, all), each row with the visitor's device, presence, note, place and newest message.
namespace WebsiteColumns {

// The settings keys the columns keep their state under.
QString tabKey();           // "show_website_all_contact"

// The site ids of `site` whose address contains the search text (case-sensitive); an empty text
// keeps every id, also those without a record.
QList<qint64> shownSites(const QString &search);

// The visitors of a tab: 0 those the operator's seat `mySeat` serves, 1 those online, 2 all; newest
// activity first, then those whose address or note contains the search text (case-sensitive;
// no stored text filters nothing).
QList<WebsiteVisitorModel> tabVisitors(qint64 siteId, int tab, qint64 mySeat, const std::optional<QString> &search);

// The card of a listed site, from the stored records.
WebsiteHostRow hostRow(qint64 siteId);

// The signed-in user's first seat on the site, in the order of the site's seat list.
std::optional<WebsiteUserModel> mySeat(qint64 siteId);

// The device a user agent names: "Mac", "Windows", "Android", "Iphone", or empty for any other.
QString deviceName(const QString &userAgent);
// The device's mark: a laptop for "Mac" and "Windows", a phone for the others, a globe for none.
char32_t deviceGlyph(const QString &userAgent);

} // namespace WebsiteColumns

// How far the row of seats' pictures of each site card is scrolled sideways, by site id, kept
// while the cards are drawn again. A row that shows everything it holds never moves.
class WebsiteSeatStrips
{
public:
    int offset(qint64 site) const { return m_offsets.value(site); }
    // Moves the row of the site by delta pixels, within what it holds (content) beyond what it
    // shows (shown); false when it did not move.
    bool scrollBy(qint64 site, int delta, int content, int shown);

private:
    QHash<qint64, int> m_offsets;
};

// One site, painted: its title, the row of its seats' pictures (each with the seat's name as its
// tip; a wheel turned sideways or with Shift held, or a drag across it, scrolls the row when it
// holds more than it shows), for its administrator the button to its seats at the right end, and
// under a rule its visitor counts once they are counted. The chosen site's card is highlighted,
// as is the card under the pointer.
class WebsiteHostCard : public CardDelegate<WebsiteHostRow>
{
    Q_OBJECT
public:
    static constexpr int Height = 60;        // without the counts
    static constexpr int CountedHeight = 88; // with them
    static constexpr int SeatSide = 20;
    static constexpr int SeatGap = 2;

    // Where a card shows its title, its seats' pictures, the seats' button (empty but for the
    // administrator) and the counts (empty while none are counted).
    struct Places
    {
        QRect title;
        QRect strip;        // the row of the seats' pictures
        QList<QRect> seats; // one per seat, as the row is scrolled; those outside the strip are not shown
        int seatsWidth = 0; // all the pictures side by side
        int offset = 0;     // how far the row is scrolled, within what it holds
        QRect tune;
        QRect counts;

        // The seat whose picture shows at pos; -1 for none.
        int seatAt(const QPoint &pos) const;
        // How far the row can scroll.
        int mostOffset() const { return std::max(0, seatsWidth - strip.width()); }
    };
    // offset: how far the row of seats is scrolled (held within what it holds).
    static Places placesOf(const QRect &card, const WebsiteHostRow &row, int offset = 0);

    explicit WebsiteHostCard(QObject *parent = nullptr);

    // The places of the card at rect, as its row of seats is scrolled now.
    Places placesAt(const QRect &card, const WebsiteHostRow &row) const;
    WebsiteSeatStrips &strips() { return m_strips; }
    const WebsiteSeatStrips &strips() const { return m_strips; }

protected:
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WebsiteHostRow &row,
                                   const QPoint &at) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WebsiteHostRow &row) const override;
    int cardHeight(const WebsiteHostRow &row, int width) const override;

private:
    WebsiteSeatStrips m_strips;
};

// The site list column.
class WebsiteHostBox : public QWidget
{
    Q_OBJECT
public:
    explicit WebsiteHostBox(QWidget *parent = nullptr);

    SimpleSearch *searchField() const { return m_search; }
    QLabel *counter() const { return m_counter; }
    CardList<WebsiteHostRow> *list() const { return m_cards; }
    WebsiteHostCard *cards() const { return m_card; }
    // The site ids of the cards, in order.
    QList<qint64> shownSites() const { return m_shown; }

private:
    void reload();
    void recount();
    void storeSearch();
    void tap(const QModelIndex &index, const QPoint &pos);

    SimpleSearch *m_search;
    QLabel *m_counter;
    WebsiteHostCard *m_card;
    CardList<WebsiteHostRow> *m_cards;
    QList<qint64> m_shown;
};

// One visitor row, painted.
class WebsiteVisitorCardItem : public CardDelegate<WebsiteVisitorModel>
{
    Q_OBJECT
public:
    explicit WebsiteVisitorCardItem(QObject *parent = nullptr);

    // Where a row of that width shows the visitor's device, its serving seat, its country's flag
    // (when one is shown) and its city (an empty rect for what it does not show).
    struct Places
    {
        QRect face;
        QRect seat;
        QRect flag;
        QRect city;
    };
    static Places placesOf(const QRect &row, const WebsiteVisitorModel &visitor, const QFont &font, bool flagShown);

protected:
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WebsiteVisitorModel &visitor,
                                   const QPoint &at) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WebsiteVisitorModel &visitor) const override;
};

// The visitor column of the chosen site: the operator's seat on top, the three tabs, the search
// and the visitors of the chosen tab. Empty while no site is chosen or the operator holds no seat
// on it.
class WebsiteContactHomeBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WebsiteContactHomeBoxPage(QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    SimpleSearch *searchField() const { return m_search; }
    CardList<WebsiteVisitorModel> *list() const { return m_list; }
    // The chat keys ("website:<visitor id>") listed, in order.
    QStringList shownKeys() const;

private:
    void rebuild();
    void reloadRows();
    // reloadRows on the next turn, once for every ask until then: a visitor list's write is heard
    // as its records and as its id list, each would read and sort every visitor of the site.
    void reloadRowsSoon();
    void storeSearch();

    QWidget *m_body;
    QLabel *m_seatName;
    QLabel *m_siteAddress;
    QWidget *m_seatAvatar = nullptr;
    QLabel *m_webBadge = nullptr;
    QTabBar *m_tabs;
    SimpleSearch *m_search;
    CardList<WebsiteVisitorModel> *m_list;
    qint64 m_site = 0;
    qint64 m_seat = 0;
    bool m_reloadDue = false;
};

// Registers the two columns under their screen names.
void registerWebsiteColumns(ScreenRegistry &registry);
