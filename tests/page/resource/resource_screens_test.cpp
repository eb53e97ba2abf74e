// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/theme.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_slot.h"
#include "main/wiring.h"
#include "model/ftag_model.h"
#include "page/resource/file_tag_menu.h"
#include "page/resource/resource_list_page.h"
#include "page/resource/resource_previews.h"
#include "page/resource/upload_box.h"
#include "page/routes/screen_registry.h"
#include "picker_answers.h"
#include "shown_texts.h"
#include "signed_in_fixture.h"
#include "toast_log.h"
#include "upload_fixture.h"
#include "util/config/tools_paths.h"
#include "util/net/uploader.h"
#include "util/store/boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QPixmap>
#include <QScopeGuard>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace ApiTest;
using Statue = UploadBoxPage::UploadStatue;

namespace {

class ResourceScreens : public SignedIn<UploadFixture>
{
protected:
    // The server's own list, not a copy: what a test appends here is what the page is served.
    QList<QJsonObject> &library() { return server->state().store.files; }
    // The pointer goes into the server's list and holds only until that list changes, so look a
    // record up after the upload and read it before the next one. Null means that no record has
    // the digest; with several, the first is returned.
    const QJsonObject *fileWith(const QString &digest)
    {
        for (const QJsonObject &f : library())
            if (f.value(QStringLiteral("md5")).toString() == digest)
                return &f;
        return nullptr;
    }
    // A shown upload box whose picker answers with the given files instead of opening a dialog. An
    // empty list plays the cancelled dialog.
    std::unique_ptr<UploadBoxPage> box(bool cloud, const QStringList &picked)
    {
        auto page = std::make_unique<UploadBoxPage>(
            UploadBoxPage::Options{.extensions = {}, .hook = {}, .compact = false, .limitMb = 300, .cloud = cloud});
        // The list is captured by value, because the page calls the picker after this function has
        // returned.
        page->setPicker([picked](QWidget *, const QStringList &) -> QCoro::Task<QStringList> { co_return QStringList(picked); });
        // Short enough for a test, yet the 200 ms after a pick leave time to read done() and
        // picked() before the panel goes back to rest.
        page->setPauses({.afterFileMs = 20, .afterPickMs = 200});
        page->show();
        return page;
    }
    // A library record of the signed-in company: the given fields over those of a plain cloud file.
    static QJsonObject libraryRow(const QJsonObject &fields)
    {
        QJsonObject row{{QStringLiteral("uid"), 1001},        {QStringLiteral("path"), QString()},
                        {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("update_at"), 0},
                        {QStringLiteral("did"), 0},           {QStringLiteral("dtype"), 3},
                        {QStringLiteral("ftype"), 2},         {QStringLiteral("size"), 10},
                        {QStringLiteral("public"), false},    {QStringLiteral("tag"), 0},
                        {QStringLiteral("local"), false}};
        // insert() replaces the value of a key that is there and adds one that is not: a given
        // size of 3 wins over the 10 above, while id, name, ext and md5 have no default and must
        // come from the caller.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            row.insert(it.key(), it.value());
        return row;
    }
};

// Three files are picked and the store refuses the second. The counts, the toasts and the
// library's records together show that the first and third went through.
TEST_F(ResourceScreens, AFailedFileIsToldOnceAndThePickGoesOn)
{
    const QByteArray one("first file"), two("second file"), three("third file");
    const QStringList picked = {writeFile(QStringLiteral("one.txt"), one), writeFile(QStringLiteral("two.txt"), two),
                                writeFile(QStringLiteral("three.txt"), three)};
    // afterRequests(1) lets one.txt pass, so the single 503 meets two.txt and three.txt is served
    // normally again.
    Standin::Fault busy{Standin::Fault::Kind::PlainStatus, 503, QStringLiteral("busy"), {}, 1};
    server->setFault(QStringLiteral("POST /store/put"), busy.afterRequests(1));
    auto page = box(true, picked);
    // Set before the pick, since the category travels with each file's record as its tag, checked
    // below on the third file.
    page->setCategory(7021);
    MvTest::waitTask(page->pickFile());
    EXPECT_EQ(page->done(), 2);
    EXPECT_EQ(page->picked(), 3);
    EXPECT_EQ(toasts.texts.count(S::fail()), 1);
    // A file the store refused is not registered in the library either.
    EXPECT_EQ(fileWith(md5(two)), nullptr);
    const QJsonObject *third = fileWith(md5(three));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->value(QStringLiteral("tag")).toInteger(), 7021);
    EXPECT_FALSE(third->value(QStringLiteral("local")).toBool());
    // A cloud upload leaves a copy on this computer too, under the digest and the file's own name.
    // The record's save field holds that path although local is false.
    const QString copy = QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/%1/three.txt").arg(md5(three)));
    EXPECT_EQ(third->value(QStringLiteral("save")).toString(), copy);
    EXPECT_TRUE(QFile::exists(copy));
    // The pause after the pick puts the panel back to rest.
    ASSERT_TRUE(waitUntil([&] { return page->picked() == 0 && page->done() == 0; }));
    EXPECT_EQ(page->statue(), Statue::noSelect);
    EXPECT_EQ(UploadBoxPage::statueText(Statue::wattingUpload), QStringLiteral("UploadStatue.wattingUpload"));
}

