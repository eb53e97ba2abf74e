// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "demo_devices.h"

#include "generated/l10n.h"

namespace DemoDevices {

QList<DemoDevice> all()
{
    static const QStringList models = {QStringLiteral("Pixel 7"), QStringLiteral("Galaxy A54"),
                                       QStringLiteral("Redmi Note 12"), QStringLiteral("Chrome profile")};
    QList<DemoDevice> devices;
    for (int i = 1; i <= 60; ++i) {
        DemoDevice device;
        device.id = 1000 + i;
        device.name = i % 9 == 4 ? QStringLiteral("Shop front device with a rather long name %1").arg(i)
                                 : QStringLiteral("Device %1").arg(i, 2, 10, QLatin1Char('0'));
        device.model = models.at(i % models.size());
        device.online = i % 3 != 0;
        devices << device;
    }
    return devices;
}

PickerSpec<DemoDevice> pickerSpec()
{
    PickerSpec<DemoDevice> spec;
    spec.title = &S::selDevice;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<DemoDevice>> {
        QList<DemoDevice> found;
        for (const DemoDevice &device : all())
            if (search.isEmpty() || device.name.contains(search, Qt::CaseInsensitive)
                || device.model.contains(search, Qt::CaseInsensitive))
                found << device;
        PageAnswer<DemoDevice> answer{true, {}, found.mid((page - 1) * pageSize, pageSize), int(found.size())};
        co_return answer;
    };
    spec.columns = {
        {&S::name, [](const DemoDevice &d) { return d.name; }, SysColumn::Size::Large},
        {&S::model, [](const DemoDevice &d) { return d.model; }},
        {&S::connectStatue, [](const DemoDevice &d) { return d.online ? S::online() : S::disonline(); },
         SysColumn::Size::Small},
    };
    spec.id = [](const DemoDevice &d) { return QVariant(d.id); };
    spec.preselected = {1002};
    spec.limit = 5;
    spec.pageSize = 10;
    return spec;
}

} // namespace DemoDevices
