// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_list_filter.h"

#include "api/android_sync.h"

AndroidListFilter AndroidListFilter::stored(const QString &search)
{
    return {search, AndroidKeys::deviceFilter.get(), AndroidKeys::labelSel.get(), AndroidKeys::boxSel.get(),
            AndroidKeys::sortSel.get()};
}

bool AndroidListFilter::active() const
{
    return !search.isEmpty() || online != QLatin1String("All") || label != 0 || !box.isEmpty()
           || seat != QLatin1String("ALL");
}

bool AndroidListFilter::match(const AndroidModel &phone) const
{
    if (!search.isEmpty()) {
        const QString wanted = search.toLower();
        if (!phone.name.toLower().contains(wanted) && !phone.uuid.toLower().contains(wanted))
            return false;
    }
    if (online == QLatin1String("Online") && !phone.isOnline)
        return false;
    if (online != QLatin1String("All") && online != QLatin1String("Online") && phone.isOnline)
        return false;
    if (label != 0 && phone.label != label)
        return false;
    if (!box.isEmpty() && phone.mip != box)
        return false;
    if (seat != QLatin1String("ALL") && QString::number(phone.mnum) != seat)
        return false;
    return true;
}

QList<qint64> AndroidListFilter::listed(const QList<qint64> &ids,
                                        const std::function<std::optional<AndroidModel>(qint64)> &lookup) const
{
    if (!active())
        return ids;
    QList<qint64> out;
    for (const qint64 id : ids) {
        const std::optional<AndroidModel> phone = lookup(id);
        if (phone && match(*phone))
            out << id;
    }
    return out;
}