// A file that cannot be read or put into the served folder is told in the interface's language,
// naming the file, folder or copy in the way.
TEST_F(ResourceScreens, AFileKeptFromTheServedFolderIsToldInTheInterfaceLanguage)
{
    // Loaded before the table of cases is built: its expected texts are looked up once, there, and
    // would otherwise be in English.
    S::load(S::localeForLang(QStringLiteral("zh")));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    // The trailing slash is needed, as digests are appended to this string directly.
    const QString files = QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/"));
    QDir().mkpath(files);

    // This file is not created, so the upload already fails at reading. The ".." stays in the
    // string, and the expected text is built from the same string.
    const QString missing = QDir(files).filePath(QStringLiteral("../gone.txt"));
    // A file where the digest's folder belongs.
    const QByteArray blockedFolder("its folder is taken");
    const QString folderPicked = writeFile(QStringLiteral("folder.txt"), blockedFolder);
    const QString folder = files + md5(blockedFolder);
    // The temporary QFile closes at the end of the statement and leaves an empty file with the
    // digest as its name, so no folder of that name can be made.
    QFile(folder).open(QIODevice::WriteOnly);
    // A folder where the copy belongs.
    const QByteArray blockedCopy("its copy is taken");
    const QString copyPicked = writeFile(QStringLiteral("copy.txt"), blockedCopy);
    const QString copy = files + md5(blockedCopy) + QStringLiteral("/copy.txt");
    // mkpath makes the digest's folder as well, so that step succeeds and only the copy itself
    // finds its place taken.
    QDir().mkpath(copy);
    // Both obstacles have fixed names in the cache folder. Left there, they would block a later
    // upload of the same bytes.
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(folder);
        QDir(copy).removeRecursively();
    });

    struct Case
    {
        const char *name;
        QString picked;
        QString told;
    } cases[] = {
        {"unreadable", missing, S::fileUnreadableAt(missing)},
        {"folder taken", folderPicked, S::xlsxFolderFailed(QDir(folder).path())},
        {"copy taken", copyPicked, S::fileNotCopiedTo(copy)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The check below compares the whole list, so a toast of the case before would fail this
        // one; it also proves that exactly one toast is shown.
        toasts.texts.clear();
        auto page = box(true, {c.picked});
        MvTest::waitTask(page->pickFile());
        EXPECT_EQ(page->done(), 0);
        EXPECT_EQ(page->statue(), Statue::fail);
        EXPECT_EQ(toasts.texts, QStringList{c.told});
    }
}

// Works by counting requests: a second upload of known bytes and a purely local one must both
// leave the number of store puts at the 1 of the first upload.
TEST_F(ResourceScreens, AKnownDigestOrALocalFileSendsNothingToTheStore)
{
    const QByteArray bytes("the same content");
    const QString first = writeFile(QStringLiteral("a.png"), bytes);
    auto cloudBox = box(true, {first});
    MvTest::waitTask(cloudBox->pickFile());
    ASSERT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/put")), 1);
    // Taken as a baseline instead of a fixed number: what matters is that the second upload asks
    // for no further credentials.
    const int credentials = countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/replace_cred")));

    // The same content under another name: the library's record is reused and re-tagged.
    const QString again = writeFile(QStringLiteral("again.png"), bytes);
    // Another name but the same bytes, hence the same digest, which is what the library is
    // searched by.
    auto second = box(true, {again});
    second->setCategory(7022);
    MvTest::waitTask(second->pickFile());
    EXPECT_EQ(second->done(), 1);
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/put")), 1);
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/replace_cred"))), credentials);
    // The record found by its digest took the new category, although nothing was sent to the
    // store.
    EXPECT_EQ(fileWith(md5(bytes))->value(QStringLiteral("tag")).toInteger(), 7022);

    // With the switch off the file is only registered, as a local file with its copy's path.
    const QByteArray local("kept on this computer");
    auto localBox = box(false, {writeFile(QStringLiteral("local.pdf"), local)});
    MvTest::waitTask(localBox->pickFile());
    // Still the 1 from the first box: the count runs over the whole test.
    EXPECT_EQ(countOf(QStringLiteral("POST"), QStringLiteral("/store/put")), 1);
    const QJsonObject *registered = fileWith(md5(local));
    ASSERT_NE(registered, nullptr);
    EXPECT_TRUE(registered->value(QStringLiteral("local")).toBool());
    EXPECT_EQ(registered->value(QStringLiteral("tag")).toInteger(), 0) << "no category chosen sends 0";
    EXPECT_TRUE(registered->value(QStringLiteral("save")).toString().endsWith(QStringLiteral("/local.pdf")));
}

