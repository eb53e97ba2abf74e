// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chat_info.h"

#include "kit/chat/avatar_pictures.h"
#include "chat_list_ops.h"
#include "chat_list_rules.h"
#include "workspace_keys.h"
#include "api/host_avatar.h"
#include "api/whatsapp_sync.h"

#include "util/helpers/chat_avatar.h"
#include "api/contact_calls.h"
#include "api/contact_group_api.h"
#include "api/browser_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "page/chat/chat_marks.h"
#include "page/routes/navigation.h"
#include "page/selector/selector_api.h"
#include "util/store/boxes.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/widgets/country_icon.h"
#include "kit/toast/call_then_toast.h"
#include "websocket/ws_chat.h"
#include "kit/theme/icon_fonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 CategoryCacheSeconds = 600;

} // namespace

WsChatInfo::WsChatInfo(const QString &chatKey, QWidget *parent)
    : InfoPanel(parent)
    , m_key(chatKey)
    , m_device(ChatListRules::deviceOf(chatKey))
    , m_number(chatKey.section(QLatin1Char(':'), -1))
    , m_category(new QLabel(this))
    , m_country(new QLabel(this))
    , m_labelChange(new QPushButton(this))
    , m_mute(nullptr)
    , m_pin(nullptr)
{
    setCollapsing(true);
    setCover({}); // the built-in chat background
    m_refresh = addAction();
    m_syncAvatar = menu()->addAction(QString());
    m_delete = menu()->addAction(QString());
    // The country of the number, right-aligned above the cards.
    auto *countryLine = new QHBoxLayout;
    countryLine->setSpacing(6);
    countryLine->addStretch(1);
    countryLine->addWidget(Tools::getCountryIcon(m_number, 14, this), 0, Qt::AlignVCenter);
    m_country->setObjectName(QStringLiteral("Muted"));
    m_country->setText(ChatMarks::countryText(m_number));
    countryLine->addWidget(m_country, 0, Qt::AlignVCenter);
    body()->insertLayout(0, countryLine);
    QVBoxLayout *labels = addCard();
    auto *row = new QHBoxLayout;
    row->addWidget(m_category, 1);
    m_labelChange->setObjectName(QStringLiteral("Link"));
    m_labelChange->setFlat(true);
    row->addWidget(m_labelChange);
    labels->addLayout(row);
    QVBoxLayout *switches = addCard();
    m_mute = addSwitch(switches, Icons::Fa::BellSlash, &m_muteText);
    m_pin = addSwitch(switches, Icons::Fa::Thumbtack, &m_pinText);

    connect(m_mute, &QCheckBox::clicked, this, [this] {
        if (Boxes::contacts().contains(m_key))
            ChatListOps::batchToggleMute({m_key});
        refresh();
    });
    connect(m_pin, &QCheckBox::clicked, this, [this] {
        if (Boxes::contacts().contains(m_key))
            ChatListOps::batchTogglePin({m_key});
        refresh();
    });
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
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    Boxes::contacts().listen({m_key}, this, [this] { refresh(); });
    // A long-used installation's contacts may still be being read: filled once they are in.
    if (!Boxes::contacts().isOpen())
        Boxes::contacts().onceOpen(this, [this] { refresh(); });
    refresh();
}

void WsChatInfo::refresh()
{
    m_refresh->setText(S::settingFresh());
    m_syncAvatar->setText(S::syncAvatar());
    m_delete->setText(S::delete_());
    m_labelChange->setText(S::labelChange());
    m_muteText->setText(S::c45());
    m_pinText->setText(S::c46());
    const auto contacts = Boxes::contacts();
    const auto contact = contacts.isOpen() ? contacts.find(m_key) : std::nullopt;
    setFilled(contact.has_value());
    if (!contact)
        return;
    setHeader(contact->name, QLatin1Char('+') + QString::number(contact->number), false, Tools::wsAvatarUrl(m_key));
    m_mute->setChecked(WsChat::chatMute.get().contains(m_key));
    m_pin->setChecked(WorkspaceKeys::pin.get().contains(m_key));
    refreshCategory(contact->groupId);
}

QCoro::Task<> WsChatInfo::refreshCategory(qint64 id)
{
    m_category->setText(QStringLiteral("—"));
    if (id == 0)
        co_return;
    const QPointer<WsChatInfo> self(this);
    const auto categories = co_await ContactGroupApi::apiContactGroupList(CategoryCacheSeconds);
    if (!self)
        co_return;
    for (const ContactGroupModel &c : categories.list)
        if (c.id == id)
            m_category->setText(c.name);
}

QCoro::Task<> WsChatInfo::syncAvatar()
{
    co_await Avatars::syncHostAvatar(m_device, m_number);
}

QCoro::Task<> WsChatInfo::deleteContact()
{
    // The screen may be gone after any wait: what the deletion needs is copied first.
    const QString key = m_key;
    const qint64 device = m_device;
    const QPointer<WsChatInfo> self(this);
    if (!co_await Boxes::contacts().whenOpen() || !self)
        co_return;
    const auto contact = Boxes::contacts().find(key);
    if (!contact)
        co_return;
    // The back-end cannot bring a deleted contact back: ask first.
    const bool yes = co_await ConfirmDialog::ask(this, S::delete_(), S::delnorep(), S::delete_());
    if (!self || !yes)
        co_return;
    const QList<qint64> ids{contact->id};
    const qint64 readFrom = contact->browserId ? contact->browserId : device;
    const auto remove = [ids, readFrom, key]() -> QCoro::Task<ApiResult> {
        const ApiResult removed = co_await ContactApi::apiContactBrowserDel(ids);
        if (!removed.ok)
            co_return removed;
        // Read afresh: a cached answer would bring the deleted contact back.
        co_await Sync::syncAllContactByNumber(readFrom, 0);
        Boxes::contacts().remove(key);
        co_return removed;
    };
    if (co_await CallToast::run(this, remove, {.onOk = CallToast::Toast::None}))
        Navigation::pop();
}
