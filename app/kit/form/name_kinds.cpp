// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_kinds.h"

#include "api/adv_api.h"
#include "api/label_api.h"
#include "api/proxy_api.h"

#include <generated/l10n.h>

using N = NameRecord;

namespace {
// The labels and groups change seldom: the list opens on an answer up to ten minutes old.
constexpr int OpeningAge = 600;
} // namespace

NameListKind NameKinds::labels()
{
    return {QStringLiteral("LabelListPage"),
            &S::label,
            &S::addLabel,
            [](qint64 page, qint64 rows, qint64 sec) { return NameRows::page(LabelApi::labels.list(page, rows, sec)); },
            [](N n) { return LabelApi::labels.add(NameRows::as<LabelModel>(n)); },
            [](N n) { return LabelApi::labels.mod(NameRows::as<LabelModel>(n)); },
            [](QList<qint64> ids) { return LabelApi::labels.del(std::move(ids)); },
            // The label form stays open after an add (the operator leaves it with its back arrow,
            // a second Submit adds again), and the list shows the new label at its next load.
            {nullptr, true},
            OpeningAge};
}

NameListKind NameKinds::proxyGroups()
{
    return {QStringLiteral("ProxyGroupListPage"),
            &S::groupManager,
            &S::add,
            [](qint64 page, qint64 rows, qint64 sec) {
                return NameRows::page(LabelApi::proxyGroups.list(page, rows, sec));
            },
            [](N n) { return LabelApi::proxyGroups.add(NameRows::as<ProxyGroupModel>(n)); },
            [](N n) { return LabelApi::proxyGroups.mod(NameRows::as<ProxyGroupModel>(n)); },
            [](QList<qint64> ids) { return LabelApi::proxyGroups.del(std::move(ids)); },
            // As the label form: open after an add, the new group shown at the list's next load.
            {nullptr, true},
            OpeningAge};
}

NameListKind NameKinds::adLabels()
{
    return {QStringLiteral("AdvLabelListPage"),
            &S::label,
            &S::addLabel,
            [](qint64 page, qint64 rows, qint64 sec) {
                return NameRows::page(AdvLabelApi::apiAdvLabelList(rows, page, sec));
            },
            [](N n) { return AdvLabelApi::apiAdvLabelAdd(NameRows::as<LabelModel>(n)); },
            [](N n) { return AdvLabelApi::apiAdvLabelMod(NameRows::as<LabelModel>(n)); },
            [](QList<qint64> ids) { return AdvLabelApi::apiAdvLabelDel(std::move(ids)); },
            // As the device label form, but an empty or blank name is refused before anything goes.
            {.suffix = nullptr, .staysOpenAfterAdd = true, .blankRefusal = &S::b54},
            OpeningAge};
}
