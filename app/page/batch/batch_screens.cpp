// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_pages.h"

#include "page/routes/screen_registry.h"

namespace Batch {

QList<const Spec *> allSpecs()
{
    QList<const Spec *> out;
    for (const Spec &spec : browserSpecs())
        out << &spec;
    for (const Spec &spec : phoneSpecs())
        out << &spec;
    return out;
}

const Spec *specOf(const QString &screen)
{
    for (const Spec *spec : allSpecs())
        if (QLatin1String(spec->screen) == screen)
            return spec;
    return nullptr;
}

} // namespace Batch

void registerBatchScreens(ScreenRegistry &registry)
{
    for (const Batch::Spec *spec : Batch::allSpecs())
        registry.add(QString::fromLatin1(spec->screen), [spec](const RouteState &s) -> QWidget * {
            return new BatchFrame(*spec, s.arguments.value(QStringLiteral("cmd")).toString());
        });
}
