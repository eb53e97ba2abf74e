// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_columns.h"

#include "generated/l10n.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/chat_icons.h"
#include "kit/list/pull_refresh.h"
#include "kit/pick/contact_category_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/scale_in.h"
#include "kit/widgets/simple_search.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"
#include "util/text/tools_text.h"
#include "waapi_inbox.h"
#include "websocket/wa_chats.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WaapiInbox;

namespace {

// The WhatsApp Business mark on a white disc, 36 across.
QLabel *waapiBusinessLogo(QWidget *parent)
{
    // The picture is 26 across inside a label fixed at 36, so centring it leaves (36 - 26) / 2 = 5
    // on each side.
    constexpr int Mark = 26;
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap mark = PaintedMarks::clear(QSize(Mark, Mark), ratio);
    QPainter painter(&mark);
    QSvgRenderer(QStringLiteral(":/assets/img/whatsapp-business.svg")).render(&painter, QRectF(0, 0, Mark, Mark));
    // Painting ends before the label takes the pixmap, so no painter is still active on a picture
    // that is now shared.
    painter.end();
    auto *logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("WaapiBusinessLogo"));
    logo->setPixmap(mark);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedSize(36, 36);
    Theme::setLook(logo, Theme::Look::WaLogo);
    return logo;
}

// Goes to the location once the click that asked for it is over: the screen that holds the
// clicked row may not outlive the navigation.
void goSoon(const QString &location)
{
    // A zero delay runs the jump from the event loop, after the click handler has returned. The
    // application is the context, not the clicked widget, so the jump still happens when that
    // widget is deleted first; the location is captured as a copy because callers pass a
    // temporary.
    QTimer::singleShot(0, qApp, [location] { Navigation::go(location); });
}

// Shared by the column of sender numbers and the column of the chosen number, so the two stay
// equally wide.
constexpr int HostColumnWidth = 280;
// A contact's category: a label of this size in the category's colour, after the name.
constexpr int CategoryMarkSize = 18;

QLabel *plainLabel(const QString &text, QWidget *parent, bool bold = false, bool muted = false)
{
    auto *label = new QLabel(text, parent);
    // QLabel otherwise guesses the format from the text, and an account name such as "<b>A</b>"
    // would be shown in bold instead of with its tags.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    if (muted)
        label->setObjectName(QStringLiteral("Muted"));
    return label;
}

// A line of text cut with an ellipsis at the width it is given.
class ElidedLabel : public QLabel
{
public:
    // The text is only kept here. Nothing is shown until the first resize event, which is when the
    // width to cut it at is known; the tip carries the text uncut.
    ElidedLabel(const QString &text, QWidget *parent)
        : QLabel(parent)
        , m_text(text)
    {
        setTextFormat(Qt::PlainText);
        setMinimumWidth(10);
        // The text's own width is kept out of the layout, so a long name cannot widen its column.
        // The label therefore asks for no room itself and needs a stretch where it is added.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(PlainTip::of(text));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // The cut starts from m_text each time, not from the text on show, so a label that grows
        // wider gets its lost letters back.
        setText(fontMetrics().elidedText(QString(m_text).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight, width()));
    }

private:
    QString m_text;
};

