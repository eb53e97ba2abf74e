// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the phone contact list, the contact categories, the resource library and its
// upload page in the application's window against the stand-in and saves a picture of each into
// the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "api/ftag_api.h"
#include "hall_shot.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/contact_category_select.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/contact/contact_category_page.h"
#include "page/contact/contact_list_page.h"
#include "page/contact/contact_screens.h"
#include "page/resource/resource_list_page.h"
#include "page/resource/resource_previews.h"
#include "page/resource/resource_screens.h"
#include "page/resource/upload_box.h"
#include "page/routes/screen_registry.h"
#include "util/config/tools_paths.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {

using ContactShot = HallTest::HallShot;

TEST_F(ContactShot, Save)
{
    openHall();
    const QString suffix = MvShot::lang();

    QList<QJsonObject> &contacts = server->state().tables[QStringLiteral("phone_contacts")];
    const QStringList names = {QStringLiteral("Oliver Grant"), QStringLiteral("Chen Wei"), QStringLiteral("Kim Minji"),
                               QStringLiteral("Lucas Silva"), QStringLiteral("Nguyen Lan")};
    const qint64 numbers[] = {447700900201, 8613800138000, 821012345678, 5511987654321, 84912000111};
    for (int i = 0; i < 5; ++i)
        contacts << QJsonObject{{QStringLiteral("id"), 4200 + i}, {QStringLiteral("uid"), 1001},
                                {QStringLiteral("android_id"), 401}, {QStringLiteral("name"), names[i]},
                                {QStringLiteral("number"), numbers[i]}, {QStringLiteral("ws_reg"), i % 2 == 0},
                                {QStringLiteral("source"), i % 3}, {QStringLiteral("statue"), i % 3},
                                {QStringLiteral("group_id"), i % 2 ? 7033 : 7031},
                                {QStringLiteral("create_at"), 1767225600 + i * 7200}};
    MvTest::waitTask(Sync::syncContactGroupType(0));
    router->push(QStringLiteral("/android/401/contacts"));
    ContactListPage *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = view->findChild<ContactListPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return list->list()->state().items.size() >= 8; }));
    list->list()->state().items[1].selected = true;
    list->list()->state().redraw();
    save(QStringLiteral("contact_list"), std::chrono::milliseconds(500));

    router->push(QStringLiteral("/betch/whatsapp/category"));
    ContactCategoryPage *categories = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (categories = view->findChild<ContactCategoryPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return categories->categories().size() == 3; }));
    save(QStringLiteral("contact_categories"), std::chrono::milliseconds(500));
    {
        // The category picker a contact's "change category" opens, with its category ticked.
        QCoro::Task<std::optional<qint64>> asked = ContactCategorySelectPage::ask(view.get(), 7032);
        PickerView *picker = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (picker = view->window()->findChild<PickerView *>()) != nullptr; }));
        MvTest::spin(std::chrono::milliseconds(200));
        save(QStringLiteral("contact_category_select"), std::chrono::milliseconds(500));
        if (PopupDialog *dialog = PopupDialog::of(picker))
            dialog->closeDialog();
        MvTest::waitTask(std::move(asked));
    }
    categories->add();
    save(QStringLiteral("contact_category_form"), std::chrono::milliseconds(500));

    QList<QJsonObject> &files = server->state().store.files;
    const QStringList fileNames = {QStringLiteral("spring-banner.png"), QStringLiteral("price-list.pdf"),
                                   QStringLiteral("helmet-red.png"), QStringLiteral("intro.mp4")};
    for (int i = 0; i < 4; ++i)
        files << QJsonObject{{QStringLiteral("id"), 901 + i}, {QStringLiteral("uid"), 1001},
                             {QStringLiteral("name"), fileNames[i]},
                             {QStringLiteral("ext"), fileNames[i].section(QLatin1Char('.'), -1)},
                             {QStringLiteral("md5"), QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0'))},
                             {QStringLiteral("path"), QStringLiteral("1001/x/") + fileNames[i]},
                             {QStringLiteral("create_at"), 1767225600 + i * 3600}, {QStringLiteral("update_at"), 0},
                             {QStringLiteral("did"), 0}, {QStringLiteral("dtype"), 3}, {QStringLiteral("ftype"), 2},
                             {QStringLiteral("size"), 24000 * (i + 1)}, {QStringLiteral("public"), false},
                             {QStringLiteral("tag"), i % 2 ? 7022 : 7021}, {QStringLiteral("local"), i == 1}};
    // The pictures as this computer keeps them after an upload: the list shows them in their cells.
    for (int i : {0, 2}) {
        const QString digest = QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0'));
        const QString folder = QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/") + digest);
        QDir().mkpath(folder);
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(i == 0 ? QColor(0x3a, 0x8d, 0xde) : QColor(0xd9, 0x3b, 0x3b));
        QPainter paint(&picture);
        paint.setPen(Qt::white);
        QFont big = paint.font();
        big.setPixelSize(120);
        paint.setFont(big);
        paint.drawText(picture.rect(), Qt::AlignCenter, i == 0 ? QStringLiteral("SALE") : QStringLiteral("RED"));
        paint.end();
        picture.save(QDir(folder).filePath(fileNames[i]), "PNG");
    }
    MvTest::waitTask(FtagApi::tags.list(1, 1000, 0));
    router->push(QStringLiteral("/center/resource"));
    ResourceListPage *resources = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (resources = view->findChild<ResourceListPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return resources->list()->state().items.size() == 4; }));
    ASSERT_TRUE(waitUntil([&] { return resources->previews()->kept() == 2; }));
    save(QStringLiteral("resource_list"), std::chrono::milliseconds(500));
    resources->upload();
    UploadBoxPage *box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = view->findChild<UploadBoxPage *>()) != nullptr; }));
    box->setCategory(7021);
    save(QStringLiteral("upload_box"), std::chrono::milliseconds(500));

    // The file tags, and the form that adds one.
    router->push(QStringLiteral("/center/resource/ftag"));
    QWidget *tags = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tags = view->findChild<QWidget *>(QStringLiteral("TagListPage"))) != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(700));
    save(QStringLiteral("tag_list"), std::chrono::milliseconds(500));
    const QList<QToolButton *> buttons = tags->findChildren<QToolButton *>();
    const auto add = std::find_if(buttons.cbegin(), buttons.cend(), [](const QToolButton *b) { return b->text() == S::add(); });
    ASSERT_NE(add, buttons.cend());
    (*add)->click();
    save(QStringLiteral("tag_form"), std::chrono::milliseconds(500));

    // The resource library opened in English with the "Cloud" filter chosen (it has no field to
    // type into), then the interface switched to the pictures' language while it is open: its
    // texts follow, the filter stays (resource_switched).
    if (suffix != QLatin1String("en")) {
        PopupDialog::closeAll();
        Settings::lang.set(QStringLiteral("en"));
        AppRoot::applyLanguage();
        router->go(QStringLiteral("/center/info"));
        MvTest::spin(std::chrono::milliseconds(300));
        router->push(QStringLiteral("/center/resource"));
        ResourceListPage *fresh = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (ResourceListPage *page : view->findChildren<ResourceListPage *>())
                if (page->isVisible())
                    fresh = page;
            return fresh != nullptr && fresh->list()->state().items.size() == 4;
        }));
        auto *cloud = fresh->findChild<QToolButton *>(QStringLiteral("storage1"));
        ASSERT_NE(cloud, nullptr);
        cloud->click();
        MvTest::spin(std::chrono::milliseconds(300));
        Settings::lang.set(suffix);
        AppRoot::applyLanguage();
        save(QStringLiteral("resource_switched"), std::chrono::milliseconds(500));
    }
}

} // namespace
