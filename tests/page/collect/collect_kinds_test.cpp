// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/task_api.h"
#include "api_fixture.h"
#include "collect_cell_tap.h"
#include "collect_fixture.h"
#include "generated/l10n.h"
#include "kit/collect/collect_export.h"
#include "kit/collect/collect_kind.h"
#include "kit/collect/embed_to_link.h"
#include "kit/collect/facebook_key_gen_box.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/spinners.h"
#include "language_switch.h"
#include "log_text.h"
#include "model/browser_model.h"
#include "model/task_ext.h"
#include "page/collect/collect_pages.h"
#include "page/routes/collection_jobs.h"
#include "page/routes/page_route.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/screen_registry.h"
#include "page/task/task_common_config.h"
#include "page/task/task_editor_page.h"
#include "shown_tip.h"
#include "toast_log.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/tables/xlsx_stream.h"
#include "util/text/time_format.h"
#include "workbook_text.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

#include <algorithm>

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
    EXPECT_EQ(Collect::completed(Collect::FacebookOrigin, QString()), QStringLiteral("https://www.facebook.com"));
    EXPECT_EQ(Collect::completed(Collect::FacebookOrigin, QStringLiteral("some.user")),
              QStringLiteral("https://www.facebook.com/some.user"));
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

TEST(CollectRows, SearchKindsSplitOnlyAGroupsInfoLine)
{
    const Collect::CollectKind *groups = Collect::kind(QStringLiteral("facebook_group_search"));
    const Collect::CollectKind *pages = Collect::kind(QStringLiteral("facebook_page_search"));
    ASSERT_TRUE(groups && pages);
    const QString dot = QStringLiteral(" \u00B7 ");
    struct Case
    {
        QString config;
        QStringList groupInfo;
    };
    const QList<Case> cases = {
        {QStringLiteral("1K") + dot + QStringLiteral("2/day"), {"1K", "2/day", ""}},
        {QStringLiteral("a") + dot + "b" + dot + "c" + dot + "d", {"a", "b", "c"}},
        {QString(), {"", "", ""}},
    };
    for (const Case &one : cases) {
        CollectRow row;
        row.json = {{"search", "k"}, {"group", "G"}, {"website", "/groups/1"}, {"config", one.config}, {"desc", "d"}, {"at", 0}};
        const QVariantList g = CollectExport::cells(*groups, row);
        ASSERT_EQ(g.size(), 8);
        EXPECT_EQ((QStringList{g[3].toString(), g[4].toString(), g[5].toString()}), one.groupInfo);
        EXPECT_EQ(g[2].toString(), QStringLiteral("https://www.facebook.com/groups/1"));
        const QVariantList p = CollectExport::cells(*pages, row);
        ASSERT_EQ(p.size(), 6);
        EXPECT_EQ(p[3].toString(), one.config);
    }
    EXPECT_TRUE(groups->batch.isEmpty());
    EXPECT_FALSE(groups->source);
}

TEST(CollectRows, EmbedCodeGivesThePostLink)
{
    const QString post = QStringLiteral("https%3A%2F%2Fwww.facebook.com%2Fdemo%2Fposts%2F123");
    struct Case
    {
        QString code;
        std::optional<QString> link;
    };
    const QList<Case> cases = {
        {QStringLiteral("https://www.facebook.com/demo/posts/123"), std::nullopt},
        {QStringLiteral("<iframe src=\"https://www.facebook.com/plugins/post.php?href=") + post
             + QStringLiteral("&show_text=true&width=500\" width=\"500\"></iframe>"),
         QStringLiteral("https://www.facebook.com/demo/posts/123")},
        {QStringLiteral("<iframe src=\"x.php?href=") + post + QStringLiteral("&width=500\">"),
         QStringLiteral("https://www.facebook.com/demo/posts/123&width=500")},
        {QStringLiteral("<iframe src=\"x?href=a%2Bb+c&href=d\">"), QStringLiteral("a+b+c&")},
        {QStringLiteral("<iframe src=\"x?href=\">"), QString()},
        {QStringLiteral("<iframe width=\"500\" src=\"x?href=") + post + QStringLiteral("\">"), std::nullopt},
        {QStringLiteral("<iframe src=\"x?href=%E4%B8%AD%2\">"), std::nullopt},
        {QStringLiteral("<iframe src=\"x?href=%FF%FE\">"), std::nullopt},
    };
    for (const Case &one : cases)
        EXPECT_EQ(Collect::embedToLink(one.code), one.link) << one.code.toStdString();

    // The tool keeps the last link when the text stops holding one; the like member job offers it.
    FacebookEmbedToLinkBox box;
    box.codeField()->setPlainText(cases[1].code);
    EXPECT_EQ(box.link(), *cases[1].link);
    box.codeField()->clear();
    EXPECT_EQ(box.link(), *cases[1].link);
    // Its copy button is the copy mark, with no text.
    auto *copy = box.findChild<QPushButton *>(QStringLiteral("embedCopy"));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->text().isEmpty());
    const auto mark = [](const QIcon &icon) {
        return icon.pixmap(QSize(FacebookEmbedToLinkBox::CopyMark, FacebookEmbedToLinkBox::CopyMark), 1.0).toImage();
    };
    EXPECT_EQ(mark(copy->icon()), mark(Icons::faIcon(Icons::Fa::Copy, FacebookEmbedToLinkBox::CopyMark, Theme::Primary)));
    // In a tab much taller than the tool, the link's card keeps the height of its text and the copy
    // mark stays under it.
    box.resize(1000, 900);
    box.show();
    QCoreApplication::processEvents();
    auto *shown = box.findChild<QLabel *>(QStringLiteral("embedLink"));
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->parentWidget()->height(), 100);
    EXPECT_LT(copy->geometry().top() - shown->parentWidget()->geometry().bottom(), 20);
    EXPECT_TRUE(Collect::kind(QStringLiteral("facebook_like_member"))->extraTab);
}

} // namespace

namespace {

// The cell texts of every sheet of a workbook, sheet after sheet, row after row; empty when the
// package is not a workbook.
QList<QList<QStringList>> collectReadBook(const QString &path)
{
    QList<QList<QStringList>> sheets;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return sheets;
    const QStringList names = zip.getFileNameList();
    if (!names.contains(QStringLiteral("[Content_Types].xml")) || !names.contains(QStringLiteral("xl/workbook.xml")))
        return sheets;
    for (int n = 1; names.contains(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)); ++n) {
        bool whole = false;
        const QList<QStringList> rows = MvTest::sheetRows(MvTest::sheetXml(zip, n), &whole);
        if (!whole)
            return {};
        sheets.append(rows);
    }
    return sheets;
}