// Cancels during the first of two files, and then checks that neither file left a record, a
// further request or a failure toast.
TEST_F(ResourceScreens, ProgressShowsAndATapCancelsTheWholePick)
{
    QByteArray big(3 * 1024 * 1024, 'x');
    const QStringList picked = {writeFile(QStringLiteral("big.bin"), big), writeFile(QStringLiteral("next.bin"), "next")};
    // The store holds its answer back for 1.5 s, which leaves time to find the box uploading and
    // to cancel it.
    server->setFault(QStringLiteral("POST /store/put"), Standin::Fault::delayed(std::chrono::milliseconds(1500)));
    auto page = box(true, picked);
    // tap() hands back no task to wait for, so the test follows the pick by polling the box's
    // state.
    page->tap();
    ASSERT_TRUE(waitUntil([&] { return page->statue() == Statue::uploading; }));
    // total() turns to 3 * 1024 * 1024 = 3145728 once the transfer has told its size; the cancel
    // then falls into a running upload.
    ASSERT_TRUE(waitUntil([&] { return page->total() == big.size(); }));
    // "Uploading", and under it the smaller "click to cancel", which cancels when tapped.
    EXPECT_EQ(page->notice()->text(), S::b84());
    EXPECT_TRUE(page->cancelHint()->isVisible());
    EXPECT_EQ(page->cancelHint()->text(), S::b85());
    {
        // Under the application's style sheet, which sizes both texts.
        qApp->setStyleSheet(Theme::styleSheet());
        // The style sheet belongs to the whole application, so it is taken off again before the
        // test goes on.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        EXPECT_LT(page->cancelHint()->font().pixelSize(), page->notice()->font().pixelSize());
    }
    page->cancelHint()->click();
    // The box is at rest as soon as click() returns; the counts follow a little later, which is
    // why they are waited for.
    EXPECT_EQ(page->statue(), Statue::noSelect);
    EXPECT_FALSE(page->cancelHint()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return page->picked() == 0; }));
    EXPECT_EQ(page->done(), 0);
    // The one request belongs to big.bin. A second would mean that next.bin was started after the
    // cancel.
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/replace_cred"))), 1)
        << "the next file is not tried";
    EXPECT_EQ(fileWith(md5(big)), nullptr);
    EXPECT_FALSE(toasts.texts.contains(S::fail())) << "a cancel is no failure";

    // A cancelled picker only tells so.
    auto none = box(true, {});
    MvTest::waitTask(none->pickFile());
    EXPECT_TRUE(toasts.texts.contains(S::b83()));
}

// The compact box draws a smaller ring, and keeps the cloud switch's card of the full box below it:
// the switch says where each file goes there as well.
TEST_F(ResourceScreens, TheCompactBoxKeepsItsCloudSwitch)
{
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact);
        UploadBoxPage page({.extensions = {QStringLiteral("png")}, .hook = {}, .compact = compact, .limitMb = 10, .cloud = false});
        page.show();
        const QWidget *ring = page.findChild<QWidget *>(QStringLiteral("uploadRing"));
        ASSERT_TRUE(ring);
        // This comes to 102 pixels for the compact ring and 180 for the full one, while the card
        // below is 600 wide in both.
        EXPECT_EQ(ring->width(), compact ? 2 * (45 + 6) : 2 * (80 + 10));
        const QWidget *card = page.findChild<QWidget *>(QStringLiteral("syncCloudCard"));
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->width(), 600);
        ASSERT_TRUE(page.cloudSwitch()->isVisible());
        EXPECT_FALSE(page.cloud());
        // The box was opened with cloud off, so one click must turn it on; this shows that the
        // visible switch drives cloud().
        page.cloudSwitch()->click();
        EXPECT_TRUE(page.cloud());
    }
}

// Deleting the ticked files asks first: Cancel sends nothing and keeps them; a yes deletes them
// from the library and from the list.
TEST_F(ResourceScreens, DeletingTheTickedFilesAsksFirst)
{
    for (int i = 0; i < 2; ++i)
        library() << libraryRow({{QStringLiteral("id"), 61 + i}, {QStringLiteral("name"), QStringLiteral("d%1.png").arg(i)},
                                 {QStringLiteral("ext"), QStringLiteral("png")},
                                 {QStringLiteral("md5"), md5(QByteArray::number(60 + i))}});
    ResourceListPage page;
    page.resize(1200, 700);
    page.show();
    // The rows are fetched after the page is shown, and items[0] may be read only once they are
    // there.
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    page.list()->state().items[0].selected = true;
    // Remembered by id, because after the deletion index 0 belongs to the other file.
    const qint64 ticked = page.list()->state().items[0].id;

    // Starts the removal without waiting for it, as it stops at the prompt until a button is
    // pressed. Waiting for the task first would never end, since the click comes after.
    const auto answer = [&](bool yes) {
        QCoro::Task<> removing = page.removeTicked();
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) != nullptr; }));
        QPushButton *button = yes ? ConfirmDialog::current(&page)->yesButton() : ConfirmDialog::current(&page)->cancelButton();
        button->click();
        MvTest::waitTask(std::move(removing));
    };
    // The tick outlives a cancelled prompt, so the second answer works on the same file without
    // ticking it again.
    answer(false);
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/delete"))), 0);
    EXPECT_EQ(page.list()->state().items.size(), 2);

    answer(true);
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/delete"))), 1);
    // The list catches up after the delete request, so its length is waited for.
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 1; }));
    EXPECT_NE(page.list()->state().items[0].id, ticked);
}

