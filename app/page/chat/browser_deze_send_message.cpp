// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_deze_send_message.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "page/task/task_editor_page.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr qint64 BrowserTarget = 2;
constexpr qint64 KindCacheSeconds = 10;

} // namespace

BrowserDezeSendMessage::BrowserDezeSendMessage(const QString &cmd, qint64 bid, const std::optional<QString> &config,
                                               QWidget *parent)
    : QWidget(parent)
    , m_cmd(cmd)
    , m_bid(bid)
    , m_config(config)
    , m_waiting(new QLabel(this))
{
    Tr::text(m_waiting, &S::watting);
    setObjectName(QStringLiteral("BrowserDezeSendMessage"));
    auto *column = new QVBoxLayout(this);
    m_waiting->setAlignment(Qt::AlignCenter);
    m_waiting->setObjectName(QStringLiteral("Muted"));
    column->addWidget(m_waiting);
    load();
}

void BrowserDezeSendMessage::load()
{
    [](QPointer<BrowserDezeSendMessage> self, QString cmd) -> QCoro::Task<> {
        const auto detail = [cmd] { return TaskApi::apiTaskDetail(cmd, KindCacheSeconds); };
        const auto kind = co_await CallToast::answer(self, detail, {.onOk = CallToast::Toast::None, .overlay = false});
        if (!kind.done())
            co_return;
        const std::optional<LoginModel> user = Settings::user.find();
        const qint64 uid = user && user->id > 0 ? user->id : 0;
        self->m_editor =
            TaskEditorPage::commonTask(kind.answer.value, uid, self->m_bid, BrowserTarget, self->m_config, self);
        self->m_waiting->hide();
        self->layout()->addWidget(self->m_editor);
    }(this, m_cmd);
}
