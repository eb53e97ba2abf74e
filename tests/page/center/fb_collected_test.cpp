// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/sys_row_delegate.h"
#include "model/browser_model.h"
#include "page/center/facebook/fb_collected_page.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/xlsx_reader.h"

#include <generated/l10n.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using Act = FbCollectedKind::Act;

class FbCollected : public CenterScreenTest<FbCollectedPage>
{
protected:
    void SetUp() override
    {
        CenterScreenTest::SetUp();
        FbCollectedPage::setSavePath([this](QWidget *, const QString &proposed) -> QCoro::Task<QString> {
            proposedNames << proposed;
            co_return QString(chosenPath); // a copy: QCoro's co_return moves from a named value
        });
        FbCollectedPage::setOpenFile([this](const QString &path) { opened << path; });
        FbCollectedPage::setAskLabel([this](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return typedLabel; });
    }

    QList<QJsonObject> &rows(const char *table) { return server->state().tables[QString::fromLatin1(table)]; }

    void seedGroups(int count, qint64 device = 301)
    {
        rows("fb_groups").clear();
        for (int i = 1; i <= count; ++i)
            rows("fb_groups") << QJsonObject{{"id", i},          {"uid", 1001},
                                             {"device_id", device}, {"name", QStringLiteral("g%1").arg(i)},
                                             {"group_id", QStringLiteral("77%1").arg(i)},
                                             {"avatar", ""},     {"at", i == 1 ? 0 : 1767225600 + i},
                                             {"tag", ""}};
    }

    void open(FbCollectedKind kind, qint64 device, int shown)
    {
        page = std::make_unique<FbCollectedPage>(std::move(kind), device);
        QSignalSpy redrawn(page->list()->model(), &QAbstractItemModel::modelReset);
        page->resize(1200, 700);
        page->show();
        // The first load has been answered: the table holds its rows (or shows none).
        ASSERT_TRUE(waitUntil([&] {
            return !redrawn.isEmpty() && page->list()->state().items.size() == shown;
        }));
    }

    // An export may end before the call returns (a small workbook is written before the page
    // awaits it), so the spy's count is waited for, not a further signal.
    bool exportEnded(const QSignalSpy &spy)
    {
        return waitUntil([&] { return !spy.isEmpty(); }, std::chrono::seconds(30));
    }

    void tick(std::initializer_list<int> at)
    {
        for (int i : at)
            page->list()->state().items[i].selected = true;
    }

    void confirmDelete()
    {
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
        ConfirmDialog::current(page.get())->yesButton()->click();
    }

    QList<QStringList> readBook(const QString &path)
    {
        QList<QStringList> out;
        XlsxReader reader;
        EXPECT_TRUE(reader.read(path, [&](int, qint64, const QStringList &cells) {
            out << cells;
            return true;
        })) << reader.error().toStdString();
        return out;
    }

    QTemporaryDir dir;
    QString chosenPath;
    QStringList proposedNames;
    QStringList opened;
    std::optional<QString> typedLabel;
};

TEST_F(FbCollected, CompanyGroupsPageLabelAndDelete)
{
    BrowserModel device;
    device.id = 301;
    device.name = QStringLiteral("Shop FB");
    Boxes::browsers().put(301, device);
    seedGroups(101);
    open(FbCollectedKind::allGroups(), 0, 50);
    EXPECT_EQ(page->list()->state().pageCount, 3) << "101 groups are 3 pages of 50";
    EXPECT_EQ(page->list()->state().total, 101);
    SysRowsModel<CollectRow> *model = page->list()->model();
    // The device's name from the stored devices; the time "--" for 0.
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("Shop FB"));
    EXPECT_EQ(model->index(0, 7).data().toString(), QStringLiteral("--"));
    ASSERT_TRUE(page->actionButton(Act::Export));
    EXPECT_FALSE(page->actionButton(Act::ManageAll));

    // Nothing ticked: a warning and no call.
    page->changeLabel();
    page->remove();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.count(S::operateSel()) == 2; }));

    // Cancelled or empty label: nothing sent; a label of blanks goes as typed.
    tick({0, 2});
    typedLabel.reset();
    page->changeLabel();
    typedLabel = QString();
    page->changeLabel();
    QTest::qWait(50);
    EXPECT_TRUE(posts(QStringLiteral("/robot_browser_op/facebook_group/tag")).isEmpty());
    typedLabel = QStringLiteral("  ");
    page->changeLabel();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/robot_browser_op/facebook_group/tag")).size() == 1; }));
    const QJsonObject body = QJsonDocument::fromJson(posts(QStringLiteral("/robot_browser_op/facebook_group/tag")).first()).object();
    EXPECT_EQ(body.value("ids").toArray(), (QJsonArray{1, 3}));
    EXPECT_EQ(body.value("tag").toString(), QStringLiteral("  "));
    // The list is read again, so it shows the label and no ticks.
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.value(0).text("tag") == QStringLiteral("  "); }));
    EXPECT_FALSE(page->list()->state().items.value(0).selected);

    // Delete asks first; the rows go at once and the total stays until the next load.
    tick({0, 1, 2});
    page->remove();
    confirmDelete();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 47; }));
    EXPECT_EQ(page->list()->state().total, 101);
    EXPECT_EQ(QJsonDocument::fromJson(posts(QStringLiteral("/robot_browser_op/facebook_group_del")).value(0))
                  .object().value("ids").toArray(),
              (QJsonArray{1, 2, 3}));
    EXPECT_EQ(rows("fb_groups").size(), 98);

    // A refused delete leaves the rows.
    server->setFault(QStringLiteral("POST /robot_browser_op/facebook_group_del"), Standin::Fault::envelope(500, "busy"));
    tick({0});
    page->remove();
    confirmDelete();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("busy")); }));
    EXPECT_EQ(page->list()->state().items.size(), 47);
}

