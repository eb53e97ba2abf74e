// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "selector_records.h"

#include <QList>
#include <QString>

#include <utility>

// The selector family: one PickerSpec per kind of record. Each is a table (title, source,
// filters, columns, id, tick rule); the dialog, its paging, ticks and Submit are the kit's pick().
namespace Selectors {

// One page of a list held whole (a box, a settings key, a list the back-end answers at once).
template<typename T>
PageAnswer<T> pageOf(const QList<T> &rows, int page, int pageSize)
{
    const qsizetype from = qsizetype(std::max(page - 1, 0)) * pageSize;
    return PageAnswer<T>{true, {}, rows.mid(from, pageSize), int(rows.size())};
}

// Every row at once with the whole count: the pager still counts the pages, and the table holds
// every row whichever page is shown.
template<typename T>
PageAnswer<T> everyRow(const QList<T> &rows)
{
    return PageAnswer<T>{true, {}, rows, int(rows.size())};
}

// The records that `keep` passes, each as a row of its own, in their order.
template<typename T, typename Keep>
QList<Pickable<T>> pickables(QList<T> records, Keep keep)
{
    QList<Pickable<T>> rows;
    for (T &record : records) {
        if (!keep(std::as_const(record)))
            continue;
        Pickable<T> row;
        row.record = std::move(record);
        rows.append(std::move(row));
    }
    return rows;
}

// Ids as the pickers compare them.
QVariantList idList(const QList<qint64> &ids);

// Browser devices of an owner (box `browser`), with status, locality, platform and label filters.
// A fixed target other than 0 lists that platform only and fixes its filter.
PickerSpec<Pickable<BrowserModel>> browsers(const DeviceArgs &args);
// The rule of the browser filters, for tests and benchmarks: status -1 all, 0 normal, 1 invalid;
// locality -1 all, 0 local, 1 remote; target and label 0 for all.
struct DeviceFilter
{
    qint64 status = -1;
    qint64 locality = -1;
    qint64 target = 0;
    qint64 label = 0;
    bool keeps(const BrowserModel &device, bool local) const;
};
// Android phones of an owner (box `android`), with a label filter.
PickerSpec<Pickable<AndroidModel>> phones(const DeviceArgs &args);

// The company's proxy pool, with a group filter and a select-all box. "Add Proxy" opens the proxy
// form for a proxy of ownerId; the import screen reloads the list once it is done.
PickerSpec<ProxyModel> proxies(bool single, qint64 ownerId = 0);
// The company's proxy groups, one at most. "Add" opens the group form for a group of ownerId (the
// signed-in user's id when 0); a new group shows the next time the picker opens.
PickerSpec<ProxyGroupModel> proxyGroups(qint64 ownerId = 0);
// Task kinds of a platform target (0: phones), one at most.
PickerSpec<TaskModel> taskKinds(qint64 target);

// Countries of a kind (CountryKind), filtered by the first letter of the English name.
PickerSpec<CountryModel> countries(CountryKind kind, const QList<qint64> &preselected, bool single);
// The most room the dialog of a kind takes, opened from a single field or from a many-country one.
QSize countryDialogSize(CountryKind kind, bool single);
// The distinct first letters of the English names, upper-case, in ascending order.
QString countryLetter(const CountryModel &country); // upper-cased; "" for a country without an English name

// Contact categories of the company, with "Add New Category", and "Manage categories" when single.
PickerSpec<ContactGroupModel> contactCategories(const QList<qint64> &preselected, bool single);
// Device labels, ad-material labels and file tags (LabelKind): one template, three lists.
// "Add New Label" ("Add New Category" for file tags) opens the kind's create screen for an item of
// ownerId (the signed-in user's id when 0).
PickerSpec<LabelModel> labels(LabelKind kind, bool single, qint64 ownerId = 0);
// The device labels of the box `label`, in box order, several at once, opening with `preselected`
// ticked.
PickerSpec<LabelModel> storedLabels(const QList<qint64> &preselected);
// The company's WhatsApp business cards, a page at a time.
PickerSpec<WhatsappCardModel> cards();

// Files of the resource library (DocumentArgs), with a file tag filter.
PickerSpec<FileModel> documents(const DocumentArgs &args);
// Marketplace products (settings key `fbProducts`).
PickerSpec<Pickable<FbSkuModel>> products(const QList<qint64> &preselected, bool single);
QList<FbSkuModel> storedProducts();
// Message templates of the company, a page at a time.
PickerSpec<Pickable<WsMessageTemplateModel>> templates(const QList<qint64> &preselected, bool single);
// "TEXT", "IMG", "CONTACTS", "FILE", or "CONBINE" for any other kind (or no readable message).
QString templateKind(const WsMessageTemplateModel &t);

// The platform name of a target code, "Unknow" outside the table.
QString targetName(qint64 target);

// The table above as the screens reach it (PickerKinds), for the composition root to install.
const PickerKinds &kinds();

} // namespace Selectors