// A text on one line: its line breaks as spaces.
QString waapiSingleLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The category picker, opened on the category the lists are filtered by: its answer (0 for none
// ticked) becomes the filter; a cancelled picker keeps it.
QCoro::Task<> pickLabelFilter(QPointer<QWidget> context)
{
    // Zero stands for no category, which is also what the picker opens on while the settings are
    // closed.
    const qint64 current = Settings::isOpen() ? labelFilter.get() : 0;
    const std::optional<qint64> picked = co_await ContactCategorySelectPage::ask(context, current);
    // The test is whether there is an answer, not whether it is nonzero: a picked 0 passes and
    // clears the filter, a cancelled picker has no value. The widget is asked for again because it
    // may have been destroyed while the picker was open.
    if (picked && context)
        WaapiLists::setFilter(*picked);
}

// Builds a search field that keeps its text under a settings key. Typing alone stores nothing; the
// text is written on submit or on a tap outside, and lists listening to the key then read again.
// With withLabel the field also carries the button that opens the category picker.
SimpleSearch *searchFor(const Settings::Key<QString> &key, QWidget *parent, bool withLabel)
{
    SimpleSearch::Options options;
    QPointer<QWidget> guard(parent);
    // The callbacks are made before the field exists and outlive this function, so they reach it
    // through a slot on the heap that is filled once the field is built. The slot is freed when
    // the field is destroyed, so no callback may run after that.
    SimpleSearch **self = new SimpleSearch *(nullptr);
    // An unchanged text is not written: a tap outside straight after a submit finds the key equal
    // to the field and leaves it alone.
    const auto store = [key, self] {
        if (*self && Settings::isOpen() && key.get() != (*self)->text())
            key.set((*self)->text());
    };
    options.onSubmit = [store](const QString &) { store(); };
    options.onTapOutside = [store, self] {
        store();
        if (*self)
            (*self)->clearFocus();
    };
    if (withLabel) {
        auto *label = ChatIcons::button(Icons::Fa::Tag, nullptr, 26);
        label->setObjectName(QStringLiteral("WaapiLabelFilter"));
        Tr::toolTip(label, &S::addLabel);
        QObject::connect(label, &QPushButton::clicked, label, [guard, self] {
            if (*self)
                (*self)->clearFocus();
            // The task is not awaited: the picker runs on by itself after the click has returned,
            // which is why it gets the guarded pointer and not the bare parent.
            pickLabelFilter(guard);
        });
        options.suffix = label;
    }
    auto *search = new SimpleSearch(options, parent);
    Tr::placeholder(search, &S::searchFilter);
    *self = search;
    QObject::connect(search, &QObject::destroyed, [self] { delete self; });
    // The stored search is put back, so a column built anew for another number shows the text its
    // list is still filtered by.
    if (Settings::isOpen())
        search->setText(key.get());
    search->setFixedHeight(34);
    return search;
}

// A button of the batch bar: a white mark on the bar's primary colour.
QPushButton *batchButton(char32_t glyph, QWidget *bar)
{
    QPushButton *button = ChatIcons::button(glyph, bar);
    // The icon is replaced by a white one at the size the button already has, so its proportions
    // stay those of the other chat buttons.
    button->setIcon(Icons::faIcon(glyph, button->iconSize().width(), Theme::OnDark));
    return button;
}

// The two lines of a sender number: its flag and the number in bold, then its account's name.
QVBoxLayout *numberLines(qint64 from, const QString &accountName, QWidget *parent)
{
    // The widgets belong to the given parent at once, but the returned layout has no owner until
    // the caller adds it to one of its own.
    auto *texts = new QVBoxLayout;
    auto *title = new QHBoxLayout;
    title->addWidget(Tools::getCountryIcon(QString::number(from), 16, parent));
    title->addWidget(plainLabel(plusNumber(from), parent, true));
    title->addStretch();
    texts->addLayout(title);
    auto *sub = new QHBoxLayout;
    sub->addWidget(ChatIcons::label(Icons::Fa::Building, 11, Theme::Subtle, parent));
    // The stretch gives the name all the width left of the line; without it the elided label,
    // which asks for none, would shrink to its minimum of 10.
    sub->addWidget(new ElidedLabel(accountName, parent), 1);
    texts->addLayout(sub);
    return texts;
}

} // namespace

// --- the sender numbers ---

WaapiHostCard::Places WaapiHostCard::placesOf(const QRect &row)
{
    // Painting, tips and taps all take their rectangles from here, so a change moves the drawing
    // and its hit areas together. For a row 280 wide from x 0, right() is 279, the tune button
    // starts at 241, and the texts run from 12 for 235 - 12 = 223.
    Places places;
    places.tune = QRect(row.right() - 38, row.top() + (row.height() - 30) / 2, 30, 30);
    const int left = row.left() + 12;
    const int right = places.tune.left() - 6;
    places.number = QRect(left, row.top() + 8, right - left, 20);
    places.account = QRect(left, row.top() + 30, right - left, 18);
    return places;
}

WaapiHostCard::WaapiHostCard(QObject *parent)
    : CardDelegate<WaapiNumberList::Row>(Height, parent)
{
}

void WaapiHostCard::paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaapiNumberList::Row &row) const
{
    const QRect r = option.rect;
    // The choice is read at each painting and not kept in the row, so a new choice needs a redraw
    // but no new rows. The chosen colour wins over the hover colour.
    const bool chosen = row.number.id == WaapiNumberList::chosenId();
    p->fillRect(r, chosen ? Theme::Row : option.state & QStyle::State_MouseOver ? Theme::ChosenGrey : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    const Places places = placesOf(r);
    QRect number = places.number;
    // What the flag's painting returns is added to the left edge, so the number starts after the
    // flag and still ends at the same right edge.
    number.setLeft(number.left()
                   + CardPaint::countryFlag(p, number.left(), number, QString::number(row.number.from), 16));
    CardPaint::text(p, number, plusNumber(row.number.from), CardPaint::font(Theme::Px::Body, true), Theme::Text);
    QRect account = places.account;
    CardPaint::glyph(p, QRect(account.left(), account.top(), 14, account.height()), Icons::Fa::Building, Theme::Subtle,
                     11);
    // The building mark takes 14 and the name starts 18 in, which leaves a gap of 4.
    account.setLeft(account.left() + 18);
    CardPaint::text(p, account, row.account.name, CardPaint::font(Theme::Px::Caption), Theme::Secondary);
    CardPaint::glyph(p, places.tune, Icons::Fa::Sliders, Theme::Icon, 14);
}

std::optional<QString> WaapiHostCard::cardTip(const QStyleOptionViewItem &option, const WaapiNumberList::Row &row,
                                              const QPoint &at) const
{
    // The tip covers the whole account line, its mark included. Anywhere else the answer is an
    // empty text, not an absent one.
    return placesOf(option.rect).account.contains(at) ? row.account.name : QString();
}

WaapiHostBox::WaapiHostBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaapiHostBox"));
    setFixedWidth(HostColumnWidth);
    auto *column = BoxLayout::column(this, {}, 0);
    auto *top = new QWidget(this);
    auto *row = BoxLayout::row(top, {8, 4, 8, 4});
    m_counter = new QLabel(top);
    m_counter->setObjectName(QStringLiteral("WaapiNumberCount"));
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setMinimumWidth(24);
    Theme::setLook(m_counter, Theme::Look::WaCounter);
    m_search = searchFor(searchHost, top, false);
    m_search->setObjectName(QStringLiteral("WaapiNumberSearch"));
    row->addWidget(m_counter);
    row->addWidget(m_search, 1);
    column->addWidget(top);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    // The number's id is the row's key, so it must stay unique among the rows.
    m_cards = new CardList<WaapiNumberList::Row>(
        [](const WaapiNumberList::Row &row) { return QString::number(row.number.id); }, new WaapiHostCard, this);
    m_cards->setObjectName(QStringLiteral("WaapiNumbers"));
    m_cards->view()->setCursor(Qt::PointingHandCursor);
    connect(m_cards, &CardListBase::tapped, this, &WaapiHostBox::tap);
    column->addWidget(m_cards, 1);
    auto *empty = new NoAccountState([] { WaapiNumberList::refresh(); });
    empty->setObjectName(QStringLiteral("WaapiNoNumber"));
    empty->button()->setAccessibleName(QStringLiteral("WaapiNumbersRetry"));
    m_empty = empty;
    m_cards->setEmptyState(m_empty);

    m_cards->setPull([this]() -> QCoro::Task<ApiResult> {
        // The box may be destroyed while the refresh is under way, so the guarded pointer is taken
        // before the wait, and only that is used after it.
        const QPointer<WaapiHostBox> self(this);
        const ApiResult answer = co_await WaapiNumberList::refresh();
        if (!answer.ok && self)
            Tools::showInfoToast(answer.msg, {.context = self.data()});
        // Success is answered even after a failure, since the toast above has already told it.
        co_return ApiResult{true, {}};
    });
    if (Settings::isOpen()) {
        Settings::box().listen(
            {Settings::waBusinessApiAllNumber.name(), Settings::waBusinessApi.name(), searchHost.name()}, this,
            [this] { reload(); });
        // The chosen row is highlighted: only the marks change.
        numberSel.listen(this, [this] { m_cards->redraw(); });
    }
    reload();
}