TEST_F(FbCollected, LanguageSwitchRetitlesTheOpenLabelDialogAndKeepsTheTicks)
{
    seedGroups(3);
    open(FbCollectedKind::allGroups(), 0, 3);
    FbCollectedPage::setAskLabel({}); // the screen's own dialog
    tick({1});
    page->changeLabel();
    PromptDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->window()->findChild<PromptDialog *>()) != nullptr; }));
    auto *heading = dialog->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), QStringLiteral("Label"));

    // Switched while the dialog is open: the dialog, the bar and the table speak the new
    // language, and the ticked row stays ticked.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_NE(S::label(), QStringLiteral("Label"));
    EXPECT_EQ(heading->text(), S::label());
    EXPECT_EQ(page->actionButton(Act::Label)->text(), S::labelChange());
    EXPECT_EQ(page->list()->model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), S::name());
    EXPECT_TRUE(page->list()->state().items.value(1).selected);
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(heading->text(), QStringLiteral("Label"));

    // Cancelled: nothing is sent and the tick stays.
    dialog->cancelButton()->click();
    QTest::qWait(50);
    EXPECT_TRUE(posts(QStringLiteral("/robot_browser_op/facebook_group/tag")).isEmpty());
    EXPECT_TRUE(page->list()->state().items.value(1).selected);
}

TEST_F(FbCollected, CompanyGroupExportWritesEveryPageAndStopsAtAFailure)
{
    seedGroups(1500);
    open(FbCollectedKind::allGroups(), 0, 50);

    // Upper-case XLSX is no ending of its own: ".xlsx" goes after it.
    chosenPath = dir.filePath(QStringLiteral("all.XLSX"));
    QSignalSpy done(page.get(), &FbCollectedPage::exported);
    page->exportRows();
    ASSERT_TRUE(exportEnded(done));
    EXPECT_TRUE(done.first().first().toBool());
    EXPECT_EQ(proposedNames.value(0), QStringLiteral("group.xlsx"));
    const QString written = dir.filePath(QStringLiteral("all.XLSX.xlsx"));
    EXPECT_EQ(opened, QStringList{written});
    const QList<QStringList> book = readBook(written);
    ASSERT_EQ(book.size(), 1501) << "the heading and every group of both pages";
    EXPECT_EQ(book.first(), (QStringList{S::name(), S::label(), S::groupLink(), S::time()}));
    EXPECT_EQ(book.at(1).value(0), QStringLiteral("g1"));
    EXPECT_EQ(book.at(1).value(2), QStringLiteral("https://www.facebook.com/groups/771"));
    EXPECT_EQ(book.at(1).value(3), QString()) << "a time of 0 is an empty cell";
    EXPECT_FALSE(book.at(2).value(3).isEmpty());
    EXPECT_TRUE(toasts.texts.contains(S::success()));

    // The second page fails: no workbook, and the failure is told. (The pages read above were
    // stored for 20 minutes; these are asked afresh.)
    Boxes::responseCache().clear();
    chosenPath = dir.filePath(QStringLiteral("broken.xlsx"));
    server->setFault(QStringLiteral("GET /robot_browser_op/facebook_group_all_page2/<page>/<size>"),
                     Standin::Fault::envelope(500, "page lost").afterRequests(1));
    done.clear();
    page->exportRows();
    ASSERT_TRUE(exportEnded(done));
    EXPECT_FALSE(done.first().first().toBool());
    EXPECT_FALSE(QFile::exists(chosenPath));
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("page lost")));

    // No groups: a warning and no file.
    server->clearFaults();
    rows("fb_groups").clear();
    Boxes::responseCache().clear();
    chosenPath = dir.filePath(QStringLiteral("none.xlsx"));
    done.clear();
    page->exportRows();
    ASSERT_TRUE(exportEnded(done));
    EXPECT_FALSE(QFile::exists(chosenPath));
    EXPECT_TRUE(toasts.texts.contains(S::dataNoData()));

    // A cancelled save dialog does nothing.
    chosenPath.clear();
    const int before = int(server->requests().size());
    page->exportRows();
    QTest::qWait(50);
    EXPECT_EQ(int(server->requests().size()), before);
}

