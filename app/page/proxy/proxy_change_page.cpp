// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_change_page.h"

#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "proxy_detail_box.h"
#include "proxy_entry_form.h"
#include "proxy_form_bar.h"

#include <generated/l10n.h>

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ProxyChangePage::ProxyChangePage(bool isNew, const std::optional<ProxyModel> &proxy, qint64 ownerId, QWidget *parent)
    : QWidget(parent)
    , m_state(isNew, proxy, ownerId)
{
    setObjectName(QStringLiteral("ProxyChangePage"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12});
    m_submit = addProxyFormBar(this, column, m_state.isNew() ? Tr::Make(&S::addProxy) : Tr::Make(&S::setting),
                               Icons::Fa::Check, &S::submit, [this] { Q_EMIT closed(false); });
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *centre = BoxLayout::row(body, {0, 16, 0, 16});
    const ProxyModel &working = m_state.working();
    m_detail = new ProxyDetailBox(working.ptype, working.content, working.name,
                                  [this](qint64 kind, const QString &name, const QString &text) {
                                      m_state.formChanged(kind, name, text);
                                  },
                                  body);
    m_detail->setFixedWidth(400);
    centre->addStretch();
    centre->addWidget(m_detail, 0, Qt::AlignTop);
    centre->addStretch();
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
}

QCoro::Task<> ProxyChangePage::submit()
{
    if (m_sending)
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    ProxyChangeState::Refusal why = ProxyChangeState::Refusal::None;
    const std::optional<ProxyModel> record = m_state.prepared(why);
    if (!record) {
        // A kind outside the table has no core word to store; a new proxy needs its entry first.
        Tools::showWarnToast(why == ProxyChangeState::Refusal::UnknownKind ? S::b3() : S::pifm(), {.context = this});
        co_return;
    }
    // The stored entry could not be read and the edits went into the defaults: ask before it is
    // replaced.
    if (ProxyEntryForm *form = m_detail->form(); form && form->state().replacesUnreadable()) {
        const bool confirmed = co_await ConfirmDialog::ask(this, &S::notice, &S::b3, &S::submit);
        if (!confirmed || alive.expired())
            co_return;
    }
    m_sending = true;
    const bool isNew = m_state.isNew();
    const ProxyModel sent = *record;
    const auto save = [isNew, sent] { return isNew ? ProxyApi::apiProxyAdd(sent) : ProxyApi::apiProxyMod(sent); };
    const auto saved = co_await CallToast::answer(this, save);
    if (!saved.screenAlive)
        co_return;
    m_sending = false;
    if (saved.answer.ok && isNew)
        Q_EMIT closed(true);
}
