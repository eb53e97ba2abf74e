// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_accounts.h"

#include "generated/l10n.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/chat_icons.h"
#include "kit/form/form_state.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "util/box/box.h"
#include "util/config/config.h"
#include "util/config/platform.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "waapi_inbox.h"
#include "websocket/sync.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Goes to the location once the click that asked for it is over: the screen that holds the
// clicked row may not outlive the navigation.
void accountsGoSoon(const QString &location)
{
    QTimer::singleShot(0, qApp, [location] { Navigation::go(location); });
}

QLabel *boldLabel(const QString &text, Theme::Look size, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    // The application's style sheet sets the labels' size: a size of its own goes the same way.
    if (size != Theme::Look::None)
        Theme::setLook(label, size);
    return label;
}

// The tip of a head-bar button, 20 below it, in the language of the moment; the button is named
// by it too, as a plain tool tip would name it.
SysTip *headTip(QWidget *button, MessageText text, QWidget *parent)
{
    auto *tip = new SysTip(button, text(), SysTip::Options{.verticalOffset = 20}, parent);
    tip->bindMessage(text);
    Tr::bind(button, "name", [button, text] { button->setAccessibleName(text()); });
    return tip;
}

} // namespace

WaBoxPage::WaBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaBoxPage"));
    auto *row = BoxLayout::row(this, {}, 0);
    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("WaAccountColumn"));
    left->setFixedWidth(260);
    Theme::setLook(left, Theme::Look::WaAccountColumn);
    auto *column = BoxLayout::column(left, {}, 0);
    auto *head = new QWidget(left);
    auto *bar = BoxLayout::row(head, {12, 6, 6, 6});
    QLabel *heading = boldLabel(S::whatsappBusinessApi(), Theme::Look::None, head);
    Tr::text(heading, &S::whatsappBusinessApi);
    bar->addWidget(heading, 1);
    auto *refresh = ChatIcons::button(Icons::Fa::ArrowsRotate, head);
    refresh->setObjectName(QStringLiteral("WaAccountsRefresh"));
    connect(refresh, &QPushButton::clicked, this, [this] { this->refresh(); });
    auto *add = ChatIcons::button(Icons::Fa::Plus, head);
    add->setObjectName(QStringLiteral("WaAccountRegister"));
    connect(add, &QPushButton::clicked, this, [] { accountsGoSoon(QStringLiteral("/wa/account_reg")); });
    auto *info = ChatIcons::button(Icons::Fa::CircleInfo, head);
    info->setObjectName(QStringLiteral("WaAccountInfo"));
    connect(info, &QPushButton::clicked, this, [] { accountsGoSoon(QStringLiteral("/wa/info")); });
    bar->addWidget(headTip(refresh, &S::settingFresh, head));
    bar->addWidget(headTip(add, &S::WaOriginReg, head));
    bar->addWidget(info); // the information page needs no tip
    column->addWidget(head);
    auto *line = new QFrame(left);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    m_cards =
        new CardList<WaAccount>([](const WaAccount &a) { return QString::number(a.id); }, new WaAccountCard, left);
    m_cards->setObjectName(QStringLiteral("WaAccounts"));
    m_cards->view()->setCursor(Qt::PointingHandCursor);
    // White down to the column's foot, below the last card too.
    QPalette white = m_cards->view()->palette();
    white.setColor(QPalette::Base, Theme::Surface);
    m_cards->view()->setPalette(white);
    connect(m_cards, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        const WaAccount *account = m_cards->recordAt(index);
        if (!account)
            return;
        const qint64 id = account->id;
        Settings::waBusApiSel.set(id);
        accountsGoSoon(QStringLiteral("/wa/account/%1").arg(id));
    });
    // The line under the names is a text of the interface.
    m_cards->redrawOn(S::notifier(), &LanguageNotifier::languageChanged);
    column->addWidget(m_cards, 1);
    row->addWidget(left);
    if (content)
        row->addWidget(content, 1);
    if (Settings::isOpen()) {
        Settings::waBusinessApi.listen(this, [this] { reload(); });
        // The chosen card is highlighted: only the marks change.
        Settings::waBusApiSel.listen(this, [this] { m_cards->redraw(); });
    }
    reload();
}

QCoro::Task<> WaBoxPage::refresh()
{
    const QPointer<WaBoxPage> self(this);
    const auto answer = co_await Sync::syncWsBusinessApiData(2);
    if (!self)
        co_return;
    // The refresh tells its own outcome, a failure too.
    if (answer.ok)
        Tools::showOkToast(S::success(), {.context = self.data()});
    else
        Tools::showFailToast(answer.msg, {.context = self.data()});
}

void WaBoxPage::reload()
{
    const QList<WaAccount> accounts = WaapiInbox::accounts();
    m_shown.clear();
    m_shown.reserve(accounts.size());
    for (const WaAccount &account : accounts)
        m_shown << account.id;
    m_cards->setRows(accounts);
}