// One page is taken through the storage filter, the link copying and the category dialog. Request
// counts run on through the whole test, so later checks expect sums and not fresh counts.
TEST_F(ResourceScreens, ListFiltersCopiesLinksAndKeepsCategoriesOnADismissedDialog)
{
    // Stands in for the tag dialog: what is put into tags.next is the answer the page gets when it
    // next asks for tags.
    MvTest::PickerAnswers<LabelModel> tags;
    for (int i = 0; i < 4; ++i)
        library() << QJsonObject{{QStringLiteral("id"), 91 + i}, {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("name"), QStringLiteral("f%1.png").arg(i)},
                                 {QStringLiteral("ext"), QStringLiteral("png")},
                                 {QStringLiteral("md5"), md5(QByteArray::number(i))},
                                 {QStringLiteral("path"), QStringLiteral("1001/x/f.png")},
                                 {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("update_at"), 0},
                                 {QStringLiteral("did"), 0}, {QStringLiteral("dtype"), 3}, {QStringLiteral("ftype"), 2},
                                 {QStringLiteral("size"), 10}, {QStringLiteral("public"), false},
                                 {QStringLiteral("tag"), 7021}, {QStringLiteral("local"), i == 3}};
    ResourceListPage page;
    page.resize(1200, 700);
    page.show();
    // The first number of the path is the storage filter, and -1 asks for every file.
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/resource/list3/-1/-1/2/1/50")); }));
    // An answered request does not yet mean filled rows, so the items are waited for separately.
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 4; }))
        << page.list()->state().items.size() << " " << toasts.texts.join(QLatin1Char('|')).toStdString();
    // The segments as the operator presses them; the one of the filter shows pressed.
    // The name stays on one line, cut with an ellipsis where the column is short, the whole name
    // in its tip.
    const SysTableModel *table = page.list()->table()->model();
    // columns() does not count the checkbox column while the view's index does, so the name is
    // column 3 in one and 4 in the other when checkboxes are shown.
    const int nameAt = 3 + (table->showCheckbox() ? 1 : 0);
    EXPECT_EQ(table->columns().at(3).heading(), S::name());
    EXPECT_TRUE(table->columns().at(3).oneLine);
    EXPECT_FALSE(table->columns().at(3).fixedWidth) << "the name takes the free width";
    EXPECT_EQ(table->index(0, nameAt).data(Qt::ToolTipRole).toString(), QStringLiteral("f0.png"));
    EXPECT_TRUE(page.findChild<QAbstractButton *>(QStringLiteral("storage0"))->isChecked()) << "All at opening";
    page.findChild<QAbstractButton *>(QStringLiteral("storage2"))->click();
    // Of the four files only the last, i == 3, is local, so this segment leaves one row.
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 1; }));
    EXPECT_TRUE(answered(QStringLiteral("/resource/list3/1/-1/2/1/50")));
    EXPECT_TRUE(page.findChild<QAbstractButton *>(QStringLiteral("storage2"))->isChecked());
    page.findChild<QAbstractButton *>(QStringLiteral("storage0"))->click();
    EXPECT_EQ(page.storage(), -1);
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 4; }));

    // Nothing is ticked yet. No tick and two ticks each get a message of their own, as the next
    // lines show.
    MvTest::waitTask(page.copyUrl(false));
    EXPECT_EQ(toasts.texts.count(S::selectOneItem()), 1);
    page.list()->state().items[0].selected = true;
    page.list()->state().items[1].selected = true;
    MvTest::waitTask(page.copyUrl(false));
    EXPECT_EQ(toasts.texts.count(S::c53()), 1);

    // Dismissed: nothing changes. Submitted with no tag ticked: each ticked file is left without a
    // category. Submitted with a tag: each ticked file gets it.
    const qint64 first = page.list()->state().items[0].id;
    const qint64 second = page.list()->state().items[1].id;
    // No value and an empty list are different answers: the first sends no request, the second
    // sends tag 0 for each ticked file.
    tags.next = std::nullopt;
    MvTest::waitTask(page.changeCategory());
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/update_ftag/"))), 0)
        << "a dismissed dialog keeps every file's category";
    tags.next = QList<LabelModel>{};
    MvTest::waitTask(page.changeCategory());
    // One request goes out for each ticked file, not one for the pair.
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/update_ftag/"))), 2);
    EXPECT_TRUE(answered(QStringLiteral("/resource/update_ftag/%1/0").arg(first)));
    EXPECT_TRUE(answered(QStringLiteral("/resource/update_ftag/%1/0").arg(second)));
    // The reload after the change may have cleared the ticks.
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 4; }));
    page.list()->state().items[0].selected = true;
    page.list()->state().items[1].selected = true;
    LabelModel prices;
    prices.id = 7022;
    tags.next = QList<LabelModel>{prices};
    MvTest::waitTask(page.changeCategory());
    EXPECT_TRUE(answered(QStringLiteral("/resource/update_ftag/%1/7022").arg(first)));
    // Two from clearing the category and two from setting 7022.
    EXPECT_EQ(countOf(QStringLiteral("POST"), apiPath(QStringLiteral("/resource/update_ftag/"))), 4);

    // A name with characters that have a meaning in a URL. An unescaped "?" or "#" would end the
    // path early, so the expected link has %3F and %23 for them and %20 for the space.
    FileModel odd;
    odd.md5 = QStringLiteral("0123456789abcdef0123456789abcdef");
    odd.name = QStringLiteral("a b#?.png");
    EXPECT_EQ(ResourceListPage::localLink(QStringLiteral("192.168.1.5"), 18999, odd),
              QStringLiteral("http://192.168.1.5:18999/vessa/files/0123456789abcdef0123456789abcdef/a%20b%23%3F.png"));
}

