// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_kinds.h"
#include "kit/pick/picker_view.h"
#include "page/routes/placeholder_page.h"
#include "page/selector/selector_kinds.h"
#include "page/task/task_common_config.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class SelectorStartUp : public AppTest::AppFixture
{
};

QCoro::Task<> runShortcut(PickerShortcut shortcut, QWidget *where, bool *ended)
{
    co_await shortcut.run(where);
    *ended = true;
}

// After the application's own start-up, a selection item of the task settings form opens the
// selector of its kind over the stand-in's data, and the choice lands in the configuration.
TEST_F(SelectorStartUp, TheTaskFormOpensTheSelectorOfItsItem)
{
    signIn();
    const TaskForm item = Record::fromJson<TaskForm>(QJsonObject{{QStringLiteral("name"), QStringLiteral("groups")},
                                                                 {QStringLiteral("index"), 0},
                                                                 {QStringLiteral("ui_type"), QStringLiteral("contact_group")},
                                                                 {QStringLiteral("def"), QJsonArray()},
                                                                 {QStringLiteral("label"), QStringLiteral("Categories")},
                                                                 {QStringLiteral("select_single"), false},
                                                                 {QStringLiteral("show"), true}});
    auto *form = new TaskCommonConfig({item}, 1001, std::nullopt, view.get());
    form->resize(600, 400);
    form->show();
    QWidget *row = form->findChild<QWidget *>(QStringLiteral("selection_groups"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(dynamic_cast<PickerField *>(row), nullptr) << "the item is its kind's picker field";
    QTest::mouseClick(dynamic_cast<PickerField *>(row)->addButton(), Qt::LeftButton);

    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        picker = view->findChild<PickerView *>();
        return picker && picker->table()->model() && picker->table()->model()->rowCount() == 3;
    })) << "the contact category selector lists the company's three categories";
    QTableView *table = picker->table()->view();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !form->config().value(QStringLiteral("groups")).toArray().isEmpty(); }));
    EXPECT_EQ(form->config().value(QStringLiteral("groups")).toArray(), (QJsonArray{7032}));
}

// The pickers' shortcuts open the real screens of the assembled application, over the picker.
TEST_F(SelectorStartUp, ShortcutsOpenTheRealScreens)
{
    signIn();
    const std::pair<const char *, const char *> cases[] = {
        {"contact_group", "ContactCategoryPostPage"},
        {"img", "ResourceUploadPage"},
        // The message templates: the editor of a new template.
        {"ws_ad", "AdvAddPage"},
    };
    for (const auto &[uiType, screen] : cases) {
        SCOPED_TRACE(uiType);
        const TaskForm item = Record::fromJson<TaskForm>(QJsonObject{{QStringLiteral("name"), QStringLiteral("pick")},
                                                                     {QStringLiteral("index"), 0},
                                                                     {QStringLiteral("ui_type"), QLatin1String(uiType)},
                                                                     {QStringLiteral("def"), QJsonArray()},
                                                                     {QStringLiteral("label"), QStringLiteral("Pick")},
                                                                     {QStringLiteral("select_single"), false},
                                                                     {QStringLiteral("show"), true}});
        auto *form = new TaskCommonConfig({item}, 1001, std::nullopt, view.get());
        form->resize(600, 400);
        form->show();
        QWidget *row = form->findChild<QWidget *>(QStringLiteral("selection_pick"));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(dynamic_cast<PickerField *>(row), nullptr) << "the item is its kind's picker field";
        QTest::mouseClick(dynamic_cast<PickerField *>(row)->addButton(), Qt::LeftButton);
        PickerView *picker = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            picker = nullptr;
            for (PickerView *p : view->findChildren<PickerView *>())
                if (p->isVisible())
                    picker = p;
            return picker && !picker->shortcutButtons().isEmpty();
        })) << view->findChildren<PickerView *>().size();
        QTest::mouseClick(picker->shortcutButtons().first(), Qt::LeftButton);
        const auto shown = [&] {
            for (QWidget *w : view->findChildren<QWidget *>())
                if (QLatin1String(w->metaObject()->className()) == QLatin1String(screen)
                    || (w->objectName() == QLatin1String(screen) && w->isVisible()))
                    return true;
            return false;
        };
        ASSERT_TRUE(waitUntil(shown)) << screen;
        EXPECT_EQ(view->findChild<PlaceholderPage *>(), nullptr);
    }
}

// Every shortcut of every picker opens, in the assembled application, the screen it names: no
// placeholder, and the picker's call ends once that screen's dialog is closed. The pickers are
// every maker of the installed table, each with every kind it takes; the screens are what the
// shortcuts themselves name.
TEST_F(SelectorStartUp, EveryShortcutOfEveryPickerOpensItsRealScreen)
{
    signIn();
    const PickerKinds &kinds = PickerKinds::get();
    // A maker added to the table without a row here fails to build this count.
    static_assert(sizeof(PickerKinds) == 13 * sizeof(void *), "every maker of the table has its row below");
    struct Case
    {
        const char *picker;
        QList<PickerShortcut> shortcuts;
    };
    const QList<Case> cases{
        {"browsers", kinds.browsers({1001, {}, false, 0}).shortcuts},
        {"phones", kinds.phones({1001, {}, false, 0}).shortcuts},
        {"proxies", kinds.proxies(true, 1001).shortcuts},
        {"proxy groups", kinds.proxyGroups(1001).shortcuts},
        {"task kinds", kinds.taskKinds(1).shortcuts},
        {"phone task kinds", kinds.taskKinds(0).shortcuts},
        {"device labels", kinds.labels(Selectors::LabelKind::Device, true, 1001).shortcuts},
        {"ad-material labels", kinds.labels(Selectors::LabelKind::AdMaterial, true, 1001).shortcuts},
        {"file tags", kinds.labels(Selectors::LabelKind::FileTag, true, 1001).shortcuts},
        {"stored device labels", kinds.storedLabels({}).shortcuts},
        {"countries", kinds.countries(Selectors::CountryKind::Country, {}, true).shortcuts},
        {"proxy countries", kinds.countries(Selectors::CountryKind::ProxyCountry, {}, true).shortcuts},
        {"sms countries", kinds.countries(Selectors::CountryKind::SmsCountry, {}, true).shortcuts},
        {"contact categories", kinds.contactCategories({}, true).shortcuts},
        {"documents", kinds.documents({}).shortcuts},
        {"products", kinds.products({}, true).shortcuts},
        {"templates", kinds.templates({}, true).shortcuts},
        {"cards", kinds.cards().shortcuts},
    };
    qsizetype opened = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picker);
        for (const PickerShortcut &shortcut : c.shortcuts) {
            const QString screen = shortcut.screen;
            SCOPED_TRACE(screen.toStdString());
            ASSERT_FALSE(screen.isEmpty()) << "a shortcut names the screen it shows";
            bool ended = false;
            QCoro::Task<> running = runShortcut(shortcut, view.get(), &ended);
            QWidget *page = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                for (QWidget *w : view->findChildren<QWidget *>())
                    if (w->isVisibleTo(view.get())
                        && (w->objectName() == screen || QLatin1String(w->metaObject()->className()) == screen))
                        page = w;
                return page != nullptr;
            }));
            EXPECT_EQ(shown<PlaceholderPage>(), nullptr);
            ASSERT_NE(PopupDialog::of(page), nullptr) << "shown over the picker";
            PopupDialog::of(page)->closeDialog();
            ASSERT_TRUE(waitUntil([&] { return ended; }));
            ++opened;
        }
    }
    EXPECT_GT(opened, 0);
}

} // namespace