// The tune button opens the account's screen; anywhere else the row chooses the number.
void WaapiHostBox::tap(const QModelIndex &index, const QPoint &pos)
{
    const WaapiNumberList::Row *row = m_cards->recordAt(index);
    // An index that no longer has a record behind it is ignored.
    if (!row)
        return;
    // The row's rectangle is taken from the view, like the one the card was painted in, so the
    // button is hit exactly where it was drawn.
    if (WaapiHostCard::placesOf(m_cards->view()->visualRect(index)).tune.contains(pos)) {
        goSoon(QStringLiteral("/wa/account/%1").arg(row->account.id));
        return;
    }
    WaapiNumberList::choose(row->number.id);
}

void WaapiHostBox::reload()
{
    m_counter->setText(QString::number(WaapiNumberList::count(m_search->text())));
    const QList<WaapiNumberList::Row> rows = WaapiNumberList::rows();
    // The ids are noted in the order of the rows and from the same reading that is handed to the
    // list, so the two agree.
    m_shown.clear();
    m_shown.reserve(rows.size());
    for (const WaapiNumberList::Row &row : rows)
        m_shown << row.number.id;
    m_cards->setRows(rows);
}

// --- the chosen number's column ---

WaapiHomeBoxPage::WaapiHomeBoxPage(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("WaapiHomeBoxPage"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    if (Settings::isOpen()) {
        Settings::box().listen({numberSel.name(), Settings::waBusinessApiAllNumber.name(), Settings::waBusinessApi.name()},
                               this, [this] { rebuild(); });
        hostHomeTab.listen(this, [this] { followTab(); });
    }
    rebuild();
}

// Builds the whole column for the chosen number, or folds it away when none is chosen. The pages
// are tied to one number for life, so another choice deletes them and makes new ones.
void WaapiHomeBoxPage::rebuild()
{
    const std::optional<WaapiNumberList::Row> chosen = WaapiNumberList::chosen();
    const qint64 shown = chosen ? chosen->number.id : 0;
    // The settings listened to also change for reasons other than the choice. When the number is
    // still the same and its column stands, nothing is rebuilt, which keeps the open tab, the
    // scroll position and a half-typed search.
    if (shown == m_number && (m_body || shown == 0))
        return;
    m_number = shown;
    // The tabs and both pages are descendants of the body and are deleted with it. Their pointers
    // are cleared before the early return below, because followTab runs on its own listener and
    // tests m_tabs to know whether there is a column.
    delete m_body;
    m_body = nullptr;
    m_tabs = nullptr;
    m_contacts = nullptr;
    m_chats = nullptr;
    if (!chosen) {
        // Without a number the column gives its width back as well as hiding.
        setFixedWidth(0);
        hide();
        return;
    }
    setFixedWidth(HostColumnWidth);
    show();
    m_body = new QWidget(this);
    auto *column = BoxLayout::column(m_body, {}, 0);
    auto *head = new QWidget(m_body);
    head->setObjectName(QStringLiteral("WaapiNumberHeader"));
    auto *row = BoxLayout::row(head, {10, 8, 10, 8});
    row->addWidget(waapiBusinessLogo(head));
    row->addLayout(numberLines(chosen->number.from, chosen->account.name, head), 1);
    column->addWidget(head);

    m_tabs = new QTabBar(m_body);
    m_tabs->setObjectName(QStringLiteral("WaapiHostHomeTabs"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    // The contacts tab is an address book with its name in the tip; the chats tab is named, in bold.
    m_tabs->setFixedHeight(30);
    QFont bold = m_tabs->font();
    bold.setBold(true);
    m_tabs->setFont(bold);
    // This is tab 0 and the chats are tab 1. The same indices are stored as the current tab and
    // used for the stacked pages, so the order here is a rule and not a matter of looks.
    m_tabs->addTab(Icons::faIcon(Icons::Fa::AddressBook, 15, Theme::Icon), QString());
    Tr::bind(m_tabs, "tab0 tip", [this] { m_tabs->setTabToolTip(0, S::contact()); });
    Tr::tab(m_tabs, m_tabs->addTab(QString()), &S::chats);
    column->addWidget(m_tabs);
    auto *pages = new QWidget(m_body);
    m_pages = new QStackedLayout(pages);
    m_contacts = new WaapiContactBoxPage(chosen->number.id, chosen->number.waId, pages);
    m_chats = new WaChatsBoxPage(chosen->number.id, pages);
    // Added in the order of the tabs: contacts at 0, chats at 1.
    m_pages->addWidget(m_contacts);
    m_pages->addWidget(m_chats);
    column->addWidget(pages, 1);
    m_column->addWidget(m_body);
    // The stored tab is restored before currentChanged is connected, so building the column writes
    // nothing back. For the same reason the page has to be set by hand here.
    const int tab = WaapiNumberList::tab();
    m_tabs->setCurrentIndex(tab);
    m_pages->setCurrentIndex(tab);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        WaapiNumberList::setTab(index);
    });
}

// Takes over a tab stored from elsewhere. Moving the bar is enough, as its currentChanged handler
// turns the page. When the change began with a click on the bar itself, the indices already agree
// and the round ends here.
void WaapiHomeBoxPage::followTab()
{
    if (!m_tabs)
        return;
    const int tab = WaapiNumberList::tab();
    if (m_tabs->currentIndex() != tab)
        m_tabs->setCurrentIndex(tab);
}

// --- the category filter ---

WaapiFilterChip::WaapiFilterChip(Mark mark, QWidget *parent)
    : CategoryChip(mark, parent)
{
    // Closing the chip sets the filter to 0, the value for no category; the pages listen to the
    // filter and refresh the chip from it.
    connect(this, &CategoryChip::closed, this, [] { WaapiLists::setFilter(0); });
}

void WaapiFilterChip::refresh()
{
    showCategory(WaapiLists::filterCategory());
}

// --- the contacts ---

namespace {

// A contact of a sender number, painted: its name in bold (the number in the tip) and the label
// of its category, the flag of its number's country and the time of its last change, and at the
// right end the button that starts a chat with it.
class WaapiContactCard : public CardDelegate<WaContact>
{
public:
    static constexpr int Height = 56;

    explicit WaapiContactCard(QObject *parent = nullptr)
        : CardDelegate<WaContact>(Height, parent)
    {
    }

    // Shared by the painting and the page's tap handling. In a row 280 wide and 56 high from the
    // origin the button is at x 279 - 42 = 237 and y (56 - 30) / 2 = 13.
    static QRect chatButton(const QRect &row)
    {
        return QRect(row.right() - 42, row.top() + (row.height() - 30) / 2, 30, 30);
    }

    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WaContact &contact,
                                   const QPoint &at) const override
    {
        const Lines lines = linesOf(option.rect, contact);
        if (lines.name.contains(at))
            return plusNumber(contact.number);
        // The mark's rectangle is empty for a contact without a stored category, so it contains no
        // point and the test fails by itself.
        if (lines.mark.contains(at))
            if (const auto category = Boxes::contactCategories().find(contact.groupId))
                return category->name;
        return QString();
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaContact &contact) const override
    {
        const QRect r = option.rect;
        p->fillRect(r, option.state & QStyle::State_MouseOver ? Theme::ChosenGrey : Theme::Surface);
        p->setPen(Theme::Line);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        const Lines lines = linesOf(r, contact);
        CardPaint::text(p, lines.name, displayName(contact), CardPaint::font(Theme::Px::Body, true), Theme::Text);
        if (const auto category = Boxes::contactCategories().find(contact.groupId))
            CardPaint::glyph(p, lines.mark, Icons::Fa::Tag, QColor::fromRgba(Tools::hexStringToHexInt(category->color)),
                             CategoryMarkSize);
        QRect under = lines.under;
        under.setLeft(under.left()
                      + CardPaint::countryFlag(p, under.left(), under, QString::number(contact.number), 12));
        CardPaint::text(p, under, Tools::timestampToStr(contact.updateAt), CardPaint::font(Theme::Px::Caption),
                        Theme::Muted);
        CardPaint::glyph(p, chatButton(r), Icons::Brand::WhatsApp, Theme::Ticked, 18, true);
    }

private:
    struct Lines
    {
        QRect name;  // the name as wide as it is drawn
        QRect mark;  // the category's label after it (empty without a stored category)
        QRect under; // the second line
    };

    // Lays out the name as wide as its text, so that the category mark follows it directly. In a
    // row 280 wide the title runs from 12 for 231 - 12 = 219. A marked contact keeps 22 of it
    // free, so a name 300 wide is cut to 197 and ends at 208, and its mark fills 213 to 230.
    static Lines linesOf(const QRect &r, const WaContact &contact)
    {
        const int left = r.left() + 12;
        const int right = chatButton(r).left() - 6;
        const QRect title(left, r.top() + 8, right - left, 20);
        // A contact may carry the id of a category that is not stored; room is kept only for one
        // that is found.
        const bool marked = Boxes::contactCategories().find(contact.groupId).has_value();
        const int markRoom = marked ? 22 : 0;
        // This must be the font the name is painted in, or the measured width and the place of the
        // mark after it would be off.
        const QFontMetrics metrics(CardPaint::font(Theme::Px::Body, true));
        const int nameWidth = std::min(metrics.horizontalAdvance(displayName(contact)), title.width() - markRoom);
        Lines lines;
        // In a very narrow row the room less the mark's 22 falls below zero, and the name then
        // gets no width instead of a negative one.
        lines.name = QRect(title.left(), title.top(), std::max(0, nameWidth), title.height());
        if (marked)
            lines.mark = QRect(lines.name.right() + 5, title.top(), 18, title.height());
        lines.under = QRect(left, r.top() + 30, right - left, 18);
        return lines;
    }
};

} // namespace

