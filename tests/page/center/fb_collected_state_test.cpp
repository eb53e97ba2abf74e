// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/facebook/fb_collected_state.h"
#include "util/store/boxes.h"
#include "util/tables/xlsx_reader.h"

#include <generated/l10n.h>

#include <QTemporaryDir>

using namespace ApiTest;

namespace {

class FbCollectedStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    QList<QJsonObject> &groups() { return server->state().tables[QStringLiteral("fb_groups")]; }
    void seedGroups(int count)
    {
        groups().clear();
        for (int i = 1; i <= count; ++i)
            groups() << QJsonObject{{"id", i}, {"uid", 1001}, {"device_id", 301}, {"name", QStringLiteral("g%1").arg(i)},
                                    {"group_id", QStringLiteral("77%1").arg(i)}, {"avatar", ""}, {"at", 1767225600 + i},
                                    {"tag", ""}};
    }
    qsizetype bookRows(const QString &path)
    {
        qsizetype rows = 0;
        XlsxReader reader;
        EXPECT_TRUE(reader.read(path, [&](int, qint64, const QStringList &) {
            ++rows;
            return true;
        }));
        return rows;
    }

    QTemporaryDir dir;
};

// The company's groups go to the workbook page after page; a failed page or no group at all
// writes nothing and says why.
TEST_F(FbCollectedStateTest, ExportGathersEveryPageOrSaysWhyNot)
{
    FbCollectedState state(FbCollectedKind::allGroups(), 0);
    EXPECT_EQ(state.proposedName(), QStringLiteral("group.xlsx"));
    seedGroups(1500);
    const FbCollectedState::ExportEnd written = run(state.exportTo(dir.filePath("all"), {}));
    ASSERT_TRUE(written.written) << written.text.toStdString();
    EXPECT_EQ(written.path, dir.filePath("all.xlsx"));
    EXPECT_EQ(bookRows(written.path), 1501) << "the heading and both pages";

    // The pages were stored: the fault below is met only by pages asked afresh.
    Boxes::responseCache().clear();
    server->setFault(QStringLiteral("GET /robot_browser_op/facebook_group_all_page2/<page>/<size>"),
                     Standin::Fault::envelope(500, "page lost").afterRequests(1));
    const FbCollectedState::ExportEnd lost = run(state.exportTo(dir.filePath("lost.xlsx"), {}));
    EXPECT_FALSE(lost.written);
    EXPECT_EQ(lost.text, QStringLiteral("page lost"));
    EXPECT_FALSE(lost.warning);
    EXPECT_FALSE(QFile::exists(dir.filePath("lost.xlsx")));

    server->clearFaults();
    groups().clear();
    Boxes::responseCache().clear();
    const FbCollectedState::ExportEnd none = run(state.exportTo(dir.filePath("none.xlsx"), {}));
    EXPECT_FALSE(none.written);
    EXPECT_EQ(none.text, S::dataNoData());
    EXPECT_TRUE(none.warning);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.xlsx")));
}

// Both group exports read the groups from answers stored within 20 minutes: a second export
// asks nothing and writes what the first one read.
TEST_F(FbCollectedStateTest, GroupExportsReuseStoredAnswers)
{
    for (const auto &[kind, device] : {std::pair{FbCollectedKind::allGroups(), qint64(0)},
                                       std::pair{FbCollectedKind::groups(), qint64(301)}}) {
        SCOPED_TRACE(kind.screen.toStdString());
        Boxes::responseCache().clear();
        FbCollectedState state(kind, device);
        seedGroups(5);
        const FbCollectedState::ExportEnd first = run(state.exportTo(dir.filePath("first.xlsx"), {}));
        ASSERT_TRUE(first.written) << first.text.toStdString();
        EXPECT_EQ(bookRows(first.path), 6);
        const int asked = requestCount();
        seedGroups(7);
        const FbCollectedState::ExportEnd again = run(state.exportTo(dir.filePath("again.xlsx"), {}));
        ASSERT_TRUE(again.written) << again.text.toStdString();
        EXPECT_EQ(bookRows(again.path), 6);
        EXPECT_EQ(requestCount(), asked);
    }
}

// The label and the deletion reach the back-end; a refused deletion keeps the rows and says why.
TEST_F(FbCollectedStateTest, LabelAndDeletionOfTickedRows)
{
    seedGroups(3);
    FbCollectedState state(FbCollectedKind::allGroups(), 0);
    ASSERT_TRUE(run(state.label({1, 3}, QStringLiteral("vip"))).ok);
    EXPECT_EQ(groups().at(0).value("tag").toString(), QStringLiteral("vip"));
    EXPECT_EQ(groups().at(1).value("tag").toString(), QString());

    server->setFault(QStringLiteral("POST /robot_browser_op/facebook_group_del"), Standin::Fault::envelope(500, "in use"));
    const ApiResult refused = run(state.remove({2}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("in use"));
    EXPECT_EQ(groups().size(), 3);
    server->clearFaults();
    ASSERT_TRUE(run(state.remove({2})).ok);
    EXPECT_EQ(groups().size(), 2);
}

// An export whose list goes while its pages are being read still writes what was asked.
TEST_F(FbCollectedStateTest, DeletionWhileAnExportWaits)
{
    seedGroups(10);
    auto state = std::make_unique<FbCollectedState>(FbCollectedKind::allGroups(), 0);
    auto pending = state->exportTo(dir.filePath("gone.xlsx"), {});
    state.reset();
    const FbCollectedState::ExportEnd end = run(std::move(pending));
    EXPECT_TRUE(end.written);
    EXPECT_EQ(bookRows(dir.filePath("gone.xlsx")), 11);
}

} // namespace

// The lists of one device: each column's heading and width (0: it shares the free width).
TEST(FbCollectedDeviceColumns, HeadingsAndWidths)
{
    using Cols = QList<std::pair<QString, int>>;
    const QString id = QStringLiteral("ID");
    const struct
    {
        const char *name;
        FbCollectedKind kind;
        Cols columns;
    } cases[] = {
        {"groups",
         FbCollectedKind::groups(),
         {{id, 80}, {S::avatar(), 100}, {S::name(), 0}, {S::label(), 0}, {S::groupLink(), 100}, {S::createAt(), 180}}},
        {"group chats",
         FbCollectedKind::groupChats(),
         {{id, 80},
          {S::device(), 150},
          {S::name(), 0},
          {S::group(), 0},
          {S::label(), 0},
          {S::url(), 100},
          {S::createAt(), 180}}},
        {"public pages",
         FbCollectedKind::pages(),
         {{id, 80},
          {S::avatar(), 100},
          {S::name(), 0},
          {S::label(), 80},
          {QStringLiteral("PAGE ID"), 160},
          {S::pageLink(), 100},
          {S::createAt(), 180}}},
        {"friends",
         FbCollectedKind::friends(),
         {{id, 80}, {S::name(), 0}, {S::label(), 0}, {S::targetHome(), 180}, {S::createAt(), 180}}},
        {"posts",
         FbCollectedKind::posts(),
         {{id, 80}, {S::lastPostTime(), 0}, {S::shareLink(), 250}, {S::createAt(), 180}}},
        {"marketplace",
         FbCollectedKind::marketplace(),
         {{id, 80}, {S::talk(), 120}, {S::product(), 0}, {S::userName(), 130}, {S::createAt(), 180}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Cols shown;
        for (const Column<CollectRow> &column : c.kind.columns)
            shown.append({column.layout().heading(), column.width.fixed.value_or(0)});
        EXPECT_EQ(shown, c.columns);
    }
}
