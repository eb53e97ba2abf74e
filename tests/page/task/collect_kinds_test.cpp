// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "toast_log.h"
#include "kit/collect/collect_export.h"
#include "page/task/collect/collect_pages.h"
#include "generated/l10n.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>

using namespace ApiTest;

namespace {

TEST(CollectRows, TheReaderKeepsTypesAndTheWriterTheOrder)
{
    const Collect::CollectKind *info = Collect::kind(QStringLiteral("facebook_user_info"));
    ASSERT_TRUE(info);
    QJsonObject json{{"id", 7}, {"uid", 1}, {"location", "KL"}, {"active", "now"}, {"device_id", 2},
                     {"at", 100}, {"search", "s"}};
    std::optional<QJsonObject> row = CollectApi::readRow(info->schema, json);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("num").toInteger(), 0);
    json.insert("num", 12.0);
    EXPECT_EQ(CollectApi::readRow(info->schema, json)->value("num").toInteger(), 12);
    json.remove("search");
    EXPECT_FALSE(CollectApi::readRow(info->schema, json));

    const Collect::CollectKind *idUrl = Collect::kind(QStringLiteral("facebook_user_id_url"));
    const QJsonObject one{{"id", 1}, {"uid", 2}, {"device_id", 3}, {"at", 4}, {"search", "a"}, {"website", "b"}};
    EXPECT_EQ(CollectApi::writeRow(idUrl->schema, one),
              QByteArray(R"({"id":1,"uid":2,"device_id":3,"at":4,"search":"a","website":"b"})"));
}

TEST(CollectRows, LinksAndFileNamesAreMadeSafe)
{
    EXPECT_EQ(Collect::completed(Collect::FacebookOrigin, QStringLiteral("/some.user")),
              QStringLiteral("https://www.facebook.com/some.user"));
    EXPECT_EQ(Collect::completed(Collect::FacebookOrigin, QStringLiteral("https://x.org/a")), QStringLiteral("https://x.org/a"));
    EXPECT_EQ(Collect::completed(Collect::FacebookOrigin, QStringLiteral("httpx:evil")),
              QStringLiteral("https://www.facebook.com/httpx:evil"));
    EXPECT_FALSE(Collect::openCollected(QStringLiteral("file:///etc/passwd")));
    const Collect::CollectKind *geo = Collect::kind(QStringLiteral("facebook_user_geo"));
    EXPECT_EQ(CollectExport::proposedName(*geo, QStringLiteral("FB_GEO"), true, QStringLiteral("2024-05-01 00:00:00")),
              QStringLiteral("FB_GEO_2024-05-01_00_00_00.xlsx"));
    EXPECT_EQ(CollectExport::proposedName(*geo, QString(), false, QStringLiteral("2024-05-01 08:30:00")),
              QStringLiteral("TASK_2024-05-01_08_30_00.xlsx"));
    EXPECT_EQ(CollectExport::proposedName(*geo, QStringLiteral("../../x"), true, QStringLiteral("t")),
              QStringLiteral("_.._x_t.xlsx"));
    EXPECT_EQ(CollectExport::withExtension(QStringLiteral("/a/rows.XLSX")), QStringLiteral("/a/rows.XLSX"));
    EXPECT_EQ(CollectExport::withExtension(QStringLiteral("/a/leads")), QStringLiteral("/a/leads.xlsx"));
    EXPECT_TRUE(Collect::sourceKind(QStringLiteral("FACEBOOK_GROUP_MEMBER")));
    EXPECT_FALSE(Collect::sourceKind(QStringLiteral("FACEBOOK_SHARE_MEMBER")));
}

} // namespace