TEST(CollectWorkbook, SheetsOverflowAndCellsAreWrittenSafely)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out/leads.xlsx"));
    XlsxStream stream;
    ASSERT_TRUE(stream.open(path, {QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Flag")}, 28, 3));
    EXPECT_TRUE(stream.addRow({QStringLiteral("a <b> & \"c\"\x01"), qint64(5), true}));
    EXPECT_TRUE(stream.addRow({QString(), 2.5, false}));
    EXPECT_TRUE(stream.addRow({QStringLiteral("=1+1"), QVariant(), QStringLiteral("x")}));
    // Nothing is at the path until the workbook is complete.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(stream.close());
    const auto sheets = collectReadBook(path);
    ASSERT_EQ(sheets.size(), 2);
    const QStringList head{QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Flag")};
    EXPECT_EQ(sheets[0], (QList<QStringList>{head, {QStringLiteral("a <b> & \"c\""), "5", "1"}, {"2.5", "0"}}));
    EXPECT_EQ(sheets[1], (QList<QStringList>{head, {QStringLiteral("=1+1"), QStringLiteral("x")}}));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A discarded workbook leaves the earlier file of that name as it was, and no temporary file.
    const qint64 before = QFileInfo(path).size();
    ASSERT_TRUE(stream.open(path, head));
    EXPECT_TRUE(stream.addRow({QStringLiteral("new")}));
    stream.discard();
    EXPECT_EQ(QFileInfo(path).size(), before);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(XlsxStream().open(QStringLiteral("/proc/no/such/leads.xlsx"), head));
}

// The stand-in's collection job for every kind of the table, through the engine's calls.
class CollectKinds : public CollectPageFixture
{
protected:
    // Shows a job page 900 wide and waits until it has read its job.
    bool shownAndLoaded(CollectJobPage &page, int height)
    {
        page.resize(900, height);
        page.show();
        return waitUntil([&] { return page.loaded(); });
    }
    // The geo kind's job page on its tab of dates, shown and loaded (null when it does not load).
    std::unique_ptr<CollectJobPage> datesTab(FakeJobClock &clock)
    {
        auto page = std::make_unique<CollectJobPage>(*Collect::kind(QStringLiteral("facebook_user_geo")), 4, clock.clock());
        if (!shownAndLoaded(*page, 700))
            return nullptr;
        page->selectTab(3);
        return page;
    }
    // The workbook an export writes, in a folder of the test's own.
    QString exportPath() const { return exports.filePath(QStringLiteral("rows.xlsx")); }
    // The job page's date picker while it is open.
    static QCalendarWidget *shownCalendar()
    {
        QCalendarWidget *calendar = nullptr;
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("collectCalendar") && widget->isVisible())
                calendar = qobject_cast<QCalendarWidget *>(widget);
        return calendar;
    }

private:
    QTemporaryDir exports;
};

TEST_F(CollectKinds, EveryKindOpensListsAndExportsAgainstTheStandin)
{
    QTemporaryDir dir;
    constexpr qint64 device = 9;
    for (const Collect::CollectKind &kind : Collect::kinds()) {
        SCOPED_TRACE(kind.code.toStdString());
        CollectApi::Preset preset = run(CollectApi::preset(kind.code, device, 0));
        ASSERT_TRUE(preset.ok) << preset.msg.toStdString();
        ASSERT_TRUE(preset.queue && preset.task && preset.origin);
        ASSERT_TRUE(run(TaskApi::apiQueueStaueChange(preset.queue->id, 1, 0, kind.isAndroid)).ok);
        for (int look = 0; look < 3; ++look)
            ASSERT_TRUE(run(CollectApi::preset(kind.code, device, 0)).ok);

        const ApiPage<CollectRow> page = run(CollectApi::query(kind.code, kind.schema, device, 1, 0));
        ASSERT_TRUE(page.ok) << page.msg.toStdString();
        ASSERT_EQ(page.list.size(), 3);
        // Every column of the kind shows something for a row the stand-in collected.
        for (const Column<CollectRow> &column : kind.columns) {
            if (column.kind == CellKind::Text || column.kind == CellKind::Link) {
                EXPECT_FALSE(column.value(page.list.first()).toString().isEmpty())
                    << (column.label ? column.label().toStdString() : std::string());
            }
        }

        const QString path = dir.filePath(kind.code + QStringLiteral(".xlsx"));
        auto control = std::make_shared<CollectExport::Control>();
        qint64 lastProgress = 0;
        control->progress = [&lastProgress](qint64 rows, qint64) { lastProgress = rows; };
        const CollectExport::Outcome outcome
            = run(CollectExport::run(kind, CollectExport::exportQuery(kind, device, 1, 4'000'000'000), path, control));
        ASSERT_EQ(outcome.state, CollectExport::Outcome::Written) << outcome.msg.toStdString();
        EXPECT_EQ(outcome.rows, 3);
        EXPECT_EQ(lastProgress, 3);
        const auto sheets = collectReadBook(path);
        ASSERT_EQ(sheets.size(), 1);
        ASSERT_EQ(sheets[0].size(), 4);
        EXPECT_EQ(sheets[0][0], CollectExport::header(kind));
        // Every collected row is in the workbook, each cell as the kind's export column gives it.
        QList<QStringList> expected;
        QList<CollectRow> looked = page.list;
        if (kind.exportLookup)
            looked = run(kind.exportLookup(looked));
        for (const CollectRow &row : looked) {
            QStringList texts;
            for (const QVariant &cell : CollectExport::cells(kind, row)) {
                if (cell.typeId() == QMetaType::Bool)
                    texts << QString::number(cell.toBool() ? 1 : 0);
                else if (!cell.toString().isEmpty())
                    texts << cell.toString();
            }
            expected.prepend(texts); // the list shows the newest first, the export the oldest
        }
        EXPECT_EQ(sheets[0].mid(1), expected);

        // An empty range writes no file; a cancelled export leaves none behind.
        const QString none = dir.filePath(kind.code + QStringLiteral("-none.xlsx"));
        EXPECT_EQ(run(CollectExport::run(kind, CollectExport::exportQuery(kind, device, 1, 2), none,
                                         std::make_shared<CollectExport::Control>()))
                      .state,
                  CollectExport::Outcome::Empty);
        auto cancelled = std::make_shared<CollectExport::Control>();
        cancelled->cancel = true;
        EXPECT_EQ(run(CollectExport::run(kind, CollectExport::exportQuery(kind, device, 1, 4'000'000'000), none,
                                         cancelled))
                      .state,
                  CollectExport::Outcome::Cancelled);
        EXPECT_FALSE(QFile::exists(none));

        ASSERT_TRUE(run(CollectApi::exportDelAll(kind.code, device)).ok);
        EXPECT_TRUE(run(CollectApi::query(kind.code, kind.schema, device, 1, 0)).list.isEmpty());
    }
}

// The stand-in's job forms read as the client reads them: every kind's Setting tab draws its
// fields, among them a text field to paste the links into.
TEST_F(CollectKinds, EveryKindsSettingFormDrawsItsFields)
{
    const QStringList drawn{QStringLiteral("input"), QStringLiteral("radio"), QStringLiteral("devider"),
                            QStringLiteral("blank"), QStringLiteral("country"), QStringLiteral("sms_country"),
                            QStringLiteral("proxy"), QStringLiteral("fbsku"), QStringLiteral("contact_group"),
                            QStringLiteral("ws_ad"), QStringLiteral("file"), QStringLiteral("img"),
                            QStringLiteral("video"), QStringLiteral("android"), QStringLiteral("browser")};
    for (const Collect::CollectKind &kind : Collect::kinds()) {
        SCOPED_TRACE(kind.code.toStdString());
        const CollectApi::Preset preset = run(CollectApi::preset(kind.code, 9, 0));
        ASSERT_TRUE(preset.ok && preset.origin) << preset.msg.toStdString();
        const QList<TaskForm> items = TaskModelExt::getForm(*preset.origin);
        ASSERT_FALSE(items.isEmpty());
        for (const TaskForm &item : items) {
            EXPECT_TRUE(drawn.contains(item.uiType)) << item.uiType.toStdString();
            EXPECT_TRUE(item.show);
            EXPECT_FALSE(item.label.isEmpty());
        }
        const TaskCommonConfig form(items, 1001, std::nullopt);
        EXPECT_FALSE(form.findChildren<QPlainTextEdit *>().isEmpty()) << "a field for the links";
    }
}

TEST_F(CollectKinds, TheJobPageStartsPollsAndStopsOnItsClock)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    ASSERT_TRUE(kind);
    FakeJobClock clock;
    auto page = std::make_unique<CollectJobPage>(*kind, 4, clock.clock());
    page->resize(900, 700);
    page->show();
    // The first load, then one refresh after 300 ms and a poll every 5 s, on the page's clock.
    ASSERT_TRUE(waitUntil([&] { return page->loaded(); }));
    ASSERT_EQ(clock.once.size(), 1);
    EXPECT_EQ(clock.once[0].ms, 300);
    ASSERT_EQ(clock.every.size(), 1);
    EXPECT_EQ(clock.every[0].ms, CollectJobPage::PollMs);
    EXPECT_FALSE(page->running());
    EXPECT_EQ(page->startButton()->text(), QStringLiteral("▶"));
    // The button is a 36-pixel mark, green to start and red to stop.
    EXPECT_EQ(page->startButton()->iconSize(), QSize(36, 36));
    const QImage startMark = page->startButton()->icon().pixmap(36).toImage();
    EXPECT_FALSE(startMark.isNull());

    run(page->startStop());
    EXPECT_TRUE(answered(QStringLiteral("/task/cq/change_statue")));
    ASSERT_EQ(clock.once.size(), 2);
    EXPECT_EQ(clock.once[1].ms, 800);
    clock.runOnce();
    ASSERT_TRUE(waitUntil([&] { return page->running(); }));
    EXPECT_EQ(page->startButton()->text(), QStringLiteral("■"));
    EXPECT_NE(page->startButton()->icon().pixmap(36).toImage(), startMark) << "the stop mark";

    // Each poll while running brings a row and a log line.
    const int logsBefore = page->logList()->count();
    clock.tick();
    ASSERT_TRUE(waitUntil([&] { return page->logList()->count() > logsBefore; }));

    run(page->startStop());
    ASSERT_TRUE(waitUntil([&] { return !page->running(); }));
    EXPECT_EQ(page->startButton()->text(), QStringLiteral("▶"));

    // The rows reach the result list of the Data tab.
    page->selectTab(1);
    ASSERT_TRUE(page->list());
    ASSERT_TRUE(waitUntil([&] { return page->list()->model()->rowCount() > 0; }));

    // An outage of three polls shows one failure toast; the next outage shows it again.
    const auto busyToasts = [this] {
        return std::count_if(toasts.texts.cbegin(), toasts.texts.cend(),
                             [](const QString &text) { return text.contains(QLatin1String("busy")); });
    };
    auto &faults = server->state().tables[QStringLiteral("collect_faults")];
    faults.append(QJsonObject{{"id", 1}, {"kind", kind->code}, {"preset_fails", 3}});
    for (int poll = 0; poll < 3; ++poll) {
        const int before = requestCount();
        clock.tick();
        ASSERT_TRUE(waitUntil([&] { return requestCount() > before; }));
        ASSERT_TRUE(settleRequests());
    }
    EXPECT_EQ(busyToasts(), 1);
    EXPECT_TRUE(page->loaded()); // the last good state stays shown
    clock.tick();
    ASSERT_TRUE(settleRequests());
    faults.first().insert("preset_fails", 1);
    clock.tick();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(busyToasts(), 2);

    // A poll whose page has gone does nothing.
    page.reset();
    clock.tick();
    clock.runOnce();
    EXPECT_TRUE(settleRequests());
}

// The start button says what a press does in the shared tip, and in no second one of the toolkit:
// "Click To Start" while the job stands, "Click To Stop" once it runs, in the language of the moment.
TEST_F(CollectKinds, TheStartButtonTellsWhatItDoesInTheSharedTip)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("vk_user_search"));
    ASSERT_TRUE(kind);
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 700));
    ASSERT_FALSE(page.running());
    ASSERT_EQ(page.startButton()->parentWidget(), page.startTip());
    EXPECT_TRUE(page.startButton()->toolTip().isEmpty());
    EXPECT_EQ(MvTest::shownTip(page.startTip()), S::ctst());
    run(page.startStop());
    clock.runOnce();
    ASSERT_TRUE(waitUntil([&] { return page.running(); }));
    EXPECT_EQ(MvTest::shownTip(page.startTip()), S::ctsp());
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(MvTest::shownTip(page.startTip()), S::ctsp());
        EXPECT_TRUE(page.startButton()->toolTip().isEmpty());
    });
    run(page.startStop());
    ASSERT_TRUE(waitUntil([&] { return !page.running(); }));
    EXPECT_EQ(MvTest::shownTip(page.startTip()), S::ctst());
}

// The comment content kind's pictures: each exported row's download address is looked up, a
// failed look-up leaves the cell empty, a row without a picture asks nothing.
TEST_F(CollectKinds, CommentPicturesAreLookedUpPerRowForTheWorkbook)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_comment_content"));
    ASSERT_TRUE(kind);
    const QString picture = QStringLiteral("5d41402abc4b2a76b9719d911017c592");
    server->state().store.files.append(QJsonObject{{"uid", 1001}, {"md5", picture}, {"ext", "png"},
                                                   {"path", QStringLiteral("1001/%1/comment.png").arg(picture)}});
    struct Case
    {
        QString img;
        bool address;
    };
    const QList<Case> cases = {{picture, true}, {QStringLiteral("0123456789abcdef0123456789abcdef"), false}, {QString(), false}};
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    for (int i = 0; i < cases.size(); ++i)
        rows << QJsonObject{{"id", 8100 + i}, {"uid", 1001}, {"kind", kind->code}, {"device_id", 5}, {"at", 1000 + i},
                            {"create_at", 1000 + i}, {"account", "Lead"}, {"img", cases[i].img}, {"wa_group_link", ""},
                            {"phone", "+60 1"}, {"website", "https://x.org/p"}, {"search", "s"}, {"email", "e@x.org"},
                            {"content", "Price?"}, {"row_id", "r"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comments.xlsx"));
    const CollectExport::Outcome outcome = run(CollectExport::run(*kind, CollectExport::exportQuery(*kind, 5, 1, 5000),
                                                                  path, std::make_shared<CollectExport::Control>()));
    ASSERT_EQ(outcome.state, CollectExport::Outcome::Written) << outcome.msg.toStdString();
    // The reader leaves empty cells out: a row's cell count tells which were written.
    const auto sheets = collectReadBook(path);
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_EQ(sheets[0].size(), 4);
    EXPECT_EQ(sheets[0][0].size(), 10);
    EXPECT_EQ(sheets[0][0][5], S::commentImg());
    EXPECT_EQ(sheets[0][0][4], S::commentImgMd5());
    EXPECT_EQ(sheets[0][0][7], QStringLiteral("WhatsApp Link"));
    int lookups = 0;
    for (const Standin::LoggedRequest &request : server->requests())
        lookups += request.path.contains(QLatin1String("/resource/url/")) ? 1 : 0;
    EXPECT_EQ(lookups, 2); // the two rows with a picture key, none for the empty key
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList &cells = sheets[0][1 + i];
        const bool hasKey = !cases[i].img.isEmpty();
        EXPECT_EQ(cells.contains(cases[i].img), hasKey);
        const bool hasAddress = std::any_of(cells.cbegin(), cells.cend(),
                                            [](const QString &cell) { return cell.contains(QLatin1String("/store/object/")); });
        EXPECT_EQ(hasAddress, cases[i].address);
        // search, account, homepage, content, [key], [address], phone, email, time
        EXPECT_EQ(cells.size(), 7 + (hasKey ? 1 : 0) + (cases[i].address ? 1 : 0));
    }
}

