// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The public-page post screen against the stand-in: opened by the create control of its batch-job
// list (through the real start-up) or with what that control hands it, folders chosen per page,
// submitted, and what reached /common/betch_task checked; its painted rows clicked where the
// delegate draws their parts; and its pure rules.
#include "../bizapi/painted_rows.h"
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "language_switch.h"
#include "hall_fixture.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "page/batch/batch_page_post.h"
#include "page/batch/batch_page_post_delegate.h"
#include "page/routes/navigation.h"
#include "page/timer/batch_dispatch.h"
#include "page/timer/timer_task_list_page.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

namespace {

TEST(PagePostRules, MapKeepsEachDeviceAndDropsEmptyDigests)
{
    using Batch::PagePost::Registered;
    // The same page held by two devices: one entry, whose files the first record's device posts.
    const QList<Betch::PageMedia> map = Batch::PagePost::publishMap(
        {{"p1", 301, "a"}, {"p1", 302, "b"}, {"p2", 302, ""}, {"p1", 301, "c"}, {"p2", 301, "d"}});
    ASSERT_EQ(map.size(), 2);
    EXPECT_EQ(map.at(0).pageId, QStringLiteral("p1"));
    EXPECT_EQ(map.at(0).deviceId, 301);
    EXPECT_EQ(map.at(0).files, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(map.at(1).pageId, QStringLiteral("p2"));
    EXPECT_EQ(map.at(1).deviceId, 301); // the record without a digest brought the page nothing
    EXPECT_EQ(map.at(1).files, QStringList{"d"});
    EXPECT_TRUE(Batch::PagePost::publishMap({{"p", 1, ""}}).isEmpty());
}

TEST(PagePostRules, IntervalsAndAddresses)
{
    const QList<std::pair<const char *, qint64>> intervals{{"", 1440}, {"abc", 1440}, {"60", 60}, {"0", 0}, {"-5", 0}};
    for (const auto &[text, minutes] : intervals)
        EXPECT_EQ(Batch::PagePost::intervalOf(QLatin1String(text)), minutes) << text;
    EXPECT_EQ(Batch::PagePost::pageAddress(QStringLiteral("1000123")),
              QStringLiteral("https://www.facebook.com/profile.php?id=1000123"));
    for (const char *bad : {"", "1&next=evil", "../x", "1 2", "javascript:alert(1)"})
        EXPECT_TRUE(Batch::PagePost::pageAddress(QLatin1String(bad)).isEmpty()) << bad;
}

// The accounts in the client's box, two of them hosted here, and their pages on the stand-in, on
// either fixture.
template<typename Fixture>
class PagePostFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        QList<qint64> ids;
        for (qint64 id : {301, 302, 303}) {
            BrowserModel b;
            b.id = id;
            b.uid = 1001;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.name = QStringLiteral("Device %1").arg(id);
            b.nick = QStringLiteral("Account %1").arg(id);
            b.target = 2;
            MvTest::store().browser->putRecord(QString::number(id), b);
            ids << id;
        }
        Settings::browserIds.set(ids);
        // 301 and 302 are hosted here, 303 elsewhere.
        for (const char *uuid : {"b-301", "b-302"}) {
            FBrowserModel p;
            p.uuid = QLatin1String(uuid);
            FBrowserModelExt::save(p);
        }
        QList<QJsonObject> &pages = this->backEnd().state().tables[QStringLiteral("fb_pages")];
        pages.clear();
        const auto page = [](qint64 id, qint64 device, const char *pid, const char *name, const char *tag) {
            return QJsonObject{{"id", id},     {"uid", 1001}, {"device_id", device}, {"name", name},
                               {"page_id", pid}, {"avatar", ""}, {"at", 1767225600},   {"tag", tag}};
        };
        pages << page(21, 301, "9001", "Bakery", "food") << page(22, 302, "9001", "Bakery", "food")
              << page(23, 301, "9002", "Garage", "cars") << page(24, 303, "9003", "Remote", "food");
        this->watchToasts();
        ASSERT_TRUE(dir.isValid());
    }