// The previews: a local file's saved path first, then this computer's copy, then the media cache
// or a fetch; each picture read once, off the window's thread, and kept scaled, so that repaints
// read nothing. A gif shows its name.
TEST_F(ResourceScreens, PreviewsReadEachPictureOnceFromTheSavedPathFirst)
{
    // Saves a picture of one plain colour, so that a single pixel later tells which file was
    // shown.
    const auto picture = [&](const QString &name, const QColor &colour) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.file(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    // Puts a picture where an upload keeps its copy: server/files, then the digest, then the
    // file's name.
    const auto serverCopy = [&](const QString &digest, const QString &name, const QColor &colour) {
        const QString folder = QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/") + digest);
        QDir().mkpath(folder);
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(QDir(folder).filePath(name), "PNG"));
    };
    // The first row has both sources in different colours: red at its saved path, blue as this
    // computer's copy. Only the order of the search decides which one appears.
    const QString red = picture(QStringLiteral("saved-red.png"), Qt::red);
    const QString bothDigest = md5("both");
    serverCopy(bothDigest, QStringLiteral("both.PNG"), Qt::blue);
    const QString copyDigest = md5("copy");
    serverCopy(copyDigest, QStringLiteral("copy.jpeg"), Qt::green);
    struct Row
    {
        QString name, ext, digest, save;
        bool local;
    };
    // Three situations: both sources exist; the saved path leads nowhere and the copy must serve;
    // a gif with neither. The upper-case "PNG" and the "jpeg" ending must be taken as pictures
    // too.
    const QList<Row> rows{
        {QStringLiteral("both.PNG"), QStringLiteral("PNG"), bothDigest, red, true},
        {QStringLiteral("copy.jpeg"), QStringLiteral("jpeg"), copyDigest, files.file(QStringLiteral("gone.jpeg")), true},
        {QStringLiteral("moving.gif"), QStringLiteral("gif"), md5("gif"), QString(), false},
    };
    int id = 120;
    for (const Row &r : rows)
        library() << QJsonObject{{QStringLiteral("id"), ++id}, {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("name"), r.name}, {QStringLiteral("ext"), r.ext},
                                 {QStringLiteral("md5"), r.digest}, {QStringLiteral("path"), QStringLiteral("1001/x/") + r.name},
                                 {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("update_at"), 0},
                                 {QStringLiteral("did"), 0}, {QStringLiteral("dtype"), 3}, {QStringLiteral("ftype"), 2},
                                 {QStringLiteral("size"), 10}, {QStringLiteral("public"), false},
                                 {QStringLiteral("save"), r.save}, {QStringLiteral("local"), r.local}};
    ResourceListPage page;
    page.resize(1400, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));
    ResourcePreviews *previews = page.previews();
    // Two and not three, since the gif is shown by its name. Waiting until nothing is loading
    // keeps a late read from changing the counts below.
    ASSERT_TRUE(waitUntil([&] { return previews->kept() == 2 && !previews->loading(); }));
    // Turns the model's own column number into the one the view uses, as the checkbox column may
    // come before it.
    const int column = page.list()->model()->viewColumn(1);
    // Reads the middle pixel of the shown picture. A missing one is recorded as a failure and
    // gives an invalid colour, so no pixel is asked of an empty image.
    const auto centre = [&](int row) {
        const QPixmap shown = page.list()->model()->index(row, column).data(Qt::DecorationRole).value<QPixmap>();
        EXPECT_FALSE(shown.isNull());
        return shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    };
    EXPECT_EQ(centre(0), QColor(Qt::red)) << "the saved path before this computer's copy";
    EXPECT_EQ(centre(1), QColor(Qt::green)) << "a saved path that is not here: the copy";
    EXPECT_EQ(page.list()->model()->index(2, column).data().toString(), QStringLiteral("moving.gif"));
    // A row with a picture gives no text, so the name is not drawn beside it.
    EXPECT_EQ(page.list()->model()->index(0, column).data().toString(), QString());
    const QPixmap kept = page.list()->model()->index(0, column).data(Qt::DecorationRole).value<QPixmap>();
    // The source is 800 by 600; what is kept must already be scaled into Fit, not merely drawn
    // smaller.
    EXPECT_LE(kept.width(), ResourcePreviews::Fit.width());
    EXPECT_LE(kept.height(), ResourcePreviews::Fit.height());
    const qsizetype decoded = previews->decoded();
    EXPECT_EQ(decoded, 2);
    // repaint() paints at once, unlike update(), so all five paints are over before the counter is
    // read again.
    for (int i = 0; i < 5; ++i)
        page.list()->table()->view()->viewport()->repaint();
    EXPECT_EQ(previews->decoded(), decoded) << "a repaint reads no picture";

    // local is left unset here. The saved path leads to an existing picture, so it is missing from
    // the sources because of the file's kind and not because it cannot be found.
    FileModel cloud;
    cloud.md5 = copyDigest;
    cloud.name = QStringLiteral("copy.jpeg");
    cloud.save = red;
    EXPECT_FALSE(ResourcePreviews::localSources(cloud).contains(red)) << "a cloud file has no saved path to show";
}

