// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_page_post.h"
#include "batch_pages.h"
#include "page/routes/screen_registry.h"
#include "quenta_auto_publish_create_page.h"

namespace Batch {

// The table files' functions: nothing but the table below reads them (a table that derives a row
// from another's reads that one, declared in batch_spec.h).
const QList<Spec> &browserSpecs();            // batch_browser.cpp
const QList<Spec> &browserMessageSpecs();     // batch_browser_message.cpp
const QList<Spec> &browserWsSpecs();          // batch_browser_ws.cpp
const QList<Spec> &browserGroupSpecs();       // batch_browser_group.cpp
const QList<Spec> &browserLinkSpecs();        // batch_browser_links.cpp
const QList<Spec> &browserUpkeepSpecs();      // batch_browser_upkeep.cpp
const QList<Spec> &browserSeoSpecs();         // batch_browser_seo.cpp
const QList<Spec> &browserMailSpecs();        // batch_browser_mail.cpp
const QList<Spec> &browserWsListSpecs();      // batch_browser_ws_lists.cpp
const QList<Spec> &phoneMoreSpecs();          // batch_android_more.cpp
const QList<Spec> &browserCommentSpecs();     // batch_browser_comment.cpp
const QList<Spec> &browserOwnSpecs();         // batch_browser_own.cpp
const QList<Spec> &browserPublishSpecs();     // batch_browser_publish.cpp
const QList<Spec> &browserQuentaSpecs();      // batch_browser_quenta.cpp
const QList<Spec> &browserFbGroupSpecs();     // batch_browser_fb_groups.cpp
const QList<Spec> &browserQuentaGroupSpecs(); // batch_browser_quenta_group.cpp

namespace {

using Table = const QList<Spec> &(*)();

// Every table file, in the order of registration: the screens and their lookup are read from it.
constexpr Table Tables[] = {
    &browserSpecs,
    &browserMessageSpecs,
    &browserWsSpecs,
    &browserGroupSpecs,
    &phoneSpecs,
    &browserLinkSpecs,
    &browserUpkeepSpecs,
    &browserSeoSpecs,
    &browserMailSpecs,
    &browserWsListSpecs,
    &phoneMoreSpecs,
    &browserCommentSpecs,
    &browserOwnSpecs,
    &browserPublishSpecs,
    &browserQuentaSpecs,
    &browserFbGroupSpecs,
    &browserQuentaGroupSpecs,
};

} // namespace

QList<const Spec *> allSpecs()
{
    static const QList<const Spec *> rows = [] {
        QList<const Spec *> out;
        for (const Table table : Tables)
            for (const Spec &spec : table())
                out << &spec;
        return out;
    }();
    return rows;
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
