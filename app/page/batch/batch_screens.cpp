// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_pages.h"
#include "batch_page_post.h"
#include "quenta_auto_publish_create_page.h"

#include "page/routes/screen_registry.h"

namespace Batch {

QList<const Spec *> allSpecs()
{
    QList<const Spec *> out;
    for (const Spec &spec : browserSpecs())
        out << &spec;
    for (const Spec &spec : browserMessageSpecs())
        out << &spec;
    for (const Spec &spec : browserWsSpecs())
        out << &spec;
    for (const Spec &spec : browserGroupSpecs())
        out << &spec;
    for (const Spec &spec : phoneSpecs())
        out << &spec;
    for (const Spec &spec : browserLinkSpecs())
        out << &spec;
    for (const Spec &spec : browserUpkeepSpecs())
        out << &spec;
    for (const Spec &spec : browserSeoSpecs())
        out << &spec;
    for (const Spec &spec : browserMailSpecs())
        out << &spec;
    for (const Spec &spec : browserWsListSpecs())
        out << &spec;
    for (const Spec &spec : phoneMoreSpecs())
        out << &spec;
    for (const Spec &spec : browserCommentSpecs())
        out << &spec;
    for (const Spec &spec : browserOwnSpecs())
        out << &spec;
    for (const Spec &spec : browserPublishSpecs())
        out << &spec;
    for (const Spec &spec : browserQuentaSpecs())
        out << &spec;
    for (const Spec &spec : browserFbGroupSpecs())
        out << &spec;
    for (const Spec &spec : browserQuentaGroupSpecs())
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

Opening openingOf(const QVariantMap &arguments)
{
    Opening out;
    // The collection lists name the batch command "taskCmd"; every other opener "cmd".
    out.command = arguments.value(QStringLiteral("cmd")).toString();
    if (out.command.isEmpty())
        out.command = arguments.value(QStringLiteral("taskCmd")).toString();
    out.start = arguments.value(QStringLiteral("start")).toLongLong();
    out.end = arguments.value(QStringLiteral("end")).toLongLong();
    out.sourceDeviceId = arguments.value(QStringLiteral("deviceId")).toLongLong();
    out.sourceCmd = arguments.value(QStringLiteral("sourceCmd")).toString();
    // The batch-job list hands the profile base as "hostPrefix", the platform pages' tiles as "link".
    out.profileBase = arguments.value(QStringLiteral("hostPrefix")).toString();
    if (out.profileBase.isEmpty())
        out.profileBase = arguments.value(QStringLiteral("link")).toString();
    out.sourcePhone = arguments.value(QStringLiteral("sourcePhone")).toBool();
    out.sourceKind = arguments.value(QStringLiteral("sourceKind")).toString();
    out.ids = arguments.value(QStringLiteral("ids")).toString();
    return out;
}

} // namespace Batch

void registerBatchScreens(ScreenRegistry &registry)
{
    for (const Batch::Spec *spec : Batch::allSpecs())
        registry.add(QString::fromLatin1(spec->screen), [spec](const RouteState &s) -> QWidget * {
            return new BatchFrame(*spec, Batch::openingOf(s.arguments));
        });
    // The public-page posts: the pages with a folder each, no device chooser and no pacing rows.
    registry.add(QStringLiteral("BrowserBetchPagePostPage"), [](const RouteState &s) -> QWidget * {
        return new BrowserBetchPagePostPage(Batch::openingOf(s.arguments).command);
    });
    // The auto-publish forms of the listing box, on the group chooser and the rows of these screens.
    registry.add(QStringLiteral("QuentaAutoPublishCreatePage"), [](const RouteState &s) -> QWidget * {
        return new QuentaAutoPublishCreatePage(s.arguments.value(QStringLiteral("cmd")).toString());
    });
    registry.add(QStringLiteral("QuentaAutoPublishGroupCreatePage"),
                 [](const RouteState &) -> QWidget * { return new QuentaAutoPublishGroupCreatePage; });
}
