// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_group_pick.h"

#include "api/proxy_api.h"
#include "kit/pick/picker_dialog.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

QCoro::Task<std::optional<ProxyGroupModel>> pickProxyGroup(QWidget *context)
{
    PickerSpec<ProxyGroupModel> spec;
    spec.title = &S::group;
    spec.fetch = [](int, int, QString search) -> QCoro::Task<PageAnswer<ProxyGroupModel>> {
        const ApiPage<ProxyGroupModel> answer = co_await LabelApi::apiProxyGroupList(10000, 1, 5);
        QList<ProxyGroupModel> groups = answer.list;
        if (!search.isEmpty())
            groups.removeIf([&search](const ProxyGroupModel &g) { return !g.name.contains(search, Qt::CaseInsensitive); });
        co_return PageAnswer<ProxyGroupModel>{answer.ok, answer.msg, groups, int(groups.size())};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const ProxyGroupModel &g) { return QString::number(g.id); },
         SysColumn::Size::Small},
        {&S::name, [](const ProxyGroupModel &g) { return g.name; }, SysColumn::Size::Large},
    };
    spec.id = [](const ProxyGroupModel &g) { return QVariant(g.id); };
    spec.single = true;
    spec.pageSize = 10000;
    const std::optional<QList<ProxyGroupModel>> picked = co_await pick<ProxyGroupModel>(context, spec);
    if (!picked || picked->isEmpty())
        co_return std::nullopt;
    co_return picked->first();
}
