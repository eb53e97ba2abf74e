// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "fake_job_clock.h"
#include "generated/l10n.h"
#include "kit/collect/collect_kind.h"
#include "main/wiring.h"
#include "page/collect/collect_pages.h"
#include "page/routes/screen_registry.h"
#include "toast_log.h"

#include <QApplication>
#include <QJsonObject>

#include <memory>

// A collection kind's screens against the stand-in without the application's start-up: the boxes,
// a signed-in client, the toasts recorded, the task form and editor installed as the product
// installs them, and the kind's route page built as the product registers it.
class CollectPageFixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        qApp->installEventFilter(&toasts);
        registerCollectScreens(collectScreens);
        CollectTaskHooks::install(Wiring::collectTaskHooks());
    }
    void TearDown() override
    {
        CollectTaskHooks::install({});
        qApp->removeEventFilter(&toasts);
        ApiFixture::TearDown();
    }

    // The route page of the kind on the device (0: the company's queue).
    std::unique_ptr<CollectShellPage> openPage(const QString &code, qint64 deviceId)
    {
        const Collect::CollectKind *kind = Collect::kind(code);
        if (!kind)
            return nullptr;
        RouteState state;
        state.arguments = {{QStringLiteral("deviceId"), deviceId}};
        std::unique_ptr<QWidget> built(collectScreens.build(kind->shellScreen(), state));
        auto *page = qobject_cast<CollectShellPage *>(built.get());
        if (page)
            built.release();
        return std::unique_ptr<CollectShellPage>(page);
    }

    // The job page shown on its fifth tab, the keyword builder (made anew on each visit); null
    // when the page does not load or has no such tab.
    QWidget *builderTab(CollectJobPage &page)
    {
        page.resize(1000, 700);
        page.show();
        if (!waitUntil([&] { return page.loaded(); }))
            return nullptr;
        EXPECT_EQ(page.tabs()->count(), 5);
        if (page.tabs()->count() != 5)
            return nullptr;
        EXPECT_EQ(page.tabs()->tabText(4), S::genKeyword());
        page.selectTab(4);
        return page.freshTab();
    }

    // A row the stand-in has collected for the kind on the device: its own members over `base`.
    void addCollected(const QString &code, qint64 deviceId, QJsonObject base, const QJsonObject &own)
    {
        base.insert(QStringLiteral("kind"), code);
        base.insert(QStringLiteral("device_id"), deviceId);
        for (auto it = own.begin(); it != own.end(); ++it)
            base.insert(it.key(), it.value());
        server->state().tables[QStringLiteral("collected_rows")] << base;
    }

    ToastLog toasts;
    ScreenRegistry collectScreens;
};
