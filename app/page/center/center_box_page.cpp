// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_box_page.h"

#include "api/api_keys.h"
#include "center_menu.h"
#include "generated/language_notifier.h"
#include "kit/chat/seed_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/clickable_widget.h"
#include "kit/widgets/country_icon.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One menu entry: title over subtitle; a click goes to its location.
class CenterMenuEntry : public ClickableWidget
{
public:
    CenterMenuEntry(CenterMenu::Entry entry, QWidget *parent)
        : ClickableWidget(parent)
        , m_entry(std::move(entry))
    {
        // The entry handles its own click, so rebuild can delete and recreate entries without
        // connecting anything.
        connect(this, &ClickableWidget::clicked, this, [this] { CenterMenu::open(m_entry, this); });
        setObjectName(QStringLiteral("centerEntry_") + m_entry.select);
        setCursor(Qt::PointingHandCursor);
        // Without this attribute a QWidget subclass does not paint a background set by a style
        // sheet.
        setAttribute(Qt::WA_StyledBackground);
        auto *column = BoxLayout::column(this, {16, 8, 12, 8}, 2);
        m_title = new QLabel(this);
        m_title->setObjectName(QStringLiteral("entryTitle"));
        QFont bold = m_title->font();
        bold.setBold(true);
        m_title->setFont(bold);
        m_title->setWordWrap(true);
        m_subtitle = new QLabel(this);
        m_subtitle->setObjectName(QStringLiteral("entrySubtitle"));
        m_subtitle->setWordWrap(true);
        column->addWidget(m_title);
        column->addWidget(m_subtitle);
        redraw();
    }

    const CenterMenu::Entry &entry() const { return m_entry; }
    QLabel *subtitle() const { return m_subtitle; }

    // Asks the entry for both texts again on each call, which is how a new balance reaches the
    // subtitle.
    void redraw()
    {
        m_title->setText(m_entry.title());
        m_subtitle->setText(m_entry.subtitle());
    }

    // Sets every look in both cases, so an entry that loses the highlight returns fully to its
    // plain state.
    void setChosen(bool chosen)
    {
        setProperty("chosen", chosen);
        Theme::setLook(this, chosen ? Theme::Look::CenterEntryChosen : Theme::Look::None);
        Theme::setLook(m_title, chosen ? Theme::Look::PrimaryText : Theme::Look::InkText);
        Theme::setLook(m_subtitle, Theme::Look::MutedText);
    }

private:
    CenterMenu::Entry m_entry;
    QLabel *m_title;
    QLabel *m_subtitle;
};

// The user card: a tap goes to the account page.
class CenterUserCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release over the avatar or the phone label arrives here too: a plain QLabel leaves it
        // unaccepted and Qt passes it to the parent.
        if (event->button() == Qt::LeftButton)
            Navigation::go(QStringLiteral("/center/info"));
    }
};

} // namespace

CenterBoxPage::CenterBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_state(new CenterBoxPageState(this))
    , m_content(content)
{
    setObjectName(QStringLiteral("CenterBoxPage"));
    auto *row = BoxLayout::row(this, {}, 0);

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("centerColumn"));
    m_column->setFixedWidth(280);
    auto *column = BoxLayout::column(m_column, {}, 0);

    auto *card = new CenterUserCard(m_column);
    card->setObjectName(QStringLiteral("centerUserCard"));
    card->setCursor(Qt::PointingHandCursor);
    auto *cardRow = BoxLayout::row(card, {16, 16, 16, 16});
    m_avatar = new QLabel(card);
    m_avatar->setFixedSize(44, 44);
    m_phone = new QLabel(card);
    m_phone->setObjectName(QStringLiteral("centerPhone"));
    QFont phoneFont = m_phone->font();
    phoneFont.setBold(true);
    m_phone->setFont(phoneFont);
    auto *settingsMark = new QLabel(card);
    settingsMark->setPixmap(Icons::faIcon(Icons::Fa::Gear, 16, Theme::Muted).pixmap(16, 16));
    cardRow->addWidget(m_avatar);
    cardRow->addSpacing(8);
    // An empty widget that holds the place between avatar and phone until rebuild swaps in the
    // country's flag.
    m_flag = new QWidget(card);
    cardRow->addWidget(m_flag);
    cardRow->addWidget(m_phone, 1);
    cardRow->addWidget(settingsMark);
    column->addWidget(card);

    auto *scroll = new QScrollArea(m_column);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the width of the view, so long titles and subtitles wrap instead of running
    // out of sight, as there is no horizontal scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(scroll);
    m_entries = BoxLayout::column(list, {}, 0);
    m_entries->addStretch();
    scroll->setWidget(list);
    // The only stretching part of the column: the menu takes the height left between the user card
    // and the Sign Out bar.
    column->addWidget(scroll, 1);

    auto *bar = new QWidget(m_column);
    auto *barRow = BoxLayout::row(bar, {12, 8, 12, 12});
    auto *out = new QPushButton(bar);
    out->setObjectName(QStringLiteral("signOut"));
    out->setCursor(Qt::PointingHandCursor);
    Theme::setLook(out, Theme::Look::SignOutButton);
    Tr::text(out, &S::signOut);
    barRow->addStretch();
    barRow->addWidget(out);
    column->addWidget(bar);
    connect(out, &QPushButton::clicked, this, [this] { signOut(); });

    row->addWidget(m_column);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    Theme::setLook(rule, Theme::Look::Rule);
    row->addWidget(rule);
    // The page comes from the caller; from here on the frame is its parent and deletes it.
    content->setParent(this);
    row->addWidget(content, 1);

    // Each listener does the least its change needs: a new user or language rebuilds the column, a
    // new tab only moves the highlight, and a new company record only rewrites the entries' texts.
    Settings::user.listen(this, [this] { rebuild(); });
    Settings::centerTabSel.listen(this, [this] { highlight(); });
    ApiKeys::company.listen(this, [this] { redrawBalance(); });
    Tr::onSwitch(this, [this] { rebuild(); });
    // Draws the stored values once before the state is started, so the column does not depend on a
    // first change to be filled.
    rebuild();
    m_state->start();
}

