// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_devices.h"

namespace Betch {
namespace {

// Takes any model type with an id and a name; the devices keep the order of the models.
template <typename Model>
QList<Device> plainDevices(const QList<Model> &models)
{
    QList<Device> out;
    out.reserve(models.size());
    for (const Model &m : models)
        out.append({m.id, m.name});
    return out;
}

} // namespace

QList<Device> devicesOf(const QList<BrowserModel> &browsers)
{
    return plainDevices(browsers);
}

QList<Device> devicesOf(const QList<AndroidModel> &phones)
{
    return plainDevices(phones);
}

} // namespace Betch
