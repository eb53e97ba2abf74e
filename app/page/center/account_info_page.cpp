// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "account_info_page.h"

#include "api/api_keys.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/chat/seed_avatar.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_bar.h"
#include "kit/list/list_warnings.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A white card of the page's column.
QFrame *accountCard(QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("accountCard"));
    Theme::setLook(card, Theme::Look::AccountCard);
    return card;
}

// A text of the page; one given as its message follows a change of language.
QLabel *accountText(const QString &text, QWidget *parent, bool bold = false, const QColor &color = Theme::Ink)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    Theme::setLook(label, color == Theme::Muted ? Theme::Look::MutedText : Theme::Look::InkText);
    return label;
}

QPushButton *dangerButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(Icons::faIcon(Icons::Fa::Trash, 14, Theme::OnDark), QString(), parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(40, 32);
    Theme::setLook(button, Theme::Look::DangerIconButton);
    return button;
}

QToolButton *menuButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(120);
    return button;
}

// A card of a title with a text under it and a control at its right.
QLabel *messageText(QString (*text)(), QWidget *parent, bool bold = false, const QColor &color = Theme::Ink)
{
    QLabel *label = accountText(text(), parent, bold, color);
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, label,
                     [label, text] { label->setText(text()); });
    return label;
}

QFrame *titledCard(QWidget *parent, QString (*title)(), QString (*text)(), QWidget *control)
{
    QFrame *card = accountCard(parent);
    auto *row = BoxLayout::row(card, {16, 12, 16, 12});
    auto *texts = new QVBoxLayout;
    texts->addWidget(messageText(title, card, true));
    texts->addWidget(messageText(text, card, false, Theme::Muted));
    row->addLayout(texts, 1);
    control->setParent(card);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return card;
}

// A card that runs an action when clicked.
class AccountTapCard : public QFrame
{
public:
    AccountTapCard(std::function<void()> tap, QWidget *parent)
        : QFrame(parent)
        , m_tap(std::move(tap))
    {
        setObjectName(QStringLiteral("accountCard"));
        Theme::setLook(this, Theme::Look::AccountCard);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_tap)
            m_tap();
    }

private:
    std::function<void()> m_tap;
};

CompanyModel storedCompany()
{
    return AccountInfoState::company();
}

} // namespace