// The list of a kind: the ID cell's painted delete button removes that one row at once; a picture
// cell paints the picture only when the row has one; no widget sits over a cell.
TEST_F(CollectKinds, TheListDeletesOneRowAndShowsPictures)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_comment_content"));
    ASSERT_TRUE(kind);
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    for (int i = 0; i < 3; ++i)
        rows << QJsonObject{{"id", 8200 + i}, {"uid", 1001}, {"kind", kind->code}, {"device_id", 6}, {"at", 1000 + i},
                            {"create_at", 1000 + i}, {"account", "Lead"}, {"img", i == 1 ? "" : "abc"},
                            {"wa_group_link", ""}, {"phone", ""}, {"website", "/p"}, {"search", "s"}, {"email", ""},
                            {"content", "Hi"}, {"row_id", ""}};
    CollectListPage list(*kind, 6);
    list.resize(1400, 600);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 3; }));
    QTableView *view = list.table()->view();
    const int first = list.model()->showCheckbox() ? 1 : 0;
    const int pictureColumn = first + 1 + 3; // after ID: share link, account, content, picture
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const bool withPicture = list.state().items.at(r).text("img") == QLatin1String("abc");
        EXPECT_EQ(list.model()->index(r, pictureColumn).data(SysTableModel::PictureRole).canConvert<CellPicture>(),
                  withPicture);
        const std::optional<CellButton> remove = cellButton(list.model()->index(r, first));
        ASSERT_TRUE(remove);
        EXPECT_TRUE(remove->danger);
        EXPECT_EQ(remove->tip, S::delete_());
        EXPECT_FALSE(remove->copies);
    }
    EXPECT_FALSE(anyCellWidget(list.table()));
    EXPECT_EQ(view->rowHeight(0), 80);
    // The picture is fetched once for both rows of the key, and the cells show it or the download
    // button, never the turning mark for good.
    ASSERT_TRUE(waitUntil([&] {
        return list.model()->index(0, pictureColumn).data(SysTableModel::PictureRole).value<CellPicture>().state
               != CellPicture::State::Busy;
    }));

    const qint64 doomed = list.state().items.at(1).id();
    ASSERT_TRUE(tapCellButton(list.table(), list.model()->index(1, first)));
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
    EXPECT_TRUE(answered(QStringLiteral("/task/export/del/facebook_comment_content/%1").arg(doomed)));
    for (const CollectRow &row : list.state().items)
        EXPECT_NE(row.id(), doomed);
    EXPECT_FALSE(list.state().items.at(0).selected) << "the delete does not tick a row";
}

// The save dialog gives a name without an extension ".xlsx" itself: the name it checks against an
// existing file is the one then written. A name ending in ".XLSX" is not given a second one.
TEST_F(CollectKinds, TheSaveDialogNamesTheFileThatIsWritten)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    page.show();
    QTemporaryDir folder;
    QCoro::Task<QString> asked = page.askPath(folder.filePath(QStringLiteral("TASK_2024-05-01_00_00_00.xlsx")));
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = page.findChild<QFileDialog *>();
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("xlsx"));
    dialog->selectFile(folder.filePath(QStringLiteral("leads")));
    EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath(QStringLiteral("leads.xlsx"))});
    static_cast<QDialog *>(dialog)->accept();
    EXPECT_EQ(MvTest::waitTask(std::move(asked)), folder.filePath(QStringLiteral("leads.xlsx")));
    for (const char *chosen : {"/t/leads.xlsx", "/t/leads.XLSX", "/t/leads.Xlsx"})
        EXPECT_EQ(CollectExport::withExtension(QString::fromLatin1(chosen)), QString::fromLatin1(chosen));
    EXPECT_EQ(CollectExport::withExtension(QStringLiteral("/t/leads")), QStringLiteral("/t/leads.xlsx"));
}

// A new job page shows only a turning ring until its job has loaded, then the head and the Data tab;
// the ring goes with the first load.
TEST_F(CollectKinds, ANewJobPageTurnsARingUntilItsJobLoads)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    page.resize(900, 500);
    page.show();
    const Spinner *ring = page.findChild<Spinner *>(QStringLiteral("collectLoading"));
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_FALSE(page.startButton()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return page.loaded(); }));
    EXPECT_EQ(page.findChild<Spinner *>(QStringLiteral("collectLoading")), nullptr);
    EXPECT_TRUE(page.startButton()->isVisible());
    EXPECT_EQ(page.tab(), 1);
    EXPECT_NE(page.list(), nullptr);
}

// The log shows its lines on rows 50 high, newest first, and keeps where the operator scrolled to:
// a poll that brings the same lines leaves the list as it was, and one with a new line keeps the
// place. Each tab bears its mark before its label; the Log tab's label is followed by a badge with
// the number of lines while there are any.
TEST_F(CollectKinds, TheLogKeepsItsPlaceAcrossPolls)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 500));
    QJsonArray logs;
    const auto setLogs = [&](int count) {
        while (logs.size() < count) {
            const qint64 n = logs.size() + 1;
            logs.append(QJsonObject{{"id", QString::number(n)},
                                    {"msg", QStringLiteral("collected Lead %1").arg(n)},
                                    {"create_at", 1767229200 + n}});
        }
        for (QJsonObject &group : server->state().tables[QStringLiteral("collect_groups")])
            if (group.value("kind").toString() == kind->code)
                group.insert("logs", logs);
    };
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_FALSE(page.tabs()->tabIcon(tab).isNull()) << "tab " << tab;
    const auto badge = [&] { return page.logBadge(); };
    setLogs(60);
    run(page.loadQueueData(0));
    QListWidget *list = page.logList();
    ASSERT_EQ(list->count(), 60);
    EXPECT_EQ(page.tabs()->tabText(2), S::log()) << "the count is the badge's, not the label's";
    EXPECT_EQ(badge(), QStringLiteral("60"));
    EXPECT_EQ(list->item(0)->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("collected Lead 60"));
    EXPECT_EQ(list->sizeHintForRow(0), 50);
    page.selectTab(2);
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    // The lines fit the list's width (a long one is cut): it never scrolls sideways.
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);

    const QListWidgetItem *first = list->item(0);
    run(page.loadQueueData(0));
    EXPECT_EQ(list->item(0), first) << "the lines shown are not drawn again";
    EXPECT_EQ(bar->value(), scrolled);

    setLogs(61);
    run(page.loadQueueData(0));
    ASSERT_EQ(list->count(), 61);
    EXPECT_EQ(list->item(0)->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("collected Lead 61"));
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(badge(), QStringLiteral("61"));

    logs = QJsonArray();
    setLogs(0);
    run(page.loadQueueData(0));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(badge(), QString()) << "no lines, no badge";
    EXPECT_EQ(page.tabs()->tabText(2), S::log());
}

// A count of rows is a whole number: a fraction is an answer of another shape, said as such in the
// interface language, not a count of 0.
TEST_F(CollectKinds, AFractionalTotalFailsThePage)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    const struct
    {
        const char *total;
        bool ok;
        qint64 read;
    } cases[] = {{"12.5", false, 0}, {"0.25", false, 0}, {"\"12\"", false, 0}, {"12", true, 12}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        server->setFault(QStringLiteral("GET /task/query/<kind>/<device>/<page>/<size>"),
                         Standin::Fault::raw(200, QStringLiteral(R"({"msg":"ok","data":{"total":%1,"list":[]}})")
                                                      .arg(QString::fromLatin1(c.total))));
        const ApiPage<CollectRow> page = run(CollectApi::query(kind->code, kind->schema, 9, 1, 0));
        EXPECT_EQ(page.ok, c.ok);
        EXPECT_EQ(page.total, c.read);
        if (!c.ok) {
            EXPECT_EQ(page.msg, S::netBadAnswer()) << "no record name reaches the operator";
        }
    }
    server->clearFaults();
}

TEST_F(CollectKinds, TheDateButtonsPickADayWithinTheRange)
{
    FakeJobClock clock;
    const std::unique_ptr<CollectJobPage> opened = datesTab(clock);
    ASSERT_TRUE(opened);
    CollectJobPage &page = *opened;
    // Both fields are labelled by their own heading and carry the one hint "Start".
    EXPECT_EQ(page.startField()->placeholderText(), S::start());
    EXPECT_EQ(page.endField()->placeholderText(), S::start());
    struct Case
    {
        QString text;
        QDate shown; // none: the button opens no picker
    };
    const QDate today = QDate::currentDate();
    const QList<Case> cases = {
        {QStringLiteral("--"), today},
        {QString(), today},
        {QStringLiteral("2024-05-03 08:30:00"), QDate(2024, 5, 3)},
        {QStringLiteral("2019-01-01 00:00:00"), today}, // before the first day
        {QStringLiteral("soon"), QDate()},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.text.toStdString());
        page.endField()->setText(one.text);
        QAction *button = page.endField()->findChild<QAction *>(QStringLiteral("collectPickDate"));
        ASSERT_TRUE(button);
        button->trigger();
        if (!one.shown.isValid()) {
            // A text that is no date: nothing opens and the field keeps what was typed.
            QCoreApplication::processEvents();
            EXPECT_FALSE(shownCalendar());
            EXPECT_EQ(page.endField()->text(), one.text);
            continue;
        }
        QCalendarWidget *calendar = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            calendar = shownCalendar();
            return calendar != nullptr;
        }));
        EXPECT_EQ(calendar->selectedDate(), one.shown);
        EXPECT_EQ(calendar->minimumDate(), QDate(2023, 1, 1));
        Q_EMIT calendar->activated(QDate(2025, 2, 14));
        EXPECT_EQ(page.endField()->text(), QStringLiteral("2025-02-14 00:00:00"));
        ASSERT_TRUE(waitUntil([&] { return !calendar || !calendar->isVisible(); }));
    }
}

// An open picker names its months in the interface language and follows a switch, keeping its day.
TEST_F(CollectKinds, TheDatePickerFollowsTheInterfaceLanguage)
{
    FakeJobClock clock;
    const std::unique_ptr<CollectJobPage> opened = datesTab(clock);
    ASSERT_TRUE(opened);
    CollectJobPage &page = *opened;
    page.startField()->setText(QStringLiteral("2024-05-03 08:30:00"));
    S::load(S::localeForLang(QStringLiteral("zh")));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    page.startField()->findChild<QAction *>(QStringLiteral("collectPickDate"))->trigger();
    QCalendarWidget *calendar = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (calendar = shownCalendar()) != nullptr; }));
    const auto monthShown = [&] {
        auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        return month ? month->text() : QString();
    };
    EXPECT_EQ(monthShown(), QLocale(QLocale::Chinese, QLocale::China).standaloneMonthName(5));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(monthShown(), QLocale(QLocale::English).standaloneMonthName(5));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 5, 3));
    const QPointer<QCalendarWidget> picked(calendar);
    Q_EMIT calendar->activated(QDate(2024, 5, 3));
    EXPECT_EQ(page.startField()->text(), QStringLiteral("2024-05-03 00:00:00"));
    ASSERT_TRUE(waitUntil([&] { return !picked || !picked->isVisible(); }));
}

// "Task[RPA]" is offered exactly while the device box holds the page's device.
TEST_F(CollectKinds, TheTaskButtonFollowsTheDeviceBox)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    constexpr qint64 device = 777001;
    Boxes::browsers().remove(device);
    FakeJobClock clock;
    CollectShellPage shell(*kind, device, clock.clock());
    shell.show();
    EXPECT_FALSE(shell.taskButton()->isVisible());
    BrowserModel model;
    model.id = device;
    model.name = QStringLiteral("Demo");
    Boxes::browsers().put(device, model);
    ASSERT_TRUE(waitUntil([&] { return shell.taskButton()->isVisible(); }));
    Boxes::browsers().remove(device);
    ASSERT_TRUE(waitUntil([&] { return !shell.taskButton()->isVisible(); }));

    // The company queue's id 0 is looked up like any other: offered only while the box holds it.
    Boxes::browsers().remove(0);
    CollectShellPage company(*kind, 0, clock.clock());
    company.show();
    EXPECT_FALSE(company.taskButton()->isVisible());
    model.id = 0;
    Boxes::browsers().put(0, model);
    ASSERT_TRUE(waitUntil([&] { return company.taskButton()->isVisible(); }));
    Boxes::browsers().remove(0);
    ASSERT_TRUE(waitUntil([&] { return !company.taskButton()->isVisible(); }));
}