WaapiContactBoxPage::WaapiContactBoxPage(qint64 numberId, qint64 accountId, QWidget *parent)
    : QWidget(parent)
    , m_list(numberId, accountId)
{
    setObjectName(QStringLiteral("WaapiContactBoxPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    auto *top = new QWidget(this);
    auto *row = BoxLayout::row(top, {8, 4, 4, 4});
    m_search = searchFor(searchContact, top, true);
    m_search->setObjectName(QStringLiteral("WaapiContactSearch"));
    row->addWidget(m_search, 1);
    auto *manage = ChatIcons::button(Icons::Fa::Users, top);
    manage->setObjectName(QStringLiteral("WaapiContactManager"));
    connect(manage, &QPushButton::clicked, this, [this] {
        // The path names the account first and the number second.
        goSoon(QStringLiteral("/wa/account/%1/phone_manager/contact_manager/%2").arg(m_list.accountId()).arg(m_list.numberId()));
    });
    row->addWidget(manage);
    column->addWidget(top);
    m_chip = new WaapiFilterChip(CategoryChip::Mark::Circle, this);
    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(8, 2, 8, 2);
    chipRow->addWidget(m_chip);
    chipRow->addStretch();
    column->addLayout(chipRow);
    m_cards =
        new CardList<WaContact>([](const WaContact &c) { return QString::number(c.id); }, new WaapiContactCard, this);
    m_cards->setObjectName(QStringLiteral("WaapiContacts"));
    m_cards->view()->setCursor(Qt::PointingHandCursor);
    connect(m_cards, &CardListBase::tapped, this, &WaapiContactBoxPage::tap);
    // In place of an empty list: the offer to synchronise the number's contacts.
    auto *empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    m_sync = new QPushButton(empty);
    Tr::text(m_sync,
             [] { return QString::fromUcs4(&Icons::Fa::ArrowsRotate, 1) + QStringLiteral("  ") + S::syncContact(); });
    m_sync->setObjectName(QStringLiteral("WaapiContactSync"));
    m_sync->setFlat(true);
    m_sync->setCursor(Qt::PointingHandCursor);
    connect(m_sync, &QPushButton::clicked, this, [this] { m_list.refresh(PullRefresh::SyncAge); });
    emptyColumn->addWidget(m_sync, 0, Qt::AlignHCenter);
    emptyColumn->addStretch();
    m_cards->setEmptyState(empty);
    m_cards->setPull([this]() -> QCoro::Task<ApiResult> {
        // Choosing another number deletes this page, possibly in the middle of the refresh, so the
        // toast asks the guarded pointer first.
        const QPointer<WaapiContactBoxPage> self(this);
        const ApiResult answer = co_await m_list.refresh(PullRefresh::SyncAge);
        if (!answer.ok && self)
            Tools::showFailToast(answer.msg, {.context = self.data()});
        // Told here already: the pull shows nothing more.
        co_return ApiResult{true, {}};
    });
    column->addWidget(m_cards, 1);
    if (Settings::isOpen()) {
        Settings::box().listen({Topic::waBusinessApiContacts(numberId), labelFilter.name(), searchContact.name()}, this,
                               [this] { reload(); });
        Boxes::waContacts().listen({}, this, [this] { reload(); });
        // A category's name, colour or removal changes the marks and the chip, though no contact
        // has changed.
        Boxes::contactCategories().listen({}, this, [this] { reload(); });
        // The page is the timer's context, so a page deleted within these 300 milliseconds, as
        // when numbers are clicked through quickly, starts no refresh.
        QTimer::singleShot(300, this, [this] { m_list.refresh(3600); });
    }
    // Listed once a long-used installation's contacts are in.
    if (!Boxes::waContacts().isOpen())
        Boxes::waContacts().onceOpen(this, [this] { reload(); });
    reload();
}

void WaapiContactBoxPage::startChat(qint64 contactId)
{
    m_list.startChat(contactId);
}

// The button starts a chat; anywhere else the row opens the contact's editor in the workspace.
void WaapiContactBoxPage::tap(const QModelIndex &index, const QPoint &pos)
{
    const WaContact *contact = m_cards->recordAt(index);
    if (!contact)
        return;
    // The same rectangle the card paints its button in, taken from the row's present place in the
    // view.
    if (WaapiContactCard::chatButton(m_cards->view()->visualRect(index)).contains(pos)) {
        startChat(contact->id);
        return;
    }
    goSoon(QStringLiteral("/workspace/wa_contact/%1/%2/%3/change")
               .arg(contact->waPhoneId)
               .arg(contact->waId)
               .arg(contact->id));
}

void WaapiContactBoxPage::reload()
{
    // The chip depends on the filter and not on the contacts, so it is brought up to date even
    // while they are still being read.
    m_chip->refresh();
    if (!Boxes::waContacts().isOpen()) {
        // Nothing listed yet, and no offer to synchronise a book that is only being read.
        m_cards->setEmptyAllowed(false);
        m_cards->setRows({});
        m_shown.clear();
        return;
    }
    const QList<WaContact> contacts = m_list.contacts();
    m_shown.clear();
    m_shown.reserve(contacts.size());
    for (const WaContact &contact : contacts)
        m_shown << contact.id;
    // Takes back the ban set while the contacts were being read; without it a number with no
    // contacts would not get its offer to synchronise. It comes before the rows, so that an empty
    // list is judged with the offer allowed.
    m_cards->setEmptyAllowed(true);
    m_cards->setRows(contacts);
}

// --- the chats ---

WaapiChatCard::Places WaapiChatCard::placesOf(const QRect &row, const WaContact &contact, bool selected)
{
    // Fills the title line from both ends: tick and name from the left, time from the right, and
    // the name gives way. For a ticked, marked and muted chat in a row 280 wide whose time takes
    // 40, the time starts at 229 and the title ends at 223. The name begins at 28 and gets at most
    // 223 - 28 - 44 = 151, the mark fills 183 to 200 and the mute sign 205 to 222.
    Places places;
    int left = row.left() + 10;
    const int right = row.right() - 10;
    if (selected) {
        places.tick = QRect(left, row.top() + 8, 14, 20);
        // The tick moves everything on its side, the second line included, so painting and tips
        // must both pass the same selected state.
        left += 18;
    }
    const QFontMetrics timeMetrics(CardPaint::font(Theme::Px::Note));
    const QString time = WaContactExt::lastMsgTime(contact);
    // Without a time the width is 0: the rectangle counts as empty, is not painted, and leaves its
    // room to the name.
    const int timeWidth = time.isEmpty() ? 0 : timeMetrics.horizontalAdvance(time) + 2;
    places.time = QRect(right - timeWidth, row.top() + 8, timeWidth, 20);
    const int titleRight = places.time.left() - 6;
    const bool marked = Boxes::contactCategories().find(contact.groupId).has_value();
    const bool muted = WaContactExt::isMuted(contact);
    const int markRoom = (marked ? 22 : 0) + (muted ? 22 : 0);
    const QFontMetrics nameMetrics(CardPaint::font(Theme::Px::Body, true));
    const int nameWidth =
        std::max(0, std::min(nameMetrics.horizontalAdvance(displayName(contact)), titleRight - left - markRoom));
    places.name = QRect(left, row.top() + 8, nameWidth, 20);
    // right() is the last point inside the rectangle, so adding 5 leaves 4 free. A mark of 18 with
    // its gap takes the 22 reserved above.
    int after = places.name.right() + 5;
    if (marked) {
        places.mark = QRect(after, row.top() + 8, 18, 20);
        after = places.mark.right() + 5;
    }
    if (muted)
        places.mute = QRect(after, row.top() + 8, 18, 20);
    places.under = QRect(left, row.top() + 30, right - left, 18);
    return places;
}

WaapiChatCard::WaapiChatCard(QObject *parent)
    : CardDelegate<WaContact>(Height, parent)
{
}

// Hands the card what the contacts themselves do not hold. Nothing is repainted from here; the
// caller has to redraw the rows afterwards.
void WaapiChatCard::setMarks(QList<qint64> selected, qint64 open)
{
    m_selected = std::move(selected);
    m_open = open;
}

void WaapiChatCard::paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaContact &contact) const
{
    const QRect r = option.rect;
    const bool open = contact.id == m_open;
    p->fillRect(r, open ? Theme::Row : option.state & QStyle::State_MouseOver ? Theme::ChosenGrey : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    // A strip 4 wide along the right edge, from right() - 3 to right(), drawn after the background
    // and the line so that it covers both.
    if (open)
        p->fillRect(QRect(r.right() - 3, r.top(), 4, r.height()), Theme::Primary);
    const Places places = placesOf(r, contact, m_selected.contains(contact.id));
    if (!places.tick.isEmpty())
        CardPaint::glyph(p, places.tick, Icons::Fa::Check, Theme::Ticked, 11);
    CardPaint::text(p, places.name, displayName(contact), CardPaint::font(Theme::Px::Body, true), Theme::Text);
    // The category is looked up for its colour, and the rectangle tells whether the layout kept a
    // place for it; the mark is drawn only when both are there.
    if (const auto category = Boxes::contactCategories().find(contact.groupId); category && !places.mark.isEmpty())
        CardPaint::glyph(p, places.mark, Icons::Fa::Tag, QColor::fromRgba(Tools::hexStringToHexInt(category->color)),
                         CategoryMarkSize);
    if (!places.mute.isEmpty())
        CardPaint::glyph(p, places.mute, Icons::Fa::VolumeXmark, Theme::QuietGlyph, 15);
    if (!places.time.isEmpty())
        CardPaint::text(p, places.time, WaContactExt::lastMsgTime(contact), CardPaint::font(Theme::Px::Note),
                        Theme::Muted, Qt::AlignRight | Qt::AlignVCenter);
    QRect under = places.under;
    under.setLeft(under.left() + CardPaint::countryFlag(p, under.left(), under, QString::number(contact.number), 12));
    // Line breaks become spaces for the single line here, while the tip gives the same text with
    // its breaks.
    CardPaint::text(p, under, waapiSingleLine(WaContactExt::lastMsgDesc(contact)), CardPaint::font(Theme::Px::Caption),
                    Theme::Secondary);
}

std::optional<QString> WaapiChatCard::cardTip(const QStyleOptionViewItem &option, const WaContact &contact,
                                              const QPoint &at) const
{
    // The ticked state is passed as in the painting; without it the tip areas of a ticked row
    // would lie 18 too far left.
    const Places places = placesOf(option.rect, contact, m_selected.contains(contact.id));
    if (places.name.contains(at))
        return plusNumber(contact.number);
    if (places.mark.contains(at)) {
        if (const auto category = Boxes::contactCategories().find(contact.groupId))
            return category->name;
        return QString();
    }
    if (places.under.contains(at))
        return WaContactExt::lastMsgDesc(contact);
    return QString();
}

WaChatsBoxPage::WaChatsBoxPage(qint64 numberId, QWidget *parent)
    : QWidget(parent)
    , m_list(numberId)
{
    setObjectName(QStringLiteral("WaChatsBoxPage"));
    auto *column = BoxLayout::column(this, {}, 0);
    // The search row and the batch bar take turns at the top of the column; refreshBar shows the
    // one that fits the selection.
    m_searchRow = new QWidget(this);
    auto *row = BoxLayout::row(m_searchRow, {8, 4, 8, 4});
    m_search = searchFor(searchChat, m_searchRow, true);
    m_search->setObjectName(QStringLiteral("WaapiChatSearch"));
    row->addWidget(m_search);
    column->addWidget(m_searchRow);

    m_batch = new QWidget(this);
    m_batch->setObjectName(QStringLiteral("WaapiBatchBar"));
    m_batch->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_batch, Theme::Look::WaBatchBar);
    auto *bar = BoxLayout::row(m_batch, {4, 4, 4, 4});
    auto *close = batchButton(Icons::Fa::Xmark, m_batch);
    close->setObjectName(QStringLiteral("WaapiBatchClose"));
    connect(close, &QPushButton::clicked, this, [this] { m_list.clearSelection(); });
    m_count = new QLabel(m_batch);
    m_count->setObjectName(QStringLiteral("WaapiBatchCount"));
    auto *label = batchButton(Icons::Fa::Tag, m_batch);
    label->setObjectName(QStringLiteral("WaapiBatchLabel"));
    Tr::toolTip(label, &S::addLabel);
    connect(label, &QPushButton::clicked, this, [this] { batchCategory(); });
    auto *mute = batchButton(Icons::Fa::VolumeHigh, m_batch);
    mute->setObjectName(QStringLiteral("WaapiBatchMute"));
    Tr::toolTip(mute, &S::b100);
    connect(mute, &QPushButton::clicked, this, [this] { batchMute(); });
    auto *remove = batchButton(Icons::Fa::Trash, m_batch);
    remove->setObjectName(QStringLiteral("WaapiBatchDelete"));
    Tr::toolTip(remove, &S::c1);
    connect(remove, &QPushButton::clicked, this, [this] { batchDelete(); });
    bar->addWidget(close);
    bar->addWidget(m_count, 1);
    bar->addWidget(label);
    bar->addWidget(mute);
    bar->addWidget(remove);
    column->addWidget(m_batch);

    m_chip = new WaapiFilterChip(CategoryChip::Mark::Label, this);
    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(8, 2, 8, 2);
    chipRow->addWidget(m_chip);
    chipRow->addStretch();
    column->addLayout(chipRow);
    // The card is kept as a member besides being given to the list, because each reload has to
    // hand it the new marks.
    m_card = new WaapiChatCard;
    m_cards = new CardList<WaContact>([](const WaContact &c) { return QString::number(c.id); }, m_card, this);
    m_cards->setObjectName(QStringLiteral("WaapiChats"));
    m_cards->view()->setCursor(Qt::PointingHandCursor);
    connect(m_cards, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        if (const WaContact *contact = m_cards->recordAt(index))
            open(contact->id);
    });
    connect(m_cards, &CardListBase::held, this, [this](const QModelIndex &index) {
        if (const WaContact *contact = m_cards->recordAt(index))
            toggle(contact->id);
    });
    column->addWidget(m_cards, 1);
    // The line under a chat and its time may be texts of the interface.
    m_cards->redrawOn(S::notifier(), &LanguageNotifier::languageChanged);
    if (Settings::isOpen()) {
        // Ticks that m_list still holds for this number are dropped before the first reload, so a
        // newly built page does not open in batch mode.
        m_list.clearSelection();
        Settings::box().listen({Topic::hostWaChatContact(numberId), labelFilter.name(), searchChat.name(),
                                Topic::waChatsPersonOperate(numberId), currentChat.name(), chatMute.name()},
                               this, [this] { reload(); });
        Boxes::waContacts().listen({}, this, [this] { reload(); });
        Boxes::contactCategories().listen({}, this, [this] { reload(); });
        // A new message changes the line under a chat's name, not the order: its row is drawn again.
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            QStringList rows;
            for (const QString &key : keys)
                if (key.startsWith(QStringLiteral("wa_msg_")) && m_cards->model()->rowOf(key.mid(7)) >= 0)
                    rows << key.mid(7);
            // One change may bring several keys, so their rows are gathered and refreshed
            // together.
            if (!rows.isEmpty())
                m_cards->model()->refreshKeys(rows);
        });
    }
    // The chats are their contacts, listed by and with their last messages: once a long-used
    // installation's contacts and messages are in.
    if (!Boxes::waMessages().isOpen())
        Boxes::waMessages().onceOpen(this, [this] { reload(); });
    if (!Boxes::waContacts().isOpen())
        Boxes::waContacts().onceOpen(this, [this] { reload(); });
    // Runs in every case, but lists nothing until both boxes are open; of the two waits above, the
    // one that ends last does the listing.
    reload();
}