TEST_F(FbCollected, CompanyListsOfChatsPagesAndFriends)
{
    open(FbCollectedKind::allGroupChats(), 0, 2);
    EXPECT_EQ(page->list()->model()->index(0, 4).data().toString(), QStringLiteral("Gardening Club"));
    page->sync();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));

    open(FbCollectedKind::allPages(), 0, 2);
    EXPECT_EQ(page->list()->model()->index(0, 6).data().toString(), QStringLiteral("61550000001"));

    // Friends: 300 a page, never from the cache, deleted through their own route.
    open(FbCollectedKind::allFriends(), 0, 2);
    EXPECT_EQ(page->list()->state().pageSize, 300);
    tick({1});
    page->remove();
    confirmDelete();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(posts(QStringLiteral("/robot_browser_op/facebook_friend_del")).value(0))
                  .object().value("ids").toArray(),
              QJsonArray{2});
    EXPECT_EQ(rows("fb_friends").size(), 1);
}

TEST_F(FbCollected, DeviceListsSyncOnTheDeviceAndExport)
{
    open(FbCollectedKind::groups(), 301, 2);
    EXPECT_EQ(page->list()->state().pageCount, 1);
    EXPECT_EQ(page->actionButton(Act::Export), page->list()->actionButtons().value(0));
    EXPECT_EQ(page->actionButton(Act::ManageAll), page->list()->actionButtons().value(1));

    page->sync();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::c11()); }));
    const QJsonObject queued = QJsonDocument::fromJson(posts(QStringLiteral("/task/deze/browser_add")).value(0)).object();
    EXPECT_EQ(queued.value("browser_id").toInteger(), 301);
    EXPECT_EQ(queued.value("task_name").toString(), QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP"));
    EXPECT_EQ(queued.value("title").toString(), QStringLiteral("同步FB小组信息"));
    EXPECT_EQ(queued.value("config").toString(), QStringLiteral("{}"));

    chosenPath = dir.filePath(QStringLiteral("device"));
    QSignalSpy done(page.get(), &FbCollectedPage::exported);
    page->exportRows();
    ASSERT_TRUE(exportEnded(done));
    EXPECT_EQ(proposedNames.value(0), QStringLiteral("group_301.xlsx"));
    EXPECT_EQ(readBook(dir.filePath(QStringLiteral("device.xlsx"))).size(), 3);

    // A device without friends still exports the heading.
    open(FbCollectedKind::friends(), 302, 0);
    EXPECT_TRUE(page->list()->table()->isShowingEmptyState());
    EXPECT_EQ(page->actionButton(Act::Export), page->list()->actionButtons().value(3));
    chosenPath = dir.filePath(QStringLiteral("friends.xlsx"));
    QSignalSpy friendsDone(page.get(), &FbCollectedPage::exported);
    page->exportRows();
    ASSERT_TRUE(exportEnded(friendsDone));
    EXPECT_EQ(proposedNames.value(1), QStringLiteral("export_302.xlsx"));
    EXPECT_EQ(readBook(chosenPath),
              (QList<QStringList>{{S::name(), S::targetHome(), S::label(), S::time()}}));

    // Posts: only Sync and Refresh.
    open(FbCollectedKind::posts(), 301, 2);
    EXPECT_EQ(page->list()->actionButtons().size(), 2);
    EXPECT_EQ(page->list()->model()->index(0, 2).data().toString(), QStringLiteral("Spring sale"));
}