// Settings edits come a key stroke at a time: one save once they rest, of the last text; an edit
// still resting when the page closes is saved too.
TEST_F(CollectKinds, SettingsEditsAreSavedOnceTheyRest)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    FakeJobClock clock;
    auto page = std::make_unique<CollectJobPage>(*kind, 4, clock.clock());
    ASSERT_TRUE(waitUntil([&] { return page->loaded(); }));
    clock.once.clear(); // the 300 ms refresh
    const auto saves = [this] {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &request : server->requests())
            if (request.path.endsWith(QLatin1String("/task/cqt/mod")))
                out << QJsonDocument::fromJson(request.body).object();
        return out;
    };
    page->settingsChanged(QStringLiteral(R"({"links":"a"})"));
    page->settingsChanged(QStringLiteral(R"({"links":"ab"})"));
    page->settingsChanged(QStringLiteral(R"({"links":"abc"})"));
    ASSERT_EQ(clock.once.size(), 3);
    EXPECT_EQ(clock.once[0].ms, CollectJobPage::SaveRestMs);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(saves().isEmpty());
    clock.runOnce();
    ASSERT_TRUE(waitUntil([&] { return saves().size() == 1; }));
    EXPECT_EQ(saves()[0].value("config").toString(), QStringLiteral(R"({"links":"abc"})"));
    EXPECT_EQ(page->queueTask()->config, QStringLiteral(R"({"links":"abc"})"));

    // The same text again saves nothing.
    page->settingsChanged(QStringLiteral(R"({"links":"abc"})"));
    clock.runOnce();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(saves().size(), 1);

    page->settingsChanged(QStringLiteral(R"({"links":"last"})"));
    page.reset();
    ASSERT_TRUE(waitUntil([&] { return saves().size() == 2; }));
    EXPECT_EQ(saves()[1].value("config").toString(), QStringLiteral(R"({"links":"last"})"));
    clock.runOnce();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(saves().size(), 2);
}

// A settings form the client cannot read shows no fields, and the reason goes to the log.
TEST_F(CollectKinds, AnUnreadableSettingsFormIsLogged)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    ASSERT_TRUE(kind);
    server->state().tables[QStringLiteral("collect_faults")].append(
        QJsonObject{{"id", 1}, {"kind", kind->code}, {"form", "[{\"name\":"}});
    MvTest::openLogOnce();
    const qsizetype before = MvTest::logText().size();
    FakeJobClock clock;
    auto page = std::make_unique<CollectJobPage>(*kind, 4, clock.clock());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return page->loaded(); }));
    page->selectTab(0);
    const TaskCommonConfig *form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = page->findChild<TaskCommonConfig *>()) != nullptr; }));
    EXPECT_TRUE(form->findChildren<QPlainTextEdit *>().isEmpty());
    const QString log = MvTest::logText().mid(before);
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral(R"(task \w+: form items are not JSON)"))))
        << qPrintable(log);
}

// The task kind's description under the settings is the back-end's text: markup in it is shown as
// typed, in the line and in the toast of its information button.
TEST_F(CollectKinds, TheKindsDescriptionShowsAsTyped)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    ASSERT_TRUE(kind);
    const QString desc = QStringLiteral("<b>Leads</b> from <i>links</i>");
    server->state().tables[QStringLiteral("collect_faults")].append(QJsonObject{{"id", 1}, {"kind", kind->code}, {"desc", desc}});
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 600));
    page.selectTab(0);
    const QWidget *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = page.findChild<QWidget *>(QStringLiteral("kindDescription"))) != nullptr; }));
    const QLabel *line = row->findChild<QLabel *>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_TRUE(waitUntil([&] { return line->text() == desc; })) << line->text().toStdString();
    auto *info = row->findChild<QToolButton *>(QStringLiteral("descInfo"));
    ASSERT_TRUE(info);
    toasts.texts.clear();
    info->click();
    EXPECT_TRUE(toasts.texts.contains(desc));

    // The form's column, 650 wide, stands in the middle of its tab.
    const TaskCommonConfig *settings = page.findChild<TaskCommonConfig *>();
    ASSERT_TRUE(settings);
    const QWidget *tab = page.findChild<QScrollArea *>(QStringLiteral("collectSettingScroll"))->viewport();
    ASSERT_TRUE(waitUntil([&] { return settings->width() == 650; })) << settings->width();
    const int centre = settings->mapTo(tab, settings->rect().center()).x();
    EXPECT_NEAR(centre, tab->width() / 2, 2);
}

// A task kind's form taller than the window scrolls within the Setting tab: the page keeps its
// height, and the last field and the description under it can be scrolled to.
TEST_F(CollectKinds, ALongSettingsFormScrollsWithinItsTab)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("vk_user_search"));
    ASSERT_TRUE(kind);
    QJsonArray form;
    for (int index = 0; index < TaskCommonConfig::InputSlots; ++index)
        form.append(QJsonObject{{"name", QStringLiteral("links%1").arg(index)},
                                {"index", index},
                                {"ui_type", "input"},
                                {"def", ""},
                                {"label", QStringLiteral("Links %1").arg(index + 1)},
                                {"show", true},
                                {"post", true},
                                {"input_line", 6}});
    server->state().tables[QStringLiteral("collect_faults")].append(
        QJsonObject{{"id", 1},
                    {"kind", kind->code},
                    {"form", QString::fromUtf8(QJsonDocument(form).toJson(QJsonDocument::Compact))},
                    {"desc", "Users by keyword"}});
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 500));
    page.selectTab(0);
    const TaskCommonConfig *settings = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (settings = page.findChild<TaskCommonConfig *>()) != nullptr; }));
    EXPECT_EQ(settings->findChildren<QPlainTextEdit *>().size(), TaskCommonConfig::InputSlots);
    QApplication::processEvents();
    EXPECT_EQ(page.height(), 500);
    EXPECT_LE(page.minimumSizeHint().height(), 500);
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("collectSettingScroll"));
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->isAncestorOf(settings));
    ASSERT_TRUE(waitUntil([&] { return scroll->verticalScrollBar()->maximum() > 0; }))
        << scroll->widget()->height() << " in " << scroll->viewport()->height();
    QWidget *description = page.findChild<QWidget *>(QStringLiteral("kindDescription"));
    ASSERT_TRUE(description);
    EXPECT_TRUE(scroll->isAncestorOf(description));
    scroll->ensureWidgetVisible(description);
    QApplication::processEvents();
    EXPECT_TRUE(description->visibleRegion().boundingRect().height() > 0);
}

// A page titled by its device's name shows the name as typed, markup-like characters included.
TEST_F(CollectKinds, ADevicesNameTitlesItsPageAsTyped)
{
    const Collect::CollectKind *search = Collect::kind(QStringLiteral("instagram_account"));
    ASSERT_TRUE(search && search->deviceShell);
    static constexpr qint64 device = 777003;
    BrowserModel model;
    model.id = device;
    model.name = QStringLiteral("<b>Shop</b> & <i>more</i>");
    Boxes::browsers().put(device, model);
    const auto gone = qScopeGuard([] { Boxes::browsers().remove(device); });
    FakeJobClock clock;
    CollectShellPage shell(*search, device, clock.clock());
    shell.show();
    EXPECT_EQ(shell.titleLabel()->text(), model.name);
    EXPECT_EQ(shell.titleLabel()->textFormat(), Qt::PlainText);
}

