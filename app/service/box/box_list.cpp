// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_list.h"

#include "myt_api.h"
#include "util/store/settings.h"

namespace BoxList {

QStringList addresses()
{
    QStringList out;
    for (const QVariant &v : Settings::mips.get())
        out << v.toString();
    return out;
}

Added add(const QString &typed)
{
    const QString address = typed.trimmed();
    if (!MytApi::isBoxAddress(address))
        return Added::Invalid;
    QVariantList list = Settings::mips.get();
    if (list.contains(address))
        return Added::Known;
    list.append(address);
    Settings::mips.set(list);
    return Added::Added;
}

void remove(const QString &address)
{
    QVariantList list = Settings::mips.get();
    if (list.removeOne(address))
        Settings::mips.set(list);
}

QCoro::Task<> checkOnline(QStringList boxes, std::shared_ptr<QHash<QString, bool>> online, std::function<void()> changed)
{
    for (const QString &box : boxes) {
        const bool up = co_await MytApi::apiMytServerStatue(box);
        online->insert(box, up);
        if (changed)
            changed();
    }
}

} // namespace BoxList
