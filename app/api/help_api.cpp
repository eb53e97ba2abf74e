// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "help_api.h"

#include "api_box.h"
#include "api_path.h"
#include "api_read.h"
#include "model/topic.h"
#include "util/config/mv.h"
#include "util/store/settings.h"

namespace HelpApi {

QCoro::Task<ApiValue<QList<HelpModel>>> apiHelps(qint64 cTime)
{
    // The articles are published per edition: the edition names the path segment.
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/public/helps", QString::fromLatin1(Mv::Edition)), cTime);
    const auto result = Api::readValue(reply, Api::records<HelpModel>);
    if (!result.ok)
        co_return result;

    QStringList ids;
    QStringList titles;
    QList<QPair<QString, QVariant>> contents;
    for (const HelpModel &help : result.value) {
        if (!help.show)
            continue;
        ids << QString::number(help.id);
        titles << QString::number(help.id) + QStringLiteral("||") + help.title + QStringLiteral("||") + help.tag;
        contents.append({Topic::helpContent(help.id), QVariant::fromValue(help)});
    }
    Settings::helpIds.set(ids);
    Settings::helpTitle.set(titles);
    Settings::box().putAll(contents);
    co_return result;
}

} // namespace HelpApi
