// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_header.h"

#include "chat_marks.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/ws_avatar.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_ext_device.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a chat's header around a replaceable card, while the language picker, the buttons and the
// menu are made once and stay. The constructor sets up the fixed parts and subscribes to the
// stored records, and each notice leads to `rebuild`. That compares a signature of the shown data
// with the last one and either refreshes one line or drops the card and makes another. `showParts`
// then decides visibility from the width and from whether the records were found, and it runs
// again on each resize. The card's widget pointers are null while there is no card, so code
// reading them must allow for that.
constexpr int CardWidth = 350;
constexpr int TitleWidth = 170;

// The mark of the device's platform: WhatsApp for target 1, WhatsApp Business for 14.
WsAvatar::Options deviceAvatarOptions(const std::optional<BrowserModel> &device, bool marked)
{
    // The badge appears only for a person chat, since the card passes `marked` as false for a
    // group. Both WhatsApp platforms share one glyph and differ in colour: the target equal to
    // `PlatformCode::WhatsApp` gets the WhatsApp colour, any other target that `isWhatsApp`
    // accepts gets the business one.
    WsAvatar::Options options;
    options.width = 40;
    if (marked && device && PlatformCode::isWhatsApp(device->target)) {
        options.badge = Icons::Brand::WhatsApp;
        options.badgeColor = device->target == PlatformCode::WhatsApp ? Theme::WhatsApp : Theme::BusinessBadge;
    }
    return options;
}

// Cuts the text to `width` pixels as measured in the label's current font, so a font change has to
// come before this call. The full text becomes the tip only when something was cut; otherwise the
// tip is cleared, which matters when a label is reused for a shorter text.
QLabel *elided(QLabel *label, const QString &text, int width)
{
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
    label->setToolTip(label->text() == text ? QString() : PlainTip::of(text));
    return label;
}

} // namespace

