// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/proxy_api.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "page/proxy/proxy_change_page.h"
#include "page/proxy/proxy_import_page.h"
#include "selector_kinds.h"
#include "selector_tag_lists.h"
#include "util/store/boxes.h"

#include <QHash>
#include <QPointer>

namespace Selectors {
namespace {

// Group names of the box `proxyGroup`, by id.
QHash<qint64, QString> groupNames()
{
    QHash<qint64, QString> out;
    for (const ProxyGroupModel &group : Boxes::proxyGroups().all())
        out.insert(group.id, group.name);
    return out;
}

// Shows a proxy screen over the picker until it closes.
template<typename Page, typename Signal>
QCoro::Task<> showOver(QWidget *where, Page *page, Signal closed)
{
    QPointer<PopupDialog> dialog = PopupDialog::open(where, page, QSize(760, 640), PopupDialog::Size::Fill);
    if (!dialog)
        co_return;
    QObject::connect(page, closed, dialog.data(), [dialog] {
        if (dialog)
            dialog->closeDialog();
    });
    co_await dialog->closed();
}

} // namespace

PickerSpec<ProxyModel> proxies(bool single, qint64 ownerId)
{
    PickerSpec<ProxyModel> spec;
    spec.title = &S::proxy;
    spec.single = single;
    // Select-all ticks every row even in single mode, and Submit answers them all: the one-proxy
    // field takes an answer of exactly one and keeps its value otherwise.
    spec.submitAnyCount = true;
    // Submit answers the ticked proxies of the list as it is filtered now, in the list's order.
    spec.submit = PickerSubmit::ListedOnly;
    spec.searchable = false;
    spec.shape = PickerShape::List;
    spec.width = 400;
    spec.selectAll = true;
    spec.pageSize = 10000;
    // A load (the group filter, the refresh button) leaves the choice as it is.
    spec.ticks = PickerTicks::Kept;
    spec.id = [](const ProxyModel &p) { return QVariant(p.id); };

    PickerFilter group;
    group.label = &S::group;
    // "Select all", then the groups last fetched into the box `proxyGroup`, in box order.
    group.options = [] {
        QList<PickerOption> out{{S::selAll(), qint64(0)}};
        for (const ProxyGroupModel &g : Boxes::proxyGroups().all())
            out << PickerOption{g.name, g.id};
        return out;
    };
    group.initial = qint64(0);
    group.menu = true;
    spec.filters = {group};
    PickerShortcut add;
    add.label = &S::addProxy;
    add.glyph = Icons::Fa::Plus;
    add.screen = QStringLiteral("ProxyChangePage");
    add.run = [ownerId](QWidget *where) -> QCoro::Task<bool> {
        co_await showOver(where, new ProxyChangePage(true, std::nullopt, ownerId), &ProxyChangePage::closed);
        co_return false; // a new proxy shows after the next load
    };
    PickerShortcut import;
    import.label = &S::importCommon;
    import.glyph = Icons::Fa::Plus;
    import.screen = QStringLiteral("ProxyImportCommonPage");
    import.run = [](QWidget *where) -> QCoro::Task<bool> {
        co_await showOver(where, new ProxyImportCommonPage, &ProxyImportCommonPage::closed);
        co_return true;
    };
    spec.shortcuts = {add, import};

    auto names = std::make_shared<QHash<qint64, QString>>();
    spec.query = [names](PickerQuery q) -> QCoro::Task<PageAnswer<ProxyModel>> {
        // The whole pool at once, as a young cached answer when there is one; the refresh button asks
        // for an answer at most 5 s old.
        const qint64 age = q.cacheAge == CacheAge::Refresh ? 5 : 3600;
        const ApiPage<ProxyModel> answer = co_await ProxyApi::apiProxyList(1, 10000, age);
        if (!answer.ok)
            co_return PageAnswer<ProxyModel>{false, answer.msg, {}, 0};
        *names = groupNames();
        const qint64 wanted = q.filters.value(0).toLongLong();
        QList<ProxyModel> rows;
        for (const ProxyModel &p : answer.list)
            if (wanted == 0 || p.group == wanted)
                rows << p;
        co_return pageOf(rows, q.page, q.pageSize);
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const ProxyModel &p) { return QString::number(p.id); }, SysColumn::Size::Small, 80},
        {&S::name, [](const ProxyModel &p) { return p.name; }, SysColumn::Size::Large},
        {&S::type, [](const ProxyModel &p) { return ProxyExt::getType(p.ptype); }, SysColumn::Size::Small, 110},
        {&S::group, [names](const ProxyModel &p) { return names->value(p.group); }},
    };
    spec.row.title = [](const ProxyModel &p) { return p.name; };
    spec.row.subtitle = [names](const ProxyModel &p) {
        return ProxyExt::getType(p.ptype) + QStringLiteral(" - ") + names->value(p.group);
    };
    spec.row.badge = [](const ProxyModel &p) { return QString::number(p.id); };
    return spec;
}

PickerSpec<ProxyGroupModel> proxyGroups(qint64 ownerId)
{
    return tagList<ProxyGroupModel>(&S::group, true, [] { return LabelApi::proxyGroups.list(1, 10000, 2); },
                                    {&S::add, QStringLiteral("ProxyGroupChangePage"), ownerId});
}

PickerSpec<TaskModel> taskKinds(qint64 target)
{
    PickerSpec<TaskModel> spec;
    spec.title = &S::selectPlugin;
    spec.single = true;
    spec.freeTicks = true; // any number of kinds may be ticked; Submit takes at most one
    spec.searchable = false;
    spec.overlay = true;
    spec.pageSize = int(TaskApi::KindPageSize);
    // A page change replaces the list with fresh records: ticks on other pages are not kept.
    spec.ticks = PickerTicks::PerLoad;
    spec.id = [](const TaskModel &k) { return QVariant(k.id); };
    spec.query = [target](PickerQuery q) -> QCoro::Task<PageAnswer<TaskModel>> {
        co_return ListFetch::answer(co_await TaskApi::apiTaskListByTarget(target, q.page));
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const TaskModel &k) { return QString::number(k.id); },
         SysColumn::Size::Small, 80},
        {[] { return QStringLiteral("CMD"); }, [](const TaskModel &k) { return k.cmd; }, SysColumn::Size::Medium, 250},
        {&S::name, [](const TaskModel &k) { return k.name; }, SysColumn::Size::Large},
        {&S::statue, [](const TaskModel &k) { return k.available ? S::available() : S::disabled(); },
         SysColumn::Size::Small, 100},
    };
    return spec;
}

} // namespace Selectors