WaAccountCard::Places WaAccountCard::placesOf(const QRect &row)
{
    Places places;
    places.avatar = QRect(row.left() + 12, row.top() + (row.height() - 36) / 2, 36, 36);
    const int left = places.avatar.right() + 10;
    const int right = row.right() - 12;
    places.name = QRect(left, row.top() + 7, right - left, 20);
    places.origin = QRect(left, row.top() + 27, right - left, 18);
    return places;
}

QString WaAccountCard::originLine(const WaAccount &account)
{
    return S::originId() + QStringLiteral(":") + account.originId;
}

WaAccountCard::WaAccountCard(QObject *parent)
    : CardDelegate<WaAccount>(Height, parent)
{
}

void WaAccountCard::paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaAccount &account) const
{
    const QRect r = option.rect;
    const bool chosen = Settings::isOpen() && Settings::waBusApiSel.get() == account.id;
    p->fillRect(r, chosen ? Theme::Row : option.state & QStyle::State_MouseOver ? Theme::ChosenGrey : Theme::Surface);
    const Places places = placesOf(r);
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::PrimaryPale);
    p->drawEllipse(places.avatar);
    CardPaint::glyph(p, places.avatar, Icons::Fa::Building, Theme::Primary, 16);
    CardPaint::text(p, places.name, account.name, CardPaint::font(Theme::Px::Body, true), Theme::Text);
    CardPaint::text(p, places.origin, originLine(account), CardPaint::font(Theme::Px::Caption), Theme::Muted);
}

// A line cut short tells its whole text in the tip.
std::optional<QString> WaAccountCard::cardTip(const QStyleOptionViewItem &option, const WaAccount &account,
                                              const QPoint &at) const
{
    const Places places = placesOf(option.rect);
    if (places.name.contains(at)
        && QFontMetrics(CardPaint::font(Theme::Px::Body, true)).horizontalAdvance(account.name) > places.name.width())
        return account.name;
    if (const QString origin = originLine(account);
        places.origin.contains(at)
        && QFontMetrics(CardPaint::font(Theme::Px::Caption)).horizontalAdvance(origin) > places.origin.width())
        return origin;
    return QString();
}

WaInfo::WaInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaInfo"));
    auto *outer = new QHBoxLayout(this);
    auto *column = new QVBoxLayout;
    column->setSpacing(18);
    QLabel *title = boldLabel(S::waBusinessTitle(), Theme::Look::WaTitle, this);
    Tr::text(title, &S::waBusinessTitle);
    title->setWordWrap(true);
    title->installEventFilter(this);
    m_title = title;
    column->addWidget(title);
    struct Card
    {
        char32_t icon;
        QString (*title)();
        QString (*text)();
    };
    const Card cards[] = {
        {Icons::Fa::Message, &S::wat1, &S::wat1Desc},
        {Icons::Fa::Building, &S::wat2, &S::wat2Desc},
        {Icons::Fa::Bolt, &S::wat3, &S::wat3Desc},
        {Icons::Fa::DollarSign, &S::wat4, &S::wat4Desc},
    };
    for (const Card &c : cards) {
        auto *row = new QHBoxLayout;
        auto *icon = ChatIcons::label(c.icon, 18, Theme::OnDark, this);
        icon->setFixedSize(44, 44);
        icon->setAlignment(Qt::AlignCenter);
        Theme::setLook(icon, Theme::Look::WaIcon);
        row->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        QLabel *cardTitle = boldLabel(c.title(), Theme::Look::WaCardTitle, this);
        Tr::text(cardTitle, c.title);
        texts->addWidget(cardTitle);
        auto *text = new QLabel(this);
        Tr::text(text, c.text);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setObjectName(QStringLiteral("Muted"));
        texts->addWidget(text);
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    column->addStretch();
    auto *box = new QWidget(this);
    box->setMaximumWidth(800);
    box->setLayout(column);
    outer->addStretch();
    outer->addWidget(box, 4);
    outer->addSpacing(40);
}

bool WaInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_title || event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (auto *plugin = Platform::plugin<Mv::Platform::DisplayInfo>())
        Tools::showInfoToast(Config::primaryDisplayJson(*plugin),
                             {.context = this, .toastDuration = std::chrono::seconds(5)});
    return true;
}

