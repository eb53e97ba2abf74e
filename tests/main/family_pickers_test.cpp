// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "generated/l10n.h"
#include "kit/list/list_page.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "kit/pick/picker_view.h"
#include "page/android/android_box_page.h"
#include "page/android/android_setting_page.h"
#include "page/browser/browser_batch_menu.h"
#include "page/browser/browser_create.h"
#include "page/browser/browser_fb_live_check.h"
#include "page/browser/browser_proxy_betch_set.h"
#include "page/proxy/proxy_import_page.h"
#include "page/selector/selector_kinds.h"
#include "page/task/device_queue_page.h"
#include "util/store/boxes.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

using namespace std::chrono_literals;

// What a picker shows of its PickerSpec: the title, the filters (and the values of the fixed ones), the
// select-all box and the shortcuts.
struct Face
{
    QString title;
    int filters = 0;
    QVariantList fixed;
    bool selectAll = false;
    int shortcuts = 0;
};

template<typename T>
Face faceOf(const PickerSpec<T> &spec)
{
    Face face{spec.title ? spec.title() : QString(), int(spec.filters.size()), {}, spec.selectAll,
              int(spec.shortcuts.size())};
    for (const PickerFilter &filter : spec.filters)
        if (filter.fixed)
            face.fixed << filter.initial;
    return face;
}

Face faceOf(const PickerView *view)
{
    Face face{view->titleLabel()->text(), int(view->filterBoxes().size()), {},
              view->selectAllBox() != nullptr, int(view->shortcutButtons().size())};
    for (QComboBox *box : view->filterBoxes())
        if (!box->isEnabled())
            face.fixed << box->currentData();
    return face;
}

// Presses the add button of the screen's picker field of that name.
void pressField(QWidget *screen, const char *name)
{
    auto *field = screen->findChild<PickerField *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    ASSERT_NE(field->addButton(), nullptr) << name;
    field->addButton()->click();
}

// Triggers the entry of a menu whose data or text is `entry`.
void triggerMenuEntry(const QMenu *menu, const QString &entry)
{
    for (QAction *action : menu->actions())
        if (action->data().toString() == entry || action->text() == entry) {
            action->trigger();
            return;
        }
    FAIL() << "no menu entry " << entry.toStdString();
}

class FamilyPickers : public AppTest::AppFixture
{
protected:
    PickerView *openedPicker()
    {
        PickerView *picker = nullptr;
        waitUntil([&] { return (picker = view->findChild<PickerView *>()) != nullptr; });
        return picker;
    }
    void closePicker(PickerView *picker)
    {
        QPointer<PickerView> guard(picker);
        picker->cancelButton()->click();
        EXPECT_TRUE(waitUntil([&] { return guard.isNull(); }));
    }
};

