// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "account_edit_page.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/press_guard.h"
#include "pending_task.h"
#include "util/store/boxes.h"
#include "websocket/sync.h"
#include "ws_host_sync.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr qint64 WeekSeconds = 604800;

} // namespace

AccountEditPage::AccountEditPage(qint64 device, const QString &number, const QString &command, int leadingActions,
                                 QWidget *parent)
    : InfoPanel(parent)
    , m_device(device)
    , m_number(number)
    , m_pending(new PendingTask(device, command, this))
    , m_stack(new QStackedWidget(this))
    , m_pendingView(new PendingView(m_pending, this))
    , m_form(nullptr)
{
    // An edit page shows the header's texts, no face, over a narrow form.
    hideAvatar();
    setBodyMaxWidth(BodyWidth);
    for (int i = 0; i < leadingActions; ++i)
        m_leading << addAction();
    m_submit = addAction();
    QVBoxLayout *card = addCard();
    auto *formPage = new QWidget(m_stack);
    m_form = BoxLayout::column(formPage, {0, 8, 0, 8});
    m_stack->addWidget(formPage);
    m_stack->addWidget(m_pendingView);
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    card->addWidget(m_stack);
}

void AccountEditPage::start()
{
    connect(m_submit, &QPushButton::clicked, this, [this] { submitOnce(); });
    connect(m_pending, &PendingTask::changed, this, [this] { refresh(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] {
        m_pendingView->retranslate();
        refresh();
    });
    Boxes::accountConfigs().listen({m_number}, this, [this] { refresh(); });
    m_pendingView->retranslate();
    refresh();
    Sync::refreshConfig(m_number, WeekSeconds, true);
}

QPushButton *AccountEditPage::cancelTaskButton() const
{
    return m_pendingView->cancelButton();
}

bool AccountEditPage::pendingShown() const
{
    return m_stack->currentIndex() == 1;
}

void AccountEditPage::showFormOrPending()
{
    m_submit->setText(S::submit());
    const bool pending = m_pending->id() != 0;
    m_submit->setVisible(!pending);
    m_stack->setCurrentIndex(pending ? 1 : 0);
}

QCoro::Task<bool> AccountEditPage::sendToDevice(qint64 cmd, QString data)
{
    BrowserSendData change;
    change.deviceId = m_device;
    change.cmd = cmd;
    change.data = std::move(data);
    const auto send = [change] { return BrowserApi::apiBrowserCmdTask(change); };
    // The answer counts even when the page has gone: what follows a sent command is the caller's.
    const auto sent = co_await CallToast::answer(this, send, {.onOk = CallToast::Toast::None, .overlay = false});
    co_return sent.answer.ok;
}

QCoro::Task<> AccountEditPage::submitOnce()
{
    // A change goes to the device with no overlay: a second press while it waits is refused.
    const PressGuard running(m_submit);
    if (running.refused())
        co_return;
    co_await submit();
}
