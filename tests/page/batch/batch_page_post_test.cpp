// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The public-page post screen against the stand-in: opened by the create control of its batch-job
// list (through the real start-up) or with what that control hands it, folders chosen per page,
// submitted, and what reached /common/betch_task checked; and its pure rules.
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "model/browser_model.h"
#include "kit/chat/ws_avatar.h"
#include "model/fbrowser_model.h"
#include "page/batch/batch_page_post.h"
#include "page/routes/navigation.h"
#include "page/timer/batch_dispatch.h"
#include "page/timer/timer_task_list_page.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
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
    // The same page held by two devices: each device posts its own folder's files.
    const QList<Betch::PageMedia> map = Batch::PagePost::publishMap(
        {{"p1", 301, "a"}, {"p1", 302, "b"}, {"p2", 301, ""}, {"p1", 301, "c"}, {"p2", 301, "d"}});
    ASSERT_EQ(map.size(), 3);
    EXPECT_EQ(map.at(0).pageId, QStringLiteral("p1"));
    EXPECT_EQ(map.at(0).deviceId, 301);
    EXPECT_EQ(map.at(0).files, (QStringList{"a", "c"}));
    EXPECT_EQ(map.at(1).deviceId, 302);
    EXPECT_EQ(map.at(2).files, QStringList{"d"});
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

    // Chooses the folder through the row's own button.
    void choose(BrowserBetchPagePostPage *page, qint64 id, const QString &path)
    {
        page->setFolderPicker([path](QWidget *) -> QCoro::Task<QString> { co_return QString(path); });
        QWidget *row = page->findChild<QWidget *>(QStringLiteral("pageRow_%1").arg(id));
        ASSERT_TRUE(row);
        row->findChild<QToolButton *>(QStringLiteral("selDirButton"))->click();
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
    ASSERT_EQ(byDevice.value(301).size(), 3);
    ASSERT_EQ(byDevice.value(302).size(), 1); // the second device's record posts its own folder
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

// A cancelled scan makes no job and takes the overlay down.
TEST_F(PagePostFrame, CancelledScanMakesNoJob)
{
    BrowserBetchPagePostPage *page = openFromList();
    ASSERT_TRUE(page);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows drawn before
        for (qint64 id : {21, 22, 23}) {
            SCOPED_TRACE(id);
            const QList<QWidget *> rows = page->findChildren<QWidget *>(QStringLiteral("pageRow_%1").arg(id));
            ASSERT_EQ(rows.size(), 1);
            const auto *avatar = rows.first()->findChild<QToolButton *>(QStringLiteral("pageAvatar"));
            ASSERT_TRUE(avatar);
            EXPECT_EQ(avatar->toolTip().toStdString(), S::openPublicPage().toStdString());
            EXPECT_EQ(rows.first()->findChild<QToolButton *>(QStringLiteral("selDirButton"))->text().toStdString(),
                      S::selDir().toStdString());
            EXPECT_EQ(rows.first()->findChild<QCheckBox *>(QStringLiteral("pageTick"))->isChecked(), id == 23);
        }
        EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("jobName"))->text(), QStringLiteral("pages"));
        EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("intervalMinutes"))->text(), QStringLiteral("45"));
        EXPECT_EQ(page->pageFolders().value(23), garage);
        EXPECT_TRUE(page->isSelected(23));
    }
    EXPECT_NE(S::openPublicPage(), QString()) << "a catalogue text, in every language";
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
        const QList<QWidget *> found = page->findChildren<QWidget *>(QStringLiteral("pageRow_%1").arg(id));
        ASSERT_EQ(found.size(), 1);
        const auto *deviceAvatar = found.first()->findChild<WsAvatar *>(QStringLiteral("deviceAvatar"));
        const auto *button = found.first()->findChild<QToolButton *>(QStringLiteral("pageAvatar"));
        ASSERT_TRUE(deviceAvatar && button);
        const auto *pagePicture = button->findChild<WsAvatar *>(QStringLiteral("pagePicture"));
        ASSERT_TRUE(pagePicture);
        EXPECT_EQ(deviceAvatar->address(), QLatin1String(deviceAddress));
        EXPECT_EQ(pagePicture->address(), QLatin1String(pageAddress));
        EXPECT_EQ(deviceAvatar->width(), 52);
        EXPECT_EQ(pagePicture->width(), 52);
        EXPECT_EQ(button->width(), 52);
        EXPECT_FALSE(pagePicture->hasPicture());
        EXPECT_EQ(deviceAvatar->toolTip(), id == 22 ? QStringLiteral("Account 302") : QStringLiteral("Account 301"));
        EXPECT_TRUE(pagePicture->testAttribute(Qt::WA_TransparentForMouseEvents)) << "a press reaches the button";
    }
    const auto *paste = page->findChild<QToolButton *>(QStringLiteral("jobNamePaste"));
    ASSERT_TRUE(paste);
    EXPECT_EQ(paste->toolTip(), QStringLiteral("Paste"));
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(paste->toolTip(), S::paste());
    EXPECT_NE(paste->toolTip(), QStringLiteral("Paste"));
}

} // namespace