// The Instagram kinds' own rules: relative profile links, optional counters, the flag cells and
// the rows that take a message.
TEST(CollectInstagram, RowsReadAndGiveTheirAddresses)
{
    const Collect::CollectKind *comment = Collect::kind(QStringLiteral("instagram_comment_user"));
    ASSERT_TRUE(comment && comment->source && !comment->cellTasks.isEmpty());
    struct Case
    {
        QString website;
        QString address;
    };
    const QList<Case> cases = {
        {QStringLiteral("/lead.1/"), QStringLiteral("https://www.instagram.com/lead.1/")},
        {QStringLiteral("https://example.org/x"), QStringLiteral("https://example.org/x")},
        {QString(), QStringLiteral("https://www.instagram.com")}, // the origin alone
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.website.toStdString());
        CollectRow row;
        row.json = {{"website", one.website}, {"search", "s"}, {"account", "a"}, {"at", 0}};
        // The batch screens, the message action and the workbook give the same address.
        EXPECT_EQ(comment->source->target(row), one.address);
        EXPECT_EQ(comment->cellTasks.first().address(row), one.address);
        EXPECT_EQ(CollectExport::cells(*comment, row)[2].toString(), one.address);
    }

    const Collect::CollectKind *counters = Collect::kind(QStringLiteral("instagram_user_private"));
    ASSERT_TRUE(counters);
    QJsonObject json{{"id", 12.0}, {"uid", 1}, {"private", true}, {"device_id", 2}, {"at", 3}, {"search", "s"},
                     {"follows", QJsonValue::Null}, {"following", "12"}};
    const std::optional<QJsonObject> read = CollectApi::readRow(counters->schema, json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value("id").toInteger(), 12);
    EXPECT_EQ(read->value("posts").toString(), QString());
    EXPECT_EQ(read->value("follows").toString(), QString());
    EXPECT_EQ(CollectApi::writeRow(counters->schema, *read),
              QByteArray(R"({"id":12,"uid":1,"private":true,"device_id":2,"at":3,"search":"s","posts":"","follows":"","following":"12"})"));
    CollectRow privateRow;
    privateRow.json = *read;
    const QVariantList cells = CollectExport::cells(*counters, privateRow);
    EXPECT_EQ(cells[1].typeId(), QMetaType::Bool); // a flag cell, not the list's marks
    EXPECT_EQ(counters->columns[1].value(privateRow).toString(), QStringLiteral("是"));
    json.remove("private");
    EXPECT_FALSE(CollectApi::readRow(counters->schema, json));

    // The account search: numbers and the message flag as typed cells; a message only where offered.
    const Collect::CollectKind *search = Collect::kind(QStringLiteral("instagram_account"));
    ASSERT_TRUE(search && search->rowMessage && search->rowMessage->offered);
    CollectRow account;
    account.json = {{"search", "soap"}, {"name", "N"}, {"website", "/n/"}, {"posts", 4}, {"follows", 9}, {"message", false},
                    {"phone", ""}, {"email", ""}, {"at", 0}};
    const QVariantList accountCells = CollectExport::cells(*search, account);
    ASSERT_EQ(accountCells.size(), 9);
    EXPECT_EQ(accountCells[2].toString(), QStringLiteral("/n/")); // the workbook keeps the link as stored
    EXPECT_EQ(accountCells[3].typeId(), QMetaType::LongLong);
    EXPECT_EQ(accountCells[5].typeId(), QMetaType::Bool);
    EXPECT_FALSE(search->rowMessage->offered(account));
    EXPECT_EQ(search->source->target(account), QStringLiteral("https://www.instagram.com/n/"));
    EXPECT_EQ(Collect::sourceKind(QStringLiteral("SEARCH_INSTAGRAM_ACCOUNT")), search);
    EXPECT_EQ(search->jobScreen(), QStringLiteral("SearchInstagramAccountPage"));
    EXPECT_EQ(search->listScreen(), QStringLiteral("InstagramAccountListPage"));
    EXPECT_EQ(search->shellScreen(), QStringLiteral("BrowserInstagramAccountSearchPage"));
    EXPECT_TRUE(Collect::kind(QStringLiteral("instagram_user_posts"))->batch.isEmpty());
    EXPECT_TRUE(Collect::kind(QStringLiteral("instagram_video_link"))->batch.isEmpty());
    // A video's share link is shown as stored and copied completed; it never opens a browser.
    {
        const Collect::CollectKind *videoLinks = Collect::kind(QStringLiteral("instagram_video_link"));
        CollectRow reel;
        reel.json = {{"search", "k"}, {"website", "/reel/r1/"}, {"at", 0}};
        EXPECT_EQ(videoLinks->columns[1].value(reel).toString(), QStringLiteral("/reel/r1/"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        videoLinks->columns[1].open(reel);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.instagram.com/reel/r1/"));
    }
}

// The account search's page is the device's: "please select one" until the box holds it, then
// titled by its name, with the job (and only then its calls).
TEST_F(CollectKinds, TheAccountSearchPageFollowsItsDevice)
{
    const Collect::CollectKind *search = Collect::kind(QStringLiteral("instagram_account"));
    constexpr qint64 device = 777002;
    Boxes::browsers().remove(device);
    FakeJobClock clock;
    CollectShellPage shell(*search, device, clock.clock());
    shell.resize(1000, 700);
    shell.show();
    EXPECT_TRUE(shell.emptyState()->isVisible());
    EXPECT_FALSE(shell.job());
    ASSERT_TRUE(settleRequests());
    EXPECT_FALSE(answered(QStringLiteral("/task/preset/query/instagram_account/%1").arg(device)));

    BrowserModel model;
    model.id = device;
    model.name = QStringLiteral("Shop IG 1");
    Boxes::browsers().put(device, model);
    ASSERT_TRUE(waitUntil([&] { return shell.job() && shell.job()->loaded(); }));
    EXPECT_FALSE(shell.emptyState()->isVisible());
    EXPECT_EQ(shell.titleLabel()->text(), QStringLiteral("Shop IG 1"));
    EXPECT_TRUE(shell.settingsButton()->isVisible());
    EXPECT_TRUE(shell.taskButton()->isVisible());
    model.name = QStringLiteral("Shop IG renamed");
    Boxes::browsers().put(device, model);
    ASSERT_TRUE(waitUntil([&] { return shell.titleLabel()->text() == QLatin1String("Shop IG renamed"); }));
    Boxes::browsers().remove(device);
    ASSERT_TRUE(waitUntil([&] { return shell.emptyState()->isVisible(); }));
}

// The title bar's actions are text buttons with their marks. Where the bar runs short the title
// gives way first, cut with an ellipsis and whole in its plain tool tip, while every action keeps
// its whole text; a language switch while the page is open keeps the device's title.
TEST_F(CollectKinds, TheTitleGivesWayBeforeTheActions)
{
    const Collect::CollectKind *search = Collect::kind(QStringLiteral("instagram_account"));
    static constexpr qint64 device = 777004;
    BrowserModel model;
    model.id = device;
    model.name = QStringLiteral("<b>Shop</b> ") + QString(200, QLatin1Char('w'));
    Boxes::browsers().put(device, model);
    const auto forget = qScopeGuard([] { Boxes::browsers().remove(device); });
    FakeJobClock clock;
    CollectShellPage shell(*search, device, clock.clock());
    shell.resize(1400, 700);
    shell.show();
    ASSERT_TRUE(waitUntil([&] { return shell.taskButton()->isVisible(); }));
    const QList<QToolButton *> actions{shell.taskButton(), shell.settingsButton(), shell.clearButton()};
    for (const QToolButton *action : actions) {
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        EXPECT_EQ(action->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    // The name alone is wider than the window: only the title gives way.
    const auto narrowed = [&] {
        QLabel *title = shell.titleLabel();
        EXPECT_LT(title->width(), title->sizeHint().width()) << "the title is cut";
        for (const QToolButton *action : actions)
            EXPECT_GE(action->width(), action->sizeHint().width()) << action->text().toStdString();
        EXPECT_EQ(title->text(), model.name);
        EXPECT_EQ(title->toolTip(), PlainTip::of(model.name));
    };
    narrowed();

    S::load(S::localeForLang(QStringLiteral("zh")));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.clearButton()->text(), S::cleanData());
    EXPECT_EQ(shell.settingsButton()->text(), S::setting());
    narrowed();
}

// Copied texts and links, a list of links among them, and the keywords and names that say where a
// link came from, stay on one line, cut with an ellipsis; a comment's contents and a Pinterest
// liker's name wrap within the row, as plain texts do.
TEST(CollectCells, CopiesAndLinksStayOnOneLine)
{
    struct Case
    {
        const char *code;
        int column; // among the kind's own
        bool oneLine;
    };
    const Case cases[] = {
        {"facebook_comment_member", 0, true},  // the share link, copied
        {"facebook_user_info", 1, true},       // the location, with its copy icon
        {"facebook_user_info", 2, true},       // the active time, with its copy icon
        {"facebook_user_active", 1, true},     // the activity, with its copy icon
        {"facebook_user_info", 3, false},      // the number of posts, plain
        {"facebook_comment_member", 1, true},  // the account, a link
        {"facebook_group_member", 2, false},   // the join time, plain
        {"facebook_comment_content", 1, true}, // the account
        {"facebook_comment_content", 2, false}, // the comment itself
        {"facebook_comment_content", 4, false}, // the phone
        {"facebook_comment_content", 5, false}, // the WhatsApp link
        {"facebook_comment_content", 6, false}, // the e-mail address
        {"facebook_comment_content", 7, false}, // the time
        {"pinterest_comment_user", 1, true},
        {"pinterest_thumb_user", 1, false},    // a liker's name is shown whole
        {"reddit_post_search", 4, true},       // a list of links, its entries one after another
        {"tiktok_video_link", 0, true},        // the keyword, plain but cut
        {"instagram_video_link", 0, true},     // the keyword
        {"youtube_video_link", 0, true},
        {"youtube_video_posts", 0, true},
        {"shopee_store_link", 0, true},
        {"android_shopee_store_link", 0, true},
        {"whatsapp_group_valid", 1, true},     // the group's name
        {"gmap", 1, true},                     // a place's phone, copied
        {"gmap", 3, true},                     // its name, opened or copied
        {"ymap", 3, true},
        {"gmap", 4, true},                     // its location, copied
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.column));
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        ASSERT_LT(c.column, kind->columns.size());
        EXPECT_EQ(kind->columns[c.column].oneLine, c.oneLine);
    }
    // A cut plain text is whole in its tip and opens nothing.
    const Collect::CollectKind *videos = Collect::kind(QLatin1String("tiktok_video_link"));
    ASSERT_TRUE(videos);
    CollectRow row;
    row.json = {{QStringLiteral("search"), QStringLiteral("running shoes for trail and road")}};
    EXPECT_EQ(videos->columns[0].look(row, Qt::ToolTipRole).toString(), QStringLiteral("running shoes for trail and road"));
    EXPECT_FALSE(videos->columns[0].open);
}

// A post's likers keep their links as the back-end sent them in the list's open and tips and in the
// workbook; only the batch screens complete the profile with Facebook's origin. The account has no
// copy icon.
TEST(CollectFacebook, LikersKeepTheirLinksAsSent)
{
    const Collect::CollectKind *likes = Collect::kind(QStringLiteral("facebook_like_member"));
    ASSERT_TRUE(likes && likes->source);
    CollectRow row;
    row.json = {{"search", "/post/1"}, {"account", "A"}, {"website", "/some.user"}, {"at", 0}};
    ASSERT_EQ(likes->columns.size(), 3);
    EXPECT_EQ(likes->columns[0].look(row, Qt::ToolTipRole).toString(), QStringLiteral("/post/1"));
    EXPECT_FALSE(likes->columns[0].copy);
    EXPECT_EQ(likes->columns[1].look(row, Qt::ToolTipRole).toString(), QStringLiteral("/some.user"));
    EXPECT_FALSE(likes->columns[1].copy);
    EXPECT_EQ(likes->columns[1].width.fixed, 250);
    EXPECT_EQ(CollectExport::cells(*likes, row)[2].toString(), QStringLiteral("/some.user"));
    EXPECT_EQ(likes->source->target(row), QStringLiteral("https://www.facebook.com/some.user"));
}

// The batch screens' target of a lead: the examined home for the activity and detection kinds,
// the collected home for the others.
TEST(CollectFacebook, LeadTargetsReadTheLinkFieldOfTheirKind)
{
    CollectRow row;
    row.json = {{"search", "/examined.home"}, {"website", "12"}, {"location", "Paris"}, {"at", 0}};
    const QList<std::pair<const char *, const char *>> cases{
        {"facebook_user_active", "https://www.facebook.com/examined.home"},
        {"facebook_user_detect", "https://www.facebook.com/examined.home"},
        {"facebook_user_geo", "https://www.facebook.com/12"},
    };
    for (const auto &[code, target] : cases) {
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(code));
        ASSERT_TRUE(kind && kind->source) << code;
        EXPECT_EQ(kind->source->target(row), QLatin1String(target)) << code;
    }
}

// LinkedIn and Pinterest: which member each action addresses, and which kinds hand rows on.
TEST(CollectLinkedinPinterest, EachActionAddressesItsMember)
{
    CollectRow row;
    row.json = {{"search", "/pin/7/"}, {"website", "/lead_1/"}, {"account", "A"}, {"name", "N"}, {"phone", "1"},
                {"email", "e"}, {"at", 0}};
    const Collect::CollectKind *pins = Collect::kind(QStringLiteral("pinterest_thumb_user"));
    ASSERT_TRUE(pins && pins->source && !pins->cellTasks.isEmpty());
    EXPECT_EQ(pins->source->target(row), QStringLiteral("https://www.pinterest.com/pin/7/")); // the post found under
    EXPECT_EQ(pins->cellTasks.first().address(row), QStringLiteral("https://www.pinterest.com/lead_1/")); // the user
    EXPECT_EQ(CollectExport::cells(*pins, row)[0].toString(), QStringLiteral("/pin/7/"));
    EXPECT_EQ(CollectExport::header(*pins), CollectExport::header(*Collect::kind(QStringLiteral("pinterest_follow_user"))));

    const Collect::CollectKind *posts = Collect::kind(QStringLiteral("linkedin_last"));
    ASSERT_TRUE(posts);
    EXPECT_EQ(posts->shellScreen(), QStringLiteral("BrowserLinkedinLastSearchPage"));
    // The workbook completes the author's link; the list's account cell hands it on as stored.
    EXPECT_EQ(CollectExport::cells(*posts, row)[3].toString(), QStringLiteral("https://www.linkedin.com/lead_1/"));
    EXPECT_EQ(posts->columns[1].look(row, Qt::ToolTipRole).toString(), QStringLiteral("/lead_1/"));
    for (const char *code : {"linkedin_comment_user", "linkedin_thumb_user", "linkedin_last"}) {
        SCOPED_TRACE(code);
        const Collect::CollectKind *one = Collect::kind(QLatin1String(code));
        ASSERT_TRUE(one);
        EXPECT_TRUE(one->batch.isEmpty());
        EXPECT_FALSE(one->source);
        EXPECT_FALSE(one->rowMessage);
        EXPECT_TRUE(one->cellTasks.isEmpty());
    }
    // The web kinds copy their links and hand nothing on; the group check's calls use its own word.
    for (const char *code : {"whatsapp_group_valid", "shopee_store_link"}) {
        SCOPED_TRACE(code);
        const Collect::CollectKind *one = Collect::kind(QLatin1String(code));
        ASSERT_TRUE(one);
        EXPECT_FALSE(one->source);
        for (const Column<CollectRow> &column : one->columns)
            EXPECT_NE(column.kind, CellKind::Link);
    }
    EXPECT_EQ(Collect::kind(QStringLiteral("whatsapp_group_valid"))->shellScreen(),
              QStringLiteral("BrowserWhatsappGroupInvalidPage"));
    // YouTube: the keyword kind's tracking button has its own two lines; the blogger kind none.
    const Collect::CollectKind *videos = Collect::kind(QStringLiteral("youtube_video_link"));
    ASSERT_TRUE(videos && videos->batch.size() == 2);
    EXPECT_EQ(videos->batch.last().title, &S::userTrace2);
    EXPECT_EQ(videos->batch.last().detail, &S::userTraceDesc2);
    CollectRow video;
    video.json = {{"search", "k"}, {"website", "/watch?v=1"}, {"at", 0}};
    EXPECT_EQ(CollectExport::cells(*videos, video)[1].toString(), QStringLiteral("https://www.youtube.com/watch?v=1"));
    // The table shows a video's link as stored; a click copies it completed, as the workbook has it.
    for (const char *code : {"youtube_video_link", "youtube_video_posts"}) {
        SCOPED_TRACE(code);
        const Column<CollectRow> &shareLink = Collect::kind(QLatin1String(code))->columns[1];
        EXPECT_EQ(shareLink.kind, CellKind::CopyText);
        EXPECT_EQ(shareLink.value(video).toString(), QStringLiteral("/watch?v=1"));
        EXPECT_EQ(shareLink.look(video, SysTableModel::CopyRole).toString(),
                  QStringLiteral("https://www.youtube.com/watch?v=1"));
    }
    EXPECT_TRUE(Collect::kind(QStringLiteral("youtube_video_posts"))->batch.isEmpty());
    const Collect::CollectKind *commenters = Collect::kind(QStringLiteral("linkedin_comment_user"));
    EXPECT_EQ(CollectExport::cells(*commenters, row)[2].toString(), QStringLiteral("https://www.linkedin.com/lead_1/"));
}