QList<qint64> WaChatsBoxPage::selection() const
{
    return m_list.selection();
}

void WaChatsBoxPage::toggle(qint64 contactId)
{
    m_list.toggle(contactId);
}

void WaChatsBoxPage::open(qint64 contactId)
{
    m_list.click(contactId);
}

QCoro::Task<> WaChatsBoxPage::batchCategory()
{
    const QPointer<WaChatsBoxPage> self(this);
    // The selection is copied before the picker opens, so the move applies to the chats that were
    // ticked at the click, whatever is ticked or unticked while it is open.
    const QList<qint64> ids = m_list.selection();
    const std::optional<qint64> category = co_await WaChats::askCategory(this);
    if (category) {
        // The move uses only the copied ids and no member, so it also goes through when the page
        // is gone by the time the picker answers. A category of 0 counts as an answer too, since
        // the test above is for a value being present.
        const ApiResult moved = co_await WaapiChatList::moveTo(ids, *category);
        // A failed move is told; the contacts keep their categories.
        if (!moved.ok && self)
            Tools::showFailToast(moved.msg, {.context = self.data()});
    }
    // The batch ends in each case, after a cancelled picker and a failed move as well.
    if (self)
        m_list.clearSelection();
}

void WaChatsBoxPage::batchMute()
{
    m_list.toggleMute();
}

