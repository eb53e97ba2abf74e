// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/ai_client.h"
#include "frame/hall.h"
#include "frame/left_side.h"
#include "frame/menu_item.h"
#include "hall_fixture.h"
#include "model_server.h"
#include "page/routes/screen_registry.h"
#include "page/tools/ai/ai_box_page.h"
#include "page/tools/ai/ai_func.h"
#include "page/tools/ai/ai_screens.h"
#include "page/tools/ai/ai_widgets.h"
#include "page/tools/ai/cut_box_page.h"
#include "util/config/deployment.h"

#include <QTest>

// The signed-in hall with the AI screens registered and the local model server's stand-in as the
// assistant's server; the comment tool's form answers at once.
class AiToolsFixture : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        registerAiToolScreens(ScreenRegistry::instance());
        models.listen();
        Deployment deployment = Deployment::current();
        deployment.aiHost = models.baseUrl();
        Deployment::setCurrent(deployment);
        Tools::aiClient().setRetriesForTest({1, std::chrono::milliseconds(10)});
        AiFunc::setFormOpener([this](QWidget *) -> QCoro::Task<> {
            ++formsShown;
            co_return;
        });
    }
    void TearDown() override
    {
        AiFunc::setFormOpener(nullptr);
        Tools::aiClient().setRetriesForTest({});
        HallFixture::TearDown();
    }

    // The tool box through the left menu's "AI Chat" entry.
    CutBoxPage *openToolBox()
    {
        openHall();
        MenuItem *entry = nullptr;
        for (MenuItem *item : hall()->leftSide()->items())
            if (item->index() == 9)
                entry = item;
        if (!entry)
            return nullptr;
        QTest::mouseClick(entry, Qt::LeftButton);
        CutBoxPage *home = nullptr;
        waitUntil([&] { return (home = view->findChild<CutBoxPage *>()) != nullptr && home->isVisible(); });
        return home;
    }

    // The assistant, pushed over the home by its entry.
    AiBoxPage *openAssistant(CutBoxPage *home = nullptr)
    {
        if (!home)
            home = openToolBox();
        if (!home)
            return nullptr;
        return enterFrom<AiBoxPage>(home, QStringLiteral("ai_chat"));
    }

    // A tool through its entry of the home's list as it stands.
    template<typename Screen>
    Screen *enterFrom(CutBoxPage *home, const QString &key)
    {
        for (AiWidgets::EntryCard *card : home->entries())
            if (card->objectName() == QStringLiteral("entry_") + key)
                QTest::mouseClick(card, Qt::LeftButton);
        Screen *page = nullptr;
        waitUntil([&] { return (page = view->findChild<Screen *>()) != nullptr && page->isVisible(); });
        return page;
    }

    QList<Standin::ModelServer::Request> requestsTo(const QString &path) const
    {
        QList<Standin::ModelServer::Request> found;
        for (const auto &request : models.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    Standin::ModelServer models;
    int formsShown = 0;
};