// A batch button of a kind that feeds the batch screens opens the button's screen over the job
// for any range whose start is before its end, one without a lead too: it reads no row first (the
// batch screen counts its targets itself).
TEST_F(CollectKinds, TheBatchButtonsOpenTheirScreenWithoutCountingTheRows)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("instagram_follow_user"));
    ASSERT_TRUE(kind && kind->batch.size() == 2);
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 700));
    run(page.startStop());
    clock.runOnce();
    for (int look = 0; look < 3; ++look)
        run(page.loadQueueData(0));
    const auto opened = [&page] {
        QStringList out;
        for (const PlaceholderPage *screen : page.findChildren<PlaceholderPage *>())
            out << screen->screen();
        return out;
    };
    const auto rowsRead = [this] {
        const auto &requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.contains(QLatin1String("/task/export/query/"));
        });
    };
    page.startField()->setText(QStringLiteral("2020-01-01 00:00:00"));
    page.endField()->setText(QStringLiteral("2020-01-02 00:00:00"));
    toasts.texts.clear();
    run(page.handOff(kind->batch.last()));
    EXPECT_EQ(opened(), QStringList{QStringLiteral("BrowserBetchCommentPage")}) << "a range without leads";
    EXPECT_FALSE(toasts.texts.contains(S::dataNoData()));

    page.endField()->setText(QStringLiteral("2999-01-01 00:00:00"));
    run(page.handOff(kind->batch.first()));
    EXPECT_EQ(opened(), (QStringList{QStringLiteral("BrowserBetchCommentPage"), QStringLiteral("BrowserBetchMessagePage")}));
    EXPECT_EQ(rowsRead(), 0);
}

// The export's progress shows in a panel over the window, which runs no event loop of its own
// inside a progress step; closing the panel cancels the export and leaves no file behind.
TEST_F(CollectKinds, TheExportProgressIsAPanelAndClosingItCancels)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_user_geo"));
    ASSERT_TRUE(kind);
    const QString path = exportPath();
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 700));
    page.startField()->setText(QStringLiteral("2020-01-01 00:00:00"));
    page.endField()->setText(QStringLiteral("2999-01-01 00:00:00"));

    QCoro::Task<> exporting = page.exportExcel(path);
    PopupDialog *panel = nullptr;
    for (PopupDialog *dialog : page.findChildren<PopupDialog *>()) {
        if (dialog->content()->objectName() == QLatin1String("collectExportProgress"))
            panel = dialog;
    }
    ASSERT_TRUE(panel) << "the progress shows at once, before the first page is read";
    EXPECT_TRUE(page.findChildren<QDialog *>().isEmpty());
    panel->closeDialog();
    run(std::move(exporting));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(waitUntil([&] { return page.findChildren<PopupDialog *>().isEmpty(); }));
}

// A range that ends where it starts, or before it, warns "no data" at once: neither the export nor
// a batch button reads a row, opens its panel or its screen.
TEST_F(CollectKinds, AnEmptyRangeWarnsBeforeAnyRowIsRead)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("instagram_follow_user"));
    ASSERT_TRUE(kind && !kind->batch.isEmpty());
    const QString path = exportPath();
    FakeJobClock clock;
    CollectJobPage page(*kind, 4, clock.clock());
    ASSERT_TRUE(shownAndLoaded(page, 700));
    const auto exportsRead = [this] {
        const auto &requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.contains(QLatin1String("/task/export/query/"));
        });
    };
    page.startField()->setText(QStringLiteral("2020-01-02 00:00:00"));
    for (const QString &end : {QStringLiteral("2020-01-02 00:00:00"), QStringLiteral("2020-01-01 00:00:00")}) {
        SCOPED_TRACE(end.toStdString());
        page.endField()->setText(end);
        toasts.texts.clear();
        run(page.exportExcel(path));
        EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::dataNoData()); }));
        EXPECT_TRUE(page.findChildren<PopupDialog *>().isEmpty());
        toasts.texts.clear();
        run(page.handOff(kind->batch.last()));
        EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::dataNoData()); }));
        EXPECT_TRUE(page.findChildren<PlaceholderPage *>().isEmpty());
    }
    EXPECT_EQ(exportsRead(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

// An export whose range holds no row warns "no data" and writes nothing; once its page has closed
// it ends without a word.
TEST_F(CollectKinds, AnExportThatFindsNoRowWarnsOnlyOnItsPage)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("youtube_video_link"));
    ASSERT_TRUE(kind);
    const QString path = exportPath();
    // The page stands in the main window, which stays when the page closes: the export goes on,
    // and a toast of no screen would show there.
    QWidget frame;
    frame.resize(900, 700);
    frame.show();
    FakeJobClock clock;
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        auto page = std::make_unique<CollectJobPage>(*kind, 4, clock.clock(), &frame);
        ASSERT_TRUE(shownAndLoaded(*page, 700));
        page->startField()->setText(QStringLiteral("2020-01-01 00:00:00"));
        page->endField()->setText(QStringLiteral("2020-01-02 00:00:00"));
        toasts.texts.clear();
        QCoro::Task<> exporting = page->exportExcel(path);
        if (closed)
            page.reset();
        run(std::move(exporting));
        ASSERT_TRUE(settleRequests());
        if (closed) {
            QCoreApplication::processEvents();
            EXPECT_FALSE(toasts.texts.contains(S::dataNoData()));
        } else {
            EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::dataNoData()); }));
        }
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(answered(QStringLiteral("/task/export/query/youtube_video_link/4/%1/%2/1/5000")
                                 .arg(Tools::dateToTimestamp(QStringLiteral("2020-01-01 00:00:00")))
                                 .arg(Tools::dateToTimestamp(QStringLiteral("2020-01-02 00:00:00")))))
            << "the rows were asked";
    }
}

// The share-member groups feed no batch screen, yet the follow-up comment button stands on a
// held device's export tab (and finds no target there); without a device there is none.
TEST_F(CollectKinds, ShareMembersOfferTheFollowUpComments)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_share_member"));
    ASSERT_TRUE(kind && !kind->source);
    const QString trace = S::userTrace() + QLatin1Char('\n') + S::userTraceDesc();
    for (const qint64 device : {qint64(4), qint64(0)}) {
        SCOPED_TRACE(device);
        CollectJobPage page(*kind, device);
        QStringList texts;
        for (const QPushButton *button : page.findChildren<QPushButton *>())
            texts << button->text();
        EXPECT_EQ(texts.contains(trace), device != 0);
        EXPECT_FALSE(texts.contains(QStringLiteral("✉ ") + S::betchMessage()));
    }
}

// The export tab of each Facebook kind offers the batch buttons of its kind on a held device: both
// for the user kinds that feed them (the id links too, whose follow-up comments find no target),
// none for the profiles and posts. The post search's tab is named after its export, whose button
// is the download icon alone in a box 200 wide.
TEST_F(CollectKinds, FacebookExportTabsOfferTheirKindsButtons)
{
    const QString message = QStringLiteral("✉ ") + S::betchMessage();
    const QString trace = S::userTrace() + QLatin1Char('\n') + S::userTraceDesc();
    struct Case
    {
        const char *code;
        bool batch;
        bool iconOnly = false;
    };
    const Case cases[] = {
        {"facebook_user_info", false},  {"facebook_user_post", false},     {"facebook_user_geo", true},
        {"facebook_user_id_url", true}, {"facebook_friend_member", true}, {"facebook_post_contact", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        CollectJobPage page(*kind, 4);
        QStringList texts;
        const QPushButton *exportButton = nullptr;
        for (const QPushButton *button : page.findChildren<QPushButton *>()) {
            texts << button->text();
            if (button->objectName() == QLatin1String("collectExport"))
                exportButton = button;
        }
        ASSERT_TRUE(exportButton);
        EXPECT_EQ(exportButton->text(), c.iconOnly ? QString() : S::export_());
        EXPECT_EQ(exportButton->iconSize().width() == 38 && exportButton->minimumWidth() == 200 && exportButton->maximumWidth() == 200, c.iconOnly);
        EXPECT_EQ(texts.contains(message), c.batch);
        EXPECT_EQ(texts.contains(trace), c.batch);
        EXPECT_EQ(page.tabs()->tabText(3), c.iconOnly ? S::export_() : S::betchDeal());
    }
}

// The post search's keyword: the content, " +" and the chosen country's dial code, trimmed at both
// ends. The job page offers the builder as a fifth tab, made anew on each visit; the WhatsApp
// buttons put their host in place of the content.
TEST_F(CollectKinds, ThePostSearchBuildsItsKeywordInAFifthTab)
{
    struct Case
    {
        const char *content;
        std::optional<qint64> code;
        const char *keyword;
    };
    const Case cases[] = {
        {"shoes", std::nullopt, "shoes"}, {"shoes", 60, "shoes +60"}, {"", 60, "+60"},
        {"  red  shoes ", std::nullopt, "red  shoes"}, {" red ", 1, "red  +1"}, {"", std::nullopt, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Collect::postKeyword(QString::fromUtf8(c.content), c.code), QString::fromUtf8(c.keyword)) << c.content;

    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_post_contact"));
    ASSERT_TRUE(kind);
    CollectJobPage page(*kind, 4);
    auto *builder = dynamic_cast<FacebookKeyGenBox *>(builderTab(page));
    ASSERT_TRUE(builder);
    builder->contentField()->setText(QStringLiteral("shoes"));
    builder->setDialCode(60);
    EXPECT_EQ(builder->keywordLabel()->text(), QStringLiteral("shoes +60"));
    builder->groupLinkButton()->click();
    EXPECT_EQ(builder->keyword(), QStringLiteral("chat.whatsapp.com +60"));
    QToolButton *clear = builder->findChild<QToolButton *>(QStringLiteral("keyGenClear"));
    QToolButton *copy = builder->findChild<QToolButton *>(QStringLiteral("keyGenCopy"));
    ASSERT_TRUE(clear && copy);
    clear->click();
    EXPECT_EQ(builder->keyword(), QStringLiteral("+60"));
    builder->setDialCode(std::nullopt);
    builder->shortLinkButton()->click();
    EXPECT_EQ(builder->keywordLabel()->text(), QStringLiteral("wa.me"));

    toasts.texts.clear();
    copy->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= 2; }));
    EXPECT_EQ(toasts.texts, (QStringList{S::copySuccess(), S::success()}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("wa.me"));

    // Away and back: a new, empty builder.
    page.selectTab(3);
    page.selectTab(4);
    ASSERT_TRUE(waitUntil([&] { return page.freshTab() && page.freshTab() != builder; }));
    auto *fresh = dynamic_cast<FacebookKeyGenBox *>(page.freshTab());
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->contentField()->text().isEmpty());
    EXPECT_TRUE(fresh->keyword().isEmpty());
}

} // namespace

