// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "hall_fixture.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/picker_view.h"
#include "page/android/android_box_page.h"
#include "page/android/android_screens.h"
#include "page/routes/screen_registry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QJsonObject>
#include <QPointer>

namespace {

constexpr int ManyPhones = 2000;

class AndroidListsLeft : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        registerAndroidScreens(ScreenRegistry::instance());
        openHall();
        // The company's phones: the demo's and many more like its first.
        QList<QJsonObject> &phones = server->state().tables[QStringLiteral("androids")];
        const QJsonObject model = phones.first();
        for (int i = 0; i < ManyPhones; ++i) {
            QJsonObject phone = model;
            phone[QStringLiteral("id")] = 60000 + i;
            phone[QStringLiteral("uuid")] = QStringLiteral("many-%1").arg(i);
            phone[QStringLiteral("name")] = QStringLiteral("Phone %1").arg(i);
            phones << phone;
        }
        ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
    }

    static PickerView *openPicker()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *picker = qobject_cast<PickerView *>(w))
                return picker;
        return nullptr;
    }
};

// The phone list and the phone chooser of its batch menu give back what they built: once the
// chooser closes its rows' model and records are gone, and once the list's frame is left the
// list's model goes with its screen.
TEST_F(AndroidListsLeft, TheListAndItsChooserGiveBackTheirModels)
{
    router->go(QStringLiteral("/android_info"));
    QPointer<AndroidBoxPage> shell;
    ASSERT_TRUE(waitUntil([&] { return (shell = view->findChild<AndroidBoxPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() > ManyPhones; }));
    const QPointer<QAbstractItemModel> listModel(shell->list()->view()->model());
    ASSERT_TRUE(listModel);

    shell->batchDelete();
    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = openPicker()) != nullptr; }));
    QList<QPointer<QAbstractItemModel>> chooserModels;
    ASSERT_TRUE(waitUntil([&] {
        chooserModels.clear();
        qsizetype rows = 0;
        for (QAbstractItemModel *m : picker->findChildren<QAbstractItemModel *>()) {
            chooserModels << m;
            rows = std::max<qsizetype>(rows, m->rowCount());
        }
        return rows > 0;
    })) << "the chooser lists the phones";
    const QPointer<PickerView> chooser(picker);
    PopupDialog::closeAll();
    ASSERT_TRUE(waitUntil([&] {
        return !chooser && std::none_of(chooserModels.cbegin(), chooserModels.cend(), [](const auto &m) { return bool(m); });
    })) << "a closed chooser keeps no model";
    EXPECT_TRUE(shell) << "the list stays while only the chooser closed";
    EXPECT_TRUE(listModel);

    // Another branch keeps this branch's pages as they were, to come back to; leaving the frame (as
    // a sign-out does) gives them back.
    router->go(QStringLiteral("/browser_info"));
    settle();
    EXPECT_TRUE(shell);
    router->go(QStringLiteral("/login"));
    EXPECT_TRUE(waitUntil([&] { return !shell && !listModel; })) << "the left list keeps no model";
}

} // namespace