    BrowserBetchPagePostPage *openFromList()
    {
        const QString command = QStringLiteral("DEZE_FACEBOOK_PAGE_POST");
        if constexpr (std::is_base_of_v<BatchTest::FrameFixture, Fixture>) {
            // What the create control of the job list hands the screen, as the product registers it.
            const std::optional<BatchDispatch::Launch> launch = BatchDispatch::createScreen(command);
            EXPECT_TRUE(launch && launch->screen == QLatin1String("BrowserBetchPagePostPage"));
            if (!launch)
                return nullptr;
            auto *built = new BrowserBetchPagePostPage(Batch::openingOf(launch->arguments).command, this->view.get());
            this->view->layout()->addWidget(built);
            built->show();
        } else {
            Navigation::go(QStringLiteral("/timerTask/") + command);
            TimerTaskListPage *list = nullptr;
            EXPECT_TRUE(this->waitUntil(
                [&] { return (list = this->view->template findChild<TimerTaskListPage *>()) && list->isVisible(); }));
            if (!list)
                return nullptr;
            for (QToolButton *button : list->template findChildren<QToolButton *>())
                if (button->text() == S::betchTaskAdd() && button->isVisible()) {
                    button->click();
                    break;
                }
        }
        BrowserBetchPagePostPage *page = nullptr;
        EXPECT_TRUE(this->waitUntil([&] {
            page = this->view->template findChild<BrowserBetchPagePostPage *>();
            return page && page->isVisible() && page->kindLoaded() && page->pagesLoaded();
        }));
        return page;
    }

    QString folder(const char *name, const QStringList &files)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QDir().mkpath(path);
        for (const QString &f : files) {
            QFile file(path + QLatin1Char('/') + f);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(f.toUtf8()); // each file its own content, so its own digest
        }
        return path;
    }

    // The painted rows: a page's record as the list's model holds it, how many rows show it, and
    // where its parts lie in the view.
    static QListView *rowsView(BrowserBetchPagePostPage *page) { return page->pageList()->view(); }
    static const Batch::PagePost::Row *rowOf(BrowserBetchPagePostPage *page, qint64 id)
    {
        const CardList<Batch::PagePost::Row> *list = page->pageList();
        return list->model()->at(list->model()->rowOf(QString::number(id)));
    }
    static qsizetype rowsShowing(BrowserBetchPagePostPage *page, qint64 id)
    {
        return page->pageList()->model()->keys().count(QString::number(id));
    }
    static PagePostRowLayout layoutOf(BrowserBetchPagePostPage *page, qint64 id)
    {
        const Batch::PagePost::Row *row = rowOf(page, id);
        const QRect rect = PaintedRows::rectOf(rowsView(page), QString::number(id));
        return row && !rect.isEmpty() ? PagePostRowLayout::of(rect, *row) : PagePostRowLayout{};
    }
    // A click in the middle of the part of the page's row, as the operator makes it.
    static void clickPart(BrowserBetchPagePostPage *page, qint64 id, PagePostPart part)
    {
        const QRect target = layoutOf(page, id).rectOf(part);
        ASSERT_FALSE(target.isEmpty()) << "row " << id << " shows no such part";
        PaintedRows::click(rowsView(page), target.center());
    }

    // Chooses the folder through the row's own button.
    void choose(BrowserBetchPagePostPage *page, qint64 id, const QString &path)
    {
        page->setFolderPicker([path](QWidget *) -> QCoro::Task<QString> { co_return QString(path); });
        ASSERT_TRUE(rowOf(page, id));
        ASSERT_NO_FATAL_FAILURE(clickPart(page, id, PagePostPart::ChooseFolder));
    }

    void submitAndWait(BrowserBetchPagePostPage *page)
    {
        bool ended = false;
        // Heard only during this wait: the flag is this call's own.
        const QMetaObject::Connection heard =
            QObject::connect(page, &BrowserBetchPagePostPage::submitEnded, page, [&ended] { ended = true; });
        page->findChild<QToolButton *>(QStringLiteral("submitButton"))->click();
        const bool done = this->waitUntil([&] { return ended; });
        QObject::disconnect(heard);
        ASSERT_TRUE(done);
    }

    QTemporaryDir dir;
};

// The screen reached from its job list through the real start-up.
using PagePostScreen = PagePostFixture<BatchTest::ScreenFixture>;
// The screen built as the product registers it, without the start-up.
using PagePostFrame = PagePostFixture<BatchTest::FrameFixture>;