// After the application's own start-up, every screen that chooses records opens the family's
// picker of their kind: its title, its filters (a fixed platform where the screen fixes one), its
// select-all box and its shortcuts.
TEST_F(FamilyPickers, EveryScreenOpensTheFamilysPickerOfItsKind)
{
    signIn();
    const qint64 owner = Settings::userId();
    ASSERT_NE(owner, 0);
    const PickerKinds &kinds = PickerKinds::get();
    BrowserModel device;
    device.id = 9101;
    device.uid = owner;
    device.target = 2;
    device.name = QStringLiteral("queue device");
    Boxes::browsers().put(device.id, device);
    AndroidModel phone;
    phone.id = 9201;
    phone.uid = owner;
    phone.name = QStringLiteral("settings phone");

    struct Case
    {
        const char *name;
        std::function<QWidget *(QWidget *host)> open; // builds the screen and presses its button
        std::function<Face()> expected;
    };
    const Case cases[] = {
        {"browser list, batch action",
         [](QWidget *host) {
             auto *anchor = new QToolButton(host);
             BrowserBatchMenu::open(host, anchor);
             triggerMenuEntry(anchor->findChild<QMenu *>(), QStringLiteral("syncFbFriend"));
             return anchor;
         },
         [&] { return faceOf(kinds.browsers({owner, {}, false, 2})); }},
        {"batch proxy assignment, devices",
         [](QWidget *host) {
             auto *screen = new BrowserProxyBetchSet(host);
             pressField(screen, "devices");
             return screen;
         },
         [&] { return faceOf(kinds.browsers({owner, {}, false, 0})); }},
        {"batch proxy assignment, proxies",
         [](QWidget *host) {
             auto *screen = new BrowserProxyBetchSet(host);
             pressField(screen, "targetProxies");
             return screen;
         },
         [&] { return faceOf(kinds.proxies(false, owner)); }},
        {"liveness check, devices",
         [](QWidget *host) {
             auto *screen = new BrowserFbLiveCheck(host);
             pressField(screen, "devices");
             return screen;
         },
         [&] { return faceOf(kinds.browsers({owner, {}, false, 2})); }},
        {"liveness check, proxy",
         [](QWidget *host) {
             auto *screen = new BrowserFbLiveCheck(host);
             pressField(screen, "targetProxy");
             return screen;
         },
         [&] { return faceOf(kinds.proxies(true, owner)); }},
        {"phone list, batch label",
         [](QWidget *host) {
             auto *screen = new AndroidBoxPage(new QWidget(host), host);
             triggerMenuEntry(screen->findChild<QMenu *>(), S::betchLabel());
             return screen;
         },
         [&] { return faceOf(kinds.phones({owner, {}, false, 0})); }},
        {"proxy import, group",
         [](QWidget *host) {
             auto *screen = new ProxyImportCommonPage(host);
             pressField(screen, "group");
             return screen;
         },
         [&] { return faceOf(kinds.proxyGroups(owner)); }},
        {"device queue, task kind",
         [&](QWidget *host) {
             auto *screen = new DeviceQueuePage(DeviceQueueKind::browser(), device.id, host);
             screen->list()->actionButtons().at(0)->click();
             return screen;
         },
         [&] { return faceOf(kinds.taskKinds(device.target)); }},
        {"phone settings, label",
         [&](QWidget *host) {
             // Stored here: the phone list of the case before reloads the box.
             Boxes::phones().put(phone.id, phone);
             auto *screen = new AndroidSettingPage(phone.id, host);
             pressField(screen, "label");
             return screen;
         },
         [&] { return faceOf(kinds.labels(Selectors::LabelKind::Device, true, owner)); }},
        {"new browser device, label",
         [](QWidget *host) {
             auto *screen = new BrowserCreate(host);
             pressField(screen, "label");
             return screen;
         },
         [&] { return faceOf(kinds.labels(Selectors::LabelKind::Device, true, owner)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> screen = c.open(view.get());
        PickerView *picker = openedPicker();
        ASSERT_NE(picker, nullptr) << "no picker opened";
        const Face shown = faceOf(picker);
        const Face expected = c.expected();
        EXPECT_FALSE(shown.title.isEmpty());
        EXPECT_EQ(shown.title, expected.title);
        EXPECT_EQ(shown.filters, expected.filters);
        EXPECT_EQ(shown.fixed, expected.fixed);
        EXPECT_EQ(shown.selectAll, expected.selectAll);
        EXPECT_EQ(shown.shortcuts, expected.shortcuts);
        closePicker(picker);
        delete screen.data();
    }
}

// The device queue's task kind picker says whether a kind may be used: "Available" or "Disabled".
TEST_F(FamilyPickers, TheTaskKindPickerShowsAvailability)
{
    signIn();
    BrowserModel device;
    device.id = 9102;
    device.uid = Settings::userId();
    device.target = 2;
    device.name = QStringLiteral("queue device");
    Boxes::browsers().put(device.id, device);
    auto *screen = new DeviceQueuePage(DeviceQueueKind::browser(), device.id, view.get());
    screen->list()->actionButtons().at(0)->click();
    PickerView *picker = openedPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return picker->table()->model() && picker->table()->model()->rowCount() > 0; }));
    const QAbstractItemModel *rows = picker->table()->model();
    QStringList texts;
    for (int r = 0; r < rows->rowCount(); ++r)
        for (int col = 0; col < rows->columnCount(); ++col)
            texts << rows->index(r, col).data().toString();
    EXPECT_TRUE(texts.contains(S::available()) || texts.contains(S::disabled()));
    EXPECT_FALSE(texts.contains(S::online()));
    EXPECT_FALSE(texts.contains(S::disonline()));
    closePicker(picker);
    delete screen;
}

} // namespace
