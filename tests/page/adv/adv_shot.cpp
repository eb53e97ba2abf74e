// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the ad module's screens in the application's window against the stand-in and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder).
// MV_SHOT_LANG picks the language.
#include "adv_demo_rows.h"
#include "hall_shot.h"
#include "kit/theme/theme.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_slot.h"
#include "kit/toast/toasts.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/adv/adv_chart_import.h"
#include "page/adv/adv_chart_list_page.h"
#include "page/adv/adv_files.h"
#include "page/adv/adv_import_progress.h"
#include "page/adv/adv_kinds.h"
#include "page/adv/adv_pages.h"
#include "page/adv/adv_pand_page.h"
#include "page/routes/screen_registry.h"
#include "routes/png_bytes.h"
#include "util/store/settings.h"
#include "util/tables/xlsx_stream.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QCryptographicHash>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Walks one window through the dashboard, the material tabs, the labels, the agent centre with an
// import, and the case images, all in a single test. Each stage goes to a location or tab, waits
// until the page reports its rows or loads, and only then saves the picture. The stages share the
// window and the server's tables: some put back what they changed, others leave rows behind that
// later ones may show. Their order is therefore part of the result.
class AdvShot : public HallTest::HallShot
{
};

// Gives the first match that is shown, or null. The waits check for null; the direct uses after a
// wait rely on the page found there still being on screen.
template<typename W>
W *visible(QWidget *root)
{
    // The material lists are templates without their own meta-object: told apart by their type.
    for (QWidget *w : root->findChildren<QWidget *>())
        if (auto *typed = dynamic_cast<W *>(w); typed && w->isVisible())
            return typed;
    return nullptr;
}