// The pages of devices hosted here, the tag menu's filter, the folders kept in the settings box,
// the refusals, and a job of one task per page, device and media file.
TEST_F(PagePostScreen, PostsEachFolderOnItsPage)
{
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    QList<qint64> listed;
    for (const FacebookPageModel &p : page->pages())
        listed << p.id;
    EXPECT_EQ(listed, (QList<qint64>{21, 22, 23})); // 24's device is not on this computer
    EXPECT_EQ(page->pageTags(), (QStringList{"food", "cars"}));

    page->chooseTag(QStringLiteral("cars"));
    ASSERT_TRUE(waitUntil([&] { return page->pages().size() == 1; }));
    page->chooseTag(QString());
    ASSERT_TRUE(waitUntil([&] { return page->pages().size() == 3; }));

    // A ticked page without a folder: incomplete.
    page->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("pages"));
    page->setSelected(21, true);
    submitAndWait(page);
    EXPECT_EQ(toasts.texts.value(toasts.texts.size() - 1), S::pifm());

    // Only GIFs and texts: nothing to publish, no job.
    choose(page, 21, folder("gifs", {"a.gif", "b.txt"}));
    submitAndWait(page);
    EXPECT_EQ(toasts.texts.value(toasts.texts.size() - 1), S::noPubFile());
    EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/timer_task/add")).isEmpty()
                || postedTasks().isEmpty());

    const QString bakery = folder("bakery", {"one.JPG", "two.mp4", "three.png", "note.txt"});
    folder("bakery/sub", {"deep.png"});
    choose(page, 21, bakery);
    EXPECT_EQ(Settings::box().get(QStringLiteral("pubpage_dir_21")).toString(), bakery);
    choose(page, 22, folder("bakery2", {"other.mov"}));
    page->setSelected(22, true);
    page->findChild<QLineEdit *>(QStringLiteral("intervalMinutes"))->setText(QStringLiteral("60"));
    toasts.texts.clear();
    submitAndWait(page);
    EXPECT_EQ(toasts.texts.value(0), S::success());

    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 4);
    QMap<qint64, QList<QJsonObject>> byDevice;
    for (const QJsonObject &t : tasks)
        byDevice[t.value(QStringLiteral("device_id")).toInteger()] << t;
    // The second device's record of the same page adds its folder to the first's, posted by the first.
    ASSERT_EQ(byDevice.value(301).size(), 4);
    EXPECT_FALSE(byDevice.contains(302));
    for (const QJsonObject &t : tasks) {
        const QJsonObject c = QJsonDocument::fromJson(t.value(QStringLiteral("config")).toString().toUtf8()).object();
        EXPECT_EQ(c.value(QStringLiteral("pid")).toString(), QStringLiteral("9001"));
        EXPECT_EQ(c.value(QStringLiteral("text")).toString(), QString());
        EXPECT_EQ(c.value(QStringLiteral("url")).toString().size(), 32) << "a digest, never empty";
    }
    // Every media file registered with its local path; the sub-folder's and the text file are not.
    QStringList saved;
    for (const Standin::LoggedRequest &r : backEnd().requestsTo(QStringLiteral("/b/resource/update_ftag_save")))
        saved << QFileInfo(QJsonDocument::fromJson(r.body).object().value(QStringLiteral("save")).toString()).fileName();
    saved.sort();
    EXPECT_EQ(saved, (QStringList{"one.JPG", "other.mov", "three.png", "two.mp4"}));

    // The folder is shown again after a reload; the clear icon forgets it.
    page->loadPages(5);
    ASSERT_TRUE(waitUntil([&] { return page->pageFolders().value(21) == bakery; }));
    page->clearFolder(21);
    EXPECT_FALSE(Settings::box().contains(QStringLiteral("pubpage_dir_21")));
}

// "Batch task management" carries its mark; a cancelled scan makes no job and takes the overlay down.
TEST_F(PagePostFrame, CancelledScanMakesNoJob)
{
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    // "Batch task management" carries the layers, as in every batch screen.
    const auto mark = [page](const char *name) {
        return page->findChild<QToolButton *>(QLatin1String(name))->icon().pixmap(QSize(14, 14), 1.0).toImage();
    };
    const auto glyph = [](char32_t g) { return Icons::faIcon(g, 14, Theme::Primary).pixmap(QSize(14, 14), 1.0).toImage(); };
    EXPECT_EQ(mark("jobsButton"), glyph(Icons::Fa::LayerGroup));
    page->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("pages"));
    choose(page, 23, folder("garage", {"a.png", "b.png", "c.png"}));
    page->setSelected(23, true);
    bool ended = false;
    QObject::connect(page, &BrowserBetchPagePostPage::submitEnded, page, [&ended] { ended = true; });
    page->findChild<QToolButton *>(QStringLiteral("submitButton"))->click();
    ASSERT_TRUE(page->scanning());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("scanOverlay"))->isVisible());
    page->cancelScan();
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("scanOverlay"))->isVisible());
    EXPECT_TRUE(postedTasks().isEmpty());
}

