// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_change_photo.h"

#include "api/file_ext.h"
#include "api/host_avatar.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/ws_avatar.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "library_picture.h"
#include "local_picture.h"
#include "model/browser_model.h"
#include "model/whatsapp_model.h"
#include "pending_task.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "websocket/sync.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

WsChangePhoto::WsChangePhoto(qint64 device, const QString &number, QWidget *parent)
    : AccountEditPage(device, number, QStringLiteral("WS_PROFILE_PHOTO"), 2, parent)
    , m_sync(m_leading.at(0))
    , m_refresh(m_leading.at(1))
    , m_previewRow(new QHBoxLayout)
    , m_source(new QButtonGroup(this))
    , m_local(new QPushButton(this))
    , m_resource(new QPushButton(this))
    , m_select(new QPushButton(this))
{
    QVBoxLayout *column = form();
    column->addLayout(m_previewRow);
    auto *sources = new QHBoxLayout;
    for (QPushButton *b : {m_local, m_resource}) {
        b->setCheckable(true);
        m_source->addButton(b);
        sources->addWidget(b);
    }
    sources->addStretch();
    column->addLayout(sources);
    m_select->setObjectName(QStringLiteral("Primary"));
    column->addWidget(m_select, 0, Qt::AlignLeft);
    m_local->setObjectName(QStringLiteral("local"));
    m_resource->setObjectName(QStringLiteral("resource"));
    m_local->setChecked(true);

    connect(m_source, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        // Another source starts from no picture; a click on the source already chosen keeps it.
        if (!on)
            return;
        m_chosen.clear();
        refresh();
    });
    connect(m_select, &QPushButton::clicked, this, [this] { selectFile(); });
    connect(m_sync, &QPushButton::clicked, this, [this] {
        [](QPointer<WsChangePhoto> self) -> QCoro::Task<> {
            co_await self->syncAvatar();
            if (self)
                self->refresh();
        }(this);
    });
    // The account's picture is fetched anew, so that every view of it reloads.
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        [](QPointer<WsChangePhoto> self, QString number) -> QCoro::Task<> {
            co_await Avatars::updateAvatar(number);
            if (self)
                self->refresh();
        }(this, m_number);
    });
    start();
}

void WsChangePhoto::choose(const QString &address)
{
    m_chosen = address;
    refresh();
}

void WsChangePhoto::refresh()
{
    m_sync->setText(S::sync());
    m_refresh->setText(S::settingFresh());
    m_local->setText(S::local());
    m_resource->setText(S::resource());
    const auto config = Boxes::accountConfigs().find(m_number);
    const bool device = Boxes::browsers().contains(m_device);
    setFilled(config && device);
    if (!config || !device)
        return;
    setHeader(S::c34(), QLatin1Char('+') + m_number, false);
    // The chosen picture, else the account's current one.
    const QString shown = m_chosen.isEmpty() ? BrowserExt::wsAvatarUrl(*Boxes::browsers().find(m_device)) : m_chosen;
    if (!m_preview || m_preview->address() != shown) {
        delete m_preview;
        WsAvatar::Options look;
        look.width = PreviewWidth;
        look.border = 6;
        look.borderColor = Theme::Row; // the ring shows the picture's bounds on the white card
        m_preview = new WsAvatar(shown, look, this);
        m_previewRow->addWidget(m_preview, 0, Qt::AlignLeft);
    }
    showSelectText();
    showFormOrPending();
}

void WsChangePhoto::showSelectText()
{
    // While a picture uploads the button says so, in the language of the moment.
    m_select->setText(!m_select->isEnabled() ? S::b84() : m_local->isChecked() ? S::selectImg() : S::selectFile());
}

QCoro::Task<> WsChangePhoto::selectFile()
{
    if (m_local->isChecked())
        return uploadLocal();
    return selectResource();
}

QCoro::Task<> WsChangePhoto::uploadLocal()
{
    const QPointer<WsChangePhoto> self(this);
    const QString path = co_await LocalPicture::pick(this);
    if (!self || path.isEmpty())
        co_return;
    m_select->setEnabled(false);
    showSelectText();
    const LocalPicture::Uploaded uploaded = co_await LocalPicture::upload(path);
    if (!self)
        co_return;
    m_select->setEnabled(true);
    refresh();
    if (uploaded.address.isEmpty()) {
        if (uploaded.warning)
            Tools::showWarnToast(uploaded.error, {.context = self});
        else
            Tools::showFailToast(uploaded.error, {.context = self});
        co_return;
    }
    choose(uploaded.address);
}

QCoro::Task<> WsChangePhoto::selectResource()
{
    const QPointer<WsChangePhoto> self(this);
    const QString address = co_await LibraryPicture::choose(this);
    if (self && !address.isEmpty())
        choose(address);
}

QCoro::Task<> WsChangePhoto::submit()
{
    const QPointer<WsChangePhoto> self(this);
    if (m_chosen.isEmpty()) {
        Tools::showWarnToast(S::c9(), {.context = this});
    } else {
        const bool sent = co_await sendToDevice(228, m_chosen);
        if (self && sent)
            Tools::showOkToast(S::c11(), {.context = self});
    }
    if (!self)
        co_return;
    // Whatever came of it, the device is asked for the account's picture and it is read anew.
    const QString number = m_number;
    co_await syncAvatar();
    if (!self)
        co_return;
    co_await Avatars::updateAvatar(number);
    if (self)
        refresh();
}

QCoro::Task<> WsChangePhoto::syncAvatar()
{
    co_await Avatars::syncHostAvatar(m_device, m_number);
}