// A cell's second action: the copy button behind the Instagram activity, an Instagram share link
// and a LinkedIn name puts its text on the clipboard from the list page, with the kind's toasts.
TEST_F(CollectKinds, CellCopyButtonsPutTheirMemberOnTheClipboard)
{
    struct Case
    {
        const char *code;
        QJsonObject fields;
        int column; // ID is 0
        QString buttonText;
        QString copied; // empty: the clipboard keeps what it held
        QStringList toasts;
    };
    const QList<Case> cases{
        {"instagram_user_active",
         {{"location", "Active 3h ago"}, {"website", "/lead_1/"}},
         2,
         {},
         QStringLiteral("Active 3h ago"),
         {S::copySuccess(), S::success()}},
        {"instagram_user_active", {{"location", ""}, {"website", "/lead_1/"}}, 2, {}, {}, {S::copySuccess()}},
        // The post's share link is copied completed, as it opens.
        {"instagram_user_posts",
         {{"website", "/p/post_1/"}},
         2,
         {},
         QStringLiteral("https://www.instagram.com/p/post_1/"),
         {S::copySuccess(), S::success()}},
        {"instagram_user_posts",
         {{"website", "https://www.instagram.com/reel/r2/"}},
         2,
         {},
         QStringLiteral("https://www.instagram.com/reel/r2/"),
         {S::copySuccess(), S::success()}},
        // A lead's account copies its profile address, completed.
        {"instagram_follow_user",
         {{"account", "Lead"}, {"website", "/lead.1/"}},
         2,
         {},
         QStringLiteral("https://www.instagram.com/lead.1/"),
         {S::copySuccess(), S::success()}},
        // The link opens completed, but "Copy Url" gives the path as stored.
        {"linkedin_comment_user",
         {{"account", "Lead One"}, {"website", "/in/lead_1/"}},
         2,
         S::copyUrl(),
         QStringLiteral("/in/lead_1/"),
         {S::copySuccess()}},
        {"linkedin_thumb_user",
         {{"account", "Lead Two"}, {"website", "https://www.linkedin.com/in/two/"}},
         2,
         S::copyUrl(),
         QStringLiteral("https://www.linkedin.com/in/two/"),
         {S::copySuccess()}},
        // Facebook: a lead's account copies its profile address; a post's time the post's link;
        // the country its own text; a search result's "Copy Url" the link as stored.
        {"facebook_friend_member",
         {{"account", "Friend"}, {"website", "/some.user"}},
         2,
         {},
         QStringLiteral("https://www.facebook.com/some.user"),
         {S::copySuccess(), S::success()}},
        {"facebook_comment_member",
         {{"account", "Commenter"}, {"website", "https://www.facebook.com/c.1"}},
         2,
         {},
         QStringLiteral("https://www.facebook.com/c.1"),
         {S::copySuccess(), S::success()}},
        {"facebook_user_id_url",
         {{"website", "/profile.php?id=42"}},
         2,
         {},
         QStringLiteral("https://www.facebook.com/profile.php?id=42"),
         {S::copySuccess(), S::success()}},
        {"facebook_user_post",
         {{"date", "May 1"}, {"website", "/p/1"}, {"thumb", "1"}, {"comment", "2"}, {"share", "3"}},
         2,
         {},
         QStringLiteral("https://www.facebook.com/p/1"),
         {S::copySuccess(), S::success()}},
        {"facebook_user_geo",
         {{"location", "Lisbon"}, {"website", "/some.user"}},
         2,
         {},
         QStringLiteral("Lisbon"),
         {S::copySuccess(), S::success()}},
        {"facebook_group_search",
         {{"group", "Bakers"}, {"website", "/groups/bakers"}, {"config", "1K members"}, {"desc", "d"}},
         2,
         S::copyUrl(),
         QStringLiteral("/groups/bakers"),
         {S::copySuccess()}},
    };
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    int id = 8300;
    qint64 device = 20; // a device of its own per case: the list's page is not read from the cache
    for (const Case &c : cases) {
        ++device;
        SCOPED_TRACE(std::string(c.code) + " " + c.copied.toStdString());
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        rows.clear();
        QJsonObject row{{"id", ++id},  {"uid", 1001},   {"kind", kind->code}, {"device_id", device}, {"at", 1000},
                        {"create_at", 1000}, {"search", "s"}, {"account", ""},      {"location", ""}};
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it)
            row.insert(it.key(), it.value());
        rows << row;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        CollectListPage list(*kind, device);
        list.resize(1400, 600);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        const QModelIndex cell = list.model()->index(0, first + c.column);
        const std::optional<CellButton> button = cellButton(cell);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->copies);
        EXPECT_EQ(button->label, c.buttonText);
        // The cell's text keeps clear of the button.
        EXPECT_GT(cell.data(SysTableModel::TrailRole).toInt(),
                  QFontMetrics(list.table()->view()->font()).horizontalAdvance(c.buttonText));
        toasts.texts.clear();
        ASSERT_TRUE(tapCellButton(list.table(), cell));
        ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= c.toasts.size(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(toasts.texts, c.toasts);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied.isEmpty() ? QStringLiteral("before") : c.copied);
    }
}

// A page's contact cells copy what they hold, an empty text too, and say so twice ("copy success",
// then "Success"), without ticking the row; the page address and the time copy with one toast.
TEST_F(CollectKinds, PageContactCellsCopyTheirTextEvenEmpty)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_page_contact"));
    ASSERT_TRUE(kind);
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    rows.clear();
    rows << QJsonObject{{"id", 8501},          {"uid", 1001},        {"kind", kind->code}, {"device_id", 61},
                        {"at", 1000},          {"create_at", 1000},  {"search", "https://www.facebook.com/bakery"},
                        {"desc", "Fresh bread"}, {"website", "/menu"}, {"whatsapp", ""},    {"email", ""},
                        {"tiktok", ""},        {"instagram", "@bakery"}, {"phone", ""}};
    CollectListPage list(*kind, 61);
    list.resize(2200, 600);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
    const int first = list.model()->showCheckbox() ? 1 : 0;
    const QStringList both{S::copySuccess(), S::success()};
    struct Case
    {
        int column; // ID is 0
        QString copied;
        QStringList toasts;
    };
    const QList<Case> cases{
        {1, QStringLiteral("https://www.facebook.com/bakery"), {S::copySuccess()}},
        {2, QStringLiteral("Fresh bread"), both},
        {3, QStringLiteral("/menu"), both},
        {4, QString(), both},
        {5, QString(), both},
        {6, QString(), both},
        {7, QStringLiteral("@bakery"), both},
        {8, QString(), both},
        {9, Tools::timestampToStr(1000), {S::copySuccess()}}, // the time, as shown
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        toasts.texts.clear();
        list.table()->pressCell(list.model()->index(0, first + c.column));
        ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= c.toasts.size(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(toasts.texts, c.toasts);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
        if (first)
            EXPECT_NE(list.model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked))
                << "a copy never ticks the row";
    }
}

namespace {

// The heading row of every kind's workbook, as the kinds' own texts give it in English (the
// fixed texts are the same in every language).
TEST(CollectWorkbook, EveryKindHeadsItsWorkbookAsItsOwnTable)
{
    const QStringList member{QStringLiteral("Share link"), QStringLiteral("Account"),
                             QStringLiteral("Target user homepage"), QStringLiteral("Time")};
    const QStringList linkText{QStringLiteral("Keyword"), QStringLiteral("Share link"), QStringLiteral("Time")};
    const QStringList detect{QStringLiteral("Target user homepage"), QStringLiteral("gender"), QStringLiteral("age"),
                             QStringLiteral("avatar type"), QStringLiteral("Time")};
    QStringList sixLinks;
    for (int n = 1; n <= 6; ++n)
        sixLinks << QStringLiteral("link%1 name").arg(n) << QStringLiteral("link%1").arg(n);
    const QList<std::pair<const char *, QStringList>> cases = {
        {"facebook_user_info", {"Target user homepage", "Location", "Activity", "Number of posts", "Time"}},
        {"facebook_user_post", {"Target user homepage", "Release time", "Share link", "Like", "Comment", "Share", "Time"}},
        {"facebook_user_active", {"Target user homepage", "Activity", "Number of posts", "Time"}},
        {"facebook_user_geo", {"Home page", "Location", "Target user homepage", "Time"}},
        {"facebook_user_detect", detect},
        {"facebook_user_id_url", {"nicknameLink", "idLink", "Time"}},
        {"facebook_friend_member", {"Share link", "Account", "Home page", "Time"}},
        {"facebook_comment_member", member},
        {"facebook_like_member", member},
        {"facebook_share_member", {"Share link", "Group Link", "Time"}},
        {"facebook_group_member",
         {"Home page", "Home Page Link", "Account", "Target user homepage", "Join Group", "Time"}},
        {"facebook_group_search", {"Keyword", "Name", "Website", "Info", "Info", "Info", "Description", "Time"}},
        {"facebook_page_search", {"Keyword", "Name", "Website", "Info", "Description", "Time"}},
        {"facebook_comment_content",
         {"Share link", "Account", "Target user homepage", "Comment content", "Comment image ID", "Comment image",
          "Phone", "WhatsApp Link", "Email", "Time"}},
        {"facebook_page_contact",
         {"Target user homepage", "Info", "Website", "WhatsApp", "Email", "TikTok", "Instagram", "Phone", "Time"}},
        {"facebook_post_contact", {"Keyword", "Release time", "Share link", "Like", "Comment", "Share", "Time"}},
        {"instagram_comment_user", member},
        {"instagram_thumb_user", member},
        {"instagram_follow_user", member},
        {"instagram_following_user", member},
        {"instagram_user_active", {"Target user homepage", "Activity", "Time"}},
        {"instagram_user_posts", {"Target user homepage", "Share link", "Time"}},
        {"instagram_user_detect", detect},
        {"instagram_user_private", {"Target user homepage", "Private", "Posts", "Follows", "Following", "Time"}},
        {"instagram_video_link", linkText},
        {"instagram_account",
         {"Keyword", "Account", "Target user homepage", "number of posts", "fan", "Private letter", "Phone", "Email",
          "Time"}},
        {"linkedin_comment_user", {"URL", "Name", "Website", "Time"}},
        {"linkedin_thumb_user", {"URL", "Name", "Website", "Time"}},
        {"linkedin_last", {"Keyword", "Account", "Phone", "Target user homepage", "Email", "Time"}},
        {"pinterest_comment_user", member},
        {"pinterest_follow_user", member},
        {"pinterest_thumb_user", member},
        {"google",
         {"Keyword", "Title", "Phone", "Home page", "Email", "WhatsApp link", "facebook", "Instagram", "Twitter", "Time"}},
        {"yandex",
         {"Keyword", "Title", "Phone", "Home page", "Email", "WhatsApp link", "facebook", "Instagram", "Twitter", "Time"}},
        {"gmap", {"Keyword", "Title", "Location", "Phone", "Home page", "Time"}},
        {"ymap", {"Keyword", "Title", "Location", "Phone", "Home page", "Time"}},
        {"whatsapp_group_valid", {"WhatsApp link", "Name", "Time"}},
        {"shopee_store_link", linkText},
        {"youtube_video_link", linkText},
        {"youtube_video_posts", linkText},
        {"youtube_comment_user", member},
        {"youtube_user_link", QStringList{"Keyword", "Phone", "Email"} + sixLinks + QStringList{"Time"}},
        {"youtube_account",
         QStringList{"Keyword", "Account", "fan", "Phone", "Target user homepage", "Email"} + sixLinks
             + QStringList{"Time"}},
        {"whatsapp_user_detect", {"Phone", "gender", "age", "avatar type", "Time"}},
        {"whatsapp_user_reg", {"Phone", "register", "avatar", "Time"}},
    };
    for (const auto &[code, heading] : cases) {
        SCOPED_TRACE(code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(code));
        ASSERT_TRUE(kind);
        EXPECT_EQ(CollectExport::header(*kind), heading);
        EXPECT_EQ(kind->exportColumns.size(), heading.size());
    }
}

} // namespace