// Switched to Chinese and back while open, every page row shows its texts in the new language (the
// page avatar's tip and the folder button among them), and what the operator set stays: the job
// name, the gap, the ticks and the chosen folders.
TEST_F(PagePostFrame, RowsFollowALanguageSwitchAndKeepWhatWasSet)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    page->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("pages"));
    page->findChild<QLineEdit *>(QStringLiteral("intervalMinutes"))->setText(QStringLiteral("45"));
    const QString garage = folder("garage", {"a.png"});
    choose(page, 23, garage);
    page->setSelected(23, true);
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (qint64 id : {21, 22, 23}) {
            SCOPED_TRACE(id);
            ASSERT_EQ(rowsShowing(page, id), 1);
            const Batch::PagePost::Row *row = rowOf(page, id);
            ASSERT_TRUE(row);
            const PagePostRowLayout layout = layoutOf(page, id);
            EXPECT_EQ(PaintedRows::tipAt(rowsView(page), layout.pagePicture.center()).toStdString(),
                      S::openPublicPage().toStdString());
            EXPECT_EQ(layout.chooseText.toStdString(), S::selDir().toStdString());
            EXPECT_EQ(row->ticked, id == 23);
        }
        EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("jobName"))->text(), QStringLiteral("pages"));
        EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("intervalMinutes"))->text(), QStringLiteral("45"));
        EXPECT_EQ(page->pageFolders().value(23), garage);
        EXPECT_TRUE(page->isSelected(23));
    }
    EXPECT_NE(S::openPublicPage(), QString()) << "a catalogue text, in every language";
}

// The tag menu, held open across a language switch, names its "every tag" entry in the new
// language; the tags are the pages' own.
TEST_F(PagePostFrame, AnOpenTagMenuFollowsALanguageSwitch)
{
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    page->findChild<QToolButton *>(QStringLiteral("tagMenuButton"))->click();
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = page->findChild<QMenu *>()) && menu->isVisible(); }));
    MvTest::afterEachSwitch([&] {
        QStringList entries = MvTest::entryTexts(menu);
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(entries.takeFirst(), S::selAll());
        entries.sort();
        EXPECT_EQ(entries, (QStringList{QStringLiteral("cars"), QStringLiteral("food")}));
    });
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("food"))
            action->trigger();
    menu->hide();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QToolButton *>(QStringLiteral("tagMenuButton"))->text() == QStringLiteral("food"); }));
}

// The back-end's texts are shown as written: the task kind's name in the title is never read as
// markup, and a tag holding "&" is offered and shown with no letter of it made a shortcut, the
// tag chosen filtering by the tag itself.
TEST_F(PagePostFrame, TheKindsNameAndTheTagsAreShownAsWritten)
{
    const QString name = QStringLiteral("<b>Page</b> & <i>posts</i>");
    bool renamed = false;
    for (const char *table : {"task_kinds", "batch_kinds"})
        for (QJsonObject &kind : backEnd().state().tables[QLatin1String(table)])
            if (kind.value(QStringLiteral("cmd")).toString() == QLatin1String("DEZE_FACEBOOK_PAGE_POST")) {
                kind.insert(QStringLiteral("name"), name);
                renamed = true;
            }
    ASSERT_TRUE(renamed);
    backEnd().state().tables[QStringLiteral("fb_pages")][2][QStringLiteral("tag")] = QStringLiteral("R&D");
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    const auto *title = page->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), name + QStringLiteral(" - ") + S::genBetchTask());

    auto *button = page->findChild<QToolButton *>(QStringLiteral("tagMenuButton"));
    button->click();
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = page->findChild<QMenu *>()) && menu->isVisible(); }));
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->data().toString() == QStringLiteral("R&D"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(QKeySequence::mnemonic(entry->text()).isEmpty()) << entry->text().toStdString();
    entry->trigger();
    menu->hide();
    ASSERT_TRUE(waitUntil([&] { return page->tagFilter() == QStringLiteral("R&D") && page->pagesLoaded(); }));
    ASSERT_TRUE(waitUntil([&] { return page->pages().size() == 1; }));
    EXPECT_EQ(page->pages().at(0).id, 23);
    EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << button->text().toStdString();
    EXPECT_FALSE(button->text().isEmpty());
}

