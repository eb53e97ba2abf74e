// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_pickers.h"

#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "kit/pick/picker_dialog.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

namespace AndroidPickers {

QCoro::Task<std::optional<QList<AndroidModel>>> phones(QWidget *context, QVariantList preselected)
{
    PickerSpec<AndroidModel> spec;
    spec.title = &S::device;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<AndroidModel>> {
        const std::optional<LoginModel> user = Settings::user.find();
        const qint64 uid = user ? user->id : 0;
        QList<AndroidModel> rows;
        for (const qint64 id : AndroidKeys::androidIds.get()) {
            const auto phone = AndroidSync::phone(id);
            if (!phone || phone->uid != uid)
                continue;
            if (!search.isEmpty() && !phone->name.contains(search, Qt::CaseInsensitive)
                && !phone->uuid.contains(search, Qt::CaseInsensitive))
                continue;
            rows << *phone;
        }
        const int total = int(rows.size());
        co_return PageAnswer<AndroidModel>{true, {}, rows.mid((page - 1) * pageSize, pageSize), total};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const AndroidModel &p) { return QString::number(p.id); },
         SysColumn::Size::Small},
        {&S::name, [](const AndroidModel &p) { return p.name; }},
        {[] { return QStringLiteral("API"); }, [](const AndroidModel &p) { return p.api; }, SysColumn::Size::Small},
    };
    spec.id = [](const AndroidModel &p) { return QVariant(p.id); };
    spec.preselected = std::move(preselected);
    co_return co_await pick(context, std::move(spec));
}

QCoro::Task<std::optional<QList<ProxyModel>>> proxies(QWidget *context, bool single, QVariantList preselected)
{
    PickerSpec<ProxyModel> spec;
    spec.title = &S::proxy;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<ProxyModel>> {
        const ApiPage<ProxyModel> answer = co_await ProxyApi::apiProxyList(page, pageSize, 0);
        QList<ProxyModel> rows;
        for (const ProxyModel &p : answer.list)
            if (search.isEmpty() || p.name.contains(search, Qt::CaseInsensitive))
                rows << p;
        co_return PageAnswer<ProxyModel>{answer.ok, answer.msg, rows, int(answer.total)};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const ProxyModel &p) { return QString::number(p.id); },
         SysColumn::Size::Small},
        {&S::name, [](const ProxyModel &p) { return p.name; }},
        {&S::type, [](const ProxyModel &p) { return ProxyExt::getType(p.ptype); }, SysColumn::Size::Small},
    };
    spec.id = [](const ProxyModel &p) { return QVariant(p.id); };
    spec.single = single;
    spec.preselected = std::move(preselected);
    co_return co_await pick(context, std::move(spec));
}

} // namespace AndroidPickers
