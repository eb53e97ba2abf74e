// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/file_ext.h"
#include "model/ftag_model.h"
#include "util/store/boxes.h"

#include <api_fixture.h>

using namespace ApiTest;

namespace {

using FileExtTest = ApiFixture;

FileModel file(bool isPublic, const QString &md5, const QString &path)
{
    FileModel f;
    f.isPublic = isPublic;
    f.md5 = md5;
    f.path = path;
    return f;
}

TEST_F(FileExtTest, PublicFilesLieUnderTheStaticAddressOthersAreAsked)
{
    // Nobody signed in: the path alone, and no request.
    const auto anonymous = run(FileExt::downloadUrl(file(true, {}, QStringLiteral("a/b.png"))));
    EXPECT_EQ(anonymous.value, QStringLiteral("/a/b.png"));
    EXPECT_TRUE(anonymous.ok);
    EXPECT_EQ(requestCount(), 0);

    signIn();
    const auto shown = run(FileExt::downloadUrl(file(true, {}, QStringLiteral("a/b.png"))));
    EXPECT_EQ(shown.value, server->baseUrl() + QStringLiteral("/static/a/b.png"));
    EXPECT_TRUE(shown.msg.isEmpty());
    EXPECT_EQ(requestCount(), 0);

    const QString md5 = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    server->state().store.files << QJsonObject{{QStringLiteral("uid"), 1001},
                                               {QStringLiteral("md5"), md5},
                                               {QStringLiteral("path"), QStringLiteral("1001/%1/a b.png").arg(md5)}};
    const auto asked = run(FileExt::downloadUrl(file(false, md5, {}), 5));
    ASSERT_TRUE(asked.ok) << asked.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/resource/url/") + md5);
    EXPECT_TRUE(asked.value.endsWith(QStringLiteral("/a%20b.png")));
    FileInfo uploaded;
    uploaded.md5 = md5;
    EXPECT_EQ(run(FileInfoExt::downloadUrl(uploaded)).value, asked.value);

    const auto unknown = run(FileExt::downloadUrl(file(false, QStringLiteral("ffff"), {})));
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.msg, QStringLiteral("no such file"));
    EXPECT_TRUE(unknown.value.isEmpty());
}

// A file's tag name comes from the box the tag list fills; no tag or an unknown one shows nothing.
TEST_F(FileExtTest, TagDescriptionIsTheStoredTagsName)
{
    FtagModel tag;
    tag.id = 7;
    tag.name = QStringLiteral("Banners");
    Boxes::ftags().put(tag.id, tag);
    FileModel f;
    for (const auto &[id, name] : {std::pair{qint64(7), QStringLiteral("Banners")}, {qint64(0), QString()},
                                   {qint64(8), QString()}}) {
        f.tag = id;
        EXPECT_EQ(FileExt::getTagDesc(f), name) << id;
    }
}

} // namespace