WaAccountForm::WaAccountForm(std::optional<WaAccount> account, QWidget *parent)
    : QWidget(parent)
    , m_draft(std::move(account))
{
    const std::optional<WaAccount> &given = m_draft.account();
    setObjectName(given ? QStringLiteral("WaAccountMod") : QStringLiteral("WaAccountAdd"));
    auto *column = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    QLabel *heading = boldLabel(QString(), Theme::Look::WaHeading, this);
    Tr::text(heading, given ? &S::waBusAccountSet : &S::WaOriginReg);
    head->addWidget(heading, 1);
    m_submit = new QPushButton(this);
    Tr::text(m_submit, [] { return QString::fromUcs4(&Icons::Fa::Check, 1) + QStringLiteral("  ") + S::submit(); });
    m_submit->setObjectName(QStringLiteral("Primary"));
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    head->addWidget(m_submit);
    column->addLayout(head);
    const auto password = [](const FormRow &row) {
        if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
            edit->setEchoMode(QLineEdit::Password);
    };
    // Each text has its mark in front of it.
    const auto marked = [](char32_t glyph) {
        return [glyph](const FormRow &row) {
            if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
                edit->addAction(Icons::faIcon(glyph, 14, Theme::QuietGlyph), QLineEdit::LeadingPosition);
        };
    };
    // A stored credential shows as dots; its eye shows it while the form is open.
    const auto secret = [](const FormRow &row) {
        auto *edit = qobject_cast<QLineEdit *>(row.editor);
        if (!edit)
            return;
        edit->setEchoMode(QLineEdit::Password);
        QAction *eye = edit->addAction(Icons::faIcon(Icons::Fa::Eye, 14, Theme::Subtle), QLineEdit::TrailingPosition);
        eye->setObjectName(QStringLiteral("WaAccountReveal"));
        eye->setCheckable(true);
        QObject::connect(eye, &QAction::toggled, edit, [edit](bool shown) {
            edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        });
    };
    const bool stored = given.has_value();
    const auto then = [](std::function<void(const FormRow &)> first, std::function<void(const FormRow &)> second) {
        return [first, second](const FormRow &row) {
            first(row);
            if (second)
                second(row);
        };
    };
    const QList<FieldSpec> rows = {
        {.id = QStringLiteral("name"),
         .labelKey = &S::busName,
         .placeholder = &S::busName,
         .decorate = marked(Icons::Fa::Building)},
        {.id = QStringLiteral("origin_id"),
         .labelKey = &S::originId,
         .placeholder = &S::originId,
         .decorate = marked(Icons::Fa::IdCard)},
        {.id = QStringLiteral("apikey"),
         .labelKey = [] { return QStringLiteral("API Key"); },
         .placeholder = [] { return QStringLiteral("API Key"); },
         .decorate = then(marked(Icons::Fa::Key), stored ? std::function<void(const FormRow &)>(secret) : nullptr)},
        {.id = QStringLiteral("apipwd"),
         .labelKey = [] { return QStringLiteral("API Secrt"); },
         .placeholder = [] { return QStringLiteral("API Secrt"); },
         .decorate = then(marked(Icons::Fa::Lock), stored ? std::function<void(const FormRow &)>(secret) : password)},
    };
    QJsonObject applied;
    if (given)
        applied = {{QStringLiteral("name"), given->name}, {QStringLiteral("origin_id"), given->originId},
                   {QStringLiteral("apikey"), given->apikey}, {QStringLiteral("apipwd"), given->apipwd}};
    auto *body = new QWidget(this);
    body->setMaximumWidth(400);
    auto *inner = new QVBoxLayout(body);
    if (!given) {
        auto *note = new QLabel(body);
        Tr::text(note, &S::waAccountNeed);
        note->setWordWrap(true);
        note->setObjectName(QStringLiteral("Muted"));
        inner->addWidget(note);
    }
    m_form = FormBuilder::build(rows, applied, body);
    // Enter goes on to the next text.
    QLineEdit *previous = nullptr;
    for (const FieldSpec &row : rows) {
        auto *edit = m_form.widget->findChild<QLineEdit *>(row.id);
        if (previous && edit)
            connect(previous, &QLineEdit::returnPressed, edit, [edit] { edit->setFocus(Qt::TabFocusReason); });
        previous = edit;
    }
    inner->addWidget(m_form.widget);
    // Under the head, the body scrolls when the window is lower than the form.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("WaAccountScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    Theme::setLook(scroll, Theme::Look::TransparentStrip);
    auto *page = new QWidget(scroll);
    auto *pageColumn = BoxLayout::column(page, {}, 0);
    body->setParent(page);
    pageColumn->addLayout(BoxLayout::centred(body, 1));
    pageColumn->addStretch();
    scroll->setWidget(page);
    column->addWidget(scroll, 1);
}

WaAccount WaAccountForm::account() const
{
    const QJsonObject value = m_form.value();
    return m_draft.record(value.value(QStringLiteral("name")).toString(), value.value(QStringLiteral("origin_id")).toString(),
                          value.value(QStringLiteral("apikey")).toString(), value.value(QStringLiteral("apipwd")).toString());
}

QCoro::Task<> WaAccountForm::submit()
{
    const bool registers = m_draft.registers();
    const auto call = [this, sent = account()] { return m_draft.send(sent); };
    if (co_await CallToast::run(this, call) && !registers)
        Q_EMIT closed();
}

WaAccountMod::WaAccountMod(WaAccount account, QWidget *parent)
    : WaAccountForm(std::move(account), parent)
{
}