// Each page row shows the pictures of the device's and the page's records, 52 wide, the device's
// under its account name and the page's under the tip that opens it; a record without a picture
// shows the mark. The job name's paste button is titled in the interface language.
TEST_F(PagePostFrame, RowsShowTheRecordsPicturesAndThePasteTipFollowsTheLanguage)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    std::optional<BrowserModel> device = Boxes::browsers().find(301);
    ASSERT_TRUE(device);
    device->avatar = QStringLiteral("avatar/301.png");
    MvTest::store().browser->putRecord(QStringLiteral("301"), *device);
    QList<QJsonObject> &pages = backEnd().state().tables[QStringLiteral("fb_pages")];
    pages[0][QStringLiteral("avatar")] = QStringLiteral("page/21.jpg");
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    const QList<std::tuple<qint64, const char *, const char *>> rows{
        {21, "avatar/301.png", "page/21.jpg"}, {22, "", ""}, {23, "avatar/301.png", ""}};
    for (const auto &[id, deviceAddress, pageAddress] : rows) {
        SCOPED_TRACE(id);
        ASSERT_EQ(rowsShowing(page, id), 1);
        const Batch::PagePost::Row *row = rowOf(page, id);
        const PagePostRowLayout layout = layoutOf(page, id);
        ASSERT_TRUE(row && !layout.deviceAvatar.isEmpty() && !layout.rectOf(PagePostPart::PagePicture).isEmpty());
        ASSERT_FALSE(layout.pagePicture.isEmpty());
        EXPECT_EQ(row->deviceAvatar, QLatin1String(deviceAddress));
        EXPECT_EQ(row->pageAvatar, QLatin1String(pageAddress));
        EXPECT_EQ(layout.deviceAvatar.width(), 52);
        EXPECT_EQ(layout.pagePicture.width(), 52);
        EXPECT_EQ(layout.rectOf(PagePostPart::PagePicture).width(), 52);
        EXPECT_TRUE(AvatarPictures::instance().picture(QLatin1String(pageAddress)).isNull());
        EXPECT_EQ(PaintedRows::tipAt(rowsView(page), layout.deviceAvatar.center()),
                  id == 22 ? QStringLiteral("Account 302") : QStringLiteral("Account 301"));
        EXPECT_EQ(layout.at(layout.pagePicture.center()), PagePostPart::PagePicture) << "a press reaches the button";
    }
    const auto *paste = page->findChild<QToolButton *>(QStringLiteral("jobNamePaste"));
    ASSERT_TRUE(paste);
    EXPECT_EQ(paste->toolTip(), QStringLiteral("Paste"));
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(paste->toolTip(), S::paste());
    EXPECT_NE(paste->toolTip(), QStringLiteral("Paste"));
}

