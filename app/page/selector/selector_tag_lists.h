// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "selector_kinds.h"
#include "selector_shortcuts.h"
#include "util/store/settings.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Selectors {

// The owner of an item made from a picker: the caller's, else the signed-in user's (0 for none).
inline qint64 ownerOr(qint64 ownerId)
{
    return ownerId != 0 ? ownerId : Settings::userId();
}

// The screen that makes one more item of a tag list, and the owner of that item (the signed-in
// user when 0).
struct TagListAdd
{
    QString (*label)() = nullptr;
    QString screen;
    qint64 ownerId = 0;
};

// A picker of named items (labels, file tags, proxy groups) that `load` answers whole, loaded once
// per opening: "<id> - <name>" rows behind the tag mark, 400 wide, the ID and name columns, and at
// the list's ends a shortcut to the screen that adds one; an item made there shows the next time
// the picker opens.
template<typename T>
PickerSpec<T> tagList(QString (*title)(), bool single, std::function<QCoro::Task<ApiPage<T>>()> load, TagListAdd add)
{
    PickerSpec<T> spec;
    spec.title = title;
    spec.single = single;
    spec.searchable = false;
    spec.shape = PickerShape::List;
    spec.width = 400;
    spec.pageSize = 10000;
    spec.refresh = false; // loaded once per opening
    spec.shortcutsAt = PickerShortcutsAt::Ends;
    spec.id = [](const T &item) { return QVariant(item.id); };
    spec.query = [load](PickerQuery q) -> QCoro::Task<PageAnswer<T>> {
        const ApiPage<T> answer = co_await load();
        if (!answer.ok)
            co_return PageAnswer<T>{false, answer.msg, {}, 0};
        co_return pageOf(answer.list, q.page, q.pageSize);
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const T &item) { return QString::number(item.id); },
         SysColumn::Size::Small, 80},
        {&S::name, [](const T &item) { return item.name; }, SysColumn::Size::Large},
    };
    spec.row.title = [](const T &item) { return QStringLiteral("%1 - %2").arg(item.id).arg(item.name); };
    spec.row.badgeGlyph = [](const T &) { return Icons::Fa::Tag; };
    const QVariantMap makeArgs{{QStringLiteral("add"), true}, {QStringLiteral("uid"), ownerOr(add.ownerId)}};
    spec.shortcuts = {shortcutTo({add.label, Icons::Fa::Plus, add.screen, makeArgs, false, true})};
    return spec;
}

} // namespace Selectors