CenterBoxPage::~CenterBoxPage() = default;

// Redraws the whole column from the state's current answer: it empties the menu, then fills the
// user card and adds the entries anew. It can be called at any time and as often as needed, since
// nothing from the previous menu is kept.
void CenterBoxPage::rebuild()
{
    const std::optional<CenterBoxPageState::Column> shown = CenterBoxPageState::column();
    // Signed out: an empty area, neither the column nor the page.
    m_column->setVisible(bool(shown));
    m_content->setVisible(bool(shown));
    // takeAt gives up the layout item but does not delete its widget, so both are deleted. The
    // stretch has no widget, and deleting null does nothing; it goes too, which is why both paths
    // below add it again.
    while (QLayoutItem *item = m_entries->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!shown) {
        m_entries->addStretch();
        return;
    }
    const QString &phone = shown->phone;
    // Without an application object there is no screen ratio to ask for, and 1.0 is used.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    m_avatar->setPixmap(SeedAvatar::draw(phone, 44, ratio));
    // The phone is kept without its plus sign: "49170" is shown as "+49170".
    m_phone->setText(QStringLiteral("+") + phone);
    QWidget *flag = Tools::getCountryIcon(phone, 14, m_flag->parentWidget());
    // The new flag takes the old one's place in the row. replaceWidget does not delete the old
    // widget, so that follows, and m_flag must then name the new one for the next rebuild.
    static_cast<QHBoxLayout *>(m_flag->parentWidget()->layout())->replaceWidget(m_flag, flag);
    delete m_flag;
    m_flag = flag;

    for (const CenterMenu::Entry &entry : shown->entries)
        m_entries->addWidget(new CenterMenuEntry(entry, m_entries->parentWidget()));
    // Added last, it takes the spare height and keeps the entries at the top.
    m_entries->addStretch();
    // New entries have no look until setChosen is called on them, so this must come after they are
    // added.
    highlight();
}

void CenterBoxPage::highlight()
{
    for (int i = 0; i < m_entries->count(); ++i)
        if (auto *entry = dynamic_cast<CenterMenuEntry *>(m_entries->itemAt(i)->widget()))
            entry->setChosen(CenterBoxPageState::highlighted(entry->entry()));
}

// Rewrites the texts in place, without asking which entry shows the balance; the widgets, the
// highlight and the scroll position stay.
void CenterBoxPage::redrawBalance()
{
    for (int i = 0; i < m_entries->count(); ++i)
        if (auto *entry = dynamic_cast<CenterMenuEntry *>(m_entries->itemAt(i)->widget()))
            entry->redraw();
}

QCoro::Task<> CenterBoxPage::signOut()
{
    Tools::showLoading({.context = this});
    // The state goes with the frame: still there, the frame is too.
    const bool shown = co_await m_state->signOut();
    // Runs whatever the answer, or the loading display would stay. It uses no member, as the frame
    // may be gone by now.
    Tools::dismissLoading();
    if (shown)
        Navigation::go(QStringLiteral("/login"));
}