// The library and its upload page follow a language switch while open, as built afresh in that
// language, and keep the chosen storage segment.
TEST_F(ResourceScreens, TheLibraryFollowsALanguageSwitch)
{
    // Both pages are built once, before the first switch, and stay open. Each language is then
    // checked against pages newly built in it, so the test needs no list of expected texts.
    ResourceListPage page;
    page.resize(1400, 700);
    page.show();
    ResourceUploadPage upload(false);
    upload.show();
    page.setStorage(1);
    // Waits until the filtered list was answered, so the segment is in force before the language
    // changes.
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/resource/list3/1/-1/2/1/50")); }));
    // English comes last, which also leaves the tests that follow in their usual language.
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        // Lets the open pages take in the new texts before they are compared.
        QCoreApplication::processEvents();
        ResourceListPage fresh;
        fresh.resize(1400, 700);
        fresh.show();
        // The fresh page needs the same segment, or the two would differ by more than their age.
        fresh.setStorage(1);
        ResourceUploadPage freshUpload(false);
        freshUpload.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(MvTest::shownTexts(&page), MvTest::shownTexts(&fresh));
        EXPECT_EQ(MvTest::shownTexts(&upload), MvTest::shownTexts(&freshUpload));
        EXPECT_EQ(page.storage(), 1);
        EXPECT_TRUE(page.findChild<QAbstractButton *>(QStringLiteral("storage2"))->isChecked());
    }
    EXPECT_TRUE(MvTest::shownTexts(&page).contains(S::local() + QLatin1Char('|')));
}

// A tag named with an "&" shows it as typed on the category button and in its menu: no keyboard
// shortcut is made of the name.
TEST_F(ResourceScreens, TagNamesShowAsTyped)
{
    FtagModel tag;
    tag.id = 7099;
    tag.uid = 1001;
    tag.name = QStringLiteral("R&D files");
    // buttonText() gets only the tag's id, so the name has to be in the box before the call.
    Boxes::ftags().put(tag.id, tag);
    const QString text = FileTagMenu::buttonText(tag.id, S::all());
    // Qt makes a shortcut of a single "&" in a button's text and draws "&&" as one. "R&D files"
    // must therefore come back as "R&&D files", which the next line undoes to get the name.
    EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty());
    EXPECT_EQ(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")), tag.name);
    // -1 stands for no chosen tag and gives the text that was passed in.
    EXPECT_EQ(FileTagMenu::buttonText(-1, S::all()), S::all());
}

// A category menu held open through a language switch shows its "no category" entry in the new
// language; the tags' names stay as written.
TEST_F(ResourceScreens, OpenCategoryMenusFollowALanguageSwitch)
{
    // Each pass of the loop ends in Chinese, and so does an early return from a failed ASSERT; the
    // guard covers both.
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    FtagModel tag;
    tag.id = 7098;
    tag.uid = 1001;
    tag.name = QStringLiteral("Invoices");
    Boxes::ftags().put(tag.id, tag);
    ResourceListPage page;
    page.resize(1400, 700);
    page.show();
    ResourceUploadPage upload(false);
    upload.show();
    struct Case
    {
        QWidget *screen;
        const char *button;
        // A function and not a text, because the entry is looked up anew after the switch; a
        // stored string would stay in the first language.
        QString (*none)();
    };
    for (const Case &c : {Case{&page, "categoryFilter", &S::selAll}, Case{&upload, "uploadCategory", &S::cate}}) {
        SCOPED_TRACE(c.button);
        // The pass before ended in Chinese, so English is loaded again before this menu opens.
        S::load(S::localeForLang(QStringLiteral("en")));
        auto *button = c.screen->findChild<QToolButton *>(QLatin1String(c.button));
        ASSERT_TRUE(button);
        button->click();
        QMenu *menu = nullptr;
        // The menu is found as the application's active popup; the screen's own members are not
        // needed for that.
        ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
        const QString english = c.none();
        EXPECT_EQ(menu->actions().first()->text(), english);
        S::load(S::localeForLang(QStringLiteral("zh")));
        // Without two different texts the next check would also pass for a menu that had not
        // changed.
        EXPECT_NE(c.none(), english);
        EXPECT_EQ(menu->actions().first()->text(), c.none());
        QStringList names;
        // Leaves out the first entry, "no category", so that only tag names are compared.
        for (QAction *action : menu->actions().mid(1))
            names << action->text();
        EXPECT_TRUE(names.contains(tag.name)) << "the tag's name stays as written";
        // Closed before the next pass, which would otherwise find this menu as the active popup.
        menu->close();
        QApplication::processEvents();
    }
}

