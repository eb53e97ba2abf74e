// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_change_page.h"

#include "api/label_api.h"
#include "kit/toast/call_then_toast.h"
#include "generated/l10n.h"

#include <QLineEdit>
#include <QPointer>

namespace {

QCoro::Task<ApiResult> saveNamed(NameChangePage::Kind kind, bool add, LabelModel item)
{
    if (kind == NameChangePage::Kind::DeviceLabel)
        co_return add ? co_await LabelApi::apiLabelAdd(item) : co_await LabelApi::apiLabelMod(item);
    co_return add ? co_await AdvLabelApi::apiAdvLabelAdd(item) : co_await AdvLabelApi::apiAdvLabelMod(item);
}

} // namespace

NameChangePage::NameChangePage(Kind kind, bool add, const LabelModel &item, qint64 uid, QWidget *parent)
    : NameForm(add ? &S::addLabel : &S::setting, &S::label, add ? QString() : item.name, parent)
    , m_kind(kind)
    , m_add(add)
{
    setObjectName(kind == Kind::DeviceLabel ? QStringLiteral("LabelChangePage") : QStringLiteral("AdvLabelChangePage"));
    if (add) {
        m_working.uid = uid;
    } else {
        // A copy through the record's JSON form: nothing of the caller's record is shared.
        m_working = Record::fromJson<LabelModel>(Record::toJson(item));
    }
    connect(this, &NameForm::submitted, this, [this] { submit(); });
}

QCoro::Task<> NameChangePage::submit()
{
    if (m_sending)
        co_return;
    m_working.name = nameField()->text();
    const Kind kind = m_kind;
    const bool add = m_add;
    const LabelModel item = m_working;
    m_sending = true;
    const QPointer<NameChangePage> self(this);
    const auto call = [kind, add, item] { return saveNamed(kind, add, item); };
    co_await CallToast::answer(this, call);
    if (self)
        m_sending = false;
}
