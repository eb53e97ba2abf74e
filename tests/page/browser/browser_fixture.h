// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "toast_log.h"

#include "page/browser/browser_pickers.h"
#include "service/launcher/browser_device_sync.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "websocket/sync.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonArray>

namespace BrowserTest {

using namespace ApiTest;
using namespace std::chrono_literals;

// Signed in with the demo account against the stand-in; devices are seeded into the stand-in's
// table and synchronised into the box; the choosers answer what the test sets.
class BrowserFixture : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        qApp->installEventFilter(&toasts);
        auto &p = BrowserPickers::instance();
        p.devices = [this](QWidget *, qint64 target) -> QCoro::Task<std::optional<QList<BrowserModel>>> {
            pickedTarget = target;
            auto chosen = pickDevices; // a copy: co_return moves from what it is given
            co_return chosen;
        };
        p.proxies = [this](QWidget *, bool) -> QCoro::Task<std::optional<QList<ProxyModel>>> {
            auto chosen = pickProxies;
            co_return chosen;
        };
        p.labels = [this](QWidget *, bool) -> QCoro::Task<std::optional<QList<LabelModel>>> {
            auto chosen = pickLabels;
            co_return chosen;
        };
        p.question = [this](QWidget *, QString title, QString, QString) -> QCoro::Task<std::optional<bool>> {
            asked << title;
            auto given = answer;
            co_return given;
        };
        p.confirm = [this](QWidget *, QString, QString text, QString) -> QCoro::Task<bool> {
            asked << text;
            const bool given = confirm;
            co_return given;
        };
    }
    void TearDown() override
    {
        BrowserPickers::reset();
        qApp->removeEventFilter(&toasts);
        ToastSlot::instance().resetForTest();
        ApiFixture::TearDown();
    }

    QList<QJsonObject> &table(const char *name) { return server->state().tables[QString::fromLatin1(name)]; }
    QJsonObject *row(const char *name, qint64 id)
    {
        for (QJsonObject &r : table(name))
            if (r.value(QStringLiteral("id")).toInteger() == id)
                return &r;
        return nullptr;
    }
    // A device of the demo company in the stand-in.
    QJsonObject &seed(qint64 id, const QString &name, qint64 target, QJsonObject extra = {})
    {
        QJsonObject d{{QStringLiteral("id"), id},          {QStringLiteral("uid"), 1001},
                      {QStringLiteral("uuid"), QStringLiteral("u-%1").arg(id)},
                      {QStringLiteral("name"), name},       {QStringLiteral("target"), target},
                      {QStringLiteral("task_run"), true}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            d.insert(it.key(), it.value());
        table("browsers").append(d);
        return table("browsers").last();
    }
    void sync() { ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok); }
    // This computer becomes a manager of the demo company.
    void becomeManager() { ASSERT_TRUE(run(Sync::syncAllManagerDevice()).ok); }
    std::optional<BrowserModel> stored(qint64 id)
    {
        return MvTest::store().browser->record<BrowserModel>(QString::number(id));
    }
    QList<QJsonObject> requestsTo(const QString &path)
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path))
                out << r.json().object();
        return out;
    }

    ToastLog toasts;
    std::optional<QList<BrowserModel>> pickDevices;
    std::optional<QList<ProxyModel>> pickProxies;
    std::optional<QList<LabelModel>> pickLabels;
    std::optional<bool> answer;
    bool confirm = true;
    QStringList asked;
    qint64 pickedTarget = -1;
};

} // namespace BrowserTest