AccountInfoPage::AccountInfoPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountInfoPage"));
    auto *outer = BoxLayout::column(this, {}, 0);
    m_bar = new ListBar(this);
    m_bar->setContentsMargins(24, 12, 24, 0);
    m_bar->setTitle(&S::account);
    m_bar->setActions({
        // Built hidden: the press reaches the range generator of the domain list (a developer's
        // aid, never shown to users).
        {[]() -> QString { return QStringLiteral("爬虫"); }, Icons::Fa::Globe, [this] { crawl(); }},
        {&S::server, Icons::Fa::Server, [] { Navigation::go(QStringLiteral("/center/info/manager")); }},
        {&S::faceai, Icons::Fa::CircleUser, [] { Navigation::go(QStringLiteral("/center/info/ai")); }},
        {&S::translate, Icons::Fa::Language, [] { Navigation::go(QStringLiteral("/center/info/tran")); }},
        {&S::email, Icons::Fa::Envelope, [] { Navigation::go(QStringLiteral("/center/info/email")); }},
        {&S::password, Icons::Fa::Key, [] { Navigation::push(QStringLiteral("/center/password")); }},
    });
    m_bar->actionButtons().constFirst()->setVisible(false);
    outer->addWidget(m_bar);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("accountBody"));
    Theme::setLook(body, Theme::Look::AccountBody);
    auto *centre = new QHBoxLayout(body);
    auto *columnWidget = new QWidget(body);
    columnWidget->setFixedWidth(520);
    auto *column = BoxLayout::column(columnWidget, {0, 16, 0, 16}, 12);
    centre->addStretch();
    centre->addWidget(columnWidget);
    centre->addStretch();
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // 1. The user card; a tap runs the Facebook probe, which shows nothing.
    auto *user = new AccountTapCard([this] { probeFacebook(); }, columnWidget);
    user->setObjectName(QStringLiteral("accountCard"));
    auto *userRow = BoxLayout::row(user, {16, 16, 16, 16});
    m_avatar = new QLabel(user);
    m_avatar->setFixedSize(52, 52);
    userRow->addWidget(m_avatar);
    auto *userTexts = new QVBoxLayout;
    m_phone = accountText(QString(), user, true);
    m_phone->setObjectName(QStringLiteral("accountPhone"));
    auto *loginRow = new QHBoxLayout;
    m_lastLogin = accountText(QString(), user, false, Theme::Muted);
    m_lastLogin->setObjectName(QStringLiteral("lastLogin"));
    m_ip = accountText(QString(), user, false, Theme::Muted);
    m_ip->setObjectName(QStringLiteral("loginIp"));
    m_ip->setAlignment(Qt::AlignRight);
    loginRow->addWidget(m_lastLogin, 1);
    loginRow->addWidget(m_ip);
    userTexts->addWidget(m_phone);
    userTexts->addLayout(loginRow);
    userRow->addLayout(userTexts, 1);
    column->addWidget(user);

    // 2. Account deletion, 3. cache cleaning.
    QPushButton *removeAccount = dangerButton(QStringLiteral("deleteAccount"), columnWidget);
    connect(removeAccount, &QPushButton::clicked, this, [this] { deleteAccount(); });
    column->addWidget(titledCard(columnWidget, &S::cleanAccount, &S::cleanAccountDetail, removeAccount));
    QPushButton *clean = dangerButton(QStringLiteral("cleanCache"), columnWidget);
    connect(clean, &QPushButton::clicked, this, [this] { cleanCache(); });
    column->addWidget(titledCard(columnWidget, &S::cacheClean, &S::cacheCleanDetail, clean));

    // 4. The missing e-mail, while none is set.
    auto *missing = new AccountTapCard([] { Navigation::go(QStringLiteral("/center/info/email")); }, columnWidget);
    missing->setObjectName(QStringLiteral("accountCard"));
    auto *missingRow = BoxLayout::row(missing, {16, 12, 16, 12});
    auto *info = new QLabel(missing);
    info->setPixmap(Icons::faIcon(Icons::Fa::CircleInfo, 16, Theme::Warning).pixmap(16, 16));
    auto *open = new QLabel(missing);
    open->setPixmap(Icons::faIcon(Icons::Fa::ChevronRight, 14, Theme::Muted).pixmap(14, 14));
    missingRow->addWidget(info);
    missingRow->addWidget(messageText(&S::emailNoticeNoTitle, missing), 1);
    missingRow->addWidget(open);
    m_emailMissing = missing;
    m_emailMissing->setProperty("name", QStringLiteral("emailMissing"));
    column->addWidget(missing);

    // 5. E-mail notification, 6. notification sound, 7. LAN address.
    auto *switches = accountCard(columnWidget);
    auto *switchRows = BoxLayout::column(switches, {16, 8, 16, 8});
    auto *noticeRow = new QHBoxLayout;
    m_noticeMark = new QLabel(switches);
    m_notice = new QCheckBox(switches);
    m_notice->setObjectName(QStringLiteral("emailNotice"));
    noticeRow->addWidget(m_noticeMark);
    noticeRow->addWidget(messageText(&S::emailnotice, switches), 1);
    noticeRow->addWidget(m_notice);
    switchRows->addLayout(noticeRow);
    connect(m_notice, &QCheckBox::clicked, this, [this] {
        // The switch shows the stored record; the record that follows the call redraws it.
        redrawCompany();
        toggleNotice();
    });
    auto *voiceRow = new QHBoxLayout;
    auto *voiceMark = new QLabel(switches);
    voiceMark->setPixmap(Icons::faIcon(Icons::Fa::VolumeHigh, 16, Theme::Primary).pixmap(16, 16));
    m_voice = new QCheckBox(switches);
    m_voice->setObjectName(QStringLiteral("voiceNotice"));
    m_voice->setChecked(Settings::voice.get());
    voiceRow->addWidget(voiceMark);
    voiceRow->addWidget(messageText(&S::voicenotice, switches), 1);
    voiceRow->addWidget(m_voice);
    switchRows->addLayout(voiceRow);
    connect(m_voice, &QCheckBox::toggled, this, [](bool on) { Settings::voice.set(on); });
    auto *ipRow = new QHBoxLayout;
    auto *ipMark = new QLabel(switches);
    ipMark->setPixmap(Icons::faIcon(Icons::Fa::Sitemap, 16, Theme::Primary).pixmap(16, 16));
    m_localIp = menuButton(QStringLiteral("localIp"), switches);
    ipRow->addWidget(ipMark);
    ipRow->addWidget(accountText(QStringLiteral("Local Ip"), switches), 1);
    ipRow->addWidget(m_localIp);
    switchRows->addLayout(ipRow);
    auto *ipMenu = new QMenu(m_localIp);
    Ask::buttonMenu(m_localIp, ipMenu);
    connect(ipMenu, &QMenu::aboutToShow, this, [this, ipMenu] {
        ipMenu->clear();
        for (const QString &address : m_info.addresses())
            ipMenu->addAction(address, this, [address] { Settings::localIp.set(address); });
    });
    column->addWidget(switches);

    // 8. The browser card.
    auto *browsers = accountCard(columnWidget);
    auto *browserRows = BoxLayout::column(browsers, {16, 8, 16, 8});
    m_port = menuButton(QStringLiteral("browserPort"), browsers);
    m_during = menuButton(QStringLiteral("browserDuring"), browsers);
    auto *portMenu = new QMenu(m_port);
    for (int n = 1; n <= 35; ++n)
        portMenu->addAction(QString::number(n), this, [this, n] { changeBrowserPort(n); });
    Ask::buttonMenu(m_port, portMenu);
    auto *duringMenu = new QMenu(m_during);
    for (int n = 0; n <= 30; ++n)
        duringMenu->addAction(QString::number(n), this, [this, n] { changeBrowserDuring(n); });
    Ask::buttonMenu(m_during, duringMenu);
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(messageText(&S::browserSingleRun, browsers), 1);
    portRow->addWidget(m_port);
    auto *line = new QFrame(browsers);
    line->setFrameShape(QFrame::HLine);
    Theme::setLook(line, Theme::Look::Rule);
    auto *duringRow = new QHBoxLayout;
    duringRow->addWidget(messageText(&S::browserLaunchDuring, browsers), 1);
    duringRow->addWidget(m_during);
    browserRows->addLayout(portRow);
    browserRows->addWidget(line);
    browserRows->addLayout(duringRow);
    column->addWidget(browsers);
    column->addStretch();

    ApiKeys::company.listen(this, [this] { redrawCompany(); });
    Settings::localIp.listen(this, [this] { redrawLocalIp(); });
    Settings::user.listen(this, [this] { redrawUser(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { redrawUser(); });
    redrawUser();
    redrawCompany();
    redrawLocalIp();

    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(2000, this, [this, alive] {
        if (!alive.expired())
            getLocals();
    });
}

AccountInfoPage::~AccountInfoPage() = default;

void AccountInfoPage::redrawUser()
{
    const LoginModel user = Settings::user.find().value_or(LoginModel{});
    const QString phone = QString::number(user.phone);
    m_avatar->setPixmap(SeedAvatar::draw(phone, 52, qApp ? qApp->devicePixelRatio() : 1.0));
    m_phone->setText(QStringLiteral("+") + phone);
    Tr::text(m_lastLogin, [at = user.lastLogin] { return S::lastLoginAt() + QStringLiteral(":") + Tools::timestampToStr(at); });
    m_ip->setText(QStringLiteral("IP:") + user.ip);
}

void AccountInfoPage::redrawCompany()
{
    const CompanyModel company = storedCompany();
    m_emailMissing->setVisible(company.email.isEmpty());
    const QSignalBlocker block(m_notice);
    m_notice->setChecked(company.notice);
    const bool inEffect = !company.email.isEmpty() && company.notice;
    m_noticeMark->setPixmap(
        Icons::faIcon(inEffect ? Icons::Fa::Bell : Icons::Fa::BellSlash, 16, Theme::Primary).pixmap(16, 16));
    m_port->setText(QString::number(company.realPort));
    m_during->setText(QString::number(company.during));
}

void AccountInfoPage::redrawLocalIp()
{
    const QString ip = Settings::localIp.get();
    m_localIp->setText(ip.isEmpty() ? QStringLiteral("--") : ip);
}

QCoro::Task<> AccountInfoPage::getLocals()
{
    const std::weak_ptr<int> alive = m_alive;
    co_await m_info.findAddresses();
    if (!alive.expired())
        redrawLocalIp();
}

QCoro::Task<> AccountInfoPage::changeBrowserPort(qint64 count)
{
    return changeBrowserSetting(true, count);
}

QCoro::Task<> AccountInfoPage::changeBrowserDuring(qint64 seconds)
{
    return changeBrowserSetting(false, seconds);
}

QCoro::Task<> AccountInfoPage::changeBrowserSetting(bool port, qint64 value)
{
    // The card follows the record the change reads back.
    co_await CallToast::run(this, [port, value] { return AccountInfoState::changeBrowserSetting(port, value); });
}

QCoro::Task<> AccountInfoPage::toggleNotice()
{
    if (!AccountInfoState::noticeNeedsEmail()) {
        co_await CallToast::run(this, [] { return AccountInfoState::toggleNotice(); }, {.okText = &S::success});
        co_return;
    }
    // No address yet: notification is switched on and the address asked for.
    const std::weak_ptr<int> alive = m_alive;
    co_await AccountInfoState::noticeOnBeforeEmail();
    if (!alive.expired())
        Navigation::go(QStringLiteral("/center/info/email"));
}

QCoro::Task<> AccountInfoPage::deleteAccount()
{
    const std::weak_ptr<int> alive = m_alive;
    if (!co_await ConfirmDialog::ask(this, &S::cleanAccount, &S::cleanAccountDetail, &ListWarnings::deleteYes)
        || alive.expired())
        co_return;
    const CallToast::Outcome<ApiResult> outcome =
        co_await CallToast::answer(this, [] { return AccountInfoState::deleteAccount(); }, {.onOk = CallToast::Toast::None});
    // The account is gone and this computer signed out, whatever became of the page.
    if (outcome.answer.ok)
        Navigation::go(QStringLiteral("/login"));
}

QCoro::Task<> AccountInfoPage::cleanCache()
{
    const std::weak_ptr<int> alive = m_alive;
    Tools::showLoading({.context = this, .sec = 600});
    co_await AccountInfoState::cleanCache();
    Tools::dismissLoading();
    if (!alive.expired())
        Tools::showOkToast(S::success(), {.context = this});
}

QCoro::Task<> AccountInfoPage::probeFacebook()
{
    // Log lines only: the page need not be alive for them.
    return AccountInfoState::probeFacebook();
}

void AccountInfoPage::crawl()
{
    AccountInfoState::crawl();
}
