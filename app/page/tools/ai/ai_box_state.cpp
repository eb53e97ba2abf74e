// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_box_state.h"

#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/model_sync.h"

#include <generated/l10n.h>


AiBoxState::AiBoxState(QObject *parent)
    : QObject(parent)
{
}

AiBoxState::~AiBoxState() = default;

QCoro::Task<> AiBoxState::install(std::optional<QString> typed)
{
    if (!typed || typed->trimmed().isEmpty())
        co_return;
    if (AiChat::installBusy()) {
        say(Notice::Warn, S::wattingAiDonwloadOvwe());
        co_return;
    }
    say(Notice::Ok, S::modelInstallLater());
    co_await AiChat::install(typed->trimmed());
}

QCoro::Task<> AiBoxState::update(QString name)
{
    say(Notice::Ok, S::nextupdatemodel());
    co_await AiChat::update(name);
}

QCoro::Task<> AiBoxState::uninstall()
{
    if (Settings::aiModelSel.get().isEmpty()) {
        say(Notice::Info, S::pleaseSelModel());
        co_return;
    }
    co_await AiChat::uninstall();
}

QCoro::Task<> AiBoxState::refresh()
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await Sync::syncModels();
    if (!result.ok && !alive.expired())
        say(Notice::Fail, result.msg);
}

bool AiBoxState::takes(const QString &text)
{
    if (Settings::aiModelSel.get().isEmpty()) {
        say(Notice::Info, S::pSelMode());
        return false;
    }
    return !text.trimmed().isEmpty() && !Settings::aiProcess.get();
}

QCoro::Task<> AiBoxState::send(QWidget *context, QString text)
{
    const std::weak_ptr<int> alive = m_alive;
    const AiChat::SendResult result = co_await AiChat::send(context, text);
    if (result.outcome == AiChat::SendOutcome::Failed && !alive.expired())
        say(Notice::Fail, result.message);
}