// A local file's download shows it selected in its folder when it lies on this computer, else puts
// its stored path on the clipboard and says it cannot be found here.
TEST_F(ResourceScreens, ALocalDownloadShowsTheFileOrCopiesItsPath)
{
    QTemporaryDir here;
    ASSERT_TRUE(here.isValid());
    const QString kept = QDir(here.path()).filePath(QStringLiteral("kept.pdf"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pdf") == 3);
    file.close();
    // Neither this file nor its folder is made, so the record points to a place that this computer
    // does not have.
    const QString elsewhere = QDir(here.path()).filePath(QStringLiteral("other/gone.pdf"));
    for (const QString &saved : {kept, elsewhere})
        library() << libraryRow({{QStringLiteral("id"), saved == kept ? 81 : 82},
                                 {QStringLiteral("name"), QFileInfo(saved).fileName()},
                                 {QStringLiteral("ext"), QStringLiteral("pdf")},
                                 {QStringLiteral("md5"), md5(saved.toUtf8())}, {QStringLiteral("save"), saved},
                                 {QStringLiteral("size"), 3}, {QStringLiteral("public"), true},
                                 {QStringLiteral("local"), true}});
    ResourceListPage page;
    QStringList shown;
    // Takes the place of the file manager and notes the path it would have been given.
    page.setFileShower([&shown](const QString &path) { shown << path; });
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    // Assigns the tick on every row, so the one set for the step before is cleared as well.
    const auto tickOnly = [&page](qint64 id) {
        for (FileModel &f : page.list()->state().items)
            f.selected = f.id == id;
    };

    tickOnly(81);
    MvTest::waitTask(page.download());
    EXPECT_EQ(shown, QStringList{QFileInfo(kept).absoluteFilePath()}) << "the file itself, to be selected";
    EXPECT_FALSE(toasts.texts.contains(S::localnofound()));

    // Emptied first, so that the path found below can only come from this download.
    QGuiApplication::clipboard()->clear();
    tickOnly(82);
    MvTest::waitTask(page.download());
    // Still the one entry from the first download: the missing file is not shown.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), elsewhere);
    EXPECT_EQ(toasts.texts.count(S::localnofound()), 1);
}

// A cloud file's download says "Success" once every announced byte arrived; otherwise its overlay
// stays 3 s after the transfer ended, and a transfer cut short then tells its failure and leaves
// no file behind.
TEST_F(ResourceScreens, ACloudDownloadSucceedsOnlyWhenEveryByteArrived)
{
    const QByteArray bytes(64 * 1024, 'r');
    const QString digest = md5(bytes);
    // The same key is used for the stored object and for the record's path, which is how the
    // download finds the bytes.
    const QString key = QStringLiteral("1001/%1/report.pdf").arg(digest);
    server->state().store.objects.insert(key, bytes);
    library() << libraryRow({{QStringLiteral("id"), 84}, {QStringLiteral("name"), QStringLiteral("report.pdf")},
                             {QStringLiteral("ext"), QStringLiteral("pdf")}, {QStringLiteral("md5"), digest},
                             {QStringLiteral("path"), key}, {QStringLiteral("size"), bytes.size()}});
    ResourceListPage page;
    QTemporaryDir downloads;
    ASSERT_TRUE(downloads.isValid());
    QString folder;
    // The folder is captured by reference, so each case can choose its own without setting the
    // picker again.
    page.setFolderPicker([&folder](QWidget *) -> QCoro::Task<QString> { co_return QString(folder); });
    // What stands when the transfer has ended and the overlay's pause begins.
    struct AtPause
    {
        std::chrono::milliseconds length;
        bool overlay;
        QStringList toasts;
    };
    // Stays empty until the page reaches its pause, so the later ASSERT also proves that the pause
    // was reached.
    std::optional<AtPause> paused;
    const auto overlayShown = [] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; };
    // Replaces the real wait: it notes the asked length, the overlay and the toasts of that moment
    // and returns at once, so no case takes the 3 s.
    page.setPause([&](std::chrono::milliseconds length) -> QCoro::Task<> {
        paused = AtPause{length, overlayShown(), toasts.texts};
        co_return;
    });
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 1; }));
    page.list()->state().items[0].selected = true;

    struct Case
    {
        const char *name;
        std::optional<Standin::Fault> fault;
        bool saved, success, failed;
    };
    // Besides the two plain ends there is a third: without an announced length the file is kept,
    // but neither success nor failure is told.
    const Case cases[] = {
        {"whole", std::nullopt, true, true, false},
        {"cut short", Standin::Fault::cut(), false, false, true},
        {"no length announced", Standin::Fault::unsized(), true, false, false},
    };
    int run = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case (1, 2, 3), as a report.pdf left by the case before would
        // spoil the check for a missing file.
        folder = QDir(downloads.path()).filePath(QString::number(++run));
        ASSERT_TRUE(QDir().mkpath(folder));
        server->clearFaults();
        if (c.fault)
            server->setFault(QStringLiteral("GET /store/object/<cid>/<md5>/<name>"), *c.fault);
        toasts.texts.clear();
        paused.reset();
        MvTest::waitTask(page.download());
        ASSERT_TRUE(paused);
        EXPECT_EQ(paused->length, std::chrono::milliseconds(3000));
        EXPECT_EQ(paused->overlay, !c.success) << "the overlay stays past the transfer unless Success took its place";
        // For the transfer cut short the list is still empty at this point: its failure is told
        // only after the pause, and the count further down finds it.
        EXPECT_EQ(paused->toasts, c.success ? QStringList{S::success()} : QStringList());
        EXPECT_FALSE(overlayShown()) << "gone after its pause";
        const QString target = QDir(folder).filePath(QStringLiteral("report.pdf"));
        EXPECT_EQ(QFileInfo::exists(target), c.saved);
        if (c.saved) {
            QFile saved(target);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            // Compares the content and not just the presence, so a shortened file would not pass.
            EXPECT_EQ(saved.readAll(), bytes);
        }
        // No partial file may remain, whether the transfer was whole, cut short or of unknown
        // length.
        EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
        EXPECT_EQ(toasts.texts.size(), c.success || c.failed ? 1 : 0) << toasts.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(toasts.texts.contains(S::success()), c.success);
    }
    server->clearFaults();
}

