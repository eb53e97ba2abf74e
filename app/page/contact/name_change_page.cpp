// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_change_page.h"

#include "generated/l10n.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"

#include <QLineEdit>

NameChangePage::NameChangePage(Kind kind, bool add, const LabelModel &item, qint64 uid, QWidget *parent)
    : NameForm(add ? &S::addLabel : &S::setting, &S::label, add ? QString() : item.name, parent)
    , m_state(kind, add, item, uid)
{
    setObjectName(kind == Kind::DeviceLabel ? QStringLiteral("LabelChangePage") : QStringLiteral("AdvLabelChangePage"));
    connect(this, &NameForm::submitted, this, [this] { submit(); });
}

QCoro::Task<> NameChangePage::submit()
{
    if (m_state.sending())
        co_return;
    // The state lives as long as the form, and the call starts before the form can go.
    NameChangeState *state = &m_state;
    const QString name = nameField()->text();
    if (const std::optional<QString> refused = state->refusal(name)) {
        Tools::showWarnToast(*refused, {.context = this});
        co_return;
    }
    co_await CallToast::answer(this, [state, name] { return state->save(name); });
}
