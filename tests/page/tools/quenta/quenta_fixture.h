// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The listing tools through the real start-up against the stand-in: three accounts (two on
// Facebook with labels 1 and 2, one on X), three listings, and Facebook groups collected by the
// accounts.
#include "app_fixture.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "service/launcher/browser_device_sync.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest/QTest>

namespace QuentaTest {

class QuentaFixture : public AppTest::AppFixture
{
protected:
    struct Account
    {
        qint64 id;
        qint64 target;
        qint64 label;
    };
    static constexpr Account Accounts[] = {{301, 2, 1}, {302, 2, 2}, {501, 9, 0}};

    void SetUp() override
    {
        AppTest::AppFixture::SetUp();
        // The company's accounts are these only: every synchronisation of the devices then keeps
        // the same list.
        QList<QJsonObject> &browsers = server.state().tables[QStringLiteral("browsers")];
        browsers.removeIf([](const QJsonObject &row) { return row.value(QStringLiteral("uid")).toInteger() == 1001; });
        for (const Account &a : Accounts)
            browsers << QJsonObject{{QStringLiteral("id"), a.id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(a.id)},
                                    {QStringLiteral("target"), a.target},
                                    {QStringLiteral("name"), QStringLiteral("Device %1").arg(a.id)},
                                    {QStringLiteral("nick"), QStringLiteral("Account %1").arg(a.id)},
                                    {QStringLiteral("label"), a.label}};
        server.state().tables[QStringLiteral("fb_groups")].clear();
        // The groups: "a" reached by both Facebook accounts, group ids that sort as texts ("10"
        // before "9"), and a group of a device the company no longer has.
        const auto group = [this](qint64 id, qint64 device, const char *groupId, const char *name, const char *tag) {
            server.state().tables[QStringLiteral("fb_groups")] << QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("uid"), 1001},
                {QStringLiteral("device_id"), device},
                {QStringLiteral("group_id"), QLatin1String(groupId)},
                {QStringLiteral("name"), QLatin1String(name)},
                {QStringLiteral("avatar"), QString()},
                {QStringLiteral("at"), 1767313100},
                {QStringLiteral("tag"), QLatin1String(tag)}};
        };
        group(1, 301, "b", "Harbour homes", "Homes");
        group(2, 301, "a", "City flats", "");
        group(3, 302, "a", "City flats", "");
        group(4, 399, "c", "Lost group", "Homes");
        group(5, 302, "10", "Ten streets", "");
        group(6, 302, "9", "Nine lanes", "Sea");
        signIn();
        for (const qint64 label : {1, 2}) {
            LabelModel l;
            l.id = label;
            l.name = QStringLiteral("Team %1").arg(label);
            Boxes::labels().put(label, l);
        }
        const ApiResult synced = MvTest::waitTask(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
        ASSERT_EQ(Settings::browserIds.get(), (QList<qint64>{301, 302, 501}));
        const auto listing = [](qint64 id, QStringList images, QStringList videos) {
            QuentaDataModel l;
            l.id = id;
            l.propertyLabel = QStringLiteral("Sale");
            l.quentaInfo = QStringLiteral("Listing %1").arg(id);
            l.imageListMd5 = images;
            l.videoListMd5 = videos;
            Boxes::quentaData().put(id, l);
        };
        listing(7, {"i1", "i2"}, {"v1"});
        listing(12, {}, {"v2", "v3"});
        listing(30, {}, {});
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppTest::AppFixture::TearDown();
    }

    QList<QJsonObject> postedTasks() const
    {
        QList<QJsonObject> tasks;
        for (const Standin::LoggedRequest &r : server.requestsTo(QStringLiteral("/b/common/betch_task")))
            for (const QJsonValue &task : QJsonDocument::fromJson(r.body).array())
                tasks << task.toObject();
        return tasks;
    }
    qsizetype jobsAdded() const { return server.requestsTo(QStringLiteral("/b/task/time_task/add")).size(); }

    // The first visible screen of that type.
    template<typename T>
    T *shown(const std::function<bool(T *)> &ready = {})
    {
        T *found = nullptr;
        waitUntil([&] {
            for (T *w : view->findChildren<T *>())
                if (w->isVisible() && (!ready || ready(w)))
                    found = w;
            return found != nullptr;
        });
        return found;
    }

    // Types into a line field as the operator does: the old text selected and replaced.
    static void type(QLineEdit *field, const QString &text)
    {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
        ASSERT_EQ(field->text(), text);
    }

    // Opens a menu of a tool button and takes the entry of that text.
    static void chooseInMenu(QWidget *owner, const char *button, const QString &entry)
    {
        auto *b = owner->findChild<QToolButton *>(QLatin1String(button));
        ASSERT_NE(b, nullptr);
        QMenu *menu = b->menu();
        Q_EMIT menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    // Ticks exactly these entries of the filter menu and closes it, which confirms the choice.
    static void chooseFilter(QWidget *owner, const QStringList &entries)
    {
        auto *b = owner->findChild<QToolButton *>(QStringLiteral("filterButton"));
        ASSERT_NE(b, nullptr);
        QMenu *menu = b->menu();
        Q_EMIT menu->aboutToShow();
        for (QAction *action : menu->actions())
            action->setChecked(entries.contains(action->text()));
        Q_EMIT menu->aboutToHide();
    }

    ToastLog toasts;
};

} // namespace QuentaTest