// The avatars and the post's copy button are painted by the table: no widget sits over a cell. A
// tap on an avatar ticks its row; the copy button copies the share link without ticking or opening.
TEST_F(FbCollected, AvatarsAndCopyButtonsArePaintedCells)
{
    const auto noCellWidgets = [&] {
        const QAbstractItemModel *model = page->list()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (page->list()->table()->view()->indexWidget(model->index(r, c)))
                    return false;
        return true;
    };
    const auto tap = [&](QPoint at) {
        QTest::mouseClick(page->list()->table()->view()->viewport(), Qt::LeftButton, {}, at);
    };
    struct Case
    {
        FbCollectedKind kind;
        qint64 device;
        int side;
    };
    for (const Case &one : {Case{FbCollectedKind::allGroups(), 0, 30}, Case{FbCollectedKind::groups(), 301, 32}}) {
        seedGroups(2);
        open(one.kind, one.device, 2);
        SCOPED_TRACE(one.kind.screen.toStdString());
        const int column = one.device == 0 ? 3 : 2; // behind the tick, the ID and (company-wide) the device
        const QModelIndex avatar = page->list()->model()->index(1, column);
        const QVariant shown = avatar.data(SysTableModel::PictureRole);
        ASSERT_TRUE(shown.canConvert<CellPicture>());
        const CellPicture picture = shown.value<CellPicture>();
        EXPECT_TRUE(picture.round);
        EXPECT_EQ(picture.box, QSize(one.side, one.side));
        EXPECT_NE(picture.state, CellPicture::State::Failed) << "no download button on an avatar";
        EXPECT_TRUE(noCellWidgets());
        tap(page->list()->table()->view()->visualRect(avatar).center());
        EXPECT_TRUE(page->list()->state().items[1].selected);
    }

    open(FbCollectedKind::posts(), 301, 2);
    EXPECT_TRUE(noCellWidgets());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QModelIndex link = page->list()->model()->index(1, 3);
    const CellButtons copies = link.data(SysTableModel::ButtonRole).value<CellButtons>();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies.at(0).copies);
    EXPECT_EQ(copies.at(0).copied, QStringLiteral("https://www.facebook.com/posts/2"));
    const QRect button = SysRowDelegate::copyButton(page->list()->table()->view()->visualRect(link),
                                                    link.data(SysTableModel::TrailRole).toInt());
    ASSERT_GT(button.width(), 0);
    tap(button.center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.facebook.com/posts/2"));
    EXPECT_TRUE(toasts.texts.contains(S::copySuccess()));
    EXPECT_FALSE(page->list()->state().items[1].selected);
}

TEST_F(FbCollected, MarketplaceExportsEveryEnquiryOfTheDevice)
{
    rows("fb_marketplace").clear();
    for (int i = 1; i <= 1200; ++i)
        rows("fb_marketplace") << QJsonObject{{"id", i}, {"uid", 1001}, {"talk_id", 88000 + i}, {"device_id", 301},
                                              {"prodcut", "bike"}, {"link", "https://www.facebook.com/marketplace/item/1"},
                                              {"user_home", "https://www.facebook.com/u"}, {"at", 1767225600},
                                              {"username", "Ana"}};
    open(FbCollectedKind::marketplace(), 301, 50);
    EXPECT_EQ(page->list()->state().pageCount, 24) << "the chosen page of 50 is asked for";
    page->list()->pager()->setPaging(1, 24, 1200);
    page->list()->state().page = 2;
    page->list()->state().loadData(0);
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.value(0).id() == 51; }));

    chosenPath = dir.filePath(QStringLiteral("market.xlsx"));
    QSignalSpy done(page.get(), &FbCollectedPage::exported);
    page->exportRows();
    ASSERT_TRUE(exportEnded(done));
    EXPECT_EQ(proposedNames.value(0), QStringLiteral("marketplace_user.xlsx"));
    const QList<QStringList> book = readBook(chosenPath);
    ASSERT_EQ(book.size(), 1201);
    EXPECT_EQ(book.at(0).value(0), QStringLiteral("ID"));
    EXPECT_EQ(book.at(1).value(0), QStringLiteral("1")) << "the id is a number cell";
    EXPECT_EQ(book.at(1).value(1), QStringLiteral("https://www.facebook.com/messages/t/88001"));
}

} // namespace
