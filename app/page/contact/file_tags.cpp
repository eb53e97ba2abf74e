// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_tags.h"

#include "api/ftag_api.h"

#include <generated/l10n.h>

namespace {

// A saved tag: the box `ftag` follows at once, so that the category names shown elsewhere are
// current.
QCoro::Task<ApiResult> refreshAfter(QCoro::Task<ApiResult> save)
{
    const ApiResult saved = co_await std::move(save);
    if (saved.ok)
        FtagApi::tags.list(1, 1000, 0);
    co_return saved;
}

} // namespace

NameListKind FileTags::kind()
{
    return {QStringLiteral("TagListPage"), &S::label, &S::addCategory,
            [](qint64 page, qint64 rows, qint64 sec) { return NameRows::page(FtagApi::tags.list(page, rows, sec)); },
            [](NameRecord n) { return refreshAfter(FtagApi::tags.add(NameRows::as<FtagModel>(n))); },
            [](NameRecord n) { return refreshAfter(FtagApi::tags.mod(NameRows::as<FtagModel>(n))); },
            [](QList<qint64> ids) { return FtagApi::tags.del(std::move(ids)); },
            {.suffix = &S::cate, .staysOpenAfterAdd = true},
            600};
}