// A failed ASSERT ends the whole function, so the pictures after it are not saved.
TEST_F(AdvShot, Save)
{
    AdvDemo::seed(server->state());
    openHall();
    router->go(QStringLiteral("/adv/pand"));
    // A shown page is not enough: its first load must have been counted, or the picture could
    // catch the board without data.
    ASSERT_TRUE(waitUntil([&] {
        auto *page = visible<AdvPandPage>(view.get());
        return page && page->loads() > 0;
    }));
    save(QStringLiteral("adv_dashboard"), 600ms);
    // The start date's calendar, open: its month and day names in the interface language.
    if (auto *start = view->findChild<QDateEdit *>(QStringLiteral("advStart"))) {
        // The click lands 8 pixels from the right edge at half height, on the button that drops
        // the calendar down; a click in the text would only place the cursor.
        QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(start->width() - 8, start->height() / 2));
        ASSERT_TRUE(waitUntil([&] { return start->calendarWidget()->isVisible(); }));
        // The calendar pops up as a window of its own, so that window is saved and not the
        // application's.
        ASSERT_TRUE(MvShot::save(start->calendarWidget()->window(), QStringLiteral("adv_dashboard_calendar"), 300ms));
        start->calendarWidget()->window()->close();
    }

    // A range without rows: the value axis in whole, distinct steps.
    if (auto *page = visible<AdvPandPage>(view.get())) {
        // Each date picked brings a load of its own, and each is awaited before the next pick.
        // With a count of 1 here, the four waits end at 2, 3, 4 and 5.
        const int before = page->loads();
        // Read before the range changes, to be put back after the picture; the next stage loads
        // the board with this range again.
        const QDate start = QDate::fromString(page->startText(), Qt::ISODate);
        const QDate end = QDate::fromString(page->endText(), Qt::ISODate);
        page->pickStart(QDate(2023, 1, 1));
        ASSERT_TRUE(waitUntil([&] { return page->loads() > before; }));
        page->pickEnd(QDate(2023, 1, 2));
        ASSERT_TRUE(waitUntil([&] { return page->loads() > before + 1; }));
        save(QStringLiteral("adv_dashboard_empty"), 600ms);
        page->pickStart(start);
        ASSERT_TRUE(waitUntil([&] { return page->loads() > before + 2; }));
        page->pickEnd(end);
        ASSERT_TRUE(waitUntil([&] { return page->loads() > before + 3; }));
    }

    // A range of more rows than one answer carries.
    {
        // A reference to the server's live table, so rows added here are in its next answer. The
        // copy below keeps the demo rows for the way back.
        QList<QJsonObject> &chart = server->state().tables[QStringLiteral("adv_chart")];
        const QList<QJsonObject> demo = chart;
        QJsonObject many = demo.first();
        for (int i = 0; i < 1000; ++i) {
            // The copies differ only in their ids, 5000 to 5999, and share the day of the first
            // demo row. With the demo rows themselves the table holds more than 1000.
            many[QStringLiteral("id")] = 5000 + i;
            chart << many;
        }
        auto *page = visible<AdvPandPage>(view.get());
        const int before = page->loads();
        // No date changes here, so nothing else would make the board read the enlarged table.
        page->loadData(0);
        ASSERT_TRUE(waitUntil([&] { return page->loads() > before; }));
        save(QStringLiteral("adv_dashboard_capped"), 600ms);
        // Put back, or the statistics list further down would show the thousand copies as well.
        chart = demo;
    }

    router->go(QStringLiteral("/adv/resource"));
    // Rows and labels are counted apart; waiting for the rows alone could give a picture with the
    // labels still to come.
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvTextListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0 && list->labelLoads() > 0;
    }));
    save(QStringLiteral("adv_texts"), 600ms);
    visible<AdvResourcePage>(view.get())->chooseTab(QStringLiteral("media"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvMediaListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0;
    }));
    save(QStringLiteral("adv_media"), 600ms);
    {
        auto *media = visible<AdvMediaListPage>(view.get());
        AdvMaterialEditor *editor = media->openEditor(media->list()->state().items.first(), false, false);
        // The editor opens at once and looks its file and label up afterwards; both optionals are
        // filled only when the answers are in.
        ASSERT_TRUE(waitUntil([&] { return editor->currentFile().has_value() && editor->currentLabel().has_value(); }));
        save(QStringLiteral("adv_media_editor"), 600ms);
        // Takes the editor off again, so the list is the visible page that the next step looks
        // for. The editor pointer is not used after this.
        media->stack()->pop();
    }
    {
        // The clip's file lies on an operator's computer: its chip shows the outlined cloud.
        const QString md5 = QStringLiteral("9e107d9d372bb6826bd81d3542a419d6");
        // The file row carries the same md5 as the clip opened below, which is what ties the two
        // together. It has to be in the store before the editor looks the file up.
        server->state().store.files << QJsonObject{{"id", 871}, {"uid", 1001}, {"md5", md5}, {"name", "spring-clip.mp4"},
                                                   {"path", ""}, {"local", true}, {"save", "/home/ops/videos/spring-clip.mp4"},
                                                   {"create_at", 1767225600}, {"did", 0}, {"dtype", 0}, {"ext", "mp4"},
                                                   {"ftype", 0}, {"size", 2048}, {"update_at", 0}, {"public", false}};
        auto *media = visible<AdvMediaListPage>(view.get());
        // A copy, so the changed md5 reaches the editor but not the row in the list.
        AdvMediaModel clip = media->list()->state().items.at(1);
        clip.md5 = md5;
        AdvMaterialEditor *editor = media->openEditor(clip, false, false);
        ASSERT_TRUE(waitUntil([&] { return editor->currentFile().has_value(); }));
        save(QStringLiteral("adv_media_editor_local"), 600ms);
        media->stack()->pop();
    }
    visible<AdvResourcePage>(view.get())->chooseTab(QStringLiteral("people"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvTargetListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0 && list->labelLoads() > 0;
    }));
    {
        // The interests and behaviours stand at the table's right.
        QScrollBar *sideways = visible<AdvTargetListPage>(view.get())->list()->table()->view()->horizontalScrollBar();
        // Scrolled to the far end for this picture and back to 0 after it. If the whole table
        // fits, maximum() is 0 and nothing moves.
        sideways->setValue(sideways->maximum());
        save(QStringLiteral("adv_people"), 600ms);
        sideways->setValue(0);
    }
    {
        auto *people = visible<AdvTargetListPage>(view.get());
        AdvMaterialEditor *editor = people->openEditor(people->list()->state().items.first(), false, false);
        // People have a label to wait for here but, unlike the media above, no file.
        ASSERT_TRUE(waitUntil([&] { return editor->currentLabel().has_value(); }));
        save(QStringLiteral("adv_people_editor"), 600ms);
        people->stack()->pop();
    }
    visible<AdvResourcePage>(view.get())->chooseTab(QStringLiteral("ws"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvWsListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0 && list->labelLoads() > 0;
    }));
    save(QStringLiteral("adv_ws"), 600ms);

    router->go(QStringLiteral("/adv/resource/tags"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvLabelListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0;
    }));
    save(QStringLiteral("adv_labels"), 600ms);
    // No row is handed over, so no looked-up file or label is awaited before the picture. The
    // editor is not popped either; the next location leads away from it.
    visible<AdvLabelListPage>(view.get())->openEditor(std::nullopt, true, false);
    save(QStringLiteral("adv_label_editor"), 600ms);

    router->go(QStringLiteral("/adv/admin"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = visible<AdvAdminPage>(view.get());
        return page && !page->subs().isEmpty();
    }));
    save(QStringLiteral("adv_admin"), 600ms);
    // Chosen by id, without a click on the row; the statistics list appears only after this.
    visible<AdvAdminPage>(view.get())->choose(1002);
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvChartListProxyPage>(view.get());
        return list && list->model()->rowCount() > 0;
    }));
    save(QStringLiteral("adv_statistics_list"), 600ms);

    // An import on its way: the third row waits at the back-end.
    {
        QTemporaryDir folder;
        const QString book = folder.filePath(QStringLiteral("stats.xlsx"));
        XlsxStream out;
        ASSERT_TRUE(out.open(book, AdvChartImport::templateHeading(), 28));
        // The remainder keeps the day to one digit after the written 0: row 8 gets 2026-01-09 and
        // row 9 starts again at 2026-01-01.
        for (int i = 0; i < 12; ++i)
            out.addRow({QStringLiteral("Task %1").arg(i), QStringLiteral("2026-01-0%1").arg(i % 9 + 1), 12.5 + i, 1000.0 + i, 40.0, 3.0});
        // The workbook must be closed before the import reads it.
        ASSERT_TRUE(out.close());
        // The first hook answers with the book's path, so no file dialog has to be operated; the
        // other two do nothing. The path is captured by value and copied out by the coroutine.
        AdvFiles::setDesktop({[book](QWidget *) -> QCoro::Task<QString> { co_return QString(book); }, [](const QString &) {}, [](const QString &) {}});
        // Set before the import starts. The delay comes in after four requests and lasts 3
        // seconds, long enough for the two pictures of the open box.
        server->setFault(QStringLiteral("POST /adv_chart/add"), Standin::Fault::delayed(std::chrono::seconds(3)).afterRequests(4));
        auto *list = visible<AdvChartListProxyPage>(view.get());
        list->importWorkbook();
        AdvImportProgress *box = nullptr;
        // The exact count can be met only because the delay holds the import there; without it the
        // count could run past 4 between two polls. The box is searched from the window, not from
        // the list page.
        ASSERT_TRUE(waitUntil([&] {
            box = view->window()->findChild<AdvImportProgress *>();
            return box && box->done() == 4;
        }));
        save(QStringLiteral("adv_statistics_import"), 600ms);
        // A toast meanwhile shows beside the box.
        Tools::showWarnToast(QStringLiteral("Another screen's notice"), {.context = list});
        save(QStringLiteral("adv_statistics_import_toast"), 600ms);
        box->cancelButton()->click();
        // A value of 0 or more tells that the import has ended. Cancelling does not end it at
        // once, as the delayed request may still be waiting for its answer.
        ASSERT_TRUE(waitUntil([&] { return list->lastImported() >= 0; }));
        // Cleared only after the import has ended, so that the delay holds for its whole run and
        // does not touch later requests.
        server->clearFaults();
        save(QStringLiteral("adv_statistics_imported"), 200ms);
        // The folder and the book in it are deleted at the end of this block, so the hook that
        // names the book goes first.
        AdvFiles::setDesktop({});
    }

    // Two case images of the agent: pictures in the library's store.
    QList<QJsonObject> &cases = server->state().tables[QStringLiteral("adv_ins")];
    for (int i = 0; i < 2; ++i) {
        // The two images differ in red and blue, so their bytes and MD5 sums differ and they count
        // as two files. The green runs diagonally and wraps at 256: the last pixel, 159 + 99 =
        // 258, becomes 2.
        const QByteArray png = Standin::rgbPng(160, 100, [i](int x, int y) {
            return Standin::Rgb{quint8(i ? 40 : 230), quint8(x + y), quint8(i ? 200 : 90)};
        });
        // The sum of the real bytes links everything: the case row names the md5, the file row
        // with that md5 names the path, and the store holds the bytes under that path.
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
        const QString path = QStringLiteral("1001/%1/case%2.png").arg(md5).arg(i + 1);
        server->state().store.objects.insert(path, png);
        server->state().store.files << QJsonObject{{"id", 980 + i}, {"uid", 1001}, {"md5", md5}, {"name", QStringLiteral("case%1.png").arg(i + 1)},
                                                   {"path", path}, {"local", false}, {"create_at", 0}, {"did", 0}, {"dtype", 0},
                                                   {"ext", "png"}, {"ftype", 0}, {"size", png.size()}, {"update_at", 0}, {"public", false}};
        cases << QJsonObject{{"id", i + 1}, {"md5", md5}, {"create_at", 1767225600}, {"uid", 1001}};
    }
    router->go(QStringLiteral("/adv/admin/ins"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = visible<AdvInsListPage>(view.get());
        return list && list->list()->model()->rowCount() > 0;
    }));
    // A filled model says nothing about the pictures in its rows, which may still be loading.
    // There is no count to wait for here, so a fixed pause gives them time.
    MvTest::spin(std::chrono::milliseconds(1500));
    save(QStringLiteral("adv_cases_list"), 600ms);

    // The same images on the case wall, two a row.
    server->state().advins.clear();
    // The wall reads a list of its own, apart from the table behind the case list, so the md5 keys
    // are copied over. That list was emptied first, so the wait for two keys below means just
    // these two.
    for (const QJsonObject &c : std::as_const(cases))
        server->state().advins << QJsonObject{{"md5", c.value("md5")}};
    router->go(QStringLiteral("/adv/ins"));
    ASSERT_TRUE(waitUntil([&] {
        auto *wall = visible<AdvInsPage>(view.get());
        return wall && wall->keys().size() == 2;
    }));
    MvTest::spin(std::chrono::milliseconds(1500));
    save(QStringLiteral("adv_cases_wall"), 600ms);
}

} // namespace
