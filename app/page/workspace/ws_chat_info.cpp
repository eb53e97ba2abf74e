// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chat_info.h"

#include "api/browser_api.h"
#include "api/contact_group_api.h"
#include "api/host_avatar.h"
#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/plain_tip.h"
#include "model/contact_model.h"
#include "page/chat/chat_marks.h"
#include "page/routes/navigation.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

WsChatInfo::WsChatInfo(const QString &chatKey, QWidget *parent)
    : InfoPanel(parent)
    , m_key(chatKey)
    , m_device(ChatListRules::deviceOf(chatKey))
    , m_number(chatKey.section(QLatin1Char(':'), -1))
    , m_state(new WsChatInfoState(chatKey, this))
    , m_flag(new QLabel(this))
    , m_country(new QLabel(this))
    , m_labelChange(new QPushButton(this))
{
    setCollapsing(true);
    setCover({}); // the built-in chat background
    // Expanded, the avatar stands in the middle of the background, the name at the bottom.
    setHeaderLook({.expandedPlace = Qt::AlignBottom, .centredAvatar = true});
    setBodyMaxWidth(BodyWidth);
    m_refresh = addAction(Icons::Fa::ArrowsRotate);
    m_syncAvatar = menu()->addAction(QString());
    m_delete = menu()->addAction(QString());
    // The country of the number, right-aligned above the cards: its flag and its names.
    auto *countryLine = new QHBoxLayout;
    countryLine->setSpacing(6);
    countryLine->addStretch(1);
    m_flag->setObjectName(QStringLiteral("CountryFlag"));
    countryLine->addWidget(m_flag, 0, Qt::AlignVCenter);
    m_country->setObjectName(QStringLiteral("Muted"));
    m_country->setTextFormat(Qt::PlainText);
    countryLine->addWidget(m_country, 0, Qt::AlignVCenter);
    // Below the room the expanded header takes at the body's top.
    body()->insertLayout(1, countryLine);
    QVBoxLayout *labels = addCard();
    m_categoryRow = new QHBoxLayout;
    m_categoryRow->addStretch(1);
    m_labelChange->setObjectName(QStringLiteral("Link"));
    m_labelChange->setFlat(true);
    m_labelChange->setIcon(Icons::faIcon(Icons::Fa::Tag, 13, Theme::Primary));
    m_categoryRow->addWidget(m_labelChange);
    labels->addLayout(m_categoryRow);
    QVBoxLayout *switches = addCard();
    m_switches = addChatSwitches(this, switches, m_key, false, [this] { refresh(); });
    Tr::text(m_refresh, &S::settingFresh);
    Tr::text(m_syncAvatar, &S::syncAvatar);
    Tr::text(m_delete, &S::delete_);
    Tr::text(m_labelChange, &S::labelChange);

    connect(m_labelChange, &QPushButton::clicked, this, [this] {
        [](QPointer<WsChatInfo> self) -> QCoro::Task<> {
            // The category picker, the move on the back-end and a toast of how it went.
            co_await ChatMarks::changeCategory(self, self->m_key);
            if (self)
                self->refresh();
        }(this);
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        [](QPointer<WsChatInfo> self) -> QCoro::Task<> {
            const QString number = self->m_number;
            co_await Avatars::updateAvatar(number);
            if (self)
                self->refresh();
        }(this);
    });
    connect(m_syncAvatar, &QAction::triggered, this, [this] { syncAvatar(); });
    connect(m_delete, &QAction::triggered, this, [this] { deleteContact(); });
    Boxes::contacts().listen({m_key}, this, [this] { refresh(); });
    // The country list arrives with the sign-in, the categories with their synchronisation: a
    // panel opened before either is stored shows them once they are.
    Boxes::countries().listen({}, this, [this] { refresh(); });
    Boxes::contactCategories().listen({}, this, [this] { refresh(); });
    // A long-used installation's contacts may still be being read: filled once they are in.
    if (!Boxes::contacts().isOpen())
        Boxes::contacts().onceOpen(this, [this] { refresh(); });
    refresh();
}

void WsChatInfo::refresh()
{
    const auto contacts = Boxes::contacts();
    const auto contact = contacts.isOpen() ? contacts.find(m_key) : std::nullopt;
    setFilled(contact.has_value());
    if (!contact)
        return;
    setHeader(contact->name, QLatin1Char('+') + QString::number(contact->number), false, Tools::wsAvatarUrl(m_key));
    m_switches.show();
    const QPixmap flag = AndroidContactExt::countryFlag(*contact, 14, devicePixelRatioF());
    m_flag->setPixmap(flag);
    m_flag->setVisible(!flag.isNull());
    const QString country = AndroidContactExt::getCountryText(*contact);
    m_country->setText(country);
    m_flag->setToolTip(PlainTip::of(country));
    showCategory(*contact);
}

void WsChatInfo::showCategory(const ContactModel &contact)
{
    // The chip is made anew only when the category it shows changed.
    const auto category = Boxes::contactCategories().find(contact.groupId);
    const QString shown = category ? QStringLiteral("%1|%2|%3").arg(category->id).arg(category->name, category->color)
                                   : QString();
    if (m_categoryChip && shown == m_categoryShown)
        return;
    m_categoryShown = shown;
    if (m_categoryChip) {
        m_categoryRow->removeWidget(m_categoryChip);
        m_categoryChip->deleteLater();
    }
    m_categoryChip = AndroidContactExt::getCategoryBigWidget(contact, this);
    m_categoryRow->insertWidget(0, m_categoryChip);
}

QCoro::Task<> WsChatInfo::syncAvatar()
{
    co_await Avatars::syncHostAvatar(m_device, m_number);
}

QCoro::Task<> WsChatInfo::deleteContact()
{
    // The screen may be gone after any wait: what the deletion needs is copied first.
    const QString key = m_key;
    const QPointer<WsChatInfo> self(this);
    if (!co_await Boxes::contacts().whenOpen() || !self)
        co_return;
    const auto contact = Boxes::contacts().find(key);
    if (!contact)
        co_return;
    // The back-end cannot bring a deleted contact back: ask first.
    const bool yes = co_await ConfirmDialog::ask(this, &S::delete_, &S::delnorep, &S::delete_);
    if (!self || !yes)
        co_return;
    const auto remove = [state = m_state, removed = *contact] { return state->removeContact(removed); };
    if (co_await CallToast::run(this, remove, {.onOk = CallToast::Toast::None}))
        Navigation::pop();
}