ChatHeader::ChatHeader(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_deviceId(WsMessageExt::deviceIdOf(chatKey))
    , m_group(WsMessageExt::isGroupKey(chatKey))
    , m_language(SysLanguages::chatLangWidget(chatKey, this))
    , m_position(ChatIcons::button(Icons::Fa::Crosshairs, this))
    , m_history(ChatIcons::button(Icons::Fa::ArrowsRotate, this))
    , m_menuButton(ChatIcons::button(Icons::Fa::EllipsisVertical, this))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("ChatHeader"));
    setFixedHeight(64);
    auto *row = BoxLayout::row(this, {12, 4, 12, 4});
    // The stretch comes first so that the controls sit at the right; `buildCard` later inserts the
    // card at index 0, to the left of it.
    row->addStretch();
    row->addWidget(m_language);
    row->addWidget(m_position);
    row->addWidget(m_history);
    row->addWidget(m_menuButton);

    for (const QString &value : {Label, Mute, Pin, Setting}) {
        if (m_group && value == Label)
            continue;
        // Entries start without text and carry their value as data. `retranslate` finds the
        // wording through that value and not through the position, which differs for a group
        // because it has no Label.
        QAction *action = m_menu->addAction(QString());
        action->setData(value);
        connect(action, &QAction::triggered, this, [this, value] { choose(value); });
    }
    connect(m_menuButton, &QPushButton::clicked, this,
            [this] { m_menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height()))); });
    connect(m_position, &QPushButton::clicked, this, [this] {
        // Position makes this chat's device the current one and selects the list tab: index 1 for
        // a group, 0 for a person chat. The three settings are handed over in one `putAll` call.
        Settings::box().putAll({WsChat::currentHostWsId.entry(m_deviceId),
                                {QStringLiteral("hostHomeTab"), qint64(1)},
                                {QStringLiteral("chats_cate_index"), qint64(m_group ? 1 : 0)}});
    });
    connect(m_history, &QPushButton::clicked, this, [this] {
        // The coroutine lambda captures nothing and takes its data as parameters, because
        // parameters are kept in the coroutine frame while captures would vanish with the
        // temporary lambda at the first suspension. The `QPointer` turns null if the header is
        // destroyed while the refresh is running.
        [](QPointer<ChatHeader> self, QString key) -> QCoro::Task<> {
            const auto refresh = [key] { return WsChat::refreshChatHistory(key, false, 0); };
            co_await CallToast::run(self, refresh,
                                    {.okText = &S::success, .onFail = CallToast::Toast::Warn, .overlay = false});
        }(this, m_chatKey);
    });

    if (m_group)
        Boxes::chatGroups().listen({chatKey}, this, [this] { rebuild(); });
    else
        Boxes::contacts().listen({chatKey}, this, [this] { rebuild(); });
    // The device record is watched as well, since its avatar and platform are on the card and a
    // person chat has no card without it.
    Boxes::browsers().listen({m_deviceId}, this, [this] { rebuild(); });
    // A group's subtitle is its last message, so its conversation list is also a reason to
    // refresh.
    if (m_group)
        Settings::box().listen({Topic::conversation(chatKey)}, this, [this] { rebuild(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &ChatHeader::retranslate);
    retranslate();
    rebuild();
}

// Runs once before the first card exists and again on each language change, hence the null checks
// on the avatar and its badge.
void ChatHeader::retranslate()
{
    m_position->setToolTip(S::position());
    m_history->setToolTip(S::b94());
    for (QAction *action : m_menu->actions()) {
        const QString value = action->data().toString();
        action->setText(value == Label ? S::label() : value == Mute ? S::b91() : value == Pin ? S::b92() : S::setting());
    }
    if (m_partnerAvatar && m_partnerAvatar->badge())
        m_partnerAvatar->badge()->setToolTip(S::wacontact());
}

QString ChatHeader::cardSignature() const
{
    // What the card shows of the records (a group's last message aside, which only changes the
    // line under its name).
    const auto device = Boxes::browsers().find(m_deviceId);
    QStringList parts;
    // A missing record adds nothing, so its arrival or removal changes the signature as well. The
    // category's name and colour and the mute state are left out because their marks listen for
    // changes themselves. Anything new that `buildCard` takes from these records has to be added
    // here, or the card will keep showing the old value.
    if (device)
        parts << BrowserExt::wsAvatarUrl(*device) << QString::number(device->target);
    if (m_group) {
        if (const auto group = Boxes::chatGroups().find(m_chatKey))
            parts << QStringLiteral("g") << group->name << QString::number(group->createAt);
    } else if (const auto contact = Boxes::contacts().find(m_chatKey)) {
        parts << QStringLiteral("c") << contact->name << QString::number(contact->number)
              << QString::number(contact->groupId) << QString::number(contact->wa);
    }
    // The separator keeps neighbouring fields apart: without it "ab" followed by "c" would give
    // the same signature as "a" followed by "bc".
    return parts.join(QChar(0x1F));
}

void ChatHeader::rebuild()
{
    // A record written again unchanged (each message of the chat touches it) keeps the card.
    const QString signature = cardSignature();
    // The check for a card matters when a record was missing: with no card to keep, each notice
    // tries to build one again.
    if (m_card && signature == m_signature) {
        if (m_group)
            if (const auto group = Boxes::chatGroups().find(m_chatKey))
                elided(m_subtitle, ChatMarks::groupLastMessage(m_chatKey, group->createAt), 140);
        return;
    }
    m_signature = signature;
    if (m_card) {
        // Deletion waits for the event loop, so the old card is hidden at once to free its place
        // in the row for the new one. The pointers to its children are cleared now, because the
        // accessors hand them out and they would dangle after the deletion.
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
        m_title = m_subtitle = nullptr;
        m_deviceAvatar = m_partnerAvatar = nullptr;
        m_copy = nullptr;
    }
    buildCard();
    showParts();
}

void ChatHeader::buildCard()
{
    const auto device = Boxes::browsers().find(m_deviceId);
    std::optional<ContactModel> contact;
    std::optional<ChatGroupModel> group;
    if (m_group)
        group = Boxes::chatGroups().find(m_chatKey);
    else
        contact = Boxes::contacts().find(m_chatKey);
    // A group needs only its own record and is shown without a device, then with an empty avatar
    // address. A person chat needs both the contact and the device.
    m_known = m_group ? group.has_value() : contact.has_value() && device.has_value();
    // Leaving here keeps `m_card` null. Past this point exactly one of `contact` and `group` is
    // set, which is what allows `group->` in the branches without a contact.
    if (!m_known)
        return;

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("ChatCard"));
    m_card->setFixedSize(CardWidth, 56);
    m_card->setCursor(Qt::PointingHandCursor);
    // A plain frame has no click signal, so `eventFilter` watches its mouse releases to open the
    // info page.
    m_card->installEventFilter(this);
    auto *row = BoxLayout::row(m_card, {8, 4, 4, 4}, 4);
    m_deviceAvatar = new WsAvatar(device ? BrowserExt::wsAvatarUrl(*device) : QString(),
                                  deviceAvatarOptions(device, !m_group), m_card);
    row->addWidget(m_deviceAvatar);
    row->addWidget(ChatIcons::label(Icons::Fa::Link, 12, Theme::Muted, m_card));
    WsAvatar::Options partner;
    partner.width = 40;
    partner.group = m_group;
    if (contact && contact->wa) {
        partner.badge = Icons::Fa::CircleCheck;
        partner.badgeColor = Theme::WhatsApp;
        partner.badgeTip = S::wacontact();
    }
    m_partnerAvatar = new WsAvatar(Tools::wsAvatarUrl(m_chatKey), partner, m_card);
    row->addWidget(m_partnerAvatar);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    m_title = new QLabel(m_card);
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setBold(true);
    // The bold font is set before the title is elided, because bold text is wider and the cut is
    // measured with the label's font.
    m_title->setFont(bold);
    titleRow->addWidget(m_title);
    auto *subtitleRow = new QHBoxLayout;
    subtitleRow->setSpacing(4);
    m_subtitle = new QLabel(m_card);
    m_subtitle->setObjectName(QStringLiteral("Muted"));
    m_subtitle->setTextFormat(Qt::PlainText);
    if (contact) {
        const QString number = QString::number(contact->number);
        // A contact without a name shows its number in both lines: for 15551234567 the title is
        // "15551234567" and the subtitle "+15551234567".
        elided(m_title, contact->name.isEmpty() ? number : contact->name, TitleWidth);
        titleRow->addWidget(ChatMarks::categoryMark(contact->groupId, m_card));
        QWidget *flag = Tools::getCountryIcon(number, 12, m_card);
        flag->setObjectName(QStringLiteral("CountryFlag"));
        flag->setToolTip(ChatMarks::countryText(number));
        subtitleRow->addWidget(flag);
        m_subtitle->setText(QLatin1Char('+') + number);
    } else {
        elided(m_title, group->name, TitleWidth);
        elided(m_subtitle, ChatMarks::groupLastMessage(m_chatKey, group->createAt), 140);
    }
    titleRow->addStretch();
    subtitleRow->addWidget(m_subtitle);
    subtitleRow->addWidget(ChatMarks::muteMark(m_chatKey, m_card));
    subtitleRow->addStretch();
    texts->addLayout(titleRow);
    texts->addLayout(subtitleRow);
    row->addLayout(texts, 1);

    m_copy = ChatIcons::button(Icons::Fa::Copy, m_card);
    // The contact's number is copied without the plus sign shown on the card. The text is captured
    // by value and cannot go stale, since a changed number or name alters the signature and brings
    // a new card with a new button.
    const QString copied = contact ? QString::number(contact->number) : group->name;
    connect(m_copy, &QPushButton::clicked, this, [this, copied] {
        QGuiApplication::clipboard()->setText(copied);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    row->addWidget(m_copy);
    new ChatMarks::PinRibbon(m_chatKey, m_card);
    // The cast relies on the header's own layout being the horizontal row made in the constructor,
    // as `insertWidget` is not part of `QLayout`.
    static_cast<QHBoxLayout *>(layout())->insertWidget(0, m_card);
    if (m_partnerAvatar->badge())
        m_partnerAvatar->badge()->setToolTip(S::wacontact());
}

// Called after a build and on each resize, so a new card follows the present width and a missing
// record hides the controls too.
void ChatHeader::showParts()
{
    const bool show = shown();
    if (m_card)
        m_card->setVisible(show);
    for (QWidget *w : {m_language, static_cast<QWidget *>(m_position), static_cast<QWidget *>(m_history),
                       static_cast<QWidget *>(m_menuButton)})
        w->setVisible(show);
}

void ChatHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showParts();
}

bool ChatHeader::eventFilter(QObject *watched, QEvent *event)
{
    // Comparing with `m_card` also ignores a replaced card that still awaits deletion. The event
    // is passed on afterwards, so the frame handles it as usual.
    if (watched == m_card && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        openInfo();
    return QWidget::eventFilter(watched, event);
}

void ChatHeader::openInfo()
{
    // The group route carries the device id before the chat key, while the person route takes the
    // key alone.
    if (m_group)
        Navigation::go(QStringLiteral("/workspace/group_info/%1/%2").arg(m_deviceId).arg(m_chatKey));
    else
        Navigation::go(QStringLiteral("/workspace/chat_info/") + m_chatKey);
}

void ChatHeader::choose(const QString &value)
{
    // Label on a group matches no branch and does nothing, as does an unknown value. The category
    // change is a coroutine that is started and not awaited, so this returns before it has
    // finished.
    if (value == Label && !m_group)
        ChatMarks::changeCategory(this, m_chatKey);
    else if (value == Mute)
        ChatMarks::toggleMute(m_chatKey);
    else if (value == Pin)
        ChatMarks::togglePin(m_chatKey);
    else if (value == Setting)
        openInfo();
}