void WaChatsBoxPage::batchDelete()
{
    m_list.removeChats();
}

void WaChatsBoxPage::refreshBar()
{
    const QList<qint64> ids = selection();
    const bool batch = !ids.isEmpty();
    // m_batchShown has no value before the first call, so the bar that comes up first simply
    // appears; only a later change between the two counts as a switch.
    const bool switched = m_batchShown.has_value() && *m_batchShown != batch;
    m_batchShown = batch;
    // The row leaving shrinks away as the one coming grows into its place.
    ScaleIn *transition = nullptr;
    // While the page is out of sight, as behind the contacts tab, the rows change places without a
    // transition.
    if (switched && isVisible()) {
        // Ticking and unticking quickly can come back here during a transition, so the earlier one
        // is removed before the next is made.
        delete m_barTransition;
        // The transition is given the leaving row while that row is still shown, so it has to be
        // made before the visibility is switched below.
        transition = new ScaleIn(batch ? m_searchRow : m_batch);
    }
    m_batch->setVisible(batch);
    m_searchRow->setVisible(!batch);
    if (transition) {
        // The layout would otherwise settle only later in the event loop; done at once, the row
        // that is coming has its final place and size when the transition starts.
        layout()->activate();
        transition->start(batch ? m_batch : m_searchRow);
        m_barTransition = transition;
    }
    m_count->setText(QString::number(ids.size()));
}

void WaChatsBoxPage::reload()
{
    // Called from many listeners, some of which may fire early. The list needs the contacts and
    // their last messages, so a call before both are open does nothing.
    if (!Boxes::allOpen(Boxes::waMessages(), Boxes::waContacts()))
        return;
    refreshBar();
    m_chip->refresh();
    // The marks go to the card before the rows, so a row painted because of the new list already
    // shows the present ticks and open chat.
    m_card->setMarks(m_list.selection(), m_list.openChat());
    const QList<WaContact> chats = m_list.chats();
    m_shown.clear();
    m_shown.reserve(chats.size());
    for (const WaContact &contact : chats)
        m_shown << contact.id;
    m_cards->setRows(chats);
    // The marks (ticks, the open chat, muted, categories) are not the records': every row again.
    m_cards->redraw();
}