// The account search's "Private letter" column holds, in an offered account's cell, a centred
// message button alone, with the message tip: its tap prepares a private message to the account's
// page (a relative link on Instagram's origin) and ticks no row. An account not offered has an
// empty cell, whose tap ticks the row and prepares nothing.
TEST_F(CollectKinds, TheAccountSearchMessagesFromACentredButton)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("instagram_account"));
    ASSERT_TRUE(kind);
    constexpr qint64 device = 777003;
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    const auto account = [&](int id, const char *name, bool message) {
        return QJsonObject{{"id", id},         {"uid", 1001},     {"kind", kind->code}, {"device_id", device},
                           {"at", 1000 + id},  {"create_at", 1000}, {"search", "soap"},  {"name", name},
                           {"website", "/say\"hi/"}, {"desc", ""},  {"phone", ""},      {"email", ""},
                           {"posts", 3},       {"follows", 4},    {"message", message}};
    };
    rows << account(8701, "Offered", true) << account(8702, "Closed", false);
    CollectListPage list(*kind, device);
    list.resize(1600, 500);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
    const int first = list.model()->showCheckbox() ? 1 : 0;
    const int column = first + 1 + 4; // ID, keyword, account, posts, followers, then the message
    EXPECT_EQ(list.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), S::privateMessage());
    int offered = -1;
    for (int r = 0; r < 2; ++r)
        if (list.state().items.at(r).json.value(QLatin1String("message")).toBool())
            offered = r;
    ASSERT_GE(offered, 0);
    const int closed = 1 - offered;

    const QModelIndex cell = list.model()->index(offered, column);
    EXPECT_TRUE(cell.data(Qt::DisplayRole).toString().isEmpty()) << "no text mark beside the button";
    ASSERT_EQ(SysRowDelegate::buttonsOf(cell).size(), 1);
    const std::optional<CellButton> message = cellButton(cell);
    EXPECT_EQ(message->mark, Icons::Fa::Envelope);
    EXPECT_EQ(message->tip, S::message());
    EXPECT_TRUE(message->centred);
    const QModelIndex empty = list.model()->index(closed, column);
    EXPECT_TRUE(SysRowDelegate::buttonsOf(empty).isEmpty());
    EXPECT_TRUE(empty.data(Qt::DisplayRole).toString().isEmpty());

    const auto editorOpen = [] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *editor = qobject_cast<TaskEditorPage *>(widget))
                return editor;
        return static_cast<TaskEditorPage *>(nullptr);
    };
    // The empty cell is the row's: it ticks it and prepares nothing.
    list.table()->view()->scrollTo(empty);
    QTest::mouseClick(list.table()->view()->viewport(), Qt::LeftButton, {},
                      list.table()->view()->visualRect(empty).center());
    EXPECT_TRUE(list.state().items.at(closed).selected);
    EXPECT_EQ(editorOpen(), nullptr);

    ASSERT_TRUE(tapCellButton(list.table(), cell));
    ASSERT_TRUE(waitUntil([&] { return editorOpen() != nullptr; }));
    EXPECT_FALSE(list.state().items.at(offered).selected) << "the message button does not tick the row";
    QPointer<TaskEditorPage> editor = editorOpen();
    EXPECT_EQ(editor->workingCopy().taskCmd, QLatin1String("DEZE_INSTAGRAM_MESSAGE"));
    EXPECT_EQ(editor->workingCopy().deviceId, device);
    EXPECT_EQ(editor->workingCopy().config, QStringLiteral(R"({"host":"https://www.instagram.com/say\"hi/"})"));
    Tools::closePageRoute(editor);
    ASSERT_TRUE(waitUntil([&] { return editorOpen() == nullptr; }));
}

// The message icon in a lead's link cell, behind the cell's copy icon where it has one, prepares a
// private message to the lead's profile address on the list's device, the address completed and
// written by a JSON writer; the list has no column of its own for it, and the tap ticks no row.
TEST_F(CollectKinds, LeadsTakeAMessageFromTheirLinkCell)
{
    struct Case
    {
        const char *code;
        bool copyFirst; // the cell's copy icon comes before the message icon
        const char *command;
        QString host;
    };
    const QString facebook = QStringLiteral(R"(https://www.facebook.com/say\"hi\\there)");
    const QList<Case> cases{
        {"facebook_user_id_url", true, "DEZE_FACEBOOK_MESSENGER", facebook},
        {"facebook_friend_member", true, "DEZE_FACEBOOK_MESSENGER", facebook},
        {"facebook_comment_member", true, "DEZE_FACEBOOK_MESSENGER", facebook},
        {"facebook_group_member", false, "DEZE_FACEBOOK_MESSENGER", facebook},
        // The likers' links are messaged as the back-end sent them.
        {"facebook_like_member", false, "DEZE_FACEBOOK_MESSENGER", QStringLiteral(R"(/say\"hi\\there)")},
        {"instagram_comment_user", true, "DEZE_INSTAGRAM_MESSAGE",
         QStringLiteral(R"(https://www.instagram.com/say\"hi\\there)")},
        {"pinterest_thumb_user", false, "DEZE_PINTEREST_MESSAGE",
         QStringLiteral(R"(https://www.pinterest.com/say\"hi\\there)")},
    };
    // The demo catalogue has no Pinterest private message.
    server->state().tables[QStringLiteral("batch_kinds")] << QJsonObject{
        {"id", 9870}, {"cmd", "DEZE_PINTEREST_MESSAGE"}, {"name", "Pinterest private message"}, {"desc", ""},
        {"target", 15}, {"available", true}, {"robot", false},                   {"extra", "[]"}};
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    int id = 8600;
    qint64 device = 70;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        EXPECT_FALSE(kind->rowMessage);
        ++device;
        rows << QJsonObject{{"id", ++id},       {"uid", 1001},        {"kind", kind->code}, {"device_id", device},
                            {"at", 1000},       {"create_at", 1000},  {"search", "s"},      {"account", "Lead"},
                            {"website", R"(/say"hi\there)"}, {"desc", ""}, {"join", ""}};
        CollectListPage list(*kind, device);
        list.resize(1400, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        // ID and the kind's own columns, nothing more.
        EXPECT_EQ(list.model()->columnCount(), first + 1 + kind->columns.size());
        // ID, the first column, then the link.
        const QModelIndex index = list.model()->index(0, first + 2);
        const int which = c.copyFirst ? 1 : 0;
        ASSERT_EQ(SysRowDelegate::buttonsOf(index).size(), which + 1);
        if (c.copyFirst)
            EXPECT_TRUE(cellButton(index, 0)->copies);
        const std::optional<CellButton> message = cellButton(index, which);
        ASSERT_TRUE(message);
        EXPECT_FALSE(message->copies);
        EXPECT_EQ(message->mark, Icons::Fa::Envelope);
        EXPECT_EQ(message->tip, S::message());
        ASSERT_TRUE(tapCellButton(list.table(), index, which));
        const auto editorOpen = [] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *editor = qobject_cast<TaskEditorPage *>(widget))
                    return editor;
            return static_cast<TaskEditorPage *>(nullptr);
        };
        ASSERT_TRUE(waitUntil([&] { return editorOpen() != nullptr; }));
        EXPECT_FALSE(list.state().items.at(0).selected) << "the message icon does not tick the row";
        QPointer<TaskEditorPage> editor = editorOpen();
        EXPECT_EQ(editor->workingCopy().taskCmd, QLatin1String(c.command));
        EXPECT_EQ(editor->workingCopy().deviceId, device);
        EXPECT_EQ(editor->workingCopy().config, QStringLiteral(R"({"host":"%1"})").arg(c.host));
        ASSERT_NE(editor->parentWidget(), nullptr);
        EXPECT_EQ(editor->parentWidget()->objectName(), QStringLiteral("pageRoute")) << "the editor opens as a page";
        Tools::closePageRoute(editor);
        ASSERT_TRUE(waitUntil([&] { return editorOpen() == nullptr; }));
    }
}

// The router's collection rows are read from the kinds: the segment (the code unless the kind
// names one), the route page, the hub and its key; a phone's kind stands below its hub only, and
// one without a hub has no row (a phone's page opens it).
TEST(CollectRoutes, RowsFollowTheKinds)
{
    struct Case
    {
        const char *segment;
        const char *screen;
        const char *hub;
        bool onDevice;
        const char *hubKey;
    };
    const Case cases[] = {
        {"facebook_user_info", "BrowserFacebookUserInfoPage", "facebook", true, ""},
        {"tiktok_account_search", "BrowserTiktokAccountSearchPage", "tiktok", true, ""},
        {"google_map_detail", "BrowserGoogleMapDetailPage", "browser", true, ""},
        {"whatsapp_group_invalid", "BrowserWhatsappGroupInvalidPage", "browser", true, ""},
        {"thread_last_search", "BrowserThreadLastSearchPage", "threads", true, ""},
        {"whatsapp_user_reg", "BrowserWhatsAppUserRegPage", "whatsapp", true, ""},
        {"instagram_account_search", "BrowserInstagramAccountSearchPage", "", true, ""},
        {"android_shopee_store_link", "AndroidShopeeStoreLinkPage", "browser", false, "b_android"},
    };
    const QList<CollectionJob> &jobs = collectionJobs();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.segment);
        const auto found = std::find_if(jobs.cbegin(), jobs.cend(),
                                        [&](const CollectionJob &job) { return job.segment == QLatin1String(c.segment); });
        ASSERT_NE(found, jobs.cend());
        EXPECT_EQ(found->screen, QLatin1String(c.screen));
        EXPECT_EQ(found->hub, QLatin1String(c.hub));
        EXPECT_EQ(found->onDevice, c.onDevice);
        EXPECT_EQ(found->hubKey, QLatin1String(c.hubKey));
    }
    QSet<QString> segments;
    for (const CollectionJob &job : jobs) {
        SCOPED_TRACE(job.segment.toStdString());
        EXPECT_NE(job.screen, QStringLiteral("AndroidTiktokSendableUserPage"));
        EXPECT_FALSE(segments.contains(job.segment)) << "one row per segment";
        segments.insert(job.segment);
    }
}

// Every collection row of the router (below a device and below its hub) names the route page of a
// kind of the table, so no collection tile or hub card lands on the placeholder.
TEST_F(CollectKinds, EveryRouteRowOpensAKindsPage)
{
    ScreenRegistry &registry = collectScreens;
    for (const CollectionJob &job : collectionJobs()) {
        SCOPED_TRACE(job.segment.toStdString());
        // The phones' store-link list is a screen of the phones' lead lists, not of this table.
        if (job.screen == QLatin1String("AndroidShopeeStoreLinkPage"))
            continue;
        EXPECT_TRUE(registry.contains(job.screen));
        RouteState state;
        state.arguments = {{QStringLiteral("deviceId"), qint64(0)}};
        std::unique_ptr<QWidget> page(registry.build(job.screen, state));
        EXPECT_NE(qobject_cast<CollectShellPage *>(page.get()), nullptr);
    }
}
