// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_change_about.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "model/browser_model.h"
#include "model/whatsapp_model.h"
#include "pending_task.h"
#include "util/store/boxes.h"
#include "websocket/sync.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

WsChangeAbout::WsChangeAbout(qint64 device, const QString &number, QWidget *parent)
    : AccountEditPage(device, number, QStringLiteral("WS_ABOUT"), 0, parent)
    , m_field(new QLineEdit(this))
    , m_suffix(new QLabel(this))
{
    // The field, without a border, between an information mark and the word it holds.
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(ChatIcons::label(Icons::Fa::CircleInfo, 16, Theme::Icon, this));
    m_field->setFrame(false);
    m_field->setClearButtonEnabled(true);
    row->addWidget(m_field, 1);
    m_suffix->setObjectName(QStringLiteral("Muted"));
    row->addWidget(m_suffix);
    form()->addLayout(row);
    connect(m_field, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    start();
}

void WsChangeAbout::refresh()
{
    m_field->setPlaceholderText(S::about());
    m_suffix->setText(S::about());
    const auto config = Boxes::accountConfigs().find(m_number);
    setFilled(config.has_value());
    if (!config)
        return;
    setHeader(S::about(), QLatin1Char('+') + m_number, false);
    // The stored text fills the field until the operator types; a redraw never takes their text.
    if (!m_edited)
        m_field->setText(config->about);
    showFormOrPending();
}

QCoro::Task<> WsChangeAbout::submit()
{
    const QString about = m_field->text();
    if (about.isEmpty()) {
        Tools::showWarnToast(S::c9(), {.context = this});
        co_return;
    }
    if (!Boxes::browsers().contains(m_device)) {
        Tools::showWarnToast(S::c10(), {.context = this});
        co_return;
    }
    const QPointer<WsChangeAbout> self(this);
    const qint64 device = m_device;
    if (!co_await sendToDevice(242, about))
        co_return;
    // The device reads its about text back, so the stored settings follow the change.
    BrowserSendData read;
    read.deviceId = device;
    read.cmd = 243;
    BrowserApi::apiBrowserCmdTask(read);
    if (self)
        Tools::showOkToast(S::success(), {.context = self});
}