// Needs no server or window, as only a static function is called. Each pair holds the stored name
// and the name to save under, where an empty one means refused.
TEST(ResourceNames, DownloadsUseOnlyAPlainFileName)
{
    // A name with a path in it is refused as a whole, not shortened: "../../.bashrc" gives an
    // empty name and not ".bashrc". Control characters are refused too, while letters outside
    // ASCII pass unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"photo.png", "photo.png"}, {"../../.bashrc", ""}, {"a/b.png", ""}, {"a\\b.png", ""},
        {"..", ""},                 {"", ""},              {"tab\t.png", ""}, {"über.pdf", "über.pdf"},
    };
    for (const auto &[stored, saved] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(ResourceListPage::safeFileName(QString::fromUtf8(stored)), QString::fromUtf8(saved));
    }
}

// The library in the window at its least width (1400, as the hall is), a full page shown (its upright scroll bar takes
// room too): every column stands inside the view, nothing scrolls sideways.
class ResourceInWindow : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // Done before openHall() and the push below, so that the route finds the library's screen
        // already registered.
        Wiring::registerScreens(ScreenRegistry::instance());
    }
};

TEST_F(ResourceInWindow, TheTableFitsTheLeastWindow)
{
    openHall();
    QList<QJsonObject> &files = server->state().store.files;
    // Fifty rows fill the page of the list. Each digest is the row's number padded with zeros to
    // 32 digits, which keeps them all different.
    for (int i = 0; i < 50; ++i)
        files << QJsonObject{{QStringLiteral("id"), 901 + i}, {QStringLiteral("uid"), 1001},
                             {QStringLiteral("name"), QStringLiteral("a-long-file-name-%1.pdf").arg(i)},
                             {QStringLiteral("ext"), QStringLiteral("pdf")},
                             {QStringLiteral("md5"), QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0'))},
                             {QStringLiteral("path"), QStringLiteral("1001/x/f.pdf")},
                             {QStringLiteral("create_at"), 1767225600 + i}, {QStringLiteral("update_at"), 0},
                             {QStringLiteral("did"), 0}, {QStringLiteral("dtype"), 3}, {QStringLiteral("ftype"), 2},
                             {QStringLiteral("size"), 2400}, {QStringLiteral("public"), false},
                             {QStringLiteral("tag"), 0}, {QStringLiteral("local"), false}};
    router->push(QStringLiteral("/center/resource"));
    ResourceListPage *page = shown<ResourceListPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 50; }));
    QTableView *table = page->list()->table()->view();
    // The upright scroll bar narrows the viewport, so the widths count only once it is there.
    ASSERT_TRUE(waitUntil([&] { return table->verticalScrollBar()->isVisible(); }));
    // Gives the columns a moment to settle into the narrowed view.
    MvTest::spin(std::chrono::milliseconds(50));
    // A maximum of 0 means there is nothing to scroll to.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int last = table->model()->columnCount() - 1;
    // The last column's left edge plus its width is the right edge of the table, which must not
    // pass the viewport.
    EXPECT_LE(table->columnViewportPosition(last) + table->columnWidth(last), table->viewport()->width());
}

} // namespace
