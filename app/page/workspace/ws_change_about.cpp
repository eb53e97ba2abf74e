// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_change_about.h"

#include "pending_task.h"
#include "websocket/sync.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/browser_model.h"
#include "model/whatsapp_model.h"
#include "util/store/db_util.h"
#include "util/view/toasts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr qint64 WeekSeconds = 604800;

} // namespace

WsChangeAbout::WsChangeAbout(qint64 device, const QString &number, QWidget *parent)
    : InfoPanel(parent)
    , m_device(device)
    , m_number(number)
    , m_pending(new PendingTask(device, QStringLiteral("WS_ABOUT"), this))
    , m_submit(addAction())
    , m_stack(new QStackedWidget(this))
    , m_field(new QLineEdit(this))
    , m_pendingView(new PendingView(m_pending, this))
{
    hideAvatar();
    QVBoxLayout *card = addCard();
    auto *form = new QWidget(m_stack);
    auto *formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 8, 0, 8);
    m_field->setMaximumWidth(350);
    m_field->setClearButtonEnabled(true);
    formColumn->addWidget(m_field);
    m_stack->addWidget(form);
    m_stack->addWidget(m_pendingView);
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    card->addWidget(m_stack);

    connect(m_field, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_pending, &PendingTask::changed, this, [this] { refresh(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    DBUtil::instance->wsConfig->listen({number}, this, [this] { refresh(); });
    refresh();
    Sync::refreshConfig(number, WeekSeconds, true);
}

QPushButton *WsChangeAbout::cancelTaskButton() const
{
    return m_pendingView->cancelButton();
}

bool WsChangeAbout::pendingShown() const
{
    return m_stack->currentIndex() == 1;
}

void WsChangeAbout::refresh()
{
    m_submit->setText(S::submit());
    m_pendingView->retranslate();
    m_field->setPlaceholderText(S::about());
    const auto config = DBUtil::instance->wsConfig->record<WsConfig>(m_number);
    setFilled(config.has_value());
    if (!config)
        return;
    setHeader(S::about(), QLatin1Char('+') + m_number, false);
    // The stored text fills the field until the operator types; a redraw never takes their text.
    if (!m_edited)
        m_field->setText(config->about);
    const bool pending = m_pending->id() != 0;
    m_submit->setVisible(!pending);
    m_stack->setCurrentIndex(pending ? 1 : 0);
}

QCoro::Task<> WsChangeAbout::submit()
{
    const QString about = m_field->text();
    if (about.isEmpty()) {
        Tools::showWarnToast(S::c9(), {.context = this});
        co_return;
    }
    if (!DBUtil::instance->browser->contains(QString::number(m_device))) {
        Tools::showWarnToast(S::c10(), {.context = this});
        co_return;
    }
    const QPointer<WsChangeAbout> self(this);
    BrowserSendData change;
    change.deviceId = m_device;
    change.cmd = 242;
    change.data = about;
    const auto sent = co_await BrowserApi::apiBrowserCmdTask(change);
    if (!sent.ok) {
        if (self)
            Tools::showFailToast(sent.msg, {.context = self});
        co_return;
    }
    BrowserSendData read;
    read.deviceId = m_device;
    read.cmd = 243;
    BrowserApi::apiBrowserCmdTask(read);
    if (self)
        Tools::showOkToast(S::success(), {.context = self});
}