// The page list is a view over a model: a click on a row's tick, on its folder's buttons and on
// the page's picture or id does what that part says, a click elsewhere on the row does nothing,
// the pointer is a hand over the parts a click works on, and a tag of no page shows the empty state.
// A name and a tag that read as markup are drawn as written.
TEST_F(PagePostFrame, ARowsPartsAnswerClicksThroughTheView)
{
    QList<QJsonObject> &records = backEnd().state().tables[QStringLiteral("fb_pages")];
    records[2][QStringLiteral("name")] = QStringLiteral("<b>Garage</b> & Co");
    records[2][QStringLiteral("tag")] = QStringLiteral("<i>cars</i>");
    Mv::Platform::PluginRegistry registry;
    auto *links = new HallTest::RecordingLinkOpener;
    registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), links);
    Platform::setRegistry(&registry);
    const auto unset = qScopeGuard([] { Platform::setRegistry(nullptr); });
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    QListView *view = rowsView(page);
    ASSERT_EQ(view->model()->rowCount(), 3);
    const auto *badge = page->findChild<QLabel *>(QStringLiteral("tickedBadge"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(layoutOf(page, 23).nameText, QStringLiteral("<b>Garage</b> & Co"));
    EXPECT_EQ(layoutOf(page, 23).chipText, QStringLiteral("<i>cars</i>"));

    ASSERT_NO_FATAL_FAILURE(clickPart(page, 22, PagePostPart::Tick));
    EXPECT_TRUE(page->isSelected(22));
    EXPECT_TRUE(rowOf(page, 22)->ticked);
    EXPECT_EQ(badge->text(), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(clickPart(page, 22, PagePostPart::Tick));
    EXPECT_FALSE(page->isSelected(22));
    EXPECT_EQ(badge->text(), QStringLiteral("0"));
    PaintedRows::click(view, layoutOf(page, 22).name.center());
    EXPECT_FALSE(page->isSelected(22)) << "the name is no control";

    const QString bakery = folder("bakery", {"a.png"});
    ASSERT_NO_FATAL_FAILURE(choose(page, 21, bakery));
    EXPECT_EQ(page->pageFolders().value(21), bakery);
    EXPECT_EQ(rowOf(page, 21)->folder, bakery);
    EXPECT_EQ(Settings::box().get(QStringLiteral("pubpage_dir_21")).toString(), bakery);
    EXPECT_EQ(PaintedRows::tipAt(view, layoutOf(page, 21).folder.center()), bakery);
    ASSERT_NO_FATAL_FAILURE(clickPart(page, 21, PagePostPart::ClearFolder));
    EXPECT_FALSE(page->pageFolders().contains(21));
    EXPECT_FALSE(Settings::box().contains(QStringLiteral("pubpage_dir_21")));
    EXPECT_TRUE(layoutOf(page, 21).clear.isEmpty()) << "no clear mark without a folder";

    ASSERT_NO_FATAL_FAILURE(clickPart(page, 23, PagePostPart::PagePicture));
    ASSERT_NO_FATAL_FAILURE(clickPart(page, 21, PagePostPart::PageId));
    EXPECT_EQ(links->opened, (QStringList{"https://www.facebook.com/profile.php?id=9002",
                                          "https://www.facebook.com/profile.php?id=9001"}));

    const auto pointAt = [view](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        return view->viewport()->cursor().shape();
    };
    EXPECT_EQ(pointAt(layoutOf(page, 23).pagePicture.center()), Qt::PointingHandCursor);
    EXPECT_EQ(pointAt(layoutOf(page, 23).choose.center()), Qt::PointingHandCursor);
    EXPECT_EQ(pointAt(layoutOf(page, 23).name.center()), Qt::ArrowCursor);

    EXPECT_FALSE(page->pageList()->isShowingEmptyState());
    page->chooseTag(QStringLiteral("toys"));
    ASSERT_TRUE(waitUntil([&] { return page->pages().isEmpty(); }));
    EXPECT_TRUE(page->pageList()->isShowingEmptyState());
}

// Two thousand pages are two thousand rows of one view: the screen holds as many widgets with
// them as with none, ticking one or all of them builds none either, and the last row's tick works
// once it is scrolled into view.
TEST_F(PagePostFrame, ManyPagesMakeNoWidgetPerRow)
{
    constexpr int Many = 2000;
    QList<QJsonObject> &records = backEnd().state().tables[QStringLiteral("fb_pages")];
    records.clear();
    for (int i = 0; i < Many; ++i)
        records << QJsonObject{{"id", 1000 + i},
                               {"uid", 1001},
                               {"device_id", i % 2 ? 301 : 302},
                               {"name", QStringLiteral("Page %1").arg(i)},
                               {"page_id", QString::number(90000 + i)},
                               {"avatar", ""},
                               {"at", 1767225600},
                               {"tag", i % 10 ? "shop" : "food"}};
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pages().size(), Many);
    page->chooseTag(QStringLiteral("toys"));
    ASSERT_TRUE(waitUntil([&] { return page->pages().isEmpty(); }));
    const qsizetype withNone = page->findChildren<QWidget *>().size();
    page->chooseTag(QString());
    ASSERT_TRUE(waitUntil([&] { return page->pages().size() == Many; }));

    QListView *view = rowsView(page);
    EXPECT_EQ(view->model()->rowCount(), Many);
    EXPECT_EQ(page->findChildren<QWidget *>().size(), withNone);
    page->setSelectAll(true);
    EXPECT_TRUE(rowOf(page, 1000 + Many - 1)->ticked);
    EXPECT_EQ(page->findChildren<QWidget *>().size(), withNone);
    page->setSelectAll(false);

    const qint64 last = 1000 + Many - 1;
    const QModelIndex lastRow = view->model()->index(Many - 1, 0);
    view->scrollTo(lastRow);
    ASSERT_TRUE(waitUntil([&] { return view->viewport()->rect().contains(view->visualRect(lastRow)); }));
    ASSERT_NO_FATAL_FAILURE(clickPart(page, last, PagePostPart::Tick));
    EXPECT_TRUE(page->isSelected(last));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("tickedBadge"))->text(), QStringLiteral("1"));
    EXPECT_EQ(page->findChildren<QWidget *>().size(), withNone);
}

} // namespace
